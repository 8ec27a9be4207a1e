#include "leave/employee_views.h"

#include "data/schema.h"

namespace quorva {

bool isAllDepartments(const QString& department)
{
    return department.trimmed().isEmpty() || department.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
}

EmployeeViews::EmployeeViews(const Database& db, const QString& department)
{
    const QString badge = QStringLiteral("Badge/ID#");
    QueryDef indexQuery{tables::EmployeeIndex, {}, {}, true};
    if (!isAllDepartments(department))
        indexQuery.where.push_back(Condition::equals(QStringLiteral("Department"), department));
    index.setDatabase(db);
    index.setQuery(indexQuery);

    for (auto [view, table] : {std::pair{&personal, tables::PersonalData}, std::pair{&incidents, tables::Incidents}}) {
        view->setDatabase(db);
        view->setQuery(QueryDef{table, {Condition::byParam(badge, badge)}, {}, true});
        view->setMaster(&index);
    }
    index.open();
    personal.open();
    incidents.open();
}

bool EmployeeViews::locate(const QString& badge)
{
    const int column = index.fieldIndex(QStringLiteral("Badge/ID#"));
    for (int row = 0; row < index.rowCount(); ++row) {
        if (index.valueAt(row, column).toString() == badge) {
            index.moveTo(row);
            return true;
        }
    }
    return false;
}

}  // namespace quorva
