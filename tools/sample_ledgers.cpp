// The leave side of the sample: the status configuration of the ten status types and about a
// year of ledger per employee. Grants and balances come from the program's own accrual and
// ledger rules, so the rows are what the anniversary updates and the new incident dialog
// would have written, and a recalculation finds nothing to change.

#include "tools/sample_generator.h"

#include "data/schema.h"
#include "leave/accrual.h"
#include "leave/ledger_rules.h"

#include <algorithm>
#include <cmath>

namespace quorva::sample {

namespace {

// The accrual rule of one status type, by year of service. All hours divide evenly by the
// type's periods into quarter hours, so periodic grants and balances stay exact.
struct StatusType {
    const char* code;
    char period;                 // A C Q M S W
    std::array<double, 5> vac;   // years 0-1, 2-4, 5-9, 10-14, 15 and more
    double sic;
    bool vacc, sacc;             // accumulate without limit
    double vaccFactor;           // vacation limit as a multiple of the year's hours
    double saccTo;               // sick limit
};

// Each type names its own status configuration table. The vac array is indexed by the band that
// ruleFor works out from the year of service, while sic stays the same every year.
const std::array<StatusType, 10> kStatusTypes = {{
    {"E1", 'A', {80, 80, 120, 160, 200}, 40, false, true, 1.5, 0},
    {"E2", 'C', {80, 120, 120, 160, 160}, 40, false, false, 2.0, 240},
    {"H1", 'M', {48, 72, 96, 120, 144}, 48, false, true, 1.5, 0},
    {"H2", 'S', {52, 78, 104, 130, 130}, 52, false, false, 1.5, 240},
    {"O1", 'Q', {40, 80, 120, 120, 160}, 40, true, true, 0, 0},
    {"O2", 'M', {48, 72, 96, 96, 120}, 36, false, false, 2.0, 144},
    {"S1", 'M', {96, 96, 120, 144, 168}, 48, false, true, 1.5, 0},
    {"S2", 'W', {52, 78, 104, 130, 156}, 52, false, false, 1.5, 240},
    {"T1", 'W', {0, 26, 52, 52, 52}, 26, false, false, 0, 40},
    {"T2", 'Q', {0, 0, 40, 40, 40}, 16, false, false, 0, 24},
}};

constexpr int kConfigYears = 31;  // rows for years of service 0 to 30

// An unknown code falls back to the first type, E1, and does not throw.
const StatusType& statusType(const QString& code)
{
    for (const auto& t : kStatusTypes)
        if (code == QLatin1String(t.code))
            return t;
    return kStatusTypes[0];
}

QString flag(bool yes)
{
    return yes ? QStringLiteral("Y") : QStringLiteral("N");
}

// The status configuration row of a type for one year of service.
StatusConfigRow ruleFor(const StatusType& t, int year)
{
    // Years 0 and 1 use band 0, years 2 to 4 use band 1, and so on. For example, year 7 of H1
    // gives band 2, which is 96 vacation hours.
    const int band = year < 2 ? 0 : year < 5 ? 1 : year < 10 ? 2 : year < 15 ? 3 : 4;
    StatusConfigRow r;
    r.year = year;
    r.vac = t.vac[size_t(band)];
    r.sic = t.sic;
    r.period = QString(QLatin1Char(t.period));
    r.vAcc = flag(t.vacc);
    r.sAcc = flag(t.sacc);
    r.cAcc = flag(false);
    // This is the vacation limit. It is 0 when the type accumulates freely, otherwise the year's
    // hours times vaccFactor, or 40 when the factor is 0. E1 in year 0 gives 80 × 1.5 = 120, and
    // T1 gives 40.
    r.vAccTo = t.vacc ? 0 : (t.vaccFactor > 0 ? r.vac * t.vaccFactor : 40);
    r.sAccTo = t.sacc ? 0 : t.saccTo;
    return r;
}

// A flag that accumulationFlag cannot read counts as not accumulating.
bool accumulates(const QString& accFlag)
{
    return accumulationFlag(accFlag).value_or(false);
}

// An unknown period code falls back to the first entry of updatePeriods().
const UpdatePeriod& updatePeriod(const QString& code)
{
    const UpdatePeriod* period = findUpdatePeriod(code);
    return period ? *period : updatePeriods().front();
}

// The order matters: the ledger sort treats every kind up to Periodic as a grant and puts it
// before the other rows of the same day.
enum class EventKind { Forward, Probation, Periodic, Vacation, Sick, Tardy, Unexcused, Excused, Comp, Note };

struct Event {
    QDate date;
    EventKind kind;
    double hours = 0;
    QString excuse;
    double sickHours = 0;  // the sick part of a balance forward
};

// Empty reasons give a blank excuse, because RowWriter stores empty text as null.
const std::array kVacationWhy = {"Vacation", "Family trip", "Personal day", "Long weekend", "Vacation", ""};
const std::array kSickWhy = {"Flu", "Doctor visit", "Sick child", "Dental work", "Migraine", "Cold", ""};
const std::array kTardyWhy = {"Traffic", "Car trouble", "Overslept", "Bus late", "Snow", "", "", "Flat tire"};
const std::array kUnexcusedWhy = {"Left early", "No call no show", "Extended lunch", "Left without notice"};
const std::array kExcusedWhy = {"Jury duty", "Funeral", "Doctor visit", "School meeting", "Court appearance"};
const std::array kNoteWhy = {"Verbal warning", "Reviewed balances", "Called in late", "Schedule change",
                             "Written warning", "Safety training"};

}  // namespace

// Writes one table per status type, named by its code, with 31 rows for years of service 0 to 30.
// Each table is committed on its own.
void Generator::writeStatusConfiguration()
{
    for (const auto& type : kStatusTypes) {
        RowWriter w(db_.table(QString::fromLatin1(type.code)));
        WalkTransaction tx(w.file());
        // Column indexes are looked up once per table, and a missing column throws EngineError.
        // Comp and CAccTo are written as StatusConfigRow holds them, because ruleFor does not set
        // them.
        const int cYear = w.column(col::Year), cVac = w.column(col::Vac),
                  cSic = w.column(col::Sic), cComp = w.column(col::Comp),
                  cPeriod = w.column(col::Period), cVAcc = w.column(col::VAcc),
                  cSAcc = w.column(col::SAcc), cCAcc = w.column(col::CAcc),
                  cVAccTo = w.column(col::VAccTo), cSAccTo = w.column(col::SAccTo),
                  cCAccTo = w.column(col::CAccTo);
        for (int year = 0; year < kConfigYears; ++year) {
            const StatusConfigRow r = ruleFor(type, year);
            w.number(cYear, r.year);
            w.number(cVac, r.vac);
            w.number(cSic, r.sic);
            w.number(cComp, r.comp);
            w.text(cPeriod, r.period);
            w.text(cVAcc, r.vAcc);
            w.text(cSAcc, r.sAcc);
            w.text(cCAcc, r.cAcc);
            w.number(cVAccTo, r.vAccTo);
            w.number(cSAccTo, r.sAccTo);
            w.number(cCAccTo, r.cAccTo);
            w.insert();
        }
        tx.commit();
    }
}

// All employees share one transaction. Besides writing rows, this sets probation, sickUpdate,
// absent and halfDay on each Employee, and the later tables read those values.
void Generator::writeLedgers()
{
    RowWriter w(db_.table(tables::Incidents));
    WalkTransaction tx(w.file());
    for (Employee& e : staff_)
        writeLedger(w, e);
    tx.commit();
}

void Generator::writeLedger(RowWriter& w, Employee& e)
{
    const StatusType& type = statusType(e.status);
    const QDate end = e.terminated.isValid() ? std::min(e.terminated, today_) : today_;
    const QDate yearAgo = today_.addDays(-365);
    const QDate probationEnd = e.hired.addDays(90);

    std::vector<Event> events;
    QDate from;  // incidents are spread from here to end
    QDate lastUpdate;
    // There are three cases. Anyone hired over 365 days ago starts from a balance forward a year
    // back. Anyone hired within the last 97 days is still on probation and gets no grant. Anyone
    // in between gets the probation update.
    if (e.hired <= yearAgo) {
        // Balances brought forward from the ledger kept before this one.
        const StatusConfigRow r = ruleFor(type, int(e.hired.daysTo(yearAgo) / 365));
        // This is what may be carried in. For H2 in year 0, vacation is min(52, 78) = 52 and sick
        // is min(52, 240) = 52. A freely accumulating sick type such as E1 allows twice its 40,
        // which is 80.
        const double vacCap = accumulates(r.vAcc) ? r.vac : std::min(r.vac, r.vAccTo);
        const double sickCap = accumulates(r.sAcc) ? 2 * r.sic : std::min(r.sic, r.sAccTo);
        // A random share of the cap, floored to quarter hours: 0.37 of 80 is 29.6, times 4 is
        // 118.4, floored to 118, divided by 4 gives 29.5.
        Event fwd{yearAgo, EventKind::Forward, std::floor(rng_.unit() * vacCap * 4) / 4,
                  QStringLiteral("Balance Forward")};
        fwd.sickHours = std::floor(rng_.unit() * sickCap * 4) / 4;
        events.push_back(fwd);
        from = yearAgo;
        lastUpdate = yearAgo;
    } else if (probationEnd.addDays(7) > today_) {
        e.probation = true;  // still on probation, or its update is still waiting
        from = e.hired;
    } else {
        // The update lands 1 to 4 days after probation ends, moved forward to a weekday. If that
        // is past the end date, no grant is written and lastUpdate stays invalid, so no periodic
        // grants follow.
        const QDate done = nextWeekday(probationEnd.addDays(rng_.between(1, 4)));
        if (done <= end) {
            events.push_back({done, EventKind::Probation, 0, QStringLiteral("Probation End Update")});
            lastUpdate = done;
        }
        from = e.hired;
    }
    // sickUpdate stays at the probation end unless an update was written, and each periodic update
    // below moves it on.
    e.sickUpdate = e.probation || !lastUpdate.isValid() ? probationEnd : lastUpdate;

    // Periodic accrual updates after the balance forward or the probation update.
    if (!e.probation && lastUpdate.isValid()) {
        // Checks every day after the last update, and each due day becomes the new last update.
        for (QDate d = lastUpdate.addDays(1); d <= end; d = d.addDays(1)) {
            bool due = false;
            switch (type.period) {
            case 'W': due = d.dayOfWeek() == 1; break;
            // Every other Monday, chosen by an even count of whole weeks in the Julian day number.
            case 'S': due = d.dayOfWeek() == 1 && (d.toJulianDay() / 7) % 2 == 0; break;
            case 'A': {
                // The day after the anniversary (29 February falls back to the 28th).
                const int days = QDate(d.year(), e.hired.month(), 1).daysInMonth();
                // Example: someone hired on 29 February, in a year when February has 28 days, has
                // the anniversary on the 28th and the update on 1 March.
                due = d == QDate(d.year(), e.hired.month(), std::min(e.hired.day(), days)).addDays(1);
                break;
            }
            default: {
                // The first weekday of the month, of a quarter's month, or of January.
                const bool first = isWeekday(d) && (d.day() == 1 || (d.dayOfWeek() == 1 && d.day() <= 3));
                const int m = d.month();
                // Q updates in January, April, July and October, and C only in January. Any other
                // code that reaches this case is never due.
                due = first && (type.period == 'M' || (type.period == 'Q' && (m - 1) % 3 == 0) ||
                                (type.period == 'C' && m == 1));
            }
            }
            if (due) {
                events.push_back({d, EventKind::Periodic, 0, updatePeriod(QString(QLatin1Char(type.period))).updateText});
                e.sickUpdate = d;
                lastUpdate = d;
            }
        }
    }

    // The incidents of the period, fewer for a shorter one. Days away are never drawn twice.
    const double share = std::clamp(double(from.daysTo(end)) / 365.0, 0.0, 1.0);
    const auto scaled = [&](int count) { return int(std::lround(count * share)); };
    const double a = e.attendance;
    QSet<qint64> booked;
    // Draws count events of one kind, calling hoursOf once per event. Vacation, sick and comp are
    // away days, and their whole span is booked so that no two away events share a day.
    const auto add = [&](int count, EventKind kind, auto hoursOf, const auto& reasons) {
        for (int i = 0; i < count; ++i) {
            const double hours = hoursOf();
            const bool away = kind == EventKind::Vacation || kind == EventKind::Sick || kind == EventKind::Comp;
            const int span = hours >= 40 ? 5 : 1;
            QDate d;
            // Each event gets up to 8 draws. An empty date range ends the whole add call.
            for (int attempt = 0; attempt < 8 && !d.isValid(); ++attempt) {
                d = randomWeekday(from.addDays(1), end);
                if (!d.isValid())
                    return;
                if (span > 1)
                    d = d.addDays(1 - d.dayOfWeek());  // a week off starts on a Monday
                for (int k = 0; away && d.isValid() && k < span; ++k)
                    if (d <= from || booked.contains(d.toJulianDay() + k))
                        d = QDate();
            }
            // An event with no free day after 8 draws is dropped.
            if (!d.isValid())
                continue;
            for (int k = 0; away && k < span; ++k)
                booked.insert(d.toJulianDay() + k);
            events.push_back({d, kind, hours, QString::fromLatin1(rng_.pick(reasons))});
        }
    };
    // Vacation: most of the year's entitlement, as weeks, days and half days.
    const StatusConfigRow current = ruleFor(type, std::min(int(e.hired.daysTo(end) / 365), kConfigYears - 1));
    // The vacation to take is 40% to 100% of the year's hours, scaled by share and rounded to
    // whole 4-hour steps. Example: 80 hours, share 1 and unit 0.5 give 80 × 0.7 = 56.
    for (double left = std::round(current.vac * share * (0.4 + 0.6 * rng_.unit()) / 4) * 4; left >= 4;) {
        // A full week is taken only when 40 hours are left, and then with a 30% chance. Otherwise
        // it is mostly 8-hour days, with 4-hour half days for the rest.
        const double hours = left >= 40 && rng_.chance(0.3) ? 40 : left >= 8 && rng_.chance(0.85) ? 8 : 4;
        if (hours == 40)
            add(1, EventKind::Vacation, [] { return 40.0; }, std::array{"Vacation week", "Family vacation"});
        else
            add(1, EventKind::Vacation, [hours] { return hours; }, kVacationWhy);
        left -= hours;
    }
    // Worse attendance raises the upper bound: an attendance of 0.6 allows up to 2 + 3 = 5 full
    // sick days before scaling.
    add(scaled(rng_.between(0, 2 + int(a * 5))), EventKind::Sick, [] { return 8.0; }, kSickWhy);
    add(scaled(rng_.between(0, 2)), EventKind::Sick, [] { return 4.0; }, kSickWhy);
    add(scaled(rng_.between(0, 1 + int(a * 10))), EventKind::Tardy,
        [this] { return rng_.pick(std::array{0.25, 0.25, 0.5, 0.75, 1.0}); }, kTardyWhy);
    add(scaled(rng_.between(0, a > 0.4 ? 3 : 1)), EventKind::Unexcused,
        [this] { return double(rng_.between(1, 4)); }, kUnexcusedWhy);
    add(scaled(rng_.between(0, 2)), EventKind::Excused,
        [this] { return rng_.pick(std::array{2.0, 3.0, 4.0, 8.0}); }, kExcusedWhy);
    if (rng_.chance(0.1))
        add(1, EventKind::Comp, [this] { return rng_.chance(0.5) ? 4.0 : 8.0; },
            std::array{"Comp day", "Comp time used"});
    add(scaled(rng_.between(0, 2)), EventKind::Note, [] { return 0.0; }, kNoteWhy);
    // Every ledger gets at least one row, and an employee still on probation always gets the new
    // hire note.
    if (e.probation || events.empty())
        events.push_back({e.hired, EventKind::Note, 0, QStringLiteral("New hire")});

    // Grants come before the day's other incidents; otherwise the order they were drawn in.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.date != y.date)
            return x.date < y.date;
        // On the same date, grants (kinds up to Periodic) sort first. Otherwise stable_sort keeps
        // the order the events were drawn in.
        return int(x.kind <= EventKind::Periodic) > int(y.kind <= EventKind::Periodic);
    });

    const int cBadge = w.column(col::Badge), cHours = w.column(col::LeaveHours),
              cCat = w.column(col::LeaveCat), cVT = w.column(col::VacTaken),
              cVA = w.column(col::VacAvail), cST = w.column(col::SickTaken),
              cSA = w.column(col::SickAvail), cLT = w.column(col::LeaveTotal),
              cUpdate = w.column(col::Update), cExcuse = w.column(col::Excuse);
    Balances b;
    const auto append = [&](const QString& cat, double h, const QDate& date, const QString& excuse) {
        // deriveLedgerRow turns the previous balances plus this row's hours and category into the
        // balances after it, and each row stores those balances.
        b = deriveLedgerRow(LedgerOperation::NewIncident, b, h, cat).balances;
        w.text(cBadge, e.badge);
        w.number(cHours, h);
        w.text(cCat, cat);
        w.number(cVT, b.vacTaken);
        w.number(cVA, b.vacAvail);
        w.number(cST, b.sickTaken);
        w.number(cSA, b.sickAvail);
        w.number(cLT, b.leaveTotal);
        w.date(cUpdate, date);
        w.text(cExcuse, excuse);
        w.insert();
    };
    // Records the days away that the punches later skip. Under 8 hours marks a half day on d.
    // Otherwise it marks hours / 8 weekdays from d, skipping weekends, so 40 hours from a Monday
    // marks Monday to Friday.
    const auto markAway = [&](const QDate& d, double hours) {
        if (hours < 8) {
            e.halfDay.insert(d.toJulianDay());
            return;
        }
        QDate day = d;
        for (int left = int(hours / 8); left > 0; day = day.addDays(1)) {
            if (!isWeekday(day))
                continue;
            e.absent.insert(day.toJulianDay());
            --left;
        }
    };

    for (const Event& ev : events) {
        const QString& vacPlus = leavecodes::VacAvail;
        const QString& sicPlus = leavecodes::SickAvail;
        switch (ev.kind) {
        case EventKind::Forward:
            append(vacPlus, ev.hours, ev.date, ev.excuse);
            append(sicPlus, ev.sickHours, ev.date, ev.excuse);
            break;
        case EventKind::Probation: {
            // The probation grant follows the year-0 rule and the number of days between hire and
            // the update.
            const ProbationGrant g = probationGrant(ruleFor(type, 0), int(e.hired.daysTo(ev.date)));
            append(vacPlus, g.vacHours, ev.date, ev.excuse);
            append(sicPlus, g.sickHours, ev.date, ev.excuse);
            break;
        }
        case EventKind::Periodic: {
            // The rule is read at the years of service on the update date, and its period gives n
            // grants a year. periodicGrant gets the yearly hours, n, the current balance and the
            // limit.
            const StatusConfigRow r = ruleFor(type, std::min(int(e.hired.daysTo(ev.date) / 365), kConfigYears - 1));
            const int n = updatePeriod(r.period).perYear;
            append(vacPlus, periodicGrant(r.vac, n, b.vacAvail, accumulates(r.vAcc), r.vAccTo).hours, ev.date,
                   ev.excuse);
            append(sicPlus, periodicGrant(r.sic, n, b.sickAvail, accumulates(r.sAcc), r.sAccTo).hours, ev.date,
                   ev.excuse);
            break;
        }
        case EventKind::Vacation:
        case EventKind::Sick: {
            // Leave is taken from what is there: a shorter absence, or none.
            const bool vac = ev.kind == EventKind::Vacation;
            const double avail = vac ? b.vacAvail : b.sickAvail;
            double h = ev.hours;
            // The hours step down from 40 to 8 to 4 to 0 until they fit. With 6 hours available, a
            // 40-hour week becomes 4 hours, which is a half day.
            while (h > 0 && avail < h)
                h = h > 8 ? 8 : h > 4 ? 4 : 0;
            if (h <= 0)
                break;
            append(vac ? leavecodes::VacTaken : leavecodes::SickTaken, h, ev.date, ev.excuse);
            markAway(ev.date, h);
            break;
        }
        case EventKind::Tardy: append(leavecodes::Tardy, ev.hours, ev.date, ev.excuse); break;
        case EventKind::Unexcused: append(leavecodes::Unexcused, ev.hours, ev.date, ev.excuse); break;
        case EventKind::Excused: append(leavecodes::Excused, ev.hours, ev.date, ev.excuse); break;
        case EventKind::Comp:
            // Comp days off are charged like vacation, so only while there is enough of it.
            if (b.vacAvail >= ev.hours) {
                append(leavecodes::Comp, ev.hours, ev.date, ev.excuse);
                markAway(ev.date, ev.hours);
            }
            break;
        case EventKind::Note: append(leavecodes::CommentOnly, 0, ev.date, ev.excuse); break;
        }
    }
}

}  // namespace quorva::sample
