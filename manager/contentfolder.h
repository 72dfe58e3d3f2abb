// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which content folder the manager changes, and the teacher's personal copy of the
// content for an installed game whose own folder cannot be written.

#include "picturefiles.h"

#include <QString>
#include <functional>
#include <optional>

namespace manager {

struct ManagedFolder {
    QString folder; // a program folder: "immagini", lingue.txt and the .lng files
    bool writable = false;
    bool personalCopy = false; // the copy in the teacher's data folder
};

// The folder to manage: the one named on the command line; else the program's own
// folder when it can be written; else the personal copy when there is one; else the
// program's own folder, read-only (the manager then offers the copy).
ManagedFolder chooseManagedFolder(const QString& programFolder, bool namedOnCommandLine,
                                  const QString& personalFolder,
                                  const std::function<bool(const QString&)>& canWrite);

// Whether files can be made in the picture folder of `programFolder` (or, where it is
// not there yet, the picture folder can be made).
bool canWritePictures(const QString& programFolder);

// The personal copy's folder, "tessellino" in the user's data folder (userDataHome),
// ending in "/"; empty without a home.
QString personalContentFolder();

// Copies the pictures (with their recordings), lingue.txt, the .lng files and
// tessellino.conf of `programFolder` into `copyFolder`, all or nothing: the copy is
// made in a hidden folder beside it and takes its name in one rename when complete.
// A name that is not UTF-8 is written in the UTF-8 spelling the game reads alike.
// Files already in an existing `copyFolder` stay as they are.
ChangeResult makePersonalCopy(const QString& programFolder, const QString& copyFolder);

// The user's own desktop entry "tessellino.desktop", which takes the place of the
// installed one in the menu: the game started by `executable` on `copyFolder`.
QString userDesktopEntryPath();
// The entry's text: the installed entry with an Exec line of its own; nothing, and
// `error` says why, when a path cannot stand in a desktop entry.
std::optional<QString> desktopEntryText(const QString& executable, const QString& copyFolder, QString* error);
// Writes the entry and reads it back: it is in use only when it starts exactly the
// game on the copy.
ChangeResult writeUserDesktopEntry(const QString& executable, const QString& copyFolder);

} // namespace manager
