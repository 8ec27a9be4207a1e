/*
 * Generates one sample dataset per test suite from fixed options with seed 7, then reads tables
 * back raw, in rowid order, through a local Database. The tests check that the same seed gives
 * identical rows and another seed does not. They check that each employee has rows in every
 * employee table, and that the ledgers match balances recomputed by deriveLedgerRow row by row.
 * They also check the status tables, the punches against days of leave, the schedules and the
 * department list file. Most tests only read the shared dataset; the last one shows that creation
 * refuses an existing directory or a missing today.
 */
#include "tools/sample_data.h"
#include "leave/ledger_rules.h"
#include "data/database.h"
#include "data/schema.h"
#include "data/table_file.h"
#include "tests/support/temp_dataset.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

// A fixed today makes every generated date repeatable. kEmployees and kDays feed options(), and
// the tests below count against them.
const QDate kToday(2026, 3, 18);  // a Wednesday
constexpr int kEmployees = 12;
constexpr int kDays = 10;

// All rows of one table in stored order, raw as stored.
struct Rows {
    std::vector<ColumnDef> columns;
    std::vector<std::vector<QVariant>> rows;

    // An unknown name records a test failure and falls back to column 0, so the test carries on
    // instead of indexing out of range.
    int col(const QString& name) const
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name)
                return int(i);
        ADD_FAILURE() << "no column " << name.toStdString();
        return 0;
    }
    QVariant at(size_t row, const QString& name) const { return rows[row][size_t(col(name))]; }
    QString text(size_t row, const QString& name) const { return at(row, name).toString(); }
    double number(size_t row, const QString& name) const { return at(row, name).toDouble(); }
    // Dates are stored as ISO text. A null or malformed cell turns into an invalid QDate, which
    // the tests check with isValid.
    QDate date(size_t row, const QString& name) const { return QDate::fromString(text(row, name), Qt::ISODate); }
};

// ORDER BY rowid returns rows in the order they were inserted. Raw values keep NULL apart from
// empty text, which the isNull checks depend on.
Rows readTable(const QString& dir, const QString& table)
{
    auto file = Database(Connections(dir, QString()), LocalConnection).table(table);
    Rows r;
    r.columns = file->columns();
    Statement st = file->prepare(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdentifier(table)));
    while (st.step()) {
        std::vector<QVariant> row;
        for (int c = 0; c < st.columnCount(); ++c)
            row.push_back(st.raw(c));
        r.rows.push_back(std::move(row));
    }
    return r;
}

