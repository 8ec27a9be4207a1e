// The sample employees: their departments, pay and dates, and the rows of the employee
// index, personal data, comments, work schedules and timeclock configuration.

#include "tools/sample_generator.h"
#include "tools/sample_names.h"

#include "data/number_format.h"
#include "data/schema.h"

#include <algorithm>
#include <cmath>

namespace quorva::sample {

namespace {

// Builds a time of day with zero seconds, so the shift table below reads as hours and minutes.
QTime hm(int h, int m) { return QTime(h, m, 0); }
// Each department holds its name, its weight in the staff (35, 20, 20, 13 and 12, summing to 100),
// the low and high of its hourly pay, three jobs, four status codes, two shifts, and whether its
// hourly staff can join a union. pick() draws the four status codes evenly, so a code listed twice
// is twice as likely: Production gives H1 half the time. Within a shift the eight times run
// through the day, and kUnset marks a break the shift does not have.
const std::array<Department, 5> kDepartments = {{
    {"Production", 35, 16.0, 26.0, {"Machine Operator", "Assembler", "Line Lead"},
     {"H1", "H1", "H2", "T1"},
     {{{"Day shift", hm(7, 0), hm(9, 0), hm(9, 15), hm(11, 30), hm(12, 0), hm(13, 30), hm(13, 45), hm(15, 30)},
       {"Second shift", hm(15, 0), hm(17, 0), hm(17, 15), hm(19, 0), hm(19, 30), hm(21, 0), hm(21, 15), hm(23, 30)}}},
     true},
    {"Shipping", 20, 15.0, 24.0, {"Shipping Clerk", "Forklift Operator", "Material Handler"},
     {"H1", "H2", "T2", "H1"},
     {{{"Early shift", hm(6, 0), hm(8, 30), hm(8, 45), hm(10, 30), hm(11, 0), hm(12, 30), hm(12, 45), hm(14, 30)},
       {"Day shift", hm(8, 0), hm(10, 0), hm(10, 15), hm(12, 0), hm(12, 30), hm(14, 30), hm(14, 45), hm(16, 30)}}},
     true},
    {"Customer Service", 20, 15.0, 22.0, {"Service Representative", "Order Entry Clerk", "Receptionist"},
     {"O1", "O2", "H1", "S2"},
     {{{"Office hours", hm(8, 0), hm(10, 0), hm(10, 15), hm(12, 0), hm(13, 0), kUnset, kUnset, hm(17, 0)},
       {"Late office hours", hm(9, 0), hm(11, 0), hm(11, 15), hm(13, 0), hm(14, 0), kUnset, kUnset, hm(18, 0)}}},
     false},
    {"Accounting", 13, 18.0, 30.0, {"Accountant", "Payroll Clerk", "Bookkeeper"},
     {"E1", "S1", "O1", "S1"},
     {{{"Office hours", hm(8, 0), kUnset, kUnset, hm(12, 0), hm(13, 0), kUnset, kUnset, hm(17, 0)},
       {"Office hours", hm(8, 30), kUnset, kUnset, hm(12, 30), hm(13, 30), kUnset, kUnset, hm(17, 30)}}},
     false},
    {"Maintenance", 12, 20.0, 34.0, {"Maintenance Technician", "Electrician", "Custodian"},
     {"H1", "E2", "S2", "H2"},
     {{{"Day shift", hm(7, 0), hm(9, 30), hm(9, 45), hm(12, 0), hm(12, 30), hm(14, 0), hm(14, 15), hm(15, 30)},
       {"Night shift", hm(14, 30), hm(16, 30), hm(16, 45), hm(18, 30), hm(19, 0), hm(21, 0), hm(21, 15), hm(23, 0)}}},
     true},
}};

// Rounds like the schedule page's rate fields: two decimals.
double payFigure(double v) { return roundedToDecimals(v, 2); }

}  // namespace

// An employee's department is an index into this table (Employee::dept). writeIndexAndPersonalData
// tests index 4 for Maintenance's union, so the entries must keep their order.
const std::array<Department, 5>& departments()
{
    return kDepartments;
}

// Every figure comes from rng_ in a fixed order of calls, so one seed gives the same staff.
// Adding, removing or reordering a draw here shifts every value drawn after it, including those in
// the later write functions. The first pass fills in departments, names, shifts and dates. The
// second pass, after sorting by hire date, hands out badges and pay.
void Generator::makeEmployees()
{
    const int n = options_.employees;
    int totalWeight = 0;
    for (const auto& d : departments())
        totalWeight += d.weight;

    staff_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        Employee& e = staff_[size_t(i)];
        // Departments in proportion to their weight, dealt out rather than drawn, so that
        // even a small sample spreads over most of them.
        int slot = int((qint64(i) * totalWeight + totalWeight / 2) / std::max(n, 1)) % totalWeight;
        // slot is employee i's even share of the weight scale, i·total/n rounded. With the total
        // of 100, ×7 mod 100 maps the scale one-to-one, which scatters neighbouring employees.
        // With 10 employees, i = 0 gives (0 + 50) / 10 = 5, then 38, which is Shipping (Production
        // covers 0 to 34, Shipping 35 to 54). i = 1 gives 15, then 108 % 100 = 8, which is
        // Production.
        slot = (slot * 7 + 3) % totalWeight;
        // The loop takes off each weight until slot falls inside one department; slot is always
        // below the total, so one is found.
        for (int d = 0; d < int(departments().size()); ++d) {
            if (slot < departments()[size_t(d)].weight) {
                e.dept = d;
                break;
            }
            slot -= departments()[size_t(d)].weight;
        }
        const Department& dept = departments()[size_t(e.dept)];
        e.department = QString::fromLatin1(dept.name);
        e.status = QString::fromLatin1(rng_.pick(dept.statuses));
        e.job = QString::fromLatin1(rng_.pick(dept.jobs));
        e.first = firstName(rng_);
        e.last = lastName(rng_);
        // Three in four get a middle initial.
        if (rng_.chance(0.75))
            e.mi = rng_.letter();
        // One in six works the department's second shift; e.shift points into kDepartments, which
        // lives for the whole program.
        e.shift = &dept.shifts[rng_.chance(1.0 / 6) ? 1 : 0];
        // Squaring a uniform draw leans toward 0: half the staff fall below 0.25. writePunches
        // raises the odds of late arrivals, long breaks and early leaving with this figure, so
        // most employees punch close to their shift.
        e.attendance = std::pow(rng_.unit(), 2.0);

        // Long service is rarer than short; about one in twelve was hired in the last few
        // months and is still on probation or just off it.
        if (i % 12 == 5)
            e.hireOffset = rng_.between(15, 100);
        else
            e.hireOffset = 30 + int(std::pow(rng_.unit(), 1.3) * (25 * 365 - 30));
        // The offset above is 30 + u^1.3 × 9095 days, at most about 25 years: u = 0.5 gives 0.406
        // × 9095 + 30 ≈ 3723 days, about ten years. Temporaries are then cut to a random 30 to 700
        // days.
        if (e.status.startsWith(QLatin1Char('T')))  // temporaries come and go
            e.hireOffset = std::min(e.hireOffset, rng_.between(30, 700));
        // Every twentieth employee, from the eighth on, has left and was hired at least 400 days
        // back. No i is both 5 mod 12 and 7 mod 20 (one is 1 mod 4, the other 3 mod 4), so no
        // leaver is among the recent hires.
        if (i % 20 == 7)  // leavers, hired well before they went
            e.hireOffset = std::max(e.hireOffset, 400 + rng_.between(0, 3000));
        // nextWeekday moves a weekend date forward. Should that pass today, the hire is pulled
        // back to previousWeekday(today_).
        e.hired = nextWeekday(today_.addDays(-e.hireOffset));
        if (e.hired > today_)
            e.hired = previousWeekday(today_);
        if (i % 20 == 7)
            e.terminated = previousWeekday(today_.addDays(-rng_.between(15, 200)));
        // Age at hire is 18 to 58 years plus up to 364 days, counted back from the hire date.
        e.birth = e.hired.addYears(-rng_.between(18, 58)).addDays(-rng_.between(0, 364));
    }

