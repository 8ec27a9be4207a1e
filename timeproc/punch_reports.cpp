/*
 * Builds the two plain-text punch reports as lists of lines. Each report function starts a fresh
 * list, adds its own heading lines, and then calls appendPunchLines for the block that both share.
 * That function walks the punch dataset from its first row and writes one fixed-width line for
 * each row it keeps. When it is done, it moves the dataset back to the row it was on. The query
 * report passes on its date selection, so rows outside the range are skipped; the raw report
 * passes a default-constructed selection.
 */
#include "timeproc/punch_reports.h"

#include "data/dataset.h"
#include "data/number_format.h"
#include "data/schema.h"
#include "timeproc/report_text.h"

namespace quorva::timeproc {

namespace {

// A line holding a single space, used to open and close the punch block and to separate its head
// from its rows.
const QString blankLine = QStringLiteral(" ");

// The amount as "0000.00": four digits before the point at least, the sign in front.
QString punchAmountText(double amount)
{
    return formatFixed(amount, 2, 4);
}

// The head of the punch lines, the lines themselves and the blank line that ends them.
// Rows outside a date range are passed over: a range query reads them ordered but unfiltered.
void appendPunchLines(QStringList& lines, Dataset& punches, const PunchSelection& selection, const DateFormat& dates)
{
    lines << blankLine;
    lines << QStringLiteral("      Date     Time Occurrence  Amount Category Imported Notified Commented");
    lines << QStringLiteral("---------- -------- ---------- ------- -------- -------- -------- ---------");
    lines << blankLine;
    // An inactive or empty dataset still gets the column head and the closing blank line, just
    // with no rows between them.
    if (punches.isActive() && !punches.isEmpty()) {
        ControlsSuspended suspended(punches);
        // first() and next() move the dataset's cursor, so the row the user was on is saved here
        // and restored by moveTo after the walk.
        const int row = punches.currentRow();
        // Looked up once and then read on every pass of the loop below.
        Field date = punches.field(col::Date), time = punches.field(col::Time),
              occurrence = punches.field(col::Occurrence), amount = punches.field(col::Amount),
              category = punches.field(col::Category), imported = punches.field(col::Imported),
              notified = punches.field(col::Notified), commented = punches.field(col::CommentStored);
        for (punches.first(); !punches.eof(); punches.next()) {
            const QDate day = date.asDate();
            // Bounds are inclusive: with a range from 1 Mar to 31 Mar, a 31 Mar row is kept and a
            // 1 Apr row is dropped. A row whose date is invalid is dropped whenever a range is
            // set.
            if (selection.isRange() && (!day.isValid() || day < *selection.from || day > *selection.to))
                continue;
            const QTime at = time.asTime();
            const QString amountText = punchAmountText(amount.asFloat());
            // Column widths are 10 for the date, 9 for the time and 7 for the occurrence. The gap
            // before the amount is 5 spaces, or 4 when the amount text is 8 characters or longer;
            // for example, "0012.50" is 7 characters and gets 5. An invalid date or time prints as
            // blanks.
            lines << rightAligned(day.isValid() ? dates.format(day) : QString(), 10) +
                         rightAligned(at.isValid() ? at.toString(QStringLiteral("hh:mm:ss")) : QString(), 9) +
                         rightAligned(occurrence.asString(), 7) +
                         QString(amountText.size() < 8 ? 5 : 4, QLatin1Char(' ')) + rightAligned(amountText, 7) +
                         rightAligned(category.asString(), 7) + rightAligned(imported.asString(), 8) +
                         rightAligned(notified.asString(), 9) + rightAligned(commented.asString(), 9);
        }
        punches.moveTo(row);
    }
    lines << blankLine;
}

}  // namespace

QStringList punchQueryReport(Dataset& punches, const QString& badge, const PunchSelection& selection,
                             const ReportStamp& stamp)
{
    QStringList lines;
    lines << QStringLiteral("Quorva Timeclock Punch Query Results");
    lines << QStringLiteral("Ordered by Date, then by Clock Punch Code.");
    lines << QStringLiteral("For Employee Badge/ID#: ") + badge;
    lines << QStringLiteral("Data ") + stamp.savedOn();
    // rangeLine gets the text to use when the selection holds no range.
    lines << rangeLine(selection, stamp.dates, QStringLiteral("All data for all dates."));
    appendPunchLines(lines, punches, selection, stamp.dates);
    return lines;
}

QStringList rawPunchesReport(Dataset& punches, const QString& badge, const ReportStamp& stamp)
{
    QStringList lines;
    lines << QStringLiteral("Quorva Raw Timeclock Punch Data");
    lines << QStringLiteral("For Employee Badge/ID#: ") + badge;
    lines << stamp.savedOn();
    // The raw report writes no range line in its head.
    appendPunchLines(lines, punches, PunchSelection{}, stamp.dates);
    return lines;
}

}  // namespace quorva::timeproc