// Gives one line per row, the table name then the cells joined by '|'. NULL becomes <null>, so a
// null cell and an empty cell compare as different.
QStringList dump(const QString& dir)
{
    QStringList out;
    for (const auto& def : datasetTables()) {
        const Rows r = readTable(dir, def.name);
        for (const auto& row : r.rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            out << def.name + QLatin1Char('|') + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

class SampleDataTest : public ::testing::Test {
protected:
    // Builds once for the whole suite. home is a static pointer so the temporary directory
    // outlives every test and is deleted in TearDownTestSuite.
    static void SetUpTestSuite()
    {
        home = new TempHome;
        createSampleDataset(dir(), options(7));
    }
    static void TearDownTestSuite()
    {
        delete home;
        home = nullptr;
    }
    static QString dir() { return home->file(QStringLiteral("data")); }
    static SampleOptions options(quint32 seed)
    {
        SampleOptions o;
        o.employees = kEmployees;
        o.days = kDays;
        o.seed = seed;
        o.today = kToday;
        return o;
    }

    static TempHome* home;
};

TempHome* SampleDataTest::home = nullptr;

}  // namespace

TEST_F(SampleDataTest, SameSeedGivesTheSameRowsAndAnotherSeedOthers)
{
    TempHome other;
    createSampleDataset(other.file(QStringLiteral("same")), options(7));
    createSampleDataset(other.file(QStringLiteral("different")), options(8));

    const QStringList rows = dump(dir());
    EXPECT_EQ(rows, dump(other.file(QStringLiteral("same"))));
    EXPECT_NE(rows, dump(other.file(QStringLiteral("different"))));
    // With 12 employees and 10 days, the tables together must hold more than 500 rows.
    EXPECT_GT(rows.size(), 500);
}

TEST_F(SampleDataTest, EveryEmployeeHasUniqueBadgeAndRowsInTheEmployeeTables)
{
    const Rows index = readTable(dir(), tables::EmployeeIndex);
    ASSERT_EQ(index.rows.size(), size_t(kEmployees));

    // operator[] inserts zero for a badge or table that was never seen, so a missing row shows up
    // as a count of 0.
    QMap<QString, QMap<QString, int>> counts;  // badge -> table -> rows
    for (const QString& table : employeeTables()) {
        const Rows r = readTable(dir(), table);
        for (size_t i = 0; i < r.rows.size(); ++i)
            counts[r.text(i, QStringLiteral("Badge/ID#"))][table]++;
    }

    const Rows personal = readTable(dir(), tables::PersonalData);
    QSet<QString> departments, statuses;
    int onProbation = 0, terminated = 0;
    for (size_t i = 0; i < index.rows.size(); ++i) {
        const QString badge = index.text(i, QStringLiteral("Badge/ID#"));
        SCOPED_TRACE(badge.toStdString());
        // A count of 1 in the index table for each listed badge means that no badge repeats.
        EXPECT_EQ(counts[badge][tables::EmployeeIndex], 1) << "badge not unique";
        EXPECT_EQ(counts[badge][tables::PersonalData], 1);
        EXPECT_EQ(counts[badge][tables::WorkSchedule], 1);
        EXPECT_EQ(counts[badge][tables::TimeclockConfig], 1);
        EXPECT_GE(counts[badge][tables::Comments], 1);
        EXPECT_GE(counts[badge][tables::Incidents], 1);
        departments << index.text(i, QStringLiteral("Department"));

        // Personal data belongs to the same person, in badge (hiring) order.
        ASSERT_EQ(personal.text(i, QStringLiteral("Badge/ID#")), badge);
        EXPECT_EQ(personal.text(i, QStringLiteral("Last Name")), index.text(i, QStringLiteral("Last Name")));
        const QDate hired = personal.date(i, QStringLiteral("Anniversary"));
        ASSERT_TRUE(hired.isValid());
        EXPECT_LE(hired, kToday);
        // Whole years by integer division, for example 800 days gives 800 / 365 = 2.
        EXPECT_EQ(personal.number(i, QStringLiteral("Years On Job")), double(hired.daysTo(kToday) / 365));
        EXPECT_LT(personal.date(i, QStringLiteral("BirthDate")), hired.addYears(-17));
        EXPECT_TRUE(isStatusType(personal.text(i, QStringLiteral("Status"))));
        statuses << personal.text(i, QStringLiteral("Status"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\(555\) \d{3}-\d{4}$)"))
                        .match(personal.text(i, QStringLiteral("Phone"))).hasMatch());
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^9\d\d-\d\d-\d{4}$)"))
                        .match(personal.text(i, QStringLiteral("SSN"))).hasMatch());

        const QDate sickUpdate = personal.date(i, QStringLiteral("Sick Update"));
        ASSERT_TRUE(sickUpdate.isValid());
        // For a new employee Sick Update is later than the hire date. Otherwise the flag must be
        // N, and Sick Update falls between hire and today.
        if (personal.text(i, QStringLiteral("New Emp")) == QLatin1String("Y")) {
            ++onProbation;
            EXPECT_GT(sickUpdate, hired);  // the probation end
        } else {
            EXPECT_EQ(personal.text(i, QStringLiteral("New Emp")), QStringLiteral("N"));
            EXPECT_GE(sickUpdate, hired);  // the last accrual update
            EXPECT_LE(sickUpdate, kToday);
        }

        const QDate gone = personal.date(i, QStringLiteral("Termination"));
        if (gone.isValid()) {
            ++terminated;
            EXPECT_GT(gone, hired);
            EXPECT_LT(gone, kToday);
        } else {
            // Only employees who have not been terminated must have punches.
            EXPECT_GE(counts[badge][tables::ClockPunches], 1);
        }
    }
    EXPECT_GE(departments.size(), 4);
    EXPECT_GE(statuses.size(), 3);
    EXPECT_GE(onProbation, 1);
    EXPECT_GE(terminated, 1);
}

