#pragma once
// Sample data: a dataset filled with employees that look like a small company's, for
// demonstrations, manual testing and timing runs. Everything comes from a seeded generator
// and the date given as today, so one seed always gives the same rows.
//
// What is generated:
// - employees across a handful of departments and several status types, with personal data,
//   a hire comment (some with later dated notes), a work schedule and a timeclock password;
// - the status configuration of all ten status types, one row per year of service;
// - about a year of leave ledger per employee: balances brought forward or the probation
//   grant, periodic grants by the status type's update period, then leave taken, tardies,
//   unexcused and excused time, the odd comp day and comment-only rows, each row carrying
//   the running balances exactly as entering it through the new incident dialog would;
// - clock punches on the weekdays of the last `days` days up to today, with late arrivals,
//   early departures, overtime, missing and doubled punches and some Other codes.

#include <QDate>
#include <QString>
#include <QStringList>

namespace quorva {

struct SampleOptions {
    // What a sample may hold: beyond these the run would take hours or all the memory there is.
    static constexpr int MaxEmployees = 100000;
    static constexpr int MaxDays = 3660;

    int employees = 40;
    int days = 30;        // calendar days of punches, ending with today
    quint32 seed = 1;
    QDate today;          // required: the generator never reads the clock
};

// Creates a new dataset in dir (refusing to replace any table file, like createDataset) and
// fills it. Throws EngineError on failure; the tables written before it keep their rows.
void createSampleDataset(const QString& dir, const SampleOptions& options);

// The departments the sample employees belong to, sorted.
QStringList sampleDepartments();

// Writes DEPTS.CFG with the sample departments into a program's directory: one name a line,
// sorted, each line ended by CR LF. Replaces an existing file. Throws EngineError when the
// file cannot be written.
void writeSampleDepartmentList(const QString& programDirectory);

}  // namespace quorva
