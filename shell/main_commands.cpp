// The main window's commands: connection, printing set-up, editing, finds, entry gates,
// modes, view and settings toggles, passwords and the external programs.

#include "data/data_grid_widget.h"
#include "employees/department_list_dialog.h"
#include "employees/employee_records.h"
#include "employees/new_employee_dialog.h"
#include "shell/comment_page.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/password_dialogs.h"
#include "shell/path_dialog.h"
#include "shell/printing_font_dialog.h"
#include "shell/personal_page.h"
#include "shell/text_page.h"
#include "shell/time_page.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QToolBar>

namespace quorva {

// --- Dataset connection ---

void MainWindow::useConnection(const QString& name, Cmd item, const QString& dataSet, const QString& dataSetPath)
{
    BusyScope busy(ui_);
    views_->closeAll();
    views_->setDatabaseName(name);
    connectionItem_ = item;
    dataOverride_.clear();
    store_.settings().set(Key::DataSet, dataSet);
    store_.settings().set(Key::DataSetPath, dataSetPath);
    views_->saveSettings();
    views_->openAll();
}

void MainWindow::useLocalFiles()
{
    if (!ui_.confirmYesNo(QStringLiteral("Use Local (Working Directory) Files?")))
        return;
    useConnection(LocalConnection, Cmd::UseLocalFiles, QStringLiteral("QRXLocal"), store_.paths().home);
}

void MainWindow::useAlias()
{
    if (!ui_.confirmYesNo(QStringLiteral("Use File Set Defined in BDE Alias Quorva1?\n"
                                         "(NOTE: You MUST have defined this alias\n"
                                         "and it's PATH parameter before attempting\n"
                                         "this change, or an Error will occur! See\n"
                                         "your documentation for details.)")))
        return;
    useConnection(AliasConnection, Cmd::UseAlias, QStringLiteral("Quorva1"), QString());
}

void MainWindow::specifyPath()
{
    if (pathDialogOpen_)
        return;
    QString start = store_.settings().dataSetPath();
    if (start.isEmpty())
        start = store_.paths().home;
    PathDialog dialog(ui_, start, this);
    pathDialogOpen_ = true;
    dialog.exec();
    pathDialogOpen_ = false;
    if (!dialog.succeeded()) {
        ui_.error(QStringLiteral("Can't assign new path!"));
        return;
    }
    useConnection(dialog.chosenPath(), Cmd::SpecifyPath, QStringLiteral("SPECIFY"), dialog.chosenPath());
}

// --- Printing set-up and exit ---

void MainWindow::setPrintingFont()
{
    PrintingFontDialog dialog(printingFont_, this);
    if (dialog.exec() == QDialog::Accepted)
        printingFont_ = dialog.font();
}

void MainWindow::verticalPrintSpacing()
{
    Settings& s = store_.settings();
    const auto answer = ui_.input(QStringLiteral("Vertical Print Spacing"),
                                  QStringLiteral("Enter a Positive Integer Value 1 to 100:"),
                                  s.value(Key::VerticalPrintSpacing));
    if (!answer)
        return;
    bool isInt = false;
    const int value = answer->trimmed().toInt(&isInt);
    if (!isInt) {
        ui_.error(QStringLiteral("Error: Invalid Number! Please enter an integer between 1 and 100"));
        return;
    }
    if (value < 1 || value > 100) {
        ui_.error(QStringLiteral("Error: Number out of range! Please enter an integer between 1 and 100"));
        return;
    }
    s.set(Key::VerticalPrintSpacing, QString::number(value));
    views_->saveSettings();
}

void MainWindow::printerSetup()
{
    QPageSetupDialog dialog(printer(), this);
    dialog.exec();
}

void MainWindow::exitProgram()
{
    if (!ui_.confirmYesNo(QStringLiteral("Leaving So Soon?")))
        return;
    views_->saveSettings();
    close();
    quit_();
}

// --- Edit ---

namespace {
DataGridWidget* gridOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<DataGridWidget*>(w))
            return grid;
    return nullptr;
}
}  // namespace

