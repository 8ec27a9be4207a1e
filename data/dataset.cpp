#include "data/dataset.h"

#include "data/date_check.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace quorva {

namespace {

constexpr int KeyPage = 4096;   // keys read per step of a lazy unsorted result
constexpr int Block = 64;       // rows read per statement
constexpr size_t DefaultCacheLimit = 32768;  // rows; a ledger of 20,000 rows stays whole

const QString ReadOnlyMessage = QStringLiteral("Cannot modify a read-only dataset.");
const QString NotEditingMessage = QStringLiteral("Dataset not in edit or insert mode.");

QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

}  // namespace

// Rows read from the table by key, dropped wholesale when it grows past its limit.
class Dataset::Cache {
public:
    // A row taken out for an edit leaves an empty place here, filled again when it is posted,
    // and read again when the edit is cancelled.
    std::unordered_map<qint64, StoredRow> rows;
    std::vector<RecentTexts> recent;  // by column

    // Counts the changes that may leave a row elsewhere in memory (erased, cleared, swapped):
    // a row found before is found again only while it is unchanged.
    quint64 epoch = 0;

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
};

// ---- Field ----

QString Field::name() const { return ds_->columns()[size_t(index_)].name; }
ColumnDef Field::column() const { return ds_->columns()[size_t(index_)]; }
QVariant Field::value() const { return ds_->bufferValue(index_); }
bool Field::isNull() const { return ds_->bufferValue(index_).isNull(); }

QString Field::asString() const
{
    const QVariant& v = ds_->bufferValue(index_);
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double: return numberText(v.toDouble());
    case QMetaType::QDate: return ds_->dateFormat().format(v.toDate());
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

EngineError Field::badValue(const QVariant& v, const char* kind) const
{
    return EngineError(QStringLiteral("'%1' is not a valid %2 in column \"%3\" of table %4.")
                           .arg(v.toString(), QString::fromLatin1(kind), name(), ds_->tableName()));
}

double Field::asFloat() const
{
    const QVariant& v = ds_->bufferValue(index_);
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok)
        return d;
    throw badValue(v, "number");
}

const QVariant& Field::valueOfType(int typeId, const char* kind) const
{
    const QVariant& v = ds_->bufferValue(index_);
    if (v.isNull() || v.typeId() == typeId)
        return v;
    throw badValue(v, kind);
}

QDate Field::asDate() const { return valueOfType(QMetaType::QDate, "date").toDate(); }
QTime Field::asTime() const { return valueOfType(QMetaType::QTime, "time").toTime(); }

void Field::setValue(const QVariant& v) { ds_->setBufferValue(index_, v); }
void Field::setString(const QString& text) { setValue(text); }
void Field::setFloat(double v) { setValue(v); }
void Field::setDate(const QDate& d) { setValue(d.isValid() ? QVariant(d) : QVariant()); }
void Field::setTime(const QTime& t) { setValue(t.isValid() ? QVariant(t) : QVariant()); }
void Field::clear() { setValue(QVariant()); }

// ---- Dataset ----

void Dataset::connectNotify(const QMetaMethod&)
{
    ++listeners_;
}

void Dataset::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method stands for several connections at once: keep counting them as there.
    if (signal.isValid() && listeners_ > 0)
        --listeners_;
}

Dataset::Dataset(QObject* parent)
    : QObject(parent), cache_(std::make_unique<Cache>()), cacheLimit_(DefaultCacheLimit)
{
}

void Dataset::setCacheLimit(size_t rows)
{
    cacheLimit_ = std::max<size_t>(rows, size_t(Block) * 2);
}

Dataset::~Dataset() = default;

void Dataset::setDatabase(const Database& db)
{
    close();
    db_ = db;
}

void Dataset::setQuery(const QueryDef& query)
{
    close();
    query_ = query;
}

void Dataset::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name, value);
}

QVariant Dataset::param(const QString& name) const
{
    return params_.value(name);
}

void Dataset::setMaster(Dataset* master)
{
    if (master_) {
        disconnect(masterCurrent_);
        disconnect(masterReset_);
        disconnect(masterChanged_);
    }
    master_ = master;
    if (!master)
        return;
    masterCurrent_ = connect(master, &Dataset::currentChanged, this, [this] { masterMoved(); });
    masterReset_ = connect(master, &Dataset::rowsReset, this, [this] { masterMoved(); });
    masterChanged_ = connect(master, &Dataset::rowChanged, this, [this](int row) {
        if (master_ && row == master_->currentRow())
            masterMoved();
    });
}

