/*
 * Runs a dialog that adds or drops one column of the table file at path_, with a navigator and
 * grid over data_ showing the table meanwhile. The Check buttons only report whether an entry
 * would pass. The Add and Drop buttons repeat the same tests and then go through alter, which
 * closes data_, saves an undo copy, applies the change to the file and reopens the table.
 * Reopening rebuilds the column list and grid from the file's current columns. exists accepts a
 * name only when both the combo box and data_'s columns hold it, compared without regard to case.
 */
#include "tools/alter_database_dialog.h"

#include "data/data_grid_widget.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "interaction/interaction.h"
#include "tools/table_tools.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorva {

AlterDatabaseDialog::AlterDatabaseDialog(const QString& path, Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), path_(path), ui_(ui)
{
    // The stay-on-top flag set in the initializer keeps this window above the raw data window that
    // opens it.
    setWindowTitle(QStringLiteral("Alter Database"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* exit = menu->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, [this] { close(); });
    layout->setMenuBar(menu);

    auto* panels = new QHBoxLayout;
    auto* adding = new QGroupBox(this);
    auto* addLayout = new QVBoxLayout(adding);
    addLayout->addWidget(new QLabel(QStringLiteral("Enter Name for New Column:"), adding));
    newName_ = new QLineEdit(adding);
    newName_->setToolTip(QStringLiteral("Type in a new column name"));
    addLayout->addWidget(newName_);
    auto* typeBox = new QGroupBox(QStringLiteral(" Select Data Type "), adding);
    typeBox->setToolTip(QStringLiteral("Select column data type from list"));
    auto* typeLayout = new QVBoxLayout(typeBox);
    // The order of these captions is the order of types_, whose index addColumn converts into
    // NewColumnKind.
    for (const char* caption : {"String (1 to 240 Chars)", "Integer", "Floating Point (Decimal)", "Date", "Time"}) {
        types_.push_back(new QRadioButton(QString::fromLatin1(caption), typeBox));
        typeLayout->addWidget(types_.back());
    }
    // String is checked at construction, so some type is selected from the start.
    types_[0]->setChecked(true);
    addLayout->addWidget(typeBox);
    auto* sizeRow = new QHBoxLayout;
    size_ = new QSpinBox(adding);
    // The range 1 to 240 matches the String caption; the value is read only when a column is
    // added.
    size_->setRange(1, 240);
    size_->setValue(1);
    size_->setToolTip(QStringLiteral("Specify size for String columns"));
    sizeRow->addWidget(new QLabel(QStringLiteral("String Column Size:"), adding));
    sizeRow->addWidget(size_);
    sizeRow->addStretch(1);
    addLayout->addLayout(sizeRow);
    checkAdd_ = new QPushButton(QStringLiteral("Check Entry"), adding);
    checkAdd_->setToolTip(QStringLiteral("Check the new column's name"));
    add_ = new QPushButton(QStringLiteral("Add New Column"), adding);
    add_->setToolTip(QStringLiteral("Add the new column to the table"));
    auto* addButtons = new QHBoxLayout;
    addButtons->addWidget(checkAdd_);
    addButtons->addWidget(add_);
    addLayout->addLayout(addButtons);

    auto* dropping = new QGroupBox(this);
    auto* dropLayout = new QVBoxLayout(dropping);
    dropLayout->addWidget(new QLabel(QStringLiteral("Select Column to Drop (Delete):"), dropping));
    columns_ = new QComboBox(dropping);
    columns_->setMaxVisibleItems(10);
    columns_->setToolTip(QStringLiteral("Current Column List"));
    dropLayout->addWidget(columns_);
    checkDrop_ = new QPushButton(QStringLiteral("Check Entry"), dropping);
    checkDrop_->setToolTip(QStringLiteral("Check the chosen column"));
    drop_ = new QPushButton(QStringLiteral("Drop (Delete) Column"), dropping);
    drop_->setToolTip(QStringLiteral("Drop the chosen column and its data"));
    dropLayout->addWidget(checkDrop_);
    dropLayout->addWidget(drop_);
    dropLayout->addStretch(1);
    panels->addWidget(adding, 1);
    panels->addWidget(dropping, 1);
    layout->addLayout(panels);

    // Only the file name is shown; path_ keeps the full path used for every operation.
    filePanel_ = new QLabel(QFileInfo(path_).fileName(), this);
    filePanel_->setFrameShape(QFrame::StyledPanel);
    filePanel_->setToolTip(QStringLiteral("Database File"));
    layout->addWidget(filePanel_);
    navigator_ = new NavigatorWidget(this);
    navigator_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    layout->addWidget(navigator_);
    grid_ = new DataGridWidget(this);
    grid_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    layout->addWidget(grid_, 1);

    connect(checkAdd_, &QPushButton::clicked, this, [this] { checkAdd(); });
    connect(add_, &QPushButton::clicked, this, [this] { addColumn(); });
    connect(checkDrop_, &QPushButton::clicked, this, [this] { checkDrop(); });
    connect(drop_, &QPushButton::clicked, this, [this] { dropColumn(); });
    resize(470, 520);

    // A table that fails to open is reported, and the dialog still shows, with an empty column
    // list and grid.
    try {
        reopen();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    newName_->setFocus();
}

// Closes data_ first so it can be called again after each change. The combo box is cleared before
// opening, so if open throws, the list stays empty rather than stale.
void AlterDatabaseDialog::reopen()
{
    data_.close();
    columns_->clear();
    data_.setDatabase(databaseOfTableFile(path_));
    data_.setQuery({tableNameOfFile(path_), {}, {}, true});
    data_.open();
    grid_->setDataset(&data_);
    navigator_->setDataset(&data_);
    // The combo box is filled from the same columns exists checks, keeping the two sources in step
    // after each reopen.
    for (const ColumnDef& c : data_.columns())
        columns_->addItem(c.name);
}

bool AlterDatabaseDialog::exists(const QString& name) const
{
    // MatchFixedString compares without case, as does the upper-cased compare, so "badge" is found
    // when the column is "BADGE".
    return columns_->findText(name, Qt::MatchFixedString) >= 0 &&
           std::any_of(data_.columns().begin(), data_.columns().end(),
                       [&](const ColumnDef& c) { return c.name.toUpper() == name.toUpper(); });
}

// Tests run in the same order as addColumn (empty, duplicate, then columnNameProblem) but only
// inform; nothing is changed.
void AlterDatabaseDialog::checkAdd()
{
    const QString name = newName_->text();
    if (name.isEmpty())
        ui_.information(QStringLiteral("Please enter a column name!"));
    else if (exists(name))
        ui_.information(QStringLiteral("Duplicate column name exists, please enter another!"));
    else if (const QString problem = columnNameProblem(name); !problem.isEmpty())
        ui_.information(problem);
    else
        ui_.information(QStringLiteral("Column Ok to Add!"));
}

// The copy is named from the interaction's today and now. Its path is recorded in undoCopies_, and
// the returned text, starting on a new line, is appended to the success message.
QString AlterDatabaseDialog::keepUndoCopy()
{
    const QString copy = makeUndoCopy(path_, QDateTime(ui_.today(), ui_.now()));
    undoCopies_ << copy;
    return QStringLiteral("\nThe table as it was is kept in ") + QFileInfo(copy).fileName();
}

void AlterDatabaseDialog::addColumn()
{
    const QString name = newName_->text();
    if (name.isEmpty()) {
        ui_.error(QStringLiteral("Must enter a name for the new column!"));
        return;
    }
    if (exists(name)) {
        ui_.error(QStringLiteral("Column: ") + name + QStringLiteral(" already exists in this dataset!"));
        return;
    }
    if (const QString problem = columnNameProblem(name); !problem.isEmpty()) {
        ui_.error(problem);
        return;
    }
    // The position of the checked radio button becomes the kind: with "Date" checked, the index is
    // 3.
    const auto kind = NewColumnKind(std::find_if(types_.begin(), types_.end(), [](auto* b) { return b->isChecked(); }) -
                                    types_.begin());
    // The spin box value is passed whatever kind is chosen.
    alter(QStringLiteral("Column Added!"), [&] { quorva::addColumn(path_, newColumn(name, kind, size_->value())); });
}

void AlterDatabaseDialog::checkDrop()
{
    // Tests existence before the column count, whereas dropColumn tests the count first.
    const QString name = columns_->currentText();
    if (!exists(name))
        ui_.information(QStringLiteral("Column name does not exist! Can't drop it."));
    else if (data_.columns().size() <= 1)
        ui_.information(QStringLiteral("Database must have at least 1 Column!"));
    else
        ui_.information(QStringLiteral("Column Ok to Drop! Note: Dropping this column will lose any data entered into it!"));
}

// An empty name is an error. A table of one column is only an information message and leaves the
// column in place. An unknown name is an error.
void AlterDatabaseDialog::dropColumn()
{
    const QString name = columns_->currentText();
    if (name.isEmpty()) {
        ui_.error(QStringLiteral("Must select a column name to drop!"));
        return;
    }
    if (data_.columns().size() <= 1) {
        ui_.information(QStringLiteral("Database must have at least 1 Column!"));
        return;
    }
    if (!exists(name)) {
        ui_.error(QStringLiteral("Column: ") + name + QStringLiteral(" does not exist in this dataset!"));
        return;
    }
    alter(QStringLiteral("Column Deleted!"), [&] { quorva::dropColumn(path_, name); });
}

// Order matters: data_ is closed before the file is copied and changed. If keepUndoCopy throws,
// change never runs and no copy path is recorded. If change throws, the undo copy is already
// recorded.
void AlterDatabaseDialog::alter(const QString& done, const std::function<void()>& change)
{
    try {
        data_.close();
        const QString kept = keepUndoCopy();
        change();
        ui_.information(done + kept);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    // The table is shown again as it now is, whether the change was made or refused.
    try {
        // Reopening has its own try so a failure there is reported even after the change itself
        // succeeded or failed.
        reopen();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

void AlterDatabaseDialog::closeEvent(QCloseEvent* event)
{
    // data_ is closed before the base class handles the close.
    data_.close();
    QDialog::closeEvent(event);
}

}  // namespace quorva
