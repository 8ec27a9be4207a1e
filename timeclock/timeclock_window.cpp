/*
 * Runs the timeclock station: a full-screen, frameless window with an analogue and a digital
 * clock, a stacked lower panel, and a punch form on the right. showEvent calls prepare, which
 * resets the form, the panels and the administrator password on each showing and starts a
 * one-second timer that drives tick. The punch and Change Password actions read the form and pass
 * the work to timeclock::punch and timeclock::changePassword, then show their status text.
 * Supervisor actions are gated by administratorAllows against the password chosen in prepare. done
 * asks for that password again before it closes the three datasets.
 */
#include "timeclock/timeclock_window.h"

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "shell/password_dialogs.h"
#include "timeclock/punch_codes.h"
#include "timeclock/punch_station.h"
#include "timeclock/todays_punches.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextStream>
#include <QVBoxLayout>

namespace quorva {

namespace {

// Number of Beep::Ok sounds that beeps() plays for each refusal while beepOn_ is set.
constexpr int RefusalBeeps = 15;
const QColor FaceColour(0, 255, 255);  // aqua

// The codes of punch types 1 to 8; type 9 is "Other Clockout".
QString codeOfType(int type) { return QString::number(type); }

// The picture shown in place of the employer's message: a clock face and the program's name.
QPixmap stationPicture()
{
    // Fixed 420×260 pixmap: a face of radius 80 centred at (110, 130), with hands drawn at a fixed
    // position not tied to the time, and the name text to the right starting at x 200.
    QPixmap pixmap(420, 260);
    pixmap.fill(QColor(0, 64, 96));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(QColor(0, 128, 160));
    p.drawEllipse(QPoint(110, 130), 80, 80);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(110, 130, 110, 80);
    p.drawLine(110, 130, 145, 150);
    QFont big = p.font();
    big.setPointSize(30);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRect(200, 80, 210, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorva"));
    QFont small = p.font();
    small.setPointSize(13);
    small.setBold(false);
    p.setFont(small);
    p.drawText(QRect(200, 140, 210, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Timeclock"));
    return pixmap;
}

// The bold caption of a panel: "A Message From Your Employer", "I N D E X", ...
QLabel* spacedLabel(const QString& text, QWidget* parent)
{
    // The caption is HTML-escaped before it is wrapped in bold, so a caption holding '&' or '<'
    // shows literally instead of being read as markup.
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

}  // namespace

// --- Clock face ---

ClockFaceWidget::ClockFaceWidget(QWidget* parent) : QWidget(parent)
{
    // Square widget; paintEvent insets the face ellipse 4 px on each side of this size.
    setFixedSize(timeclock::ClockFaceSize, timeclock::ClockFaceSize);
    resetHands();
}

void ClockFaceWidget::resetHands()
{
    // All three hands collapse to the centre and draw as points until setTime; prepare calls this
    // and then tick, so real hands appear at once.
    hands_ = {timeclock::ClockCentre, timeclock::ClockCentre, timeclock::ClockCentre};
    update();
}

void ClockFaceWidget::setTime(const QTime& time)
{
    // update only schedules a repaint, so several calls within one event-loop pass paint once.
    hands_ = timeclock::clockHands(time);
    update();
}

void ClockFaceWidget::paintEvent(QPaintEvent*)
{
    // The whole face is painted each time, so the hands drawn before are gone without being
    // drawn again in the face colour.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(FaceColour);
    p.drawEllipse(QRect(4, 4, width() - 8, height() - 8));
    const QPoint c = timeclock::ClockCentre;
    for (int mark = 0; mark < 12; ++mark) {
        // Each mark follows the minute hand's end at minutes 0, 5, …, 55. The offset is divided by
        // 80 and the mark is drawn from 100 to 112 times that, which is 1.25 to 1.4 times the hand
        // offset from the centre.
        const QPoint outer = timeclock::clockHands(QTime(0, mark * 5)).minute;
        const QPointF dir = QPointF(outer - c) / 80.0;
        // Marks 0, 3, 6 and 9 (the 12, 3, 6 and 9 o'clock positions) are drawn 4 px wide and the
        // rest 2 px.
        p.setPen(QPen(Qt::black, mark % 3 == 0 ? 4 : 2));
        p.drawLine(QPointF(c) + dir * 100, QPointF(c) + dir * 112);
    }
    // The minute and hour hands are drawn first, in black; the red second hand comes last so it
    // lies on top of them.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, hands_.minute);
    p.drawLine(c, hands_.hour);
    p.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, hands_.second);
}

// --- Window ---

TimeclockWindow::TimeclockWindow(const Database& db, const Settings& settings, const PasswordConfig& passwords,
                                 Interaction& ui, QWidget* parent)
    : QDialog(parent), db_(db), settings_(settings), passwords_(passwords), ui_(ui)
{
    setWindowTitle(tr("Quorva Timeclock"));
    // Frameless and kept above other windows; prepare later sizes it to the whole screen.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Every password typed into the prompt is masked: the administrator's, and an employee's
    // new one.
    prompt_ = [this](const QString& caption, const QString& label) {
        return TimeclockPasswordPrompt::ask(true, this, caption, label);
    };

    // config_ reads the whole Timeclock Configuration. punches_ is filtered by a Badge parameter
    // and has config_ as its master, so its rows follow the configuration row selected.
    config_.setDatabase(db_);
    config_.setQuery({tables::TimeclockConfig, {}, {}, true});
    punches_.setDatabase(db_);
    punches_.setQuery({tables::ClockPunches, {Condition::byParam(col::Badge, col::Badge)}, {}, true});
    punches_.setMaster(&config_);
    // today_ gets no query here; toggleTodaysPunches sets one with the current date each time it
    // opens.
    today_.setDatabase(db_);
    const DateFormat dates = ui_.shortDateFormat();
    // All three datasets show dates in the interaction's short date format.
    for (Dataset* ds : {&config_, &punches_, &today_})
        ds->setDateFormat(dates);

    // The timer interval is set, but the timer is not started here; prepare starts it on each
    // showing.
    buildForm();
    connect(&clock_, &QTimer::timeout, this, &TimeclockWindow::tick);
    clock_.setInterval(1000);
}

// Stops the timer first so tick cannot run during teardown. punches_ is unlinked from config_
// before either is closed, and the detail is closed before its master.
TimeclockWindow::~TimeclockWindow()
{
    clock_.stop();
    today_.close();
    punches_.setMaster(nullptr);
    punches_.close();
    config_.close();
}

void TimeclockWindow::buildForm()
{
    // The station fills the screen; on a screen smaller than its form it scrolls rather than
    // cutting the form off.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* root = new QHBoxLayout(content);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(12);

    // Left: the clocks and date above, the message, picture or supervisor's views below.
    auto* left = new QVBoxLayout;
    auto* clocks = new QHBoxLayout;
    face_ = new ClockFaceWidget(this);
    face_->setToolTip(tr("Current Time"));
    auto* digitalColumn = new QVBoxLayout;
    digital_ = new QLabel(this);
    QFont big = digital_->font();
    big.setPointSize(32);
    big.setBold(true);
    digital_->setFont(big);
    digital_->setToolTip(tr("Current Time"));
    date_ = new QLabel(this);
    QFont mid = date_->font();
    mid.setPointSize(15);
    date_->setFont(mid);
    date_->setToolTip(tr("Today's Date"));
    digitalColumn->addStretch();
    digitalColumn->addWidget(digital_);
    digitalColumn->addWidget(date_);
    digitalColumn->addStretch();
    clocks->addWidget(face_);
    clocks->addSpacing(24);
    clocks->addLayout(digitalColumn, 1);
    left->addLayout(clocks);

    // The pages are found by pointer in panel() and showLowerPanel, so the order they are added in
    // later does not matter.
    lower_ = new QStackedWidget(this);
    messagePage_ = new QWidget(lower_);
    auto* messageLayout = new QVBoxLayout(messagePage_);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->addWidget(spacedLabel(tr("A Message From Your Employer"), messagePage_));
    message_ = new QPlainTextEdit(messagePage_);
    message_->setReadOnly(true);
    QFont messageFont = message_->font();
    messageFont.setPointSize(13);
    message_->setFont(messageFont);
    messageLayout->addWidget(message_);
    picture_ = new QLabel(lower_);
    picture_->setPixmap(stationPicture());
    picture_->setAlignment(Qt::AlignCenter);

    gridsPage_ = new QWidget(lower_);
    auto* gridsLayout = new QVBoxLayout(gridsPage_);
    gridsLayout->setContentsMargins(0, 0, 0, 0);
    // Each grid gets a caption, a navigator and the grid itself, all bound to the same dataset.
    // Errors from both go to ui_.error, and stretch 1 lets the two grids share the page height.
    const auto addGrid = [&](const QString& caption, Dataset& ds, DataGridWidget*& grid, NavigatorWidget*& nav) {
        auto* head = new QHBoxLayout;
        head->addWidget(spacedLabel(caption, gridsPage_));
        nav = new NavigatorWidget(gridsPage_);
        nav->setDataset(&ds);
        nav->setErrorHandler([this](const QString& text) { ui_.error(text); });
        head->addWidget(nav);
        head->addStretch();
        gridsLayout->addLayout(head);
        grid = new DataGridWidget(gridsPage_);
        grid->setDataset(&ds);
        grid->setErrorHandler([this](const QString& text) { ui_.error(text); });
        gridsLayout->addWidget(grid, 1);
    };
    addGrid(tr("I N D E X"), config_, configGrid_, configNav_);
    // Employees' passwords are not shown on a screen that stands at the door.
    configGrid_->setColumns({{col::Badge, {}, -1, 12}, {col::Update, {}, -1, 10}, {col::Comment, {}, -1, 20}});
    addGrid(tr("P U N C H E S"), punches_, punchesGrid_, punchesNav_);

    todayPage_ = new QWidget(lower_);
    auto* todayLayout = new QVBoxLayout(todayPage_);
    todayLayout->setContentsMargins(0, 0, 0, 0);
    auto* todayHead = new QHBoxLayout;
    todayHead->addWidget(spacedLabel(tr("Current Clock Punches"), todayPage_));
    todayHead->addStretch();
    print_ = new QPushButton(tr("Print"), todayPage_);
    print_->setToolTip(tr("Print Current Clock Punches"));
    todayHead->addWidget(print_);
    todayLayout->addLayout(todayHead);
    todayGrid_ = new DataGridWidget(todayPage_);
    todayGrid_->setDataset(&today_);
    // Today's punches are read-only in the grid.
    todayGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QList<GridColumn> columns;
    for (const timeclock::PunchesColumn& c : timeclock::currentPunchesColumns())
        columns.append({*c.name, {}, *c.name == col::Amount ? 2 : -1, c.chars});
    todayGrid_->setColumns(columns);
    todayLayout->addWidget(todayGrid_, 1);

    lower_->addWidget(messagePage_);
    lower_->addWidget(picture_);
    lower_->addWidget(gridsPage_);
    lower_->addWidget(todayPage_);
    left->addWidget(lower_, 1);
    // The left side and the form share the width 3 to 2.
    root->addLayout(left, 3);

    // Right: the punch form.
    auto* form = new QGroupBox(this);
    form->setMinimumWidth(360);
    form->setMaximumWidth(520);
    auto* formLayout = new QVBoxLayout(form);

    auto* typesBox = new QGroupBox(tr("Select Clock Punch Type:"), form);
    auto* typesGrid = new QGridLayout(typesBox);
    // Button ids 1 to 9 match the punch types; the group is exclusive, so at most one type is
    // checked.
    auto* typeGroup = new QButtonGroup(this);
    const char* captions[9] = {"Clock In For Work", "Clock Out From Work", "Break 1 Clockout", "Break 1 Clockin",
                               "Lunch Clockout",    "Lunch Clockin",       "Break 2 Clockout", "Break 2 Clockin",
                               "Other Clockout"};
    for (int i = 0; i < 9; ++i) {
        auto* button = new QRadioButton(tr(captions[i]), typesBox);
        button->setToolTip(tr("Press F%1 to choose %2").arg(i + 1).arg(tr(captions[i])));
        typeGroup->addButton(button, i + 1);
        // i % 5 gives the row and i / 5 the column, so types 1–5 fill the first column and 6–9 the
        // second; for example, i = 8 (Other Clockout) lands at row 3, column 1.
        typesGrid->addWidget(button, i % 5, i / 5);
        types_[size_t(i)] = button;
        // toggled fires for the button turning off as well, so only the one turning on calls
        // choosePunchType.
        connect(button, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                choosePunchType(i + 1);
        });
        // F1 to F9 map to types 1 to 9. WindowShortcut makes the key work anywhere in this window,
        // and focus then moves to the badge box for typing.
        auto* key = new QShortcut(QKeySequence(Qt::Key_F1 + i), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, i] {
            types_[size_t(i)]->setChecked(true);
            badge_->setFocus();
        });
    }
    formLayout->addWidget(typesBox);

    auto* otherBox = new QGroupBox(tr("Select Other Clockout Type:"), form);
    auto* otherLayout = new QHBoxLayout(otherBox);
    otherList_ = new QComboBox(otherBox);
    otherList_->setToolTip(tr("Choose the reason for an Other Clockout"));
    // Only Other codes are listed; each item's data is the code text that is copied into
    // otherCode_.
    for (const punch::PunchCode& code : punch::punchCodes())
        if (code.isOther())
            otherList_->addItem(code.otherListEntry(), code.text());
    otherList_->setMinimumContentsLength(24);
    otherCode_ = new QLineEdit(otherBox);
    otherCode_->setReadOnly(true);
    otherCode_->setMaximumWidth(48);
    otherCode_->setToolTip(tr("The Other Clockout code chosen"));
    otherLayout->addWidget(otherList_, 1);
    otherLayout->addWidget(otherCode_);
    // The code is copied only while Other Clockout is checked and a real item is selected.
    // choosePunchType and clearForm set the index to -1, which arrives here and is ignored.
    connect(otherList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (types_[8]->isChecked() && index >= 0)
            otherCode_->setText(otherList_->itemData(index).toString());
    });
    formLayout->addWidget(otherBox);

