/*
 * The fixed table of the 21 punch codes, with lookups by index and by Occurrence text. It also
 * holds the schedule column names, the printed labels, the category codes and the flag tests. For
 * ASCII input, the lookups by text trim and compare in place without building new strings. Text
 * containing any non-ASCII character goes through the general QString trimmed/toUpper path
 * instead.
 */
#include "timeclock/punch_codes.h"

#include <string>

namespace quorva::punch {

namespace {

using S = ScheduleTime;

// Entry n sits at array position n - 1, which punchCode, findPunchCode and indexOfAsciiKey all
// rely on. Every 9x code is measured against Clock Out and counts as going out.
constexpr std::array<PunchCode, PunchCodeCount> codes{{
    {1, "1", "1 Clock In", "Clock In For Work", S::ClockIn, true},
    {2, "2", "2 Clock Out", "Clock Out From Work", S::ClockOut, false},
    {3, "3", "3 Break A Clockout", "Break 1 Clockout", S::BreakOutA, false},
    {4, "4", "4 Break A Clockin", "Break 1 Clockin", S::BreakInA, true},
    {5, "5", "5 Lunch Clockout", "Lunch Clockout", S::LunchOut, false},
    {6, "6", "6 Lunch Clockin", "Lunch Clockin", S::LunchIn, true},
    {7, "7", "7 Break B Clockout", "Break 2 Clockout", S::BreakOutB, false},
    {8, "8", "8 Break B Clockin", "Break 2 Clockin", S::BreakInB, true},
    {9, "9A", "9A Personal leave, excused (unpaid)", "Other Clockout", S::ClockOut, false},
    {10, "9B", "9B Personal leave, unexcused (unpaid)", "Other Clockout", S::ClockOut, false},
    {11, "9C", "9C Industrial Injury (excused, unpaid)", "Other Clockout", S::ClockOut, false},
    {12, "9D", "9D Industrial Injury (excused, company paid)", "Other Clockout", S::ClockOut, false},
    {13, "9E", "9E Comp time (to Vacation)", "Other Clockout", S::ClockOut, false},
    {14, "9F", "9F Emerg. Family Medical (excused, unpaid)", "Other Clockout", S::ClockOut, false},
    {15, "9G", "9G Emerg. Family Medical (using Vacation)", "Other Clockout", S::ClockOut, false},
    {16, "9H", "9H Emerg. Family Medical (using Sick)", "Other Clockout", S::ClockOut, false},
    {17, "9I", "9I Company requested errand (paid)", "Other Clockout", S::ClockOut, false},
    {18, "9J", "9J Company requested errand (non-paid)", "Other Clockout", S::ClockOut, false},
    {19, "9K", "9K Company approved leave (ie, Emergency)", "Other Clockout", S::ClockOut, false},
    {20, "9L", "9L Other Excused", "Other Clockout", S::ClockOut, false},
    {21, "9M", "9M Other Unexcused", "Other Clockout", S::ClockOut, false},
}};

// These are indexed by the digit 1 to 8, minus one.
const char* const shortLabels[8] = {"1, Clock In",   "2, Clock Out", "3, Break A Out", "4, Break A In",
                                    "5, Lunch Out",  "6, Lunch In",  "7, Break B Out", "8, Break B In"};

}  // namespace

QString scheduleColumn(ScheduleTime time)
{
    switch (time) {
    case S::ClockIn: return QStringLiteral("Clock In");
    case S::ClockOut: return QStringLiteral("Clock Out");
    case S::BreakOutA: return QStringLiteral("Break Out A");
    case S::BreakInA: return QStringLiteral("Break In A");
    case S::LunchOut: return QStringLiteral("Lunch Out");
    case S::LunchIn: return QStringLiteral("Lunch In");
    case S::BreakOutB: return QStringLiteral("Break Out B");
    case S::BreakInB: return QStringLiteral("Break In B");
    }
    // This is reached only for a value outside the eight enumerators, and then gives an empty
    // string.
    return {};
}

QString PunchCode::reason() const
{
    const QString label = QString::fromLatin1(commentLabel);
    // The code and the one space after it are skipped. For "9G Emerg. Family Medical (using
    // Vacation)" the code "9G" has length 2, so the text taken starts at position 3.
    return label.mid(text().size() + 1);
}

QString PunchCode::otherListEntry() const { return text() + QStringLiteral(" - ") + reason(); }

const std::array<PunchCode, PunchCodeCount>& punchCodes() { return codes; }

// std::array::at throws std::out_of_range for an index outside 1 to 21.
const PunchCode& punchCode(int index) { return codes.at(static_cast<size_t>(index - 1)); }

QStringList punchCodeTexts()
{
    QStringList list;
    for (const auto& c : codes)
        list << c.text();
    return list;
}

namespace {

// The blanks QString::trimmed() drops that are ASCII.
constexpr bool isAsciiBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// Trims the ASCII blanks of a text into `key`; false when the text holds a character beyond
// ASCII: such text goes the general way (Unicode blanks, case mappings such as U+0131 to 'I').
inline bool asciiTrimmed(QStringView text, QStringView& key)
{
    // A single unit at 0x80 or above sends the whole text to the general path, before anything is
    // trimmed.
    const char16_t* begin = text.utf16();
    const char16_t* end = begin + text.size();
    for (const char16_t* c = begin; c != end; ++c)
        if (*c >= 0x80)
            return false;
    while (begin != end && isAsciiBlank(*begin))
        ++begin;
    while (end != begin && isAsciiBlank(end[-1]))
        --end;
    key = QStringView(begin, end);
    return true;
}

constexpr char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c; }

// A short ASCII category as one number in upper case, its length included.
quint64 packedCategory(QStringView key)
{
    // The length goes in first, then each upper-cased character as 8 bits. "ot" packs to 2 << 16 |
    // 'O' << 8 | 'T'. A length of 4 plus four characters fills 40 bits, so nothing is lost. The
    // length keeps texts with different lengths from packing to the same number.
    quint64 packed = quint64(key.size());
    for (const QChar c : key)
        packed = packed << 8 | asciiUpper(c.unicode());
    return packed;
}

constexpr quint64 packedCategory(const char* upper)
{
    // Builds the same number at compile time for the table's upper-case texts, so the two
    // overloads agree for equal keys.
    quint64 packed = std::char_traits<char>::length(upper);
    while (*upper)
        packed = packed << 8 | quint64(*upper++);
    return packed;
}

int punchCodeIndexGeneral(const QString& occurrence)
{
    // Full Unicode trimming and upper-casing are applied here. Any key longer than two characters
    // cannot be a code.
    const QString key = occurrence.trimmed().toUpper();
    if (key.isEmpty() || key.size() > 2)
        return 0;
    for (const auto& c : codes)
        if (key == QLatin1String(c.code))
            return c.index;
    return 0;
}

}  // namespace

