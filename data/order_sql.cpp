/*
 * Maps requested names onto declared columns, quotes each name as declared, makes String and Memo
 * columns compare case-blind, then appends rowid.
 */
#include "data/order_sql.h"

namespace quorva {

QString orderByList(const std::vector<ColumnDef>& columns, const QStringList& order)
{
    QStringList terms;
    for (const QString& name : order) {
        for (const ColumnDef& col : columns) {
            // A name matching no column is dropped silently, so no matches at all yields just
            // rowid.
            if (col.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const bool text = col.type == ColumnType::String || col.type == ColumnType::Memo;
            terms << quoteIdentifier(col.name) + (text ? QStringLiteral(" COLLATE NOCASE") : QString());
            break;
        }
    }
    terms << QStringLiteral("rowid");
    return terms.join(QStringLiteral(", "));
}

}  // namespace quorva
