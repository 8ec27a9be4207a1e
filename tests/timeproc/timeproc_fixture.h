/*
 * Builds a fresh dataset in a temporary home during SetUp, then a Database over that same path, so
 * each test starts from empty tables. Every helper opens its own Dataset on one table through
 * open(), appends or reads rows, and drops the Dataset when it returns. Rows therefore reach the
 * tables only through Dataset posts, never as direct writes. column() and readLines() read results
 * back from tables and text files.
 */
#pragma once
// A temporary dataset for the time processing tests, with helpers that add employees,
// schedules, punches and ledger rows through datasets, and read rows back.

#include "data/dataset.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>

namespace quorva::test {

// addSchedule writes every field of this row; only the eight time texts are skipped when empty.
// The defaults give a full day from clock in to clock out with a one hour lunch.
struct ScheduleRow {
    QString clockIn = "08:00:00", clockOut = "17:00:00";
    QString lunchOut = "12:00:00", lunchIn = "13:00:00";
    QString breakOutA{}, breakInA{}, breakOutB{}, breakInB{};  // empty: blank
    QString type = "H", exempt = "N";
    double payRate = 20, salary = 0, overPct = 1.5, doublePct = 2.0;
};

class TimeprocTest : public ::testing::Test {
protected:
    // The dataset files must exist in the home before the Database is built over the same
    // directory.
    void SetUp() override
    {
        createDataset(home.path());
        db = Database(Connections(home.path(), home.path()), LocalConnection);
    }

    // Every call makes a new Dataset, so rows posted by one helper are seen by the next one's
    // query.
    std::unique_ptr<Dataset> open(const QString& table, std::vector<Condition> where = {}, QStringList order = {})
    {
        auto ds = std::make_unique<Dataset>();
        ds->setDatabase(db);
        ds->setDateFormat(ui.format);
        ds->setQuery({table, std::move(where), std::move(order), true});
        ds->open();
        return ds;
    }

    void addEmployee(const QString& badge, const QString& department = {})
    {
        auto ds = open(tables::EmployeeIndex);
        ds->append();
        ds->field(col::Badge).setString(badge);
        if (!department.isEmpty())
            ds->field(col::Department).setString(department);
        ds->post();
    }

    void addSchedule(const QString& badge, const ScheduleRow& s = {})
    {
        auto ds = open(tables::WorkSchedule);
        ds->append();
        ds->field(col::Badge).setString(badge);
        // Column names pair with the row's texts so that one loop can skip the blank ones; a text
        // not in HH:mm:ss form yields an invalid QTime that is still passed to setTime.
        const std::pair<const char*, QString> times[] = {
            {"Clock In", s.clockIn},     {"Clock Out", s.clockOut},   {"Lunch Out", s.lunchOut},
            {"Lunch In", s.lunchIn},     {"Break Out A", s.breakOutA}, {"Break In A", s.breakInA},
            {"Break Out B", s.breakOutB}, {"Break In B", s.breakInB}};
        for (const auto& [column, text] : times)
            if (!text.isEmpty())
                ds->field(column).setTime(QTime::fromString(text, "HH:mm:ss"));
        ds->field(col::Type).setString(s.type);
        ds->field(col::Exempt).setString(s.exempt);
        ds->field(col::PayRate).setFloat(s.payRate);
        ds->field(col::Salary).setFloat(s.salary);
        ds->field(col::OverPct).setFloat(s.overPct);
        ds->field(col::DoublePct).setFloat(s.doublePct);
        ds->post();
    }

    // A Timeclock Configuration row; an empty password stays blank.
    void addTimeclockRow(const QString& badge, const QString& password = {})
    {
        auto ds = open(tables::TimeclockConfig);
        ds->append();
        ds->field(col::Badge).setString(badge);
        if (!password.isEmpty())
            ds->field(col::Password).setString(password);
        ds->post();
    }

    // A punch as the timeclock stores it: Amount 0, Category blank, flags "N".
    void addPunch(const QString& badge, const QDate& date, const QString& code, const QString& time,
                  double amount = 0, const QString& category = {})
    {
        auto ds = open(tables::ClockPunches);
        ds->append();
        ds->field(col::Badge).setString(badge);
        // An invalid date leaves Date unset, and an empty time leaves Time unset. Amount is always
        // written, as 0 unless given.
        if (date.isValid())
            ds->field(col::Date).setDate(date);
        ds->field(col::Occurrence).setString(code);
        if (!time.isEmpty())
            ds->field(col::Time).setTime(QTime::fromString(time, "HH:mm:ss"));
        ds->field(col::Amount).setFloat(amount);
        if (!category.isEmpty())
            ds->field(col::Category).setString(category);
        for (const char* flag : {"Imported", "Notified", "Comment Stored"})
            ds->field(flag).setString("N");
        ds->post();
    }

    // The values of one column of a table's rows (of one badge when given), in stored order.
    QStringList column(const QString& table, const QString& name, const QString& badge = {})
    {
        std::vector<Condition> where;
        // Only a null badge lists all rows: an empty but non-null string such as "" still filters
        // on an empty badge.
        if (!badge.isNull())
            where.push_back(Condition::equals(col::Badge, badge));
        auto ds = open(table, where);
        QStringList values;
        for (ds->first(); !ds->eof(); ds->next())
            values << ds->field(name).asString();
        return values;
    }

    // A missing or unreadable file gives an empty list, the same as an empty file. Text mode with
    // readLine drops the line terminators.
    static QStringList readLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList lines;
        QTextStream in(&file);
        while (!in.atEnd())
            lines << in.readLine();
        return lines;
    }

    TempHome home;
    Database db;
    ScriptedInteraction ui;
    // A fixed date, so punch and ledger dates do not depend on the day the tests run.
    const QDate monday{2026, 12, 7};
};

}  // namespace quorva::test
