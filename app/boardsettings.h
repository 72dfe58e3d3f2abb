// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's settings of the board in tessellino.conf, read once at start:
//   [board]
//   animations=true        false: no glide back, no celebration (for children upset by motion)
//   [game]
//   different_words=false  true: ten different pictures a deal where there are ten
// Both defaults keep the game as designed.

namespace tk {
class SettingsFile;
}

namespace app {

struct BoardSettings {
    bool animations = true;
    bool differentWords = false;
};

BoardSettings boardSettingsOf(const tk::SettingsFile& file);

} // namespace app
