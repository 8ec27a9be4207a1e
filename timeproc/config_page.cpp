/*
 * Builds the Work Schedule page: a navigator, a scrolling form of boxes for pay fields, scheduled
 * times and rate/percentage pairs, each bound to one column of the employee's WorkSchedule detail
 * dataset, and buttons to copy, save or print the schedule. Boxes are kept in boxes_ by column
 * name, and date, time and float columns get the matching entry rules. Boxes of columns with a
 * leave handler are watched by the page's event filter, which commits the box and runs the handler
 * when focus moves on. Copying and printing first settle the row, so they read what is posted.
 */
#include "timeproc/config_page.h"

#include "data/navigator_widget.h"
#include "data/schema.h"
#include "reports/print_layout.h"
#include "reports/report_layouts.h"
#include "timeproc/config_boxes.h"
#include "timeproc/copy_configuration_dialog.h"
#include "timeproc/page_buttons.h"
#include "timeproc/schedule_config.h"
#include "timeproc/schedule_report.h"
#include "timeproc/time_window_state.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorva {

namespace {

// The order of each list is the order of its boxes on the form.
const QStringList payColumns = {col::Badge, col::Update, col::WorkWeek, col::Type, col::PayRate,
                                col::Salary, col::Exempt, col::PayDate, col::Comment};
const QStringList timeColumns = {col::ClockIn,   col::ClockOut,  col::LunchOut,  col::LunchIn,
                                 col::BreakOutA, col::BreakInA, col::BreakOutB, col::BreakInB};
// Each rate beside its percentage.
const QStringList rateColumns = {col::Overtime, col::OverPct, col::Doubletime, col::DoublePct, col::Holidayrate,
                                 col::HolidayPct};

// Falls back to the column name when no schedule field lists the column.
QString labelOf(const QString& column)
{
    for (const timeproc::ScheduleField& f : timeproc::scheduleFields())
        if (f.column == column)
            return f.label;
    return column;
}

// How many characters a box is made wide for.
int charsOf(const QString& column)
{
    if (column == col::Type || column == col::Exempt)
        return 3;
    if (column == col::Badge)
        return 12;
    if (column == col::Comment)
        return 20;
    if (column == col::Update || column == col::PayDate || column == col::PayRate || column == col::Salary ||
        column == col::Overtime || column == col::Doubletime || column == col::Holidayrate)
        return 10;
    return 8;
}

}  // namespace

ScheduleConfigPage::ScheduleConfigPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    Interaction& ui = state.ui();
    openEmployeeDetail(schedule_, state, tables::WorkSchedule);
    QVBoxLayout* outer = pageLayout(this, schedule_, ui, &nav_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    auto* pay = new QGroupBox(tr("Employee and Pay"), body);
    auto* payForm = new QVBoxLayout(pay);
    payForm->addWidget(buildBoxes(payColumns, pay));
    payForm->addStretch();
    auto* times = new QGroupBox(tr("Scheduled Times"), body);
    auto* timesForm = new QVBoxLayout(times);
    timesForm->addWidget(buildBoxes(timeColumns, times));
    timesForm->addStretch();
    top->addWidget(pay, 1);
    top->addWidget(times, 1);
    bodyLayout->addLayout(top);

    auto* rates = new QGroupBox(tr("Overtime, Doubletime and Holiday"), body);
    auto* ratesGrid = new QGridLayout(rates);
    ratesGrid->setHorizontalSpacing(8);
    // Two pairs share a grid row: label at column 0 or 3, box beside it, e.g. i = 3 (DoublePct)
    // gives row 1, label in column 3 and box in column 4; column 2 is the 24-pixel gap between
    // pairs and column 5 takes the spare width.
    for (int i = 0; i < rateColumns.size(); ++i) {
        const int row = i / 2;
        const int at = 3 * (i % 2);
        auto* label = new QLabel(labelOf(rateColumns[i]), rates);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FieldLineEdit* b = makeBox(rateColumns[i], rates);
        label->setBuddy(b);
        ratesGrid->addWidget(label, row, at);
        ratesGrid->addWidget(b, row, at + 1);
    }
    ratesGrid->setColumnMinimumWidth(2, 24);
    ratesGrid->setColumnStretch(2, 1);
    ratesGrid->setColumnStretch(5, 2);
    bodyLayout->addWidget(rates);
    bodyLayout->addStretch();
    scroll->setWidget(body);
    // The form sits on the page's own background, like the navigator and buttons around it.
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    copy_ = hintedButton(tr("Copy Config to Other Employee"),
                         tr("Copy this Work Schedule to another employee or to all employees"), this);
    save_ = hintedButton(tr("Save to Text file"), tr("Save this Work Schedule to a text file"), this);
    print_ = hintedButton(tr("Print Configuration"), tr("Print this Work Schedule"), this);
    for (QPushButton* b : {copy_, save_, print_})
        buttons->addWidget(b);
    buttons->addStretch();
    outer->addLayout(buttons);

    // Binding comes first for every box, because makeNumberBox reads the binding and reloads it at
    // once.
    for (auto& [column, b] : boxes_) {
        b->bind(&schedule_, column);
        b->binding().setErrorHandler([&ui](const QString& m) { ui.error(m); });
        b->setProperty("quorvaWholeTextCopy", true);
        if (column == col::Update || column == col::PayDate)
            makeDateBox(b, ui);
        else if (timeColumns.contains(column))
            makeTimeBox(b);
        else if (schedule_.columns()[size_t(schedule_.fieldIndex(column))].type == ColumnType::Float)
            makeNumberBox(b, 2);
        // Only boxes with a leave handler are watched, which is what eventFilter relies on.
        if (timeproc::hasLeaveHandler(column))
            b->installEventFilter(this);
    }
    box(col::Badge)->setToolTip(tr("Badge/ID# - Double Click to insert Badge/ID#"));
    box(col::Update)->setToolTip(tr("Last Updated - Double Click for Today's Date"));
    connect(box(col::Badge), &FieldLineEdit::doubleClicked, this, &ScheduleConfigPage::stampBadge);
    connect(box(col::Update), &FieldLineEdit::doubleClicked, this, &ScheduleConfigPage::stampUpdated);
    connect(copy_, &QPushButton::clicked, this, &ScheduleConfigPage::copyConfiguration);
    connect(save_, &QPushButton::clicked, this, &ScheduleConfigPage::saveReport);
    connect(print_, &QPushButton::clicked, this, &ScheduleConfigPage::printConfiguration);
}