    QFont entryFont = font();
    entryFont.setPointSize(14);
    formLayout->addWidget(new QLabel(tr("Enter Badge / ID Number:"), form));
    badge_ = new QLineEdit(form);
    // The box lengths match the limits in punch_station.h, so the form cannot hold a longer badge
    // or password than the checks allow.
    badge_->setMaxLength(timeclock::MaxBadgeLength);
    badge_->setFont(entryFont);
    badge_->setToolTip(tr("Type your Badge/ID# In This Box"));
    formLayout->addWidget(badge_);

    passwordGroup_ = new QWidget(form);
    auto* passwordLayout = new QGridLayout(passwordGroup_);
    passwordLayout->setContentsMargins(0, 0, 0, 0);
    passwordLayout->addWidget(new QLabel(tr("Enter Password:"), passwordGroup_), 0, 0, 1, 2);
    password_ = new QLineEdit(passwordGroup_);
    password_->setMaxLength(timeclock::MaxPasswordLength);
    password_->setFont(entryFont);
    password_->setToolTip(tr("Type your Password In This Box"));
    changePassword_ = new QPushButton(tr("Change Password"), passwordGroup_);
    changePassword_->setToolTip(tr("Set or Change your Timeclock Password"));
    passwordLayout->addWidget(password_, 1, 0);
    passwordLayout->addWidget(changePassword_, 1, 1);
    formLayout->addWidget(passwordGroup_);

