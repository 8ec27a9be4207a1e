/*
 * Generates a reproducible sample dataset from a seed and a chosen today. A fixed catalogue of
 * departments, shifts and status types feeds Generator, which first invents the staff in memory
 * and then fills each table through a RowWriter inside that table's own WalkTransaction. The order
 * of run matters: the ledgers set each employee's probation flag, last accrual date and days away,
 * and the personal data and punches read them. Every value comes from one Rng stream in a fixed
 * order of draws, so the same seed, today and options give the same rows. createSampleDataset
 * checks the options, creates the empty dataset and then runs the generator.
 */
#include "data/sample_data.h"

#include "data/database.h"
#include "data/engine_error.h"
#include "data/number_format.h"
#include "data/private_files.h"
#include "data/schema.h"
#include "data/table_file.h"

#include <QFile>
#include <QSet>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace quorva {

namespace {

// ---- Random choices ----

// Draws from mt19937 directly (never through the library's distributions, whose results
// differ between standard libraries), so a seed gives the same data everywhere.
class Rng {
public:
    // The seed alone fixes the stream: every later draw depends on how many draws came before it.
    explicit Rng(quint32 seed) : gen_(seed) {}

    // A whole number from lo to hi, both included.
    int between(int lo, int hi)
    {
        // A range of one value, or a reversed one, returns lo without drawing, so it does not
        // advance the stream.
        if (hi <= lo)
            return lo;
        // Modulo reduction of one 32-bit draw: between(1, 6) is gen() % 6 + 1.
        return lo + int(gen_() % quint32(hi - lo + 1));
    }
    // mt19937 yields 32-bit values, so dividing by 2^32 gives a result from 0 up to but never
    // reaching 1.
    double unit() { return gen_() / 4294967296.0; }
    // Because unit() stays below 1, chance(1) is always true and chance(0) is never true;
    // chance(0.25) holds for about a quarter of the draws.
    bool chance(double p) { return unit() < p; }
    template <typename T, size_t N>
    const T& pick(const std::array<T, N>& items)
    {
        // Uniform over all N entries, so an entry listed twice is picked twice as often.
        return items[size_t(between(0, int(N) - 1))];
    }
    QChar letter() { return QChar(u'A' + between(0, 25)); }
    // One draw per digit; a count of zero or less gives an empty text without drawing.
    QString digits(int count)
    {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QChar(u'0' + between(0, 9));
        return s;
    }

private:
    std::mt19937 gen_;
};

const std::array kFirstNames = {
    "James",   "Mary",    "Robert",  "Patricia", "John",    "Jennifer", "Michael", "Linda",   "David",
    "Elizabeth", "William", "Barbara", "Richard", "Susan",   "Joseph",  "Jessica", "Thomas",  "Sarah",
    "Charles", "Karen",   "Daniel",  "Nancy",   "Matthew", "Lisa",    "Anthony", "Betty",   "Mark",
    "Sandra",  "Donald",  "Ashley",  "Steven",  "Kimberly", "Paul",   "Emily",   "Andrew",  "Donna",
    "Joshua",  "Michelle", "Kenneth", "Carol",  "Kevin",   "Amanda",  "Brian",   "Melissa", "George",
    "Deborah", "Timothy", "Stephanie", "Ronald", "Rebecca", "Jason",  "Laura",   "Edward",  "Sharon",
    "Jeffrey", "Cynthia", "Ryan",    "Kathleen", "Jacob",  "Amy",     "Gary",    "Angela",  "Nicholas",
    "Shirley", "Eric",    "Anna",    "Jonathan", "Brenda", "Larry",   "Pamela",  "Justin",  "Emma",
    "Scott",   "Nicole",  "Brandon", "Helen",   "Raymond", "Samantha", "Gregory", "Katherine", "Luis",
    "Maria",   "Carlos",  "Rosa",    "Tuan",    "Mai",     "Ahmed",   "Fatima",  "Wei",     "Mei"};

const std::array kLastNames = {
    "Smith",    "Johnson",  "Williams", "Brown",    "Jones",    "Garcia",   "Miller",   "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez",  "Gonzalez", "Wilson",   "Anderson", "Thomas",
    "Taylor",   "Moore",    "Jackson",  "Martin",   "Lee",      "Perez",    "Thompson", "White",
    "Harris",   "Sanchez",  "Clark",    "Ramirez",  "Lewis",    "Robinson", "Walker",   "Young",
    "Allen",    "King",     "Wright",   "Scott",    "Torres",   "Nguyen",   "Hill",     "Flores",
    "Green",    "Adams",    "Nelson",   "Baker",    "Hall",     "Rivera",   "Campbell", "Mitchell",
    "Carter",   "Roberts",  "Gomez",    "Phillips", "Evans",    "Turner",   "Diaz",     "Parker",
    "Cruz",     "Edwards",  "Collins",  "Reyes",    "Stewart",  "Morris",   "Morales",  "Murphy",
    "Cook",     "Rogers",   "Gutierrez", "Ortiz",   "Morgan",   "Cooper",   "Peterson", "Bailey",
    "Reed",     "Kelly",    "Howard",   "Ramos",    "Kim",      "Cox",      "Ward",     "Richardson",
    "Watson",   "Brooks",   "Chavez",   "Wood",     "Bennett",  "Gray",     "Mendoza",  "Ruiz",
    "Hughes",   "Price",    "Alvarez",  "Castillo", "Sanders",  "Patel",    "Myers",    "Long",
    "O'Brien",  "Kowalski", "Schmidt",  "Van Dyke"};

const std::array kStreets = {"Oak",    "Maple",     "Pine",   "Cedar",    "Elm",     "Washington", "Lake",
                             "Hill",   "Main",      "Church", "Park",     "Walnut",  "Chestnut",   "Spring",
                             "Ridge",  "Meadow",    "Mill",   "Sunset",   "Highland", "Jefferson", "Lincoln",
                             "Forest", "River",     "Willow", "Cherry",   "Franklin", "Madison",   "Prospect"};
const std::array kStreetKinds = {"St", "Ave", "Rd", "Ln", "Dr", "Ct", "Blvd", "Way", "Pl"};

// A place for an address; zip holds only a three-digit prefix, and two random digits are added
// when the address is written.
struct Town {
    const char* city;
    const char* state;
    const char* zip;  // first three digits
};
const std::array kTowns = {Town{"Millbrook", "OH", "441"},  Town{"Fairview", "OH", "441"},
                           Town{"Cedar Falls", "OH", "442"}, Town{"Lakeside", "OH", "444"},
                           Town{"Brookfield", "OH", "444"},  Town{"Oak Hill", "OH", "456"},
                           Town{"Riverton", "OH", "445"},    Town{"Greenville", "PA", "161"},
                           Town{"Sharon", "PA", "161"},      Town{"Millbrook", "OH", "441"}};

// ---- Departments and their working days ----

struct Shift {
    // Written into the schedule's Comment field.
    const char* name;  // schedule comment
    // Times of one working day in punch order; kUnset marks a break that is not taken.
    QTime in, breakOutA, breakInA, lunchOut, lunchIn, breakOutB, breakInB, out;
};

// Whole hours and minutes, seconds zero.
QTime hm(int h, int m) { return QTime(h, m, 0); }
// QTime(0,0,0) is a valid time, so RowWriter::time writes it as 00:00:00 rather than blank, and
// writePunches compares against it to skip the unused breaks.
const QTime kUnset(0, 0, 0);  // a schedule time of 00:00:00 is "not configured"

struct Department {
    const char* name;
    // The weights sum to 100, so each one is a percentage of the staff, dealt out by
    // makeEmployees.
    int weight;                    // share of the employees
    double payLow, payHigh;        // hourly pay range
    std::array<const char*, 3> jobs;
    // A code listed twice, as H1 in Production, goes to about half of that department.
    std::array<const char*, 4> statuses;  // picked from evenly
    std::array<Shift, 2> shifts;   // the second is taken by about one in six
    // Only the hourly staff of such a department can be given a union name.
    bool union_;
};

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

// ---- Status configuration ----

// The accrual rule of one status type, by year of service. All hours divide evenly by the
// type's periods into quarter hours, so periodic grants and balances stay exact.
struct StatusType {
    // Matched against the employee's status text by statusType and used as the name of the status
    // configuration table.
    const char* code;
    // Mapped to grants per year by periodsPerYear and to a ledger excuse by periodText; any other
    // letter counts as one grant per year.
    char period;                 // A C Q M S W
    // Vacation hours per year, chosen by ruleFor from the years of service.
    std::array<double, 5> vac;   // years 0-1, 2-4, 5-9, 10-14, 15 and more
    double sic;
    bool vacc, sacc;             // accumulate without limit
    double vaccFactor;           // vacation limit as a multiple of the year's hours
    double saccTo;               // sick limit
};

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

// One row of a status configuration table; a limit of 0 goes with unlimited accumulation.
struct Rule {
    double vac = 0, sic = 0;
    char period = 'A';
    bool vacc = true, sacc = true;
    double vaccTo = 0, saccTo = 0;
};

// An unknown code falls back to the first type, E1, so every employee gets some rule.
const StatusType& statusType(const QString& code)
{
    for (const auto& t : kStatusTypes)
        if (code == QLatin1String(t.code))
            return t;
    return kStatusTypes[0];
}

Rule ruleFor(const StatusType& t, int year)
{
    // Years 0 to 1 give band 0, 2 to 4 band 1, 5 to 9 band 2, 10 to 14 band 3, and 15 or more band
    // 4; H1 in year 7 gets band 2, 96 hours.
    const int band = year < 2 ? 0 : year < 5 ? 1 : year < 10 ? 2 : year < 15 ? 3 : 4;
    Rule r;
    r.vac = t.vac[size_t(band)];
    r.sic = t.sic;
    r.period = t.period;
    r.vacc = t.vacc;
    r.sacc = t.sacc;
    // Unlimited accumulation stores limit 0; otherwise the year's hours times the factor, or 40
    // when the factor is 0. E2 in year 3 gets 120 x 2.0 = 240, and T1 in year 0 gets 40.
    r.vaccTo = t.vacc ? 0 : (t.vaccFactor > 0 ? r.vac * t.vaccFactor : 40);
    r.saccTo = t.sacc ? 0 : t.saccTo;
    return r;
}

// Grants per year; 'A' and any unknown letter give one.
int periodsPerYear(char period)
{
    switch (period) {
    case 'C': return 1;
    case 'Q': return 4;
    case 'M': return 12;
    case 'S': return 26;
    case 'W': return 52;
    default: return 1;
    }
}

// The excuse text of a periodic grant row; 'A' and any unknown letter give the anniversary text.
QString periodText(char period)
{
    switch (period) {
    case 'C': return QStringLiteral("Calendar Update");
    case 'Q': return QStringLiteral("Quarterly Update");
    case 'M': return QStringLiteral("Monthly Update");
    case 'S': return QStringLiteral("Semi-Weekly Update");
    case 'W': return QStringLiteral("Weekly Update");
    default: return QStringLiteral("Anniversary Update");
    }
}

// ---- Writing rows ----

// Appends rows to one table with a single prepared INSERT naming every column of the file.
// Texts are cut to their column's size, empty texts and invalid dates are stored blank.
class RowWriter {
public:
    // The statement names every column in the file's order, so bind position i + 1 is column i and
    // values_ has one slot per column.
    explicit RowWriter(std::shared_ptr<TableFile> file) : file_(std::move(file))
    {
        QStringList names, marks;
        for (const auto& c : file_->columns()) {
            names << quoteIdentifier(c.name);
            marks << QStringLiteral("?");
        }
        sql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quoteIdentifier(file_->tableName()), names.join(QStringLiteral(", ")),
                        marks.join(QStringLiteral(", ")));
        values_.resize(file_->columns().size());
    }

