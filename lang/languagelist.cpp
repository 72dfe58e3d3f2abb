#include "languagelist.h"

#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lang {

std::vector<std::string> SplitLanguageList(std::string_view bytes, bool complete)
{
    if (const std::size_t eof = bytes.find('\x1A'); eof != std::string_view::npos) {
        bytes = bytes.substr(0, eof);
        complete = true;
    }
    std::vector<std::string> entries;
    // The first line is read before the end is looked for, so an empty file gives
    // one empty entry.
    do {
        const std::size_t end = bytes.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            if (complete)
                entries.emplace_back(bytes);
            break;
        }
        entries.emplace_back(bytes.substr(0, end));
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crlf ? 2 : 1));
    } while (!bytes.empty());
    return entries;
}

InOutFailure inOutFailure(int systemError)
{
    switch (systemError) {
    case ENOENT:
        return {2, QStringLiteral("File not found")};
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return {3, QStringLiteral("Invalid filename")};
    case EMFILE:
    case ENFILE:
        return {4, QStringLiteral("Too many open files")};
    case EACCES:
    case EPERM:
    case EISDIR:
        return {5, QStringLiteral("File access denied")};
    default:
        return {systemError, QStringLiteral("I/O error %1").arg(systemError)};
    }
}

namespace {
[[noreturn]] void fail(int systemError)
{
    const InOutFailure failure = inOutFailure(systemError);
    throw tk::EInOutError(failure.message, failure.code);
}
} // namespace

void ReadLanguageList(const QString& path, const std::function<void(const std::string&)>& add)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(errno);
    std::string bytes;
    int error = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    char chunk[65536];
    while (error == 0) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0)
            bytes.append(chunk, static_cast<std::size_t>(got));
        else if (got == 0)
            break;
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    for (const std::string& entry : SplitLanguageList(bytes, error == 0))
        add(entry);
    if (error != 0)
        fail(error);
}

QString LanguageFilePath(const QString& programFolder, const std::string& languageName)
{
    QString path = programFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + tk::fromWindows1252(tk::ToSmallLetters(languageName)) + QStringLiteral(".lng");
}

} // namespace lang
