#pragma once
// A dataset: the rows of one table that a query selects, with a current row, an edit buffer
// and the events windows hook into. It is the program's one way to the tables.
//
// A query here is described rather than written as SQL text: a table, conditions on columns
// (a value or a named parameter), an order and a live flag. Unsorted results come in stored
// order and are live when asked; a result with an order is read-only. A detail dataset takes
// its parameter from its master's current row and re-runs when that row changes.
//
// Rows are read lazily: an unsorted result knows its row count at once and reads the keys and
// values of the rows a view or walk actually reaches, so a grid opens a table of a million
// rows without reading it.

#include "data/database.h"
#include "interaction/date_format.h"
#include "data/stored_row.h"

#include <QDate>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

enum class DatasetState { Inactive, Browse, Edit, Insert };

// One condition of a query: Column = value, or Column = :param.
struct Condition {
    QString column;
    QVariant value;         // used when param is empty; a null value matches nothing
    QString param;          // named parameter, e.g. "Badge/ID#"

    static Condition equals(const QString& column, const QVariant& value) { return {column, value, {}}; }
    static Condition byParam(const QString& column, const QString& param) { return {column, {}, param}; }
};

struct QueryDef {
    QString table;
    std::vector<Condition> where;
    QStringList orderBy;
    bool live = true;  // ignored (read-only) when orderBy is set
};

class Dataset;
class RowCache;

// A field of the current row, read and written by name.
class Field {
public:
    Field(Dataset& ds, int index) : ds_(&ds), index_(index) {}

    QString name() const;
    ColumnDef column() const;
    bool isNull() const;
    QVariant value() const;        // null, QString, double, QDate or QTime (or the raw text of a bad value)

    QString asString() const;      // dates in the dataset's date format, times hh:mm:ss, numbers plainly
    double asFloat() const;        // blank reads 0; text that is no number throws EngineError
    QDate asDate() const;          // blank reads invalid; a bad stored date throws EngineError
    QTime asTime() const;

    void setValue(const QVariant& v);
    void setString(const QString& text);  // converted by the column type; bad text throws
    void setFloat(double v);
    void setDate(const QDate& d);
    void setTime(const QTime& t);
    void clear();

private:
    // The value, blank or of the type; another stored text throws the error below.
    const QVariant& valueOfType(int typeId, const char* kind) const;
    // The error for a stored text that is not a value of the column's kind.
    EngineError badValue(const QVariant& v, const char* kind) const;

    Dataset* ds_;
    int index_;
};

class Dataset : public QObject {
    Q_OBJECT
public:
    explicit Dataset(QObject* parent = nullptr);
    ~Dataset() override;

    // Definition. Changing it closes the dataset.
    void setDatabase(const Database& db);
    Database database() const { return db_; }
    void setQuery(const QueryDef& query);
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    // Links this dataset to a master: every parameter takes the value of the master's
    // current row's column of the same name, and the dataset re-runs when it changes.
    void setMaster(Dataset* master);
    // Text conversions of date fields.
    void setDateFormat(const DateFormat& format) { dateFormat_ = format; }
    const DateFormat& dateFormat() const { return dateFormat_; }

    bool isLive() const { return query_.live && query_.orderBy.isEmpty(); }
    QString tableName() const;
    std::shared_ptr<TableFile> tableFile() const { return file_; }

    void open();
    void close();
    bool isActive() const { return state_ != DatasetState::Inactive; }
    // Reads the rows again (others may have changed them), keeping the current row where it
    // can.
    void refresh();
    // Takes over the rows another open dataset of the same table has read and posted, so
    // that a second view of them (another order, say) finds them without reading them again.
    // The other dataset keeps its position and reads its rows again when it needs them.
    void takeRowsOf(Dataset& other);
    // Opens and takes over the rows of `other` as takeRowsOf does. When this result is ordered
    // and `other` is the unsorted result of the same conditions with every row read, the rows
    // are sorted here instead of by a query, as long as their stored values of the order
    // columns sort alike in memory; otherwise the query orders them.
    void openWithRowsOf(Dataset& other);

    // Rows.
    int rowCount() const;
    int currentRow() const { return current_; }
    bool isEmpty() const { return rowCount() == 0; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // The stored key of a row; 0 for a row not yet posted.
    qint64 rowidAt(int row) const;

    // Fields.
    const std::vector<ColumnDef>& columns() const;
    int fieldIndex(const QString& name) const;   // -1 when absent
    Field field(const QString& name);            // throws EngineError naming table and column
    Field field(const char* name);               // the same, fast for names written in the code
    Field field(int index) { return Field(*this, index); }
    QVariant value(const QString& name) { return field(name).value(); }
    // A value of any row without moving to it (for grids).
    QVariant valueAt(int row, int column) const;
    // The current row's cell of a column as the table stores it, for readers that compare
    // stored forms; nullopt without a current row or for a column set since it was read.
    std::optional<StoredRow::Cell> storedCell(int column) const;

    // Changes.
    DatasetState state() const { return state_; }
    void edit();
    void insert();    // a new row before the current one in this result, stored at the end
    void append();    // a new row at the end
    void post();
    void cancel();
    void deleteRow(); // the following row becomes current
    // Posts a pending edit or insert when something was changed, cancels it otherwise.
    void checkBrowseMode();

    // Events. A handler may throw (Abort, EngineError) to stop the operation.
    void onBeforePost(std::function<void(Dataset&)> handler) { beforePost_.push_back(std::move(handler)); }
    void onBeforeDelete(std::function<void(Dataset&)> handler) { beforeDelete_.push_back(std::move(handler)); }
    void onNewRecord(std::function<void(Dataset&)> handler) { newRecord_.push_back(std::move(handler)); }

    // How many rows read stay in memory (32,768 unless set). A walk that goes through a table
    // once keeps few: the rows it has passed are not wanted again.
    void setCacheLimit(size_t rows);
    // Inside a walk transaction, a post of an edited row may be handed to the table file to
    // run with the next statement on the table (TableFile::deferUpdate) rather than at once.
    // For a walk that posts row after row; off unless set. A failure of such an update is
    // thrown by a later read, post or the commit, and the rows posted after it keep their
    // stored values: a walk that meets it stops, and a view reads the table again.
    void setDeferredPosts(bool on) { deferPosts_ = on; }

    // Suspends the attached views during a walk; they catch up once when resumed.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

signals:
    void stateChanged();
    void currentChanged(int row);               // the current row moved (or was re-read)
    void fieldChanged(int column);              // a field of the current row was set
    void rowsReset();                           // opened, closed, re-run or refreshed
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);                   // a row's values changed (posted, cancelled)

private:
    friend class Field;

