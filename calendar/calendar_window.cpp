/*
 * A stay-on-top window over the calendar table. Month and year spin boxes and a month calendar
 * pick the selected day. Three tabs show the entry grid with its memo, the copy form and the alarm
 * settings. Its single view_ is reopened when the day or the by-date choice changes, filtered to
 * the selected day or showing every entry. Menu and button handlers run through guarded, which
 * shows an EngineError as an error message. The window shares the AlarmMonitor with its host:
 * showing follows the monitor's mark, and saving the alarm page rebuilds the monitor's view. Host
 * callbacks reach the timer, the settings file and printing.
 */
#include "calendar/calendar_window.h"

#include "data/data_grid_widget.h"
#include "data/date_check.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "data/schema.h"
#include "data/text_file.h"
#include "shell/field_edits.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorva {

namespace {

// The six sounds of the alarm page: caption and stored text.
const std::pair<const char*, const char*> SoundChoices[] = {
    {"Asterisk", "MB_ICONASTERISK"}, {"Exclamation", "MB_ICONEXCLAMATION"}, {"Critical Stop", "MB_ICONHAND"},
    {"Question", "MB_ICONQUESTION"}, {"Ok", "MB_OK"},                      {"Speaker Beep", "-1"},
};

// A group box of radio buttons stacked in a column; the buttons in the order of the captions.
QGroupBox* radioGroup(const QString& title, const QStringList& captions, std::vector<QRadioButton*>& buttons,
                      QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (const QString& caption : captions) {
        auto* button = new QRadioButton(caption, box);
        layout->addWidget(button);
        buttons.push_back(button);
    }
    // buttons gathers across calls, so this group's buttons are its last captions.size() entries;
    // for the second group of two, 4 minus 2 checks index 2.
    buttons[buttons.size() - captions.size()]->setChecked(true);
    return box;
}

// A spin box whose text cannot be typed: only its arrows and keys change it.
QSpinBox* arrowsOnlySpinBox(int min, int max, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(min, max);
    // The inner line edit is looked up as a child; if none is found the box stays typeable.
    if (auto* edit = box->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    return box;
}

}  // namespace

CalendarWindow::CalendarWindow(Settings& settings, AlarmMonitor& monitor, const Database& calendar, Interaction& ui,
                               Host host, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), settings_(settings), monitor_(monitor),
      calendarDb_(calendar), ui_(ui), host_(std::move(host))
{
    setObjectName(QStringLiteral("CalendarWindow"));
    // The view gets its database and date format here but is opened only when showCalendar runs.
    view_.setDatabase(calendarDb_);
    view_.setDateFormat(ui_.shortDateFormat());

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    month_ = arrowsOnlySpinBox(1, 12, central);
    year_ = arrowsOnlySpinBox(1900, 2100, central);
    month_->setMinimumWidth(60);
    year_->setMinimumWidth(80);
    top->addWidget(new QLabel(QStringLiteral("Month"), central));
    top->addWidget(month_);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Year"), central));
    top->addWidget(year_);
    top->addStretch(1);
    layout->addLayout(top);

    calendar_ = new QCalendarWidget(central);
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setNavigationBarVisible(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The same span as the year spin box, 1900 to 2100.
    calendar_->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 31));
    calendar_->setToolTip(QStringLiteral("Click to Select Day of Month"));
    calendar_->setMinimumHeight(190);
    layout->addWidget(calendar_);

    pages_ = new QTabWidget(central);
    pages_->addTab(createDataPage(), QStringLiteral("Calendar Data"));
    pages_->addTab(createCopyPage(), QStringLiteral("Copy Data"));
    pages_->addTab(createAlarmPage(), QStringLiteral("Alarm Configuration"));
    layout->addWidget(pages_, 1);
    setCentralWidget(central);
    createMenus();

    // A month or year change moves the calendar to the 1st of that month, which in turn raises
    // selectionChanged and reaches dateSelected.
    connect(month_, &QSpinBox::valueChanged, this, [this] { monthOrYearChanged(); });
    connect(year_, &QSpinBox::valueChanged, this, [this] { monthOrYearChanged(); });
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] { dateSelected(); });
    resize(560, 640);
}