namespace {

// The index of a code already trimmed, of ASCII characters: "1" to "8", "9A" to "9M".
template <typename Unit>
int indexOfAsciiKey(const Unit* key, qsizetype size)
{
    if (size == 1) {
        const char16_t c = char16_t(key[0]);
        // A single digit is its own index: "5" gives 5. "9" alone and "0" give 0.
        return c >= u'1' && c <= u'8' ? int(c - u'0') : 0;
    }
    if (size == 2 && char16_t(key[0]) == u'9') {
        const char16_t letter = asciiUpper(char16_t(key[1]));
        // "9a" gives FirstOther + 0 = 9, and "9M" gives 9 + 12 = 21, matching the table order.
        if (letter >= u'A' && letter <= u'M')
            return PunchCode::FirstOther + int(letter - u'A');
    }
    return 0;
}

}  // namespace

int punchCodeIndex(const QString& occurrence)
{
    QStringView key;
    if (!asciiTrimmed(occurrence, key))
        return punchCodeIndexGeneral(occurrence);
    return indexOfAsciiKey(key.utf16(), key.size());
}

int storedPunchCodeIndex(QByteArrayView stored)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(stored.data());
    const auto* end = begin + stored.size();
    // Any byte at 0x80 or above belongs to a multi-byte UTF-8 character, so the bytes are decoded
    // and the text takes the QString path.
    for (const auto* c = begin; c != end; ++c)
        if (*c >= 0x80)
            return punchCodeIndex(QString::fromUtf8(stored));
    while (begin != end && isAsciiBlank(*begin))
        ++begin;
    while (end != begin && isAsciiBlank(end[-1]))
        --end;
    // Pure ASCII bytes are trimmed and matched in place, with no conversion.
    return indexOfAsciiKey(begin, end - begin);
}

const PunchCode* findPunchCode(const QString& occurrence)
{
    const int index = punchCodeIndex(occurrence);
    return index ? &codes[static_cast<size_t>(index - 1)] : nullptr;
}

QString printedLabel(const QString& occurrence)
{
    // Digits are tried in the order 1 to 8, not by their position in the text. "81" gives "1,
    // Clock In", and "9A" falls through to "9A, Other".
    for (int digit = 1; digit <= 8; ++digit)
        if (occurrence.contains(QChar(u'0' + digit)))
            return QString::fromLatin1(shortLabels[digit - 1]);
    if (occurrence.contains(QLatin1Char('9')))
        return occurrence + QStringLiteral(", Other");
    return QStringLiteral("Error!");
}

QString normalizedCategory(const QString& category) { return category.trimmed().toUpper(); }

CategoryCode categoryCode(const QString& category)
{
    struct Known {
        const char* text;
        quint64 packed;
        CategoryCode code;
    };
    const auto known = [](const char* text, CategoryCode code) { return Known{text, packedCategory(text), code}; };
    // The packed numbers are computed once, when the table is built at compile time.
    static constexpr Known codes[] = {
        known("TARD", CategoryCode::Tardy),         known("UNEX", CategoryCode::Unexcused),
        known("EXLV", CategoryCode::Excused),       known("OT", CategoryCode::Overtime),
        known("DT", CategoryCode::Doubletime),      known("VAC+", CategoryCode::VacationPlus),
        known("VAC-", CategoryCode::VacationMinus), known("SIC-", CategoryCode::SickMinus),
        known("SIC+", CategoryCode::SickPlus),      known("COMP", CategoryCode::Comp),
    };
    QStringView key;
    // Non-ASCII text is normalized in full and compared as text, because its upper-case form may
    // become ASCII.
    if (!asciiTrimmed(category, key)) {
        const QString general = normalizedCategory(category);
        for (const Known& k : codes)
            if (general == QLatin1StringView(k.text))
                return k.code;
        return CategoryCode::Other;
    }
    // Every known category is 2 or 4 characters long, so any other length is Other without
    // packing.
    if (key.size() != 2 && key.size() != 4)
        return CategoryCode::Other;
    const quint64 packed = packedCategory(key);
    for (const Known& k : codes)
        if (packed == k.packed)
            return k.code;
    return CategoryCode::Other;
}

// Only surrounding blanks are dropped, so "y" and " Y " count as yes while "YES" does not.
bool flagIsYes(const QString& flag) { return flag.trimmed().compare(FlagYes, Qt::CaseInsensitive) == 0; }
bool flagIsNo(const QString& flag) { return flag.trimmed().compare(FlagNo, Qt::CaseInsensitive) == 0; }

}  // namespace quorva::punch
