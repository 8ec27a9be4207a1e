/*
 * Checks the schema: the required file names in check order, and table lookup by plain name or by
 * quoted file name in any case. It also checks that each column's declared type parses back to an
 * equal column, the exact CREATE TABLE text, and how identifiers are quoted.
 */
#include "data/schema.h"

#include <gtest/gtest.h>

using namespace quorva;

TEST(Schema, RequiredFilesInCheckOrder)
{
    const QStringList expected = {"QUORVA1.DB", "QUORVA2.DB", "QUORVA3.DB", "QUORVA3.MB", "QUORVA4.DB", "QUORVA5.DB",
                                  "QUORVA6.DB", "QUORVA7.DB", "E1.DB",      "E2.DB",      "H1.DB",      "H2.DB",
                                  "O1.DB",      "O2.DB",      "S1.DB",      "S2.DB",      "T1.DB",      "T2.DB"};
    EXPECT_EQ(requiredFiles(), expected);
}

TEST(Schema, PersonalAndIncidentsShareTheLeadingColumns)
{
    const TableDef* personal = findTable("Quorva2");
    // Lookup accepts a bare table name in mixed case and a quoted, lower-case file name alike.
    const TableDef* incidents = findTable("\"quorva4.db\"");
    ASSERT_TRUE(personal && incidents);
    ASSERT_EQ(personal->columns.size(), 28u);
    ASSERT_EQ(incidents->columns.size(), 26u);
    // The first 26 columns match one for one; personal has two more, and its last is Termination.
    for (size_t i = 0; i < 26; ++i)
        EXPECT_EQ(personal->columns[i], incidents->columns[i]) << i;
    EXPECT_EQ(personal->columns[27].name, "Termination");
}

TEST(Schema, DeclaredTypesRoundTrip)
{
    for (const auto& table : datasetTables())
        for (const auto& column : table.columns)
            EXPECT_EQ(ColumnDef::fromDeclared(column.name, column.declaredType()), column) << column.name;
    EXPECT_EQ(findTable("quorva7")->createSql(),
              R"(CREATE TABLE "quorva7" ("Badge/ID#" CHAR(12), "Date" DATE, "Imported" CHAR(1), "Notified" CHAR(1), )"
              R"("Occurrence" CHAR(2), "Amount" FLOAT, "Time" TIME, "Comment Stored" CHAR(1), "Category" CHAR(4)))");
}

TEST(Schema, QuotesIdentifiers)
{
    EXPECT_EQ(quoteIdentifier("Badge/ID#"), "\"Badge/ID#\"");
    // A double quote inside the name is doubled within the surrounding quotes.
    EXPECT_EQ(quoteIdentifier("a\"b"), "\"a\"\"b\"");
}
