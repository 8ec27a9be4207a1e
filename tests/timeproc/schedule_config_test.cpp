// The Work Schedule's box handlers, Copy Configuration, the two bulk timeclock operations and
// the schedule configuration report.

#include "data/number_format.h"
#include "data/schema.h"
#include "tests/timeproc/timeproc_fixture.h"
#include "timeproc/schedule_config.h"
#include "timeproc/schedule_report.h"

using namespace quorva;
using namespace quorva::test;
using namespace quorva::timeproc;

namespace {

// Opens Work Schedule rows through the TimeprocTest dataset helpers and reads them back. Each
// reading helper opens a new dataset, so what it returns is what was posted to the table, not what
// an open dataset still holds in edit.
class ScheduleConfigTest : public TimeprocTest {
protected:
    // The employee's schedule row, open as the "Config." page holds it.
    std::unique_ptr<Dataset> scheduleOf(const QString& badge)
    {
        // Filtered on the badge. For a badge without a schedule the dataset has no row, which the
        // no-schedule handler test relies on.
        return open(tables::WorkSchedule, {Condition::equals(col::Badge, badge)});
    }

    // Sets columns of the row (blank text: blank) without posting.
    static void put(Dataset& ds, const std::map<QString, QString>& values)
    {
        // Only puts the row in edit and writes the texts. Posting is left to the box handler under
        // test; its return and the dataset's state afterwards show whether it posted.
        ds.edit();
        // A std::map visits its keys in sorted order, so the columns are written in that order,
        // not in the order a case lists them.
        for (const auto& [column, text] : values)
            ds.field(column).setString(text);
    }

    // The stored texts of columns of the badge's first row, numbers with two decimals.
    std::map<QString, QString> stored(const QString& badge, const QStringList& columns)
    {
        // A new dataset per call reads the table itself; the caller's dataset may still hold
        // unposted edits.
        auto ds = scheduleOf(badge);
        std::map<QString, QString> out;
        for (const QString& c : columns) {
            const Field f = ds->field(c);
            // Null comes back as the word blank and Float columns come back with two decimals, so
            // 40 reads 40.00 and 1851.84 stays 1851.84; other columns give their text.
            out[c] = f.isNull() ? QString("blank")
                     : f.column().type == ColumnType::Float ? formatFixed(f.asFloat(), 2)
                                                            : f.asString();
        }
        return out;
    }


    // Counts every row of the table, unfiltered.
    int rowCount(const QString& table) { return open(table)->rowCount(); }

