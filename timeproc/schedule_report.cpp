/*
 * Builds the schedule configuration report, as a list of text lines, from the current row of a
 * Work Schedule dataset. The report has a title, the badge line, the saved-on stamp and a blank
 * line, then one labelled line per column in a fixed order. Each value goes through valueText,
 * which picks its text from the type the value holds. An empty or inactive dataset gives blank
 * values but still gives every line.
 */
#include "timeproc/schedule_report.h"

#include "data/dataset.h"
#include "data/number_format.h"
#include "data/schema.h"

namespace quorva::timeproc {

namespace {

// A value as the report writes it: numbers with 2 decimals (every digit before the point
// kept), dates in the report's date format, times hh:mm:ss, texts as stored; blank as nothing.
QString valueText(Dataset& schedule, const QString& column, const DateFormat& dates)
{
    // With no current row to read, every value comes out blank, the badge included. The report
    // keeps its full length.
    if (schedule.isEmpty() || !schedule.isActive())
        return {};
    const Field f = schedule.field(column);
    const QVariant v = f.value();
    // The format follows the type the value holds, not the column it came from. For example, a
    // QTime of 7:05 gives "07:05:00", and any other type, texts included, goes through toString.
    switch (v.typeId()) {
    case QMetaType::Double: return formatFixed(v.toDouble(), 2);
    case QMetaType::QDate: return dates.format(v.toDate());
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

}  // namespace

QStringList scheduleConfigReport(Dataset& schedule, const ReportStamp& stamp)
{
    // Four heading lines come first, and the 22 items below follow them, so the report has 26
    // lines.
    QStringList lines;
    lines << QStringLiteral("Quorva Timeclock Schedule Configuration")
          << QStringLiteral("For Employee Badge/ID#: ") + valueText(schedule, col::Badge, stamp.dates)
          << stamp.savedOn() << QString();
    // Each pair is a label and its column, in print order. The columns are referenced by pointer
    // to the col constants. A new report line needs only a new pair here.
    const std::pair<const char*, const QString*> items[] = {
        {"Updated: ", &col::Update},
        {"Workweek Hours: ", &col::WorkWeek},
        {"Type (Hourly/Salaried): ", &col::Type},
        {"Pay Rate: ", &col::PayRate},
        {"Salary: ", &col::Salary},
        {"Exempt (Y/N): ", &col::Exempt},
        {"Pay Date: ", &col::PayDate},
        {"Clock In: ", &col::ClockIn},
        {"Clock Out: ", &col::ClockOut},
        {"Lunch Clockin: ", &col::LunchIn},
        {"Lunch Clockout: ", &col::LunchOut},
        {"Break A Clockin: ", &col::BreakInA},
        {"Break A Clockout: ", &col::BreakOutA},
        {"Break B Clockin: ", &col::BreakInB},
        {"Break B Clockout: ", &col::BreakOutB},
        {"Overtime Rate: ", &col::Overtime},
        {"Overtime Percent: ", &col::OverPct},
        {"Doubletime Rate: ", &col::Doubletime},
        {"Doubletime Percent: ", &col::DoublePct},
        {"Holiday Rate: ", &col::Holidayrate},
        {"Holiday Percent: ", &col::HolidayPct},
        {"Comment: ", &col::Comment},
    };
    for (const auto& [label, column] : items)
        lines << QString::fromLatin1(label) + valueText(schedule, *column, stamp.dates);
    return lines;
}

}  // namespace quorva::timeproc
