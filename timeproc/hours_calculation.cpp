#include "timeproc/hours_calculation.h"

#include "data/dataset.h"
#include "timeclock/punch_codes.h"
#include "shell/interaction.h"
#include "timeproc/report_text.h"

#include <cmath>

namespace quorva::timeproc {

using punch::ScheduleTime;

double roundToQuarterHour(double hours)
{
    const double whole = std::trunc(hours);
    const double f = hours - whole;
    if (f >= 0 && f < 0.125)
        return whole;
    if (f >= 0.125 && f < 0.375)
        return whole + 0.25;
    if (f >= 0.375 && f < 0.625)
        return whole + 0.5;
    if (f >= 0.625 && f < 0.875)
        return whole + 0.75;
    if (f >= 0.875 && f < 1)
        return whole + 1;
    return 0;  // a negative value with a fraction
}

double dayPay(const WorkSchedule& schedule, ScheduleMode mode, const DayResult& day)
{
    const double base = mode == ScheduleMode::Set ? day.actual : day.actual - day.overtime - day.doubletime;
    const double op = schedule.overPct;
    const double dp = schedule.doublePct;
    if (schedule.isSalaried()) {
        const double h = day.scheduled > 0 ? schedule.salary / 4.33 / 5 / day.scheduled : 0;
        if (schedule.isExempt())
            return h * day.actual;
        return op * h * day.overtime + base * h + dp * h * day.doubletime;
    }
    const double r = schedule.payRate;
    return r * base + op * r * day.overtime + dp * r * day.doubletime;
}

DayCalculator::DayCalculator(const WorkSchedule& schedule, CalcOptions options, Sink sink)
    : schedule_(schedule), options_(options), sink_(std::move(sink))
{
}

bool DayCalculator::add(const PunchRecord& punch)
{
    const int index = punch::punchCodeIndex(punch.occurrence);
    if (index == 0)
        return false;
    if (dayOpen_ && punch.date != date_)
        endDay();
    if (dayOpen_ && slots_[static_cast<size_t>(index)].present) {
        // A repeated code ends the day's row; the repeat begins the next row of the same date.
        slots_[static_cast<size_t>(index)].present = false;
        doublePunch_ = true;
        endDay();
    }
    if (!dayOpen_)
        startDay(punch);
    Slot& slot = slots_[static_cast<size_t>(index)];
    slot.present = true;
    slot.amount = punch.amount;
    slot.category = punch.category;
    slot.time = punch.time;
    return true;
}

void DayCalculator::finish()
{
    if (dayOpen_)
        endDay();
}

void DayCalculator::startDay(const PunchRecord& first)
{
    dayOpen_ = true;
    badge_ = first.badge;
    date_ = first.date;
    slots_ = {};
    doublePunch_ = false;
}

void DayCalculator::sum(int index, const Slot& slot, DayResult& day) const
{
    const double a = slot.amount;
    if (index <= 8) {
        const QString category = punch::normalizedCategory(slot.category);
        if (category == QLatin1String("OT")) {
            day.overtime += a;
        } else if (category == QLatin1String("DT")) {
            day.doubletime += a;
        } else if (category == QLatin1String("COMP")) {
            day.excused += a;
            day.actual += a;
        } else if (category == QLatin1String("TARD") || category == QLatin1String("UNEX")) {
            if (a >= 0) {
                day.excused += a;
            } else {
                day.actual += a;
                day.unexcused += a;
            }
        } else if (category == QLatin1String("EXLV")) {
            day.excused += a;
        } else if (a >= 0) {
            day.excused += a;
        }
        return;
    }
    const QString code = punch::punchCode(index).text();
    const auto is = [&code](std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            if (code == QLatin1String(c))
                return true;
        return false;
    };
    if (is({"9B", "9M"})) {
        day.unexcused += a;
        if (a < 0)
            day.actual += a;
    } else if (is({"9D", "9I", "9K"})) {
        day.excused += a;  // paid absences
    } else if (code == QLatin1String("9E")) {
        day.excused += a;
        day.actual += a;
    } else {  // 9A, 9C, 9F, 9G, 9H, 9J, 9L
        day.excused += a;
        if (a < 0)
            day.actual += a;
    }
}

void DayCalculator::endDay()
{
    DayResult day;
    day.badge = badge_;
    day.date = date_;
    day.scheduled = schedule_.scheduledHours();
    day.actual = day.scheduled;
    if (doublePunch_) {
        day.punches = QStringLiteral("Double Punches! ");
        day.missing = QStringLiteral("Invalid! ");
    }

    const auto present = [this](int index) { return slots_[static_cast<size_t>(index)].present; };
    for (int index = 1; index <= punch::PunchCodeCount; ++index) {
        const punch::PunchCode& code = punch::punchCode(index);
        if (present(index)) {
            day.punches += code.text();
            if (code.text() != QLatin1String("9M"))
                day.punches += QLatin1Char(',');
            sum(index, slots_[static_cast<size_t>(index)], day);
        } else if (index <= 2) {
            day.missing += QString::number(index) + QLatin1Char(',');
        } else if (index <= 8) {
            if (schedule_.isConfigured(code.measuredAgainst))
                day.missing += QString::number(index) + QLatin1Char(',');
        } else if (!present(2) && !day.missing.contains(QLatin1Char('9'))) {
            day.missing += QStringLiteral("9x");
        }
    }

    if (options_.mode == ScheduleMode::Floating) {
        // Times stay in their slots even when a repeat cleared the present flag.
        const auto hoursAt = [this](int index) { return secondsOfDay(slots_[static_cast<size_t>(index)].time) / 3600.0; };
        const double start = hoursAt(1);
        double end = hoursAt(2);
        if (end <= 0) {
            end = 0;
            for (int index = punch::PunchCode::FirstOther; index <= punch::PunchCodeCount; ++index)
                if (hoursAt(index) > 0) {
                    end = hoursAt(index);
                    break;
                }
        }
        const double lunchBack = hoursAt(6);
        const double lunchOut = hoursAt(5);
        day.actual = (end - start) - (lunchBack - lunchOut);
        if (options_.rounding == Rounding::QuarterHour)
            day.actual = roundToQuarterHour(day.actual);
        day.excused = 0;
        day.unexcused = 0;
        if (day.actual > 8)
            day.overtime = day.actual - 8;
        if (day.actual > 12) {
            day.doubletime = day.actual - 12;
            day.overtime = 4;
        }
    }

    const auto contains = [&day](int index) { return day.punches.contains(QString::number(index)); };
    bool complete = contains(1) && (contains(2) || contains(9));
    static constexpr std::array<std::pair<ScheduleTime, ScheduleTime>, 3> pairTimes{{
        {ScheduleTime::BreakOutA, ScheduleTime::BreakInA},
        {ScheduleTime::LunchOut, ScheduleTime::LunchIn},
        {ScheduleTime::BreakOutB, ScheduleTime::BreakInB},
    }};
    for (size_t p = 0; p < pairTimes.size(); ++p) {
        const punch::PunchPair pair = punch::punchPairs[p + 1];
        const bool both = contains(pair.first) && contains(pair.second);
        const bool neither = !contains(pair.first) && !contains(pair.second);
        const bool unconfigured =
            !schedule_.isConfigured(pairTimes[p].first) || !schedule_.isConfigured(pairTimes[p].second);
        if (!both && !neither && !unconfigured)
            complete = false;
    }
    day.complete = complete;
    day.pay = dayPay(schedule_, options_.mode, day);

    dayOpen_ = false;
    sink_(std::move(day));
}

QStringList CalcGrid::header() const
{
    QStringList head = {QStringLiteral("Date"),     QStringLiteral("Scheduled"),  QStringLiteral("Actual"),
                        QStringLiteral("Excused"),  QStringLiteral("Unexcused"),  QStringLiteral("Overtime"),
                        QStringLiteral("Doubletime"), QStringLiteral("Unadj. Pay"), QStringLiteral("Punches"),
                        QStringLiteral("Missing")};
    if (withBadge_)
        head.prepend(QStringLiteral("Badge/ID#"));
    return head;
}

int CalcGrid::column(const QString& head) const { return static_cast<int>(header().indexOf(head)); }

void CalcGrid::append(const DayResult& day, const DateFormat& dates)
{
    const auto hours = [](double v) { return GridCell{hoursText(v), v}; };
    std::vector<GridCell> cells;
    cells.reserve(11);
    if (withBadge_)
        cells.push_back({day.badge, {}});
    cells.push_back({dates.format(day.date), {}});
    cells.push_back(hours(day.scheduled));
    cells.push_back(day.actualShown() ? hours(day.actual) : GridCell{QStringLiteral("Invalid"), day.actual});
    cells.push_back(hours(day.excused));
    cells.push_back(hours(day.unexcused));
    cells.push_back(hours(day.overtime));
    cells.push_back(hours(day.doubletime));
    cells.push_back({payText(day.pay), day.pay});
    cells.push_back({day.punches, {}});
    cells.push_back({day.missing, {}});
    rows_.push_back(std::move(cells));
}

QStringList CalcGrid::rowTexts(int r) const
{
    QStringList texts;
    for (const GridCell& cell : row(r))
        texts << cell.text;
    return texts;
}

void CalcGrid::setText(int r, int c, const QString& text)
{
    GridCell& cell = rows_.at(static_cast<size_t>(r)).at(static_cast<size_t>(c));
    cell.text = text;
    bool ok = false;
    const double v = text.toDouble(&ok);
    cell.value = ok ? std::optional<double>(v) : std::nullopt;
}

namespace {

// The columns of a punch row, found once for a walk: a field reads the current row.
struct PunchFields {
    explicit PunchFields(Dataset& punches)
        : badge(punches.field("Badge/ID#")), date(punches.field("Date")), occurrence(punches.field("Occurrence")),
          amount(punches.field("Amount")), category(punches.field("Category")), time(punches.field("Time"))
    {
    }

