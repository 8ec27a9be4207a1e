#pragma once
// A row of a table as a dataset holds it: the cells as SQLite stored them, each turned into its
// value (null, QString, double, QDate or QTime) the first time it is asked for. A walk that reads
// two columns of a row of twenty converts two, and a row that is only passed over converts none.

#include "data/schema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QTime>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class Statement;

// A date stored in its own form, yyyy-MM-dd, which sorts as the dates do; nullopt otherwise.
std::optional<QDate> isoDate(QByteArrayView bytes);

// A time stored in its own form, hh:mm:ss; nullopt otherwise.
std::optional<QTime> storedTime(QByteArrayView bytes);

// Whether a stored text is plain ASCII: such texts sort in memory as SQLite sorts them.
bool isPlainAscii(QByteArrayView bytes);
// The order SQLite's NOCASE gives two stored texts of plain ASCII: their bytes with the letters
// in lower case; -1, 0 or 1.
int compareNoCase(QByteArrayView a, QByteArrayView b);

// A time as typed or stored: hh:mm:ss, h:mm, with AM/PM, with milliseconds.
std::optional<QTime> parseStoredTime(const QString& text);

// The short texts of one column read lately (codes, flags, the badge of a walk over one
// employee): a repeat shares the string already made instead of converting it again.
class RecentTexts {
public:
    static constexpr qsizetype MaxBytes = 24;

    const QVariant* find(QByteArrayView bytes);
    const QVariant& add(QByteArrayView bytes, QVariant value);

private:
    static constexpr size_t Slots = 8;
    struct Slot {
        QByteArray bytes;
        QVariant value;
    };
    std::vector<Slot> slots_;
    size_t next_ = 0;
    size_t last_ = 0;
};

class StoredRow {
public:
    // A stored cell: its SQLite storage class and, for a text or blob, its bytes.
    struct Cell {
        int storage = 0;  // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
        QByteArrayView bytes;
        double real = 0;
        qint64 integer = 0;

        // SQLite's codes of the two storage classes readers ask about, so that code above the
        // tables need not speak SQLite (stored_row.cpp checks them against sqlite3.h).
        static constexpr int NullStorage = 5;
        static constexpr int TextStorage = 3;

        bool isBlank() const { return storage == NullStorage; }
        bool isText() const { return storage == TextStorage; }
        // A date stored as text in its own form; nullopt for anything else.
        std::optional<QDate> date() const { return isText() ? isoDate(bytes) : std::nullopt; }
    };

    StoredRow() = default;
    StoredRow(StoredRow&& other) noexcept;
    StoredRow& operator=(StoredRow&& other) noexcept;
    StoredRow(const StoredRow&) = delete;
    StoredRow& operator=(const StoredRow&) = delete;
    ~StoredRow();

    // The cells [first, first + columns) of the statement's current row.
    static StoredRow read(const Statement& st, int first, size_t columns);
    // A row of blanks: a new row, or one that vanished from its table. `written` marks every
    // cell as not the stored one.
    static StoredRow blank(size_t columns, bool written = false);
    StoredRow clone() const;

    size_t size() const { return size_; }
    bool isLoaded() const { return block_ != nullptr; }

    // The value of a column, converted from its cell when first asked. Text that does not fit
    // the column's type (typed by hand into a number or date column) stays text, so that its
    // reader can say what is wrong with it.
    const QVariant& value(size_t column, ColumnType type, RecentTexts& recent) const;
    // Sets a value; the cell no longer holds what the table stores until it is written there.
    void setValue(size_t column, QVariant value);
    // Whether any of the columns (bits 0..63) holds a value set here rather than the stored one.
    bool writtenAmong(quint64 columns) const;
    // Whether a column holds a value set here rather than the stored one.
    bool isWritten(size_t column) const { return flags()[column] & Written; }
    // The stored cell of a column (meaningless where a value was set).
    Cell cell(size_t column) const;

private:
    struct Slot {
        quint32 at;
        quint32 size;
    };
    enum : unsigned char { StorageMask = 0x0f, Converted = 0x10, Written = 0x20 };

    // One block: a flag byte per column, then a slot per column, then the cells' bytes.
    unsigned char* flags() const { return block_.get(); }
    Slot* cellSlots() const;
    static size_t headerSize(size_t columns);

    // The values, a place per column made when the first is converted; only the places of
    // the columns flagged Converted hold a value (a row passed over costs no construction).
    QVariant* valueSlots() const;
    void releaseValues() noexcept;

    std::unique_ptr<unsigned char[]> block_;
    mutable QVariant* values_ = nullptr;
    size_t size_ = 0;
};

}  // namespace quorva
