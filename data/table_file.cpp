#include "data/table_file.h"

#include "data/private_files.h"
#include "data/write_guard.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>
#include <QMutex>
#include <QMutexLocker>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <sqlite3.h>
#include <unistd.h>
#include <thread>

namespace quorva {

namespace {

// Every TableFile of the process by canonical path, so that all views of one file share
// one connection (and one transaction during a walk).
struct Registry {
    QMutex mutex;
    std::map<QString, std::weak_ptr<TableFile>> files;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QString canonical(const QString& path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? fi.absoluteFilePath() : c;
}

int busyTimeoutMs = 5000;

// How long a walk that commits in steps holds the write lock at a time, and how long it then
// leaves the table free before taking the lock again: long enough for a writer that polls
// every millisecond (waitWhileBusy) to take it.
constexpr qint64 StepMs = 100;
constexpr auto StepGap = std::chrono::milliseconds(2);

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// SQLite keeps allocation statistics behind a global lock that every row pays for; nothing
// here reads them. Set before SQLite starts, so at load time.
const int memoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// Every view of one employee's rows selects by Badge/ID#: an index makes that a lookup
// instead of a scan of the whole table. Rows keep their stored order all the same. Views
// sorted by Badge/ID# order without letter case (COLLATE NOCASE, then rowid); a second index
// in that collation hands them the order ready made, so a grid over a long ledger shows its
// first rows without sorting the table. The lookup needs the first (binary) one: an equality
// of the column's own collation cannot use a NOCASE index.
QByteArray employeeIndexSql(const QString& table)
{
    const QString quoted = quoteIdentifier(table);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (\"Badge/ID#\");"
                          "CREATE INDEX IF NOT EXISTS %3 ON %2 (\"Badge/ID#\" COLLATE NOCASE);")
        .arg(quoteIdentifier(table + QStringLiteral("_badge")), quoted,
             quoteIdentifier(table + QStringLiteral("_badge_nocase")))
        .toUtf8();
}

QString errorText(sqlite3* db, int rc)
{
    if (db && sqlite3_errcode(db) == rc)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(rc));
}

// Opens a file with the settings every table file gets.
sqlite3* openConnection(const QString& path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = errorText(db, rc);
        sqlite3_close(db);
        throw EngineError(QStringLiteral("Cannot open table file %1: %2").arg(QFileInfo(path).fileName(), msg));
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    sqlite3_extended_result_codes(db, 0);
    return db;
}

// access() rather than the permission bits: it answers for this process, and it answers "no"
// on a read-only mount even for root.
bool writable(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

}  // namespace

TableOpenMode tableOpenMode(bool fileWritable, bool directoryWritable, bool logFilesPresent)
{
    if (fileWritable && directoryWritable)
        return TableOpenMode::ReadWrite;
    if (directoryWritable || logFilesPresent)
        return TableOpenMode::ReadOnly;
    return TableOpenMode::Immutable;
}

TableOpenMode tableOpenMode(const QString& path)
{
    const QFileInfo fi(path);
    const bool logFiles = QFileInfo::exists(path + QStringLiteral("-wal")) && QFileInfo::exists(path + QStringLiteral("-shm"));
    return tableOpenMode(writable(path), writable(fi.absolutePath()), logFiles);
}

void TableFile::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = std::max(0, milliseconds);  // read by every file's waitWhileBusy
}

int TableFile::waitWhileBusy(void* data, int attempt)
{
    // Another program holds the table's lock. Its long walks let go of it for a moment now
    // and then (commitIfDue): trying again every millisecond, rather than at the engine's
    // growing intervals of up to 100 ms, finds such a moment.
    auto* file = static_cast<TableFile*>(data);
    const qint64 now = steadyMs();
    if (attempt == 0)
        file->busySince_ = now;
    if (now - file->busySince_ >= busyTimeoutMs)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

TableFile::TableFile(QString path, sqlite3* db) : path_(std::move(path)), db_(db)
{
    table_ = QFileInfo(path_).completeBaseName().toLower();
}

TableFile::~TableFile()
{
    // Nobody is left to report to: a failure here is logged, and SQLite rolls back whatever
    // the commit could not write when the connection closes.
    try {
        runDeferred();
    } catch (const EngineError& e) {
        qWarning().noquote() << e.message();
    } catch (...) {
        qWarning("Pending updates of a table could not be written.");
    }
    for (sqlite3_stmt* s : std::as_const(cache_))
        sqlite3_finalize(s);
    if (txDepth_ > 0) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            qWarning().noquote() << QStringLiteral("Cannot commit to table %1: %2").arg(table_, errorText(db_, rc));
    }
    sqlite3_close(db_);
}

std::shared_ptr<TableFile> TableFile::open(const QString& path)
{
    const QString key = canonical(path);
    Registry& reg = registry();
    QMutexLocker lock(&reg.mutex);
    if (auto it = reg.files.find(key); it != reg.files.end())
        if (auto existing = it->second.lock())
            return existing;

    const QFileInfo fi(path);
    if (!fi.exists())
        throw EngineError(QStringLiteral("Table %1 does not exist in %2").arg(fi.fileName(), fi.absolutePath()));

    protectTableDirectory(fi.absolutePath());
    const TableOpenMode mode = tableOpenMode(path);
    sqlite3* db = nullptr;
    switch (mode) {
    case TableOpenMode::ReadWrite: db = openConnection(path, SQLITE_OPEN_READWRITE); break;
    case TableOpenMode::ReadOnly: db = openConnection(path, SQLITE_OPEN_READONLY); break;
    case TableOpenMode::Immutable: {
        // A URI, so that the path is percent-encoded rather than read for options.
        const QString uri = QUrl::fromLocalFile(fi.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                            QStringLiteral("?immutable=1");
        db = openConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        break;
    }
    }
    std::shared_ptr<TableFile> file(new TableFile(key, db));
    file->readOnly_ = mode != TableOpenMode::ReadWrite;
    sqlite3_busy_handler(db, &TableFile::waitWhileBusy, file.get());
    try {
        if (!file->readOnly_) {
            // WAL keeps the file readable whatever happens to this process mid-write, and lets
            // the external timeclock read while we write.
            file->exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            file->exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        }
        // Room for up to 16 MB of pages (taken only as a table's pages are read): a walk over
        // one employee after another reaches the pages of a large punch table again and again,
        // and pages that stay here are neither read again nor written more than once per
        // transaction.
        file->exec(QStringLiteral("PRAGMA cache_size=-16384"));
        file->reloadColumns();
        if (!file->readOnly_)
            file->ensureEmployeeIndex();
    } catch (const EngineError& e) {
        const QString msg = e.message();
        if (msg.contains(QLatin1String("not a database")) || msg.contains(QLatin1String("malformed")))
            throw EngineError(QStringLiteral("%1 is not a readable table file (%2)").arg(fi.fileName(), msg));
        throw;
    }
    reg.files[key] = file;
    return file;
}

void TableFile::create(const QString& path, const TableDef& def)
{
    if (QFileInfo::exists(path))
        throw EngineError(QStringLiteral("Table %1 already exists in %2; it was not replaced")
                              .arg(QFileInfo(path).fileName(), QFileInfo(path).absolutePath()));
    // The engine makes its journals with the main file's mode: an owner-only main file keeps
    // them private too.
    if (QString error; !createPrivateFile(path, &error))
        throw EngineError(QStringLiteral("Cannot create table %1: %2").arg(QFileInfo(path).fileName(), error));
    sqlite3* db = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const QByteArray sql = def.createSql().toUtf8();
    char* err = nullptr;
    const int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    int rc2 = rc == SQLITE_OK ? sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err) : rc;
    if (rc2 == SQLITE_OK && def.indexOf(col::Badge) >= 0)
        rc2 = sqlite3_exec(db, employeeIndexSql(def.name).constData(), nullptr, nullptr, &err);
    const QString msg = err ? QString::fromUtf8(err) : errorText(db, rc2);
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc2 != SQLITE_OK)
        throw EngineError(QStringLiteral("Cannot create table %1: %2").arg(QFileInfo(path).fileName(), msg));
}

