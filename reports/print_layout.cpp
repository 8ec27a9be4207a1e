/*
 * Supplies the helpers the report layouts build on: page line counts, whole point sizes, printed
 * forms of stored values, two record sources, and the splitting of text into lines. valueText
 * picks one formatter per ValueForm. RowsSource serves fixed rows from memory, and DatasetSource
 * walks a Dataset in place; both are read through first, atEnd, next and value.
 */
#include "reports/print_layout.h"

#include "data/dataset.h"
#include "data/number_format.h"
#include "leave/leave_text.h"
#include "timeclock/punch_codes.h"

#include <QRegularExpression>
#include <cmath>

namespace quorva::print {

int PageGeometry::linesPerPage(int reserved) const
{
    const int lh = lineHeight();
    // With a height of 1000 and a line height of 50, 15 reserved lines leave 5; a line height of
    // 0, or fewer than one free line, throws.
    const int lines = lh > 0 ? height / lh - reserved : 0;
    if (lines < 1)
        throw LayoutError("The printing font and the vertical print spacing leave no room for a line on the page! "
                          "Choose a smaller font or spacing.");
    return lines;
}

int wholePoints(double pointSize, int pixelSize)
{
    // A point size wins; otherwise pixels convert at 96 per inch, so 13 px gives 10 points, and a
    // font with neither prints at 10.
    if (pointSize > 0)
        return int(std::lround(pointSize));
    if (pixelSize > 0)
        return int(std::lround(pixelSize * 72.0 / 96.0));
    return 10;
}

QStringList Page::texts() const
{
    QStringList out;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text)
            out << op.text;
    return out;
}

QString flagWord(const QString& value, bool upperFirst)
{
    // With upperFirst, "y" reads as Yes; without it only upper-case Y and N are recognised, and
    // anything else prints Error!.
    const QString v = upperFirst ? value.toUpper() : value;
    if (v == QLatin1String("Y"))
        return QStringLiteral("Yes");
    if (v == QLatin1String("N"))
        return QStringLiteral("No");
    return QStringLiteral("Error!");
}

QString periodWord(const QString& value)
{
    static const std::pair<const char*, const char*> words[] = {
        {"A", "Anniversary"}, {"C", "Calendar"},    {"Q", "Quarterly"},
        {"M", "Monthly"},     {"S", "Semi-Weekly"}, {"W", "Weekly"},
    };
    for (const auto& [code, word] : words)
        if (value == QLatin1String(code))
            return QString::fromLatin1(word);
    return QStringLiteral("Error!");
}

namespace {

// A number column: a blank reads 0, a text that is a number is that number, and any other
// text (a grid cell typed by hand) is written as it stands.
QString fixedText(const QVariant& value, int decimals)
{
    double number = 0;
    // A null value reads as 0 and prints "0.00" in the two-decimal form; a text that readNumber
    // rejects is returned unformatted.
    if (value.typeId() == QMetaType::Double) {
        number = value.toDouble();
    } else if (!value.isNull()) {
        const auto read = leavetext::readNumber(value.toString());
        if (!read)
            return value.toString();
        number = *read;
    }
    return formatFixed(number, decimals);
}

}  // namespace

QString valueText(const QVariant& value, ValueForm form, const DateFormat& dates)
{
    switch (form) {
    case ValueForm::Text:
        return leavetext::valueText(value, dates);
    case ValueForm::Fixed2:
        return fixedText(value, 2);
    case ValueForm::Fixed1:
        return fixedText(value, 1);
    case ValueForm::Occurrence:
        return punch::printedLabel(value.toString());
    case ValueForm::PunchFlag:
        return flagWord(value.toString(), true);
    case ValueForm::StoredFlag:
        return flagWord(value.toString(), false);
    case ValueForm::Period:
        return periodWord(value.toString());
    }
    return {};
}

RowsSource::RowsSource(QStringList names, std::vector<std::vector<QVariant>> rows)
    : names_(std::move(names)), rows_(std::move(rows))
{
}

RowsSource RowsSource::ofTexts(QStringList names, const std::vector<QStringList>& rows)
{
    std::vector<std::vector<QVariant>> values;
    values.reserve(rows.size());
    for (const QStringList& row : rows) {
        std::vector<QVariant> cells;
        cells.reserve(size_t(row.size()));
        for (const QString& cell : row)
            cells.emplace_back(cell);
        values.push_back(std::move(cells));
    }
    return RowsSource(std::move(names), std::move(values));
}

QVariant RowsSource::value(int column)
{
    if (atEnd() || column < 0)
        return {};
    const auto& row = rows_[at_];
    // A column past the end of the row yields a null value, so short rows are allowed.
    return size_t(column) < row.size() ? row[size_t(column)] : QVariant();
}

DatasetSource::DatasetSource(Dataset& ds) : ds_(ds)
{
    // Views bound to the dataset stop following the walk until the destructor re-enables them.
    ds_.disableControls();
}

DatasetSource::~DatasetSource()
{
    // Rewinds to the first row after the walk; the catch ensures enableControls runs even if that
    // rewind fails.
    try {
        if (ds_.isActive())
            ds_.first();
    } catch (...) {
        // The walk is over either way; the views catch up below.
    }
    ds_.enableControls();
}

int DatasetSource::count()
{
    return ds_.isActive() ? ds_.rowCount() : 0;
}

void DatasetSource::first()
{
    if (ds_.isActive())
        ds_.first();
}

// An inactive dataset reads as already at its end, so a walk over it does nothing.
bool DatasetSource::atEnd() const { return !ds_.isActive() || ds_.eof(); }

void DatasetSource::next() { ds_.next(); }

int DatasetSource::column(const QString& name) const { return ds_.isActive() ? ds_.fieldIndex(name) : -1; }

int DatasetSource::columnCount() const { return ds_.isActive() ? int(ds_.columns().size()) : 0; }

QVariant DatasetSource::value(int column)
{
    if (column < 0)
        return {};
    return ds_.field(column).value();
}

QStringList textLines(const QString& text)
{
    // Empty text gives no lines rather than one empty line.
    if (text.isEmpty())
        return {};
    // CRLF is listed first so it counts as one break, not two: "a\r\nb\n" splits into "a", "b" and
    // a trailing empty entry that is dropped below.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();  // the line end of the last line starts no line of its own
    return lines;
}

}  // namespace quorva::print
