// The main window's own commands: print spacing, editing, finds, entry gates, the index
// filter and sort, passwords, the external timeclock and help.

#include "data/data_grid_widget.h"
#include "employees/department_list_dialog.h"
#include "employees/employee_records.h"
#include "shell/command_table.h"
#include "shell/comment_page.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/password_dialogs.h"
#include "shell/personal_page.h"
#include "shell/text_page.h"
#include "shell/time_page.h"
#include "shell/tool_window_host.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QToolBar>

namespace quorva {

// --- Print spacing and exit ---

void MainWindow::verticalPrintSpacing()
{
    Settings& s = store_.settings();
    const auto answer = ui_.input(QStringLiteral("Vertical Print Spacing"),
                                  QStringLiteral("Enter a Positive Integer Value 1 to 100:"),
                                  s.value(Key::VerticalPrintSpacing));
    if (!answer)
        return;
    bool isInt = false;
    // Trimming first lets " 20 " pass as 20; text such as "12a" or an empty answer leaves isInt
    // false.
    const int value = answer->trimmed().toInt(&isInt);
    if (!isInt) {
        ui_.error(QStringLiteral("Error: Invalid Number! Please enter an integer between 1 and 100"));
        return;
    }
    if (value < 1 || value > 100) {
        ui_.error(QStringLiteral("Error: Number out of range! Please enter an integer between 1 and 100"));
        return;
    }
    // The normalised number is stored, so "007" is saved as "7", and the settings are written at
    // once.
    s.set(Key::VerticalPrintSpacing, QString::number(value));
    views_->saveSettings();
}

void MainWindow::exitProgram()
{
    if (!ui_.confirmYesNo(QStringLiteral("Leaving So Soon?")))
        return;
    // Settings are saved before close() and quit_() run.
    views_->saveSettings();
    close();
    quit_();
}

// --- Edit ---

void MainWindow::copy()
{
    // The checks go in order: a data grid containing the focus wins, then a plain-text memo, then
    // a field box, but only one on the personal page; focus anywhere else copies nothing.
    QWidget* focus = QApplication::focusWidget();
    if (DataGridWidget* grid = DataGridWidget::containing(focus)) {
        QGuiApplication::clipboard()->setText(grid->currentText());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
        memo->copy();
    } else if (auto* box = qobject_cast<FieldLineEdit*>(focus); box && personalPage_->isAncestorOf(box)) {
        QGuiApplication::clipboard()->setText(box->text());
    }
}

void MainWindow::paste()
{
    QWidget* focus = QApplication::focusWidget();
    // The clipboard is read once, before the focus is examined.
    const QString text = QGuiApplication::clipboard()->text();
    // Same order as copy; a field box outside the personal page receives nothing.
    if (DataGridWidget* grid = DataGridWidget::containing(focus)) {
        grid->setCurrentText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
        memo->paste();
    } else if (auto* box = qobject_cast<FieldLineEdit*>(focus); box && personalPage_->isAncestorOf(box)) {
        // The row is put into edit first, so the paste is never refused for want of it.
        box->setTextAndCommit(text);
    }
}

void MainWindow::changeDepartment()
{
    const QString badge = views_->currentBadge();
    // No current index row means no department to change.
    if (!views_->index().isActive() || views_->index().isEmpty())
        return;
    if (!ui_.confirmYesNo(QStringLiteral("Change Department for ") + badge + QStringLiteral("?")))
        return;
    // An empty answer from the department list ends the command without touching the row.
    const auto name = tools_->departmentList()->choose();
    if (!name)
        return;
    setEmployeeDepartment(*views_, *name);
}

void MainWindow::changeBadgeId()
{
    // The callback lets the shared routine retitle this window.
    quorva::changeBadgeId(*views_, ui_, [this](const QString& caption) { setWindowTitle(caption); });
}

void MainWindow::clearDate()
{
    Dataset& personal = views_->personal();
    if (!personal.isActive() || personal.isEmpty())
        return;
    // Personal Data goes into edit and is posted at the end even when the focused box belongs to
    // Comments instead.
    personal.edit();
    if (FieldLineEdit* box = personalPage_->focusedDateBox()) {
        personal.field(box->binding().fieldName()).clear();
    } else if (commentPage_->updatedBox()->hasFocus()) {
        Dataset& comments = views_->comments();
        if (comments.isActive() && !comments.isEmpty()) {
            comments.edit();
            comments.field(col::Update).clear();
        }
    }
    personal.post();
}

// --- Finds ---

void MainWindow::findEmployee(bool byBadge, bool fromMenu)
{
    // The index panel is turned on and the choice saved first, so the found row is visible.
    if (!store_.settings().showIndexPanel()) {
        store_.settings().setBool(Key::ViewIndex, true);
        applySettingsToControls();
        views_->saveSettings();
    }
    const auto text = ui_.input(QStringLiteral("Find Employee"),
                                byBadge ? QStringLiteral("Enter Badge/ID# of Employee:")
                                        : QStringLiteral("Enter Last Name of Employee:"),
                                QString());
    if (!text)
        return;
    // A cancelled prompt has already returned; an empty answer is still searched.
    const bool found = byBadge ? views_->findEmployeeByBadge(*text) : views_->findEmployeeByLastName(*text);
    if (!found) {
        ui_.information(QStringLiteral("Employee not found!"));
        return;
    }
    // Focus moves to the grid only when called from the menu; otherwise it stays where it was.
    if (fromMenu)
        indexGrid_->setFocus();
}

void MainWindow::findIncident(IncidentFind kind, bool fromMenu)
{
    if (!store_.settings().showIncidentsPanel()) {
        store_.settings().setBool(Key::ViewAtndDb, true);
        applySettingsToControls();
        views_->saveSettings();
    }
    QString title, prompt, missing;
    // Only the wording differs by kind; the matching rules are in MainViews::findIncident.
    switch (kind) {
    case IncidentFind::Category:
        title = QStringLiteral("Find Category");
        prompt = QStringLiteral("Enter Category to Find:");
        missing = QStringLiteral("Category not found!");
        break;
    case IncidentFind::Excuse:
        title = QStringLiteral("Find Excuse");
        prompt = QStringLiteral("Enter Excuse to Find:");
        missing = QStringLiteral("Excuse not found!");
        break;
    case IncidentFind::Date:
        title = QStringLiteral("Find Date");
        prompt = QStringLiteral("Enter Date to Find:");
        missing = QStringLiteral("Date not found!");
        break;
    }
    const auto text = ui_.input(title, prompt, QString());
    if (!text)
        return;
    if (!views_->findIncident(kind, *text)) {
        ui_.information(missing);
        return;
    }
    if (fromMenu)
        incidentGrid_->setFocus();
}

// --- Entry gates ---

bool MainWindow::indexInsert()
{
    // True lets the navigator's insert go ahead.
    if (!store_.settings().indexFormEntry())
        return true;  // manual entry: the blank row is typed into directly
    // With form entry the insert is refused; the New Employee form opens instead, but only while
    // the index is in stored order (a sorted index is read-only) and that form is not already
    // open.
    if (views_->sort() == IndexSort::Unsorted && !tools_->isOpen(Cmd::NewEmployee))
        commands_->run([this] { tools_->newEmployee(); });
    return false;
}

bool MainWindow::incidentInsert()
{
    if (!store_.settings().incidentFormEntry())
        return true;
    // With form entry the insert goes to the New Incident command and the navigator's own insert
    // is refused.
    commands_->trigger(Cmd::NewIncident);
    return false;
}

bool MainWindow::confirmDelete()
{
    // The navigator's own question: a deleted employee cannot be brought back.
    const QString badge = views_->currentBadge();
    // The wording follows the deletion setting: with automatic deletion, beforeIndexDelete also
    // removes the employee's rows from the linked tables.
    const QString what = store_.settings().deletionAutomatic()
                             ? QStringLiteral("Delete employee %1 and all of the employee's records?").arg(badge)
                             : QStringLiteral("Delete the Employee Index row of %1?").arg(badge);
    return ui_.confirmOkCancel(what);
}

// --- Index filter and sort ---

void MainWindow::displayByDepartment()
{
    const auto name = tools_->departmentList()->choose();
    if (!name)
        return;
    // BusyScope lasts to the end of the method, covering the reopen, the hint update and the save.
    BusyScope busy(ui_);
    views_->setDepartmentFilter(*name);
    updateIndexHint();
    views_->saveSettings();
}

void MainWindow::displayAll()
{
    BusyScope busy(ui_);
    // An empty name is stored as "all", which reopens the index with every employee.
    views_->setDepartmentFilter(QString());
    updateIndexHint();
    views_->saveSettings();
}

void MainWindow::setSort(IndexSort sort, Cmd)
{
    BusyScope busy(ui_);
    // Reopens the index in the new order; unlike the department filter, nothing is saved.
    views_->setSort(sort);
}

// --- Passwords ---

void MainWindow::changePassword()
{
    // A failed password gate ends the program, not just this command.
    if (!tools_->passwordGate()) {
        quit_();
        return;
    }
    if (tools_->isOpen(Cmd::ChangePassword))
        return;
    // The callback keeps the Password Usage check mark in step with what the dialog changes.
    ChangePasswordDialog dialog(store_, ui_, [this](bool on) { commands_->setCheck(Cmd::PasswordUsage, on); }, this);
    tools_->execAs(Cmd::ChangePassword, dialog);
    views_->saveSettings();
}

void MainWindow::passwordUsage()
{
    PasswordConfig& p = store_.passwords();
    // A toggle: if either password is on, both go off once the gate passes; otherwise only the
    // public password is turned on. Variables mirrors the result in both branches.
    if (p.publicOn || p.masterOn) {
        if (!tools_->passwordGate()) {
            quit_();
            return;
        }
        p.publicOn = false;
        p.masterOn = false;
        store_.settings().setBool(Key::Variables, false);
    } else {
        p.publicOn = true;
        store_.settings().setBool(Key::Variables, true);
    }
    views_->saveSettings();
}

// --- Tools and help ---

void MainWindow::externalTimeclock()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // The program named punchin beside the executable is tried first, started detached with that
    // folder as its working directory.
    if (QProcess::startDetached(dir + QStringLiteral("/punchin"), {}, dir))
        return;
    if (!ui_.confirmYesNo(QStringLiteral("Error opening External Timeclock, would you like to search for it?")))
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Find External Timeclock");
    request.filters = {QStringLiteral("Programs (punchin*)"), QStringLiteral("All Files (*)")};
    request.initialName = QStringLiteral("punchin");
    request.mustExist = true;
    const auto file = ui_.openFileName(request);
    // A cancelled dialog or a file that no longer exists ends the command quietly.
    if (!file || !QFileInfo::exists(*file))
        return;
    // The chosen program also runs in its own folder.
    const QString chosenDir = QFileInfo(*file).absolutePath();
    if (!QProcess::startDetached(*file, {}, chosenDir))
        ui_.error(QStringLiteral("Error opening External Timeclock: ") + *file);
}

void MainWindow::helpContents(const QString& topic)
{
    showHelp(topic);
}

}  // namespace quorva
