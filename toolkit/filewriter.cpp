// SPDX-License-Identifier: GPL-3.0-or-later
#include "filewriter.h"

#include "filepath.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

// Puts finished files in place by a single rename and makes the folders they need.
// writeFileAtomically builds a PendingFile, whose constructor writes and flushes the temporary
// file and keeps the first errno. commit hands that errno back without renaming, or renames and
// marks the file committed, which tells the destructor to leave it alone.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two can mean that the flag or the call is unsupported; another error, such as EEXIST,
    // is final and skips the fallback.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // link fails with EEXIST when `to` exists, so the fallback replaces nothing either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    if (::unlink(from.constData()) != 0) {
        // Kept before the new name is taken back, as that unlink may change errno.
        const int error = errno;
        ::unlink(to.constData());
        return error;
    }
    return 0;
}

int renameNoReplace(const QString& from, const QString& to)
{
    return renameNoReplace(encodeFilePath(from), encodeFilePath(to));
}

int makeFolders(const QByteArray& path, unsigned mode)
{
    struct stat info {};
    if (::stat(path.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    const qsizetype slash = path.lastIndexOf('/');
    // For "a/b/c" this makes "a", then "a/b". It ends at a name right under the root (slash 0) or
    // one without a slash (-1).
    if (slash > 0)
        if (const int error = makeFolders(path.left(slash), mode); error != 0)
            return error;
    // With a trailing slash, as in "a/b/", the inner call has already made the folder, and mkdir
    // answers EEXIST.
    if (::mkdir(path.constData(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

PendingFile::PendingFile(const QString& path, const QByteArray& bytes) : path_(encodeFilePath(path))
{
    // A short hidden name in the same folder: the rename into place stays on one file
    // system, and a name near the 255-byte limit leaves room for it.
    temporary_ = path_.left(path_.lastIndexOf('/') + 1) + ".tessellino-XXXXXX";
    const int fd = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        // An empty name tells the destructor that there is nothing to remove.
        temporary_.clear();
        return;
    }
    // Readable as any file the user makes (mkstemp gives 0600).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = errno;
            break;
        }
        // write may take fewer bytes than asked; the next round goes on after those taken.
        written += n;
    }
    // A file renamed into place must hold its bytes after a power cut too.
    if (error_ == 0 && ::fsync(fd) != 0)
        error_ = errno;
    if (::close(fd) != 0 && error_ == 0)
        error_ = errno;
}

PendingFile::~PendingFile()
{
    if (!committed_ && !temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

int PendingFile::commit(Place place)
{
    if (error_ != 0)
        return error_;
    const int error = place == Place::Beside
                          ? renameNoReplace(temporary_, path_)
                          : (::rename(temporary_.constData(), path_.constData()) == 0 ? 0 : errno);
    committed_ = error == 0;
    return error;
}

int writeFileAtomically(const QString& path, const QByteArray& bytes, PendingFile::Place place)
{
    PendingFile file(path, bytes);
    return file.commit(place);
}

} // namespace tk