    // The four rates in the order the type box cases list their expected values.
    const QStringList rates{col::PayRate, col::Overtime, col::Doubletime, col::Holidayrate};
};

TEST_F(ScheduleConfigTest, TypeBoxCorrectsTheTypeAndComputesTheRates)
{
    // One typed row and what the type box must leave: the corrected Type, the four rates as stored
    // and whether the information message was shown.
    struct Case {
        const char* name;
        std::map<QString, QString> row;  // typed into the row before leaving the box
        QString type;
        QStringList rates;               // Pay Rate, Overtime, Doubletime, Holiday Rate
        bool message;
    };
    // With the fixture's percentages 1.5 and 2.0, an hourly pay rate of 20 gives Overtime 20 × 1.5
    // = 30 and Doubletime 20 × 2.0 = 40, and 1234.56 gives 1851.84 and 2469.12. Where Holiday Pct
    // is blank, the holiday rate equals the doubletime rate. A zero pay rate, or a salaried row
    // without a positive work week, leaves the rates blank, and that salaried row keeps the
    // fixture's pay rate of 20.
    const Case cases[] = {
        {"lower s is salaried", {{"Type", "s"}, {"Salary", "4330"}, {"Work Week", "40"}, {"Holiday Pct", ""}},
         "S", {"25.00", "37.50", "50.00", "50.00"}, false},
        {"unknown type is hourly after the message", {{"Type", "x"}, {"Pay Rate", "20"}, {"Holiday Pct", ""}},
         "H", {"20.00", "30.00", "40.00", "40.00"}, true},
        {"hourly rates keep every digit before the point", {{"Type", "h"}, {"Pay Rate", "1234.56"}},
         "H", {"1234.56", "1851.84", "2469.12", "2469.12"}, false},
        {"blank pay rate becomes zero", {{"Type", "H"}, {"Pay Rate", ""}}, "H", {"0.00", "blank", "blank", "blank"},
         false},
        {"hourly pay rate survives a blank work week", {{"Type", "H"}, {"Pay Rate", "18"}, {"Work Week", ""}},
         "H", {"18.00", "27.00", "36.00", "36.00"}, false},
        {"salaried without a work week computes nothing", {{"Type", "S"}, {"Salary", "4330"}, {"Work Week", ""}},
         "S", {"20.00", "blank", "blank", "blank"}, false},
        {"salaried with work week 0 computes nothing", {{"Type", "S"}, {"Salary", "4330"}, {"Work Week", "0"}},
         "S", {"20.00", "blank", "blank", "blank"}, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new badge per case (C1, C2, ...) gives each case a fresh schedule row, so no case sees
        // another's values.
        const QString badge = QStringLiteral("C%1").arg(++n);
        addSchedule(badge);  // hourly, Pay Rate 20, OT 1.5, DT 2.0, Holiday blank
        // Clears the log so that the message check below sees only this case.
        ui.clear();
        auto ds = scheduleOf(badge);
        put(*ds, c.row);
        ASSERT_TRUE(leaveTypeBox(*ds, ui));
        // Browse means the handler posted the row.
        EXPECT_EQ(ds->state(), DatasetState::Browse);
        // Read through a new dataset, which shows the correction reached the table.
        EXPECT_EQ(stored(badge, {col::Type})[col::Type], c.type);
        const auto values = stored(badge, rates);
        EXPECT_EQ((QStringList{values.at(col::PayRate), values.at(col::Overtime), values.at(col::Doubletime),
                               values.at(col::Holidayrate)}),
                  c.rates);
        // Only the unknown type gives the message; that row is still stored as H, with its rates
        // computed as for hourly.
        EXPECT_EQ(ui.log, c.message ? QStringList{"information: Type must be H (Hourly) or S (Salaried) only!"}
                                    : QStringList{});
    }
}

TEST_F(ScheduleConfigTest, ExemptClearsTheOvertimeValuesAndNotExemptRestoresOnlyThePercentages)
{
    addSchedule("100", {});
    auto ds = scheduleOf("100");
    put(*ds, {{"Type", "S"}, {"Salary", "4330"}, {"Work Week", "40"}});
    // The row is made salaried first so that its rates are filled before Exempt clears them.
    ASSERT_TRUE(leaveTypeBox(*ds, ui));
    const QStringList six{col::Overtime, col::OverPct, col::Doubletime, col::DoublePct, col::Holidayrate,
                          col::HolidayPct};

    // Lowercase y is accepted and stored as Y; all six columns, the percentages included, become
    // blank without a message.
    put(*ds, {{"Exempt", "y"}});
    ASSERT_TRUE(leaveExemptBox(*ds, ui));
    for (const auto& [column, text] : stored("100", six))
        EXPECT_EQ(text, "blank") << column.toStdString();
    EXPECT_EQ(stored("100", {col::Exempt})[col::Exempt], "Y");
    EXPECT_TRUE(ui.log.isEmpty());

    // An invalid answer shows the message and is stored as N, which restores the three percentages
    // but not the rates.
    put(*ds, {{"Exempt", "q"}});
    ASSERT_TRUE(leaveExemptBox(*ds, ui));
    EXPECT_EQ(ui.log, QStringList{"information: Exempt must be Y or N only!"});
    // HolidayPct reads 2.00 here although the row was added with it blank.
    EXPECT_EQ(stored("100", six), (std::map<QString, QString>{{col::Overtime, "blank"},
                                                              {col::OverPct, "1.50"},
                                                              {col::Doubletime, "blank"},
                                                              {col::DoublePct, "2.00"},
                                                              {col::Holidayrate, "blank"},
                                                              {col::HolidayPct, "2.00"}}));
    EXPECT_EQ(stored("100", {col::Exempt})[col::Exempt], "N");
}

TEST_F(ScheduleConfigTest, PayRateAndSalaryBoxesRecomputeOnlyForTheirType)
{
    addSchedule("H1");
    auto hourly = scheduleOf("H1");
    // 30 × 1.5 gives Overtime 45.00.
    put(*hourly, {{"Pay Rate", "30"}});
    ASSERT_TRUE(leavePayRateBox(*hourly, ui));
    EXPECT_EQ(stored("H1", {col::Overtime})[col::Overtime], "45.00");
    // A blank pay rate is stored as 0.00 and the rates are not recomputed, so Overtime keeps
    // 45.00.
    put(*hourly, {{"Pay Rate", ""}});
    ASSERT_TRUE(leavePayRateBox(*hourly, ui));
    EXPECT_EQ(stored("H1", {col::PayRate, col::Overtime}),
              (std::map<QString, QString>{{col::PayRate, "0.00"}, {col::Overtime, "45.00"}}));
    put(*hourly, {{"Salary", "8660"}, {"Work Week", "40"}});
    ASSERT_TRUE(leaveSalaryBox(*hourly, ui));  // hourly: the salary changes no rate
    EXPECT_EQ(stored("H1", {col::PayRate})[col::PayRate], "0.00");

    ScheduleRow s;
    s.type = "S";
    addSchedule("S1", s);
    auto salaried = scheduleOf("S1");
    // Salary 8660 with Work Week 40 gives Pay Rate 50.00 and Overtime 50 × 1.5 = 75.00; the same
    // salary left the hourly row's pay rate at 0.00.
    put(*salaried, {{"Salary", "8660"}, {"Work Week", "40"}});
    ASSERT_TRUE(leaveSalaryBox(*salaried, ui));
    EXPECT_EQ(stored("S1", {col::PayRate, col::Overtime}),
              (std::map<QString, QString>{{col::PayRate, "50.00"}, {col::Overtime, "75.00"}}));
    put(*salaried, {{"Pay Rate", "99"}});
    ASSERT_TRUE(leavePayRateBox(*salaried, ui));  // salaried: the pay rate changes no rate
    EXPECT_EQ(stored("S1", {col::Overtime})[col::Overtime], "75.00");
}

TEST_F(ScheduleConfigTest, HandlersLeaveAnEmployeeWithoutScheduleAloneAndStopOnAValueThatIsNoNumber)
{
    // Badge 404 has no schedule row: both handlers return true and create none.
    auto none = scheduleOf("404");
    EXPECT_TRUE(leaveTypeBox(*none, ui));
    EXPECT_TRUE(leaveExemptBox(*none, ui));
    EXPECT_EQ(rowCount(tables::WorkSchedule), 0);

    addSchedule("100");
    // Writes a value that is no number into Over Pct by SQL, for the handler to meet when it
    // computes the rates.
    db.table(tables::WorkSchedule)->exec(R"(UPDATE quorva5 SET "Over Pct" = 'abc')");
    auto ds = scheduleOf("100");
    ds->edit();
    ds->field(col::Type).setString("h");
    // The handler fails on the bad percentage: one error naming the value, and nothing posted.
    EXPECT_FALSE(leaveTypeBox(*ds, ui));
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].contains("abc"));
    EXPECT_EQ(ds->state(), DatasetState::Edit);  // nothing posted, the row stays in edit
    // Cancel drops the typed h, so the stored Type is still the fixture's H.
    ds->cancel();
    EXPECT_EQ(stored("100", {col::Type})[col::Type], "H");
}

