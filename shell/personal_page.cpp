#include "shell/personal_page.h"

#include "data/navigator_widget.h"
#include "data/schema.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorva {

namespace {
const QStringList DateBoxes = {QStringLiteral("Anniversary"), QStringLiteral("Update"), QStringLiteral("Sick Update"),
                               QStringLiteral("BirthDate"), QStringLiteral("Termination")};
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
    static_cast<FieldLabel*>(badge_)->bind(&views.personal(), QStringLiteral("Badge/ID#"));
    QFont bold = badge_->font();
    bold.setBold(true);
    badge_->setFont(bold);
    auto* head = new QHBoxLayout;
    head->addWidget(heading);
    head->addWidget(badge_, 1);
    grid->addLayout(head, 0, 0, 1, 4);

    // Two columns of label and box; short boxes keep their natural width.
    addBox(grid, 1, 0, tr("Anniversary"), QStringLiteral("Anniversary"), 10);
    addBox(grid, 1, 2, tr("Data Updated"), QStringLiteral("Update"), 10, tr("Last Date Personal Data Updated"));
    addBox(grid, 2, 0, tr("New"), QStringLiteral("New Emp"), 3);
    addBox(grid, 2, 2, tr("Years"), QStringLiteral("Years On Job"), 6);
    addBox(grid, 3, 0, tr("Status"), QStringLiteral("Status"), 3);
    edit(QStringLiteral("Status"))->setReadOnly(true);
    auto* statusLabel = new QLabel(tr("Change Status:"), body);
    statusList_ = new QComboBox(body);
    statusList_->addItems(statusTypes());
    statusList_->setCurrentIndex(-1);
    statusList_->setToolTip(tr("Select a Status Type"));
    grid->addWidget(statusLabel, 3, 2);
    grid->addWidget(statusList_, 3, 3, Qt::AlignLeft);
    addBox(grid, 4, 0, tr("Last Update:"), QStringLiteral("Sick Update"), 10,
           tr("Probation End or Last Anniversary Update date"));
    sickLabel_ = qobject_cast<QLabel*>(grid->itemAtPosition(4, 0)->widget());
    addBox(grid, 4, 2, tr("Birth Date"), QStringLiteral("BirthDate"), 10);
    addBox(grid, 5, 0, tr("Termination Date"), QStringLiteral("Termination"), 10);
    addBox(grid, 5, 2, tr("Phone"), QStringLiteral("Phone"), 14);
    addBox(grid, 6, 0, tr("Social Sec. #"), QStringLiteral("SSN"), 11);
    addBox(grid, 6, 2, tr("Union"), QStringLiteral("Union"), 10);
    addBox(grid, 7, 0, tr("Street"), QStringLiteral("Street"), 25);
    addBox(grid, 7, 2, tr("Apt"), QStringLiteral("Apt"), 5);
    addBox(grid, 8, 0, tr("City"), QStringLiteral("City"), 20);
    addBox(grid, 8, 2, tr("State"), QStringLiteral("State"), 3);
    addBox(grid, 9, 0, tr("Zip"), QStringLiteral("Zip"), 10);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(10, 1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    for (auto& [field, box] : edits_)
        box->binding().setErrorHandler([&ui](const QString& m) { ui.error(m); });

    connect(statusList_, &QComboBox::activated, this, [this](int i) { chooseStatus(statusList_->itemText(i)); });
    connect(edit(QStringLiteral("Update")), &FieldLineEdit::doubleClicked, this, &PersonalPage::stampUpdate);
    for (auto signal : {&Dataset::currentChanged, &Dataset::rowChanged})
        connect(&views.personal(), signal, this, [this] { updateSickLabel(); });
    connect(&views.personal(), &Dataset::rowsReset, this, [this] { updateSickLabel(); });
    connect(&views.personal(), &Dataset::fieldChanged, this, [this] { updateSickLabel(); });
    updateSickLabel();
}

void PersonalPage::addBox(QGridLayout* grid, int row, int col, const QString& label, const QString& field,
                          int chars, const QString& hint)
{
    QWidget* body = grid->parentWidget();
    auto* caption = new QLabel(label, body);
    auto* box = new FieldLineEdit(body);
    box->setObjectName(field);
    box->bind(&views_.personal(), field);
    const int width = box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * std::max(chars, 3) * 3 / 4 + 16;
    box->setMinimumWidth(std::min(width, 90));
    box->setMaximumWidth(width + 40);
    if (!hint.isEmpty())
        box->setToolTip(hint);
    caption->setBuddy(box);
    grid->addWidget(caption, row, col);
    grid->addWidget(box, row, col + 1);
    edits_[field] = box;
}

FieldLineEdit* PersonalPage::edit(const QString& field) const
{
    const auto it = edits_.find(field);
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
    try {
        ds.edit();
        ds.field("Status").setString(code);
        ds.post();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    } catch (const Abort&) {
    }
}

void PersonalPage::stampUpdate()
{
    edit(QStringLiteral("Update"))->setTextAndCommit(ui_.shortDateFormat().format(ui_.today()));
}

void PersonalPage::updateSickLabel()
{
    Dataset& ds = views_.personal();
    bool probation = false;
    if (ds.isActive() && ds.currentRow() >= 0)
        probation = ds.field("New Emp").asString().toUpper() == QLatin1String("Y");
    sickLabel_->setText(probation ? tr("Probation End") : tr("Last Update:"));
}

}  // namespace quorva
