/*
 * Builds a dialog that chooses between copying to all employees and copying to one employee picked
 * from an Employee Index grid, and turns that choice into a destination. The constructor opens its
 * own Employee Index dataset on the given database and shows it in a grid where no cell can be
 * edited. Toggling the All Employees option runs followChoice, which switches the grid and the OK
 * button on or off. destination() is read afterwards and takes the Badge/ID# from the dataset's
 * current row.
 */
#include "timeproc/copy_configuration_dialog.h"

#include "data/data_grid_widget.h"
#include "data/schema.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorva {

CopyConfigurationDialog::CopyConfigurationDialog(const Database& database, const QString& source, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Copy Configuration"));
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QLabel(QStringLiteral("Copy Configuration for Employee ") + source + QStringLiteral(" to:"), this);
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
    layout->addWidget(panel);

    auto* choice = new QGroupBox(tr("Select Destination:"), this);
    auto* choiceLayout = new QHBoxLayout(choice);
    all_ = new QRadioButton(tr("All Employees"), choice);
    select_ = new QRadioButton(tr("Select Employee"), choice);
    select_->setChecked(true);
    choiceLayout->addWidget(all_);
    choiceLayout->addWidget(select_);
    choiceLayout->addStretch();
    layout->addWidget(choice);

    auto* gridLabel = new QLabel(tr("Select Employee from Employee Index:"), this);
    layout->addWidget(gridLabel);
    employees_.setDatabase(database);
    employees_.setQuery({tables::EmployeeIndex, {}, {}, false});
    employees_.open();
    grid_ = new DataGridWidget(this);
    grid_->setDataset(&employees_);
    grid_->setColumns({{col::Badge, {}, -1, 10},
                       {col::LastName, {}, -1, 14},
                       {col::FirstName, {}, -1, 12},
                       {col::MI, {}, -1, 3},
                       {col::Department, {}, -1, 18}});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->setToolTip(tr("Employee Index"));
    gridLabel->setBuddy(grid_);
    layout->addWidget(grid_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setToolTip(tr("Copy the configuration"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Close without copying"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(all_, &QRadioButton::toggled, this, &CopyConfigurationDialog::followChoice);
    // Run once here so that the grid and OK start in step with the preset Select Employee choice,
    // since toggled only fires on later changes.
    followChoice();
    resize(600, 440);
}

CopyConfigurationDialog::~CopyConfigurationDialog() = default;

void CopyConfigurationDialog::followChoice()
{
    grid_->setEnabled(select_->isChecked());
    // OK stays off when Select Employee is chosen and the Employee Index has no rows, because
    // there would be no badge to copy to.
    ok_->setEnabled(all_->isChecked() || !employees_.isEmpty());
}

std::optional<QString> CopyConfigurationDialog::destination() const
{
    if (all_->isChecked())
        return std::nullopt;
    // The cast lets the non-const Dataset calls below run inside this const method.
    auto& list = const_cast<Dataset&>(employees_);
    // An empty string, not nullopt, when one employee was asked for but the index is empty, so
    // callers can tell this case apart from All Employees.
    if (list.isEmpty())
        return QString();
    return list.field(col::Badge).asString();
}

}  // namespace quorva
