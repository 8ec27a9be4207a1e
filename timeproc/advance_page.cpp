#include "timeproc/advance_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

AdvancePage::AdvancePage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