TEST_F(ScheduleConfigTest, CopyConfigurationWritesFilledValuesAndKeepsTheDestinationsOthers)
{
    addEmployee("SRC");
    addEmployee("DST");
    addEmployee("NEW");
    ScheduleRow src;
    src.payRate = 0;   // zero: not copied
    src.salary = 3000;
    src.clockIn = "07:00:00";
    addSchedule("SRC", src);
    {
        // Posted before the copy so that the comment is part of what SRC holds.
        auto ds = scheduleOf("SRC");
        put(*ds, {{"Comment", "day shift"}});
        ds->post();
    }
    ScheduleRow dst;
    // DST has a filled pay rate, a zero salary and a holiday rate that SRC lacks; the copy
    // overwrites the salary with 3000 but keeps 22.50 and 45.00.
    dst.payRate = 22.5;
    dst.salary = 0;
    addSchedule("DST", dst);
    {
        auto ds = scheduleOf("DST");
        put(*ds, {{"Holidayrate", "45"}});
        ds->post();
    }

    // Declined: nothing written.
    EXPECT_EQ(copyConfiguration(db, "SRC", QString("DST"), ui), RunStatus::Declined);
    // With no confirm answer scripted the question is answered No, and copyConfiguration returns
    // Declined.
    EXPECT_EQ(ui.messages("confirm"), QStringList{"Copy configuration for SRC to DST? -> No"});
    EXPECT_EQ(stored("DST", {col::Salary})[col::Salary], "0.00");

    ui.clear();
    ui.confirmAnswers = {true};
    // std::nullopt as the destination means all employees, as the question's wording shows.
    EXPECT_EQ(copyConfiguration(db, "SRC", std::nullopt, ui), RunStatus::Done);
    EXPECT_EQ(ui.messages("confirm"), QStringList{"Copy configuration for SRC to All Employees? -> Yes"});
    EXPECT_EQ(stored("DST", {col::PayRate, col::Salary, col::ClockIn, col::Comment, col::Holidayrate}),
              (std::map<QString, QString>{{col::PayRate, "22.50"},
                                          {col::Salary, "3000.00"},
                                          {col::ClockIn, "07:00:00"},
                                          {col::Comment, "day shift"},
                                          {col::Holidayrate, "45.00"}}));
    // A row for the employee that had none, and still one row each.
    EXPECT_EQ(stored("NEW", {col::PayRate, col::Salary, col::Type}),
              (std::map<QString, QString>{{col::PayRate, "blank"}, {col::Salary, "3000.00"}, {col::Type, "H"}}));
    // Still one row per badge: SRC and DST are updated in place and NEW is added after them.
    EXPECT_EQ(column(tables::WorkSchedule, col::Badge), (QStringList{"SRC", "DST", "NEW"}));
}

