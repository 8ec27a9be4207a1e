#include "timeproc/other_table_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

OtherTablePage::OtherTablePage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
