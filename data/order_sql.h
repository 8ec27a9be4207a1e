#pragma once
// The ORDER BY list of a sorted result: the columns in turn, texts without regard to letter
// case, and the stored order (rowid) last, so that equal keys keep the order rows were stored
// in and a result comes in the same order every time.

#include "data/schema.h"

#include <QStringList>
#include <vector>

namespace quorva {

// `"Leave Cat" COLLATE NOCASE, "Update", rowid`; names are looked up in `columns` without
// regard to letter case and written as declared.
QString orderByList(const std::vector<ColumnDef>& columns, const QStringList& order);

}  // namespace quorva
