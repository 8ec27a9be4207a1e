// Table files by path: creating, opening, adding and dropping columns, the undo copy.

#include "data/dataset.h"
#include "data/engine_error.h"
#include "data/table_file.h"
#include "tests/support/temp_dataset.h"
#include "tools/table_tools.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

QStringList columnNames(const QString& path)
{
    QStringList out;
    const auto file = openTableFile(path);
    for (const ColumnDef& c : file->columns())
        out << c.name + " " + c.declaredType();
    return out;
}

// Appends a row to a new table file, its one column New set to text.
void addRow(const QString& path, const QString& text)
{
    Dataset ds;
    ds.setDatabase(databaseOfTableFile(path));
    ds.setQuery({tableNameOfFile(path), {}, {}, true});
    ds.open();
    ds.append();
    ds.field("New").setString(text);
    ds.post();
}

TEST(TableTools, CreateMakesOneColumnNewAndRefusesAnExistingFile)
{
    TempHome home;
    const QString path = home.file("Parts.db");
    createTableFile(path);
    EXPECT_EQ(openTableFile(path)->tableName(), "parts");
    EXPECT_EQ(columnNames(path), QStringList{"New CHAR(20)"});

    QFile other(home.file("notes.db"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("plain text, not a table");
    other.close();
    EXPECT_THROW(createTableFile(other.fileName()), EngineError);
    other.open(QIODevice::ReadOnly);
    EXPECT_EQ(other.readAll(), "plain text, not a table");
    other.close();
    try {
        openTableFile(other.fileName());
        FAIL() << "a text file opened as a table";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.message().contains("not a readable table file")) << e.message().toStdString();
    }
    EXPECT_THROW(openTableFile(home.file("missing.db")), EngineError);
}

TEST(TableTools, AddAndDropColumnsWithQuotedNames)
{
    TempHome home;
    const QString path = home.file("ledger.db");
    createTableFile(path);
    addRow(path, "kept");
    addColumn(path, newColumn("AMOUNT", NewColumnKind::Float, 1));
    addColumn(path, newColumn("Odd \"name\"; drop table x", NewColumnKind::String, 240));
    addColumn(path, newColumn("When", NewColumnKind::Date, 1));
    addColumn(path, newColumn("At", NewColumnKind::Time, 1));
    addColumn(path, newColumn("Count", NewColumnKind::Integer, 1));
    EXPECT_EQ(columnNames(path), (QStringList{"New CHAR(20)", "AMOUNT FLOAT", "Odd \"name\"; drop table x CHAR(240)",
                                              "When DATE", "At TIME", "Count FLOAT"}));
    EXPECT_THROW(addColumn(path, newColumn("Amount", NewColumnKind::Float, 1)), EngineError);
    EXPECT_THROW(addColumn(path, newColumn(" padded", NewColumnKind::Float, 1)), EngineError);
    EXPECT_THROW(addColumn(path, newColumn("tab\there", NewColumnKind::Float, 1)), EngineError);

    dropColumn(path, "amount");
    dropColumn(path, "Odd \"name\"; drop table x");
    EXPECT_EQ(columnNames(path), (QStringList{"New CHAR(20)", "When DATE", "At TIME", "Count FLOAT"}));
    EXPECT_THROW(dropColumn(path, "Nothing"), EngineError);

    Dataset ds;
    ds.setDatabase(databaseOfTableFile(path));
    ds.setQuery({tableNameOfFile(path), {}, {}, true});
    ds.open();
    ASSERT_EQ(ds.rowCount(), 1);
    EXPECT_EQ(ds.field("New").asString(), "kept");
}

TEST(TableTools, ASingleColumnIsNeverDropped)
{
    TempHome home;
    const QString path = home.file("one.db");
    createTableFile(path);
    try {
        dropColumn(path, "New");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_EQ(e.message(), "Database must have at least 1 Column!");
    }
    EXPECT_EQ(columnNames(path), QStringList{"New CHAR(20)"});
}

TEST(TableTools, TheUndoCopyHoldsTheTableAsItWas)
{
    TempHome home;
    const QString path = home.file("STOCK.DB");
    createTableFile(path);
    addRow(path, "before");
    const QDateTime when(QDate(2026, 12, 13), QTime(0, 40, 5));
    const QString copy = makeUndoCopy(path, when);
    EXPECT_EQ(copy, path + ".before-alter-20261213-004005");
    EXPECT_EQ(makeUndoCopy(path, when), copy + "-2");  // an earlier copy is never replaced
    addColumn(path, newColumn("Extra", NewColumnKind::Float, 1));

    // The copy opens as the table was: one column and its row.
    TempHome elsewhere;
    const QString restored = elsewhere.file("STOCK.DB");
    ASSERT_TRUE(QFile::copy(copy, restored));
    auto file = TableFile::open(restored);
    Statement st = file->prepare("SELECT \"New\" FROM stock");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.raw(0).toString(), "before");
    EXPECT_EQ(file->columns().size(), 1u);
}

}  // namespace