TEST_F(ScheduleConfigTest, CopyConfigurationRefusesASourceWithoutSchedule)
{
    addEmployee("A");
    addEmployee("B");
    ui.confirmAnswers = {true};
    // Even with Yes scripted, the run fails before writing. The log holds only the error, so the
    // question is never asked.
    EXPECT_EQ(copyConfiguration(db, "A", QString("B"), ui), RunStatus::Failed);
    EXPECT_EQ(ui.log, QStringList{"error: Employee A has no Work Schedule to copy."});
    EXPECT_EQ(rowCount(tables::WorkSchedule), 0);
}

TEST_F(ScheduleConfigTest, UpdateFromIndexDatesTheListsRowsAndKeepsPasswords)
{
    addEmployee("100", "Shop");
    addEmployee("200", "Shop");
    addEmployee("300", "Office");
    // Only 100 has a timeclock row, with password 55555; 300 is in another department.
    addTimeclockRow("100", "55555");

    // With no answer scripted the update is declined, and the table still has its single row.
    EXPECT_EQ(updateTimeclockFromIndex(db, QString("Shop"), ui), RunStatus::Declined);
    EXPECT_EQ(rowCount(tables::TimeclockConfig), 1);

    ui.clear();
    ui.confirmAnswers = {true};
    EXPECT_EQ(updateTimeclockFromIndex(db, QString("Shop"), ui), RunStatus::Done);
    EXPECT_EQ(ui.log, (QStringList{"confirm: Update Timeclock Configuration from Index? -> Yes",
                                   "information: Timeclock Configuration Updated."}));
    // Rows exist for the department's employees only; 300 of Office gets none.
    EXPECT_EQ(column(tables::TimeclockConfig, col::Badge), (QStringList{"100", "200"}));
    // The existing password is kept, and the new row's password is empty.
    EXPECT_EQ(column(tables::TimeclockConfig, col::Password), (QStringList{"55555", ""}));
    // Both rows, the old and the new one, get the same update date.
    EXPECT_EQ(column(tables::TimeclockConfig, col::Update), (QStringList{"12/12/2026", "12/12/2026"}));
}

