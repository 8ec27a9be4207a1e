/*
 * Tests the in-memory row cache, the rows it stores and the helpers that read stored text.
 * RowCache maps keys to rows and treats an entry holding a default StoredRow as not held. It adds
 * one to its epoch on each erase, clear or drop, and makes room by dropping every row at once when
 * the incoming rows would pass its limit. The StoredRow tests build a one-row SQLite table through
 * TableFile and read it with a Statement. They check how each cell becomes its column's type, is
 * marked as written and is cloned.
 */
#include "data/row_cache.h"
#include "data/stored_row.h"
#include "data/table_file.h"
#include "tests/support/temp_dataset.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

// ---- The row cache ----

StoredRow loadedRow() { return StoredRow::blank(3); }

TEST(RowCacheTest, KnowsOnlyTheRowsItHoldsRead)
{
    RowCache cache;
    cache.rows.emplace(1, loadedRow());
    cache.rows.emplace(2, StoredRow());  // taken out for an edit
    EXPECT_TRUE(cache.has(1));
    EXPECT_FALSE(cache.has(2));
    EXPECT_FALSE(cache.has(3));
}

TEST(RowCacheTest, EveryChangeThatMayMoveARowCountsAnEpoch)
{
    RowCache cache;
    cache.rows.emplace(1, loadedRow());
    cache.rows.emplace(2, loadedRow());
    // Only the change from the starting epoch is checked, so its first value does not matter.
    const quint64 start = cache.epoch;
    cache.erase(1);
    EXPECT_EQ(cache.epoch, start + 1);
    EXPECT_FALSE(cache.has(1));
    EXPECT_TRUE(cache.has(2));
    cache.clear();
    EXPECT_EQ(cache.epoch, start + 2);
    EXPECT_TRUE(cache.rows.empty());
}

TEST(RowCacheTest, LimitIsNeverBelowTwoBlocks)
{
    RowCache cache;
    EXPECT_EQ(cache.limit(), RowCache::DefaultLimit);
    // A limit below two blocks is raised to 2 * Block, while a value such as 1000 is kept as
    // given.
    cache.setLimit(1);
    EXPECT_EQ(cache.limit(), size_t(RowCache::Block) * 2);
    cache.setLimit(1000);
    EXPECT_EQ(cache.limit(), 1000u);
}

TEST(RowCacheTest, MakesRoomByDroppingEverythingOnlyWhenTheIncomingRowsWouldNotFit)
{
    struct Case {
        size_t held, incoming;
        bool dropped;
    };
    // With the limit at 128, rows are dropped only when held plus incoming passes it: 100 + 28 =
    // 128 stays, 100 + 29 = 129 drops, and 127 + 64 = 191 drops.
    const Case cases[] = {
        {0, 64, false}, {100, 28, false}, {100, 29, true}, {128, 0, false}, {127, 64, true},
    };
    for (const Case& c : cases) {
        RowCache cache;
        cache.setLimit(128);
        for (size_t k = 1; k <= c.held; ++k)
            cache.rows.emplace(qint64(k), loadedRow());
        const quint64 epoch = cache.epoch;
        cache.makeRoom(c.incoming);
        // The held > 0 term stops an already empty cache from passing as a drop. The epoch check
        // confirms that nothing moved when no drop happened.
        EXPECT_EQ(cache.rows.empty() && c.held > 0, c.dropped) << c.held << " + " << c.incoming;
        EXPECT_EQ(cache.epoch != epoch, c.dropped) << c.held << " + " << c.incoming;
    }
}

TEST(RowCacheTest, KeepsAPostedRowUntilTheLimitIsPassed)
{
    RowCache cache;
    cache.setLimit(128);
    for (qint64 k = 1; k <= 127; ++k)
        cache.rows.emplace(k, loadedRow());
    cache.rows[5] = StoredRow();  // the row being edited
    // Key 5 already has an entry, so keeping it does not grow the count past 127. keep(128)
    // reaches the limit exactly and is held. keep(129) would pass it, so everything is dropped,
    // the new row included.
    cache.keep(5, loadedRow());
    EXPECT_TRUE(cache.has(5));
    cache.keep(128, loadedRow());
    EXPECT_EQ(cache.rows.size(), 128u);
    cache.keep(129, loadedRow());
    EXPECT_TRUE(cache.rows.empty());
}