QString Dataset::tableName() const
{
    return file_ ? file_->tableName() : canonicalTableName(query_.table);
}

const std::vector<ColumnDef>& Dataset::columns() const
{
    static const std::vector<ColumnDef> none;
    return file_ ? file_->columns() : none;
}

int Dataset::fieldIndex(const QString& name) const
{
    if (!file_)
        return -1;
    // Column names held in constants of the code come back with the same text data every
    // time: remember them by that address, checking the name on every use.
    const auto it = namedFields_.constFind(name.constData());
    if (it != namedFields_.constEnd() && file_->columns()[size_t(*it)].name == name)
        return *it;
    const int index = file_->columnIndex(name);
    if (index >= 0 && file_->columns()[size_t(index)].name == name && namedFields_.size() < 256)
        namedFields_.insert(name.constData(), index);
    return index;
}

Field Dataset::field(const QString& name)
{
    requireActive("read a field");
    const int i = fieldIndex(name);
    if (i < 0)
        throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(name, tableName()));
    return Field(*this, i);
}

Field Dataset::field(const char* name)
{
    requireActive("read a field");
    // Names in the code are string literals: remember their index by address, and check the
    // name on every use, so a reused buffer can never pick the wrong column.
    const auto it = literalFields_.constFind(name);
    if (it != literalFields_.constEnd() && columns()[size_t(*it)].name == QLatin1StringView(name))
        return Field(*this, *it);
    const QString text = QString::fromUtf8(name);
    const int i = fieldIndex(text);
    if (i < 0)
        throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(text, tableName()));
    if (columns()[size_t(i)].name == QLatin1StringView(name))
        literalFields_.insert(name, i);
    return Field(*this, i);
}

void Dataset::requireActive(const char* operation) const
{
    if (state_ == DatasetState::Inactive)
        throw EngineError(QStringLiteral("Cannot %1: the dataset on %2 is closed.")
                              .arg(QString::fromLatin1(operation), canonicalTableName(query_.table)));
}

void Dataset::requireLive() const
{
    requireActive("change a row");
    if (!isLive())
        throw EngineError(ReadOnlyMessage);
}

void Dataset::open()
{
    openWith(nullptr);
}

void Dataset::openWithRowsOf(Dataset& other)
{
    openWith(&other);
}

void Dataset::openWith(Dataset* rowsOf)
{
    if (isActive())
        return;
    file_ = db_.table(query_.table);
    cache_->recent.clear();
    cache_->recent.resize(file_->columns().size());
    literalFields_.clear();
    insertSql_.clear();
    updateSql_.clear();
    guardedSql_.clear();
    blockAheadSql_.clear();
    for (const auto& c : query_.where)
        if (file_->columnIndex(c.column) < 0)
            throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(c.column, tableName()));
    for (const auto& c : query_.orderBy)
        if (file_->columnIndex(c) < 0)
            throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(c, tableName()));
    if (master_)
        for (const auto& c : query_.where)
            if (!c.param.isEmpty())
                params_.insert(c.param, master_->isActive() && !master_->isEmpty() && master_->fieldIndex(c.param) >= 0
                                            ? master_->field(c.param).value()
                                            : QVariant());
    state_ = DatasetState::Browse;
    try {
        run(rowsOf);
    } catch (...) {
        state_ = DatasetState::Inactive;
        file_.reset();
        throw;
    }
    if (rowsOf)
        takeRowsOf(*rowsOf);
    if (watched())
        emit stateChanged();
    notifyReset();
}

void Dataset::close()
{
    if (!isActive())
        return;
    state_ = DatasetState::Inactive;
    keys_.clear();
    count_ = 0;
    cache_->clear();
    buffer_ = StoredRow();
    newRow_ = -1;
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    file_.reset();
    if (watched())
        emit stateChanged();
    notifyReset();
}

QString Dataset::conditionSql(std::vector<QVariant>& binds) const
{
    QStringList parts;
    for (const auto& c : query_.where)
        parts << quoteIdentifier(file_->columns()[size_t(file_->columnIndex(c.column))].name) + QStringLiteral(" = ?");
    binds = conditionValues();
    return parts.join(QStringLiteral(" AND "));
}

