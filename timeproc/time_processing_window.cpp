#include "timeproc/time_processing_window.h"

#include "data/data_grid_widget.h"
#include "timeproc/advance_page.h"
#include "timeproc/calc_all_page.h"
#include "timeproc/calc_one_page.h"
#include "timeproc/comments_page.h"
#include "timeproc/config_page.h"
#include "timeproc/other_table_page.h"
#include "timeproc/punches_page.h"
#include "timeproc/statistics_page.h"
#include "timeproc/text_editor_page.h"
#include "timeproc/timeclock_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTabWidget>

namespace quorva {

TimeProcessingWindow::TimeProcessingWindow(const Database& database, Interaction& ui, QWidget* parent)
    : QDialog(parent), state_(new TimeWindowState(database, ui, this))
{
    setWindowTitle(TimeWindowState::caption());
    connect(state_, &TimeWindowState::captionChanged, this, &QWidget::setWindowTitle);

    auto* splitter = new QSplitter(this);
    employeeGrid_ = new DataGridWidget(splitter);
    employeeGrid_->setDataset(&state_->employees());
    pages_ = new QTabWidget(splitter);
    pages_->addTab(calcAll_ = new CalcAllPage(*state_), QStringLiteral("Calculate All"));
    pages_->addTab(punches_ = new PunchesPage(*state_), QStringLiteral("Punches"));
    pages_->addTab(calcOne_ = new CalcOnePage(*state_), QStringLiteral("Calculate One"));
    pages_->addTab(advance_ = new AdvancePage(*state_), QStringLiteral("Advance"));
    pages_->addTab(statistics_ = new StatisticsPage(*state_), QStringLiteral("Statistics"));
    pages_->addTab(config_ = new ScheduleConfigPage(*state_), QStringLiteral("Config."));
    pages_->addTab(comments_ = new TimeCommentsPage(*state_), QStringLiteral("Comments"));
    pages_->addTab(timeclock_ = new TimeclockConfigPage(*state_), QStringLiteral("Timeclock"));
    pages_->addTab(text_ = new TimeTextPage(*state_), QStringLiteral("Text"));
    pages_->addTab(other_ = new OtherTablePage(*state_), QStringLiteral("Other"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(1000, 640);
}

TimeProcessingWindow::~TimeProcessingWindow() = default;

}  // namespace quorva
