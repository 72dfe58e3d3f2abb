// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing files so that no failure and no kill loses what was there: a new file is
// written whole under a temporary name beside its place, flushed to the disk, and
// only then renamed into place in one step. Paths are the program's lossless QStrings
// (tk::encodeFilePath), so names whose bytes are not UTF-8 work too.

#include <QByteArray>
#include <QString>

namespace tk {

// Renames `from` to `to` in one step, never replacing a file at `to`
// (renameat2 RENAME_NOREPLACE; where the file system lacks it, a hard link then an
// unlink, which is as safe). 0, or the errno of the failure.
int renameNoReplace(const QByteArray& from, const QByteArray& to);
int renameNoReplace(const QString& from, const QString& to);

// Makes the folder `path` (native bytes) and the folders above it that are missing,
// each with `mode` (less the umask). 0 when the folder is there; else an errno,
// ENOTDIR when something that is no folder stands in the way.
int makeFolders(const QByteArray& path, unsigned mode = 0777);

// A file written whole under a temporary name beside `path` (".tessellino-XXXXXX",
// hidden, and passed over by the game, which reads only names ending in ".jpg"),
// waiting to be put in place. Created with the mode the umask gives (as any new
// file); put Over a file, it takes that file's permissions.
// Removed when dropped uncommitted.
class PendingFile {
public:
    PendingFile(const QString& path, const QByteArray& bytes);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // 0 when the bytes are written and flushed; else the errno of the failure.
    int error() const { return error_; }

    enum class Place { Beside, Over };
    // Puts the file at its path: Beside refuses a path that exists (EEXIST), Over
    // replaces what is there in one step. 0, or the errno of the failure.
    int commit(Place place);

private:
    QByteArray path_;
    QByteArray temporary_;
    int fd_ = -1; // open, and locked, until dropped
    int error_ = 0;
    bool committed_ = false;
};

// Removes the temporary files of PendingFiles that were never put in place from
// `folder`: those left by a program killed while it wrote. A file that a running
// writer holds stays. How many were removed.
int removeStaleTemporaryFiles(const QString& folder);

// Writes `bytes` as the file `path` through a PendingFile. 0, or an errno.
int writeFileAtomically(const QString& path, const QByteArray& bytes, PendingFile::Place place);

} // namespace tk
