/*
 * Reads the Employee Index through a new, locally owned Dataset on each call. The calls walk the
 * badges with an optional department filter, look for one badge, or count the rows.
 */
#include "timeproc/employee_list.h"

#include "data/dataset.h"

namespace quorva::timeproc {

QString departmentText(const std::optional<QString>& department)
{
    // A missing department means no filter, which the text shows as All Departments.
    return department ? *department : QStringLiteral("All Departments");
}

void forEachEmployee(const Database& db, const std::optional<QString>& department,
                     const std::function<void(const QString& badge)>& visit)
{
    Dataset list;
    list.setDatabase(db);
    QueryDef query{tables::EmployeeIndex, {}, {}, false};
    // Without a department the query has no condition and visits every row.
    if (department)
        query.where.push_back(Condition::equals(col::Department, *department));
    list.setQuery(query);
    list.open();
    for (list.first(); !list.eof(); list.next())
        visit(list.field(col::Badge).asString());
}

bool employeeExists(const Database& db, const QString& badge)
{
    Dataset list;
    list.setDatabase(db);
    list.setQuery({tables::EmployeeIndex, {Condition::equals(col::Badge, badge)}, {}, false});
    list.open();
    // Any row with the badge counts, so duplicates still give true.
    return list.rowCount() > 0;
}

int employeeCount(const Database& db)
{
    Dataset list;
    list.setDatabase(db);
    list.setQuery({tables::EmployeeIndex, {}, {}, false});
    list.open();
    return list.rowCount();
}

}  // namespace quorva::timeproc
