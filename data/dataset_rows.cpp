// The rows of a dataset: the keys of its result, read at once for an ordered result and page
// by page for an unsorted one, and the rows themselves, read in blocks into the row cache
// (ahead of a walk, together with their keys) and found again there.

#include "data/dataset.h"
#include "data/order_sql.h"
#include "data/row_cache.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace quorva {

namespace {

constexpr int KeyPage = 4096;   // keys read per step of a lazy unsorted result

}  // namespace

void Dataset::run(const Dataset* rowsOf)
{
    keys_.clear();
    cache_->clear();
    buffer_ = StoredRow();
    newRow_ = -1;
    modified_ = false;
    state_ = DatasetState::Browse;

    std::vector<QVariant> binds;
    const QString where = conditionSql(binds);
    const QString table = quoteIdentifier(file_->tableName());
    if (!query_.orderBy.isEmpty() && rowsOf && sortKeysOf(*rowsOf)) {
        keysComplete_ = true;
        count_ = int(keys_.size());
    } else if (!query_.orderBy.isEmpty()) {
        QString sql = QStringLiteral("SELECT rowid FROM %1").arg(table);
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        sql += QStringLiteral(" ORDER BY ") + orderByList(file_->columns(), query_.orderBy);
        Statement st = file_->prepare(sql);
        for (size_t i = 0; i < binds.size(); ++i)
            st.bind(int(i) + 1, binds[i]);
        while (st.step())
            keys_.push_back(st.int64(0));
        keysComplete_ = true;
        count_ = int(keys_.size());
    } else {
        // The keys are read as the rows are reached: with the rows by a walk, a page of keys
        // at a time by a view that jumps ahead.
        countRows();
        keysComplete_ = count_ == 0;
    }
    current_ = count_ > 0 ? 0 : -1;
    bof_ = true;
    eof_ = count_ == 0;
}

bool Dataset::sortKeysOf(const Dataset& other)
{
    // The other result must hold exactly the rows this query selects, all of them read and
    // none changed in a column this result is ordered or selected by.
    if (&other == this || !other.isActive() || other.file_ != file_ || !other.query_.orderBy.isEmpty() ||
        !other.keysComplete_ || other.state_ != DatasetState::Browse || other.count_ != int(other.keys_.size()))
        return false;
    const auto& cols = file_->columns();
    if (cols.size() > 64)
        return false;
    std::vector<QVariant> binds, otherBinds;
    if (conditionSql(binds) != other.conditionSql(otherBinds) || binds.size() != otherBinds.size())
        return false;
    for (size_t i = 0; i < binds.size(); ++i)
        if (binds[i].isNull() || binds[i] != otherBinds[i] || binds[i].typeId() != otherBinds[i].typeId())
            return false;
    quint64 used = 0;
    for (const auto& c : query_.where)
        used |= quint64(1) << file_->columnIndex(c.column);
    std::vector<std::pair<size_t, bool>> order;  // column, compared as text
    for (const QString& name : query_.orderBy) {
        const size_t c = size_t(file_->columnIndex(name));
        const ColumnType type = cols[c].type;
        if (type != ColumnType::Date && type != ColumnType::String && type != ColumnType::Memo)
            return false;
        order.emplace_back(c, type != ColumnType::Date);
        used |= quint64(1) << c;
    }

    // Rows are compared as stored: blanks first, dates by their stored texts (yyyy-MM-dd sorts
    // as the dates do), texts of plain ASCII by their bytes with the letters in lower case.
    // A row whose stored values would sort otherwise in SQLite, or that holds a value set here
    // in a column this result is ordered or selected by, leaves the ordering to a query.
    const auto sortsAlike = [](const StoredRow::Cell& cell, bool text) {
        if (cell.storage == SQLITE_NULL)
            return true;
        if (cell.storage != SQLITE_TEXT)
            return false;
        const QByteArrayView b = cell.bytes;
        if (text)
            return isPlainAscii(b);
        return isoDate(b).has_value();
    };
    // The stored texts of the order columns, a blank as a null view.
    constexpr size_t MaxOrder = 4;
    if (order.size() > MaxOrder)
        return false;
    struct Entry {
        qint64 key;
        std::array<QByteArrayView, MaxOrder> cells;
    };
    std::vector<Entry> entries;
    entries.reserve(other.keys_.size());
    for (qint64 key : other.keys_) {
        const auto it = other.cache_->rows.find(key);
        if (key <= 0 || it == other.cache_->rows.end() || it->second.size() != cols.size() ||
            it->second.writtenAmong(used))
            return false;
        Entry e{key, {}};
        for (size_t i = 0; i < order.size(); ++i) {
            const StoredRow::Cell cell = it->second.cell(order[i].first);
            if (!sortsAlike(cell, order[i].second))
                return false;
            // A stored text is never a null view, even when empty.
            e.cells[i] = cell.storage == SQLITE_NULL ? QByteArrayView() : QByteArrayView(cell.bytes.data() ? cell.bytes.data() : "", cell.bytes.size());
        }
        entries.push_back(e);
    }
    // Dates in their stored form sort as their bytes do.
    const auto compare = [](QByteArrayView a, QByteArrayView b, bool text) {
        if (a.isNull() || b.isNull())
            return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
        if (text)
            return compareNoCase(a, b);
        const int r = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
        return r != 0 ? (r < 0 ? -1 : 1) : a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        for (size_t i = 0; i < order.size(); ++i)
            if (const int r = compare(a.cells[i], b.cells[i], order[i].second); r != 0)
                return r < 0;
        return a.key < b.key;
    });
    keys_.clear();
    keys_.reserve(entries.size());
    for (const Entry& e : entries)
        keys_.push_back(e.key);
    return true;
}