    std::shared_ptr<TableFile> file() const { return file_; }

    // A missing field throws EngineError naming the field and the table, so a renamed column stops
    // generation instead of leaving a value unwritten.
    int column(const QString& name) const
    {
        const int index = file_->columnIndex(name);
        if (index < 0)
            throw EngineError(QStringLiteral("Field '%1' not found in table %2.").arg(name, file_->tableName()));
        return index;
    }

    // A column size of 0 or less means no cut; with size 2, "Hello" is stored as "He". An empty
    // text is stored as null.
    void text(int c, const QString& s)
    {
        const int size = file_->columns()[size_t(c)].size;
        if (s.isEmpty())
            values_[size_t(c)] = QVariant();
        else
            values_[size_t(c)] = size > 0 && s.size() > size ? s.left(size) : s;
    }
    void number(int c, double v) { values_[size_t(c)] = v; }
    // ISO form yyyy-MM-dd; an invalid date, such as the termination of someone still employed, is
    // stored as null.
    void date(int c, const QDate& d)
    {
        values_[size_t(c)] = d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    // Stored as given, without checks, so writePunches formats a day's date once and reuses the
    // text for every punch.
    void dateText(int c, const QString& iso) { values_[size_t(c)] = iso; }
    // Always with seconds, HH:mm:ss; an invalid time is stored as null.
    void time(int c, const QTime& t)
    {
        values_[size_t(c)] = t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    }

    // Each bound slot is reset to null right after binding, so a column not set before the next
    // insert is stored as null: the Salary of hourly staff and the overtime fields of exempt staff
    // in the schedules depend on this.
    void insert()
    {
        Statement st = file_->prepare(sql_);
        for (size_t i = 0; i < values_.size(); ++i) {
            st.bind(int(i) + 1, values_[i]);
            values_[i] = QVariant();
        }
        st.run();
    }

private:
    std::shared_ptr<TableFile> file_;
    QString sql_;
    std::vector<QVariant> values_;
};

// ---- The employees ----

struct Employee {
    QString badge, last, first, mi, department, status, job;
    // Index into kDepartments, used again when badges, pay and addresses are assigned.
    int dept = 0;
    int hireOffset = 0;        // days before today
    QDate hired, birth, terminated;
    bool probation = false;    // New Emp "Y"
    QDate sickUpdate;          // probation end, or the last accrual update
    // Points into the static kDepartments table, so it stays valid for the whole run.
    const Shift* shift = nullptr;
    double payRate = 0, salary = 0;
    double attendance = 0;     // 0 reliable ... 1 often late or absent
    // Filled by writeLedger from the leave it actually charged, then read by writePunches to leave
    // those days without punches.
    QSet<qint64> absent;       // julian days away all day (leave taken)
    QSet<qint64> halfDay;      // julian days with the afternoon off
};

// Monday is 1 and Sunday is 7, so 1 to 5 are the weekdays.
bool isWeekday(const QDate& d) { return d.dayOfWeek() <= 5; }

QDate nextWeekday(QDate d)
{
    while (!isWeekday(d))
        d = d.addDays(1);
    return d;
}

QDate previousWeekday(QDate d)
{
    while (!isWeekday(d))
        d = d.addDays(-1);
    return d;
}

// Rounds like the schedule page's rate fields: two decimals.
double payFigure(double v) { return roundedToDecimals(v, 2); }

class Generator {
public:
    // today_ stands in for the current date in every table, so the output does not depend on when
    // it is run.
    Generator(const QString& dir, const SampleOptions& options)
        : db_(Connections(dir, QString()), LocalConnection), options_(options), today_(options.today), rng_(options.seed)
    {
    }

