/*
 * Exercises the dataset layer against real table files created in a temporary home directory. The
 * fixture creates every table, builds a Database on that home, and opens Dataset views through
 * openTable. Each test checks what the views report against what is stored, sometimes by reading
 * the files directly through SQLite. The tests cover stored order, field conversion and blanks,
 * master-detail links, events, posts made by moving, lazy reads of large results, locking and
 * crash recovery, skipped writes, deferred posts inside walk transactions, and ordered views built
 * from rows already read. A forked child and raw SQLite connections play the part of other
 * programs sharing the files.
 */
#include "data/dataset.h"
#include "tests/support/temp_dataset.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

// Gives every test its own temporary home with freshly created table files. Members are destroyed
// in reverse order, so db goes before the home it points into.
class DatasetTest : public ::testing::Test {
protected:
    // Creates every table file before the Database is built on the same directory, which serves as
    // both paths of Connections, so the local connection resolves to this home.
    void SetUp() override
    {
        createDataset(home.path());
        db = Database(Connections(home.path(), home.path()), LocalConnection);
    }

    // Opens a fresh view on one table. q is taken by value, so writing the table name into it
    // leaves the caller's QueryDef unchanged. With a default QueryDef the view accepts appends and
    // edits, as the tests below rely on.
    std::unique_ptr<Dataset> openTable(const QString& table, QueryDef q = {})
    {
        auto ds = std::make_unique<Dataset>();
        ds->setDatabase(db);
        q.table = table;
        ds->setQuery(q);
        ds->open();
        return ds;
    }

    // Appends and posts one row with only the badge and last name set; every other column stays
    // blank.
    void addEmployee(Dataset& index, const QString& badge, const QString& last)
    {
        index.append();
        index.field(col::Badge).setString(badge);
        index.field(col::LastName).setString(last);
        index.post();
    }

    // Walks the view from its first row and collects one column as text, leaving the view at eof
    // afterwards.
    QStringList column(Dataset& ds, const QString& name)
    {
        QStringList values;
        for (ds.first(); !ds.eof(); ds.next())
            values << ds.field(name).asString();
        return values;
    }

    TempHome home;
    Database db;
};

}  // namespace

// The column list is read from SQLite's own table info on a read-only connection, so it shows the
// names and declared types as written on disk rather than as the dataset layer reports them.
TEST_F(DatasetTest, EmptyDatasetHasEveryTableInItsOnDiskForm)
{
    EXPECT_TRUE(hasRequiredFiles(home.path()));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(home.file("QUORVA7.DB")).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "SELECT name, type FROM pragma_table_info('quorva7')", -1, &st, nullptr);
    QStringList cols;
    while (sqlite3_step(st) == SQLITE_ROW)
        cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ' ' +
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    // Names with blanks, slashes and '#', such as "Badge/ID#" and "Comment Stored", are real
    // column names, so raw SQL in these tests quotes them.
    EXPECT_EQ(cols, QStringList({"Badge/ID# CHAR(12)", "Date DATE", "Imported CHAR(1)", "Notified CHAR(1)",
                                 "Occurrence CHAR(2)", "Amount FLOAT", "Time TIME", "Comment Stored CHAR(1)",
                                 "Category CHAR(4)"}));

    // A second creation refuses and replaces nothing.
    EXPECT_THROW(createDataset(home.path()), EngineError);
}

// Removing one memo file is enough: firstMissingRequiredFile names that file, and hasRequiredFiles
// fails for the whole home.
TEST_F(DatasetTest, RequiredFileCheckStopsAtTheFirstMissingFile)
{
    QFile::remove(home.file("QUORVA3.MB"));
    EXPECT_EQ(firstMissingRequiredFile(home.path()), "QUORVA3.MB");
    EXPECT_FALSE(hasRequiredFiles(home.path()));
    // joinPath does not double the separator when the directory is the root.
    EXPECT_EQ(joinPath("/", "QUORVA1.DB"), "/QUORVA1.DB");
    EXPECT_EQ(joinPath("/data", "QUORVA1.DB"), "/data/QUORVA1.DB");
}