    punch_ = new QPushButton(tr("Punch The Clock"), form);
    QFont punchFont = punch_->font();
    punchFont.setPointSize(16);
    punchFont.setBold(true);
    punch_->setFont(punchFont);
    punch_->setMinimumHeight(56);
    // As the default button, Enter in the dialog can trigger the punch; Enter in the badge and
    // password boxes is also connected to punchTheClock below.
    punch_->setDefault(true);
    punch_->setToolTip(tr("Click Here to Punch the Clock"));
    formLayout->addWidget(punch_);

    status_ = new QLabel(form);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setWordWrap(true);
    status_->setMinimumHeight(48);
    QFont statusFont = status_->font();
    statusFont.setPointSize(12);
    statusFont.setBold(true);
    status_->setFont(statusFont);
    formLayout->addWidget(status_);
    formLayout->addStretch();

    auto* supervisor = new QGroupBox(tr("Supervisor"), form);
    auto* supLayout = new QGridLayout(supervisor);
    // Each pair is an exclusive set of checkable buttons, so exactly one button of a pair shows
    // the current state. Handlers re-check the previous button when an action is refused.
    const auto grouped = [&](const QString& a, const QString& b, QPushButton*& first, QPushButton*& second) {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        first = new QPushButton(a, supervisor);
        second = new QPushButton(b, supervisor);
        for (QPushButton* button : {first, second}) {
            button->setCheckable(true);
            group->addButton(button);
        }
    };
    grouped(tr("Show Index and Punch Records"), tr("Hide Index and Punch Records"), showGrids_, hideGrids_);
    grouped(tr("Click to Turn Employee Passwords Off"), tr("Click to Turn Employee Passwords On"), passwordsOff_,
            passwordsOn_);
    currentPunches_ = new QPushButton(tr("Current Clock Punches"), supervisor);
    exit_ = new QPushButton(tr("Click to Exit the Timeclock"), supervisor);
    int row = 0;
    for (QPushButton* button : {showGrids_, hideGrids_, passwordsOff_, passwordsOn_, currentPunches_, exit_})
        supLayout->addWidget(button, row++, 0);
    formLayout->addWidget(supervisor);
    root->addWidget(form, 2);

