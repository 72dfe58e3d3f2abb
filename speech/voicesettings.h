// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace speech {

// The voice the engine speaks with. tessellino.conf in the program folder sets it
// (read by game::voiceSettingsOf):
//   [voice]
//   enabled=true
//   language=it     an espeak-ng voice
//   rate=120        words per minute
// The keys of the settings file and the rates the engine takes.
inline const QString kVoiceEnabledKey = QStringLiteral("voice/enabled");
inline const QString kVoiceLanguageKey = QStringLiteral("voice/language");
inline const QString kVoiceRateKey = QStringLiteral("voice/rate");
inline constexpr int kSlowestRate = 80;
inline constexpr int kFastestRate = 450;

struct VoiceSettings {
    bool enabled = true;
    QString language = QStringLiteral("it");
    // Slower than the engine's 175, for children who are learning to read.
    int rate = 120;
};

// Whether the program speaks: not with --mute, not when the settings switch it off.
bool voiceWanted(bool muteOption, const VoiceSettings& settings);

} // namespace speech
