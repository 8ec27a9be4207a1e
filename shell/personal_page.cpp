/*
 * Builds the Personal page: a navigator over the personal dataset above a scrolling grid of line
 * edits, each bound to one column. It also holds a bold badge label and a status combo that writes
 * the Status column. Each caption and box pair goes into cells_ in creation order, and each box
 * also goes into edits_ under its column name. arrange lays cells_ out as one or two label-and-box
 * column pairs, and resizeEvent picks the count from the page width. Dataset signals refresh the
 * sick-update caption, which reads "Probation End" for a new employee, and reset the status combo
 * to no choice.
 */
#include "shell/personal_page.h"

#include "data/navigator_widget.h"
#include "data/schema.h"

#include <QComboBox>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QLabel>
#include <QScrollArea>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace quorva {

namespace {
// The five columns focusedDateBox checks, in this order.
const QStringList DateBoxes = {col::Anniversary, col::Update, col::SickUpdate, col::BirthDate, col::Termination};
}

PersonalPage::PersonalPage(MainViews& views, Interaction& ui, QWidget* parent)
    : QWidget(parent), views_(views), ui_(ui)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    nav_ = new NavigatorWidget(this);
    nav_->setDataset(&views.personal());
    nav_->setErrorHandler([&ui](const QString& m) { ui.error(m); });
    outer->addWidget(nav_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto* heading = new QLabel(tr("Personal Data for Employee:"), body);
    badge_ = new FieldLabel(body);
    // badge_ is held as a QLabel, so it is cast back to FieldLabel to bind it to the Badge column.
    static_cast<FieldLabel*>(badge_)->bind(&views.personal(), col::Badge);
    QFont bold = badge_->font();
    bold.setBold(true);
    badge_->setFont(bold);
    auto* head = new QHBoxLayout;
    head->addWidget(heading);
    head->addWidget(badge_, 1);
    // The heading row spans all four grid columns (two label-and-box pairs) on row 0, and arrange
    // places cells from row 1 on.
    grid->addLayout(head, 0, 0, 1, 4);

    // grid_ must be set before arrange runs. The row and column arguments to addBox are ignored,
    // and arrange does all the placing.
    grid_ = grid;
    addBox(grid, 0, 0, tr("Anniversary"), col::Anniversary, 10);
    addBox(grid, 0, 0, tr("Data Updated"), col::Update, 10, tr("Last Date Personal Data Updated"));
    addBox(grid, 0, 0, tr("New"), col::NewEmp, 3);
    addBox(grid, 0, 0, tr("Years"), col::YearsOnJob, 6);
    addBox(grid, 0, 0, tr("Status"), col::Status, 3);
    // Status is shown here but is changed only through the combo below, by way of chooseStatus.
    edit(col::Status)->setReadOnly(true);
    auto* statusLabel = new QLabel(tr("Change Status:"), body);
    statusList_ = new QComboBox(body);
    statusList_->addItems(statusTypes());
    // Index -1 shows no choice until the user makes one.
    statusList_->setCurrentIndex(-1);
    statusList_->setToolTip(tr("Select a Status Type"));
    statusList_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    statusLabel->setBuddy(statusList_);
    // The combo joins cells_ right after the Status box so arrange keeps the two together. It has
    // no entry in edits_, so edit() and edits() never return it.
    cells_ << Cell{statusLabel, statusList_};
    // The caption is kept because updateSickLabel rewrites its text.
    sickLabel_ = addBox(grid, 0, 0, tr("Last Update:"), col::SickUpdate, 10,
                        tr("Probation End or Last Anniversary Update date"));
    addBox(grid, 0, 0, tr("Birth Date"), col::BirthDate, 10);
    addBox(grid, 0, 0, tr("Termination Date"), col::Termination, 10);
    addBox(grid, 0, 0, tr("Phone"), col::Phone, 14);
    addBox(grid, 0, 0, tr("Social Sec. #"), col::SSN, 11);
    addBox(grid, 0, 0, tr("Union"), col::Union, 10);
    addBox(grid, 0, 0, tr("Street"), col::Street, 25);
    addBox(grid, 0, 0, tr("Apt"), col::Apt, 5);
    addBox(grid, 0, 0, tr("City"), col::City, 20);
    addBox(grid, 0, 0, tr("State"), col::State, 3);
    addBox(grid, 0, 0, tr("Zip"), col::Zip, 10);
    // The first call always lays out, because columns_ starts at 0. A later resize below 560
    // pixels switches to one column.
    arrange(2);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    for (auto& [field, box] : edits_)
        box->binding().setErrorHandler([&ui](const QString& m) { ui.error(m); });

    connect(statusList_, &QComboBox::activated, this, [this](int i) { chooseStatus(statusList_->itemText(i)); });
    connect(edit(col::Update), &FieldLineEdit::doubleClicked, this, &PersonalPage::stampUpdate);
    // A row move, row change, reset or field change each refresh the caption, so it follows the
    // current row's NewEmp value.
    for (auto signal : {&Dataset::currentChanged, &Dataset::rowChanged})
        connect(&views.personal(), signal, this, [this] { updateSickLabel(); });
    connect(&views.personal(), &Dataset::rowsReset, this, [this] { updateSickLabel(); });
    connect(&views.personal(), &Dataset::fieldChanged, this, [this] { updateSickLabel(); });
    updateSickLabel();
}

