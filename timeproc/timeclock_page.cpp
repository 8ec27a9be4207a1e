/*
 * Builds the Timeclock page around one dataset, config_, opened by openEmployeeDetail on the
 * Timeclock Configuration table, with four bound line edits for its columns and two buttons for
 * bulk operations. Each button first settles what was typed into config_ and stops if that fails.
 * The bulk call then works on the database through the shared TimeWindowState. Unless the user
 * declines it, the employee list and config_ are refreshed so the page shows the rows the
 * operation wrote.
 */
#include "timeproc/timeclock_page.h"

#include "data/navigator_widget.h"
#include "data/schema.h"
#include "timeproc/config_boxes.h"
#include "timeproc/page_buttons.h"
#include "timeproc/schedule_config.h"
#include "timeproc/time_window_state.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

TimeclockConfigPage::TimeclockConfigPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    Interaction& ui = state.ui();
    openEmployeeDetail(config_, state, tables::TimeclockConfig);

    QVBoxLayout* layout = pageLayout(this, config_, ui, &nav_);

    auto* group = new QGroupBox(tr("Timeclock Configuration"), this);
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Field widths are measured in average characters of the page's font, so the boxes scale with
    // the font.
    const int chars = fontMetrics().averageCharWidth();
    // Each box is named after its column, bound to config_ and sized as chars * (width + 2) + 14
    // pixels. With an average width of 7 px, the 12-character badge box is 7 * 14 + 14 = 112 px
    // wide.
    const auto add = [&](const QString& label, const QString& column, int width) {
        auto* b = new FieldLineEdit(group);
        b->setObjectName(column);
        b->bind(&config_, column);
        // Errors raised while a typed value is written into config_ go to the interaction and do
        // not escape the widget.
        b->binding().setErrorHandler([&ui](const QString& m) { ui.error(m); });
        b->setProperty("quorvaWholeTextCopy", true);
        b->setFixedWidth(chars * (width + 2) + 14);
        form->addRow(label, b);
        return b;
    };
    badge_ = add(tr("Badge/ID#"), col::Badge, 12);
    update_ = add(tr("Last Updated"), col::Update, 10);
    comment_ = add(tr("Comment"), col::Comment, 20);
    password_ = add(tr("Password"), col::Password, 10);
    // The Last Updated box is made a date box only after add has bound it to its column.
    makeDateBox(update_, ui);
    password_->setToolTip(tr("Timeclock password of the employee"));
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    fromIndex_ = hintedButton(tr("Update Configuration To Employee Index"),
                              tr("Give every employee of the list a Timeclock Configuration row dated today"), this);
    random_ = hintedButton(tr("Assign Random Timeclock Passwords"),
                           tr("Give every employee a new random five-digit timeclock password"), this);
    buttons->addWidget(fromIndex_);
    buttons->addWidget(random_);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    connect(fromIndex_, &QPushButton::clicked, this, &TimeclockConfigPage::updateFromIndex);
    connect(random_, &QPushButton::clicked, this, &TimeclockConfigPage::assignRandomPasswords);
}

TimeclockConfigPage::~TimeclockConfigPage() = default;

bool TimeclockConfigPage::settle()
{
    return settleRow({badge_, update_, comment_, password_}, config_, state_.ui());
}

// Employees are refreshed before config_. An engine error from either is reported instead of
// thrown, so the button handler still returns normally.
void TimeclockConfigPage::refreshAfter()
{
    try {
        state_.refreshEmployees();
        config_.refresh();
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
    }
}

void TimeclockConfigPage::updateFromIndex()
{
    if (!settle())
        return;
    // Only a Declined run skips the refresh; every other status reloads the page.
    if (timeproc::updateTimeclockFromIndex(state_.database(), state_.department(), state_.ui()) != RunStatus::Declined)
        refreshAfter();
}

void TimeclockConfigPage::assignRandomPasswords()
{
    if (!settle())
        return;
    // As with updateFromIndex, typed values are settled first, so the bulk write does not run over
    // unposted edits on this page.
    if (timeproc::assignRandomPasswords(state_.database(), state_.ui()) != RunStatus::Declined)
        refreshAfter();
}

}  // namespace quorva