    PunchRecord record() const
    {
        PunchRecord p;
        p.badge = badge.asString();
        p.date = date.asDate();
        p.occurrence = occurrence.asString();
        p.amount = amount.asFloat();
        p.category = category.asString();
        if (!time.isNull())
            p.time = time.asTime();
        return p;
    }

    Field badge, date, occurrence, amount, category, time;
};

}  // namespace

PunchRecord punchRecordAt(Dataset& punches)
{
    return PunchFields(punches).record();
}

void openPunchSelection(Dataset& punches, const Database& db, const QString& badge, const PunchSelection& selection,
                        const DateFormat& dates, Dataset* rowsOf)
{
    QueryDef query{tables::ClockPunches, {Condition::equals(QStringLiteral("Badge/ID#"), badge)}, {}, true};
    if (selection.isRange()) {
        query.orderBy = {QStringLiteral("Date"), QStringLiteral("Occurrence")};
        query.live = false;
    }
    punches.close();
    punches.setDatabase(db);
    punches.setDateFormat(dates);
    punches.setQuery(query);
    if (rowsOf)
        punches.openWithRowsOf(*rowsOf);
    else
        punches.open();
}

CalcRunCounts calculateRows(Dataset& punches, const WorkSchedule& schedule, CalcOptions options,
                            const PunchSelection& selection, CalcGrid& grid, const DateFormat& dates)
{
    CalcRunCounts counts;
    DayCalculator calculator(schedule, options, [&](DayResult&& day) {
        grid.append(day, dates);
        ++counts.rows;
    });
    if (punches.eof())
        return counts;
    const PunchFields fields(punches);
    const QString badge = fields.badge.asString().toUpper();
    for (; !punches.eof(); punches.next()) {
        if (fields.badge.asString().toUpper() != badge)
            break;
        if (selection.isRange()) {
            // The range is read ordered by date, blank dates first.
            const QDate date = fields.date.asDate();
            if (date.isValid() && date > *selection.to)
                break;
            if (!date.isValid() || date < *selection.from)
                continue;
        }
        // A row of no punch code is passed over before its other columns are read.
        if (punch::punchCodeIndex(fields.occurrence.asString()) == 0) {
            ++counts.skipped;
            continue;
        }
        calculator.add(fields.record());
    }
    calculator.finish();
    return counts;
}

QString skippedPunchesText(int skipped)
{
    if (skipped <= 0)
        return {};
    return skipped == 1 ? QStringLiteral("1 punch row was skipped: its Occurrence is not a punch code.")
                        : QStringLiteral("%1 punch rows were skipped: their Occurrence is not a punch code.").arg(skipped);
}

}  // namespace quorva::timeproc

namespace quorva::timeproc {

CalcRunCounts calculateEmployee(const Database& db, const QString& badge, const PunchSelection& selection,
                                CalcOptions options, CalcGrid& grid, Interaction& ui)
{
    if (options.mode == ScheduleMode::Set)
        options.rounding = Rounding::None;
    const DateFormat dates = ui.shortDateFormat();
    grid = CalcGrid(false);
    const WorkSchedule schedule = loadSchedule(db, badge);
    Dataset punches;
    openPunchSelection(punches, db, badge, selection, dates);
    const CalcRunCounts counts = calculateRows(punches, schedule, options, selection, grid, dates);
    if (const QString warning = skippedPunchesText(counts.skipped); !warning.isEmpty())
        ui.information(warning);
    return counts;
}

}  // namespace quorva::timeproc
