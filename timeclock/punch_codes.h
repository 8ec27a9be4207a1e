#pragma once
// The vocabulary of a Clock Punches row: the 21 punch codes in their fixed order, their
// pairs and labels, the schedule time each is measured against, the category codes the
// evaluation writes, and the flag values. Every reader and writer of punches uses these.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>

namespace quorva::punch {

// The eight scheduled times of a Work Schedule row that punches are measured against.
enum class ScheduleTime { ClockIn, ClockOut, BreakOutA, BreakInA, LunchOut, LunchIn, BreakOutB, BreakInB };

// The Work Schedule column of a scheduled time ("Clock In", "Break Out A", ...).
QString scheduleColumn(ScheduleTime time);

struct PunchCode {
    int index;                // 1 to 21, the position in the fixed order
    const char* code;         // "1" ... "8", "9A" ... "9M"
    const char* commentLabel; // "9G Emerg. Family Medical (using Vacation)"
    const char* choice;       // the timeclock's choice, "Clock In For Work", "Other Clockout"
    ScheduleTime measuredAgainst;
    bool comingIn;            // 1, 4, 6, 8: amount = schedule - punch; else punch - schedule

    QString text() const { return QString::fromLatin1(code); }
    bool isOther() const { return index >= FirstOther; }
    // The text after the code in the comment label: "Personal leave, excused (unpaid)".
    QString reason() const;
    // The timeclock's list entry of an Other code: "9A - Personal leave, excused (unpaid)".
    QString otherListEntry() const;

    static constexpr int FirstOther = 9;
};

inline constexpr int PunchCodeCount = 21;

// All 21 codes in their fixed order (index 1 first).
const std::array<PunchCode, PunchCodeCount>& punchCodes();
// The code at an index 1 to 21.
const PunchCode& punchCode(int index);
// The codes as texts, "1" to "9M".
QStringList punchCodeTexts();
// The index 1 to 21 of a stored Occurrence (compared in upper case, surrounding blanks
// ignored), 0 when it is none of the 21. Allocates nothing for ASCII text.
int punchCodeIndex(const QString& occurrence);
// The same for an Occurrence as stored, its UTF-8 bytes.
int storedPunchCodeIndex(QByteArrayView stored);
// The code of a stored Occurrence, nullptr when it is none of the 21.
const PunchCode* findPunchCode(const QString& occurrence);

// The short label of a printed punch list, chosen by the first of the digits "1" to "9" the
// stored code contains: "1, Clock In" ... "8, Break B In", the code and ", Other" for "9",
// "Error!" for none.
QString printedLabel(const QString& occurrence);

// The four pairs of codes 1 to 8: working day, first break, lunch, second break.
struct PunchPair {
    int first;   // index of the opening code (1, 3, 5, 7)
    int second;  // index of the closing code (2, 4, 6, 8)
};
inline constexpr std::array<PunchPair, 4> punchPairs{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}};

// Category codes as the evaluation writes them. Readers compare in upper case.
namespace category {
inline const QString Tardy = QStringLiteral("Tard");
inline const QString Unexcused = QStringLiteral("UnEx");
inline const QString Excused = QStringLiteral("ExLv");
inline const QString Overtime = QStringLiteral("OT");
inline const QString Doubletime = QStringLiteral("DT");
inline const QString VacationPlus = QStringLiteral("Vac+");
inline const QString VacationMinus = QStringLiteral("Vac-");
inline const QString SickMinus = QStringLiteral("Sic-");
inline const QString SickPlus = QStringLiteral("Sic+");
inline const QString Comp = QStringLiteral("Comp");
}  // namespace category

// A category as readers compare it: upper case, surrounding blanks ignored.
QString normalizedCategory(const QString& category);

// The category codes as readers tell them apart, Other for any other text.
enum class CategoryCode { Other, Tardy, Unexcused, Excused, Overtime, Doubletime, VacationPlus, VacationMinus,
                          SickMinus, SickPlus, Comp };
// The code of a stored category, compared as normalizedCategory() compares it, without
// building the normalized text.
CategoryCode categoryCode(const QString& category);

// Flags of a punch row: "Y" and "y" alike, "N" and "n" alike.
inline const QString FlagYes = QStringLiteral("Y");
inline const QString FlagNo = QStringLiteral("N");
bool flagIsYes(const QString& flag);
bool flagIsNo(const QString& flag);

}  // namespace quorva::punch