    // Badges follow the hiring order, as they were handed out; temporaries carry a T.
    std::stable_sort(staff_.begin(), staff_.end(),
                     [](const Employee& a, const Employee& b) { return a.hired < b.hired; });
    // staff_ is now in hire order, with stable_sort keeping the first pass's order among equal
    // dates. So badge 1001 goes to the longest-serving employee and numbers rise with the hire
    // date: T1003 for a temporary, 1010B for a non-temporary at position 9, 24, 39 and so on.
    for (int i = 0; i < n; ++i) {
        Employee& e = staff_[size_t(i)];
        const QString number = QString::number(1001 + i);
        if (e.status.startsWith(QLatin1Char('T')))
            e.badge = QStringLiteral("T") + number;
        else if (i % 15 == 9)
            e.badge = number + QStringLiteral("B");  // a rehire keeps a marked badge
        else
            e.badge = number;

        const Department& dept = departments()[size_t(e.dept)];
        // Whole years of service by integer division: 800 days gives 2. Pay gains 0.30 per year
        // (salaried) or 0.35 per year (hourly), for at most 15 years.
        const int years = int(e.hired.daysTo(today_) / 365);
        const bool salaried = e.status.startsWith(QLatin1Char('E')) || e.status.startsWith(QLatin1Char('S'));
        // Salary goes from an hourly figure through 40 hours and 4.33 weeks, rounded to the
        // nearest 25, and payRate is that salary turned back into an hourly figure. For Accounting
        // with u = 0.5 and 10 years: 18 + 6 + 3 = 27, × 173.2 = 4676.4, / 25 ≈ 187.06, so 187 × 25
        // = 4675, and payRate is 4675 / 173.2 ≈ 26.99.
        if (salaried) {
            e.salary = std::round((dept.payLow + rng_.unit() * (dept.payHigh - dept.payLow) + 0.3 * std::min(years, 15)) *
                                  40 * 4.33 / 25) * 25;
            e.payRate = payFigure(e.salary / 4.33 / 40);
        } else {
            // Hourly rates are rounded to the quarter. Production at u = 0.5 with 4 years gives 21
            // + 1.4 = 22.4, × 4 = 89.6, rounded to 90, so 22.50.
            e.payRate = std::round((dept.payLow + rng_.unit() * (dept.payHigh - dept.payLow) +
                                    0.35 * std::min(years, 15)) * 4) / 4;
        }
    }
}