std::vector<QVariant> Dataset::conditionValues() const
{
    std::vector<QVariant> values;
    for (const auto& c : query_.where)
        values.push_back(c.param.isEmpty() ? c.value : params_.value(c.param));
    return values;
}

void Dataset::countRows() const
{
    std::vector<QVariant> binds;
    const QString where = conditionSql(binds);
    QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(file_->tableName()));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    Statement st = file_->prepare(sql);
    for (size_t i = 0; i < binds.size(); ++i)
        st.bind(int(i) + 1, binds[i]);
    count_ = st.step() ? int(st.int64(0)) : 0;
}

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
        QStringList order;
        for (const QString& c : query_.orderBy) {
            const ColumnDef& col = file_->columns()[size_t(file_->columnIndex(c))];
            const bool text = col.type == ColumnType::String || col.type == ColumnType::Memo;
            order << quoteIdentifier(col.name) + (text ? QStringLiteral(" COLLATE NOCASE") : QString());
        }
        order << QStringLiteral("rowid");
        QString sql = QStringLiteral("SELECT rowid FROM %1").arg(table);
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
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
    ensureKeys(std::min(row + Block, count_ - 1));
    std::vector<qint64> wanted;
    for (int r = row; r < int(keys_.size()) && int(wanted.size()) < Block; ++r) {
        const qint64 key = keys_[size_t(r)];
        if (key > 0 && !cache_->has(key))
            wanted.push_back(key);
    }
    if (wanted.empty())
        return;
    // Make room first, so no row of this block is dropped while it is read.
    if (cache_->rows.size() + wanted.size() > cacheLimit_)
        cache_->clear();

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
            for (int i = 0; i < Block; ++i)
                q << QStringLiteral("?");
            return q.join(QLatin1Char(','));
        }();
        Statement st = file_->prepare(QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid IN (%2)").arg(table, placeholders));
        for (int i = 0; i < Block; ++i)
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
    const int want = left <= Block ? left + 1 : Block;
    // Make room first, so no row of this block is dropped while it is read.
    if (cache_->rows.size() + size_t(Block) > cacheLimit_)
        cache_->clear();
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

const QVariant& Dataset::bufferValue(int index) const
{
    return cellValue(current_, index);
}

QVariant Dataset::convertForColumn(int index, const QVariant& value) const
{
    const ColumnDef& col = file_->columns()[size_t(index)];
    if (value.isNull())
        return QVariant();
    const auto bad = [&](const char* what) {
        return EngineError(QStringLiteral("'%1' is not a valid %2 for column \"%3\" of table %4.")
                               .arg(value.toString(), QString::fromLatin1(what), col.name, tableName()));
    };
    switch (col.type) {
    case ColumnType::String: {
        QString s = value.typeId() == QMetaType::Double ? numberText(value.toDouble()) : value.toString();
        if (s.isEmpty())
            return QVariant();
        if (col.size > 0 && s.size() > col.size)
            s.truncate(col.size);
        return s;
    }
    case ColumnType::Memo: {
        const QString s = value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case ColumnType::Float: {
        // Infinity and NaN never reach a table: SQLite would keep NaN as NULL, and no
        // recalculation could repair either.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
            value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Float) {
            const double d = value.toDouble();
            if (!std::isfinite(d))
                throw bad("number");
            return d;
        }
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        // Typed text: finite and within the amounts a box accepts.
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::abs(d) >= MaxNumberEntry)
            throw bad("number");
        return d;
    }
    case ColumnType::Date: {
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().isValid() ? value : QVariant();
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().date();
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        QDate d = QDate::fromString(s, Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(s, dateFormat_.pattern);
        if (!d.isValid())
            throw bad("date");
        return d;
    }
    case ColumnType::Time: {
        if (value.typeId() == QMetaType::QTime)
            return value.toTime().isValid() ? value : QVariant();
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        const auto t = parseStoredTime(s);
        if (!t)
            throw bad("time");
        return *t;
    }
    }
    return value;
}

void Dataset::setBufferValue(int index, const QVariant& value)
{
    requireActive("set a field");
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw EngineError(NotEditingMessage);
    QVariant converted = convertForColumn(index, value);
    if (!changedFromRead_ && !holdsAlready(index, converted))
        changedFromRead_ = true;
    buffer_.setValue(size_t(index), std::move(converted));
    touched_[size_t(index)] = true;
    modified_ = true;
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit fieldChanged(index);
}

bool Dataset::holdsAlready(int index, const QVariant& value) const
{
    const ColumnType type = file_->columns()[size_t(index)].type;
    if (!buffer_.isWritten(size_t(index))) {
        // The common stored forms answer without converting the cell.
        const StoredRow::Cell cell = buffer_.cell(size_t(index));
        if (cell.storage == SQLITE_NULL)
            return !value.isValid();
        if (type == ColumnType::Float && cell.storage == SQLITE_FLOAT)
            return value.typeId() == QMetaType::Double && value.toDouble() == cell.real;
        if ((type == ColumnType::String || type == ColumnType::Memo) && cell.storage == SQLITE_TEXT &&
            value.typeId() == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(value.constData());
            if (text.size() == cell.bytes.size()) {
                bool ascii = true, same = true;
                for (qsizetype i = 0; i < text.size() && ascii && same; ++i) {
                    const char16_t c = text.at(i).unicode();
                    ascii = c < 0x80;
                    same = char16_t(static_cast<unsigned char>(cell.bytes[i])) == c;
                }
                if (ascii)
                    return same;
            }
        }
    }
    const QVariant& read = buffer_.value(size_t(index), type, recentTexts(size_t(index)));
    return read == value && read.isValid() == value.isValid();
}

void Dataset::setCurrent(int row, bool notify)
{
    current_ = count_ == 0 ? -1 : std::clamp(row, 0, count_ - 1);
    if (notify)
        notifyCurrent();
}

void Dataset::setState(DatasetState s)
{
    if (state_ == s)
        return;
    state_ = s;
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit stateChanged();
}

void Dataset::first()
{
    requireActive("move");
    checkBrowseMode();
    setCurrent(0);
    bof_ = true;
    eof_ = count_ == 0;
}

void Dataset::last()
{
    requireActive("move");
    checkBrowseMode();
    ensureKeys(count_ - 1);
    setCurrent(count_ - 1);
    eof_ = true;
    bof_ = count_ == 0;
}

void Dataset::next()
{
    requireActive("move");
    checkBrowseMode();
    if (current_ + 1 < count_) {
        setCurrent(current_ + 1);
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Dataset::prior()
{
    requireActive("move");
    checkBrowseMode();
    if (current_ > 0) {
        setCurrent(current_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void Dataset::moveTo(int row)
{
    requireActive("move");
    if (row == current_)
        return;
    checkBrowseMode();
    setCurrent(row);
    bof_ = count_ == 0;
    eof_ = count_ == 0;
}

void Dataset::edit()
{
    requireLive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (count_ == 0) {
        // Editing an empty result starts a new row, as a grid does when typed into.
        append();
        return;
    }
    // The row moves from the cache into the edit buffer; a post puts it back, a cancel leaves
    // it to be read again.
    const qint64 key = rowidAt(current_);
    const StoredRow* read = rowAt(current_);
    if (auto it = cache_->rows.find(key); it != cache_->rows.end() && it->second.isLoaded()) {
        buffer_ = std::move(it->second);
        it->second = StoredRow();
    } else {
        buffer_ = read ? read->clone() : StoredRow::blank(file_->columns().size());
    }
    touched_.assign(buffer_.size(), false);
    changedFromRead_ = false;
    modified_ = false;
    setState(DatasetState::Edit);
}

void Dataset::beginNew(int at)
{
    keys_.insert(keys_.begin() + at, 0);
    ++count_;
    newRow_ = at;
    current_ = at;
    buffer_ = StoredRow::blank(file_->columns().size());
    touched_.assign(buffer_.size(), false);
    state_ = DatasetState::Insert;
    bof_ = eof_ = false;
    if (controlsDisabled()) {
        pendingReset_ = true;
    } else {
        if (watched())
            emit rowInserted(at);
        if (watched())
            emit stateChanged();
        if (watched())
            emit currentChanged(at);
    }
    for (auto& handler : newRecord_)
        handler(*this);
    modified_ = false;
}

void Dataset::insert()
{
    requireLive();
    checkBrowseMode();
    const int at = std::max(current_, 0);
    ensureKeys(at);
    beginNew(std::min(at, int(keys_.size())));
}

void Dataset::append()
{
    requireLive();
    checkBrowseMode();
    ensureKeys(count_ - 1);
    beginNew(count_);
}

void Dataset::post()
{
    requireActive("post");
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    for (auto& handler : beforePost_)
        handler(*this);

    const auto& cols = file_->columns();
    const size_t ncols = cols.size();
    const auto value = [&](size_t c) -> const QVariant& { return buffer_.value(c, cols[c].type, recentTexts(c)); };
    if (state_ == DatasetState::Insert) {
        quint64 mask = 0;
        for (size_t c = 0; c < ncols; ++c)
            if (value(c).isValid())  // blanks are held as invalid variants
                mask |= quint64(1) << c;
        Statement st = file_->prepare(changeSql(true, mask));
        int i = 1;
        for (size_t c = 0; c < ncols; ++c)
            if (mask & (quint64(1) << c))
                st.bind(i++, value(c));
        st.run();
        const qint64 key = file_->lastInsertRowid();
        keys_[size_t(newRow_)] = key;
        newRow_ = -1;
    } else {
        const qint64 key = keys_[size_t(current_)];
        quint64 mask = 0;
        for (size_t c = 0; c < ncols; ++c)
            if (touched_[c])
                mask |= quint64(1) << c;
        if (mask != 0) {
            // A value set that differs from what was read is written as it is. Values set to
            // what was read are written only where the stored row differs (another view may
            // have changed it), so posting unchanged values writes nothing.
            const QString& sql = changedFromRead_ ? changeSql(false, mask) : guardedUpdateSql(mask);
            if (deferPosts_ && file_->inTransaction()) {
                // A walk's posts pile up to a bounded few, run together by the next statement.
                constexpr size_t MaxDeferred = 1024;
                if (file_->deferredUpdates() >= MaxDeferred)
                    file_->runDeferred();
                postValues_.clear();
                for (size_t c = 0; c < ncols; ++c)
                    if (mask & (quint64(1) << c))
                        postValues_.push_back(value(c));
                file_->deferUpdate(sql, key, postValues_.data(), int(postValues_.size()));
            } else {
                Statement st = file_->prepare(sql);
                int i = 1;
                for (size_t c = 0; c < ncols; ++c)
                    if (mask & (quint64(1) << c))
                        st.bind(i++, value(c));
                st.bindInt64(i, key);
                st.run();
                // Nothing written: the row holds these values already, or is gone.
                if (file_->changes() == 0 && !rowExists(key))
                    throw EngineError(rowDeletedMessage(tableName()));
            }
        }
        // The cached row takes the posted values.
        cache_->rows.insert_or_assign(key, std::move(buffer_));
        if (cache_->rows.size() > cacheLimit_)
            cache_->clear();
    }
    buffer_ = StoredRow();
    modified_ = false;
    setState(DatasetState::Browse);
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit rowChanged(current_);
    for (auto& handler : afterPost_)
        handler(*this);
}

const QString& Dataset::guardedUpdateSql(quint64 mask)
{
    if (const auto it = guardedSql_.constFind(mask); it != guardedSql_.constEnd())
        return *it;
    const auto& cols = file_->columns();
    QStringList sets, differs;
    int n = 0;
    for (size_t c = 0; c < cols.size(); ++c) {
        if (!(mask & (quint64(1) << c)))
            continue;
        const QString name = quoteIdentifier(cols[c].name);
        const QString param = QStringLiteral("?%1").arg(++n);
        sets << name + QStringLiteral(" = ") + param;
        differs << name + QStringLiteral(" IS NOT ") + param + QStringLiteral(" COLLATE BINARY");
    }
    return *guardedSql_.insert(mask, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3 AND (%4)")
                                         .arg(quoteIdentifier(file_->tableName()), sets.join(QStringLiteral(", ")))
                                         .arg(n + 1)
                                         .arg(differs.join(QStringLiteral(" OR "))));
}

const QString& Dataset::changeSql(bool insert, quint64 mask)
{
    if (file_->columns().size() > 64)
        throw EngineError(QStringLiteral("Table %1 has more than 64 columns.").arg(tableName()));
    auto& cache = insert ? insertSql_ : updateSql_;
    if (const auto it = cache.constFind(mask); it != cache.constEnd())
        return *it;
    const auto& cols = file_->columns();
    const QString table = quoteIdentifier(file_->tableName());
    QStringList names;
    for (size_t c = 0; c < cols.size(); ++c)
        if (mask & (quint64(1) << c))
            names << quoteIdentifier(cols[c].name);
    QString sql;
    if (!insert) {
        QStringList sets;
        for (const QString& name : std::as_const(names))
            sets << name + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", ")));
    } else if (names.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    return *cache.insert(mask, sql);
}

bool Dataset::rowExists(qint64 rowid) const
{
    Statement st = file_->prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quoteIdentifier(file_->tableName())));
    st.bindInt64(1, rowid);
    return st.step();
}

void Dataset::cancel()
{
    if (state_ == DatasetState::Insert) {
        const int at = newRow_;
        keys_.erase(keys_.begin() + at);
        --count_;
        newRow_ = -1;
        buffer_ = StoredRow();
        modified_ = false;
        current_ = count_ == 0 ? -1 : std::min(at, count_ - 1);
        eof_ = bof_ = count_ == 0;
        state_ = DatasetState::Browse;
        if (controlsDisabled()) {
            pendingReset_ = true;
        } else {
            if (watched())
                emit rowRemoved(at);
            if (watched())
                emit stateChanged();
            if (watched())
                emit currentChanged(current_);
        }
    } else if (state_ == DatasetState::Edit) {
        buffer_ = StoredRow();
        modified_ = false;
        setState(DatasetState::Browse);
        if (controlsDisabled())
            pendingReset_ = true;
        else if (watched())
            emit rowChanged(current_);
    }
}

void Dataset::checkBrowseMode()
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
        if (modified_)
            post();
        else
            cancel();
    }
}

