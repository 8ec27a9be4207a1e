#pragma once
// The time processing window on a temporary dataset with scripted answers: the dataset
// helpers of the core tests plus the window, created on demand.

#include "tests/timeproc/timeproc_fixture.h"
#include "timeproc/time_processing_window.h"

#include <QApplication>
#include <memory>

namespace quorva::test {

class TimeWindowTest : public TimeprocTest {
protected:
    // The window over the dataset as it is now; printouts are kept in `printed`.
    TimeProcessingWindow& window()
    {
        if (!window_) {
            window_ = std::make_unique<TimeProcessingWindow>(db, ui);
            window_->state().print = [this](print::Printout p) { printed.push_back(std::move(p)); };
            window_->show();
        }
        return *window_;
    }
    TimeWindowState& state() { return window().state(); }

    void TearDown() override { window_.reset(); }

    std::vector<print::Printout> printed;

private:
    std::unique_ptr<TimeProcessingWindow> window_;
};

}  // namespace quorva::test
