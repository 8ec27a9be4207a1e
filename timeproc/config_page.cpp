#include "timeproc/config_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

ScheduleConfigPage::ScheduleConfigPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