void Dataset::deleteRow()
{
    requireLive();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DatasetState::Edit)
        cancel();
    if (count_ == 0)
        throw EngineError(QStringLiteral("Cannot delete: table %1 shows no rows.").arg(tableName()));
    for (auto& handler : beforeDelete_)
        handler(*this);
    const int at = current_;
    const qint64 key = rowidAt(at);
    Statement st = file_->prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(file_->tableName())));
    st.bindInt64(1, key);
    st.run();
    cache_->erase(key);
    keys_.erase(keys_.begin() + at);
    --count_;
    current_ = count_ == 0 ? -1 : std::min(at, count_ - 1);
    eof_ = count_ == 0 || at >= count_;
    bof_ = count_ == 0;
    if (controlsDisabled()) {
        pendingReset_ = true;
    } else {
        if (watched())
            emit rowRemoved(at);
        if (watched())
            emit currentChanged(current_);
    }
}

void Dataset::refresh()
{
    requireActive("refresh");
    checkBrowseMode();
    const qint64 key = rowidAt(current_);
    const int oldRow = current_;
    run();
    // Stay on the row that was current when it is still there.
    int found = -1;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) {
            found = int(i);
            break;
        }
    if (found < 0 && !keysComplete_ && key > 0 && oldRow >= 0) {
        ensureKeys(oldRow);
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) {
                found = int(i);
                break;
            }
    }
    setCurrent(found >= 0 ? found : oldRow, false);
    bof_ = current_ <= 0;
    eof_ = count_ == 0;
    notifyReset();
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
    while (mine.size() > cacheLimit_)
        mine.erase(mine.begin());
}