template <typename F>
void CalendarWindow::guarded(F&& f)
{
    // Only EngineError is caught; any other exception goes on to the caller.
    try {
        f();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

QWidget* CalendarWindow::createDataPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    navigator_ = new NavigatorWidget(page);
    navigator_->setDataset(&view_);
    navigator_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    layout->addWidget(navigator_);
    grid_ = new DataGridWidget(page);
    grid_->setDataset(&view_);
    grid_->setColumns({{col::Date, {}, -1, 11}, {col::Time, {}, -1, 9}, {col::Alarm, {}, -1, 5}, {col::Memo, {}, -1, 30}});
    grid_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    grid_->setToolTip(QStringLiteral("Calendar Database"));
    layout->addWidget(grid_, 3);
    memo_ = new FieldMemo(page);
    memo_->bind(&view_, col::Memo);
    memo_->binding().setErrorHandler([this](const QString& m) { ui_.error(m); });
    // Tab types into the memo instead of moving focus.
    memo_->setTabChangesFocus(false);
    memo_->setToolTip(QStringLiteral("Memo for Date"));
    layout->addWidget(memo_, 2);
    return page;
}

// Builds the Copy Data tab; its only handler is the Copy button, run through guarded.
QWidget* CalendarWindow::createCopyPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* from = new QFormLayout;
    copyFrom_ = new QLineEdit(page);
    copyFrom_->setToolTip(QStringLiteral("Specify Date to Copy From"));
    from->addRow(QStringLiteral("Copy Data from Date:"), copyFrom_);
    layout->addLayout(from, 0, 0, 1, 2);

    // b gathers the buttons of every group made here in order, so the indices run on: 0 and 1
    // items, 2 and 3 mark, 4 and 5 targets.
    std::vector<QRadioButton*> b;
    QGroupBox* items = radioGroup(QStringLiteral(" Select Item(s) "),
                                  {QStringLiteral("Highlighted Selection"), QStringLiteral("All Entries for Day")}, b, page);
    items->setToolTip(QStringLiteral("Choose Calendar Data to Copy From"));
    highlighted_ = b[0];
    allForDay_ = b[1];
    QGroupBox* mark = radioGroup(QStringLiteral(" Mark Alarms Active "), {QStringLiteral("Yes"), QStringLiteral("No")}, b, page);
    markYes_ = b[2];
    markNo_ = b[3];
    QGroupBox* targets = radioGroup(QStringLiteral(" Specify Date(s) to Copy to: "),
                                    {QStringLiteral("Specified Date"), QStringLiteral("Remaining Days in Month")}, b, page);
    targets->setToolTip(QStringLiteral("Choose Date Range to Copy To"));
    specified_ = b[4];
    remaining_ = b[5];
    layout->addWidget(items, 1, 0);
    layout->addWidget(mark, 1, 1);
    layout->addWidget(targets, 2, 0);

    auto* specify = new QFormLayout;
    specifyDate_ = new QLineEdit(page);
    specifyDate_->setToolTip(QStringLiteral("Specify Date for single Date Copy"));
    specify->addRow(QStringLiteral("Specify Date:"), specifyDate_);
    layout->addLayout(specify, 2, 1, Qt::AlignTop);

    copyButton_ = new QPushButton(QStringLiteral("Copy Data"), page);
    copyButton_->setToolTip(QStringLiteral("Perform Data Copying"));
    layout->addWidget(copyButton_, 3, 1, Qt::AlignRight);
    layout->setRowStretch(4, 1);
    connect(copyButton_, &QPushButton::clicked, this, [this] { guarded([this] { copyData(); }); });
    return page;
}

