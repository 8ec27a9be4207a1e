/*
 * Turns one employee's clock punch rows into one calculated row per day and collects those rows in
 * a grid. calculateEmployee loads the work schedule, opens the punch selection and hands it to
 * calculateRows. calculateRows reads each row once through PunchFields, stops at another badge or
 * past the date range, skips rows without a punch code and feeds the rest to a DayCalculator. The
 * calculator fills one slot per code until the date changes or a code repeats. endDay then builds
 * the Punches and Missing texts, sums the hours, decides completeness and pay, and hands the
 * DayResult to a sink that appends it to the CalcGrid.
 */
#include "timeproc/hours_calculation.h"

#include "data/dataset.h"
#include "timeclock/punch_codes.h"
#include "interaction/interaction.h"
#include "timeproc/report_text.h"

#include <cmath>
#include <stdexcept>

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

namespace {

// In Set mode every actual hour is paid at the base rate and the overtime and doubletime premiums
// come on top. Otherwise overtime and doubletime are first taken out of the base. Hourly example:
// rate 20, actual 10, overtime 2, overPct 1.5, not Set gives 20*8 + 1.5*20*2 = 220. An exempt
// salaried day pays the salaried hourly figure times actual hours, with no premiums.
double payOf(const WorkSchedule& schedule, bool salaried, bool exempt, ScheduleMode mode, const DayResult& day)
{
    const double base = mode == ScheduleMode::Set ? day.actual : day.actual - day.overtime - day.doubletime;
    const double op = schedule.overPct;
    const double dp = schedule.doublePct;
    if (salaried) {
        // The salary is spread over 4.33 weeks, 5 days and the scheduled hours: 5196 with 8
        // scheduled hours gives 5196/4.33/5/8 = 30 per hour. With zero scheduled hours the rate is
        // 0, so salaried pay is 0 rather than a division by zero.
        const double h = day.scheduled > 0 ? schedule.salary / 4.33 / 5 / day.scheduled : 0;
        if (exempt)
            return h * day.actual;
        return op * h * day.overtime + base * h + dp * h * day.doubletime;
    }
    const double r = schedule.payRate;
    return r * base + op * r * day.overtime + dp * r * day.doubletime;
}

}  // namespace

// Exempt only counts for a salaried schedule, the same rule the calculator's constructor applies.
double dayPay(const WorkSchedule& schedule, ScheduleMode mode, const DayResult& day)
{
    const bool salaried = schedule.isSalaried();
    return payOf(schedule, salaried, salaried && schedule.isExempt(), mode, day);
}

// The scheduled hours and the salaried and exempt flags are worked out once here and reused for
// every day.
DayCalculator::DayCalculator(const WorkSchedule& schedule, CalcOptions options, Sink sink)
    : schedule_(schedule),
      scheduledHours_(schedule.scheduledHours()),
      salaried_(schedule.isSalaried()),
      exempt_(salaried_ && schedule.isExempt()),
      options_(options),
      sink_(std::move(sink))
{
}

bool DayCalculator::add(const PunchRecord& punch) { return add(punch, punch::punchCodeIndex(punch.occurrence)); }

// Returns false and ignores the punch when the index is outside 1 to PunchCodeCount; index 0 is a
// non-code. A new date closes the open day first. A code already present in the open day also
// closes it, as a double punch.
bool DayCalculator::add(const PunchRecord& punch, int index)
{
    if (index <= 0 || index > punch::PunchCodeCount)
        return false;
    if (dayOpen_ && punch.date != date_)
        endDay();
    if (dayOpen_ && slots_[static_cast<size_t>(index)].present) {
        // A repeated code ends the day's row; the repeat begins the next row of the same date.
        slots_[static_cast<size_t>(index)].present = false;
        // Set before endDay so that the closing row gets the Double Punches and Invalid texts;
        // startDay clears it again for the row the repeat begins.
        doublePunch_ = true;
        endDay();
    }
    if (!dayOpen_)
        startDay(punch);
    Slot& slot = slots_[static_cast<size_t>(index)];
    slot.present = true;
    slot.amount = punch.amount;
    // Only codes 1 to 8 carry their stored category; sum() handles later codes by their index
    // instead.
    slot.category = index <= 8 ? punch::categoryCode(punch.category) : punch::CategoryCode::Other;
    slot.time = punch.time;
    return true;
}