void Dataset::ensureKeys(int upTo) const
{
    if (keysComplete_ || upTo < int(keys_.size()))
        return;
    std::vector<QVariant> binds;
    const QString where = conditionSql(binds);
    QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE ").arg(quoteIdentifier(file_->tableName()));
    if (!where.isEmpty())
        sql += where + QStringLiteral(" AND ");
    sql += QStringLiteral("rowid > ? ORDER BY rowid LIMIT %1").arg(KeyPage);
    while (!keysComplete_ && upTo >= int(keys_.size())) {
        qint64 last = 0;
        for (auto it = keys_.rbegin(); it != keys_.rend(); ++it)
            if (*it > 0) {
                last = *it;
                break;
            }
        Statement st = file_->prepare(sql);
        int i = 1;
        for (const QVariant& b : binds)
            st.bind(i++, b);
        st.bindInt64(i, last);
        int got = 0;
        while (st.step()) {
            keys_.push_back(st.int64(0));
            ++got;
        }
        if (got < KeyPage)
            keysComplete_ = true;
    }
    // Rows added by others since the count: the keys are the truth.
    if (keysComplete_)
        count_ = int(keys_.size());
}

int Dataset::rowCount() const
{
    return isActive() ? count_ : 0;
}

qint64 Dataset::rowidAt(int row) const
{
    if (row < 0 || row >= count_)
        return 0;
    ensureKeys(row);
    return row < int(keys_.size()) ? keys_[size_t(row)] : 0;
}

void Dataset::loadBlock(int row) const
{
    ensureKeys(std::min(row + RowCache::Block, count_ - 1));
    std::vector<qint64> wanted;
    for (int r = row; r < int(keys_.size()) && int(wanted.size()) < RowCache::Block; ++r) {
        const qint64 key = keys_[size_t(r)];
        if (key > 0 && !cache_->has(key))
            wanted.push_back(key);
    }
    if (wanted.empty())
        return;
    // Make room first, so no row of this block is dropped while it is read.
    cache_->makeRoom(wanted.size());

    const size_t ncols = file_->columns().size();
    const QString table = quoteIdentifier(file_->tableName());
    const auto read = [&](Statement& st) {
        while (st.step())
            cache_->rows.insert_or_assign(st.int64(0), StoredRow::read(st, 1, ncols));
    };
    if (query_.orderBy.isEmpty()) {
        // Unsorted results are in key order: one range scan reads the block.
        std::vector<QVariant> binds;
        const QString where = conditionSql(binds);
        Statement st = file_->prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid BETWEEN ? AND ?%2 ORDER BY rowid")
                                          .arg(table, where.isEmpty() ? QString() : QStringLiteral(" AND ") + where));
        st.bindInt64(1, *std::min_element(wanted.begin(), wanted.end()));
        st.bindInt64(2, *std::max_element(wanted.begin(), wanted.end()));
        int i = 3;
        for (const QVariant& b : binds)
            st.bind(i++, b);
        read(st);
    } else {
        static const QString placeholders = [] {
            QStringList q;
            for (int i = 0; i < RowCache::Block; ++i)
                q << QStringLiteral("?");
            return q.join(QLatin1Char(','));
        }();
        Statement st = file_->prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid IN (%2)").arg(table, placeholders));
        for (int i = 0; i < RowCache::Block; ++i)
            st.bindInt64(i + 1, wanted[size_t(std::min<int>(i, int(wanted.size()) - 1))]);
        read(st);
    }
    // A key whose row vanished (deleted by another program) reads as a blank row.
    for (qint64 key : wanted)
        if (!cache_->has(key))
            cache_->rows.insert_or_assign(key, StoredRow::blank(ncols, true));
}

