/*
 * Keeps a row of SQLite cells in one compact block and turns cells into QVariants only when asked.
 * read gathers the statement's current cells, then copies them into a block laid out as a flag
 * byte per column, an aligned offset/size slot per column, and the cells' bytes. value converts a
 * cell once into a separately allocated array of QVariant places, tracked by the Converted flag;
 * setValue also sets Written. Conversion tries the fixed date and time forms straight from the
 * bytes and shares short repeated texts through RecentTexts before falling back to Qt's parsing.
 */
#include "data/stored_row.h"

#include "data/table_file.h"

#include <sqlite3.h>

#include <QDate>
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace quorva {

// The flag byte holds SQLite's storage class as is, and Cell::isBlank and isText compare against
// these constants, so they must equal sqlite3.h's codes.
static_assert(StoredRow::Cell::NullStorage == SQLITE_NULL && StoredRow::Cell::TextStorage == SQLITE_TEXT);


namespace {

// Digits at a position of a text, for the stored forms read on every row.
int digits(QStringView t, int at, int n)
{
    // Reads n decimal digits starting at `at`, e.g. "07" gives 7; any non-digit gives -1, which
    // makes the QDate or QTime built from it invalid. Callers check the length first.
    int v = 0;
    for (int i = at; i < at + n; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The same rule over raw bytes, used on a cell's bytes before any QString is made.
int digits(QByteArrayView b, qsizetype at, int n)
{
    int v = 0;
    for (qsizetype i = at; i < at + n; ++i) {
        if (b[i] < '0' || b[i] > '9')
            return -1;
        v = v * 10 + (b[i] - '0');
    }
    return v;
}

// A stored value as the column's type reads it, the general way.
QVariant fromStored(const QVariant& raw, ColumnType type)
{
    // A null cell stays a null QVariant for every column type.
    if (!raw.isValid())
        return QVariant();
    switch (type) {
    case ColumnType::String:
    case ColumnType::Memo:
        return raw.typeId() == QMetaType::QString ? raw : QVariant(raw.toString());
    case ColumnType::Float: {
        if (raw.typeId() == QMetaType::Double)
            return raw;
        // An integer in a Float column widens to double. Text is trimmed and parsed, so " 7.5 "
        // reads 7.5, while "abc" comes back unchanged as text.
        if (raw.typeId() == QMetaType::LongLong)
            return QVariant(double(raw.toLongLong()));
        bool ok = false;
        const double v = raw.toString().trimmed().toDouble(&ok);
        return ok ? QVariant(v) : raw;
    }
    case ColumnType::Date: {
        const QString t = raw.toString();
        // Fast path for exactly yyyy-MM-dd. A longer text falls through, and Qt then reads only
        // its first ten characters.
        if (t.size() == 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
            const QDate fast(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2));
            if (fast.isValid())
                return fast;
        }
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        return d.isValid() ? QVariant(d) : raw;
    }
    case ColumnType::Time: {
        const auto t = parseStoredTime(raw.toString());
        return t ? QVariant(*t) : raw;
    }
    }
    // Reached only for a type outside the cases above; the raw value is kept.
    return raw;
}

// A cell's value: the common stored forms (a date as yyyy-MM-dd, a time as hh:mm:ss, short texts
// seen before) straight from its bytes, anything else the general way.
QVariant convert(const StoredRow::Cell& cell, ColumnType type, RecentTexts& recent)
{
    // Picks by SQLite storage class. A blob and any text not taken below end at the general path
    // at the bottom.
    switch (cell.storage) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return fromStored(QVariant(cell.integer), type);
    case SQLITE_FLOAT:
        // A real in a Float column is final. In other columns it goes through fromStored; in a
        // Date column its text form will not parse, so the double itself is kept.
        return type == ColumnType::Float ? QVariant(cell.real) : fromStored(QVariant(cell.real), type);
    case SQLITE_TEXT: {
        const QByteArrayView b = cell.bytes;
        switch (type) {
        case ColumnType::Date:
            if (const auto d = isoDate(b))
                return *d;
            break;
        case ColumnType::Time:
            if (const auto t = storedTime(b))
                return *t;
            break;
        case ColumnType::String:
        case ColumnType::Memo:
            // Only texts of up to 24 bytes go through the cache; a longer one is converted each
            // time it is read.
            if (b.size() <= RecentTexts::MaxBytes) {
                if (const QVariant* seen = recent.find(b))
                    return *seen;
                // add hands back a reference into the cache; returning by value copies it before a
                // later add can move or overwrite that slot.
                return recent.add(b, QVariant(QString::fromUtf8(b)));
            }
            return QVariant(QString::fromUtf8(b));
        // Float text takes the general path, which trims and parses it.
        case ColumnType::Float:
            break;
        }
        break;
    }
    default:
        break;
    }
    // Also reached by a Date or Time text not in its fixed form, e.g. "7:05 PM", which
    // parseStoredTime then tries.
    return fromStored(QVariant(QString::fromUtf8(cell.bytes)), type);
}

}  // namespace

std::optional<QDate> isoDate(QByteArrayView b)
{
    // Only the exact ten-byte form qualifies. Anything else, even a valid ISO text with a time
    // appended, gives nullopt.
    if (b.size() != 10 || b[4] != '-' || b[7] != '-')
        return std::nullopt;
    // Qt has no year 0, and a field with other than digits reads -1: neither makes a valid date.
    const QDate d(digits(b, 0, 4), digits(b, 5, 2), digits(b, 8, 2));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> storedTime(QByteArrayView b)
{
    // Exactly hh:mm:ss. An hour of 24 or a non-digit builds an invalid QTime and gives nullopt.
    if (b.size() != 8 || b[2] != ':' || b[5] != ':')
        return std::nullopt;
    const QTime t(digits(b, 0, 2), digits(b, 3, 2), digits(b, 6, 2));
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

bool isPlainAscii(QByteArrayView bytes)
{
    // NUL bytes never count as plain. Where char is signed, no byte of 0x80 or more counts either,
    // and so no UTF-8 multibyte sequence.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; });
}

int compareNoCase(QByteArrayView a, QByteArrayView b)
{
    // Folds only ASCII A–Z; every other byte compares as stored.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char x = lower(a[i]);
        const char y = lower(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // On an equal prefix the shorter text sorts first, e.g. "ab" against "AbC" gives -1.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::optional<QTime> parseStoredTime(const QString& text)
{
    // The fast path checks the untrimmed text; padding or other forms fall to the format list.
    if (text.size() == 8 && text.at(2) == QLatin1Char(':') && text.at(5) == QLatin1Char(':')) {
        const QTime fast(digits(text, 0, 2), digits(text, 3, 2), digits(text, 6, 2));
        if (fast.isValid())
            return fast;
    }
    // Tried in order on the trimmed text, and the first valid result wins, e.g. "7:05 PM" fails
    // the 24-hour forms and reads 19:05 through "h:mm AP".
    static const char* const formats[] = {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm", "h:mm:ss AP", "h:mm AP",
                                          "h:mm:ssAP", "h:mmAP", "HH:mm:ss.zzz"};
    const QString t = text.trimmed();
    for (const char* f : formats) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(f));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

// ---- RecentTexts ----

const QVariant* RecentTexts::find(QByteArrayView bytes)
{
    // The text last found is the likeliest: a column of flags or one employee's badge.
    if (last_ < slots_.size() && slots_[last_].bytes == bytes)
        return &slots_[last_].value;
    // Up to eight slots are scanned linearly. A hit becomes last_, so a run of the same text
    // matches on the first check.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].bytes == bytes) {
            last_ = i;
            return &slots_[i].value;
        }
    return nullptr;
}

const QVariant& RecentTexts::add(QByteArrayView bytes, QVariant value)
{
    Slot slot{bytes.toByteArray(), std::move(value)};
    // The first eight texts fill the vector. After that, next_ overwrites slots round-robin from
    // slot 0, so the oldest entry goes first.
    if (slots_.size() < Slots) {
        slots_.push_back(std::move(slot));
        return slots_.back().value;
    }
    Slot& s = slots_[next_];
    next_ = (next_ + 1) % Slots;
    s = std::move(slot);
    return s.value;
}

// ---- StoredRow ----

StoredRow::StoredRow(StoredRow&& other) noexcept
    : block_(std::move(other.block_)), values_(std::exchange(other.values_, nullptr)), size_(other.size_)
{
}

StoredRow& StoredRow::operator=(StoredRow&& other) noexcept
{
    if (this != &other) {
        // Must come before block_ is replaced: releaseValues reads this row's flags from block_ to
        // know which places to destroy.
        releaseValues();
        block_ = std::move(other.block_);
        values_ = std::exchange(other.values_, nullptr);
        size_ = other.size_;
    }
    return *this;
}

StoredRow::~StoredRow()
{
    // Runs before the block_ member is destroyed, so the flags are still readable here.
    releaseValues();
}

QVariant* StoredRow::valueSlots() const
{
    // Raw memory, with no QVariant constructed. values_ is mutable so that the const value() can
    // allocate on first use.
    if (!values_)
        values_ = static_cast<QVariant*>(::operator new(size_ * sizeof(QVariant)));
    return values_;
}

void StoredRow::releaseValues() noexcept
{
    if (!values_)
        return;
    // Only places flagged Converted hold a constructed QVariant. Only those are destroyed before
    // the raw memory is freed with the matching operator delete.
    for (size_t c = 0; c < size_; ++c)
        if (flags()[c] & Converted)
            values_[c].~QVariant();
    ::operator delete(values_);
    values_ = nullptr;
}

size_t StoredRow::headerSize(size_t columns)
{
    // Flags, padded so that the slots that follow are aligned.
    const size_t flagBytes = (columns + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
    return flagBytes + columns * sizeof(Slot);
}

StoredRow::Slot* StoredRow::cellSlots() const
{
    // Must round exactly as headerSize does, or the slots would be read from the wrong offset.
    const size_t flagBytes = (size_ + alignof(Slot) - 1) / alignof(Slot) * alignof(Slot);
    return reinterpret_cast<Slot*>(block_.get() + flagBytes);
}

StoredRow StoredRow::read(const Statement& st, int first, size_t columns)
{
    // The cells are gathered first (their bytes stay valid until the next step), then copied
    // into one block.
    struct Pending {
        int storage;
        const char* data;
        quint32 size;
        union {
            double real;
            qint64 integer;
        };
    };
    // Reused by every read on a thread, so a walk does not allocate this list once per row.
    thread_local std::vector<Pending> pending;
    pending.resize(columns);
    size_t dataBytes = 0;
    sqlite3_stmt* stmt = st.handle();
    for (size_t c = 0; c < columns; ++c) {
        Pending& p = pending[c];
        // The cell's value as SQLite holds it for this step: read here, on this thread only.
        sqlite3_value* v = sqlite3_column_value(stmt, first + int(c));
        p.storage = sqlite3_value_type(v);
        p.data = nullptr;
        p.size = 0;
        switch (p.storage) {
        case SQLITE_INTEGER:
            p.integer = sqlite3_value_int64(v);
            // Integers and reals each take eight bytes of the data area; a NULL takes none.
            p.size = sizeof(qint64);
            break;
        case SQLITE_FLOAT:
            p.real = sqlite3_value_double(v);
            p.size = sizeof(double);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            p.data = reinterpret_cast<const char*>(sqlite3_value_text(v));
            // Asked for after the text, so the count matches the bytes that sqlite3_value_text
            // returned.
            p.size = quint32(sqlite3_value_bytes(v));
            break;
        default:
            break;
        }
        dataBytes += p.size;
    }

    StoredRow row;
    row.size_ = columns;
    const size_t header = headerSize(columns);
    row.block_.reset(new unsigned char[header + dataBytes]);
    Slot* table = row.cellSlots();
    unsigned char* data = row.block_.get() + header;
    quint32 at = 0;
    for (size_t c = 0; c < columns; ++c) {
        const Pending& p = pending[c];
        // Only the storage class is set, so Converted and Written start clear.
        row.block_[c] = static_cast<unsigned char>(p.storage);
        // Offsets accumulate in column order. INTEGER, NULL and "abc" give the slots {0,8}, {8,0}
        // and {8,3}, with 11 data bytes.
        table[c] = {at, p.size};
        if (p.data)
            std::memcpy(data + at, p.data, p.size);
        else if (p.size)
            std::memcpy(data + at, &p.real, p.size);  // the union's 8 bytes
        at += p.size;
    }
    return row;
}

StoredRow StoredRow::blank(size_t columns, bool written)
{
    StoredRow row;
    row.size_ = columns;
    const size_t header = headerSize(columns);
    row.block_.reset(new unsigned char[header]);
    // Zeroed slots give every cell an offset and size of 0, so a blank row needs no data area.
    std::memset(row.block_.get(), 0, header);
    for (size_t c = 0; c < columns; ++c)
        row.block_[c] = static_cast<unsigned char>(SQLITE_NULL | (written ? Written : 0));
    return row;
}

StoredRow StoredRow::clone() const
{
    StoredRow row;
    row.size_ = size_;
    if (!block_)
        return row;
    // The block's length is not kept, so it is rebuilt as the header plus the furthest end of any
    // cell. Slots {0,8} and {8,3} give the header plus 11.
    size_t bytes = headerSize(size_);
    for (size_t c = 0; c < size_; ++c)
        bytes = std::max<size_t>(bytes, headerSize(size_) + cellSlots()[c].at + cellSlots()[c].size);
    row.block_.reset(new unsigned char[bytes]);
    std::memcpy(row.block_.get(), block_.get(), bytes);
    // Converted is set only after valueSlots has allocated, so the flags copied above name exactly
    // the places that need a copy here.
    if (values_) {
        QVariant* copies = row.valueSlots();
        for (size_t c = 0; c < size_; ++c)
            if (flags()[c] & Converted)
                new (&copies[c]) QVariant(values_[c]);
    }
    return row;
}

StoredRow::Cell StoredRow::cell(size_t column) const
{
    Cell cell;
    // The mask drops the Converted and Written bits and leaves the storage class.
    cell.storage = flags()[column] & StorageMask;
    const Slot& slot = cellSlots()[column];
    const unsigned char* data = block_.get() + headerSize(size_) + slot.at;
    switch (cell.storage) {
    // memcpy because cell offsets need not be 8-byte aligned, e.g. a number that follows a
    // three-byte text.
    case SQLITE_INTEGER: std::memcpy(&cell.integer, data, sizeof cell.integer); break;
    case SQLITE_FLOAT: std::memcpy(&cell.real, data, sizeof cell.real); break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: cell.bytes = QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(slot.size)); break;
    default: break;
    }
    return cell;
}

const QVariant& StoredRow::value(size_t column, ColumnType type, RecentTexts& recent) const
{
    QVariant* values = valueSlots();
    unsigned char& flag = flags()[column];
    if (!(flag & Converted)) {
        // The flag is set only once construction succeeds. If convert throws, the place stays
        // unconstructed and unflagged, and releaseValues skips it.
        new (&values[column]) QVariant(convert(cell(column), type, recent));
        flag |= Converted;
    }
    return values[column];
}

void StoredRow::setValue(size_t column, QVariant value)
{
    QVariant* values = valueSlots();
    unsigned char& flag = flags()[column];
    // A place already holding a value is assigned to; otherwise it is raw memory and has to be
    // constructed in place.
    if (flag & Converted)
        values[column] = std::move(value);
    else
        new (&values[column]) QVariant(std::move(value));
    flag |= Converted | Written;
}

bool StoredRow::writtenAmong(quint64 columns) const
{
    // Bit c of the mask stands for column c, so a mask of 0b101 checks columns 0 and 2. Columns
    // from 64 on are never checked.
    for (size_t c = 0; c < size_ && c < 64; ++c)
        if ((columns & (quint64(1) << c)) && (flags()[c] & Written))
            return true;
    return false;
}

}  // namespace quorva
