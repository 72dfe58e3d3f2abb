// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardsettings.h"

#include "toolkit/settingsfile.h"
#include "toolkit/text.h"

namespace game {

BoardSettings boardSettingsOf(const tk::SettingsFile& file)
{
    BoardSettings settings;
    settings.animations = file.boolean(kAnimationsKey).value_or(settings.animations);
    settings.differentWords = file.boolean(kDifferentWordsKey).value_or(settings.differentWords);
    // A name the game's texts cannot hold is no name of the list.
    const QString language = file.value(kStartLanguageKey).value_or(QString()).trimmed();
    if (tk::fromWindows1252(tk::toWindows1252(language)) == language)
        settings.language = tk::toWindows1252(language);
    return settings;
}

} // namespace game
