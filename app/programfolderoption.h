// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder the program reads its content from: its own, or the one named by
// --folder.

#include <QString>
#include <optional>

namespace app {

struct ProgramFolderChoice {
    QString folder; // ending in "/"; empty when `error` says why there is none
    QString error;
};

// `namedFolder` (the --folder option) when given, made absolute; else the folder of
// `executable`.
ProgramFolderChoice chooseProgramFolder(const QString& executable, const std::optional<QString>& namedFolder);

} // namespace app
