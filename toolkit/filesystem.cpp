// SPDX-License-Identifier: GPL-3.0-or-later
#include "filesystem.h"

#include "filepath.h"

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace tk {

// Asks the file system about names, each path first turned into native bytes by encodeFilePath.
// fileKind follows links and pathExists does not, so a dangling link is None to the first and
// present to the second.
FileKind fileKind(const QString& path)
{
    struct stat info {};
    if (::stat(encodeFilePath(path).constData(), &info) != 0)
        return FileKind::None;
    if (S_ISREG(info.st_mode))
        return FileKind::Regular;
    return S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other;
}

bool pathExists(const QString& path)
{
    struct stat info {};
    return ::lstat(encodeFilePath(path).constData(), &info) == 0;
}

int forEachEntry(const QString& folder, const std::function<void(std::string_view)>& take)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(encodeFilePath(folder).constData()),
                                                      ::closedir);
    if (!entries)
        return errno;
    while (const dirent* entry = ::readdir(entries.get())) {
        // The view points into the directory entry, which the next readdir may overwrite: `take`
        // must copy a name it keeps.
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            take(name);
    }
    return 0;
}

} // namespace tk
