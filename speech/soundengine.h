// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soundmodule.h"

namespace speech {

// The sound module's implementation: SoundSpeaker for the voice, QAudioSource for the
// microphone. The module tessellino-sound hands it out; the tests and tools link it in.
SoundModule& soundEngine();

} // namespace speech