// ---- Stored rows ----

class StoredRowTest : public ::testing::Test {
protected:
    // A one-row table of the given columns holding the given SQL literals.
    std::shared_ptr<TableFile> tableOf(const std::vector<ColumnDef>& columns, const QStringList& literals)
    {
        TableDef def;
        def.name = QStringLiteral("cells");
        def.fileName = QStringLiteral("CELLS.DB");
        def.columns = columns;
        const QString path = home.file(def.fileName);
        TableFile::create(path, def);
        auto file = TableFile::open(path);
        // The literals go into the SQL as written, so each must already be a valid SQL literal,
        // quoted where it is text.
        file->exec(QStringLiteral("INSERT INTO cells VALUES (%1)").arg(literals.join(QStringLiteral(", "))));
        return file;
    }

    TempHome home;
};

TEST_F(StoredRowTest, ReadsEachStoredFormAsItsColumnTypeAndKeepsTextThatDoesNotFit)
{
    struct Case {
        ColumnType type;
        const char* literal;
        QVariant expected;
        int storage;
    };
    // storage is the SQLite storage class as read. FLOAT affinity turns 7 into a float and the
    // CHAR column's text affinity turns 12 into text, while the Memo column keeps 12 as an
    // integer. Text that does not parse as the column's type, such as "ten", "2026-13-45" or
    // "late", comes back unchanged.
    const Case cases[] = {
        {ColumnType::Float, "2.5", 2.5, SQLITE_FLOAT},
        {ColumnType::Float, "7", 7.0, SQLITE_FLOAT},
        {ColumnType::Float, "'ten'", QStringLiteral("ten"), SQLITE_TEXT},
        {ColumnType::Date, "'2026-03-01'", QDate(2026, 3, 1), SQLITE_TEXT},
        {ColumnType::Date, "'2026-03-01T08:00:00'", QDate(2026, 3, 1), SQLITE_TEXT},
        {ColumnType::Date, "'2026-13-45'", QStringLiteral("2026-13-45"), SQLITE_TEXT},
        {ColumnType::Time, "'07:30:00'", QTime(7, 30), SQLITE_TEXT},
        {ColumnType::Time, "'7:30 PM'", QTime(19, 30), SQLITE_TEXT},
        {ColumnType::Time, "'late'", QStringLiteral("late"), SQLITE_TEXT},
        {ColumnType::String, "'Vac+'", QStringLiteral("Vac+"), SQLITE_TEXT},
        {ColumnType::String, "'Zoë'", QStringLiteral("Zoë"), SQLITE_TEXT},
        {ColumnType::String, "12", QStringLiteral("12"), SQLITE_TEXT},
        {ColumnType::Memo, "12", QStringLiteral("12"), SQLITE_INTEGER},
        {ColumnType::Memo, "NULL", QVariant(), SQLITE_NULL},
    };
    std::vector<ColumnDef> columns;
    QStringList literals;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // String columns need a width and get 10; the other types take 0.
        columns.push_back({QStringLiteral("c%1").arg(i), cases[i].type, cases[i].type == ColumnType::String ? 10 : 0});
        literals << QString::fromUtf8(cases[i].literal);
    }
    auto file = tableOf(columns, literals);
    Statement st = file->prepare(QStringLiteral("SELECT * FROM cells"));
    ASSERT_TRUE(st.step());
    const StoredRow row = StoredRow::read(st, 0, columns.size());
    ASSERT_TRUE(row.isLoaded());
    ASSERT_EQ(row.size(), columns.size());
    std::vector<RecentTexts> recent(columns.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(row.cell(i).storage, c.storage) << c.literal;
        const QVariant& v = row.value(i, c.type, recent[i]);
        EXPECT_EQ(v, c.expected) << c.literal;
        EXPECT_EQ(v.typeId(), c.expected.typeId()) << c.literal;
        // A second read gives the value made by the first.
        EXPECT_EQ(&row.value(i, c.type, recent[i]), &v) << c.literal;
    }
}