// Writes two tables in staff_'s order, so rows follow the badge numbers, each table in its own
// transaction. The inner block ends the index table's writer and transaction before the personal
// data writer is made.
void Generator::writeIndexAndPersonalData()
{
    {
        RowWriter w(db_.table(tables::EmployeeIndex));
        WalkTransaction tx(w.file());
        const int cBadge = w.column(col::Badge), cLast = w.column(col::LastName),
                  cFirst = w.column(col::FirstName), cMI = w.column(col::MI),
                  cDept = w.column(col::Department);
        for (const Employee& e : staff_) {
            w.text(cBadge, e.badge);
            w.text(cLast, e.last);
            w.text(cFirst, e.first);
            w.text(cMI, e.mi);
            w.text(cDept, e.department);
            w.insert();
        }
        tx.commit();
    }

    RowWriter w(db_.table(tables::PersonalData));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(col::Badge), cLast = w.column(col::LastName),
              cFirst = w.column(col::FirstName), cMI = w.column(col::MI),
              cNew = w.column(col::NewEmp), cAnniv = w.column(col::Anniversary),
              cSickUpdate = w.column(col::SickUpdate), cUpdate = w.column(col::Update),
              cYears = w.column(col::YearsOnJob), cStreet = w.column(col::Street),
              cApt = w.column(col::Apt), cCity = w.column(col::City),
              cState = w.column(col::State), cZip = w.column(col::Zip),
              cSSN = w.column(col::SSN), cUnion = w.column(col::Union),
              cPhone = w.column(col::Phone), cStatus = w.column(col::Status),
              cBirth = w.column(col::BirthDate), cTerm = w.column(col::Termination);
    for (const Employee& e : staff_) {
        const Department& dept = departments()[size_t(e.dept)];
        // Address, phone, SSN and union are drawn here and kept in no Employee field, so they
        // exist only in this table.
        const Town& home = town(rng_);
        const QString street = streetAddress(rng_);
        QString apt;
        // One in five has an apartment: half like "3C", half a number from 101 to 320.
        if (rng_.chance(0.2))
            apt = rng_.chance(0.5) ? QString::number(rng_.between(1, 4)) + rng_.letter()
                                   : QString::number(rng_.between(101, 320));
        QString unionName;
        const bool hourly = !e.status.startsWith(QLatin1Char('E')) && !e.status.startsWith(QLatin1Char('S'));
        // Union membership goes only to hourly staff of departments whose entry allows it, at 55%.
        // Maintenance members are in IBEW 38; others split evenly between the other two.
        if (dept.union_ && hourly && rng_.chance(0.55))
            unionName = e.dept == 4 ? QStringLiteral("IBEW 38") : rng_.chance(0.5) ? QStringLiteral("Local 417")
                                                                                    : QStringLiteral("Teamsters");
        // Area 9xx is never issued, so these cannot be anybody's number.
        const QString ssn = QStringLiteral("9%1-%2-%3").arg(rng_.digits(2), rng_.digits(2), rng_.digits(4));
        // Phone numbers use area code 555 and an exchange from 200 to 999.
        const QString phone = QStringLiteral("(555) %1-%2").arg(rng_.between(200, 999)).arg(rng_.digits(4));
        // The town's three zip digits plus two drawn digits make five.
        const QString zip = QString::fromLatin1(home.zip) + rng_.digits(2);

        w.text(cBadge, e.badge);
        w.text(cLast, e.last);
        w.text(cFirst, e.first);
        w.text(cMI, e.mi);
        w.text(cNew, e.probation ? QStringLiteral("Y") : QStringLiteral("N"));
        w.date(cAnniv, e.hired);
        w.date(cSickUpdate, e.sickUpdate);
        // Update is the hire date while on probation; otherwise it is the sick-leave update day,
        // never after today.
        w.date(cUpdate, e.probation ? e.hired : std::min(e.sickUpdate, today_));
        // Integer division happens before the conversion, so whole years are stored.
        w.number(cYears, double(e.hired.daysTo(today_) / 365));
        w.text(cStreet, street);
        w.text(cApt, apt);
        w.text(cCity, QString::fromLatin1(home.city));
        w.text(cState, QString::fromLatin1(home.state));
        w.text(cZip, zip);
        w.text(cSSN, ssn);
        w.text(cUnion, unionName);
        w.text(cPhone, phone);
        w.text(cStatus, e.status);
        w.date(cBirth, e.birth);
        w.date(cTerm, e.terminated);
        w.insert();
    }
    tx.commit();
}