TEST_F(SampleDataTest, LedgersCarryRunningBalancesByTheNewIncidentRule)
{
    const Rows ledger = readTable(dir(), tables::Incidents);
    struct Running {
        Balances balances;
        QDate last;
    };
    QMap<QString, Running> previous;
    const QSet<QString> codes = {QStringLiteral("Vac-"), QStringLiteral("Vac+"), QStringLiteral("Sic-"),
                                 QStringLiteral("Sic+"), QStringLiteral("Tard"), QStringLiteral("UnEx"),
                                 QStringLiteral("ExLv"), QStringLiteral("Comp"), QStringLiteral("    ")};
    QSet<QString> seen;
    for (size_t i = 0; i < ledger.rows.size(); ++i) {
        const QString badge = ledger.text(i, QStringLiteral("Badge/ID#"));
        SCOPED_TRACE(QStringLiteral("row %1 of %2").arg(i).arg(badge).toStdString());
        // The first row of a badge starts from default Balances, because QMap::value returns a
        // default-built Running for a missing key.
        Running b = previous.value(badge);
        const QString cat = ledger.text(i, QStringLiteral("Leave Cat"));
        const double h = ledger.number(i, QStringLiteral("Leave Hours"));
        ASSERT_TRUE(codes.contains(cat)) << cat.toStdString();
        seen << cat;
        if (isCommentOnlyCode(cat)) {
            EXPECT_EQ(h, 0);
        }
        // Each row is replayed with the new-incident rule on the previous row's balances, so any
        // drift in one row also breaks every later row of that badge.
        b.balances = deriveLedgerRow(LedgerOperation::NewIncident, b.balances, h, cat).balances;
        // Exactly equal: a recalculation must find nothing to change.
        EXPECT_EQ(ledger.number(i, QStringLiteral("Vac Taken")), b.balances.vacTaken);
        EXPECT_EQ(ledger.number(i, QStringLiteral("Vac Avail")), b.balances.vacAvail);
        EXPECT_EQ(ledger.number(i, QStringLiteral("Sick Taken")), b.balances.sickTaken);
        EXPECT_EQ(ledger.number(i, QStringLiteral("Sick Avail")), b.balances.sickAvail);
        EXPECT_EQ(ledger.number(i, QStringLiteral("Leave Total")), b.balances.leaveTotal);

        const QDate date = ledger.date(i, QStringLiteral("Update"));
        ASSERT_TRUE(date.isValid());
        EXPECT_LE(date, kToday);
        if (b.last.isValid()) {
            EXPECT_GE(date, b.last) << "ledger not in date order";
        }
        b.last = date;
        // Excuse text holds at most 20 characters.
        EXPECT_LE(ledger.text(i, QStringLiteral("Excuse")).size(), 20);
        // The personal columns of the shared layout stay blank in a ledger.
        EXPECT_TRUE(ledger.at(i, QStringLiteral("Anniversary")).isNull());
        EXPECT_TRUE(ledger.at(i, QStringLiteral("Status")).isNull());
        previous[badge] = b;
    }
    // Six of the nine codes must occur at least once, including the four-space code.
    for (const char* code : {"Vac+", "Sic+", "Vac-", "Sic-", "Tard", "    "})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(code))) << code;
}