    void run()
    {
        // Must come first: every later writer walks staff_, and the badges are fixed here.
        makeEmployees();
        writeStatusConfiguration();
        writeLedgers();  // first: it settles the last accrual update and who was away when
        // Reads the probation flag and sick update date that writeLedgers set.
        writeIndexAndPersonalData();
        writeComments();
        writeSchedules();
        writeTimeclock();
        // Last: it reads the absent and half-day sets that writeLedgers filled.
        writePunches();
    }

private:
    void makeEmployees();
    void writeStatusConfiguration();
    void writeIndexAndPersonalData();
    void writeLedgers();
    void writeLedger(RowWriter& w, Employee& e);
    void writeComments();
    void writeSchedules();
    void writeTimeclock();
    void writePunches();

    // Draws a day in the range and moves it to the next weekday, falling back to the last weekday
    // on or before to. A range of only Saturday and Sunday has none: Monday lies past to and the
    // previous Friday lies before from, so the result is invalid.
    QDate randomWeekday(const QDate& from, const QDate& to)
    {
        if (from > to)
            return QDate();
        QDate d = nextWeekday(from.addDays(rng_.between(0, int(from.daysTo(to)))));
        if (d > to)
            d = previousWeekday(to);
        return d >= from ? d : QDate();
    }

    Database db_;
    SampleOptions options_;
    QDate today_;
    Rng rng_;
    std::vector<Employee> staff_;
};

void Generator::makeEmployees()
{
    // Zero employees leaves staff_ empty; the later writers then write only the status
    // configuration.
    const int n = options_.employees;
    int totalWeight = 0;
    for (const auto& d : kDepartments)
        totalWeight += d.weight;

    staff_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        Employee& e = staff_[size_t(i)];
        // Departments in proportion to their weight, dealt out rather than drawn, so that
        // even a small sample spreads over most of them.
        int slot = int((qint64(i) * totalWeight + totalWeight / 2) / std::max(n, 1)) % totalWeight;
        // 7 shares no factor with 100, the current total weight, so this mix is a one-to-one
        // shuffle of the slots. With 10 employees, i = 3 gives (300 + 50) / 10 = 35, then (35 x 7
        // + 3) % 100 = 48, which falls past Production's 35 into Shipping.
        slot = (slot * 7 + 3) % totalWeight;
        for (int d = 0; d < int(kDepartments.size()); ++d) {
            if (slot < kDepartments[size_t(d)].weight) {
                e.dept = d;
                break;
            }
            slot -= kDepartments[size_t(d)].weight;
        }
        const Department& dept = kDepartments[size_t(e.dept)];
        e.department = QString::fromLatin1(dept.name);
        e.status = QString::fromLatin1(rng_.pick(dept.statuses));
        e.job = QString::fromLatin1(rng_.pick(dept.jobs));
        e.first = QString::fromLatin1(rng_.pick(kFirstNames));
        e.last = QString::fromLatin1(rng_.pick(kLastNames));
        if (rng_.chance(0.75))
            e.mi = rng_.letter();
        // About one employee in six gets the department's second shift.
        e.shift = &dept.shifts[rng_.chance(1.0 / 6) ? 1 : 0];
        // Squaring skews toward reliable: half the staff score below 0.25.
        e.attendance = std::pow(rng_.unit(), 2.0);

        // Long service is rarer than short; about one in twelve was hired in the last few
        // months and is still on probation or just off it.
        if (i % 12 == 5)
            e.hireOffset = rng_.between(15, 100);
        else
            e.hireOffset = 30 + int(std::pow(rng_.unit(), 1.3) * (25 * 365 - 30));
        if (e.status.startsWith(QLatin1Char('T')))  // temporaries come and go
            e.hireOffset = std::min(e.hireOffset, rng_.between(30, 700));
        if (i % 20 == 7)  // leavers, hired well before they went
            e.hireOffset = std::max(e.hireOffset, 400 + rng_.between(0, 3000));
        e.hired = nextWeekday(today_.addDays(-e.hireOffset));
        if (e.hired > today_)
            e.hired = previousWeekday(today_);
        if (i % 20 == 7)
            e.terminated = previousWeekday(today_.addDays(-rng_.between(15, 200)));
        // Born 18 to 58 years before the hire, less up to 364 days.
        e.birth = e.hired.addYears(-rng_.between(18, 58)).addDays(-rng_.between(0, 364));
    }

