#include "reports/attendance_totals.h"

#include "data/number_format.h"
#include "data/schema.h"
#include "reports/print_layout.h"

#include <numeric>

namespace quorva {

QString AttendanceTotals::rowName(int category)
{
    static const char* const names[Count] = {"Vacation Taken", "Vacation Available", "Sick Taken",
                                             "Sick Available", "Tardy",              "Unexcused",
                                             "Excused",        "Comp Time",          "Other"};
    return category >= 0 && category < Count ? QString::fromLatin1(names[category]) : QString();
}

AttendanceTotals::Category AttendanceTotals::categoryOf(const QString& leaveCat)
{
    static const std::pair<const char*, Category> codes[] = {
        {"Vac-", VacTaken}, {"Vac+", VacAvailable}, {"Sic-", SickTaken}, {"Sic+", SickAvailable},
        {"Tard", Tardy},    {"UnEx", Unexcused},    {"ExLv", Excused},   {"Comp", CompTime},
    };
    for (const auto& [code, category] : codes)
        if (leaveCat == QLatin1String(code))
            return category;
    return Other;
}

const std::array<AttendanceTotals::Category, AttendanceTotals::Count>& AttendanceTotals::chartOrder()
{
    static const std::array<Category, Count> order = {VacAvailable, VacTaken, SickAvailable, SickTaken, Tardy,
                                                      Unexcused,    Excused,  CompTime,      Other};
    return order;
}

QString AttendanceTotals::pointName(int category)
{
    static const char* const names[Count] = {"Vac-", "Vac+", "Sic-", "Sic+", "Tard", "Unex", "Exlv", "Comp", "Other"};
    return category >= 0 && category < Count ? QString::fromLatin1(names[category]) : QString();
}

QString AttendanceTotals::figure(double hours)
{
    QString text = formatFixed(hours, 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QStringList attendanceTotalsLines(const AttendanceTotals& t)
{
    const auto line = [](const QString& name, const QString& count, const QString& avg, const QString& max,
                         const QString& total) {
        return name.leftJustified(20) + rightAligned(count, 15) + rightAligned(avg, 12) + rightAligned(max, 12)
               + rightAligned(total, 12);
    };
    QStringList lines;
    lines << line(QStringLiteral("Incident Type:"), QStringLiteral("No. Incidents:"), QStringLiteral("Averages:"),
                  QStringLiteral("Maximums:"), QStringLiteral("Totals:"));
    for (int c = 0; c < AttendanceTotals::Count; ++c)
        lines << line(AttendanceTotals::rowName(c), QString::number(t.counts[size_t(c)]),
                      AttendanceTotals::figure(t.averages[size_t(c)]), AttendanceTotals::figure(t.maximums[size_t(c)]),
                      AttendanceTotals::figure(t.totals[size_t(c)]));
    lines << line(QStringLiteral("Totals:"), QString::number(t.countSum()), AttendanceTotals::figure(t.averageSum()),
                  AttendanceTotals::figure(t.maximumSum()), AttendanceTotals::figure(t.totalSum()));
    return lines;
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
    for (int c = 0; c < AttendanceTotals::Count; ++c) {
        t.peak = std::max(t.peak, t.totals[size_t(c)]);
        if (t.counts[size_t(c)] > 0)
            t.averages[size_t(c)] = t.totals[size_t(c)] / t.counts[size_t(c)];
    }
    return t;
}

}  // namespace quorva
