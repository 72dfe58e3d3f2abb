// SPDX-License-Identifier: GPL-3.0-or-later
#include "programfolderoption.h"

#include "game/picturebank.h"

#include <QFileInfo>

namespace app {

ProgramFolderChoice chooseProgramFolder(const QString& executable, const std::optional<QString>& namedFolder)
{
    if (namedFolder) {
        const QFileInfo named(*namedFolder);
        if (namedFolder->isEmpty() || !named.isDir())
            return {{}, QStringLiteral("There is no folder %1.").arg(*namedFolder)};
        return {named.absoluteFilePath() + QLatin1Char('/'), {}};
    }
    if (executable.isEmpty())
        return {
            {},
            QStringLiteral("Tessellino cannot tell which folder it was started from, so it cannot find its "
                           "pictures and languages.")};
    return {game::ProgramFolder(executable), {}};
}

} // namespace app
