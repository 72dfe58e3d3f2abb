// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace speech {

// The voice the engine speaks with (the program's settings set it: settings/keys.h).
struct VoiceSettings {
    bool enabled = true;
    QString language = QStringLiteral("it"); // an espeak-ng voice
    // Words a minute: slower than the engine's 175, for children who are learning to read.
    int rate = 120;
};

} // namespace speech
