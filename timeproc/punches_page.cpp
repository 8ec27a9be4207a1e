#include "timeproc/punches_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

PunchesPage::PunchesPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