// Must be called after the last add, or the last open day never reaches the sink.
void DayCalculator::finish()
{
    if (dayOpen_)
        endDay();
}

void DayCalculator::startDay(const PunchRecord& first)
{
    dayOpen_ = true;
    if (badge_ != first.badge)  // the rows of one employee share one text
        badge_ = first.badge;
    date_ = first.date;
    // Resets every slot, times included, so nothing carries over from the previous day.
    slots_ = {};
    doublePunch_ = false;
}

void DayCalculator::sum(int index, const Slot& slot, DayResult& day) const
{
    using punch::CategoryCode;
    const double a = slot.amount;
    if (index <= 8) {
        switch (slot.category) {
        case CategoryCode::Overtime: day.overtime += a; break;
        case CategoryCode::Doubletime: day.doubletime += a; break;
        case CategoryCode::Comp:
            day.excused += a;
            day.actual += a;
            break;
        case CategoryCode::Tardy:
        case CategoryCode::Unexcused:
            if (a >= 0) {
                day.excused += a;
            } else {
                day.actual += a;
                day.unexcused += a;
            }
            break;
        case CategoryCode::Excused: day.excused += a; break;
        default:
            // A negative amount of any other category is counted nowhere.
            if (a >= 0)
                day.excused += a;
            break;
        }
        return;
    }
    switch (index) {
    case 10:  // 9B
    case 21:  // 9M
        day.unexcused += a;
        if (a < 0)
            day.actual += a;
        break;
    case 12:  // 9D
    case 17:  // 9I
    case 19:  // 9K: paid absences
        day.excused += a;
        break;
    case 13:  // 9E
        day.excused += a;
        day.actual += a;
        break;
    default:  // 9A, 9C, 9F, 9G, 9H, 9J, 9L
        day.excused += a;
        if (a < 0)
            day.actual += a;
        break;
    }
}

namespace {

// A short Latin-1 text built in place.
template <size_t N>
struct TextBuffer {
    char chars[N];
    size_t size = 0;

    // The buffer never grows, so each caller sizes N for the longest text it can append.
    void append(const char* text)
    {
        while (*text)
            chars[size++] = *text++;
    }
    void append(char c) { chars[size++] = c; }
    QLatin1StringView view() const { return QLatin1StringView(chars, qsizetype(size)); }
};

// The text of a buffer, sharing `last` when it reads the same; an empty text stays null.
template <size_t N>
QString sharedText(const TextBuffer<N>& buffer, QString& last)
{
    if (buffer.size == 0)
        return QString();
    // Comparing first lets consecutive days with the same text share one QString instead of
    // building a new one for each day.
    if (last != buffer.view())
        last = QString(buffer.view());
    return last;
}

}  // namespace