void MainWindow::copy()
{
    QWidget* focus = QApplication::focusWidget();
    if (DataGridWidget* grid = gridOf(focus)) {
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
    const QString text = QGuiApplication::clipboard()->text();
    if (DataGridWidget* grid = gridOf(focus)) {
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
    if (!views_->index().isActive() || views_->index().isEmpty())
        return;
    if (!ui_.confirmYesNo(QStringLiteral("Change Department for ") + badge + QStringLiteral("?")))
        return;
    const auto name = departmentList()->choose();
    if (!name)
        return;
    setEmployeeDepartment(*views_, *name);
}

void MainWindow::changeBadgeId()
{
    quorva::changeBadgeId(*views_, ui_, [this](const QString& caption) { setWindowTitle(caption); });
}

void MainWindow::clearDate()
{
    Dataset& personal = views_->personal();
    if (!personal.isActive() || personal.isEmpty())
        return;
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
    const bool found = byBadge ? views_->findEmployeeByBadge(*text) : views_->findEmployeeByLastName(*text);
    if (!found) {
        ui_.information(QStringLiteral("Employee not found!"));
        return;
    }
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

void MainWindow::newEmployee()
{
    if (newEmployeeOpen_)
        return;
    if (views_->sort() != IndexSort::Unsorted) {
        ui_.error(QStringLiteral("Can't add new Employee when Index is Sorted!"));
        return;
    }
    views_->saveSettings();
    Dataset& index = views_->index();
    {
        BusyScope busy(ui_);
        if (index.state() == DatasetState::Insert)
            index.cancel();
        if (index.isActive() && !index.isEmpty())
            index.last();
    }
    NewEmployeeDialog dialog(*views_, ui_, departmentList(), this);
    newEmployeeOpen_ = true;
    dialog.exec();
    newEmployeeOpen_ = false;
}

bool MainWindow::indexInsert()
{
    if (!store_.settings().indexFormEntry())
        return true;  // manual entry: the blank row is typed into directly
    if (views_->sort() == IndexSort::Unsorted && !newEmployeeOpen_)
        run([this] { newEmployee(); });
    return false;
}

bool MainWindow::incidentInsert()
{
    if (!store_.settings().incidentFormEntry())
        return true;
    trigger(Cmd::NewIncident);
    return false;
}

bool MainWindow::confirmDelete()
{
    // The navigator's own question: a deleted employee cannot be brought back.
    const QString badge = views_->currentBadge();
    const QString what = store_.settings().deletionAutomatic()
                             ? QStringLiteral("Delete employee %1 and all of the employee's records?").arg(badge)
                             : QStringLiteral("Delete the Employee Index row of %1?").arg(badge);
    return ui_.confirmOkCancel(what);
}

// --- Index filter and sort ---

void MainWindow::displayByDepartment()
{
    const auto name = departmentList()->choose();
    if (!name)
        return;
    BusyScope busy(ui_);
    views_->setDepartmentFilter(*name);
    updateIndexHint();
    views_->saveSettings();
}

void MainWindow::displayAll()
{
    BusyScope busy(ui_);
    views_->setDepartmentFilter(QString());
    updateIndexHint();
    views_->saveSettings();
}

void MainWindow::setSort(IndexSort sort, Cmd)
{
    BusyScope busy(ui_);
    views_->setSort(sort);
}

// --- Passwords ---

void MainWindow::changePassword()
{
    if (!passwordGate()) {
        quit_();
        return;
    }
    if (changePasswordOpen_)
        return;
    ChangePasswordDialog dialog(store_, ui_, [this](bool on) { setCheck(Cmd::PasswordUsage, on); }, this);
    changePasswordOpen_ = true;
    dialog.exec();
    changePasswordOpen_ = false;
    views_->saveSettings();
}

void MainWindow::passwordUsage()
{
    PasswordConfig& p = store_.passwords();
    if (p.publicOn || p.masterOn) {
        if (!passwordGate()) {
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

// --- Modes and toggles ---

void MainWindow::setMode(Key key, const QString& value, Cmd)
{
    store_.settings().set(key, value);
    views_->saveSettings();
}

void MainWindow::toggleSetting(Cmd, Key key)
{
    Settings& s = store_.settings();
    s.setBool(key, !s.isOn(key));
    views_->saveSettings();
}

void MainWindow::toggleView(Cmd, Key key)
{
    Settings& s = store_.settings();
    s.setBool(key, !s.isOn(key));
    applySettingsToControls();
    views_->saveSettings();
}

void MainWindow::toggleShowHints()
{
    Settings& s = store_.settings();
    s.setBool(Key::ShowHints, !s.showHints());
    applySettingsToControls();
    views_->saveSettings();
}

void MainWindow::toggleCalendarAlarms()
{
    Settings& s = store_.settings();
    s.setBool(Key::AlarmsOn, !s.alarmsOn());
    if (s.alarmsOn())
        startAlarmTimer();
    else
        alarmTimer_.stop();
    views_->saveSettings();
}

void MainWindow::timeDatabases(bool open)
{
    if (open == views_->timeViewsOpen())
        return;
    if (open)
        views_->openTimeViews();
    else
        views_->closeTimeViews();
    store_.settings().setBool(Key::TimeDataOpen, open);
    views_->saveSettings();
}

// --- Timeclock options ---

void MainWindow::timeclockMessageWarnings(bool fromSetUp)
{
    const QString file = store_.settings().timeclockMessageFile();
    if (file.isEmpty())
        ui_.information(fromSetUp ? QStringLiteral("Note: You should select a Text File to be used for the Timeclock Message!")
                                  : QStringLiteral("Note: You should select a Text File to be used for the message!"));
    if (!QFileInfo::exists(file))
        ui_.information(QStringLiteral("Warning: The currently selected Timeclock Message file does not exist!"));
}

void MainWindow::selectMessageFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Specify Timeclock Message File");
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
    request.initialName = store_.settings().timeclockMessageFile();
    if (const auto file = ui_.openFileName(request)) {
        if (file->isEmpty()) {
            ui_.error(QStringLiteral("Invalid file name specified! Try again!"));
        } else {
            store_.settings().set(Key::TcMessageFile, *file);
            ui_.information(*file + QStringLiteral(" will be used for the Timeclock Message."));
        }
    }
    views_->saveSettings();
}

void MainWindow::messageActive()
{
    Settings& s = store_.settings();
    if (!s.timeclockMessage()) {
        s.setBool(Key::TcMessage, true);
        timeclockMessageWarnings(false);
    } else {
        s.setBool(Key::TcMessage, false);
    }
    views_->saveSettings();
}

void MainWindow::externalFileset(bool local)
{
    store_.settings().set(Key::TcFileSet, local ? LocalConnection : AliasConnection);
    views_->saveSettings();
}

// --- Tools and help ---

void MainWindow::departmentListWindow()
{
    departmentList()->choose();
}

void MainWindow::externalTimeclock()
{
    const QString dir = QCoreApplication::applicationDirPath();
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
    if (!file || !QFileInfo::exists(*file))
        return;
    const QString chosenDir = QFileInfo(*file).absolutePath();
    if (!QProcess::startDetached(*file, {}, chosenDir))
        ui_.error(QStringLiteral("Error opening External Timeclock: ") + *file);
}

void MainWindow::helpContents(const QString& topic)
{
    showHelp(topic);
}

}  // namespace quorva