QString TableFile::fileName() const
{
    return QFileInfo(path_).fileName();
}

int TableFile::columnIndex(const QString& name) const
{
    if (const auto it = columnByName_.constFind(name); it != columnByName_.constEnd())
        return *it;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TableFile::ensureEmployeeIndex()
{
    if (columnIndex(col::Badge) < 0)
        return;
    runDeferred();
    // A table on read-only media, or one another program holds locked, is used without it
    // (the next open makes it); any other failure is the file's and is reported.
    const int rc = sqlite3_exec(db_, employeeIndexSql(table_).constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_READONLY && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
        throw EngineError(QStringLiteral("Cannot index table %1: %2").arg(table_, errorText(db_, rc)));
}

void TableFile::reloadColumns()
{
    std::vector<ColumnDef> cols;
    {
        Statement st = prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table_)));
        while (st.step())
            cols.push_back(ColumnDef::fromDeclared(st.raw(1).toString(), st.raw(2).toString()));
    }
    if (cols.empty())
        throw EngineError(QStringLiteral("%1 does not hold the table %2").arg(fileName(), table_));
    columns_ = std::move(cols);
    columnByName_.clear();
    for (size_t i = 0; i < columns_.size(); ++i)
        columnByName_.insert(columns_[i].name, int(i));
}