TEST_F(ScheduleConfigTest, RandomPasswordsAreFiveDigitsAndReplaceEveryPassword)
{
    // Six rows whose password is no number, so a password left unchanged would fail the check
    // below.
    for (const char* badge : {"1", "2", "3", "4", "5", "6"})
        addTimeclockRow(badge, "old");
    ui.confirmAnswers = {true};
    EXPECT_EQ(assignRandomPasswords(db, ui), RunStatus::Done);
    EXPECT_EQ(ui.log, (QStringList{"confirm: Assign Random Timeclock Passwords to All Employees\n"
                                   "(Note: This will ERASE ALL existing passwords)? -> Yes",
                                   "information: Random Passwords Assigned."}));
    const QStringList passwords = column(tables::TimeclockConfig, col::Password);
    ASSERT_EQ(passwords.size(), 6);
    for (const QString& p : passwords) {
        bool ok = false;
        const int n = p.toInt(&ok);
        // Each stored password parses as an integer in [10000, 65000), which means five digits.
        EXPECT_TRUE(ok && n >= 10000 && n < 65000) << p.toStdString();
    }
    // 200 more draws from the generator itself test the same range beyond the six rows.
    for (int i = 0; i < 200; ++i) {
        const int n = randomTimeclockPassword().toInt();
        ASSERT_TRUE(n >= 10000 && n < 65000) << n;
    }
}

TEST_F(ScheduleConfigTest, ReportListsTheRowOneItemPerLine)
{
    ScheduleRow s;
    s.payRate = 1234.5;
    s.breakOutA = "10:00:00";
    // Pay rate 1234.5 shows as 1234.50 and the set Break A clock-out as 10:00:00. Columns left
    // blank print as their label with nothing after it.
    addSchedule("100", s);
    auto ds = scheduleOf("100");
    put(*ds, {{"Update", "12/1/2026"}, {"Work Week", "40"}, {"Comment", "nights"}});
    ds->post();
    const ReportStamp stamp{QDate(2026, 12, 12), QTime(9, 5, 7), ui.format};
    // The lines come from the dataset's current row and the stamp: title, badge, save time, an
    // empty line, then one labelled line per column, with numbers in two decimals.
    EXPECT_EQ(scheduleConfigReport(*ds, stamp),
              (QStringList{"Quorva Timeclock Schedule Configuration", "For Employee Badge/ID#: 100",
                           "Saved on: 12/12/2026 at 09:05:07", "", "Updated: 12/1/2026", "Workweek Hours: 40.00",
                           "Type (Hourly/Salaried): H", "Pay Rate: 1234.50", "Salary: 0.00", "Exempt (Y/N): N",
                           "Pay Date: ", "Clock In: 08:00:00", "Clock Out: 17:00:00", "Lunch Clockin: 13:00:00",
                           "Lunch Clockout: 12:00:00", "Break A Clockin: ", "Break A Clockout: 10:00:00",
                           "Break B Clockin: ", "Break B Clockout: ", "Overtime Rate: ", "Overtime Percent: 1.50",
                           "Doubletime Rate: ", "Doubletime Percent: 2.00", "Holiday Rate: ", "Holiday Percent: ",
                           "Comment: nights"}));
}

// Labels and column names both resolve in any case, e.g. "type" and "Type (H/S)" both give Type.
// "Password" is no schedule column and gives nullopt.
TEST(ScheduleFieldNames, LabelsAndColumnNamesInAnyCase)
{
    EXPECT_EQ(scheduleColumnNamed("Type (H/S)"), std::optional<QString>(col::Type));
    EXPECT_EQ(scheduleColumnNamed("type"), std::optional<QString>(col::Type));
    EXPECT_EQ(scheduleColumnNamed("hourly pay rate"), std::optional<QString>(col::PayRate));
    EXPECT_EQ(scheduleColumnNamed("Last Updated"), std::optional<QString>(col::Update));
    EXPECT_EQ(scheduleColumnNamed("Break A Clock Out"), std::optional<QString>(col::BreakOutA));
    EXPECT_EQ(scheduleColumnNamed("Password"), std::nullopt);
}

}  // namespace