TEST_F(DatasetTest, AppendedRowsGoToTheEndOfTheStoredOrder)
{
    auto index = openTable(tables::EmployeeIndex);
    addEmployee(*index, "300", "Carter");
    addEmployee(*index, "100", "Adams");
    index->first();
    index->insert();  // stored at the end as well
    index->field(col::Badge).setString("200");
    index->post();

    auto again = openTable(tables::EmployeeIndex);
    // A fresh view reads 300, 100, 200. The row inserted while on the first row still lands after
    // the others, so the unsorted view follows stored order, not key order or the insert position.
    EXPECT_EQ(column(*again, "Badge/ID#"), QStringList({"300", "100", "200"}));

    QueryDef sorted;
    sorted.orderBy = {"Badge/ID#"};
    // Any orderBy gives a view that is not live. The sorted list is correct, but edit, append and
    // deleteRow each throw EngineError.
    auto bySort = openTable(tables::EmployeeIndex, sorted);
    EXPECT_EQ(column(*bySort, "Badge/ID#"), QStringList({"100", "200", "300"}));
    EXPECT_FALSE(bySort->isLive());
    try {
        bySort->edit();
        FAIL() << "a sorted result must refuse changes";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message(), "Cannot modify a read-only dataset.");
    }
    EXPECT_THROW(bySort->append(), EngineError);
    EXPECT_THROW(bySort->deleteRow(), EngineError);
}

TEST_F(DatasetTest, FieldsConvertTruncateAndClearToBlank)
{
    auto ledger = openTable(tables::Incidents);
    ledger->append();
    // Sixteen characters go into the badge; the read-back below shows only the first twelve were
    // kept.
    ledger->field(col::Badge).setString("ABCDEFGHIJKLMNOP");
    ledger->field(col::VacAvail).setString("12.5");
    ledger->field(col::Update).setDate(QDate(2026, 2, 28));
    // Four blanks are stored as they are, but an empty string leaves Excuse blank, which reads
    // back as null.
    ledger->field(col::LeaveCat).setString("    ");
    ledger->field(col::Excuse).setString("");
    ledger->post();

    auto again = openTable(tables::Incidents);
    EXPECT_EQ(again->field(col::Badge).asString(), "ABCDEFGHIJKL");
    EXPECT_DOUBLE_EQ(again->field(col::VacAvail).asFloat(), 12.5);
    EXPECT_EQ(again->field(col::Update).asDate(), QDate(2026, 2, 28));
    // asString formats a date as month/day/year without leading zeros, here 2/28/2026.
    EXPECT_EQ(again->field(col::Update).asString(), "2/28/2026");
    EXPECT_EQ(again->field(col::LeaveCat).asString(), "    ");
    EXPECT_TRUE(again->field(col::Excuse).isNull());
    EXPECT_TRUE(again->field(col::SickAvail).isNull());
    // A null number reads as 0.0 through asFloat, so isNull is the only way to tell a blank from
    // zero.
    EXPECT_DOUBLE_EQ(again->field(col::SickAvail).asFloat(), 0.0);

    again->edit();
    EXPECT_THROW(again->field(col::VacAvail).setString("abc"), EngineError);
    // Infinity and NaN never reach a number column (SQLite would keep NaN as a blank), nor
    // does a typed amount too large to be kept exactly.
    EXPECT_THROW(again->field(col::VacAvail).setFloat(std::numeric_limits<double>::infinity()), EngineError);
    EXPECT_THROW(again->field(col::VacAvail).setFloat(std::nan("")), EngineError);
    EXPECT_THROW(again->field(col::VacAvail).setString(QString("1") + QString(308, '0')), EngineError);
    // Each refused set threw before touching the row: VacAvail still holds 12.5 after all four
    // attempts.
    EXPECT_DOUBLE_EQ(again->field(col::VacAvail).asFloat(), 12.5);
    // clear() blanks the field; after post, a newly opened view reads it as null.
    again->field(col::VacAvail).clear();
    again->post();
    EXPECT_TRUE(openTable(tables::Incidents)->field(col::VacAvail).isNull());

    try {
        // An unknown column throws at once, and the message names the table, quorva4.
        again->field("No Such Column");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message(), "Column \"No Such Column\" not found in table quorva4.");
    }
}

TEST_F(DatasetTest, TextTypedIntoANumberColumnIsReportedNotMisread)
{
    auto file = db.table(tables::Incidents);
    // Raw SQL bypasses the field checks, putting text into a number column and an impossible month
    // and day into a date column.
    file->exec(R"(INSERT INTO "quorva4" ("Badge/ID#", "Vac Avail", "Update") VALUES ('7', 'ten', '2026-13-45'))");
    auto ledger = openTable(tables::Incidents);
    try {
        ledger->field(col::VacAvail).asFloat();
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message(), "'ten' is not a valid number in column \"Vac Avail\" of table quorva4.");
    }
    EXPECT_THROW(ledger->field(col::Update).asDate(), EngineError);
    // asString still returns the stored text, so the bad value can be shown even though asFloat
    // and asDate throw.
    EXPECT_EQ(ledger->field(col::VacAvail).asString(), "ten");
}

