#pragma once
// The parts of the sample generator: who the employees are, and the Generator that writes
// their rows table by table. The rows go through RowWriter, one prepared INSERT a table.

#include "data/database.h"
#include "data/engine_error.h"
#include "data/schema.h"
#include "data/table_file.h"
#include "tools/sample_data.h"
#include "tools/sample_random.h"

#include <QDate>
#include <QSet>
#include <QTime>
#include <array>
#include <memory>
#include <vector>

namespace quorva::sample {

// ---- Departments and their working days ----

struct Shift {
    const char* name;  // schedule comment
    QTime in, breakOutA, breakInA, lunchOut, lunchIn, breakOutB, breakInB, out;
};

inline const QTime kUnset(0, 0, 0);  // a schedule time of 00:00:00 is "not configured"

struct Department {
    const char* name;
    int weight;                    // share of the employees
    double payLow, payHigh;        // hourly pay range
    std::array<const char*, 3> jobs;
    std::array<const char*, 4> statuses;  // picked from evenly
    std::array<Shift, 2> shifts;   // the second is taken by about one in six
    bool union_;
};

// The five departments, in the order employees are dealt to them.
const std::array<Department, 5>& departments();

// ---- Writing rows ----

// Appends rows to one table with a single prepared INSERT naming every column of the file.
// Texts are cut to their column's size, empty texts and invalid dates are stored blank.
class RowWriter {
public:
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

    int column(const QString& name) const
    {
        const int index = file_->columnIndex(name);
        if (index < 0)
            throw EngineError(QStringLiteral("Field '%1' not found in table %2.").arg(name, file_->tableName()));
        return index;
    }

    void text(int c, const QString& s)
    {
        const int size = file_->columns()[size_t(c)].size;
        if (s.isEmpty())
            values_[size_t(c)] = QVariant();
        else
            values_[size_t(c)] = size > 0 && s.size() > size ? s.left(size) : s;
    }
    void number(int c, double v) { values_[size_t(c)] = v; }
    void date(int c, const QDate& d)
    {
        values_[size_t(c)] = d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
    }
    void dateText(int c, const QString& iso) { values_[size_t(c)] = iso; }
    void time(int c, const QTime& t)
    {
        values_[size_t(c)] = t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    }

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
    int dept = 0;
    int hireOffset = 0;        // days before today
    QDate hired, birth, terminated;
    bool probation = false;    // New Emp "Y"
    QDate sickUpdate;          // probation end, or the last accrual update
    const Shift* shift = nullptr;
    double payRate = 0, salary = 0;
    double attendance = 0;     // 0 reliable ... 1 often late or absent
    QSet<qint64> absent;       // julian days away all day (leave taken)
    QSet<qint64> halfDay;      // julian days with the afternoon off
};

inline bool isWeekday(const QDate& d) { return d.dayOfWeek() <= 5; }

inline QDate nextWeekday(QDate d)
{
    while (!isWeekday(d))
        d = d.addDays(1);
    return d;
}

inline QDate previousWeekday(QDate d)
{
    while (!isWeekday(d))
        d = d.addDays(-1);
    return d;
}

class Generator {
public:
    Generator(const QString& dir, const SampleOptions& options)
        : db_(Connections(dir, QString()), LocalConnection), options_(options), today_(options.today), rng_(options.seed)
    {
    }

    void run()
    {
        makeEmployees();
        writeStatusConfiguration();
        writeLedgers();  // first: it settles the last accrual update and who was away when
        writeIndexAndPersonalData();
        writeComments();
        writeSchedules();
        writeTimeclock();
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

}  // namespace quorva::sample