// Each employee's comments are written in date order: the hire note, then one or two notes for one
// in four employees, then the closing note for a leaver.
void Generator::writeComments()
{
    RowWriter w(db_.table(tables::Comments));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(col::Badge), cUpdate = w.column(col::Update),
              cComment = w.column(col::Comment);
    for (const Employee& e : staff_) {
        w.text(cBadge, e.badge);
        w.date(cUpdate, e.hired);
        w.text(cComment, QStringLiteral("Hired as %1, %2 department.").arg(e.job, e.department));
        w.insert();

        const QDate last = e.terminated.isValid() ? e.terminated : today_;
        if (rng_.chance(0.25)) {
            const int extra = rng_.between(1, 2);
            // Later notes fall no earlier than 30 days after hire or a year ago, whichever is
            // later, and no later than the termination or today. Each next note starts from the
            // day after the previous one, so dates never repeat or go back.
            QDate from = std::max(e.hired.addDays(30), today_.addDays(-365));
            for (int i = 0; i < extra; ++i) {
                const QDate d = randomWeekday(from, last);
                // An invalid date from randomWeekday ends this employee's extra notes.
                if (!d.isValid())
                    break;
                w.text(cBadge, e.badge);
                w.date(cUpdate, d);
                w.text(cComment, laterNote(rng_));
                w.insert();
                from = d.addDays(1);
            }
        }
        if (e.terminated.isValid()) {
            w.text(cBadge, e.badge);
            w.date(cUpdate, e.terminated);
            w.text(cComment, rng_.chance(0.5)
                                 ? QStringLiteral("Resigned for another position.\nFinal paycheck mailed; "
                                                  "badge and keys returned.")
                                 : QStringLiteral("Laid off: end of the seasonal contract.\nEligible for rehire."));
            w.insert();
        }
    }
    tx.commit();
}

