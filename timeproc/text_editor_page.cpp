#include "timeproc/text_editor_page.h"

#include "timeproc/time_window_state.h"

namespace quorva {

TimeTextPage::TimeTextPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace quorva
