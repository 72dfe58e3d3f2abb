// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's settings of the board and the game in tessellino.conf, read once at
// start:
//   [board]
//   animations=true        false: no glide back, no celebration (for children upset by motion)
//   [game]
//   different_words=false  true: ten different pictures a deal where there are ten
//   language=english       the language the game starts in, a name of lingue.txt;
//                          none: the captions of the layout
// The defaults keep the game as designed.

#include "speech/voicesettings.h"

#include <QString>

#include <string>

namespace tk {
class SettingsFile;
}

namespace game {

struct BoardSettings {
    bool animations = true;
    bool differentWords = false;
    std::string language{}; // Windows-1252, as lingue.txt names it; empty: as designed
};

// The keys of the settings file, for the settings dialog that writes them.
inline const QString kAnimationsKey = QStringLiteral("board/animations");
inline const QString kDifferentWordsKey = QStringLiteral("game/different_words");
inline const QString kStartLanguageKey = QStringLiteral("game/language");

BoardSettings boardSettingsOf(const tk::SettingsFile& file);

// The voice of the settings file; a missing file, one that is no regular file, or a
// missing or unreadable value, leaves the default. The voice is checked against the
// engine's own list only when the engine starts.
speech::VoiceSettings voiceSettingsOf(const tk::SettingsFile& file);
speech::VoiceSettings readVoiceSettings(const QString& path);

} // namespace game