// Writes one schedule row per employee, finding columns by their literal titles. Times come from
// the employee's shift; rates and salary come from makeEmployees.
void Generator::writeSchedules()
{
    RowWriter w(db_.table(tables::WorkSchedule));
    WalkTransaction tx(w.file());
    const auto col = [&](const char* name) { return w.column(QString::fromLatin1(name)); };
    const int cBadge = col("Badge/ID#"), cWeek = col("Work Week"), cRate = col("Pay Rate"), cIn = col("Clock In"),
              cOut = col("Clock Out"), cLunchIn = col("Lunch In"), cLunchOut = col("Lunch Out"),
              cBreakInA = col("Break In A"), cBreakOutA = col("Break Out A"), cBreakInB = col("Break In B"),
              cBreakOutB = col("Break Out B"), cOver = col("Overtime"), cOverPct = col("Over Pct"),
              cDouble = col("Doubletime"), cDoublePct = col("Double Pct"), cHoliday = col("Holidayrate"),
              cHolidayPct = col("Holiday Pct"), cSalary = col("Salary"), cType = col("Type"), cExempt = col("Exempt"),
              cUpdate = col("Update"), cPayDate = col("Pay Date"), cComment = col("Comment");
    QDate payDate = today_;
    // Qt numbers Friday as 5, so payDate is the latest Friday on or before today: three days back
    // on a Monday.
    while (payDate.dayOfWeek() != 5)
        payDate = payDate.addDays(-1);
    for (const Employee& e : staff_) {
        const Shift& s = *e.shift;
        const bool salaried = e.salary > 0;
        const bool exempt = e.status.startsWith(QLatin1Char('E'));
        w.text(cBadge, e.badge);
        w.number(cWeek, 40);
        w.number(cRate, e.payRate);
        // Unused breaks are stored as 00:00:00, as the schedule page leaves them.
        w.time(cIn, s.in);
        w.time(cOut, s.out);
        w.time(cLunchOut, s.lunchOut);
        w.time(cLunchIn, s.lunchIn);
        w.time(cBreakOutA, s.breakOutA);
        w.time(cBreakInA, s.breakInA);
        w.time(cBreakOutB, s.breakOutB);
        w.time(cBreakInB, s.breakInB);
        // Exempt staff get no overtime, double-time or holiday figures. The others get 1.5, 2 and
        // 2 times their rate, rounded to cents.
        if (!exempt) {
            w.number(cOverPct, 1.5);
            w.number(cOver, payFigure(1.5 * e.payRate));
            w.number(cDoublePct, 2.0);
            w.number(cDouble, payFigure(2.0 * e.payRate));
            w.number(cHolidayPct, 2.0);
            w.number(cHoliday, payFigure(2.0 * e.payRate));
        }
        // A positive salary marks the row as salaried, with Type S below.
        if (salaried)
            w.number(cSalary, e.salary);
        w.text(cType, salaried ? QStringLiteral("S") : QStringLiteral("H"));
        w.text(cExempt, exempt ? QStringLiteral("Y") : QStringLiteral("N"));
        // The last update falls somewhere in the last 540 days, but never before the hire.
        w.date(cUpdate, std::max(e.hired, today_.addDays(-rng_.between(0, 540))));
        // The pay date is written only for those hired by that Friday and not gone before it.
        if (e.hired <= payDate && (!e.terminated.isValid() || e.terminated >= payDate))
            w.date(cPayDate, payDate);
        w.text(cComment, QString::fromLatin1(s.name));
        w.insert();
    }
    tx.commit();
}

// One draw r picks the comment: under 0.05 it is "Badge reissued", from 0.05 to 0.1 "Forgot
// password", each dated on a random weekday since hire. The rest keep the hire date and an empty
// comment.
void Generator::writeTimeclock()
{
    RowWriter w(db_.table(tables::TimeclockConfig));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(col::Badge), cUpdate = w.column(col::Update),
              cComment = w.column(col::Comment), cPassword = w.column(col::Password);
    for (const Employee& e : staff_) {
        w.text(cBadge, e.badge);
        QString comment;
        QDate update = e.hired;
        const double r = rng_.unit();
        if (r < 0.05) {
            comment = QStringLiteral("Badge reissued");
            update = randomWeekday(e.hired, today_);
        } else if (r < 0.1) {
            comment = QStringLiteral("Forgot password");
            update = randomWeekday(e.hired, today_);
        }
        w.date(cUpdate, update);
        w.text(cComment, comment);
        // Nine in ten get a password, half of them four digits and half a word with 1 to 99. For
        // the rest the column stays unwritten.
        if (rng_.chance(0.9)) {
            const QString password = rng_.chance(0.5)
                                         ? rng_.digits(4)
                                         : passwordWord(rng_) +
                                               QString::number(rng_.between(1, 99));
            w.text(cPassword, password);
        }
        w.insert();
    }
    tx.commit();
}

}  // namespace quorva::sample
