// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the file system about names: what a path names and what a folder holds.
// Paths are the program's lossless QStrings (tk::encodeFilePath) and names are the
// bytes on disk, so names that are not UTF-8 are seen too: Qt's QDir and QFileInfo
// pass over them.

#include <QString>
#include <functional>
#include <string_view>

namespace tk {

enum class FileKind {
    None,    // nothing by that name (or a link to nothing)
    Regular, // a regular file
    Folder,
    Other, // a FIFO, a device, a socket
};

// What `path` names, following links as opening it would.
FileKind fileKind(const QString& path);

// Whether anything (a file, a folder, a dangling link) has the name `path`.
bool pathExists(const QString& path);

// Calls `take` with the bytes of the name of every entry of `folder` but "." and
// "..", in the order the folder lists them. 0, or the errno of opening the folder.
int forEachEntry(const QString& folder, const std::function<void(std::string_view)>& take);

} // namespace tk
