#pragma once
// The hours-worked calculation: one employee's punches, day by day, become result rows of
// scheduled, actual, excused, unexcused, overtime and doubletime hours, the day's unadjusted
// pay, and the texts of the codes punched and missing.
//
// The day logic (DayCalculator) is fed one punch at a time and keeps only the current day,
// so a run is linear in the punches and holds nothing but its result rows. The rows go into a
// CalcGrid, which gives each cell's text together with its exact number for windows, text
// reports and printouts alike; it keeps the day's values and writes the texts when asked.

#include "data/dataset.h"
#include "interaction/date_format.h"
#include "timeclock/punch_codes.h"
#include "timeproc/work_schedule.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quorva {
class Dataset;
class Database;
class Interaction;
}

namespace quorva::timeproc {

enum class ScheduleMode { Set, Floating };
enum class Rounding { None, QuarterHour };

struct CalcOptions {
    ScheduleMode mode = ScheduleMode::Set;
    Rounding rounding = Rounding::None;  // applies to the floating mode only
};

// One punch row as the calculation reads it.
struct PunchRecord {
    QString badge;
    QDate date;                  // invalid when blank
    QString occurrence;
    double amount = 0;
    QString category;
    std::optional<QTime> time;   // nullopt when blank
};

// One result row: one day (or part of a day cut by a repeated code) of one employee.
struct DayResult {
    QString badge;
    QDate date;
    double scheduled = 0;
    double actual = 0;
    bool complete = false;
    double excused = 0;
    double unexcused = 0;
    double overtime = 0;
    double doubletime = 0;
    double pay = 0;
    QString punches;
    QString missing;

    // The Actual column shows the hours only for a complete day with hours; else "Invalid".
    bool actualShown() const { return complete && actual > 0; }
};

// Quarter-hour rounding of actual hours: the fraction goes to the nearest quarter with
// halves (0.125, 0.375, ...) rounded up; a negative value with a fraction becomes 0.
double roundToQuarterHour(double hours);

// The day logic of the calculation for one employee and schedule. Feed punches in the order
// of the selection; each finished day is handed to the sink. The schedule is kept by reference
// and must stay unchanged while the calculator is in use.
class DayCalculator {
public:
    using Sink = std::function<void(DayResult&&)>;
    DayCalculator(const WorkSchedule& schedule, CalcOptions options, Sink sink);

    // Adds a punch. Returns false (and takes no part) when its Occurrence is no punch code.
    bool add(const PunchRecord& punch);
    // The same for a punch whose code index is known: punch::punchCodeIndex(punch.occurrence).
    bool add(const PunchRecord& punch, int codeIndex);
    // Ends the day under way, if any.
    void finish();

private:
    struct Slot {
        bool present = false;
        double amount = 0;
        punch::CategoryCode category = punch::CategoryCode::Other;  // read for codes 1 to 8 only
        std::optional<QTime> time;
    };

    void startDay(const PunchRecord& first);
    void endDay();
    void sum(int index, const Slot& slot, DayResult& day) const;

    const WorkSchedule& schedule_;
    // Read from the schedule once: the same for every day.
    double scheduledHours_;
    bool salaried_;
    bool exempt_;
    CalcOptions options_;
    Sink sink_;
    bool dayOpen_ = false;
    QString badge_;
    QDate date_;
    std::array<Slot, 22> slots_;  // by punch code index 1 to 21
    bool doublePunch_ = false;
    // The texts of the last row written: the next row with the same texts shares them.
    QString lastPunches_;
    QString lastMissing_;
};

// The day's pay from its values, by the schedule's Type and Exempt.
double dayPay(const WorkSchedule& schedule, ScheduleMode mode, const DayResult& day);

// A result grid: a head row and data rows of cells. Every cell holds its text and, for the
// numeric columns, the exact number behind it.
struct GridCell {
    QString text;
    std::optional<double> value;
};

class CalcGrid {
public:
    // The cells of one data row, made when asked.
    class RowView {
    public:
        size_t size() const { return static_cast<size_t>(grid_->columnCount()); }
        GridCell at(size_t c) const { return grid_->cell(row_, static_cast<int>(c)); }
        GridCell operator[](size_t c) const { return at(c); }

