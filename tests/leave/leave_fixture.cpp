/*
 * Builds a fresh dataset in a temporary home for each test. Helpers write employees, ledger rows
 * and status configuration rows straight into the tables, and read ledgers and personal values
 * back. Others overwrite a single stored cell with raw SQL and dump both employee tables as text.
 * Each helper opens its own Dataset over a whole table, and batchWrites lets a SetUp group many
 * writes into one transaction per table.
 */
#include "tests/leave/leave_fixture.h"

#include "data/schema.h"
#include "leave/ledger.h"

namespace quorva::test {

void LeaveTest::SetUp()
{
    // The dataset must exist before the Database connects to it, and both connection paths point
    // at the same temporary home.
    createDataset(home_.path());
    db = Database(Connections(home_.path(), home_.path()), LocalConnection);
    // A fixed today makes every date computed by the tests repeatable; the tests rely on it being
    // Monday 3 June 2024.
    ui.todayValue = QDate(2024, 6, 3);
}

namespace {
// Opens a Dataset on a whole table with no conditions and hands ownership to the caller.
std::unique_ptr<Dataset> openTable(const Database& db, const QString& table)
{
    auto ds = std::make_unique<Dataset>();
    ds->setDatabase(db);
    ds->setQuery(QueryDef{table, {}, {}, true});
    ds->open();
    return ds;
}
}  // namespace

// Writes the index row and the personal data row through separate datasets; the last name is set
// to Name followed by the badge.
void LeaveTest::addEmployee(const EmployeeRow& e)
{
    auto index = openTable(db, tables::EmployeeIndex);
    index->append();
    index->field(col::Badge).setString(e.badge);
    index->field(col::LastName).setString(QStringLiteral("Name ") + e.badge);
    index->field(col::Department).setString(e.department);
    index->post();
    auto personal = openTable(db, tables::PersonalData);
    personal->append();
    personal->field(col::Badge).setString(e.badge);
    personal->field(col::Status).setString(e.status);
    personal->field(col::YearsOnJob).setFloat(e.years);
    personal->field(col::NewEmp).setString(e.newEmp);
    personal->field(col::Anniversary).setDate(e.anniversary);
    personal->field(col::SickUpdate).setDate(e.sickUpdate);
    personal->post();
}

void LeaveTest::addLedgerRow(const LedgerRow& row)
{
    auto incidents = openTable(db, tables::Incidents);
    // Goes through appendLedgerRow, so hours, code, date, excuse and balances are stored the way
    // that helper lays them out.
    appendLedgerRow(*incidents, {row.badge, row.hours, row.code, row.date, row.excuse, row.balances});
}

void LeaveTest::addConfig(const QString& type, const std::vector<ConfigRow>& rows)
{
    // A status type's configuration table is named by the type in lower case, so H1 rows go into
    // h1; each row is posted on its own.
    auto table = openTable(db, type.toLower());
    for (const ConfigRow& r : rows) {
        table->append();
        table->field(col::Year).setFloat(r.year);
        table->field(col::Vac).setFloat(r.vac);
        table->field(col::Sic).setFloat(r.sic);
        table->field(col::Period).setString(QString::fromLatin1(r.period));
        table->field(col::VAcc).setString(QString::fromLatin1(r.vAcc));
        table->field(col::VAccTo).setFloat(r.vAccTo);
        table->field(col::SAcc).setString(QString::fromLatin1(r.sAcc));
        table->field(col::SAccTo).setFloat(r.sAccTo);
        table->post();
    }
}

// Returns the badge's rows in the order the dataset reads them, with the balances taken by
// balancesAt at the current row.
std::vector<LedgerRow> LeaveTest::ledger(const QString& badge)
{
    Dataset ds;
    ds.setDatabase(db);
    ds.setQuery(QueryDef{tables::Incidents, {Condition::equals(col::Badge, badge)}, {}, true});
    ds.open();
    std::vector<LedgerRow> rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        LedgerRow r;
        r.badge = ds.field(col::Badge).asString();
        r.hours = ds.field(col::LeaveHours).asFloat();
        r.code = ds.field(col::LeaveCat).asString();
        r.balances = balancesAt(ds, ds.currentRow(), QString());
        r.date = ds.field(col::Update).asDate();
        r.excuse = ds.field(col::Excuse).asString();
        rows.push_back(r);
    }
    return rows;
}

void LeaveTest::writeRaw(const QString& table, const QString& badge, int nth, const QString& column,
                         const QString& text)
{
    auto file = db.table(table);
    // Picks the badge's nth row in rowid order (0 for the first) and binds the text, so a non-date
    // or non-number can end up in any column.
    Statement st = file->prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT rowid FROM %1 WHERE "
                                                "\"Badge/ID#\" = ? ORDER BY rowid LIMIT 1 OFFSET ?)")
                                     .arg(quoteIdentifier(canonicalTableName(table)), quoteIdentifier(column)));
    st.bindText(1, text).bindText(2, badge).bindInt64(3, nth);
    st.run();
    // Fails the test when no row changed, for example when the badge has fewer than nth + 1 rows;
    // the ASSERT returns from this helper only.
    ASSERT_EQ(file->changes(), 1);
}

// Each row becomes the table name, a colon and every column's value as text joined by |, in table
// order and then row order.
QStringList LeaveTest::snapshot()
{
    QStringList out;
    for (const QString& table : {tables::PersonalData, tables::Incidents}) {
        auto ds = openTable(db, table);
        for (ds->first(); !ds->eof(); ds->next()) {
            QStringList cells;
            for (int c = 0; c < int(ds->columns().size()); ++c)
                cells << ds->valueAt(ds->currentRow(), c).toString();
            out << table + QLatin1Char(':') + cells.join(QLatin1Char('|'));
        }
    }
    return out;
}

std::unique_ptr<LeaveTest::Batch> LeaveTest::batchWrites()
{
    auto batch = std::make_unique<Batch>();
    // One WalkTransaction per table of the dataset; they last only as long as the returned Batch,
    // so the caller must hold it while writing.
    for (const TableDef& table : datasetTables())
        batch->walks.push_back(std::make_unique<WalkTransaction>(db.table(table.name)));
    return batch;
}

QVariant LeaveTest::personalValue(const QString& badge, const QString& column)
{
    Dataset ds;
    ds.setDatabase(db);
    ds.setQuery(QueryDef{tables::PersonalData, {Condition::equals(col::Badge, badge)}, {}, true});
    ds.open();
    // An unknown badge gives an empty QVariant instead of failing.
    return ds.isEmpty() ? QVariant() : ds.field(column).value();
}

}  // namespace quorva::test
