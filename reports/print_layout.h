#pragma once
// The printed page as plain data: its geometry, the draw operations of one page, the value
// words and number forms of printed columns, and the sources a printout reads its records
// from. Layouts produce pages of operations; a device paints them (print_engine.h). Nothing
// here knows a printer, so the tests check operations, never pixels.

#include "interaction/date_format.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace quorva {
class Dataset;
}

namespace quorva::print {

// A font and spacing that leave no room for one body line on a page. Its text is the
// message shown to the user.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
    QString text() const { return QString::fromUtf8(what()); }
};

// The page of a device in device pixels, with the printing font's size and the vertical
// print spacing. Printed distances are given for a 300-dpi printer and scaled to the
// device's resolution, so a printout has the same proportions on every printer and PDF.
struct PageGeometry {
    int width = 0;           // printable width, device pixels
    int height = 0;          // printable height
    int resolution = 300;    // dots per inch
    int fontPoints = 10;     // the printing font's size, whole points
    int spacing = 5;         // vertical print spacing, 1 to 100

    static constexpr int BaseResolution = 300;

    // Pixels of a 300-dpi printer in device pixels.
    int px(int basePixels) const { return int(qint64(basePixels) * resolution / BaseResolution); }
    // Spacing x points, in 300-dpi pixels: 50 for spacing 5 and 10 points.
    int lineHeight() const { return px(spacing * fontPoints); }
    // The page width times a fraction, truncated toward zero.
    int columnX(double fraction) const { return int(width * fraction); }
    // Body lines left on a page after `reserved` header lines; throws LayoutError when none.
    int linesPerPage(int reserved) const;
};

// The whole points of a font size given in points, or in pixels of a 96-dpi screen.
int wholePoints(double pointSize, int pixelSize);

// One thing drawn on a page: a text whose top left corner is at (x, y), or a rule from
// (x, y) to (x2, y).
struct DrawOp {
    enum class Kind { Text, Rule };
    Kind kind = Kind::Text;
    int x = 0;
    int y = 0;
    QString text;
    int x2 = 0;

    static DrawOp textAt(int x, int y, QString text) { return {Kind::Text, x, y, std::move(text), 0}; }
    static DrawOp rule(int x, int y, int x2) { return {Kind::Rule, x, y, {}, x2}; }
    bool operator==(const DrawOp&) const = default;
};

struct Page {
    std::vector<DrawOp> ops;
    // The texts drawn, in order (for tests and previews of the content).
    QStringList texts() const;
};

// Widths of texts in the printing font on the device, in device pixels.
class FontMeasure {
public:
    virtual ~FontMeasure() = default;
    virtual int width(const QString& text) const = 0;
    // Distance between two lines of the font (text-stream printouts).
    virtual int lineSpacing() const = 0;
};

// When a printout is printed, and how its dates read.
struct PrintStamp {
    QDate date;
    QTime time;
    DateFormat dates;

    QString dateText() const { return dates.format(date); }
    QString timeText() const { return time.toString(QStringLiteral("hh:mm:ss")); }
};

// How a printed column writes its value.
enum class ValueForm {
    Text,        // the value as text: numbers in general form, dates in the short format
    Fixed2,      // fixed, 2 decimals
    Fixed1,      // fixed, 1 decimal
    Occurrence,  // punch code words: "1, Clock In" ... "9C, Other", "Error!"
    PunchFlag,   // "Yes", "No" or "Error!", compared in upper case
    StoredFlag,  // the same, compared as stored
    Period,      // accrual period words: "Anniversary" ... "Weekly", "Error!"
};

QString valueText(const QVariant& value, ValueForm form, const DateFormat& dates);
QString flagWord(const QString& value, bool upperFirst);
QString periodWord(const QString& value);

// The records of a printout, walked from the first to the last. A column is found by name
// (a dataset's field, a result's column title) or by position (a grid's cell).
class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Counts the records; a dataset is walked once to do it.
    virtual int count() = 0;
    virtual void first() = 0;
    virtual bool atEnd() const = 0;
    virtual void next() = 0;
    // The position of a named column, -1 when the source has none of that name.
    virtual int column(const QString& name) const = 0;
    virtual int columnCount() const = 0;
    // A value of the current record: null, text, number, date or time.
    virtual QVariant value(int column) = 0;
};

// Rows of values under column names: a query's result held in memory, a result grid.
class RowsSource : public RecordSource {
public:
    RowsSource(QStringList names, std::vector<std::vector<QVariant>> rows);
    // A grid's cells as texts; the names are its column titles (may be empty).
    static RowsSource ofTexts(QStringList names, const std::vector<QStringList>& rows);

    int count() override { return int(rows_.size()); }
    void first() override { at_ = 0; }
    bool atEnd() const override { return at_ >= rows_.size(); }
    void next() override { ++at_; }
    int column(const QString& name) const override { return int(names_.indexOf(name)); }
    int columnCount() const override { return int(names_.size()); }
    QVariant value(int column) override;

private:
    QStringList names_;
    std::vector<std::vector<QVariant>> rows_;
    size_t at_ = 0;
};

// An open dataset walked from its first record; its views are suspended while it prints
// and it is left on its first record.
class DatasetSource : public RecordSource {
public:
    explicit DatasetSource(Dataset& ds);
    ~DatasetSource() override;
    DatasetSource(const DatasetSource&) = delete;
    DatasetSource& operator=(const DatasetSource&) = delete;

    int count() override;
    void first() override;
    bool atEnd() const override;
    void next() override;
    int column(const QString& name) const override;
    int columnCount() const override;
    QVariant value(int column) override;

private:
    Dataset& ds_;
};

// The lines of a text, split at any line end.
QStringList textLines(const QString& text);

}  // namespace quorva::print