    private:
        friend class CalcGrid;
        RowView(const CalcGrid& grid, int row) : grid_(&grid), row_(row) {}
        const CalcGrid* grid_;
        int row_;
    };

    // withBadge: the Calculate All grid, whose first column is "Badge/ID#".
    explicit CalcGrid(bool withBadge = false) : withBadge_(withBadge) {}

    QStringList header() const;
    int columnCount() const { return withBadge_ ? 11 : 10; }
    // Column index of a head ("Actual"), -1 when absent.
    int column(const QString& head) const;

    void clear();
    void append(const DayResult& day, const DateFormat& dates);
    void append(DayResult&& day, const DateFormat& dates);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // Row and cell positions out of range throw std::out_of_range.
    RowView row(int r) const;
    GridCell cell(int r, int c) const;
    QString text(int r, int c) const { return cell(r, c).text; }
    QStringList rowTexts(int r) const;
    // A cell changed by hand (paste): its number is read back from the text.
    void setText(int r, int c, const QString& text);

    // The grid holds data when its first data row's first cell is not empty. A grid without
    // result rows shows one empty data row, so it holds none.
    bool hasData() const { return !rows_.empty() && !text(0, 0).isEmpty(); }

private:
    struct Row {
        DayResult day;
        size_t dateFormat;  // in dateFormats_
    };

    size_t dateFormatIndex(const DateFormat& dates);

    bool withBadge_;
    std::vector<Row> rows_;
    std::vector<DateFormat> dateFormats_;                 // of the rows' Date texts, mostly one
    std::map<std::pair<int, int>, GridCell> edited_;      // cells set by hand, by row and column
};

// Which punches a calculation takes: all of the employee's rows in stored order, or a date
// range ordered by date and code.
struct PunchSelection {
    std::optional<QDate> from;  // both set: a date range
    std::optional<QDate> to;
    bool isRange() const { return from && to; }
};

// The columns of a punch row, found once for a walk: a field reads the current row.
struct PunchFields {
    explicit PunchFields(Dataset& punches);
    PunchRecord record() const;
    // Amount, Category and Time, in this order.
    void readRest(PunchRecord& p) const;

    Field badge, date, occurrence, amount, category, time;
};

// Reads the punch row under a dataset's cursor.
PunchRecord punchRecordAt(Dataset& punches);

// Opens the punch rows of one employee for a selection: unsorted and live for all records,
// ordered by date and code for a range (rows outside the range are left to the walk).
// `rowsOf`, when given, is an open unsorted dataset of all the employee's punches whose rows
// are taken over (Dataset::openWithRowsOf).
void openPunchSelection(Dataset& punches, const Database& db, const QString& badge, const PunchSelection& selection,
                        const DateFormat& dates, Dataset* rowsOf = nullptr);

struct CalcRunCounts {
    int rows = 0;         // result rows written
    int skipped = 0;      // punches whose Occurrence is no punch code
};

// Runs the calculation over a positioned punch dataset: from its current row while the rows
// belong to the same employee (Badge/ID# compared in upper case), appending rows to the grid.
// Rows outside the selection's range are passed over. Leaves the dataset at its end.
CalcRunCounts calculateRows(Dataset& punches, const WorkSchedule& schedule, CalcOptions options,
                            const PunchSelection& selection, CalcGrid& grid, const DateFormat& dates);

// The information shown after a run that passed over punches of no known code; empty when none.
QString skippedPunchesText(int skipped);

}  // namespace quorva::timeproc

namespace quorva::timeproc {

// The one-employee calculation: opens the employee's punches for the selection, empties the
// grid and fills it; set mode always runs unrounded. Shows the skipped-punch warning.
CalcRunCounts calculateEmployee(const Database& db, const QString& badge, const PunchSelection& selection,
                                CalcOptions options, CalcGrid& grid, Interaction& ui);

}  // namespace quorva::timeproc
