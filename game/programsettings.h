// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings under the game's names: where they lie, which file counts
// over which and how they are written is settings/folderlayout.h's.

#include "settings/folderlayout.h"

namespace game {

using settings::readProgramSettings;
using settings::settingsFilePath;

} // namespace game
