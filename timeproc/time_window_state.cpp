/*
 * Keeps the state the time processing pages share: the employee dataset, its department filter and
 * the last badge announced. A move of the dataset's current row becomes employeeChanged only when
 * the badge differs, while a reset always announces it. openViews and closeViews follow the
 * window's show and close, and reopen the list after it was closed. applyDepartment rebuilds the
 * query and signals the option groups with switchingGroups_ set, so their handlers ignore the
 * echo. writeReport wraps a report write in a caption change and a busy scope.
 */
#include "timeproc/time_window_state.h"

#include "data/engine_error.h"
#include "data/schema.h"
#include "timeproc/report_text.h"

namespace quorva {

TimeWindowState::TimeWindowState(const Database& database, Interaction& ui, QObject* parent)
    : QObject(parent), database_(database), ui_(ui)
{
    employees_.setDatabase(database_);
    employees_.setDateFormat(ui_.shortDateFormat());
    // A move between two rows with the same badge, or between two blank badges, emits nothing. A
    // move from badge 100 to 200 emits once with "200".
    connect(&employees_, &Dataset::currentChanged, this, [this] {
        const QString badge = currentBadge();
        if (badge != lastBadge_) {
            lastBadge_ = badge;
            emit employeeChanged(badge);
        }
    });
    // After a reset the rows may differ even when the badge does not, so the signal is sent
    // without comparing.
    connect(&employees_, &Dataset::rowsReset, this, [this] {
        lastBadge_ = currentBadge();
        emit employeeChanged(lastBadge_);
    });
    // A table that cannot be opened is reported and the list stays empty; the window still
    // opens, so its other pages can be used.
    try {
        openEmployees();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

TimeWindowState::~TimeWindowState() = default;

void TimeWindowState::openEmployees()
{
    // Starts from the Employee Index table with no conditions; a set department adds one equality
    // condition on Department.
    QueryDef query{tables::EmployeeIndex, {}, {}, false};
    if (department_)
        query.where.push_back(Condition::equals(col::Department, *department_));
    employees_.setQuery(query);
    // Can throw an EngineError; every caller in this file catches it and shows the message.
    employees_.open();
}

QString TimeWindowState::currentBadge() const
{
    // Only reads the list; the cast allows the Dataset calls from a const method.
    auto& list = const_cast<Dataset&>(employees_);
    if (!list.isActive() || list.isEmpty())
        return {};
    return list.field(col::Badge).asString();
}

void TimeWindowState::refreshEmployees()
{
    // An open list is re-read in place. A closed one, after closeViews or a failed open, is opened
    // with the current department query.
    if (employees_.isActive())
        employees_.refresh();
    else
        openEmployees();
}

QString TimeWindowState::employeeListHint() const
{
    return department_ ? QStringLiteral("Employee Index, Department: ") + *department_
                       : QStringLiteral("Employee Index, All Departments");
}

void TimeWindowState::openViews()
{
    // Reopens only after closeViews; on the first show the list is the one the constructor opened.
    if (viewsClosed_) {
        viewsClosed_ = false;
        try {
            openEmployees();
        } catch (const EngineError& e) {
            ui_.error(e.message());
        }
    }
    // Sent even when reopening failed, so the pages still open their own views.
    emit windowOpened();
}

void TimeWindowState::closeViews()
{
    // Sent before the list closes, so the pages close their views while the list is still open.
    emit windowClosing();
    employees_.close();
    viewsClosed_ = true;
}

void TimeWindowState::applyDepartment(const std::optional<QString>& department)
{
    department_ = department;
    openEmployees();
    // openEmployees runs before the flag is set, so if it throws the flag is never left true and
    // no signal is sent.
    switchingGroups_ = true;
    emit departmentChanged(department_);
    switchingGroups_ = false;
}

void TimeWindowState::departmentOptionChosen()
{
    if (switchingGroups_)
        return;
    // Without an askDepartment callback, or when an empty name comes back, the result is nullopt
    // and the list shows all departments.
    std::optional<QString> chosen = askDepartment ? askDepartment() : std::nullopt;
    if (chosen && chosen->isEmpty())
        chosen.reset();
    applyDepartment(chosen);
}

void TimeWindowState::allOptionChosen()
{
    if (switchingGroups_)
        return;
    applyDepartment(std::nullopt);
}

std::optional<QString> TimeWindowState::askReportFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save As...");
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("Any File (*)")};
    return ui_.saveFileName(request);
}

bool TimeWindowState::writeReport(const QString& path, const QString& caption,
                                  const std::function<QStringList()>& lines)
{
    emit captionChanged(caption);
    bool written = false;
    {
        // The busy scope ends at the closing brace, before the caption is put back.
        BusyScope busy(ui_);
        try {
            // lines() runs inside both the busy scope and the try, so building the report counts
            // as busy and its EngineError is caught too.
            written = timeproc::writeTextFile(path, lines(), ui_);
        } catch (const EngineError& e) {
            ui_.error(e.message());
        }
    }
    // The normal caption comes back after a write that succeeds, fails or ends in an EngineError.
    emit captionChanged(TimeWindowState::caption());
    return written;
}

print::PrintStamp TimeWindowState::printStamp() const
{
    // The same three values that the report save functions use for their stamp.
    return {ui_.today(), ui_.now(), ui_.shortDateFormat()};
}

}  // namespace quorva
