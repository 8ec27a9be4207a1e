// The fields of a dataset: columns found by name, values read from the current row and
// written into its edit buffer, converted to and from the column's type.

#include "data/dataset.h"
#include "data/date_check.h"

#include <sqlite3.h>

#include <cmath>

namespace quorva {

namespace {

// Thrown by setBufferValue when the dataset is open but neither editing nor inserting.
const QString NotEditingMessage = QStringLiteral("Dataset not in edit or insert mode.");

// Fifteen significant digits in 'g' form keep short values short, so 0.1 gives "0.1" rather than
// the 17-digit round-trip text, and 1e20 gives "1e+20".
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

}  // namespace

// A Field is only the dataset and a column index, so each accessor looks up the column or the
// current row again on every call.
QString Field::name() const { return ds_->columns()[size_t(index_)].name; }
ColumnDef Field::column() const { return ds_->columns()[size_t(index_)]; }
QVariant Field::value() const { return ds_->bufferValue(index_); }
bool Field::isNull() const { return ds_->bufferValue(index_).isNull(); }

// Null reads as an empty string; doubles, dates and times are formatted the same way the grid
// shows them.
QString Field::asString() const
{
    const QVariant& v = ds_->bufferValue(index_);
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double: return numberText(v.toDouble());
    case QMetaType::QDate: return ds_->dateFormat().format(v.toDate());
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

// The message names the offending value's text, the kind expected, the column and the table.
EngineError Field::badValue(const QVariant& v, const char* kind) const
{
    return EngineError(QStringLiteral("'%1' is not a valid %2 in column \"%3\" of table %4.")
                           .arg(v.toString(), QString::fromLatin1(kind), name(), ds_->tableName()));
}

// A null cell reads as 0.0, so a blank cannot be told from zero here. Text is parsed after
// trimming, so " 12.5 " gives 12.5, and text that is not a number throws.
double Field::asFloat() const
{
    const QVariant& v = ds_->bufferValue(index_);
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Double)
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok)
        return d;
    throw badValue(v, "number");
}

// Null passes through, so asDate and asTime return an invalid date or time for a blank cell. Any
// other stored type throws, even a string that would parse as a date or time.
const QVariant& Field::valueOfType(int typeId, const char* kind) const
{
    const QVariant& v = ds_->bufferValue(index_);
    if (v.isNull() || v.typeId() == typeId)
        return v;
    throw badValue(v, kind);
}

QDate Field::asDate() const { return valueOfType(QMetaType::QDate, "date").toDate(); }
QTime Field::asTime() const { return valueOfType(QMetaType::QTime, "time").toTime(); }

// Every setter goes through setBufferValue, which converts the value for the column's type.
// Invalid dates and times are stored as null, and clear stores null.
void Field::setValue(const QVariant& v) { ds_->setBufferValue(index_, v); }
void Field::setString(const QString& text) { setValue(text); }
void Field::setFloat(double v) { setValue(v); }
void Field::setDate(const QDate& d) { setValue(d.isValid() ? QVariant(d) : QVariant()); }
void Field::setTime(const QTime& t) { setValue(t.isValid() ? QVariant(t) : QVariant()); }
void Field::clear() { setValue(QVariant()); }

// Returns -1 while no file is open.
int Dataset::fieldIndex(const QString& name) const
{
    if (!file_)
        return -1;
    // Column names held in constants of the code come back with the same text data every
    // time: remember them by that address, checking the name on every use.
    const auto it = namedFields_.constFind(name.constData());
    // Comparing the name guards against another string that later reuses the same data address.
    if (it != namedFields_.constEnd() && file_->columns()[size_t(*it)].name == name)
        return *it;
    const int index = file_->columnIndex(name);
    // Only an exact name match is remembered, and the map stops growing at 256 entries, so
    // short-lived strings cannot fill it.
    if (index >= 0 && file_->columns()[size_t(index)].name == name && namedFields_.size() < 256)
        namedFields_.insert(name.constData(), index);
    return index;
}

Field Dataset::field(const QString& name)
{
    requireActive("read a field");
    const int i = fieldIndex(name);
    if (i < 0)
        throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(name, tableName()));
    return Field(*this, i);
}

// The lookup must succeed before a Field is made, and an unknown name throws.
Field Dataset::field(const char* name)
{
    requireActive("read a field");
    // Names in the code are string literals: remember their index by address, and check the
    // name on every use, so a reused buffer can never pick the wrong column.
    const auto it = literalFields_.constFind(name);
    // The cached index is trusted only if the column's name still equals the literal read as
    // Latin-1.
    if (it != literalFields_.constEnd() && columns()[size_t(*it)].name == QLatin1StringView(name))
        return Field(*this, *it);
    const QString text = QString::fromUtf8(name);
    const int i = fieldIndex(text);
    if (i < 0)
        throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(text, tableName()));
    // The name is decoded as UTF-8 for the lookup but compared as Latin-1 before caching, so a
    // non-ASCII name whose two readings differ is looked up again on every call.
    if (columns()[size_t(i)].name == QLatin1StringView(name))
        literalFields_.insert(name, i);
    return Field(*this, i);
}