TEST_F(SampleDataTest, StatusTablesHaveARowPerYearOfServiceForAllTenTypes)
{
    for (const QString& type : statusTypes()) {
        SCOPED_TRACE(type.toStdString());
        const Rows r = readTable(dir(), type);
        // Each table needs at least 26 rows, and row i must hold Year i, counting from 0.
        ASSERT_GE(r.rows.size(), size_t(26));
        double lastVac = 0;
        for (size_t i = 0; i < r.rows.size(); ++i) {
            EXPECT_EQ(r.number(i, QStringLiteral("Year")), double(i));
            EXPECT_TRUE(QStringLiteral("ACQMSW").contains(r.text(i, QStringLiteral("Period"))));
            // The size check is needed because QString::contains is true for an empty string, so a
            // blank Period would pass the line above.
            EXPECT_EQ(r.text(i, QStringLiteral("Period")).size(), 1);
            for (const char* flag : {"VAcc", "SAcc", "CAcc"})
                EXPECT_TRUE(r.text(i, QString::fromLatin1(flag)) == QLatin1String("Y") ||
                            r.text(i, QString::fromLatin1(flag)) == QLatin1String("N"));
            // An accrual flag of N needs a positive limit in VAccTo or SAccTo.
            if (r.text(i, QStringLiteral("VAcc")) == QLatin1String("N")) {
                EXPECT_GT(r.number(i, QStringLiteral("VAccTo")), 0);
            }
            if (r.text(i, QStringLiteral("SAcc")) == QLatin1String("N")) {
                EXPECT_GT(r.number(i, QStringLiteral("SAccTo")), 0);
            }
            // Vacation may never fall from one year to the next, and the last year must give some.
            EXPECT_GE(r.number(i, QStringLiteral("Vac")), lastVac) << "vacation falls with service";
            lastVac = r.number(i, QStringLiteral("Vac"));
            EXPECT_GT(r.number(i, QStringLiteral("Sic")), 0);
        }
        EXPECT_GT(lastVac, 0);
    }
}

TEST_F(SampleDataTest, PunchesAreNewWeekdayPunchesOfTheLastDaysOffLeaveDays)
{
    const Rows punches = readTable(dir(), tables::ClockPunches);
    ASSERT_FALSE(punches.rows.empty());
    QStringList codes;
    // Valid occurrence codes: "1" to "8", then "9A" to "9M", which makes 13 codes.
    for (int c = 1; c <= 8; ++c)
        codes << QString::number(c);
    for (char c = 'A'; c <= 'M'; ++c)
        codes << QStringLiteral("9") + QLatin1Char(c);

    // Days away all day by the ledger.
    const Rows ledger = readTable(dir(), tables::Incidents);
    QSet<QString> away;
    for (size_t i = 0; i < ledger.rows.size(); ++i) {
        const QString cat = ledger.text(i, QStringLiteral("Leave Cat"));
        // A day counts as away only for a full 8-hour Vac- or Sic- row. The key joins the badge
        // and the stored Update text, matching the badge plus punch Date text below.
        if ((cat == QLatin1String("Vac-") || cat == QLatin1String("Sic-")) &&
            ledger.number(i, QStringLiteral("Leave Hours")) == 8)
            away << ledger.text(i, QStringLiteral("Badge/ID#")) + ledger.text(i, QStringLiteral("Update"));
    }

    QSet<QDate> days;
    QString lastDay;
    QTime lastTime;
    for (size_t i = 0; i < punches.rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QDate date = punches.date(i, QStringLiteral("Date"));
        ASSERT_TRUE(date.isValid());
        EXPECT_LE(date.dayOfWeek(), 5);
        // Dates must fall after today minus kDays and no later than today, so nine days back
        // through today, on weekdays only.
        EXPECT_GT(date, kToday.addDays(-kDays));
        EXPECT_LE(date, kToday);
        days << date;
        EXPECT_TRUE(codes.contains(punches.text(i, QStringLiteral("Occurrence"))));
        for (const char* flag : {"Imported", "Notified", "Comment Stored"})
            EXPECT_EQ(punches.text(i, QString::fromLatin1(flag)), QStringLiteral("N"));
        EXPECT_TRUE(punches.at(i, QStringLiteral("Amount")).isNull());
        EXPECT_TRUE(punches.at(i, QStringLiteral("Category")).isNull());
        const QTime time = QTime::fromString(punches.text(i, QStringLiteral("Time")), QStringLiteral("HH:mm:ss"));
        ASSERT_TRUE(time.isValid());
        // Stored in the order the clock took them.
        if (punches.text(i, QStringLiteral("Date")) == lastDay) {
            EXPECT_GE(time, lastTime);
        }
        EXPECT_GE(punches.text(i, QStringLiteral("Date")), lastDay);
        lastDay = punches.text(i, QStringLiteral("Date"));
        lastTime = time;
        EXPECT_FALSE(away.contains(punches.text(i, QStringLiteral("Badge/ID#")) + lastDay))
            << "punched on a day of leave";
    }
    // The ten days counted back from a Wednesday are Wed, Tue, Mon, Sun, Sat, Fri, Thu, Wed, Tue
    // and Mon. The weekdays among them come to 8 distinct dates.
    EXPECT_EQ(days.size(), 8);  // the weekdays of the ten days up to a Wednesday
}