    // Badges follow the hiring order, as they were handed out; temporaries carry a T.
    std::stable_sort(staff_.begin(), staff_.end(),
                     [](const Employee& a, const Employee& b) { return a.hired < b.hired; });
    for (int i = 0; i < n; ++i) {
        Employee& e = staff_[size_t(i)];
        // Badges are numbered from 1001 in hiring order: the first hire is 1001, or T1001 if
        // temporary.
        const QString number = QString::number(1001 + i);
        if (e.status.startsWith(QLatin1Char('T')))
            e.badge = QStringLiteral("T") + number;
        else if (i % 15 == 9)
            e.badge = number + QStringLiteral("B");  // a rehire keeps a marked badge
        else
            e.badge = number;

        const Department& dept = kDepartments[size_t(e.dept)];
        // Whole years by 365-day division.
        const int years = int(e.hired.daysTo(today_) / 365);
        const bool salaried = e.status.startsWith(QLatin1Char('E')) || e.status.startsWith(QLatin1Char('S'));
        if (salaried) {
            // An hourly figure from the department's range plus 0.3 per year up to 15 years, times
            // 40 hours and 4.33 weeks, rounded to 25. Base 20 with 5 years gives 21.5 x 173.2 =
            // 3723.8, hence 3725; payRate is 3725 / 4.33 / 40 = 21.507, stored as 21.51.
            e.salary = std::round((dept.payLow + rng_.unit() * (dept.payHigh - dept.payLow) + 0.3 * std::min(years, 15)) *
                                  40 * 4.33 / 25) * 25;
            e.payRate = payFigure(e.salary / 4.33 / 40);
        } else {
            // Rounded to a quarter dollar: 17.63 x 4 = 70.52 rounds to 71, giving 17.75.
            e.payRate = std::round((dept.payLow + rng_.unit() * (dept.payHigh - dept.payLow) +
                                    0.35 * std::min(years, 15)) * 4) / 4;
        }
    }
}

void Generator::writeStatusConfiguration()
{
    // One table per status code, each filled with 31 rows for years of service 0 to 30 inside its
    // own transaction.
    for (const auto& type : kStatusTypes) {
        RowWriter w(db_.table(QString::fromLatin1(type.code)));
        WalkTransaction tx(w.file());
        const int cYear = w.column(QStringLiteral("Year")), cVac = w.column(QStringLiteral("Vac")),
                  cSic = w.column(QStringLiteral("Sic")), cComp = w.column(QStringLiteral("Comp")),
                  cPeriod = w.column(QStringLiteral("Period")), cVAcc = w.column(QStringLiteral("VAcc")),
                  cSAcc = w.column(QStringLiteral("SAcc")), cCAcc = w.column(QStringLiteral("CAcc")),
                  cVAccTo = w.column(QStringLiteral("VAccTo")), cSAccTo = w.column(QStringLiteral("SAccTo")),
                  cCAccTo = w.column(QStringLiteral("CAccTo"));
        for (int year = 0; year < kConfigYears; ++year) {
            const Rule r = ruleFor(type, year);
            w.number(cYear, year);
            w.number(cVac, r.vac);
            w.number(cSic, r.sic);
            w.number(cComp, 0);
            // Stored as the single period letter.
            w.text(cPeriod, QString(QLatin1Char(r.period)));
            w.text(cVAcc, r.vacc ? QStringLiteral("Y") : QStringLiteral("N"));
            w.text(cSAcc, r.sacc ? QStringLiteral("Y") : QStringLiteral("N"));
            w.text(cCAcc, QStringLiteral("N"));
            w.number(cVAccTo, r.vaccTo);
            w.number(cSAccTo, r.saccTo);
            w.number(cCAccTo, 0);
            w.insert();
        }
    }
}

// ---- The leave ledger ----

struct Balances {
    double vacTaken = 0, vacAvail = 0, sickTaken = 0, sickAvail = 0, total = 0;
};

// The new incident rule: the balances after a row of code cat and h hours.
Balances applyIncident(Balances b, const QString& cat, double h)
{
    const QString code = cat.toUpper();
    if (code == QLatin1String("VAC-") || code == QLatin1String("COMP")) {
        b.vacTaken = b.vacTaken + h;
        b.vacAvail = b.vacAvail - h;
    } else if (code == QLatin1String("VAC+")) {
        b.vacAvail = b.vacAvail + h;
    } else if (code == QLatin1String("SIC-")) {
        b.sickTaken = b.sickTaken + h;
        b.sickAvail = b.sickAvail - h;
    } else if (code == QLatin1String("SIC+")) {
        b.sickAvail = b.sickAvail + h;
    } else if (code == QLatin1String("TARD") || code == QLatin1String("UNEX")) {
        b.total = b.total + h;
    }
    return b;
}

// The first three kinds are grants; the sort relies on them preceding Periodic in this order.
enum class EventKind { Forward, Probation, Periodic, Vacation, Sick, Tardy, Unexcused, Excused, Comp, Note };

struct Event {
    QDate date;
    EventKind kind;
    double hours = 0;
    QString excuse;
    double sickHours = 0;  // the sick part of a balance forward
};

// Empty reasons produce rows with a blank excuse, since RowWriter::text stores an empty text as
// null.
const std::array kVacationWhy = {"Vacation", "Family trip", "Personal day", "Long weekend", "Vacation", ""};
const std::array kSickWhy = {"Flu", "Doctor visit", "Sick child", "Dental work", "Migraine", "Cold", ""};
const std::array kTardyWhy = {"Traffic", "Car trouble", "Overslept", "Bus late", "Snow", "", "", "Flat tire"};
const std::array kUnexcusedWhy = {"Left early", "No call no show", "Extended lunch", "Left without notice"};
const std::array kExcusedWhy = {"Jury duty", "Funeral", "Doctor visit", "School meeting", "Court appearance"};
const std::array kNoteWhy = {"Verbal warning", "Reviewed balances", "Called in late", "Schedule change",
                             "Written warning", "Safety training"};

void Generator::writeLedgers()
{
    RowWriter w(db_.table(tables::Incidents));
    // One transaction for every employee's ledger rows.
    WalkTransaction tx(w.file());
    for (Employee& e : staff_)
        writeLedger(w, e);
}

