// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's settings lie: tessellino.conf in the program folder, which the
// teacher (or the manager's Settings dialog) writes, over an administrator's defaults
// for every user of the computer in /etc/tessellino/tessellino.conf, which no package
// ships and so no upgrade overwrites. A key of the folder's file counts; a key it
// does not hold is taken from the administrator's file.

#include "toolkit/settingsfile.h"

#include <QString>

namespace game {

inline const QString kAdministratorSettingsPath = QStringLiteral("/etc/tessellino/tessellino.conf");

// The program folder's own settings file, the one that is written.
QString settingsFilePath(const QString& programFolder);

// The settings the program runs with.
tk::SettingsFile readProgramSettings(const QString& programFolder,
                                     const QString& administratorFile = kAdministratorSettingsPath);

} // namespace game