QWidget* CalendarWindow::createAlarmPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    std::vector<QRadioButton*> b;
    QGroupBox* active = radioGroup(QStringLiteral(" Activate Alarms "), {QStringLiteral("On"), QStringLiteral("Off")}, b, page);
    alarmsOn_ = b[0];
    alarmsOff_ = b[1];
    QStringList soundCaptions;
    for (const auto& [caption, stored] : SoundChoices)
        soundCaptions << QString::fromLatin1(caption);
    QGroupBox* soundBox = radioGroup(QStringLiteral(" Alarm Sound "), soundCaptions, b, page);
    sounds_ = new QButtonGroup(page);
    // Button ids 0 to 5 follow SoundChoices, so checkedId indexes that table directly.
    for (int i = 0; i < 6; ++i)
        sounds_->addButton(b[2 + i], i);
    QGroupBox* dates = radioGroup(QStringLiteral(" Date Checking "),
                                  {QStringLiteral("Check All Dates"), QStringLiteral("Check Today Only")}, b, page);
    // The indices run on past the six sound buttons at 2 to 7.
    allDates_ = b[8];
    todayOnly_ = b[9];
    QGroupBox* disable = radioGroup(QStringLiteral(" Disable on Activate "), {QStringLiteral("Yes"), QStringLiteral("No")}, b, page);
    disable->setToolTip(QStringLiteral("Mark alarm field N (disabled) when alarm triggers"));
    disableYes_ = b[10];
    disableNo_ = b[11];

    auto* frequencyRow = new QHBoxLayout;
    frequency_ = new QSpinBox(page);
    frequency_->setRange(1, 60);
    frequency_->setSuffix(QStringLiteral(" s"));
    frequency_->setToolTip(QStringLiteral("Set frequency to check for alarms, 1 to 60 seconds"));
    frequencyRow->addWidget(new QLabel(QStringLiteral("Checking Frequency:"), page));
    frequencyRow->addWidget(frequency_);
    frequencyRow->addStretch(1);

    testButton_ = new QPushButton(QStringLiteral("Test"), page);
    testButton_->setToolTip(QStringLiteral("Test Alarm Sound"));
    saveButton_ = new QPushButton(QStringLiteral("Save"), page);
    saveButton_->setToolTip(QStringLiteral("Save Alarm Configuration"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(testButton_);
    buttons->addWidget(saveButton_);

    layout->addWidget(active, 0, 0);
    layout->addWidget(soundBox, 0, 1, 3, 1);
    layout->addWidget(dates, 1, 0);
    layout->addWidget(disable, 2, 0);
    layout->addLayout(frequencyRow, 3, 0, 1, 2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    layout->setRowStretch(5, 1);
    connect(testButton_, &QPushButton::clicked, this, [this] { testSound(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { guarded([this] { saveAlarmPage(); }); });
    return page;
}

void CalendarWindow::createMenus()
{
    // Each action is kept under its Command so that action() can reach it later, and its handler
    // runs through guarded.
    auto add = [this](QMenu* menu, Command command, const QString& text, auto handler) {
        QAction* a = menu->addAction(text);
        connect(a, &QAction::triggered, this, [this, handler] { guarded(handler); });
        actions_[command] = a;
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, Command::LoadMemo, QStringLiteral("&Load Memo..."), [this] { loadMemo(); });
    add(file, Command::SaveMemo, QStringLiteral("&Save Memo..."), [this] { saveMemo(); });
    add(file, Command::PrintMemo, QStringLiteral("&Print Memo..."), [this] { printMemo(); });
    file->addSeparator();
    add(file, Command::Exit, QStringLiteral("E&xit"), [this] { exitWindow(); });
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, Command::Copy, QStringLiteral("&Copy"), [this] { copy(); });
    add(edit, Command::Paste, QStringLiteral("&Paste"), [this] { paste(); });
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    add(options, Command::AppendNewRecord, QStringLiteral("Append &New Record"), [this] { appendNewRecord(); });
    QMenu* database = options->addMenu(QStringLiteral("&Date Database..."));
    auto* group = new QActionGroup(this);
    QAction* byDate = add(database, Command::ShowDataByDate, QStringLiteral("Show Data by Date"), [this] { setShowByDate(true); });
    QAction* all = add(database, Command::ShowAllData, QStringLiteral("Show All Data"), [this] { setShowByDate(false); });
    // Both actions join an exclusive action group, so checking one unchecks the other.
    for (QAction* a : {byDate, all}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    add(options, Command::ActivateAllAlarms, QStringLiteral("&Activate All Alarms for Date"), [this] { setDaysAlarms(true); });
    add(options, Command::ClearAllAlarms, QStringLiteral("&Clear All Alarms for Date"), [this] { setDaysAlarms(false); });
}

QAction* CalendarWindow::action(Command command) const
{
    // at throws std::out_of_range for a command that createMenus did not add.
    return actions_.at(command);
}

// --- Showing and selecting dates ---

void CalendarWindow::showCalendar()
{
    // An open window is only brought forward: nothing is reread and the monitor's mark is not
    // followed.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    guarded([this] {
        // The date format, the by-date choice and the alarm page are reread on every showing.
        view_.setDateFormat(ui_.shortDateFormat());
        byDate_ = settings_.showDataByDate();
        action(byDate_ ? Command::ShowDataByDate : Command::ShowAllData)->setChecked(true);
        loadAlarmPage();
        // reopen is false here; reopenView runs once, just below, with byDate_ already set.
        selectDate(ui_.today(), false);
        reopenView();
        // The mark is cleared as it is followed, so a later showing with no new alarm does not
        // move to the same entry again.
        if (const auto mark = monitor_.mark()) {
            monitor_.clearMark();
            moveToEntry(*mark);
        }
    });
    show();
    raise();
    activateWindow();
}

void CalendarWindow::moveToEntry(const AlarmMark& mark)
{
    view_.checkBrowseMode();
    for (view_.first(); !view_.eof(); view_.next())
        if (view_.field(col::Date).asDate() == mark.date && view_.field(col::Time).asTime() == mark.time)
            return;
    // When no entry matches both date and time, the cursor rests on the last row.
    view_.last();
}

void CalendarWindow::monthOrYearChanged()
{
    // Ignored while selectDate sets the spin boxes itself, which would otherwise reset the
    // calendar to the 1st.
    if (settingDate_)
        return;
    calendar_->setSelectedDate(QDate(year_->value(), month_->value(), 1));
}

void CalendarWindow::dateSelected()
{
    const QDate date = calendar_->selectedDate();
    // Reselecting the shown day does nothing; the view reopens only in by-date mode, as the
    // all-data view does not depend on the day.
    if (date.isValid() && date != selected_ && !settingDate_)
        guarded([this, date] { selectDate(date, byDate_); });
}

void CalendarWindow::selectDate(const QDate& date, bool reopen)
{
    selected_ = date;
    // settingDate_ stays raised over the four widget updates, so their signals do not reenter
    // monthOrYearChanged or dateSelected.
    settingDate_ = true;
    month_->setValue(date.month());
    year_->setValue(date.year());
    calendar_->setSelectedDate(date);
    calendar_->setCurrentPage(date.year(), date.month());
    settingDate_ = false;
    // The copy source box follows the selected day, in the short date format.
    copyFrom_->setText(ui_.shortDateFormat().format(date));
    setWindowTitle(QLocale().toString(date, QStringLiteral("MMMM yyyy")));
    if (reopen)
        reopenView();
}

void CalendarWindow::reopenView()
{
    // Controls are turned off over close and open and turned back on even when either throws,
    // before the error goes on to guarded.
    view_.disableControls();
    try {
        view_.close();
        view_.setQuery(calendarQuery(byDate_ ? std::optional<QDate>(selected_) : std::nullopt));
        view_.open();
    } catch (...) {
        view_.enableControls();
        throw;
    }
    view_.enableControls();
}

void CalendarWindow::setShowByDate(bool byDate)
{
    // The choice is stored and saved before the view reopens, so a failed reopen still keeps it.
    byDate_ = byDate;
    settings_.setBool(Key::ShowDataByDate, byDate);
    if (host_.saveSettings)
        host_.saveSettings();
    action(byDate ? Command::ShowDataByDate : Command::ShowAllData)->setChecked(true);
    view_.checkBrowseMode();
    reopenView();
}

// --- Alarm page ---

void CalendarWindow::loadAlarmPage()
{
    // Without an alarmInterval callback the interval is taken as 60000 ms, which alarmConfigOf
    // turns into 60 seconds.
    const AlarmConfig c = alarmConfigOf(settings_, host_.alarmInterval ? host_.alarmInterval() : 60000);
    (c.allDates ? allDates_ : todayOnly_)->setChecked(true);
    (c.on ? alarmsOn_ : alarmsOff_)->setChecked(true);
    frequency_->setValue(c.seconds);
    // A stored text outside the six leaves the choice as it was.
    const QString stored = settings_.value(Key::AlarmSound).toUpper();
    for (int i = 0; i < 6; ++i)
        if (stored == QLatin1String(SoundChoices[i].second))
            sounds_->button(i)->setChecked(true);
    (c.disableOnActivate ? disableYes_ : disableNo_)->setChecked(true);
}

QString CalendarWindow::chosenSound() const
{
    // With no sound checked, checkedId is -1 and the first choice is used.
    const int i = std::max(0, sounds_->checkedId());
    return QString::fromLatin1(SoundChoices[i].second);
}

// The settings file is written only through host_.saveSettings, when the host provides it.
void CalendarWindow::saveAlarmPage()
{
    BusyScope busy(ui_);
    AlarmConfig c;
    c.on = alarmsOn_->isChecked();
    c.seconds = frequency_->value();
    c.sound = chosenSound();
    c.allDates = allDates_->isChecked();
    c.disableOnActivate = disableYes_->isChecked();
    storeAlarmConfig(settings_, c);
    // Rebuilt at once, so a change of date checking takes effect on the monitor's next tick.
    monitor_.rebuildView();
    if (host_.setAlarmTimer)
        host_.setAlarmTimer(c.on, c.seconds * 1000);
    if (host_.saveSettings)
        host_.saveSettings();
}

void CalendarWindow::testSound()
{
    AlarmMonitor::playSound(ui_, chosenSound());
}

// --- Entries ---

void CalendarWindow::appendNewRecord()
{
    view_.checkBrowseMode();
    // The new entry is dated the selected day at the current time with its alarm off; focus then
    // moves to its memo on the data tab.
    appendEntry(view_, {selected_, ui_.now(), QStringLiteral("N"), QString()});
    pages_->setCurrentIndex(0);
    memo_->setFocus();
}

void CalendarWindow::setDaysAlarms(bool on)
{
    // A No answer leaves every entry as it was.
    if (!ui_.confirmYesNo(on ? QStringLiteral("Activate All Alarms for Date?") : QStringLiteral("Clear All Alarms for Date?")))
        return;
    view_.checkBrowseMode();
    // The day comes from the current entry, not the calendar selection, so in all-data mode it is
    // the highlighted row's day.
    const auto entry = currentEntry(view_);
    if (entry && entry->date.isValid()) {
        // The row number is kept because setAlarmsForDate walks the whole view and leaves the
        // cursor past its end.
        const int row = view_.currentRow();
        setAlarmsForDate(view_, entry->date, on);
        view_.moveTo(row);
    }
    ui_.information(QStringLiteral("Done!"));
}

void CalendarWindow::copyData()
{
    view_.checkBrowseMode();
    const auto entry = currentEntry(view_);
    // A current entry is needed even when every entry of the source day is to be copied.
    if (!entry || !entry->date.isValid()) {
        ui_.information(QStringLiteral("No Data for this Date!"));
        return;
    }
    const DateFormat format = ui_.shortDateFormat();
    // The source date: the "Copy Data from Date:" box, checked like any typed date.
    const auto source = readDateEntry(copyFrom_->text(), format, ui_);
    if (!source)
        return;
    std::vector<QDate> targets;
    if (specified_->isChecked()) {
        const QString text = specifyDate_->text();
        const auto target = readDateEntry(text, format, ui_);
        if (!target) {
            ui_.error(text + QStringLiteral(" is not a valid date!"));
            return;
        }
        targets.push_back(*target);
    } else {
        // The remaining days follow the source date, not the selected day.
        targets = remainingDaysInMonth(*source);
    }
    BusyScope busy(ui_);
    const std::vector<CalendarEntry> sources =
        allForDay_->isChecked() ? entriesOn(calendarDb_, *source) : std::vector<CalendarEntry>{*entry};
    copyEntries(view_, sources, targets, markYes_->isChecked());
    // Reopened so the appended copies show under the view's filter.
    reopenView();
    ui_.information(QStringLiteral("Done!"));
}

void CalendarWindow::loadMemo()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Load Memo from Text File");
    request.filters = {QStringLiteral("Text Files (*.txt)")};
    request.mustExist = true;
    const auto file = ui_.openFileName(request);
    // A cancelled dialog does nothing.
    if (!file)
        return;
    QString error;
    const auto bytes = readWholeFile(*file, &error);
    if (!bytes) {
        ui_.error(error);
        return;
    }
    view_.checkBrowseMode();
    // An empty view gets a new row; otherwise the current row's memo is replaced.
    if (view_.isEmpty())
        view_.append();
    else
        view_.edit();
    view_.field(col::Memo).setString(decodeText(*bytes));
    // Only blank fields are filled: the date with the selected day, the time with now, the alarm
    // with "N".
    if (view_.field(col::Date).isNull())
        view_.field(col::Date).setDate(selected_);
    if (view_.field(col::Time).isNull())
        view_.field(col::Time).setTime(ui_.now());
    if (view_.field(col::Alarm).isNull())
        view_.field(col::Alarm).setString(QStringLiteral("N"));
    view_.post();
}

void CalendarWindow::saveMemo()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save Memo to Text File");
    request.filters = {QStringLiteral("Text Files (*.txt)")};
    const auto file = ui_.saveFileName(request);
    if (!file)
        return;
    memo_->commit();
    QString error;
    // The memo's text is written as UTF-8.
    if (!writeWholeFile(*file, memo_->toPlainText().toUtf8(), &error))
        ui_.error(error);
}

