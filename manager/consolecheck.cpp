// SPDX-License-Identifier: GPL-3.0-or-later
#include "consolecheck.h"

#include "picturefiles.h"
#include "picturetablemodel.h"

#include "game/picturebank.h"
#include "toolkit/filepath.h"
#include "toolkit/filesystem.h"

#include <QCoreApplication>

namespace manager {

// Examines a program folder without a window: it first proves that the picture folder can be
// listed, then lets the table model do the examining and prints what it found. An unreadable
// folder ends the check before the model is built, so it isn't reported as an empty one.
CheckStatus checkFolder(const QString& programFolder, QTextStream& out, QTextStream& errors)
{
    const QString pictureFolder = game::pictureFolderOf(programFolder);
    // Listed as the scan lists it: a folder that is missing or may not be read.
    if (const int code = tk::forEachEntry(pictureFolder, [](std::string_view) {}); code != 0) {
        errors << QCoreApplication::translate("ConsoleCheck", "Cannot read the picture folder %1: %2")
                      .arg(tk::displayFilePath(pictureFolder), reasonOf(code))
               << Qt::endl;
        return FolderUnreadable;
    }
    PictureTableModel model;
    model.setFolder(programFolder);
    // The rows, the summary and the exit status are all taken after this wait.
    model.waitUntilExamined();
    for (int row = 0; row < model.rowCount(); ++row)
        if (const QStringList& problems = model.problemsOf(row); !problems.isEmpty())
            out << model.entry(row).shownName << ": " << problems.join(QLatin1Char(' ')) << Qt::endl;
    out << model.summary() << Qt::endl;
    return model.problemCount() > 0 ? SomeWithProblems : AllReady;
}

} // namespace manager