void Dataset::readAhead() const
{
    qint64 last = 0;
    for (auto it = keys_.rbegin(); it != keys_.rend(); ++it)
        if (*it > 0) {
            last = *it;
            break;
        }
    std::vector<QVariant> binds;
    if (blockAheadSql_.isEmpty()) {
        const QString where = conditionSql(binds);
        blockAheadSql_ = QStringLiteral("SELECT rowid, * FROM %1 WHERE %2rowid > ? ORDER BY rowid LIMIT ?")
                             .arg(quoteIdentifier(file_->tableName()),
                                  where.isEmpty() ? QString() : where + QStringLiteral(" AND "));
    } else {
        binds = conditionValues();
    }
    // The last block asks for one row more than counted: none more found, the keys are all
    // known, as a view that takes over the rows of the walk wants them.
    const int left = count_ - int(keys_.size());
    const int want = left <= RowCache::Block ? left + 1 : RowCache::Block;
    // Make room first, so no row of this block is dropped while it is read.
    cache_->makeRoom(size_t(RowCache::Block));
    Statement st = file_->prepare(blockAheadSql_);
    int i = 1;
    for (const QVariant& b : binds)
        st.bind(i++, b);
    st.bindInt64(i++, last);
    st.bindInt64(i, want);
    const size_t ncols = file_->columns().size();
    int got = 0;
    while (st.step()) {
        const qint64 key = st.int64(0);
        keys_.push_back(key);
        cache_->rows.insert_or_assign(key, StoredRow::read(st, 1, ncols));
        ++got;
    }
    // Rows added or deleted by others since the count: the keys are the truth.
    if (got < want) {
        keysComplete_ = true;
        count_ = int(keys_.size());
    }
}

const StoredRow* Dataset::rowAt(int row) const
{
    if (row < 0 || row >= count_)
        return nullptr;
    if (row == current_ && (state_ == DatasetState::Edit || state_ == DatasetState::Insert))
        return &buffer_;
    // The row asked for last, most often the current one read field by field.
    if (row == found_.row && found_.epoch == cache_->epoch && size_t(row) < keys_.size() &&
        keys_[size_t(row)] == found_.key && found_.stored->isLoaded())
        return found_.stored;
    if (row == int(keys_.size()) && !keysComplete_ && query_.orderBy.isEmpty())
        readAhead();
    const qint64 key = rowidAt(row);
    if (key <= 0)
        return nullptr;
    auto it = cache_->rows.find(key);
    if (it == cache_->rows.end() || !it->second.isLoaded()) {
        loadBlock(row);
        it = cache_->rows.find(key);
    }
    found_ = {row, key, cache_->epoch, &it->second};
    return &it->second;
}

const QVariant& Dataset::cellValue(int row, int column) const
{
    static const QVariant none;
    const StoredRow* r = rowAt(row);
    if (!r || column < 0 || size_t(column) >= r->size())
        return none;
    return r->value(size_t(column), file_->columns()[size_t(column)].type, recentTexts(size_t(column)));
}

RecentTexts& Dataset::recentTexts(size_t column) const
{
    if (cache_->recent.size() <= column)
        cache_->recent.resize(column + 1);
    return cache_->recent[column];
}

QVariant Dataset::valueAt(int row, int column) const
{
    return cellValue(row, column);
}

std::optional<StoredRow::Cell> Dataset::storedCell(int column) const
{
    const StoredRow* r = rowAt(current_);
    if (!r || !r->isLoaded() || column < 0 || size_t(column) >= r->size() || r->isWritten(size_t(column)))
        return std::nullopt;
    return r->cell(size_t(column));
}

void Dataset::takeRowsOf(Dataset& other)
{
    requireActive("take rows");
    if (&other == this || !other.isActive() || other.file_ != file_)
        return;
    // The cache holds rows as stored: an edit under way is in the edit buffer, not in it.
    auto& mine = cache_->rows;
    auto& theirs = other.cache_->rows;
    ++cache_->epoch;
    ++other.cache_->epoch;
    if (mine.empty()) {
        mine.swap(theirs);
    } else {
        for (auto& [key, row] : theirs)
            if (row.isLoaded())
                mine.insert_or_assign(key, std::move(row));
        theirs.clear();
    }
    while (mine.size() > cache_->limit())
        mine.erase(mine.begin());
}

}  // namespace quorva