// Builds the closing day's row in this order: the texts and sums from the slots, the Floating
// recomputation, completeness and then pay, so pay sees the final hours. The day is marked closed
// before the sink runs.
void DayCalculator::endDay()
{
    DayResult day;
    day.badge = badge_;
    day.date = date_;
    day.scheduled = scheduledHours_;
    day.actual = day.scheduled;

    // "Double Punches! " and every code with its comma: 16 + 8 * 2 + 13 * 3 characters at most.
    TextBuffer<80> punches;
    // "Invalid! " plus eight digit-and-comma pairs plus "9x" comes to at most 9 + 16 + 2 = 27
    // characters.
    TextBuffer<32> missing;
    if (doublePunch_) {
        punches.append("Double Punches! ");
        missing.append("Invalid! ");
    }
    const auto present = [this](int index) { return slots_[static_cast<size_t>(index)].present; };
    bool anyOther = false;        // a code 9A to 9M was punched
    bool otherMissing = false;    // a code 9A to 9M was not
    const auto& codes = punch::punchCodes();
    for (int index = 1; index <= punch::PunchCodeCount; ++index) {
        const punch::PunchCode& code = codes[static_cast<size_t>(index - 1)];
        if (present(index)) {
            punches.append(code.code);
            if (index != punch::PunchCodeCount)  // no comma after 9M
                punches.append(',');
            sum(index, slots_[static_cast<size_t>(index)], day);
            if (index >= punch::PunchCode::FirstOther)
                anyOther = true;
        } else if (index <= 2 || (index <= 8 && schedule_.isConfigured(code.measuredAgainst))) {
            missing.append(char('0' + index));
            missing.append(',');
        } else if (index >= punch::PunchCode::FirstOther) {
            otherMissing = true;
        }
    }
    // One "9x" for the codes 9A to 9M when the day has no clock-out.
    if (otherMissing && !present(2))
        missing.append("9x");
    day.punches = sharedText(punches, lastPunches_);
    day.missing = sharedText(missing, lastMissing_);

    // Floating mode measures hours from the punch times: slot 2 minus slot 1, less slot 6 minus
    // slot 5. For example, 8:00 to 17:30 less 12:00 to 12:30 gives 9.5 - 0.5 = 9. Without a
    // positive slot-2 time, the first positive time among 9A to 9M is the end. The summed excused
    // and unexcused hours are discarded.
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
        // Above 8 hours the excess is overtime. Above 12 the excess over 12 is doubletime and
        // overtime is fixed at 4, so 13 hours gives 4 overtime and 1 doubletime.
        if (day.actual > 8)
            day.overtime = day.actual - 8;
        if (day.actual > 12) {
            day.doubletime = day.actual - 12;
            day.overtime = 4;
        }
    }

    // Whether the Punches text holds a digit 1 to 9: the digit's own code for 1 to 8, any of
    // the codes 9A to 9M for 9.
    const auto contains = [&](int digit) { return digit == 9 ? anyOther : present(digit); };
    // A day starts complete when it has a clock-in and either a clock-out or any code from 9A to
    // 9M. Each break or lunch pair whose two schedule times are both configured must then have
    // both of its punches or neither. A lunch-out punch without the lunch-in punch, with lunch
    // configured, makes the day incomplete.
    bool complete = contains(1) && (contains(2) || contains(9));
    static constexpr std::array<std::pair<ScheduleTime, ScheduleTime>, 3> pairTimes{{
        {ScheduleTime::BreakOutA, ScheduleTime::BreakInA},
        {ScheduleTime::LunchOut, ScheduleTime::LunchIn},
        {ScheduleTime::BreakOutB, ScheduleTime::BreakInB},
    }};
    for (size_t p = 0; p < pairTimes.size(); ++p) {
        // punchPairs is read from index 1, matching the three schedule time pairs above in order.
        const punch::PunchPair pair = punch::punchPairs[p + 1];
        const bool both = contains(pair.first) && contains(pair.second);
        const bool neither = !contains(pair.first) && !contains(pair.second);
        const bool unconfigured =
            !schedule_.isConfigured(pairTimes[p].first) || !schedule_.isConfigured(pairTimes[p].second);
        if (!both && !neither && !unconfigured)
            complete = false;
    }
    day.complete = complete;
    day.pay = payOf(schedule_, salaried_, exempt_, options_.mode, day);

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

// Gives -1 when the heading is not one of the grid's columns.
int CalcGrid::column(const QString& head) const { return static_cast<int>(header().indexOf(head)); }

void CalcGrid::clear()
{
    rows_.clear();
    dateFormats_.clear();
    edited_.clear();
}

// Each row stores an index into a table of distinct formats. The last format is checked first, so
// consecutive appends with one format find it at once; otherwise the table is searched, and an
// unknown format is appended.
size_t CalcGrid::dateFormatIndex(const DateFormat& dates)
{
    if (!dateFormats_.empty() && dateFormats_.back() == dates)
        return dateFormats_.size() - 1;
    for (size_t i = 0; i < dateFormats_.size(); ++i)
        if (dateFormats_[i] == dates)
            return i;
    dateFormats_.push_back(dates);
    return dateFormats_.size() - 1;
}