void Dataset::masterMoved()
{
    if (!isActive() || !master_)
        return;
    bool changed = false;
    for (const auto& c : query_.where) {
        if (c.param.isEmpty())
            continue;
        QVariant v;
        if (master_->isActive() && !master_->isEmpty() && master_->fieldIndex(c.param) >= 0)
            v = master_->field(c.param).value();
        if (params_.value(c.param) != v || params_.value(c.param).isNull() != v.isNull()) {
            params_.insert(c.param, v);
            changed = true;
        }
    }
    if (!changed)
        return;
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
        if (modified_)
            post();
        else
            cancel();
    }
    run();
    notifyReset();
}

void Dataset::notifyReset()
{
    if (controlsDisabled()) {
        pendingReset_ = true;
        return;
    }
    if (watched())
        emit rowsReset();
    if (watched())
        emit currentChanged(current_);
}

void Dataset::notifyCurrent()
{
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit currentChanged(current_);
}

void Dataset::disableControls()
{
    ++disabled_;
}

void Dataset::enableControls()
{
    if (disabled_ > 0 && --disabled_ == 0 && pendingReset_) {
        pendingReset_ = false;
        if (watched())
            emit stateChanged();
        if (watched())
            emit rowsReset();
        if (watched())
            emit currentChanged(current_);
    }
}

}  // namespace quorva