TEST_F(DatasetTest, DetailFollowsTheMastersCurrentRow)
{
    auto index = openTable(tables::EmployeeIndex);
    addEmployee(*index, "A1", "Adams");
    addEmployee(*index, "a1", "Lower");  // keys differ only in case
    auto comments = openTable(tables::Comments);
    for (const char* badge : {"A1", "a1", "A1"}) {
        comments->append();
        comments->field(col::Badge).setString(badge);
        comments->post();
    }

    Dataset detail;
    detail.setDatabase(db);
    // The single condition links the detail's Badge to the master's Badge, so the detail lists the
    // comments whose badge equals the master's current badge.
    detail.setQuery({tables::Comments, {Condition::byParam(col::Badge, col::Badge)}, {}, true});
    detail.setMaster(index.get());
    detail.open();
    index->first();
    // Two of the three comments match "A1" and one matches "a1", so the key comparison is
    // case-sensitive.
    EXPECT_EQ(detail.rowCount(), 2);
    index->next();
    EXPECT_EQ(detail.rowCount(), 1);
    EXPECT_EQ(detail.field(col::Badge).asString(), "a1");

    // A row appended to the detail is stored in the base table.
    detail.append();
    detail.field(col::Badge).setString("a1");
    detail.post();
    // The table now holds the three earlier comments plus the one posted through the detail.
    EXPECT_EQ(openTable(tables::Comments)->rowCount(), 4);

    // A new master row has no key yet: the detail shows nothing.
    index->append();
    // While the master is appending, its key is blank and the detail lists nothing; after cancel,
    // the master is back on a stored row and the detail lists rows again.
    EXPECT_EQ(detail.rowCount(), 0);
    index->cancel();
    EXPECT_EQ(detail.rowCount(), 2);
}

TEST_F(DatasetTest, DeleteMakesTheFollowingRowCurrent)
{
    auto index = openTable(tables::EmployeeIndex);
    for (const char* b : {"1", "2", "3"})
        addEmployee(*index, b, b);
    index->first();
    index->next();
    // Deleting badge 2 from 1, 2, 3 makes the following row, 3, current.
    index->deleteRow();
    EXPECT_EQ(index->field(col::Badge).asString(), "3");
    index->deleteRow();  // the last row: its predecessor becomes current
    EXPECT_EQ(index->field(col::Badge).asString(), "1");
    index->deleteRow();
    EXPECT_TRUE(index->isEmpty());
    // With no rows left, the view is at eof and bof at the same time.
    EXPECT_TRUE(index->eof() && index->bof());
}

TEST_F(DatasetTest, EventsRunAroundPostsAndDeletes)
{
    auto index = openTable(tables::EmployeeIndex);
    QStringList events;
    // onNewRecord runs when append starts, before any typing, so it can fill in defaults such as
    // the department.
    index->onNewRecord([&](Dataset& ds) {
        events << "new";
        ds.field(col::Department).setString("Office");
    });
    index->onBeforePost([&](Dataset& ds) {
        events << "post " + ds.field(col::Badge).asString();
        // Throwing Abort from onBeforePost stops the post and propagates out of post().
        if (ds.field(col::Badge).asString() == "refuse")
            throw Abort();
    });
    index->onBeforeDelete([&](Dataset& ds) { events << "delete " + ds.field(col::Badge).asString(); });
    int stateChanges = 0;
    QObject::connect(index.get(), &Dataset::stateChanged, [&] { ++stateChanges; });

    addEmployee(*index, "1", "One");
    index->append();
    index->field(col::Badge).setString("refuse");
    EXPECT_THROW(index->post(), Abort);
    EXPECT_EQ(index->state(), DatasetState::Insert);  // nothing stored, the typing kept
    index->cancel();
    index->first();
    index->deleteRow();

    // "post refuse" is logged even though nothing was stored, so the handler runs before any
    // write. cancel and first fire no event, and the delete of badge 1 is logged before it
    // happens.
    EXPECT_EQ(events, QStringList({"new", "post 1", "new", "post refuse", "delete 1"}));
    // Only a lower bound is checked, so extra state signals do not fail the test.
    EXPECT_GE(stateChanges, 4);
    EXPECT_EQ(openTable(tables::EmployeeIndex)->rowCount(), 0);
}

