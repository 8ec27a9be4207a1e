#include "timeproc/calc_all_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

CalcAllPage::CalcAllPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
