#pragma once
// How far a long run over many employees has come, and whether the person running it asked
// it to stop. A run reports each employee before it starts on it and asks between employees
// whether to go on; it never stops inside an employee, so a stopped run leaves each employee
// whole or untouched. Runs without a progress (quorva-cli, tests) simply go to their end.

#include <QString>

namespace quorva {

class RunProgress {
public:
    virtual ~RunProgress() = default;

    // The run is at employee `done` + 1 of `total`, the one named by `item` (a Badge/ID#).
    // A window shows it in its progress bar and lets itself paint here.
    virtual void step(int done, int total, const QString& item) = 0;
    // True once the user has asked the run to stop.
    virtual bool cancelRequested() const = 0;
};

}  // namespace quorva