// Builds a list of events (a balance forward or probation update, periodic grants and drawn
// incidents), sorts it by date, then replays it through running balances. Each row is written with
// the balances after it, and the leave actually charged is recorded in the employee's away sets.
void Generator::writeLedger(RowWriter& w, Employee& e)
{
    const StatusType& type = statusType(e.status);
    // Incidents and grants stop at the termination date for leavers.
    const QDate end = e.terminated.isValid() ? std::min(e.terminated, today_) : today_;
    const QDate yearAgo = today_.addDays(-365);
    const QDate probationEnd = e.hired.addDays(90);

    std::vector<Event> events;
    QDate from;  // incidents are spread from here to end
    QDate lastUpdate;
    // Hired at least a year ago: the ledger opens a year back with balances forward, using the
    // rule for the service reached at that point.
    if (e.hired <= yearAgo) {
        // Balances brought forward from the ledger kept before this one.
        const Rule r = ruleFor(type, int(e.hired.daysTo(yearAgo) / 365));
        // Unlimited accumulation caps the forward vacation at one year's hours and the forward
        // sick time at two years' hours; otherwise the smaller of a year's hours and the limit
        // applies.
        const double vacCap = r.vacc ? r.vac : std::min(r.vac, r.vaccTo);
        const double sickCap = r.sacc ? 2 * r.sic : std::min(r.sic, r.saccTo);
        // Floored to quarter hours: 0.37 x 96 = 35.52, times 4 is 142.08, floored to 142, giving
        // 35.5.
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
        // Placed 1 to 4 days after day 90 on a weekday; a leaver gone before then gets no
        // probation update.
        const QDate done = nextWeekday(probationEnd.addDays(rng_.between(1, 4)));
        if (done <= end) {
            events.push_back({done, EventKind::Probation, 0, QStringLiteral("Probation End Update")});
            lastUpdate = done;
        }
        from = e.hired;
    }
    // Without any update yet, the sick update date is the end of probation.
    e.sickUpdate = e.probation || !lastUpdate.isValid() ? probationEnd : lastUpdate;

    // Periodic accrual updates after the balance forward or the probation update.
    if (!e.probation && lastUpdate.isValid()) {
        for (QDate d = lastUpdate.addDays(1); d <= end; d = d.addDays(1)) {
            bool due = false;
            switch (type.period) {
            case 'W': due = d.dayOfWeek() == 1; break;
            // Julian day numbers advance their week number on Mondays, so the parity test selects
            // every second Monday.
            case 'S': due = d.dayOfWeek() == 1 && (d.toJulianDay() / 7) % 2 == 0; break;
            case 'A': {
                // The day after the anniversary (29 February falls back to the 28th).
                const int days = QDate(d.year(), e.hired.month(), 1).daysInMonth();
                // For a hire on 29 February, in a year with a 28-day February the grant falls on 1
                // March.
                due = d == QDate(d.year(), e.hired.month(), std::min(e.hired.day(), days)).addDays(1);
                break;
            }
            default: {
                // The first weekday of the month, of a quarter's month, or of January.
                const bool first = isWeekday(d) && (d.day() == 1 || (d.dayOfWeek() == 1 && d.day() <= 3));
                const int m = d.month();
                due = first && (type.period == 'M' || (type.period == 'Q' && (m - 1) % 3 == 0) ||
                                (type.period == 'C' && m == 1));
            }
            }
            if (due) {
                events.push_back({d, EventKind::Periodic, 0, periodText(type.period)});
                // Each grant moves both dates on, so the last one becomes the employee's sick
                // update date.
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
    // For each event, tries up to eight random weekdays after from. A leave kind rejects a day on
    // or before from, or one already booked, and then books its days; other kinds may share a day.
    // When the range holds no weekday at all, the rest of the count is dropped.
    const auto add = [&](int count, EventKind kind, auto hoursOf, const auto& reasons) {
        for (int i = 0; i < count; ++i) {
            const double hours = hoursOf();
            const bool away = kind == EventKind::Vacation || kind == EventKind::Sick || kind == EventKind::Comp;
            const int span = hours >= 40 ? 5 : 1;
            QDate d;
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
            // After eight rejected days the event is dropped.
            if (!d.isValid())
                continue;
            for (int k = 0; away && k < span; ++k)
                booked.insert(d.toJulianDay() + k);
            events.push_back({d, kind, hours, QString::fromLatin1(rng_.pick(reasons))});
        }
    };
    // Vacation: most of the year's entitlement, as weeks, days and half days.
    const Rule current = ruleFor(type, std::min(int(e.hired.daysTo(end) / 365), kConfigYears - 1));
    // Takes 40 to 100 percent of the entitlement, rounded to a multiple of 4 hours: 96 x 1.0 x 0.7
    // = 67.2 gives 68. The loop ends once less than 4 hours remain.
    for (double left = std::round(current.vac * share * (0.4 + 0.6 * rng_.unit()) / 4) * 4; left >= 4;) {
        // A week with a chance of 0.3 while 40 hours remain, otherwise a day with a chance of 0.85
        // while 8 remain, otherwise a half day.
        const double hours = left >= 40 && rng_.chance(0.3) ? 40 : left >= 8 && rng_.chance(0.85) ? 8 : 4;
        if (hours == 40)
            add(1, EventKind::Vacation, [] { return 40.0; }, std::array{"Vacation week", "Family vacation"});
        else
            add(1, EventKind::Vacation, [hours] { return hours; }, kVacationWhy);
        left -= hours;
    }
    // Poor attendance raises the counts: at attendance 1, up to 7 sick days, before scaling by the
    // share.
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
    // Every ledger ends up with at least one row; a new hire's ledger begins with this note.
    if (e.probation || events.empty())
        events.push_back({e.hired, EventKind::Note, 0, QStringLiteral("New hire")});

    // Grants come before the day's other incidents; otherwise the order they were drawn in.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.date != y.date)
            return x.date < y.date;
        // True sorts before false, so on a shared day a grant row precedes the incidents and leave
        // is taken from the updated balance.
        return int(x.kind <= EventKind::Periodic) > int(y.kind <= EventKind::Periodic);
    });

    const int cBadge = w.column(QStringLiteral("Badge/ID#")), cHours = w.column(QStringLiteral("Leave Hours")),
              cCat = w.column(QStringLiteral("Leave Cat")), cVT = w.column(QStringLiteral("Vac Taken")),
              cVA = w.column(QStringLiteral("Vac Avail")), cST = w.column(QStringLiteral("Sick Taken")),
              cSA = w.column(QStringLiteral("Sick Avail")), cLT = w.column(QStringLiteral("Leave Total")),
              cUpdate = w.column(QStringLiteral("Update")), cExcuse = w.column(QStringLiteral("Excuse"));
    Balances b;
    // Applies the category before writing, so each row's balance columns hold the state after that
    // row.
    const auto append = [&](const QString& cat, double h, const QDate& date, const QString& excuse) {
        b = applyIncident(b, cat, h);
        w.text(cBadge, e.badge);
        w.number(cHours, h);
        w.text(cCat, cat);
        w.number(cVT, b.vacTaken);
        w.number(cVA, b.vacAvail);
        w.number(cST, b.sickTaken);
        w.number(cSA, b.sickAvail);
        w.number(cLT, b.total);
        w.date(cUpdate, date);
        w.text(cExcuse, excuse);
        w.insert();
    };
    // Less than 8 hours marks the afternoon off. Otherwise one weekday per 8 hours is marked from
    // the given day on, skipping weekends: 40 hours from a Monday marks Monday to Friday.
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
        const QString vacPlus = QStringLiteral("Vac+"), sicPlus = QStringLiteral("Sic+");
        switch (ev.kind) {
        case EventKind::Forward:
            append(vacPlus, ev.hours, ev.date, ev.excuse);
            append(sicPlus, ev.sickHours, ev.date, ev.excuse);
            break;
        case EventKind::Probation: {
            const Rule r = ruleFor(type, 0);
            const auto days = double(e.hired.daysTo(ev.date));
            // Year-0 entitlement prorated over 364 days of service: 48 hours with 92 days gives
            // about 12.13.
            append(vacPlus, r.vac / 364 * days, ev.date, ev.excuse);
            append(sicPlus, r.sic / 364 * days, ev.date, ev.excuse);
            break;
        }
        case EventKind::Periodic: {
            const Rule r = ruleFor(type, std::min(int(e.hired.daysTo(ev.date) / 365), kConfigYears - 1));
            const int n = periodsPerYear(r.period);
            const double gv = r.vac / n, gs = r.sic / n;
            // With a limit in force, a grant that would pass it gives only the difference: H2 in
            // year 3 grants 78 / 26 = 3, and with 115 available against a limit of 117 it grants
            // 2.
            append(vacPlus, !r.vacc && b.vacAvail + gv > r.vaccTo ? r.vaccTo - b.vacAvail : gv, ev.date, ev.excuse);
            append(sicPlus, !r.sacc && b.sickAvail + gs > r.saccTo ? r.saccTo - b.sickAvail : gs, ev.date,
                   ev.excuse);
            break;
        }
        case EventKind::Vacation:
        case EventKind::Sick: {
            // Leave is taken from what is there: a shorter absence, or none.
            const bool vac = ev.kind == EventKind::Vacation;
            const double avail = vac ? b.vacAvail : b.sickAvail;
            double h = ev.hours;
            // Shrinks the leave from 40 to 8 to 4 to 0 until it fits: with 6 hours available, a
            // 40-hour request becomes a 4-hour half day.
            while (h > 0 && avail < h)
                h = h > 8 ? 8 : h > 4 ? 4 : 0;
            if (h <= 0)
                break;
            append(vac ? QStringLiteral("Vac-") : QStringLiteral("Sic-"), h, ev.date, ev.excuse);
            markAway(ev.date, h);
            break;
        }
        case EventKind::Tardy: append(QStringLiteral("Tard"), ev.hours, ev.date, ev.excuse); break;
        case EventKind::Unexcused: append(QStringLiteral("UnEx"), ev.hours, ev.date, ev.excuse); break;
        case EventKind::Excused: append(QStringLiteral("ExLv"), ev.hours, ev.date, ev.excuse); break;
        case EventKind::Comp:
            // Comp days off are charged like vacation, so only while there is enough of it.
            if (b.vacAvail >= ev.hours) {
                append(QStringLiteral("Comp"), ev.hours, ev.date, ev.excuse);
                markAway(ev.date, ev.hours);
            }
            break;
        // Four blanks as the category: applyIncident leaves the balances as they were.
        case EventKind::Note: append(QStringLiteral("    "), 0, ev.date, ev.excuse); break;
        }
    }
}