TEST_F(SampleDataTest, SchedulesStoreUnusedBreaksAsMidnightAndRatesByType)
{
    const Rows s = readTable(dir(), tables::WorkSchedule);
    int unconfigured = 0;
    for (size_t i = 0; i < s.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.number(i, QStringLiteral("Work Week")), 40);
        // Times are compared as zero-padded HH:mm:ss text, and that order is also their time
        // order.
        EXPECT_LT(s.text(i, QStringLiteral("Clock In")), s.text(i, QStringLiteral("Lunch Out")));
        EXPECT_LT(s.text(i, QStringLiteral("Lunch Out")), s.text(i, QStringLiteral("Lunch In")));
        EXPECT_LT(s.text(i, QStringLiteral("Lunch In")), s.text(i, QStringLiteral("Clock Out")));
        // A Break Out B of "00:00:00" marks a break that is not in use; at least one schedule must
        // have one.
        unconfigured += s.text(i, QStringLiteral("Break Out B")) == QLatin1String("00:00:00");
        const QString type = s.text(i, QStringLiteral("Type"));
        const double rate = s.number(i, QStringLiteral("Pay Rate"));
        EXPECT_GT(rate, 10);
        if (type == QLatin1String("S")) {
            // Salaried rate is Salary / 4.33 / 40. For example, 3464 / 4.33 = 800, and 800 / 40 =
            // 20.
            EXPECT_NEAR(rate, s.number(i, QStringLiteral("Salary")) / 4.33 / 40, 0.01);
        } else {
            EXPECT_EQ(type, QStringLiteral("H"));
        }
        // Exempt rows must be salaried and have a null Overtime. Others have Over Pct 1.5 and
        // Overtime of 1.5 × rate, for example 20 gives 30.
        if (s.text(i, QStringLiteral("Exempt")) == QLatin1String("Y")) {
            EXPECT_EQ(type, QStringLiteral("S"));
            EXPECT_TRUE(s.at(i, QStringLiteral("Overtime")).isNull());
        } else {
            EXPECT_EQ(s.number(i, QStringLiteral("Over Pct")), 1.5);
            EXPECT_NEAR(s.number(i, QStringLiteral("Overtime")), 1.5 * rate, 0.01);
        }
    }
    EXPECT_GE(unconfigured, 1);
}

TEST_F(SampleDataTest, DepartmentListIsSortedWithCrLfAndCoversTheEmployees)
{
    TempHome program;
    writeSampleDepartmentList(program.path());
    QFile file(program.file(QStringLiteral("DEPTS.CFG")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Exact bytes: sorted names, each ending in CRLF, including the last one.
    EXPECT_EQ(file.readAll(), QByteArray("Accounting\r\nCustomer Service\r\nMaintenance\r\nProduction\r\nShipping\r\n"));

    const Rows index = readTable(dir(), tables::EmployeeIndex);
    for (size_t i = 0; i < index.rows.size(); ++i)
        EXPECT_TRUE(sampleDepartments().contains(index.text(i, QStringLiteral("Department"))));
}

TEST_F(SampleDataTest, RefusesAnExistingDatasetAndAMissingToday)
{
    // The suite's dataset already exists, so a second creation in the same place must throw.
    EXPECT_THROW(createSampleDataset(dir(), options(7)), EngineError);
    TempHome other;
    SampleOptions noToday = options(7);
    noToday.today = QDate();
    EXPECT_THROW(createSampleDataset(other.file(QStringLiteral("x")), noToday), EngineError);
    // A missing today throws before any table file is written in the new directory.
    EXPECT_FALSE(QFile::exists(other.file(QStringLiteral("x/QUORVA1.DB"))));
}