void CalcGrid::append(const DayResult& day, const DateFormat& dates) { append(DayResult(day), dates); }

void CalcGrid::append(DayResult&& day, const DateFormat& dates)
{
    const size_t format = dateFormatIndex(dates);
    rows_.push_back({std::move(day), format});
}

CalcGrid::RowView CalcGrid::row(int r) const
{
    if (r < 0 || r >= rowCount())
        throw std::out_of_range("CalcGrid: no such row");
    return RowView(*this, r);
}

GridCell CalcGrid::cell(int r, int c) const
{
    const Row& row = rows_.at(static_cast<size_t>(r));
    if (c < 0 || c >= columnCount())
        throw std::out_of_range("CalcGrid: no such column");
    // The emptiness check skips the map lookup while nothing has been edited.
    if (!edited_.empty())
        if (const auto it = edited_.find({r, c}); it != edited_.end())
            return it->second;
    const DayResult& day = row.day;
    const auto hours = [](double v) { return GridCell{hoursText(v), v}; };
    // Without a badge column c is shifted by one, so the case numbers stay the same for both
    // layouts.
    switch (withBadge_ ? c : c + 1) {
    case 0: return {day.badge, {}};
    case 1: return {dateFormats_[row.dateFormat].format(day.date), {}};
    case 2: return hours(day.scheduled);
    case 3: return day.actualShown() ? hours(day.actual) : GridCell{QStringLiteral("Invalid"), day.actual};
    case 4: return hours(day.excused);
    case 5: return hours(day.unexcused);
    case 6: return hours(day.overtime);
    case 7: return hours(day.doubletime);
    case 8: return {payText(day.pay), day.pay};
    case 9: return {day.punches, {}};
    default: return {day.missing, {}};
    }
}

QStringList CalcGrid::rowTexts(int r) const
{
    QStringList texts;
    texts.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        texts << text(r, c);
    return texts;
}

// Stores the typed text as an override of the cell. The number is kept only when the text parses
// as a double, so "7.5" keeps 7.5 and "n/a" keeps none. The edits are keyed by position, and
// clear() drops them together with the rows.
void CalcGrid::setText(int r, int c, const QString& text)
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        throw std::out_of_range("CalcGrid: no such cell");
    bool ok = false;
    const double v = text.toDouble(&ok);
    edited_[{r, c}] = GridCell{text, ok ? std::optional<double>(v) : std::nullopt};
}

namespace {

// Whether text.toUpper() == upper, without building the upper-case text when `text` is ASCII.
bool equalsInUpperCase(const QString& text, const QString& upper)
{
    // Any non-ASCII character falls back to toUpper(), whose result may change length. Otherwise
    // each lowercase ASCII letter is shifted by 0x20 before comparing, so "ab12" matches "AB12".
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return text.toUpper() == upper;
    // ASCII keeps its length in upper case.
    if (text.size() != upper.size())
        return false;
    const QChar* u = upper.constData();
    for (const QChar c : text) {
        const char16_t x = c.unicode();
        if ((x >= u'a' && x <= u'z' ? char16_t(x - 0x20) : x) != (u++)->unicode())
            return false;
    }
    return true;
}

}  // namespace

PunchFields::PunchFields(Dataset& punches)
    : badge(punches.field(col::Badge)), date(punches.field(col::Date)), occurrence(punches.field(col::Occurrence)),
      amount(punches.field(col::Amount)), category(punches.field(col::Category)), time(punches.field(col::Time))
{
}

PunchRecord PunchFields::record() const
{
    PunchRecord p;
    p.badge = badge.asString();
    p.date = date.asDate();
    p.occurrence = occurrence.asString();
    readRest(p);
    return p;
}

void PunchFields::readRest(PunchRecord& p) const
{
    p.amount = amount.asFloat();
    p.category = category.asString();
    // One read of the time: a stored value of another kind is left to asTime() to report.
    const QVariant t = time.value();
    // A null stored time leaves the record with no time.
    if (t.isNull())
        p.time.reset();
    else
        p.time = t.typeId() == QMetaType::QTime ? t.toTime() : time.asTime();
}

