// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentfolder.h"

#include "game/picturebank.h"
#include "toolkit/filepath.h"
#include "toolkit/filereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace manager {

namespace {

// Decides which content folder is managed, fills a personal copy of it and writes the menu entry
// that starts the game on that copy. The choice depends on the picture folder's presence in the
// copy, which the copying creates. Each copying or writing step returns a Change, and the first
// one that isn't ok is handed straight back to the caller. Paths go through the toolkit's encoding
// for system calls and through its display form for messages.
bool isFolder(const QString& path)
{
    struct stat info {};
    return ::stat(tk::encodeFilePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The regular files of `folder` that `wanted` takes, by their names' bytes.
std::vector<std::string> filesIn(const QString& folder, const std::function<bool(std::string_view)>& wanted)
{
    std::vector<std::string> names;
    const QByteArray path = tk::encodeFilePath(folder);
    // The pointer closes the directory on every way out.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(path.constData()), ::closedir);
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name(entry->d_name);
        struct stat info {};
        const QByteArray full = path + '/' + QByteArray(name.data(), static_cast<qsizetype>(name.size()));
        // The test uses the name's raw bytes and follows links, so a link to a regular file
        // counts, while subfolders, "." and ".." drop out. The filter is asked last.
        if (::stat(full.constData(), &info) == 0 && S_ISREG(info.st_mode) && wanted(name))
            names.emplace_back(name);
    }
    return names;
}

bool endsWith(std::string_view name, std::string_view ending)
{
    // The length test comes first because the subtraction would wrap around for a name shorter
    // than the ending.
    return name.size() >= ending.size() && name.substr(name.size() - ending.size()) == ending;
}

Change copyFile(const QString& from, const QString& to)
{
    // An existing target counts as success and is left alone, so a repeated copy adds just what is
    // missing.
    if (QFileInfo::exists(to))
        return {};
    const tk::WholeFile file = tk::readRegularFile(from, tk::kMaxPictureFileBytes);
    if (!file.ok())
        return {QCoreApplication::translate("ContentFolder", "Cannot read %1: %2")
                    .arg(tk::displayFilePath(from), QString::fromLocal8Bit(std::strerror(file.systemError)))};
    // QSaveFile writes to a temporary file and gives it the target's name at commit. A failed
    // write thus leaves no half file that the existence test above would accept next time.
    QSaveFile copy(to);
    if (!copy.open(QIODevice::WriteOnly) ||
        copy.write(file.bytes.data(), static_cast<qint64>(file.bytes.size())) !=
            static_cast<qint64>(file.bytes.size()) ||
        !copy.commit())
        return {
            QCoreApplication::translate("ContentFolder", "Cannot write %1: %2").arg(to, copy.errorString())};
    return {};
}

// Stops at the first file that fails; files copied before it stay.
Change copyFiles(const QString& from, const QString& to, const std::function<bool(std::string_view)>& wanted)
{
    if (!QDir().mkpath(to))
        return {QCoreApplication::translate("ContentFolder", "Cannot make the folder %1.").arg(to)};
    for (const std::string& name : filesIn(from, wanted)) {
        // The source keeps the name as the folder holds it, or it couldn't be opened; the target
        // takes the display form, which may differ.
        const QString source = tk::pathInFolder(from, tk::decodeFilePath(name));
        const QString target = tk::pathInFolder(to, tk::displayFilePath(tk::decodeFilePath(name)));
        if (Change copied = copyFile(source, target); !copied.ok())
            return copied;
    }
    return {};
}

// A command-line argument of a desktop entry's Exec key: quoted, with the characters
// that desktop entries reserve escaped, and "%" doubled (it starts a field code).
QString execArgument(QString argument)
{
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The key's value is itself a string value, in which "\" is written "\\".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

ManagedFolder chooseManagedFolder(const QString& programFolder, bool namedOnCommandLine,
                                  const QString& personalFolder,
                                  const std::function<bool(const QString&)>& canWrite)
{
    // A folder named on the command line is kept even when it can't be written; the result then
    // says so in its second field.
    if (namedOnCommandLine || canWrite(programFolder))
        return {programFolder, canWrite(programFolder), false};
    if (isFolder(game::pictureFolderOf(personalFolder)))
        return {personalFolder, canWrite(personalFolder), true};
    // The first test has already found this folder not writable, so it isn't asked again.
    return {programFolder, false, false};
}

bool canWritePictures(const QString& programFolder)
{
    // access judges by the real user, and also refuses a folder on a read-only file system.
    return ::access(tk::encodeFilePath(game::pictureFolderOf(programFolder)).constData(), W_OK) == 0;
}

QString personalContentFolder()
{
    // Qt builds this location from the application's names, so they must be set before the call.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/');
}

Change makePersonalCopy(const QString& programFolder, const QString& copyFolder)
{
    if (Change copied = copyFiles(game::pictureFolderOf(programFolder), game::pictureFolderOf(copyFolder),
                                  [](std::string_view) { return true; });
        !copied.ok())
        return copied;
    // The filter compares exact bytes, so "Lingue.txt" is not taken. Subfolders are not entered;
    // the pictures were copied by the call before.
    return copyFiles(programFolder, copyFolder, [](std::string_view name) {
        return name == "lingue.txt" || name == "tessellino.conf" || endsWith(name, ".lng");
    });
}

QString userDesktopEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
           QStringLiteral("/tessellino.desktop");
}

QString desktopEntryText(const QString& executable, const QString& copyFolder)
{
    // Both paths go in with one arg call, which doesn't search inserted text again, so a "%2"
    // within the first path can't be taken for a placeholder.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tessellino\n"
                          "GenericName=Word game\n"
                          "Comment=Match scrambled syllables to the pictures they name\n"
                          "Exec=%1 --folder %2\n"
                          "Icon=tessellino\n"
                          "Terminal=false\n"
                          "Categories=Game;KidsGame;\n"
                          "Keywords=words;syllables;reading;children;\n")
        .arg(execArgument(executable), execArgument(copyFolder));
}

Change writeUserDesktopEntry(const QString& executable, const QString& copyFolder)
{
    const QString path = userDesktopEntryPath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return {QCoreApplication::translate("ContentFolder", "Cannot make the folder %1.")
                    .arg(QFileInfo(path).path())};
    QSaveFile entry(path);
    const QByteArray text = desktopEntryText(executable, copyFolder).toUtf8();
    // The text is already UTF-8 here, so both sizes count bytes. The tests run in order: commit is
    // reached only after a full write.
    if (!entry.open(QIODevice::WriteOnly) || entry.write(text) != text.size() || !entry.commit())
        return {QCoreApplication::translate("ContentFolder", "Cannot write %1: %2")
                    .arg(path, entry.errorString())};
    return {};
}

} // namespace manager