void Generator::writeIndexAndPersonalData()
{
    {
        // Held in an inner block, so this writer and its transaction are destroyed before the
        // personal data table's are created.
        RowWriter w(db_.table(tables::EmployeeIndex));
        WalkTransaction tx(w.file());
        const int cBadge = w.column(QStringLiteral("Badge/ID#")), cLast = w.column(QStringLiteral("Last Name")),
                  cFirst = w.column(QStringLiteral("First Name")), cMI = w.column(QStringLiteral("MI")),
                  cDept = w.column(QStringLiteral("Department"));
        for (const Employee& e : staff_) {
            w.text(cBadge, e.badge);
            w.text(cLast, e.last);
            w.text(cFirst, e.first);
            w.text(cMI, e.mi);
            w.text(cDept, e.department);
            w.insert();
        }
    }

    RowWriter w(db_.table(tables::PersonalData));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(QStringLiteral("Badge/ID#")), cLast = w.column(QStringLiteral("Last Name")),
              cFirst = w.column(QStringLiteral("First Name")), cMI = w.column(QStringLiteral("MI")),
              cNew = w.column(QStringLiteral("New Emp")), cAnniv = w.column(QStringLiteral("Anniversary")),
              cSickUpdate = w.column(QStringLiteral("Sick Update")), cUpdate = w.column(QStringLiteral("Update")),
              cYears = w.column(QStringLiteral("Years On Job")), cStreet = w.column(QStringLiteral("Street")),
              cApt = w.column(QStringLiteral("Apt")), cCity = w.column(QStringLiteral("City")),
              cState = w.column(QStringLiteral("State")), cZip = w.column(QStringLiteral("Zip")),
              cSSN = w.column(QStringLiteral("SSN")), cUnion = w.column(QStringLiteral("Union")),
              cPhone = w.column(QStringLiteral("Phone")), cStatus = w.column(QStringLiteral("Status")),
              cBirth = w.column(QStringLiteral("BirthDate")), cTerm = w.column(QStringLiteral("Termination"));
    for (const Employee& e : staff_) {
        const Department& dept = kDepartments[size_t(e.dept)];
        // Draws come in a fixed order per employee; adding or moving one changes every value drawn
        // after it.
        const Town& town = rng_.pick(kTowns);
        const QString street = QString::number(rng_.between(100, 9899)) + QLatin1Char(' ') +
                               QString::fromLatin1(rng_.pick(kStreets)) + QLatin1Char(' ') +
                               QString::fromLatin1(rng_.pick(kStreetKinds));
        QString apt;
        if (rng_.chance(0.2))
            apt = rng_.chance(0.5) ? QString::number(rng_.between(1, 4)) + rng_.letter()
                                   : QString::number(rng_.between(101, 320));
        QString unionName;
        const bool hourly = !e.status.startsWith(QLatin1Char('E')) && !e.status.startsWith(QLatin1Char('S'));
        // Only hourly staff of union departments, 55 percent of them; department index 4,
        // Maintenance, has its own name.
        if (dept.union_ && hourly && rng_.chance(0.55))
            unionName = e.dept == 4 ? QStringLiteral("IBEW 38") : rng_.chance(0.5) ? QStringLiteral("Local 417")
                                                                                    : QStringLiteral("Teamsters");
        // Area 9xx is never issued, so these cannot be anybody's number.
        const QString ssn = QStringLiteral("9%1-%2-%3").arg(rng_.digits(2), rng_.digits(2), rng_.digits(4));
        const QString phone = QStringLiteral("(555) %1-%2").arg(rng_.between(200, 999)).arg(rng_.digits(4));
        // The town's three-digit prefix plus two random digits.
        const QString zip = QString::fromLatin1(town.zip) + rng_.digits(2);

        w.text(cBadge, e.badge);
        w.text(cLast, e.last);
        w.text(cFirst, e.first);
        w.text(cMI, e.mi);
        // Y while the employee is still on probation, as set by writeLedger.
        w.text(cNew, e.probation ? QStringLiteral("Y") : QStringLiteral("N"));
        w.date(cAnniv, e.hired);
        w.date(cSickUpdate, e.sickUpdate);
        // The hire date during probation; otherwise the last accrual update, never after today.
        w.date(cUpdate, e.probation ? e.hired : std::min(e.sickUpdate, today_));
        // Whole years of 365 days, stored as a number.
        w.number(cYears, double(e.hired.daysTo(today_) / 365));
        w.text(cStreet, street);
        w.text(cApt, apt);
        w.text(cCity, QString::fromLatin1(town.city));
        w.text(cState, QString::fromLatin1(town.state));
        w.text(cZip, zip);
        w.text(cSSN, ssn);
        w.text(cUnion, unionName);
        w.text(cPhone, phone);
        w.text(cStatus, e.status);
        w.date(cBirth, e.birth);
        w.date(cTerm, e.terminated);
        w.insert();
    }
}