Statement TableFile::prepare(const QString& sql)
{
    runDeferred();
    // The statements of a walk come back as the very same texts, row after row: they are
    // found by their text's address before they are looked up by the text.
    sqlite3_stmt* cached = nullptr;
    for (const Recent& r : recent_)
        if (r.stmt && r.sql.constData() == sql.constData() && r.sql.size() == sql.size()) {
            cached = r.stmt;
            break;
        }
    if (!cached) {
        const auto it = cache_.constFind(sql);
        if (it != cache_.constEnd()) {
            cached = *it;
            recent_[nextRecent_] = {sql, cached};
            nextRecent_ = (nextRecent_ + 1) % recent_.size();
        }
    }
    const bool busy = cached && sqlite3_stmt_busy(cached);
    if (cached && !busy) {
        sqlite3_reset(cached);
        sqlite3_clear_bindings(cached);
        return Statement(*this, cached);
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("preparing a statement"));
    if (busy)
        return Statement(*this, stmt, true);
    cache_.insert(sql, stmt);
    return Statement(*this, stmt);
}

void TableFile::exec(const QString& sql)
{
    runDeferred();
    char* err = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = err ? QString::fromUtf8(err) : errorText(db_, rc);
        sqlite3_free(err);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_READONLY)
            fail(rc, QString());
        throw EngineError(QStringLiteral("Table %1: %2").arg(fileName(), msg));
    }
    // A schema change here changes what the statements and columns are.
    if (sql.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive) ||
        sql.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) ||
        sql.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive)) {
        for (sqlite3_stmt* s : std::as_const(cache_))
            sqlite3_finalize(s);
        cache_.clear();
        recent_ = {};
        reloadColumns();
    }
}

qint64 TableFile::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(db_);
}

int TableFile::changes() const
{
    return sqlite3_changes(db_);
}

void TableFile::begin()
{
    if (txDepth_ > 0) {
        ++txDepth_;
        return;
    }
    // IMMEDIATE: the write lock is taken now, so every read of the transaction sees the rows
    // it will write after, and no other program writes in between.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    txDepth_ = 1;
    txBegun_ = steadyMs();
}

void TableFile::rollback()
{
    txDepth_ = 0;
    deferred_.clear();
    deferredValues_.clear();
    if (!sqlite3_get_autocommit(db_))  // also after a commit that failed
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool TableFile::commitIfDue()
{
    if (txDepth_ <= 0 || steadyMs() - txBegun_ < StepMs)
        return false;
    runDeferred();
    exec(QStringLiteral("COMMIT"));
    std::this_thread::sleep_for(StepGap);
    try {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    } catch (...) {
        txDepth_ = 0;  // nothing is open to commit at the scopes' ends
        throw;
    }
    txBegun_ = steadyMs();
    return true;
}

void TableFile::commit()
{
    if (txDepth_ <= 0)
        return;
    if (--txDepth_ > 0)
        return;
    // The rows written before a failed update stay written: the commit runs in any case.
    std::exception_ptr failed;
    try {
        runDeferred();
    } catch (...) {
        failed = std::current_exception();
    }
    exec(QStringLiteral("COMMIT"));
    if (failed)
        std::rethrow_exception(failed);
}

QString rowDeletedMessage(const QString& table)
{
    return QStringLiteral("The row was deleted from table %1 by another program.").arg(table);
}

void TableFile::deferUpdate(const QString& sql, qint64 key, const QVariant* values, int count)
{
    deferred_.push_back({sql, key, quint32(deferredValues_.size()), quint32(count)});
    deferredValues_.insert(deferredValues_.end(), values, values + count);
}

void TableFile::runDeferred()
{
    if (deferred_.empty())
        return;
    // Taken out first: the statements below find none left to run, and a failure leaves none
    // behind. The lists are handed back afterwards to keep their room.
    std::vector<Deferred> writes;
    std::vector<QVariant> values;
    writes.swap(deferred_);
    values.swap(deferredValues_);
    for (const Deferred& w : writes) {
        Statement st = prepare(w.sql);
        for (quint32 i = 0; i < w.count; ++i)
            st.bind(int(i) + 1, values[w.first + i]);
        st.bindInt64(int(w.count) + 1, w.key);
        st.run();
        if (changes() == 0) {
            // Nothing written: the row holds these values already, or is gone.
            if (existsSql_.isEmpty())
                existsSql_ = QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_));
            Statement exists = prepare(existsSql_);
            exists.bindInt64(1, w.key);
            if (!exists.step())
                throw EngineError(rowDeletedMessage(table_));
        }
    }
    writes.clear();
    values.clear();
    if (deferred_.empty()) {
        deferred_.swap(writes);
        deferredValues_.swap(values);
    }
}

