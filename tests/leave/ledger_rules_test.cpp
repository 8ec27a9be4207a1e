/*
 * Checks deriveLedgerRow, which turns a set of previous balances plus an entry's hours and code
 * into a new row, under each of four operations. A table gives, per code and operation, the change
 * expected in each balance column from one fixed set of previous balances. It also gives the hours
 * the import stores and whether the import reports the code as unknown. Two further tests cover a
 * first row derived from zero with unrounded sums, and the mapping between the form's incident
 * types, their codes and their captions.
 */
#include "leave/ledger_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace quorva;

namespace {

// Changes to the previous balances: Vac Taken, Vac Avail, Sick Taken, Sick Avail, Leave Total.
struct Delta {
    // Unset fields stay 0, so {8, -8} changes only the two vacation columns.
    double vt = 0, va = 0, st = 0, sa = 0, lt = 0;
};
const Delta none{};

struct Case {
    const char* code;
    double hours;
    // By operation: new incident, recalculation, import, mass update.
    std::array<Delta, 4> expected;
    double importedHours;     // the hours the import stores
    bool importUnknown;       // the import reports an unknown category
};

// The index order matches the expected array in each case and operationNames.
const LedgerOperation operations[] = {LedgerOperation::NewIncident, LedgerOperation::Recalculation,
                                      LedgerOperation::Import, LedgerOperation::MassUpdate};
const char* const operationNames[] = {"new incident", "recalculation", "import", "mass update"};

// Previous balances with distinct values, so a change to the wrong column shows.
const Balances previous{10, 100, 20, 50, 3};

// Codes match regardless of case. Mass update moves only the taken column for minus codes and
// ignores Tard, UnEx and Comp. Import stores negative Tard and UnEx hours as positive amounts, so
// -1.5 adds 1.5. Comp 8 is charged against vacation when entered, but recalculation and import add
// it to Vac Avail. Only blank and unrecognised codes are reported unknown, and only by import.
const Case cases[] = {
    // code     hours   new incident           recalculation          import                 mass update
    {"Vac-",   8,     {{{8, -8}, {8, -8}, {8, -8}, {8, 0}}}, 8, false},
    {"vac-",   8,     {{{8, -8}, {8, -8}, {8, -8}, {8, 0}}}, 8, false},
    {"Vac-",  -4,     {{{-4, 4}, {-4, 4}, {-4, 4}, {-4, 0}}}, -4, false},
    {"Vac+",  40,     {{{0, 40}, {0, 40}, {0, 40}, {0, 40}}}, 40, false},
    {"VAC+",  -2,     {{{0, -2}, {0, -2}, {0, -2}, {0, -2}}}, -2, false},
    {"Sic-",   6,     {{{0, 0, 6, -6}, {0, 0, 6, -6}, {0, 0, 6, -6}, {0, 0, 6, 0}}}, 6, false},
    {"SIC-",  -1,     {{{0, 0, -1, 1}, {0, 0, -1, 1}, {0, 0, -1, 1}, {0, 0, -1, 0}}}, -1, false},
    {"sIC+",  12,     {{{0, 0, 0, 12}, {0, 0, 0, 12}, {0, 0, 0, 12}, {0, 0, 0, 12}}}, 12, false},
    {"Tard",  -1.5,   {{{0, 0, 0, 0, -1.5}, {0, 0, 0, 0, -1.5}, {0, 0, 0, 0, 1.5}, none}}, 1.5, false},
    {"tard",   0.25,  {{{0, 0, 0, 0, 0.25}, {0, 0, 0, 0, 0.25}, {0, 0, 0, 0, 0.25}, none}}, 0.25, false},
    {"UnEx",   2,     {{{0, 0, 0, 0, 2}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 2}, none}}, 2, false},
    {"UNEX",  -3,     {{{0, 0, 0, 0, -3}, {0, 0, 0, 0, -3}, {0, 0, 0, 0, 3}, none}}, 3, false},
    {"ExLv",   3,     {{none, none, none, none}}, 3, false},
    {"Comp",   8,     {{{8, -8}, {0, 8}, {0, 8}, none}}, 8, false},
    {"Comp",  -8,     {{{-8, 8}, {-8, 8}, {8, -8}, none}}, -8, false},
    {"COMP",   0,     {{none, none, none, none}}, 0, false},
    {"    ",   0,     {{none, none, none, none}}, 0, true},
    {"",       0,     {{none, none, none, none}}, 0, true},
    {"OT",     2.5,   {{none, none, none, none}}, 2.5, false},
    {"dt",     1,     {{none, none, none, none}}, 1, false},
    {"Xyz",    5,     {{none, none, none, none}}, 5, true},
};

}  // namespace

