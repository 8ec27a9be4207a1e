#include "timeproc/calc_one_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

CalcOnePage::CalcOnePage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
