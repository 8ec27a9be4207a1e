#include "timeproc/statistics_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

StatisticsPage::StatisticsPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
