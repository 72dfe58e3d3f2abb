// SPDX-License-Identifier: GPL-3.0-or-later
#include "filewriter.h"

#include "filepath.h"
#include "filesystem.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <vector>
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

namespace {

// A temporary file's name: the prefix, six random letters, the suffix. The suffix
// keeps a teacher's own hidden file (".tessellino-backup") from being taken for a
// writer's leftover and removed.
constexpr char kTemporaryPrefix[] = ".tessellino-";
constexpr int kTemporaryRandomLength = 6;
constexpr char kTemporarySuffix[] = ".partial";
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Creates a new file with a free temporary name in `folder` (ending in "/"). Made by
// hand rather than with mkstemp: mkstemp gives the file the mode 0600, and the only
// way to give it the mode the umask allows would be to change the process's umask,
// which other threads share. open() with 0666 applies the umask itself.
int createTemporary(const QByteArray& folder, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + kTemporaryPrefix;
        for (int i = 0; i < kTemporaryRandomLength; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
        name += kTemporarySuffix;
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool isTemporaryName(std::string_view name)
{
    const std::string_view prefix = kTemporaryPrefix;
    const std::string_view suffix = kTemporarySuffix;
    if (name.size() != prefix.size() + kTemporaryRandomLength + suffix.size() ||
        name.substr(0, prefix.size()) != prefix || name.substr(name.size() - suffix.size()) != suffix)
        return false;
    const std::string_view random = name.substr(prefix.size(), kTemporaryRandomLength);
    return random.find_first_not_of(kLetters) == std::string_view::npos;
}

} // namespace

PendingFile::PendingFile(const QString& path, const QByteArray& bytes) : path_(encodeFilePath(path))
{
    // A short hidden name in the same folder: the rename into place stays on one file
    // system, and a name near the 255-byte limit leaves room for it.
    fd_ = createTemporary(path_.left(path_.lastIndexOf('/') + 1), temporary_);
    if (fd_ < 0) {
        error_ = errno;
        temporary_.clear();
        return;
    }
    // Held locked until the file is in place: removeStaleTemporaryFiles takes only a
    // file that nobody holds, one left by a writer that was killed.
    ::flock(fd_, LOCK_EX);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd_, bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error_ = errno;
            break;
        }
        written += n;
    }
    // A file renamed into place must hold its bytes after a power cut too.
    if (error_ == 0 && ::fsync(fd_) != 0)
        error_ = errno;
}

PendingFile::~PendingFile()
{
    if (!committed_ && !temporary_.isEmpty())
        ::unlink(temporary_.constData());
    if (fd_ >= 0)
        ::close(fd_);
}

int PendingFile::commit(Place place)
{
    if (error_ != 0)
        return error_;
    if (place == Place::Over) {
        // A replaced file keeps its permissions (a file the teacher shared with the
        // group stays shared); never those of what a link points at.
        struct stat replaced {};
        if (::lstat(path_.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode))
            ::fchmod(fd_, replaced.st_mode & 07777);
    }
    const int error = place == Place::Beside
                          ? renameNoReplace(temporary_, path_)
                          : (::rename(temporary_.constData(), path_.constData()) == 0 ? 0 : errno);
    committed_ = error == 0;
    return error;
}

int removeStaleTemporaryFiles(const QString& folder)
{
    QByteArray native = encodeFilePath(folder);
    if (!native.endsWith('/'))
        native += '/';
    std::vector<QByteArray> stale;
    forEachEntry(folder, [&](std::string_view name) {
        if (isTemporaryName(name))
            stale.push_back(native + QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    });
    int removed = 0;
    for (const QByteArray& path : stale) {
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info {};
        // A writer that is alive holds its lock until its file is in place.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

int writeFileAtomically(const QString& path, const QByteArray& bytes, PendingFile::Place place)
{
    PendingFile file(path, bytes);
    return file.commit(place);
}

} // namespace tk