const std::array kLaterNotes = {
    "Annual review completed.\nMeets expectations; raise approved from the next pay period.",
    "Requested a change to the early shift.\nApproved by the supervisor, starting next month.",
    "Emergency contact updated:\nSpouse, (555) 234-0187",
    "Verbal warning for repeated tardiness.\nReview again in 30 days.",
    "Completed forklift safety training.\nCertificate filed with personnel records.",
    "Doctor's note received for absence.\nSick time approved.",
    "Moved to a new address.\nPersonal data updated; W-4 unchanged.",
    "Asked about vacation carry-over.\nExplained the limit for this status type."};

// Each employee gets a hire comment. A quarter of them get one or two later notes in date order,
// and each leaver gets a closing note on the termination day.
void Generator::writeComments()
{
    RowWriter w(db_.table(tables::Comments));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(QStringLiteral("Badge/ID#")), cUpdate = w.column(QStringLiteral("Update")),
              cComment = w.column(QStringLiteral("Comment"));
    for (const Employee& e : staff_) {
        w.text(cBadge, e.badge);
        w.date(cUpdate, e.hired);
        w.text(cComment, QStringLiteral("Hired as %1, %2 department.").arg(e.job, e.department));
        w.insert();

        const QDate last = e.terminated.isValid() ? e.terminated : today_;
        if (rng_.chance(0.25)) {
            const int extra = rng_.between(1, 2);
            // Later notes start at least 30 days after the hire and within the last year.
            QDate from = std::max(e.hired.addDays(30), today_.addDays(-365));
            for (int i = 0; i < extra; ++i) {
                const QDate d = randomWeekday(from, last);
                if (!d.isValid())
                    break;
                w.text(cBadge, e.badge);
                w.date(cUpdate, d);
                w.text(cComment, QString::fromLatin1(rng_.pick(kLaterNotes)));
                w.insert();
                // The next note must fall after this one, so the notes come in increasing date
                // order; an empty range ends them early.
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
}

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
    // The last Friday on or before today.
    QDate payDate = today_;
    while (payDate.dayOfWeek() != 5)
        payDate = payDate.addDays(-1);
    for (const Employee& e : staff_) {
        const Shift& s = *e.shift;
        // Only E and S statuses are given a salary in makeEmployees, so a salary above zero marks
        // salaried staff.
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
        // Exempt staff leave the overtime columns unset, and RowWriter stores them as null.
        if (!exempt) {
            w.number(cOverPct, 1.5);
            // 17.75 x 1.5 = 26.625, stored as 26.63.
            w.number(cOver, payFigure(1.5 * e.payRate));
            w.number(cDoublePct, 2.0);
            w.number(cDouble, payFigure(2.0 * e.payRate));
            w.number(cHolidayPct, 2.0);
            w.number(cHoliday, payFigure(2.0 * e.payRate));
        }
        if (salaried)
            w.number(cSalary, e.salary);
        w.text(cType, salaried ? QStringLiteral("S") : QStringLiteral("H"));
        w.text(cExempt, exempt ? QStringLiteral("Y") : QStringLiteral("N"));
        // A date in the last 540 days, but never before the hire.
        w.date(cUpdate, std::max(e.hired, today_.addDays(-rng_.between(0, 540))));
        // Only those employed on the pay date get one.
        if (e.hired <= payDate && (!e.terminated.isValid() || e.terminated >= payDate))
            w.date(cPayDate, payDate);
        w.text(cComment, QString::fromLatin1(s.name));
        w.insert();
    }
}

const std::array kPasswordWords = {"maple", "tiger", "river", "eagle", "sunny", "blue",  "lucky", "rocky",
                                   "bear",  "hawk",  "delta", "jazz",  "cobra", "pearl", "storm", "ace"};

void Generator::writeTimeclock()
{
    RowWriter w(db_.table(tables::TimeclockConfig));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(QStringLiteral("Badge/ID#")), cUpdate = w.column(QStringLiteral("Update")),
              cComment = w.column(QStringLiteral("Comment")), cPassword = w.column(QStringLiteral("Password"));
    for (const Employee& e : staff_) {
        w.text(cBadge, e.badge);
        QString comment;
        QDate update = e.hired;
        // About 5 percent get a badge-reissued comment and another 5 percent a forgotten-password
        // one, each dated on a random weekday since the hire.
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
        // About one in ten has no password stored.
        if (rng_.chance(0.9)) {
            const QString password = rng_.chance(0.5)
                                         ? rng_.digits(4)
                                         : QString::fromLatin1(rng_.pick(kPasswordWords)) +
                                               QString::number(rng_.between(1, 99));
            w.text(cPassword, password);
        }
        w.insert();
    }
}

// ---- Clock punches ----

struct Punch {
    // Seconds since midnight.
    int seconds;
    int employee;
    int code;  // index into the code texts
};

// Codes as stored: "1" .. "8", then the Other codes "9A" .. "9M".
const QStringList& punchCodes()
{
    // Built once, on the first call: codes 1 to 8 at indices 0 to 7 and 9A to 9M at indices 8 to
    // 20, the range writePunches draws Other codes from.
    static const QStringList codes = [] {
        QStringList list;
        for (char c = '1'; c <= '8'; ++c)
            list << QString(QLatin1Char(c));
        for (char c = 'A'; c <= 'M'; ++c)
            list << QStringLiteral("9") + QLatin1Char(c);
        return list;
    }();
    return codes;
}

// QTime counts milliseconds, whole seconds are kept.
int secondsOf(const QTime& t) { return t.msecsSinceStartOfDay() / 1000; }

void Generator::writePunches()
{
    RowWriter w(db_.table(tables::ClockPunches));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(QStringLiteral("Badge/ID#")), cDate = w.column(QStringLiteral("Date")),
              cImported = w.column(QStringLiteral("Imported")), cNotified = w.column(QStringLiteral("Notified")),
              cOccurrence = w.column(QStringLiteral("Occurrence")), cTime = w.column(QStringLiteral("Time")),
              cStored = w.column(QStringLiteral("Comment Stored"));
    const QString no = QStringLiteral("N");
    const QStringList& codes = punchCodes();

    std::vector<Punch> day;
    std::vector<std::pair<int, int>> one;  // code index, seconds of one employee's day
    // The last days ending today: a count of 5 covers today and the four days before, and 0 covers
    // none.
    for (QDate date = today_.addDays(1 - qint64(options_.days)); date <= today_; date = date.addDays(1)) {
        if (!isWeekday(date))
            continue;
        const qint64 jd = date.toJulianDay();
        day.clear();
        for (int i = 0; i < int(staff_.size()); ++i) {
            const Employee& e = staff_[size_t(i)];
            // No punches before the hire, after the termination or on a full day of leave.
            if (date < e.hired || (e.terminated.isValid() && date > e.terminated) || e.absent.contains(jd))
                continue;
            const Shift& s = *e.shift;
            const double a = e.attendance;
            one.clear();
            // Up to ten minutes early; a chance of 3 percent plus a tenth of the attendance score
            // makes the employee 1 to 30 minutes late instead.
            int in = secondsOf(s.in) - rng_.between(0, 600);
            if (rng_.chance(0.03 + 0.1 * a))
                in = secondsOf(s.in) + rng_.between(60, 1800);
            // Code index 0 is stored as "1".
            one.push_back({0, in});
            // An away-and-back pair: out around its time, back after about the scheduled length.
            const auto pair = [&](int outCode, const QTime& out, const QTime& back) {
                if (out == kUnset || back == kUnset)
                    return;
                // Never earlier than a minute after the previous punch, so an employee's punches
                // keep their order.
                const int o = std::max(secondsOf(out) + rng_.between(-180, 180), one.back().second + 60);
                // Back after the scheduled length of the pause, 90 seconds short to 150 seconds
                // over; occasionally 5 to 20 minutes more.
                int b = o + (secondsOf(back) - secondsOf(out)) + rng_.between(-90, 150);
                if (rng_.chance(0.03 + 0.05 * a))
                    b += rng_.between(300, 1200);
                one.push_back({outCode, o});
                one.push_back({outCode + 1, b});
            };
            // Code indices 2 and 3 for the first break, 4 and 5 for lunch, 6 and 7 for the second
            // break.
            pair(2, s.breakOutA, s.breakInA);
            if (e.halfDay.contains(jd)) {
                // Leave taken for the afternoon: gone at lunch.
                one.push_back({1, std::max(secondsOf(s.lunchOut) + rng_.between(-300, 300), one.back().second + 60)});
            } else {
                pair(4, s.lunchOut, s.lunchIn);
                pair(6, s.breakOutB, s.breakInB);
                int code = 1;
                int out = secondsOf(s.out) + rng_.between(0, 600);
                const double r = rng_.unit();
                // The thresholds are cumulative. At attendance 0: 2 percent leave early, 2 percent
                // leave on an Other code, and 6 percent work overtime. At attendance 1 those
                // shares are 6, 4 and 6 percent.
                if (r < 0.02 + 0.04 * a) {
                    out = secondsOf(s.out) - rng_.between(900, 5400);  // left early
                } else if (r < 0.04 + 0.06 * a) {
                    code = rng_.between(8, 20);  // left on an Other code
                    out = secondsOf(s.out) - rng_.between(1800, 10800);
                } else if (r < 0.1 + 0.06 * a) {
                    out = secondsOf(s.out) + rng_.between(1800, 9000);  // overtime
                }
                // Kept after the previous punch and no later than 23:59:59.
                one.push_back({code, std::clamp(out, one.back().second + 60, 86399)});
            }
            if (rng_.chance(0.015))  // forgot to punch
                one.erase(one.begin() + rng_.between(0, int(one.size()) - 1));
            if (!one.empty() && rng_.chance(0.01)) {  // punched twice
                const auto& again = one[size_t(rng_.between(0, int(one.size()) - 1))];
                // A repeat of a random punch with the same code, 3 to 90 seconds later.
                one.push_back({again.first, std::min(again.second + rng_.between(3, 90), 86399)});
            }
            for (const auto& [code, seconds] : one)
                day.push_back({std::min(seconds, 86399), i, code});
        }
        // Stored as the clock took them: by time of day.
        std::stable_sort(day.begin(), day.end(), [](const Punch& x, const Punch& y) { return x.seconds < y.seconds; });
        const QString dateText = date.toString(Qt::ISODate);
        for (const Punch& p : day) {
            w.text(cBadge, staff_[size_t(p.employee)].badge);
            w.dateText(cDate, dateText);
            w.text(cImported, no);
            w.text(cNotified, no);
            w.text(cOccurrence, codes[p.code]);
            w.time(cTime, QTime::fromMSecsSinceStartOfDay(p.seconds * 1000));
            w.text(cStored, no);
            w.insert();
        }
    }
}

}  // namespace

QStringList sampleDepartments()
{
    QStringList names;
    for (const auto& d : kDepartments)
        names << QString::fromLatin1(d.name);
    // Sorted alphabetically, whatever the order of the department table.
    names.sort();
    return names;
}

void writeSampleDepartmentList(const QString& programDirectory)
{
    // Reuses a DEPTS.CFG whose name differs only in letter case; otherwise the file is created
    // under that exact name.
    QString path = findFileNoCase(programDirectory, QStringLiteral("DEPTS.CFG"));
    if (path.isEmpty())
        path = joinPath(programDirectory, QStringLiteral("DEPTS.CFG"));
    QFile file(path);
    // Truncates an existing file; a file created here is owner-only.
    if (!openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        throw EngineError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    QByteArray text;
    // One name per line, UTF-8, each ending in CR LF.
    for (const QString& name : sampleDepartments())
        text += name.toUtf8() + "\r\n";
    // A short write or a failed flush throws with the file's error text.
    if (file.write(text) != text.size() || !file.flush())
        throw EngineError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void createSampleDataset(const QString& dir, const SampleOptions& options)
{
    // Both checks run before anything is created, so bad options leave the directory untouched.
    if (!options.today.isValid())
        throw EngineError(QStringLiteral("Sample data needs the date to take as today."));
    if (options.employees < 0 || options.days < 0)
        throw EngineError(QStringLiteral("Sample data needs a count of employees and of days of 0 or more."));
    // The tables must exist before the generator writes to them.
    createDataset(dir);
    Generator(dir, options).run();
}

}  // namespace quorva