void TableFile::fail(int rc, const QString& during) const
{
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw EngineError(QStringLiteral("Table %1 is locked by another program. Try again when it is free.")
                              .arg(fileName()));
    if (rc == SQLITE_READONLY)
        throw EngineError(QStringLiteral("Table %1 cannot be changed: the dataset in %2 is read-only.")
                              .arg(fileName(), QFileInfo(path_).absolutePath()));
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB)
        throw EngineError(QStringLiteral("Table %1 is damaged: %2").arg(fileName(), errorText(db_, rc)));
    QString msg = QStringLiteral("Table %1: %2").arg(fileName(), errorText(db_, rc));
    if (!during.isEmpty())
        msg += QStringLiteral(" (while %1)").arg(during);
    throw EngineError(msg);
}

// ---- Statement ----

Statement::~Statement()
{
    if (stmt_ && owned_) {
        sqlite3_finalize(stmt_);
    } else if (stmt_) {
        sqlite3_reset(stmt_);  // ends the read; the bindings are cleared on the next use
    }
}

Statement& Statement::bind(int index, const QVariant& value)
{
    if (!value.isValid())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt_, index, value.toDouble());
        return *this;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt_, index, value.toLongLong());
        return *this;
    case QMetaType::QDate: {
        // The stored forms, written by hand: this runs for every date of every post.
        const QDate d = value.toDate();
        if (!d.isValid())
            return bindNull(index);
        int y = d.year(), m = d.month(), day = d.day();
        if (y < 0 || y > 9999)
            return bindText(index, d.toString(Qt::ISODate));
        const char text[10] = {char('0' + y / 1000),      char('0' + y / 100 % 10), char('0' + y / 10 % 10),
                               char('0' + y % 10),        '-',                      char('0' + m / 10),
                               char('0' + m % 10),        '-',                      char('0' + day / 10),
                               char('0' + day % 10)};
        sqlite3_bind_text(stmt_, index, text, 10, SQLITE_TRANSIENT);
        return *this;
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        if (!t.isValid())
            return bindNull(index);
        const int h = t.hour(), m = t.minute(), sec = t.second();
        const char text[8] = {char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10),
                              char('0' + m % 10), ':',                char('0' + sec / 10), char('0' + sec % 10)};
        sqlite3_bind_text(stmt_, index, text, 8, SQLITE_TRANSIENT);
        return *this;
    }
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(value.constData());
        return text.isNull() ? bindNull(index) : bindText(index, text);
    }
    default:
        return value.isNull() ? bindNull(index) : bindText(index, value.toString());
    }
}

Statement& Statement::bindInt64(int index, qint64 value)
{
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bindText(int index, const QString& value)
{
    // Most texts are short and plain ASCII: copy them straight, convert the rest.
    char ascii[128];
    const qsizetype n = value.size();
    if (n <= qsizetype(sizeof ascii)) {
        const QChar* chars = value.constData();
        bool plain = true;
        for (qsizetype i = 0; i < n && plain; ++i) {
            plain = chars[i].unicode() < 0x80;
            ascii[i] = char(chars[i].unicode());
        }
        if (plain) {
            sqlite3_bind_text(stmt_, index, ascii, int(n), SQLITE_TRANSIENT);
            return *this;
        }
    }
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    sqlite3_bind_null(stmt_, index);
    return *this;
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    file_->fail(rc, QString());
}

void Statement::run()
{
    while (step()) {
    }
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

int Statement::storageClass(int column) const
{
    return sqlite3_column_type(stmt_, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QVariant Statement::raw(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt_, column));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, column)));
    }
    }
}

bool Statement::isText(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_TEXT;
}

QByteArrayView Statement::textBytes(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(text, sqlite3_column_bytes(stmt_, column));
}

// ---- WalkTransaction ----

WalkTransaction::WalkTransaction(std::shared_ptr<TableFile> file) : file_(std::move(file))
{
    if (file_)
        file_->begin();
}

void WalkTransaction::commit()
{
    if (!file_)
        return;
    const std::shared_ptr<TableFile> file = std::move(file_);
    file->commit();
}

WalkTransaction::~WalkTransaction()
{
    if (!file_)
        return;
    try {
        file_->commit();
    } catch (const EngineError& e) {
        // The walk is already ending on an error or an early return, which is what its caller
        // reports; this one can only be logged.
        qWarning().noquote() << e.message();
    } catch (...) {
        qWarning("A walk's transaction could not be committed.");
    }
}

// ---- AllOrNothing ----

AllOrNothing::AllOrNothing(std::shared_ptr<TableFile> file) : file_(std::move(file))
{
    file_->begin();
}

AllOrNothing::~AllOrNothing()
{
    if (file_)
        file_->rollback();
}

void AllOrNothing::commit()
{
    if (!file_)
        return;
    const auto file = std::move(file_);
    try {
        file->commit();
    } catch (...) {
        file->rollback();
        throw;
    }
}

}  // namespace quorva
