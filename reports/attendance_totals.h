#pragma once
// Attendance totals per incident category of an attendance query's records: the number of
// incidents and their average, largest and total hours, for all records or one employee's.

#include <QString>
#include <array>
#include <optional>

namespace quorva::print {
class RecordSource;
}

namespace quorva {

struct AttendanceTotals {
    // The nine categories in the order of the statistics table.
    enum Category { VacTaken, VacAvailable, SickTaken, SickAvailable, Tardy, Unexcused, Excused, CompTime, Other };
    static constexpr int Count = 9;

    std::array<int, Count> counts{};
    std::array<double, Count> totals{};
    std::array<double, Count> maximums{};  // start at 0: negative hours never become one
    std::array<double, Count> averages{};
    int records = 0;
    double peak = 0;  // the largest of the nine totals

    // "Vacation Taken" ... "Other"
    static QString rowName(int category);
    // The category of a Leave Cat, compared exactly; any other value is Other.
    static Category categoryOf(const QString& leaveCat);

    int countSum() const;
    double averageSum() const;
    double maximumSum() const;
    double totalSum() const;
};

// Sums the records of an attendance result (columns "Leave Cat" and "Leave Hours"), all of
// them or only those whose Badge/ID# equals `badge`.
AttendanceTotals attendanceTotals(print::RecordSource& records, const std::optional<QString>& badge = std::nullopt);

}  // namespace quorva