// rowAt hands back the edit buffer for the current row while editing or inserting, so this returns
// the pending values rather than the stored ones.
const QVariant& Dataset::bufferValue(int index) const
{
    return cellValue(current_, index);
}

// A null input becomes null for every column type.
QVariant Dataset::convertForColumn(int index, const QVariant& value) const
{
    const ColumnDef& col = file_->columns()[size_t(index)];
    if (value.isNull())
        return QVariant();
    const auto bad = [&](const char* what) {
        return EngineError(QStringLiteral("'%1' is not a valid %2 for column \"%3\" of table %4.")
                               .arg(value.toString(), QString::fromLatin1(what), col.name, tableName()));
    };
    switch (col.type) {
    case ColumnType::String: {
        // Doubles become text with the same 15-digit form, and an empty result is stored as null.
        QString s = value.typeId() == QMetaType::Double ? numberText(value.toDouble()) : value.toString();
        if (s.isEmpty())
            return QVariant();
        // A size of 0 or less means no limit. With size 5, "abcdefg" is stored as "abcde".
        if (col.size > 0 && s.size() > col.size)
            s.truncate(col.size);
        return s;
    }
    // Memo text is never truncated; only empty text becomes null.
    case ColumnType::Memo: {
        const QString s = value.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case ColumnType::Float: {
        // Infinity and NaN never reach a table: SQLite would keep NaN as NULL, and no
        // recalculation could repair either.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
            value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Float) {
            const double d = value.toDouble();
            if (!std::isfinite(d))
                throw bad("number");
            return d;
        }
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        // Typed text: finite and within the amounts a box accepts.
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::abs(d) >= MaxNumberEntry)
            throw bad("number");
        return d;
    }
    case ColumnType::Date: {
        // An invalid date is stored as null, and a date-time keeps only its date part.
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().isValid() ? value : QVariant();
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().date();
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        // ISO text is tried first, then the dataset's own date pattern; failing both throws.
        QDate d = QDate::fromString(s, Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(s, dateFormat_.pattern);
        if (!d.isValid())
            throw bad("date");
        return d;
    }
    case ColumnType::Time: {
        // An invalid time is stored as null; text must be accepted by parseStoredTime.
        if (value.typeId() == QMetaType::QTime)
            return value.toTime().isValid() ? value : QVariant();
        const QString s = value.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        const auto t = parseStoredTime(s);
        if (!t)
            throw bad("time");
        return *t;
    }
    }
    // A column type the switch does not handle keeps the value unconverted.
    return value;
}

void Dataset::setBufferValue(int index, const QVariant& value)
{
    requireActive("set a field");
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw EngineError(NotEditingMessage);
    // Conversion runs before anything changes, so a value that throws leaves the buffer, flags and
    // signals untouched.
    QVariant converted = convertForColumn(index, value);
    // The comparison must come before the write so it sees the old value; once set,
    // changedFromRead_ is not rechecked.
    if (!changedFromRead_ && !holdsAlready(index, converted))
        changedFromRead_ = true;
    buffer_.setValue(size_t(index), std::move(converted));
    touched_[size_t(index)] = true;
    modified_ = true;
    // While controls are disabled, per-field signals are replaced by a pending reset; otherwise
    // fieldChanged is emitted only when someone watches.
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit fieldChanged(index);
}

bool Dataset::holdsAlready(int index, const QVariant& value) const
{
    const ColumnType type = file_->columns()[size_t(index)].type;
    // A cell not yet written still holds its stored form, which can often be compared without
    // decoding it.
    if (!buffer_.isWritten(size_t(index))) {
        // The common stored forms answer without converting the cell.
        const StoredRow::Cell cell = buffer_.cell(size_t(index));
        // A stored NULL matches only the invalid variant that convertForColumn makes from blanks.
        if (cell.storage == SQLITE_NULL)
            return !value.isValid();
        if (type == ColumnType::Float && cell.storage == SQLITE_FLOAT)
            return value.typeId() == QMetaType::Double && value.toDouble() == cell.real;
        // Equal lengths only mean equal texts when every character is ASCII. The loop checks both
        // conditions at once, so "abc" against stored bytes "abc" answers true. The first
        // non-ASCII character falls through to the full decode below.
        if ((type == ColumnType::String || type == ColumnType::Memo) && cell.storage == SQLITE_TEXT &&
            value.typeId() == QMetaType::QString) {
            const QString& text = *static_cast<const QString*>(value.constData());
            if (text.size() == cell.bytes.size()) {
                bool ascii = true, same = true;
                for (qsizetype i = 0; i < text.size() && ascii && same; ++i) {
                    const char16_t c = text.at(i).unicode();
                    ascii = c < 0x80;
                    same = char16_t(static_cast<unsigned char>(cell.bytes[i])) == c;
                }
                if (ascii)
                    return same;
            }
        }
    }
    const QVariant& read = buffer_.value(size_t(index), type, recentTexts(size_t(index)));
    // Both values must also be null or non-null together, so a null never counts as equal to a
    // non-null value.
    return read == value && read.isValid() == value.isValid();
}

}  // namespace quorva
