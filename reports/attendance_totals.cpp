/*
 * Turns attendance records into per-category counts and hour statistics for the chart and the
 * statistics table. categoryOf maps each record's Leave Cat to one of nine slots, and
 * attendanceTotals fills counts, totals and maximums in one pass, then derives averages and peak
 * afterwards.
 */
#include "reports/attendance_totals.h"

#include "data/schema.h"
#include "reports/print_layout.h"

#include <numeric>

namespace quorva {

QString AttendanceTotals::rowName(int category)
{
    static const char* const names[Count] = {"Vacation Taken", "Vacation Available", "Sick Taken",
                                             "Sick Available", "Tardy",              "Unexcused",
                                             "Excused",        "Comp Time",          "Other"};
    // An index outside 0 to 8 gives an empty string.
    return category >= 0 && category < Count ? QString::fromLatin1(names[category]) : QString();
}

AttendanceTotals::Category AttendanceTotals::categoryOf(const QString& leaveCat)
{
    static const std::pair<const char*, Category> codes[] = {
        {"Vac-", VacTaken}, {"Vac+", VacAvailable}, {"Sic-", SickTaken}, {"Sic+", SickAvailable},
        {"Tard", Tardy},    {"UnEx", Unexcused},    {"ExLv", Excused},   {"Comp", CompTime},
    };
    // The comparison is exact and case-sensitive, so "vac-" or a padded code falls to Other.
    for (const auto& [code, category] : codes)
        if (leaveCat == QLatin1String(code))
            return category;
    return Other;
}

int AttendanceTotals::countSum() const { return std::accumulate(counts.begin(), counts.end(), 0); }
double AttendanceTotals::averageSum() const { return std::accumulate(averages.begin(), averages.end(), 0.0); }
double AttendanceTotals::maximumSum() const { return std::accumulate(maximums.begin(), maximums.end(), 0.0); }
double AttendanceTotals::totalSum() const { return std::accumulate(totals.begin(), totals.end(), 0.0); }

AttendanceTotals attendanceTotals(print::RecordSource& records, const std::optional<QString>& badge)
{
    AttendanceTotals t;
    const int badgeColumn = records.column(col::Badge);
    const int catColumn = records.column(col::LeaveCat);
    const int hoursColumn = records.column(col::LeaveHours);
    for (records.first(); !records.atEnd(); records.next()) {
        // The badge filter compares the text exactly; without a badge every record counts.
        if (badge && records.value(badgeColumn).toString() != *badge)
            continue;
        ++t.records;
        const int c = AttendanceTotals::categoryOf(records.value(catColumn).toString());
        const double h = records.value(hoursColumn).toDouble();  // blank reads 0
        ++t.counts[size_t(c)];
        t.totals[size_t(c)] += h;
        if (h > t.maximums[size_t(c)])
            t.maximums[size_t(c)] = h;
    }
    // Averages and peak need the finished totals, hence the second pass; a category with no
    // records keeps average 0 instead of dividing by zero. Two Tardy records of 1.5 and 0.5 hours
    // give count 2, total 2.0, maximum 1.5 and average 1.0.
    for (int c = 0; c < AttendanceTotals::Count; ++c) {
        t.peak = std::max(t.peak, t.totals[size_t(c)]);
        if (t.counts[size_t(c)] > 0)
            t.averages[size_t(c)] = t.totals[size_t(c)] / t.counts[size_t(c)];
    }
    return t;
}

}  // namespace quorva