ScheduleConfigPage::~ScheduleConfigPage()
{
    // The boxes outlive the page's own members; their focus leaving as they go runs nothing.
    for (auto& [column, b] : boxes_)
        b->removeEventFilter(this);
}

QWidget* ScheduleConfigPage::buildBoxes(const QStringList& columns, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* form = new QFormLayout(holder);
    form->setContentsMargins(0, 0, 0, 0);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const QString& column : columns)
        form->addRow(labelOf(column), makeBox(column, holder));
    return holder;
}

FieldLineEdit* ScheduleConfigPage::makeBox(const QString& column, QWidget* parent)
{
    auto* b = new FieldLineEdit(parent);
    b->setObjectName(column);
    // E.g. Badge with 7-pixel characters: (12 + 2) * 7 + 14 = 112 pixels.
    b->setFixedWidth(b->fontMetrics().averageCharWidth() * (charsOf(column) + 2) + 14);
    // Keyed by column: a column built twice keeps only its last box.
    boxes_[column] = b;
    return b;
}

FieldLineEdit* ScheduleConfigPage::box(const QString& column) const
{
    const auto it = boxes_.find(column);
    return it == boxes_.end() ? nullptr : it->second;
}

bool ScheduleConfigPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && leavesWithinWindow(event)) {
        // Finds the box that lost focus; a box without a leave handler passes through untouched.
        for (const auto& [column, b] : boxes_) {
            if (b != watched || !timeproc::hasLeaveHandler(column))
                continue;
            // What was typed goes into the row first; a text the field refuses stays in the box.
            if (b->commit())
                timeproc::runLeaveHandler(column, schedule_, state_.ui());
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ScheduleConfigPage::settle()
{
    // Every box of the page is committed, not only the focused one.
    QList<FieldLineEdit*> boxes;
    for (auto& [column, b] : boxes_)
        boxes << b;
    return settleRow(boxes, schedule_, state_.ui());
}

void ScheduleConfigPage::stampBadge()
{
    const QString badge = state_.currentBadge();
    if (badge.isEmpty())
        return;
    // Writes straight into the row and posts it at once; an engine error is shown instead.
    try {
        schedule_.edit();
        schedule_.field(col::Badge).setString(badge);
        schedule_.post();
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
    }
}

void ScheduleConfigPage::stampUpdated()
{
    // Same guard as the Badge stamp: no employee and no schedule row leaves nothing to date.
    if (state_.currentBadge().isEmpty() && schedule_.isEmpty())
        return;
    try {
        schedule_.edit();
        schedule_.field(col::Update).setDate(state_.ui().today());
        schedule_.post();
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
    }
}

void ScheduleConfigPage::copyConfiguration()
{
    const QString source = state_.currentBadge();
    // Nothing happens without a selected employee or when the row cannot be settled, so the copy
    // reads the posted schedule.
    if (source.isEmpty() || !settle())
        return;
    CopyConfigurationDialog dialog(state_.database(), source, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<QString> destination = dialog.destination();
    // An empty destination stops here; a set or unset one goes on to the copy.
    if (destination && destination->isEmpty())
        return;
    timeproc::copyConfiguration(state_.database(), source, destination, state_.ui());
    // Refreshed so the page shows the rows the copy may have written.
    schedule_.refresh();
}

void ScheduleConfigPage::saveReport()
{
    const std::optional<QString> path = state_.askReportFile();
    if (!path)
        return;
    Interaction& ui = state_.ui();
    state_.writeReport(*path, QStringLiteral("Saving Configuration..."), [&] {
        return timeproc::scheduleConfigReport(schedule_, {ui.today(), ui.now(), ui.shortDateFormat()});
    });
}

void ScheduleConfigPage::printConfiguration()
{
    // Without a print handler on the window state the button does nothing.
    if (!state_.print || !settle())
        return;
    // The row's own Badge/ID# is preferred; an empty schedule or a blank badge falls back to the
    // selected employee.
    QString badge = schedule_.isEmpty() ? QString() : schedule_.field(col::Badge).asString();
    if (badge.isEmpty())
        badge = state_.currentBadge();
    print::DatasetSource source(schedule_);
    // The source is put on the first row before the printout reads it.
    source.first();
    state_.print(print::printoutOf(print::scheduleConfigPrintout(badge, source, state_.printStamp())));
}

}  // namespace quorva
