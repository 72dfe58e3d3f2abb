// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebank.h"

#include "settings/folderlayout.h"

#include "toolkit/filepath.h"
#include "toolkit/filesystem.h"
#include "toolkit/text.h"

#include <algorithm>

namespace game {

namespace {

bool endsWithJpg(std::string_view name)
{
    return name.size() >= 4 && tk::sameTextAscii(name.substr(name.size() - 4), ".jpg");
}

bool exists(const QString& path)
{
    return tk::fileKind(path) != tk::FileKind::None;
}

// The name's bytes as they stand on disk when the name was taken byte for byte: each
// byte from 0x80 up as the escape that encodeFilePath turns back into that byte.
QString rawFileName(const std::string& pictureName)
{
    QString name;
    for (char c : pictureName) {
        const auto byte = static_cast<unsigned char>(c);
        name.append(byte < 0x80 ? QLatin1Char(c) : tk::decodeFilePath(std::string_view(&c, 1)).at(0));
    }
    return name;
}

// The composed form (NFC) of a name; a name of ASCII alone, nearly every name, is
// composed already.
QString composed(const QString& name)
{
    const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? name : name.normalized(QString::NormalizationForm_C);
}

// A control character (a byte whose Windows-1252 reading is a C0 control, DEL, or one
// of the C1 controls the five undefined bytes stand for) is read as a character the
// set cannot express is, as "?": no caption can show it (a box, a gap, a line break
// drawn as a space), and Windows allows none in a file name.
std::string withControlsAsQuestionMarks(std::string name)
{
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || byte == 0x81 || byte == 0x8d || byte == 0x8f || byte == 0x90 ||
            byte == 0x9d)
            c = '?';
    }
    return name;
}

} // namespace

QString ProgramFolder(const QString& executablePath)
{
    return executablePath.left(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString picturePath(const QString& programFolder, const std::string& pictureName)
{
    const QString folder = pictureFolderOf(programFolder);
    const QString asUtf8 = folder + tk::fromWindows1252(pictureName);
    if (std::all_of(pictureName.begin(), pictureName.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return asUtf8;
    // A name with accented letters is on disk as UTF-8, composed or decomposed (as
    // macOS writes names), or, when it was listed byte for byte, as those very bytes.
    if (exists(asUtf8))
        return asUtf8;
    if (const QString decomposed = asUtf8.normalized(QString::NormalizationForm_D);
        decomposed != asUtf8 && exists(decomposed))
        return decomposed;
    const QString asBytes = folder + rawFileName(pictureName);
    return exists(asBytes) ? asBytes : asUtf8;
}

std::string pictureNameOf(std::string_view fileName)
{
    if (tk::isValidUtf8(fileName))
        return withControlsAsQuestionMarks(tk::toWindows1252(
            composed(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())))));
    return withControlsAsQuestionMarks(std::string(fileName));
}

QString pictureFolderOf(const QString& programFolder)
{
    return settings::pictureFolderOf(programFolder);
}

namespace {

// Calls `take` with the name's bytes of every entry of the picture folder that ends in
// ".jpg" in any letter case, in the order the folder lists them. Read with the
// system's own calls, not QDirIterator: Qt passes over names that are not valid UTF-8,
// and those are pictures too.
template <typename Take> void forEachPictureEntry(const QString& programFolder, Take take)
{
    tk::forEachEntry(pictureFolderOf(programFolder), [&take](std::string_view name) {
        if (endsWithJpg(name))
            take(name);
    });
}

} // namespace

std::vector<PictureFile> ScanPictureFiles(const QString& programFolder)
{
    std::vector<PictureFile> files;
    forEachPictureEntry(programFolder, [&files](std::string_view name) {
        // As pictureNameOf, with the name decoded once for both spellings.
        if (tk::isValidUtf8(name)) {
            QString fileName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            std::string pictureName = withControlsAsQuestionMarks(tk::toWindows1252(composed(fileName)));
            files.push_back({std::move(fileName), std::move(pictureName)});
        } else {
            files.push_back({tk::decodeFilePath(name), withControlsAsQuestionMarks(std::string(name))});
        }
    });
    return files;
}

std::vector<std::string> ScanPictureFolder(const QString& programFolder)
{
    std::vector<std::string> names;
    forEachPictureEntry(programFolder,
                        [&names](std::string_view name) { names.push_back(pictureNameOf(name)); });
    return names;
}

} // namespace game
