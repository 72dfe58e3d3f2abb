// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardsettings.h"

#include "toolkit/settingsfile.h"

namespace app {

// Starts from the struct's own defaults; a key that yields no boolean leaves its default standing,
// so an empty file gives the standard board.
BoardSettings boardSettingsOf(const tk::SettingsFile& file)
{
    BoardSettings settings;
    settings.animations = file.boolean(QStringLiteral("board/animations")).value_or(settings.animations);
    settings.differentWords =
        file.boolean(QStringLiteral("game/different_words")).value_or(settings.differentWords);
    return settings;
}

} // namespace app
