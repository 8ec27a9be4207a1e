#pragma once
// The desktop's own event sounds for the system beep types, played through libcanberra from
// the freedesktop sound theme.

#include "interaction/interaction.h"

namespace quorva {

// The sound theme's event name of a beep type; empty for the plain speaker beep.
const char* eventSoundName(Beep type);

// Plays a beep type's event sound, or the plain bell five times for the speaker beep. Without
// a sound device or sound theme nothing is heard and nothing is reported.
void playEventSound(Beep type);

}  // namespace quorva