void CalendarWindow::printMemo()
{
    memo_->commit();
    CalendarEntry entry;
    // With no current entry, an empty CalendarEntry is handed to the printer.
    if (const auto current = currentEntry(view_))
        entry = *current;
    if (host_.printMemo)
        host_.printMemo(entry);
}

void CalendarWindow::copy()
{
    QWidget* focus = QApplication::focusWidget();
    // Only the grid, the memo and the two date boxes take part; with focus anywhere else the
    // clipboard is left alone.
    if (DataGridWidget::containing(focus) == grid_)
        QGuiApplication::clipboard()->setText(grid_->currentText());
    else if (focus == memo_)
        memo_->copy();
    else if (auto* box = qobject_cast<QLineEdit*>(focus); box && (box == copyFrom_ || box == specifyDate_))
        box->copy();
}

void CalendarWindow::paste()
{
    QWidget* focus = QApplication::focusWidget();
    // The same three targets as copy; with focus elsewhere the paste does nothing.
    if (DataGridWidget::containing(focus) == grid_)
        grid_->setCurrentText(QGuiApplication::clipboard()->text());
    else if (focus == memo_)
        memo_->paste();
    else if (auto* box = qobject_cast<QLineEdit*>(focus); box && (box == copyFrom_ || box == specifyDate_))
        box->paste();
}

void CalendarWindow::exitWindow()
{
    // The mark is dropped so that the next showing opens at today rather than at the old alarm.
    monitor_.clearMark();
    memo_->commit();
    view_.checkBrowseMode();
    // The view stays closed while the window is hidden and is reopened by showCalendar.
    view_.close();
    hide();
}

void CalendarWindow::closeEvent(QCloseEvent* event)
{
    guarded([this] { exitWindow(); });
    // The close is always ignored and exitWindow only hides, so the window object survives for the
    // next showCalendar even when exitWindow fails.
    event->ignore();
}

}  // namespace quorva