QLabel* PersonalPage::addBox(QGridLayout* grid, int, int, const QString& label, const QString& field, int chars,
                             const QString& hint)
{
    // The grid's parent widget is body, so captions and boxes live inside the scrolled area.
    QWidget* body = grid->parentWidget();
    auto* caption = new QLabel(label, body);
    auto* box = new FieldLineEdit(body);
    box->setObjectName(field);
    box->bind(&views_.personal(), field);
    // Width is the average character width times at least 4 characters plus 2, plus 14 pixels. For
    // example, 10 characters at an average width of 7 gives 7 × 12 + 14 = 98 pixels. Equal minimum
    // and maximum widths keep the box from stretching.
    const int width = box->fontMetrics().averageCharWidth() * (std::max(chars, 4) + 2) + 14;
    box->setMinimumWidth(width);
    box->setMaximumWidth(width);
    if (!hint.isEmpty())
        box->setToolTip(hint);
    caption->setBuddy(box);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    cells_ << Cell{caption, box};
    // A second box for the same column would replace the first in edits_, while both would stay in
    // cells_.
    edits_[field] = box;
    return caption;
}

void PersonalPage::arrange(int columns)
{
    // Resizes that keep the same column count do no work.
    if (columns == columns_)
        return;
    columns_ = columns;
    for (const Cell& c : cells_) {
        grid_->removeWidget(c.label);
        grid_->removeWidget(c.box);
    }
    // Clears the old stretch so that going from two columns to one does not leave column 3
    // stretching.
    for (int c = 0; c < 4; ++c)
        grid_->setColumnStretch(c, 0);
    // Ceiling division. The 17 cells give 9 rows in two columns, so cell 9 (Phone) lands at row 1,
    // column 2, and cell 16 (Zip) lands at row 8, column 2. In one column they give 17 rows.
    const int rows = int((cells_.size() + columns - 1) / columns);
    for (int i = 0; i < cells_.size(); ++i) {
        // Down the first column, then down the second, so related boxes stay together.
        const int row = 1 + i % rows;
        const int col = 2 * (i / rows);
        grid_->addWidget(cells_[i].label, row, col);
        grid_->addWidget(cells_[i].box, row, col + 1, Qt::AlignLeft);
    }
    // The last box column takes the spare width. Because boxes are left-aligned, the extra space
    // stays at the right edge.
    grid_->setColumnStretch(columns == 2 ? 3 : 1, 1);
    // The row after the last takes the spare height, so rows pack to the top.
    grid_->setRowStretch(rows + 1, 1);
}

void PersonalPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(width() >= 560 ? 2 : 1);
}

FieldLineEdit* PersonalPage::edit(const QString& field) const
{
    const auto it = edits_.find(field);
    // Returns nullptr for a column without a box, and the constructor's edit(col::Status) and
    // edit(col::Update) rely on those boxes existing.
    return it == edits_.end() ? nullptr : it->second;
}

QList<FieldLineEdit*> PersonalPage::edits() const
{
    QList<FieldLineEdit*> all;
    for (const auto& [field, box] : edits_)
        all << box;
    return all;
}

FieldLineEdit* PersonalPage::focusedDateBox() const
{
    for (const QString& field : DateBoxes)
        if (FieldLineEdit* box = edit(field); box && box->hasFocus())
            return box;
    return nullptr;
}

void PersonalPage::chooseStatus(const QString& code)
{
    Dataset& ds = views_.personal();
    // Edit, set and post run in order. An EngineError is shown to the user, and an Abort is
    // dropped without a message.
    try {
        ds.edit();
        ds.field(col::Status).setString(code);
        ds.post();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    } catch (const Abort&) {
    }
}

void PersonalPage::stampUpdate()
{
    // The date is formatted with the Interaction's short date format and today, so a run with a
    // fixed date or format stamps that value.
    edit(col::Update)->setTextAndCommit(ui_.shortDateFormat().format(ui_.today()));
}

void PersonalPage::updateSickLabel()
{
    // The status list is a chooser: it shows no choice until one is made for this row.
    if (statusList_->view() && !statusList_->view()->isVisible())
        statusList_->setCurrentIndex(-1);
    Dataset& ds = views_.personal();
    bool probation = false;
    // With no active dataset or no current row the caption stays "Last Update:". Upper-casing
    // makes "y" count as "Y".
    if (ds.isActive() && ds.currentRow() >= 0)
        probation = ds.field(col::NewEmp).asString().toUpper() == QLatin1String("Y");
    sickLabel_->setText(probation ? tr("Probation End") : tr("Last Update:"));
}

}  // namespace quorva
