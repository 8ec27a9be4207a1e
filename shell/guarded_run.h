#pragma once
// The frame of an operation that a window button or a quorva-cli command runs: an engine
// error (a missing or locked table, a bad stored value) ends the operation and is shown as
// its message; rows already posted stay posted.

#include "data/engine_error.h"
#include "interaction/interaction.h"

namespace quorva {

// Runs body and answers its exit status, or 1 after showing the engine error it threw.
template <typename Body>
int guarded(Interaction& ui, Body body)
{
    try {
        return body();
    } catch (const EngineError& e) {
        ui.error(e.message());
        return 1;
    }
}

}  // namespace quorva
