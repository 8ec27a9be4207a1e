#pragma once
// One table file: an SQLite database holding exactly one table. Every dataset, database and
// tool in the process that reaches the same file shares one TableFile, so a walk that holds a
// transaction open never locks out another view of the same table in this program.

#include "data/engine_error.h"
#include "data/schema.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorva {

class Statement;

// How a table file is opened. SQLite's write-ahead log keeps two files (-wal, -shm) beside
// the table; a reader needs them, or must be able to create them, unless it reads the table
// file as it stands.
enum class TableOpenMode {
    ReadWrite,  // the file and its directory can be written
    ReadOnly,   // read-only, through the log files that are there or can be created
    Immutable,  // read-only where nothing can be created and no log is there: the file as it is
};
TableOpenMode tableOpenMode(bool fileWritable, bool directoryWritable, bool logFilesPresent);
// The mode for the file at path as the file system stands now (a read-only mount counts as
// read-only for every user, root included).
TableOpenMode tableOpenMode(const QString& path);

class TableFile {
public:
    // Opens (never creates) the table file at path. Throws EngineError when the file is
    // missing, is not a table file, or is locked by another program.
    static std::shared_ptr<TableFile> open(const QString& path);
    // Creates a new table file from a definition. Throws when the file already exists.
    static void create(const QString& path, const TableDef& def);

    // How long a statement waits for a table that another program has locked before it
    // gives up with a "locked" error. Applies to every table file of the process.
    static void setBusyTimeout(int milliseconds);

    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    QString path() const { return path_; }
    // Opened read-only: every change fails with "... the dataset in DIR is read-only.".
    bool isReadOnly() const { return readOnly_; }
    QString fileName() const;        // "QUORVA4.DB"
    QString tableName() const { return table_; }  // "quorva4"

    // The columns as the file declares them now (a table changed by the data tools has
    // other columns than its definition). Re-read after every schema change made here.
    const std::vector<ColumnDef>& columns() const { return columns_; }
    int columnIndex(const QString& name) const;  // -1 when absent, any letter case
    void reloadColumns();
    // The lookup index on Badge/ID# of the employee tables (created when missing).
    void ensureEmployeeIndex();

    // Statements on this file. The statement is cached and reset on each call; while the
    // cached one is still being stepped, a fresh one is made.
    Statement prepare(const QString& sql);
    void exec(const QString& sql);  // a statement without result (DDL, PRAGMA, ...)
    qint64 lastInsertRowid() const;
    int changes() const;

    // Walk transactions: nested scopes share one transaction, committed when the outermost
    // ends. A failed commit throws; the rows written before it stay written.
    void begin();
    void commit();
    bool inTransaction() const { return txDepth_ > 0; }

    // Updates of single rows that a walk hands over instead of running them one by one: they
    // run together, in the order handed over, before any other statement on this file and
    // before the commit, so every reader of the table in this program sees them. Running a
    // block's updates back to back, between the reads, keeps the engine's code and pages
    // warm. Only inside a transaction: other programs see none of it before the commit.
    // `sql` is an UPDATE whose parameters are `count` values and then the row's key.
    void deferUpdate(const QString& sql, qint64 key, const QVariant* values, int count);
    size_t deferredUpdates() const { return deferred_.size(); }
    // Runs the updates handed over. Throws as a statement would, and "The row was deleted
    // from table T by another program." for an update that finds no row; the updates after a
    // failed one are dropped.
    void runDeferred();

    // Raises an EngineError for the last failure on this file, naming the table.
    [[noreturn]] void fail(int rc, const QString& during) const;

private:
    TableFile(QString path, sqlite3* db);

    QString path_;
    QString table_;
    sqlite3* db_ = nullptr;
    std::vector<ColumnDef> columns_;
    QHash<QString, int> columnByName_;  // exact names; other letter cases are searched
    QHash<QString, sqlite3_stmt*> cache_;
    struct Recent {
        QString sql;  // held, so that its text's address stays its own
        sqlite3_stmt* stmt = nullptr;
    };
    std::array<Recent, 4> recent_;
    size_t nextRecent_ = 0;
    int txDepth_ = 0;
    bool readOnly_ = false;
    struct Deferred {
        QString sql;
        qint64 key;
        quint32 first;  // its values in deferredValues_
        quint32 count;
    };
    std::vector<Deferred> deferred_;
    std::vector<QVariant> deferredValues_;
    QString existsSql_;
};

// "The row was deleted from table T by another program.": an update found its row gone.
QString rowDeletedMessage(const QString& table);

// A prepared statement bound and stepped by its user; reset when it goes out of scope.
class Statement {
public:
    Statement(TableFile& file, sqlite3_stmt* stmt, bool owned = false) : file_(&file), stmt_(stmt), owned_(owned) {}
    Statement(Statement&& other) noexcept : file_(other.file_), stmt_(other.stmt_), owned_(other.owned_)
    {
        other.stmt_ = nullptr;
    }
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const QVariant& value);  // 1-based; converts by value type
    Statement& bindInt64(int index, qint64 value);
    Statement& bindText(int index, const QString& value);
    Statement& bindNull(int index);

    bool step();       // true while a row is available; throws on errors
    void run();        // steps to the end
    int columnCount() const;
    qint64 int64(int column) const;
    bool isNull(int column) const;
    // SQLite's storage class of a value: SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT
    // or SQLITE_BLOB.
    int storageClass(int column) const;
    double real(int column) const;
    // The raw stored value: null, qint64, double or QString.
    QVariant raw(int column) const;
    // The UTF-8 bytes of a stored text, valid until the next step. Only for a value stored as
    // text (test with isText first).
    bool isText(int column) const;
    QByteArrayView textBytes(int column) const;
    // For readers that take whole rows straight from SQLite.
    sqlite3_stmt* handle() const { return stmt_; }

private:
    TableFile* file_;
    sqlite3_stmt* stmt_;
    bool owned_;  // a second statement of the same text, made while the cached one was busy
};

// Keeps a walk's posts in one transaction. commit() ends it at the end of the walk and reports
// a failed commit; a walk that stops on an error (or returns early) is committed by the
// destructor, which never throws: the rows posted before the error stay posted.
class WalkTransaction {
public:
    explicit WalkTransaction(std::shared_ptr<TableFile> file);
    ~WalkTransaction();
    WalkTransaction(const WalkTransaction&) = delete;
    WalkTransaction& operator=(const WalkTransaction&) = delete;

    // Commits the walk's posts and the updates still pending with them; throws EngineError
    // when they cannot be written. Does nothing the second time.
    void commit();

private:
    std::shared_ptr<TableFile> file_;
};

}  // namespace quorva