TEST_F(DatasetTest, MovingOffAnEditedRowPostsIt)
{
    auto index = openTable(tables::EmployeeIndex);
    addEmployee(*index, "1", "One");
    addEmployee(*index, "2", "Two");
    index->first();
    index->edit();
    index->field(col::LastName).setString("Uno");
    // next() on an edited row posts the edit first, so a fresh view sees Uno.
    index->next();
    EXPECT_EQ(index->state(), DatasetState::Browse);
    EXPECT_EQ(column(*openTable(tables::EmployeeIndex), "Last Name"), QStringList({"Uno", "Two"}));

    // An untouched new row is dropped when left.
    index->append();
    index->first();
    // The count is still two, so the move did not post a blank row.
    EXPECT_EQ(index->rowCount(), 2);
}

TEST_F(DatasetTest, LargeUnsortedResultsAreReadLazilyAndCompletely)
{
    auto file = db.table(tables::ClockPunches);
    {
        // All ten thousand inserts run inside one WalkTransaction and commit together; the
        // statement is prepared anew on each pass.
        WalkTransaction tx(file);
        for (int i = 0; i < 10000; ++i) {
            Statement ins = file->prepare(R"(INSERT INTO "quorva7" ("Badge/ID#", "Amount") VALUES (?, ?))");
            // Even i gets "even" and odd i gets "odd", so each half holds 5000 rows, and the odd
            // amounts sum to 1 + 3 + … + 9999 = 5000² = 25,000,000.
            ins.bindText(1, i % 2 ? "odd" : "even").bind(2, double(i));
            ins.run();
        }
        tx.commit();
    }
    auto all = openTable(tables::ClockPunches);
    EXPECT_EQ(all->rowCount(), 10000);
    // last() must reach row 9999, and valueAt reads row 5000 by index, so rows far past the start
    // are reachable.
    all->last();
    EXPECT_DOUBLE_EQ(all->field(col::Amount).asFloat(), 9999.0);
    EXPECT_DOUBLE_EQ(all->valueAt(5000, all->fieldIndex(col::Amount)).toDouble(), 5000.0);

    // The empty table name in this QueryDef is replaced with the table argument by openTable.
    auto odd = openTable(tables::ClockPunches, {QString(), {Condition::equals(col::Badge, "odd")}, {}, true});
    EXPECT_EQ(odd->rowCount(), 5000);
    int n = 0;
    double sum = 0;
    for (odd->first(); !odd->eof(); odd->next(), ++n)
        sum += odd->field(col::Amount).asFloat();
    EXPECT_EQ(n, 5000);
    EXPECT_DOUBLE_EQ(sum, 25000000.0);

    // Refresh sees rows others added and stays on the current row.
    odd->moveTo(4999);
    Statement ins = file->prepare(R"(INSERT INTO "quorva7" ("Badge/ID#", "Amount") VALUES ('odd', -1))");
    ins.run();
    odd->refresh();
    EXPECT_EQ(odd->rowCount(), 5001);
    EXPECT_EQ(odd->currentRow(), 4999);
}

TEST_F(DatasetTest, SuspendedViewsCatchUpOnceWhenResumed)
{
    auto index = openTable(tables::EmployeeIndex);
    for (const char* b : {"1", "2", "3"})
        addEmployee(*index, b, b);
    int moves = 0, resets = 0;
    QObject::connect(index.get(), &Dataset::currentChanged, [&] { ++moves; });
    QObject::connect(index.get(), &Dataset::rowsReset, [&] { ++resets; });
    // While controls are disabled, moving and posting emit no currentChanged. enableControls then
    // emits one currentChanged and one rowsReset for the whole loop.
    index->disableControls();
    for (index->first(); !index->eof(); index->next()) {
        index->edit();
        index->field(col::MI).setString("X");
        index->post();
    }
    EXPECT_EQ(moves, 0);
    index->enableControls();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(resets, 1);
}

TEST_F(DatasetTest, TablesWithChangedColumnsStillOpen)
{
    // A column added outside the dataset layer shows up in columns(): six in all, the last a
    // five-character string.
    db.table(tables::EmployeeIndex)->exec(R"(ALTER TABLE "quorva1" ADD COLUMN "Shift" CHAR(5))");
    auto index = openTable(tables::EmployeeIndex);
    addEmployee(*index, "1", "One");
    EXPECT_EQ(index->columns().size(), 6u);
    EXPECT_EQ(index->columns().back(), (ColumnDef{"Shift", ColumnType::String, 5}));
}

TEST_F(DatasetTest, ConnectionsResolveByName)
{
    const Connections c(home.path(), home.path());
    // The QRXLocal name resolves to the local directory given at construction, and a directory
    // path comes back unchanged.
    EXPECT_EQ(c.resolve("QRXLocal"), home.path());
    EXPECT_EQ(c.resolve("/some/dir"), "/some/dir");
    try {
        // An alias missing from the connections file is refused with the "Unknown database alias"
        // message.
        Database(c, "Quorva1").table("quorva1");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.message().startsWith("Unknown database alias: Quorva1.")) << e.message();
    }
    QFile f(c.connectionsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Once the file has a [Quorva1] section with a PATH, the lookup written as "quorva1" finds it,
    // so alias names match without regard to letter case.
    f.write(QStringLiteral("[Quorva1]\nPATH=%1\n").arg(home.path()).toUtf8());
    f.close();
    EXPECT_EQ(Database(c, "quorva1").directory(), home.path());
}

TEST_F(DatasetTest, MissingDamagedAndLockedTablesGiveClearMessages)
{
    // messageOf returns the EngineError message, or "no error" when nothing throws, so a failed
    // expectation shows what actually happened.
    const auto messageOf = [](auto&& fn) {
        try {
            fn();
        } catch (const EngineError& e) {
            return e.message();
        }
        return QString("no error");
    };
    TempHome other;
    // In an empty home, the table quorva4 is reported by its file name, QUORVA4.DB.
    EXPECT_TRUE(messageOf([&] { Database(Connections(), other.path()).table("quorva4"); })
                    .startsWith("Table QUORVA4.DB does not exist"));

    QFile junk(other.file("QUORVA1.DB"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not a readable table file, and the error names the damaged file.
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_TRUE(messageOf([&] { Database(Connections(), other.path()).table("quorva1"); }).contains("QUORVA1.DB"));

    // A short busy timeout keeps the locked post from waiting long. It is set on the class, so it
    // is put back to 5000 at the end of the test.
    TableFile::setBusyTimeout(50);
    auto index = openTable(tables::EmployeeIndex);
    sqlite3* locker = nullptr;
    sqlite3_open(QFile::encodeName(home.file("QUORVA1.DB")).constData(), &locker);
    // The exclusive transaction on a second connection holds the file until COMMIT, so the post
    // fails with the locked message.
    sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    index->append();
    index->field(col::Badge).setString("9");
    EXPECT_EQ(messageOf([&] { index->post(); }), "Table QUORVA1.DB is locked by another program. Try again when it is free.");
    EXPECT_EQ(index->state(), DatasetState::Insert);  // the typing is kept for another try
    sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    // With the lock released, the kept row posts on a second try.
    index->post();
    EXPECT_EQ(openTable(tables::EmployeeIndex)->rowCount(), 1);
    TableFile::setBusyTimeout(5000);
}

TEST_F(DatasetTest, AKilledWriterLeavesEveryTableReadable)
{
    // The forked child inherits db and posts 50 rows per badge number in an endless loop. Odd i
    // run inside a walk transaction; even i pass nullptr and post each row on its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Posts for ever, some in walk transactions, until killed.
        try {
            Dataset punches;
            punches.setDatabase(db);
            punches.setQuery({tables::ClockPunches, {}, {}, true});
            punches.open();
            for (int i = 0;; ++i) {
                WalkTransaction tx(i % 2 ? punches.tableFile() : nullptr);
                for (int j = 0; j < 50; ++j) {
                    punches.append();
                    punches.field(col::Badge).setString(QString::number(i));
                    punches.field(col::Amount).setFloat(j);
                    punches.post();
                }
                tx.commit();
            }
        } catch (...) {
        }
        // _exit ends the child without running static destructors or gtest's exit handling; it is
        // reached only if posting throws.
        _exit(1);
    }
    // About 400 ms of writing before SIGKILL, so the kill comes while the child is still posting.
    usleep(400 * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // WIFSIGNALED confirms that the child died from the signal rather than through _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status));

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(home.file("QUORVA7.DB")).constData(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    // Every committed walk is whole: rows come in groups of 50 per badge.
    sqlite3_prepare_v2(raw, R"(SELECT count(*) FROM (SELECT "Badge/ID#" FROM quorva7 GROUP BY 1 HAVING count(*) <> 50))",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Earlier badges are each complete at 50 rows. A short group can only be the walk cut off by
    // the kill: with a transaction it rolls back and leaves no rows, without one it leaves a
    // partial group.
    const int partial = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(raw);
    EXPECT_LE(partial, 1);  // only the walk without a transaction may be cut short
    auto punches = openTable(tables::ClockPunches);
    EXPECT_GT(punches->rowCount(), 0);
}

namespace {

// Counts the commits others made to a table file, as a second program sees them.
class CommitWatch {
public:
    explicit CommitWatch(const QString& path) { sqlite3_open(QFile::encodeName(path).constData(), &raw_); }
    ~CommitWatch() { sqlite3_close(raw_); }
    long long version() const
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw_, "PRAGMA data_version", -1, &st, nullptr);
        sqlite3_step(st);
        const long long v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    }
    // Runs SQL on its own connection, as a second program would.
    void exec(const char* sql) { sqlite3_exec(raw_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* raw_ = nullptr;
};

}  // namespace

TEST_F(DatasetTest, PostingTheValuesARowHoldsWritesNothing)
{
    auto punches = openTable(tables::ClockPunches);
    punches->append();
    punches->field(col::Badge).setString("B1");
    punches->field(col::Amount).setFloat(1.5);
    punches->field(col::Category).setString("Tard");
    punches->post();
    CommitWatch watch(db.tableFilePath(tables::ClockPunches));
    // post edits the row, posts it, and returns whether anything was committed to the file.
    const auto post = [&](double amount, const QString& category) {
        const long long before = watch.version();
        punches->edit();
        punches->field(col::Amount).setFloat(amount);
        punches->field(col::Category).setString(category);
        punches->post();
        return watch.version() != before;
    };

    // The same amount and category as stored, so post writes nothing.
    EXPECT_FALSE(post(1.5, "Tard"));
    EXPECT_TRUE(post(1.5, "TARD"));  // letter case is a change
    EXPECT_TRUE(post(-0.25, "TARD"));
    EXPECT_EQ(column(*openTable(tables::ClockPunches), "Category"), QStringList({"TARD"}));
    EXPECT_EQ(column(*openTable(tables::ClockPunches), "Amount"), QStringList({"-0.25"}));

    // Compared with the stored row, not with the one this dataset read: another view changed it.
    auto other = openTable(tables::ClockPunches);
    other->edit();
    other->field(col::Amount).setFloat(7);
    other->post();
    EXPECT_TRUE(post(-0.25, "TARD"));
    EXPECT_EQ(column(*openTable(tables::ClockPunches), "Amount"), QStringList({"-0.25"}));

    // A row another program deleted is reported even when nothing would change.
    watch.exec("DELETE FROM quorva7");
    EXPECT_THROW(post(-0.25, "TARD"), EngineError);
}

TEST_F(DatasetTest, ADatasetOpenedOnAnotherTableWritesToThatTable)
{
    auto index = openTable(tables::EmployeeIndex);
    addEmployee(*index, "1", "One");
    auto punches = openTable(tables::ClockPunches);
    punches->append();
    punches->field(col::Badge).setString("1");
    punches->post();

    // One dataset, two tables in turn: posting the value a row holds takes the statement made
    // for this table, not the one made for the last.
    Dataset ds;
    ds.setDatabase(db);
    for (const QString& table : {tables::EmployeeIndex, tables::ClockPunches}) {
        // Each turn closes the same Dataset, gives it the next table and reopens it.
        ds.close();
        ds.setQuery({table, {}, {}, true});
        ds.open();
        ds.edit();
        ds.field(col::Badge).setString("1");
        EXPECT_NO_THROW(ds.post()) << table.toStdString();
        ds.edit();
        // A real change to "2", so each table ends with "2" in its single row.
        ds.field(col::Badge).setString("2");
        ds.post();
    }
    EXPECT_EQ(column(*openTable(tables::EmployeeIndex), "Badge/ID#"), QStringList({"2"}));
    EXPECT_EQ(column(*openTable(tables::ClockPunches), "Badge/ID#"), QStringList({"2"}));
}

TEST_F(DatasetTest, DeferredPostsAreSeenByEveryReaderAndCommittedWithTheWalk)
{
    auto punches = openTable(tables::ClockPunches);
    for (const char* badge : {"B1", "B2", "B3"}) {
        punches->append();
        punches->field(col::Badge).setString(badge);
        punches->post();
    }
    CommitWatch watch(db.tableFilePath(tables::ClockPunches));
    const long long before = watch.version();
    {
        // The walk is open on the table file before deferred posts are turned on; the edits below
        // are then held as pending updates.
        WalkTransaction walk(punches->tableFile());
        punches->setDeferredPosts(true);
        punches->first();
        punches->edit();
        punches->field(col::Amount).setFloat(1.5);
        punches->field(col::Category).setString("Tard");
        punches->post();
        EXPECT_EQ(punches->tableFile()->deferredUpdates(), 1u);
        EXPECT_EQ(punches->field(col::Amount).asFloat(), 1.5);  // the dataset sees its own post
        // Any other statement on the table runs the pending update first.
        EXPECT_EQ(column(*openTable(tables::ClockPunches), "Category"), QStringList({"Tard", "", ""}));
        EXPECT_EQ(punches->tableFile()->deferredUpdates(), 0u);

        punches->next();
        punches->edit();
        punches->field(col::Amount).setFloat(2);
        punches->post();
        EXPECT_EQ(watch.version(), before);  // nothing committed while the walk goes on
        walk.commit();
    }
    // Only after commit does the second connection see a new version. The amounts read 1.5, 2 and
    // blank for B3.
    EXPECT_NE(watch.version(), before);
    EXPECT_EQ(column(*openTable(tables::ClockPunches), "Amount"), QStringList({"1.5", "2", ""}));

    // Outside a walk transaction a post runs at once.
    punches->last();
    punches->edit();
    punches->field(col::Amount).setFloat(3);
    punches->post();
    EXPECT_EQ(punches->tableFile()->deferredUpdates(), 0u);

    // A row another program deleted before the walk is reported when the updates run; the
    // rows written before it stay written.
    punches->first();
    // B2 disappears from the file while punches still lists it; the walk then adds 10 to each
    // listed amount in turn.
    watch.exec("DELETE FROM quorva7 WHERE \"Badge/ID#\" = 'B2'");
    const auto walkOver = [&] {
        WalkTransaction walk(punches->tableFile());
        for (punches->first(); !punches->eof(); punches->next()) {
            punches->edit();
            punches->field(col::Amount).setFloat(punches->field(col::Amount).asFloat() + 10);
            punches->post();
        }
        walk.commit();
    };
    try {
        walkOver();
        ADD_FAILURE() << "the deleted row was not reported";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message(), "The row was deleted from table quorva7 by another program.");
    }
    // B1 was written as 11.5, and B3 still holds 3, so its update never ran after the error.
    EXPECT_EQ(column(*openTable(tables::ClockPunches), "Amount"), QStringList({"11.5", "3"}));
}

TEST_F(DatasetTest, ASecondViewTakesTheRowsAsPostedNotAsBeingEdited)
{
    auto punches = openTable(tables::ClockPunches);
    for (const char* badge : {"B2", "B1", "B3"}) {
        punches->append();
        punches->field(col::Badge).setString(badge);
        punches->field(col::Amount).setFloat(1);
        punches->post();
    }
    for (punches->first(); !punches->eof(); punches->next()) {
        punches->edit();
        punches->field(col::Amount).setFloat(punches->field(col::Badge).asString() == "B3" ? 3 : 2);
        punches->post();
    }
    punches->first();
    punches->edit();
    punches->field(col::Amount).setFloat(99);  // not posted

    auto sorted = openTable(tables::ClockPunches, {QString(), {}, {"Badge/ID#"}, false});
    // takeRowsOf gives sorted the rows as punches last posted them; the unposted 99 is left out
    // and stays in punches.
    sorted->takeRowsOf(*punches);
    // Sorted by badge: B1 and B2 with 2, then B3 with 3.
    EXPECT_EQ(column(*sorted, "Amount"), QStringList({"2", "2", "3"}));
    EXPECT_EQ(punches->field(col::Amount).asFloat(), 99.0);
    punches->post();
    // punches keeps stored order B2, B1, B3, so the posted 99 comes first.
    EXPECT_EQ(column(*punches, "Amount"), QStringList({"99", "2", "3"}));
}

// A date-ordered view opened with the rows of the unsorted view must list them as the query
// orders them stored: blanks first, codes without letter case, equal values by key, and odd
// stored forms or changed order columns as SQLite sorts them.
TEST_F(DatasetTest, AnOrderedViewOfReadRowsListsThemInTheOrderOfTheQuery)
{
    // Eleven rows, ten for B1: a NULL date, equal dates with codes that differ only in case, a
    // NULL code, an empty code and a code with a trailing blank, so that each tie rule of the
    // ordered query is tested.
    const char* const canonical = R"(INSERT INTO "quorva7" ("Badge/ID#", "Date", "Occurrence") VALUES
        ('B1', '2026-03-02', '2'), ('B1', '2026-03-01', '9b'), ('B2', '2026-01-01', '1'),
        ('B1', NULL, '1'), ('B1', '2026-03-01', '9A'), ('B1', '2026-03-01', NULL), ('B1', '2026-03-01', '1'),
        ('B1', '2025-12-31', '2'), ('B1', '2026-03-01', '9B'), ('B1', '2026-03-01', ''), ('B1', '2026-03-01', '1 '))";
    struct Case {
        const char* name;
        const char* change;        // SQL run on the stored rows before the views open
        bool editDate = false;     // the unsorted view changes a date before the ordered one opens
    };
    // Each case changes the stored rows in one way: a date written with a time, a non-ASCII code,
    // a code stored as a blob, or dates edited through the unsorted view.
    const Case cases[] = {
        {"stored forms", ""},
        {"date with a time", R"(UPDATE "quorva7" SET "Date" = '2026-03-01T00:00' WHERE "Occurrence" = '2')"},
        {"codes beyond ASCII", R"(UPDATE "quorva7" SET "Occurrence" = 'É' WHERE "Occurrence" = '9A')"},
        {"blob code", R"(UPDATE "quorva7" SET "Occurrence" = x'39' WHERE "Occurrence" = '')"},
        {"date edited", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto punches = openTable(tables::ClockPunches);
        // Every case starts from the same rows: the table is emptied and refilled before the
        // change.
        punches->tableFile()->exec("DELETE FROM \"quorva7\"");
        punches->tableFile()->exec(canonical);
        if (*c.change)
            punches->tableFile()->exec(c.change);
        const QueryDef byBadge{tables::ClockPunches, {Condition::equals(col::Badge, "B1")}, {}, true};
        const QueryDef ordered{tables::ClockPunches, {Condition::equals(col::Badge, "B1")}, {"Date", "Occurrence"}, false};

        Dataset all;
        all.setDatabase(db);
        all.setQuery(byBadge);
        all.open();
        for (all.first(); !all.eof(); all.next()) {
            all.edit();
            // Only in the date-edited case, both rows with code 2 move to 2026-03-01, so the
            // ordered view must place them by the posted date.
            if (c.editDate && all.field(col::Occurrence).asString() == "2")
                all.field(col::Date).setDate(QDate(2026, 3, 1));
            // Each amount is set to the row's position in the unsorted view, a tag that the last
            // comparison checks row by row.
            all.field(col::Amount).setFloat(all.currentRow());
            all.post();
        }
        Dataset sorted;
        sorted.setDatabase(db);
        sorted.setQuery(ordered);
        // openWithRowsOf orders the rows that all has read, while queried runs the same query
        // against the file; row ids and amounts must match in the same order.
        sorted.openWithRowsOf(all);
        const auto queried = openTable(tables::ClockPunches, ordered);

        std::vector<qint64> expected, got;
        for (int r = 0; r < queried->rowCount(); ++r)
            expected.push_back(queried->rowidAt(r));
        for (int r = 0; r < sorted.rowCount(); ++r)
            got.push_back(sorted.rowidAt(r));
        EXPECT_EQ(got, expected);
        EXPECT_EQ(column(sorted, "Amount"), column(*queried, "Amount"));
    }
}

// With a writable directory, the mode is read-write if the file is writable and read-only if not.
// Without a writable directory, it is read-only when the log files exist and immutable when they
// don't.
TEST(TableOpenMode, ReadOnlyWhereTheLogFilesCannotBeWritten)
{
    // file writable, directory writable, -wal and -shm present
    EXPECT_EQ(tableOpenMode(true, true, false), TableOpenMode::ReadWrite);
    EXPECT_EQ(tableOpenMode(true, true, true), TableOpenMode::ReadWrite);
    EXPECT_EQ(tableOpenMode(false, true, false), TableOpenMode::ReadOnly);
    EXPECT_EQ(tableOpenMode(true, false, true), TableOpenMode::ReadOnly);
    EXPECT_EQ(tableOpenMode(false, false, true), TableOpenMode::ReadOnly);
    EXPECT_EQ(tableOpenMode(true, false, false), TableOpenMode::Immutable);
    EXPECT_EQ(tableOpenMode(false, false, false), TableOpenMode::Immutable);
}
