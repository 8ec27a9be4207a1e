#include "timeproc/timeclock_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

TimeclockConfigPage::TimeclockConfigPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