    void requireActive(const char* operation) const;
    void requireLive() const;
    void openWith(Dataset* rowsOf);
    // Runs the query, positions on the first row; an ordered result may sort the rows of
    // `rowsOf` instead (see openWithRowsOf).
    void run(const Dataset* rowsOf = nullptr);
    bool sortKeysOf(const Dataset& other);
    void ensureKeys(int upTo) const;              // lazy key paging of unsorted results
    void countRows() const;
    // The row at a position (the edit buffer for the row being edited), read when needed;
    // null for none.
    const StoredRow* rowAt(int row) const;
    RecentTexts& recentTexts(size_t column) const;
    bool rowExists(qint64 rowid) const;
    void loadBlock(int row) const;
    // The keys and rows of the next block of an unsorted result, read together when a walk
    // reaches the end of the keys known.
    void readAhead() const;
    void setCurrent(int row, bool notify = true);
    void setState(DatasetState s);
    void beginNew(int at);
    // Drops the edit buffer and goes back to browsing: the current row shows as stored (after
    // a post, the values posted).
    void endEdit();
    const QVariant& bufferValue(int index) const;
    // A value of a row, valid until the dataset next changes.
    const QVariant& cellValue(int row, int column) const;
    void setBufferValue(int index, const QVariant& value);
    // Whether the edit buffer holds this value in a column already (as read, or as set).
    bool holdsAlready(int index, const QVariant& value) const;
    QVariant convertForColumn(int index, const QVariant& value) const;
    QString conditionSql(std::vector<QVariant>& binds) const;
    std::vector<QVariant> conditionValues() const;  // the values conditionSql binds, in order
    const QString& changeSql(bool insert, quint64 columns);
    const QString& guardedUpdateSql(quint64 columns);
    void masterMoved();
    void notifyReset();
    void notifyCurrent();
    // A row was inserted at `at` (added) or removed from it, changing the state with it.
    void notifyRowAddedOrRemoved(bool added, int at);
    // Whether anything listens: a dataset walked by a command has no views, and its signals
    // then cost nothing.
    bool watched() const { return listeners_ > 0; }
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

    Database db_;
    QueryDef query_;
    QHash<QString, QVariant> params_;
    QPointer<Dataset> master_;
    QMetaObject::Connection masterCurrent_, masterReset_, masterChanged_;
    DateFormat dateFormat_;

    std::shared_ptr<TableFile> file_;
    DatasetState state_ = DatasetState::Inactive;

    // Result keys by position. Unsorted results page them in lazily.
    mutable std::vector<qint64> keys_;
    mutable bool keysComplete_ = true;
    mutable int count_ = 0;       // row count of the stored rows in the result
    std::unique_ptr<RowCache> cache_;
    // The row rowAt found last, kept while the cache keeps it where it was.
    struct FoundRow {
        int row = -1;
        qint64 key = 0;
        quint64 epoch = 0;
        const StoredRow* stored = nullptr;
    };
    mutable FoundRow found_;

    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;

    // The edit buffer of the current row while editing or inserting.
    StoredRow buffer_;
    std::vector<bool> touched_;   // columns set since the edit or insert began
    bool modified_ = false;
    bool changedFromRead_ = false;  // a value set differs from the one read
    int newRow_ = -1;             // position of an unposted inserted row
    bool deferPosts_ = false;
    std::vector<QVariant> postValues_;  // the values of a deferred post, gathered

    QHash<quint64, QString> insertSql_, updateSql_, guardedSql_;  // by the set of columns written
    mutable QString blockAheadSql_;
    QHash<const void*, int> literalFields_;          // field indexes by the address of a name in the code
    mutable QHash<const void*, int> namedFields_;    // the same for names held as QString constants

    int listeners_ = 0;  // connections to our signals (an upper bound: some vanish unannounced)
    int disabled_ = 0;
    bool pendingReset_ = false;

    std::vector<std::function<void(Dataset&)>> beforePost_, beforeDelete_, newRecord_;
};

// Keeps the views attached to a dataset from updating for the life of the object; they catch
// up once at its end.
class ControlsSuspended {
public:
    explicit ControlsSuspended(Dataset& ds) : ds_(ds) { ds_.disableControls(); }
    ~ControlsSuspended() { ds_.enableControls(); }
    ControlsSuspended(const ControlsSuspended&) = delete;
    ControlsSuspended& operator=(const ControlsSuspended&) = delete;

private:
    Dataset& ds_;
};

}  // namespace quorva