TEST_F(StoredRowTest, ValueSetIsNoLongerTheStoredCellAndACloneKeepsBoth)
{
    auto file = tableOf({{QStringLiteral("a"), ColumnType::String, 4}, {QStringLiteral("b"), ColumnType::Float, 0}},
                        {QStringLiteral("'x'"), QStringLiteral("1.5")});
    Statement st = file->prepare(QStringLiteral("SELECT * FROM cells"));
    ASSERT_TRUE(st.step());
    StoredRow row = StoredRow::read(st, 0, 2);
    RecentTexts recent;
    // writtenAmong takes a bit mask with bit i for column i, so 0b10 asks about column 1 only and
    // 0b11 about both.
    EXPECT_FALSE(row.writtenAmong(0b11));
    row.setValue(1, 4.0);
    EXPECT_FALSE(row.isWritten(0));
    EXPECT_TRUE(row.isWritten(1));
    EXPECT_TRUE(row.writtenAmong(0b10));
    EXPECT_FALSE(row.writtenAmong(0b01));

    // The clone keeps the stored bytes of the untouched column 0 as well as the value written into
    // column 1.
    const StoredRow copy = row.clone();
    EXPECT_EQ(copy.value(0, ColumnType::String, recent), QStringLiteral("x"));
    EXPECT_EQ(copy.value(1, ColumnType::Float, recent), 4.0);
    EXPECT_TRUE(copy.isWritten(1));
    EXPECT_EQ(copy.cell(0).bytes.toByteArray(), QByteArray("x"));

    // A blank row made with true counts as loaded and as written in every column, yet holds no
    // valid value.
    const StoredRow blank = StoredRow::blank(2, true);
    EXPECT_TRUE(blank.isLoaded());
    EXPECT_TRUE(blank.writtenAmong(0b11));
    EXPECT_FALSE(blank.value(0, ColumnType::String, recent).isValid());
}

TEST(StoredFormsTest, IsoDateReadsOnlyValidDatesInTheStoredForm)
{
    // Only the exact YYYY-MM-DD form of a real date is read. 29 February counts only in a leap
    // year. Single-digit parts, other separators, year 0000, trailing characters and the empty
    // text all give no date.
    const std::pair<const char*, QDate> cases[] = {
        {"2026-03-01", QDate(2026, 3, 1)}, {"2024-02-29", QDate(2024, 2, 29)}, {"2026-02-29", QDate()},
        {"2026-3-01", QDate()},            {"2026/03/01", QDate()},            {"0000-01-01", QDate()},
        {"2026-03-1x", QDate()},           {"2026-03-01 ", QDate()},           {"", QDate()},
    };
    for (const auto& [text, expected] : cases) {
        const auto d = isoDate(QByteArrayView(text));
        EXPECT_EQ(d.has_value(), expected.isValid()) << text;
        if (d) {
            EXPECT_EQ(*d, expected) << text;
        }
    }
}

// Plain ASCII texts sort in memory exactly as SQLite's NOCASE sorts them, including the
// punctuation between the upper and the lower case letters.
TEST(StoredFormsTest, CompareNoCaseAgreesWithSqlite)
{
    // The characters '[', '^', '_' and '`' sit between 'Z' and 'a', so their order against letters
    // shows which case the comparison folds to.
    const char* const texts[] = {"", "a", "A", "ab", "aB", "AB", "abc", "b", "Z", "z", "_", "[", "^", "`", "{",
                                 "~", " ", "a b", "a_b", "A1", "10", "9", "Vac+", "vac-", "Sic-", "0"};
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The query gives 1, 0 or -1, and compareNoCase must return that exact number, not just a
    // value of the same sign.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT (?1 > ?2 COLLATE NOCASE) - (?1 < ?2 COLLATE NOCASE)", -1, &st, nullptr),
              SQLITE_OK);
    for (const char* a : texts) {
        EXPECT_TRUE(isPlainAscii(QByteArrayView(a))) << a;
        for (const char* b : texts) {
            // SQLITE_STATIC is enough because these string literals outlive every step.
            sqlite3_bind_text(st, 1, a, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, b, -1, SQLITE_STATIC);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            EXPECT_EQ(compareNoCase(QByteArrayView(a), QByteArrayView(b)), sqlite3_column_int(st, 0))
                << '"' << a << "\" vs \"" << b << '"';
            sqlite3_reset(st);
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Bytes above 0x7F, here the UTF-8 for ë, mean a text is not plain ASCII.
    EXPECT_FALSE(isPlainAscii(QByteArrayView("Zo\xc3\xab")));
}

}  // namespace