PunchRecord punchRecordAt(Dataset& punches)
{
    return PunchFields(punches).record();
}

// The query is filtered on the badge. For a date range it is ordered by date and then occurrence,
// with live turned off; calculateRows relies on that order to stop at the first date past the
// range. The dataset is closed first, so one already open can be pointed at this selection.
void openPunchSelection(Dataset& punches, const Database& db, const QString& badge, const PunchSelection& selection,
                        const DateFormat& dates, Dataset* rowsOf)
{
    QueryDef query{tables::ClockPunches, {Condition::equals(col::Badge, badge)}, {}, true};
    if (selection.isRange()) {
        query.orderBy = {col::Date, col::Occurrence};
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

// Works from the dataset's current row onward and stops at the first row whose badge differs,
// ignoring case, from the badge of the starting row. For a range it also stops at the first dated
// row after selection.to. Returns the number of day rows appended and the number of skipped rows.
CalcRunCounts calculateRows(Dataset& punches, const WorkSchedule& schedule, CalcOptions options,
                            const PunchSelection& selection, CalcGrid& grid, const DateFormat& dates)
{
    CalcRunCounts counts;
    DayCalculator calculator(schedule, options, [&](DayResult&& day) {
        grid.append(std::move(day), dates);
        ++counts.rows;
    });
    if (punches.eof())
        return counts;
    const PunchFields fields(punches);
    // The starting row's badge is upper-cased once here and every later row is compared against
    // it.
    const QString badge = fields.badge.asString().toUpper();
    PunchRecord p;
    QString lastBadge;  // the last badge text found equal: rows often share one text
    for (; !punches.eof(); punches.next()) {
        // Each column of a row is read once.
        p.badge = fields.badge.asString();
        // The same data pointer and size means this is the very text already found equal, so the
        // case-insensitive compare is skipped.
        if (p.badge.constData() != lastBadge.constData() || p.badge.size() != lastBadge.size()) {
            if (!equalsInUpperCase(p.badge, badge))
                break;
            lastBadge = p.badge;
        }
        bool dateRead = false;
        if (selection.isRange()) {
            // The range is read ordered by date, blank dates first.
            p.date = fields.date.asDate();
            dateRead = true;
            if (p.date.isValid() && p.date > *selection.to)
                break;
            // Blank and too-early dates are passed over with continue rather than stopping the
            // run.
            if (!p.date.isValid() || p.date < *selection.from)
                continue;
        }
        // A row of no punch code is passed over before its other columns are read.
        p.occurrence = fields.occurrence.asString();
        const int index = punch::punchCodeIndex(p.occurrence);
        // Rows whose occurrence is not a punch code are counted for the warning shown afterwards.
        if (index == 0) {
            ++counts.skipped;
            continue;
        }
        if (!dateRead)
            p.date = fields.date.asDate();
        fields.readRest(p);
        // The index is passed along so that the occurrence text is not parsed a second time.
        calculator.add(p, index);
    }
    calculator.finish();
    return counts;
}

QString skippedPunchesText(int skipped)
{
    // Gives no text for zero or fewer, and the singular form for exactly one.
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
    // Set mode never rounds, whatever rounding the caller passed.
    if (options.mode == ScheduleMode::Set)
        options.rounding = Rounding::None;
    const DateFormat dates = ui.shortDateFormat();
    // Replacing the grid drops any earlier rows and edits and leaves out the Badge/ID# column.
    grid = CalcGrid(false);
    const WorkSchedule schedule = loadSchedule(db, badge);
    Dataset punches;
    openPunchSelection(punches, db, badge, selection, dates);
    const CalcRunCounts counts = calculateRows(punches, schedule, options, selection, grid, dates);
    // The skipped-row warning is shown through ui only when at least one row was skipped.
    if (const QString warning = skippedPunchesText(counts.skipped); !warning.isEmpty())
        ui.information(warning);
    return counts;
}

}  // namespace quorva::timeproc
