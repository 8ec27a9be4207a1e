/*
 * Opens the employee views. EmployeeViews links Personal Data and Incidents to the index through a
 * Badge/ID# parameter. EmployeeRows instead opens both whole tables and maps each badge to its
 * first Personal Data row and its last ledger row.
 */
#include "leave/employee_views.h"

#include "data/schema.h"

namespace quorva {

bool isAllDepartments(const QString& department)
{
    // Blank or all-space text also counts as every department.
    return department.trimmed().isEmpty() || department.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
}

EmployeeViews::EmployeeViews(const Database& db, const QString& department)
{
    const QString badge = col::Badge;
    QueryDef indexQuery{tables::EmployeeIndex, {}, {}, true};
    if (!isAllDepartments(department))
        indexQuery.where.push_back(Condition::equals(col::Department, department));
    index.setDatabase(db);
    index.setQuery(indexQuery);

    for (auto [view, table] : {std::pair{&personal, tables::PersonalData}, std::pair{&incidents, tables::Incidents}}) {
        view->setDatabase(db);
        // Each detail view is filtered by the badge parameter taken from its master, the index.
        view->setQuery(QueryDef{table, {Condition::byParam(badge, badge)}, {}, true});
        view->setMaster(&index);
    }
    index.open();
    personal.open();
    incidents.open();
}

bool EmployeeViews::locate(const QString& badge)
{
    const int column = index.fieldIndex(col::Badge);
    // Returns the first exact, case-sensitive match, scanning in the index's row order.
    for (int row = 0; row < index.rowCount(); ++row) {
        if (index.valueAt(row, column).toString() == badge) {
            index.moveTo(row);
            return true;
        }
    }
    return false;
}

EmployeeRows::EmployeeRows(const Database& db)
{
    const QString badge = col::Badge;
    for (auto [view, table] : {std::pair{&personal, tables::PersonalData}, std::pair{&ledger, tables::Incidents}}) {
        view->setDatabase(db);
        view->setQuery(QueryDef{table, {}, {}, true});
        view->open();
    }
    const int personalBadge = personal.fieldIndex(badge);
    for (int row = personal.rowCount() - 1; row >= 0; --row)  // backwards: the first row wins
        personalRow_.insert(personal.valueAt(row, personalBadge).toString(), row);
    const int ledgerBadge = ledger.fieldIndex(badge);
    // A forward pass in which later rows overwrite earlier ones: a badge with rows 3 and 8 maps to
    // 8.
    for (int row = 0; row < ledger.rowCount(); ++row)
        latestRow_.insert(ledger.valueAt(row, ledgerBadge).toString(), row);
}

}  // namespace quorva
