#include "timeproc/comments_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

TimeCommentsPage::TimeCommentsPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