    connect(punch_, &QPushButton::clicked, this, &TimeclockWindow::punchTheClock);
    connect(changePassword_, &QPushButton::clicked, this, &TimeclockWindow::changePassword);
    connect(showGrids_, &QPushButton::clicked, this, &TimeclockWindow::showGrids);
    connect(hideGrids_, &QPushButton::clicked, this, &TimeclockWindow::hideGrids);
    connect(passwordsOff_, &QPushButton::clicked, this, [this] { setEmployeePasswords(false); });
    connect(passwordsOn_, &QPushButton::clicked, this, [this] { setEmployeePasswords(true); });
    connect(currentPunches_, &QPushButton::clicked, this, &TimeclockWindow::toggleTodaysPunches);
    connect(print_, &QPushButton::clicked, this, &TimeclockWindow::printTodaysPunches);
    // Exit goes through done(), which asks for the administrator password when one is active.
    connect(exit_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(badge_, &QLineEdit::returnPressed, this, &TimeclockWindow::punchTheClock);
    connect(password_, &QLineEdit::returnPressed, this, &TimeclockWindow::punchTheClock);
}

QString TimeclockWindow::statusText() const { return status_->text(); }
void TimeclockWindow::setStatusText(const QString& text) { status_->setText(text); }

TimeclockWindow::Panel TimeclockWindow::panel() const
{
    // Any page other than the first three counts as TodaysPunches.
    QWidget* current = lower_->currentWidget();
    if (current == messagePage_)
        return Panel::Message;
    if (current == picture_)
        return Panel::Picture;
    if (current == gridsPage_)
        return Panel::Grids;
    return Panel::TodaysPunches;
}

void TimeclockWindow::showEvent(QShowEvent* event)
{
    // prepare runs on every showing, before the base class shows the window.
    prepare();
    QDialog::showEvent(event);
}

void TimeclockWindow::prepare()
{
    // 1: beeps on; the message or the picture.
    beepOn_ = true;
    message_->clear();
    // The message is read as UTF-8 only if the setting is on, a file name is set and the file
    // opens; otherwise the box stays empty from the clear above.
    if (settings_.timeclockMessage()) {
        const QString file = settings_.timeclockMessageFile();
        QFile text(file);
        if (!file.isEmpty() && text.open(QIODevice::ReadOnly | QIODevice::Text))
            message_->setPlainText(QString::fromUtf8(text.readAll()));
    }
    // 2: the datasets and the administrator password.
    if (!config_.isActive())
        config_.open();
    if (!punches_.isActive())
        punches_.open();
    // The master password takes precedence over the public one. With neither active,
    // administrator_ is empty, and supervisor actions run after only a warning.
    if (passwords_.masterOn)
        administrator_ = passwords_.masterPassword;
    else if (passwords_.publicOn)
        administrator_ = passwords_.publicPassword;
    else
        administrator_.clear();
    // 3: employee passwords from eep; the views hidden.
    const bool eep = settings_.employeePasswordsEnabled();
    (eep ? passwordsOn_ : passwordsOff_)->setChecked(true);
    // The visibility of passwordGroup_ holds the employee-password state that punchTheClock and
    // setEmployeePasswords read.
    passwordGroup_->setVisible(eep);
    // The hide button is only checked here, not clicked, and the lower panel is reset directly
    // below.
    hideGrids_->setChecked(true);
    showMessageOrPicture();
    // 4: punch type 1, the boxes empty.
    types_[0]->setChecked(true);
    // setChecked emits toggled only if the state changes, so choosePunchType is called explicitly
    // to disable the Other controls even when type 1 was already checked.
    choosePunchType(1);
    clearForm();
    // 5: the clocks.
    face_->resetHands();
    tick();
    clock_.start();
    // 6: the whole screen; masking.
    if (QScreen* screen = this->screen())
        setGeometry(screen->geometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    if (settings_.lockTimeclockWindow())
        setWindowModality(Qt::ApplicationModal);
    if (settings_.maskEmployeePasswords()) {
        password_->setEchoMode(QLineEdit::Password);
        password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    } else {
        password_->setEchoMode(QLineEdit::Normal);
        password_->setStyleSheet({});
    }
    status_->clear();
    badge_->setFocus();
}

void TimeclockWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The lock: while it is on, nothing else is activated over the timeclock but its own
    // prompts; it takes the focus back whenever it loses it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        settings_.lockTimeclockWindow() && !closing_) {
        QTimer::singleShot(0, this, [this] {
            QWidget* active = QApplication::activeWindow();
            if (isVisible() && (!active || (active != this && !isAncestorOf(active) && active->parentWidget() != this))) {
                raise();
                activateWindow();
            }
        });
    }
}

void TimeclockWindow::tick()
{
    // Time and date come from ui_; both clocks use the same value. The date is redrawn every
    // second, so it rolls over at midnight.
    const QTime now = ui_.now();
    // For example, 1:05:09 PM.
    digital_->setText(now.toString(QStringLiteral("h:mm:ss AP")));
    date_->setText(timeclock::clockDateText(ui_.today()));
    face_->setTime(now);
}

void TimeclockWindow::choosePunchType(int type)
{
    // Type 9 is Other Clockout; any other type clears and disables the Other list and code so no
    // stale Other code stays shown.
    const bool other = type == 9;
    if (!other) {
        otherList_->setCurrentIndex(-1);
        otherCode_->clear();
    }
    otherList_->setEnabled(other);
    otherCode_->setEnabled(other);
}

void TimeclockWindow::clearForm()
{
    // The punch type and the status text are left as they are.
    otherList_->setCurrentIndex(-1);
    badge_->clear();
    otherCode_->clear();
    password_->clear();
}

void TimeclockWindow::beeps()
{
    // prepare sets beepOn_ on each showing.
    if (!beepOn_)
        return;
    for (int i = 0; i < RefusalBeeps; ++i)
        ui_.beep(Beep::Ok);
}

void TimeclockWindow::refuse(const QString& text)
{
    setStatusText(text);
    beeps();
}

// Only the view on screen is refreshed; a hidden dataset keeps its rows until it is shown again.
void TimeclockWindow::refreshViews()
{
    if (panel() == Panel::Grids && punches_.isActive())
        punches_.refresh();
    if (panel() == Panel::TodaysPunches && today_.isActive())
        today_.refresh();
}

void TimeclockWindow::punchTheClock()
{
    timeclock::PunchEntry entry;
    entry.badge = badge_->text();
    entry.password = password_->text();
    // isVisibleTo asks relative to this window, so the passwords-on state is read correctly even
    // while the window itself is hidden.
    entry.passwordsOn = passwordGroup_->isVisibleTo(this);
    entry.other = types_[8]->isChecked();
    // The group is exclusive, so at most one of types 1–8 matches. With Other checked none
    // matches, and the code is taken from otherCode_, which stays empty when no Other item was
    // picked.
    for (int type = 1; type <= 8; ++type)
        if (types_[size_t(type - 1)]->isChecked())
            entry.code = codeOfType(type);
    if (entry.other)
        entry.code = otherCode_->text();
    timeclock::WriteWait wait;
    // The punch's write retries inside this call, so the event loop does not run; repaint paints
    // the waiting text at once.
    wait.waiting = [this](const QString& text) {
        setStatusText(text);
        status_->repaint();
    };
    timeclock::PunchResult result;
    try {
        // A supervisor's pending edit of a configuration row counts for the punch.
        config_.checkBrowseMode();
        BusyScope busy(ui_);
        result = timeclock::punch(db_, entry, ui_.today(), ui_.now(), wait);
    } catch (const EngineError& e) {
        refuse(e.message());
        ui_.error(e.message());
        return;
    }
    if (!result.stored) {
        refuse(result.text);
        return;
    }
    // On success the boxes are emptied for the next employee, but the punch type stays chosen.
    clearForm();
    setStatusText(result.text);
    refreshViews();
}

void TimeclockWindow::changePassword()
{
    timeclock::PasswordChange change;
    try {
        config_.checkBrowseMode();
        // The prompt is wrapped so the call uses prompt_ as it is at that moment. The beep hook
        // sounds a single Beep::Ok, not the refusal beeps.
        change = timeclock::changePassword(
            db_, badge_->text(), password_->text(), [this](const QString& c, const QString& l) { return prompt_(c, l); },
            [this] { ui_.beep(Beep::Ok); });
    } catch (const EngineError& e) {
        refuse(e.message());
        ui_.error(e.message());
        return;
    }
    if (!change.stored) {
        refuse(change.text);
        return;
    }
    setStatusText(change.text);
    clearForm();
    // The configuration rows are read again, since the password change wrote to them.
    if (config_.isActive())
        config_.refresh();
}

bool TimeclockWindow::administratorAllows(bool beepWhenInactive)
{
    // With no administrator password the action is allowed after a warning, and beeps only when
    // the caller asks for them.
    if (administrator_.isEmpty()) {
        setStatusText(timeclock::status::AdministratorInactive);
        if (beepWhenInactive)
            beeps();
        return true;
    }
    // The prompt has no caption; the entry must equal the password exactly, letter case included.
    if (prompt_(QString(), timeclock::prompt::EnterLabel) == administrator_)
        return true;
    refuse(timeclock::status::IncorrectAdministrator);
    return false;
}

void TimeclockWindow::showLowerPanel(Panel panel)
{
    switch (panel) {
    case Panel::Message:
        lower_->setCurrentWidget(messagePage_);
        break;
    case Panel::Picture:
        lower_->setCurrentWidget(picture_);
        break;
    case Panel::Grids:
        lower_->setCurrentWidget(gridsPage_);
        break;
    case Panel::TodaysPunches:
        lower_->setCurrentWidget(todayPage_);
        break;
    }
}

void TimeclockWindow::showMessageOrPicture()
{
    showLowerPanel(settings_.timeclockMessage() ? Panel::Message : Panel::Picture);
}

void TimeclockWindow::showGrids()
{
    // When the grids are already shown, no second password prompt is asked.
    if (panel() == Panel::Grids)
        return;
    if (!administratorAllows(false)) {
        // Clicking showGrids_ has already checked it, so a refusal puts the check back on
        // hideGrids_.
        hideGrids_->setChecked(true);
        return;
    }
    showGrids_->setChecked(true);
    // The punches are read again so the grid shows punches stored since it was last open.
    punches_.refresh();
    showLowerPanel(Panel::Grids);
}

void TimeclockWindow::hideGrids()
{
    hideGrids_->setChecked(true);
    if (panel() == Panel::Grids) {
        // Pending edits in both grids are posted before the grids leave the screen.
        config_.checkBrowseMode();
        punches_.checkBrowseMode();
        showMessageOrPicture();
    }
}

void TimeclockWindow::setEmployeePasswords(bool on)
{
    // The clicked button is already checked by Qt, so when nothing changes or the change is
    // refused, the button for the current state is checked again.
    const bool shown = passwordGroup_->isVisibleTo(this);
    QPushButton* previous = shown ? passwordsOn_ : passwordsOff_;
    if (shown == on) {
        previous->setChecked(true);
        return;  // already so
    }
    // Unlike showGrids, an inactive administrator password also sounds the refusal beeps here.
    if (!administratorAllows(true)) {
        previous->setChecked(true);
        return;
    }
    passwordGroup_->setVisible(on);
    (on ? passwordsOn_ : passwordsOff_)->setChecked(true);
}

void TimeclockWindow::toggleTodaysPunches()
{
    // A second press closes today's query and goes back to the message or picture without asking
    // for a password.
    if (panel() == Panel::TodaysPunches) {
        today_.close();
        showMessageOrPicture();
        return;
    }
    if (!administratorAllows(true))
        return;
    BusyScope busy(ui_);
    if (panel() == Panel::Grids) {
        config_.checkBrowseMode();
        punches_.checkBrowseMode();
    }
    hideGrids_->setChecked(true);
    today_.close();
    // The query is rebuilt with the current date each time, so opening it after midnight shows the
    // new day.
    today_.setQuery(timeclock::todaysPunchesQuery(ui_.today()));
    today_.open();
    // Print is enabled only when a printer callback is set.
    print_->setEnabled(static_cast<bool>(printer_));
    showLowerPanel(Panel::TodaysPunches);
}

void TimeclockWindow::printTodaysPunches()
{
    if (!printer_ || !today_.isActive())
        return;
    try {
        printer_(today_);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

void TimeclockWindow::done(int result)
{
    // A wrong password refuses with beeps and keeps the window open; with no administrator
    // password set, closing needs none.
    if (!administrator_.isEmpty()) {
        if (prompt_(QString(), timeclock::prompt::EnterLabel) != administrator_) {
            refuse(timeclock::status::IncorrectAdministrator);
            return;
        }
    }
    // closing_ stops changeEvent from pulling the window back to the front while it hides.
    closing_ = true;
    clock_.stop();
    try {
        config_.checkBrowseMode();
        punches_.checkBrowseMode();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    today_.close();
    punches_.close();
    config_.close();
    QDialog::done(result);
    // Cleared again so the lock works on the next showing.
    closing_ = false;
}

}  // namespace quorva
