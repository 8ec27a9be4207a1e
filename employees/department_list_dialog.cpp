/*
 * Runs a modal list of department names kept in the departments file, with buttons to add, delete,
 * choose or cancel. Each time the dialog is shown, prepare rereads the file and resets the flags.
 * Adding and deleting write the file at once. Choosing writes it again and accepts; cancelling
 * writes only when something changed. choose() wraps exec() and returns the chosen name, or
 * nothing for any other way of closing. closing_ lets the reject override tell a close it started
 * itself from Escape or the title bar.
 */
#include "employees/department_list_dialog.h"

#include "data/departments_file.h"

#include "shell/help_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

DepartmentListDialog::DepartmentListDialog(SettingsStore& store, Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), store_(store), ui_(ui)
{
    setWindowTitle(tr("Department List"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QComboBox(this);
    list_->setEditable(false);
    list_->setToolTip(tr("List of Department names"));
    list_->setMinimumContentsLength(30);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(list_);

    auto* buttons = new QGridLayout;
    new_ = new QPushButton(tr("&New Department"), this);
    new_->setToolTip(tr("Click to enter a new Department name"));
    delete_ = new QPushButton(tr("&Delete Department"), this);
    delete_->setToolTip(tr("Click to delete the Department displayed in list box above"));
    select_ = new QPushButton(tr("&Select Department and Exit"), this);
    select_->setToolTip(tr("Click to select Department displayed above, and close this window"));
    cancel_ = new QPushButton(tr("Cancel and &Exit"), this);
    buttons->addWidget(new_, 0, 0);
    buttons->addWidget(delete_, 0, 1);
    buttons->addWidget(select_, 1, 0);
    buttons->addWidget(cancel_, 1, 1);
    layout->addLayout(buttons);

    panel_ = new QLabel(this);
    panel_->setFrameShape(QFrame::StyledPanel);
    panel_->setFrameShadow(QFrame::Sunken);
    panel_->setToolTip(tr("Displays Department currently being used for selectively displaying employees, if any"));
    panel_->setMargin(3);
    layout->addWidget(panel_);

    connect(new_, &QPushButton::clicked, this, &DepartmentListDialog::newDepartment);
    connect(delete_, &QPushButton::clicked, this, &DepartmentListDialog::deleteDepartment);
    connect(select_, &QPushButton::clicked, this, &DepartmentListDialog::selectAndExit);
    connect(cancel_, &QPushButton::clicked, this, &DepartmentListDialog::cancelAndExit);
    // Enter triggers "Select Department and Exit".
    select_->setDefault(true);
    addHelpKey(this, QStringLiteral("departments"));
}

// Only selectAndExit sets selected_, so Cancel, Escape and the close button all give nullopt.
std::optional<QString> DepartmentListDialog::choose()
{
    selected_ = false;
    exec();
    if (!selected_)
        return std::nullopt;
    return selectedName_;
}

QStringList DepartmentListDialog::names() const
{
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out << list_->itemText(i);
    return out;
}

QString DepartmentListDialog::panelText() const
{
    return panel_->text();
}

void DepartmentListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base class, on every show, so a reopened dialog reflects the file rather than
    // its previous state.
    prepare();
}

void DepartmentListDialog::prepare()
{
    selected_ = false;
    changed_ = false;
    closing_ = false;
    list_->clear();
    const DepartmentsFile file = readDepartments(store_.paths().deptsFile());
    // Only one of these messages is shown; the list is filled from file.names in every case.
    if (!file.error.isEmpty())
        ui_.error(file.error);
    else if (!file.exists)
        ui_.information(QStringLiteral("Note: No department names found!"));
    else if (!file.cutWarning().isEmpty())
        ui_.information(file.cutWarning());
    setNames(file.names);
    // No entry is preselected, so Delete and Select both ask for a choice until one is made.
    list_->setCurrentIndex(-1);
    panel_->setText(QStringLiteral("Current Department Display: ") +
                    store_.settings().value(Key::DepartmentName));
}

void DepartmentListDialog::setNames(const QStringList& names)
{
    list_->clear();
    // The combo shows the order that sortedDepartments gives, so an added name's position is
    // looked up afterwards rather than assumed.
    list_->addItems(sortedDepartments(names));
}

void DepartmentListDialog::writeFile()
{
    QString error;
    // Writes exactly what the combo holds; a failed write is reported, and the list stays as
    // edited.
    if (!writeDepartments(store_.paths().deptsFile(), names(), &error))
        ui_.error(error);
}

void DepartmentListDialog::newDepartment()
{
    const std::optional<QString> answer =
        ui_.input(QStringLiteral("Enter New Department"), QStringLiteral("Type a new Department name:"), QString());
    if (!answer)
        return;
    const QString name = *answer;
    const QStringList current = names();
    for (const QString& n : current) {
        // Duplicates are compared ignoring letter case: adding "Sales" when "SALES" exists is
        // refused.
        if (n.toUpper() == name.toUpper()) {
            ui_.information(QStringLiteral("Department ") + name + QStringLiteral(" is already in the Department list!"));
            return;
        }
    }
    setNames(current + QStringList{name});
    // Selects the new name wherever sorting placed it.
    list_->setCurrentIndex(list_->findText(name, Qt::MatchExactly));
    changed_ = true;
    writeFile();
    ui_.information(QStringLiteral("Department ") + name + QStringLiteral(" added."));
}

void DepartmentListDialog::deleteDepartment()
{
    const int chosen = list_->currentIndex();
    if (chosen < 0) {
        ui_.information(QStringLiteral("No Department selected! Select one and try again."));
        return;
    }
    const QString name = list_->itemText(chosen);
    if (!ui_.confirmYesNo(QStringLiteral("Really Delete Department ") + name + QStringLiteral("?")))
        return;
    list_->removeItem(chosen);
    // Clears the selection after removal so that no neighbouring department becomes selected
    // without the user choosing it.
    list_->setCurrentIndex(-1);
    changed_ = true;
    writeFile();
    ui_.information(QStringLiteral("Department deleted."));
}

void DepartmentListDialog::selectAndExit()
{
    const int chosen = list_->currentIndex();
    if (chosen < 0) {
        ui_.information(QStringLiteral("No Department selected! Please select one first."));
        return;
    }
    selectedName_ = list_->itemText(chosen);
    // The file is written here even when nothing changed.
    writeFile();
    selected_ = true;
    closing_ = true;
    accept();
}

void DepartmentListDialog::cancelAndExit()
{
    selected_ = false;
    if (changed_)
        writeFile();
    closing_ = true;
    // closing_ is set first so that the reject override below does not run cancelAndExit a second
    // time.
    QDialog::reject();
}

void DepartmentListDialog::reject()
{
    // Escape and the window's close button count as "Cancel and Exit".
    if (!closing_)
        cancelAndExit();
}

}  // namespace quorva
