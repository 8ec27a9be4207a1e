#pragma once
// The rows a dataset has read, by key, as the table stored them. Rows are read in blocks; when
// the next block would take the cache past its limit, every row is dropped and read again when
// reached (a walk never comes back to the rows it has passed, and a view reads a screenful).

#include "data/stored_row.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quorva {

class RowCache {
public:
    static constexpr int Block = 64;                // rows read per statement
    static constexpr size_t DefaultLimit = 32768;   // rows; a ledger of 20,000 rows stays whole

    // A row taken out for an edit leaves an empty place here, filled again when it is posted,
    // and read again when the edit is cancelled.
    std::unordered_map<qint64, StoredRow> rows;
    std::vector<RecentTexts> recent;  // by column

    // Counts the changes that may leave a row elsewhere in memory (erased, cleared, swapped):
    // a row found before is found again only while it is unchanged.
    quint64 epoch = 0;

    // How many rows stay; never fewer than two blocks, so a block read is never dropped while
    // the one before it is still in use.
    size_t limit() const { return limit_; }
    void setLimit(size_t count) { limit_ = std::max<size_t>(count, size_t(Block) * 2); }

    void clear()
    {
        rows.clear();
        ++epoch;
    }
    void erase(qint64 key)
    {
        rows.erase(key);
        ++epoch;
    }
    bool has(qint64 key) const
    {
        const auto it = rows.find(key);
        return it != rows.end() && it->second.isLoaded();
    }
    // Makes room for `incoming` rows about to be read, so that none of them is dropped while
    // it is read.
    void makeRoom(size_t incoming)
    {
        if (rows.size() + incoming > limit_)
            clear();
    }
    // Keeps a posted row; a cache grown past its limit is dropped.
    void keep(qint64 key, StoredRow&& row)
    {
        rows.insert_or_assign(key, std::move(row));
        if (rows.size() > limit_)
            clear();
    }

private:
    size_t limit_ = DefaultLimit;
};

}  // namespace quorva