TEST(LedgerRules, EachOperationDerivesItsOwnColumn)
{
    // Exact equality on doubles holds here because every value in the table is a whole number or a
    // small binary fraction such as 0.25 or 1.5.
    for (const Case& c : cases) {
        for (int op = 0; op < 4; ++op) {
            SCOPED_TRACE(std::string(operationNames[op]) + " of " + std::to_string(c.hours) + " \"" +
                         c.code + "\"");
            const DerivedRow row = deriveLedgerRow(operations[op], previous, c.hours, QString::fromLatin1(c.code));
            const Delta& d = c.expected[op];
            EXPECT_EQ(row.balances.vacTaken, previous.vacTaken + d.vt);
            EXPECT_EQ(row.balances.vacAvail, previous.vacAvail + d.va);
            EXPECT_EQ(row.balances.sickTaken, previous.sickTaken + d.st);
            EXPECT_EQ(row.balances.sickAvail, previous.sickAvail + d.sa);
            EXPECT_EQ(row.balances.leaveTotal, previous.leaveTotal + d.lt);
            const bool import = operations[op] == LedgerOperation::Import;
            EXPECT_EQ(row.hours, import ? c.importedHours : c.hours);
            // Only import raises the unknown-category flag; the other operations leave it false,
            // even for Xyz.
            EXPECT_EQ(row.unknownCategory, import && c.importUnknown);
        }
    }
}

TEST(LedgerRules, FirstRowStartsFromZeroAndNothingIsRounded)
{
    // Balances{} is the all-zero starting point a first row derives from.
    const DerivedRow first = deriveLedgerRow(LedgerOperation::NewIncident, Balances{}, 40, QStringLiteral("Vac+"));
    EXPECT_EQ(first.balances, (Balances{0, 40, 0, 0, 0}));

    // Repeated small amounts keep the float arithmetic as it is: no rounding to cents.
    Balances b;
    for (int i = 0; i < 3; ++i)
        b = deriveLedgerRow(LedgerOperation::Recalculation, b, 0.1, QStringLiteral("SIC+")).balances;
    // 0.1 added three times is not exactly 0.3 in double arithmetic. The expected value repeats
    // the same additions, so any rounding inside the rule would make the two differ.
    EXPECT_EQ(b.sickAvail, 0.1 + 0.1 + 0.1);
}

TEST(LedgerRules, IncidentTypesMapToCodesInFormOrder)
{
    const QStringList expectedCodes = {QStringLiteral("Vac-"), QStringLiteral("Vac+"), QStringLiteral("Sic-"),
                                       QStringLiteral("Sic+"), QStringLiteral("Tard"), QStringLiteral("UnEx"),
                                       QStringLiteral("ExLv"), QStringLiteral("Comp"), QStringLiteral("    ")};
    // Index i is the form's choice i, so the expected codes follow the order of the type buttons.
    ASSERT_EQ(incidentTypeCaptions().size(), IncidentTypeCount);
    for (int i = 0; i < IncidentTypeCount; ++i) {
        EXPECT_EQ(incidentTypeCode(IncidentType(i)), expectedCodes[i]);
        // Captions are looked up regardless of case. A word that is not a whole caption, such as
        // Vacation, finds nothing.
        EXPECT_EQ(incidentTypeFromCaption(incidentTypeCaptions()[i].toUpper()), IncidentType(i));
    }
    EXPECT_EQ(incidentTypeFromCaption(QStringLiteral("Vacation")), std::nullopt);
    EXPECT_TRUE(isCommentOnlyCode(QStringLiteral("    ")));
    EXPECT_FALSE(isCommentOnlyCode(QStringLiteral("ExLv")));
}
