// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureexamination.h"

#include "toolkit/errors.h"
#include "toolkit/filepath.h"
#include "toolkit/filesystem.h"
#include "toolkit/jpegdecoder.h"
#include "toolkit/filereader.h"
#include "toolkit/text.h"

#include <QElapsedTimer>

#include <atomic>
#include <mutex>

namespace manager {

OpenedPicture openAsTheGame(const QString& path, int thumbnailSide)
{
    OpenedPicture opened;
    opened.identity = identityOf(path);
    if (const tk::FileKind kind = tk::fileKind(path);
        kind != tk::FileKind::None && kind != tk::FileKind::Regular) {
        opened.outcome = OpenedPicture::Outcome::NotAFile;
        return opened;
    }
    try {
        QElapsedTimer timer;
        timer.start();
        const std::string bytes = tk::readPictureFile(path);
        if (bytes.empty()) {
            opened.outcome = OpenedPicture::Outcome::Empty;
            return opened;
        }
        // A quick picture is examined without the game's palette, which is most of the
        // work and tells nothing the examination needs: thousands are checked in the
        // time the game would take to show a few hundred.
        const tk::JpegExamination examined = tk::examineJpeg(bytes, kLargestQuickPicture, thumbnailSide);
        opened.outcome = OpenedPicture::Outcome::Shown;
        opened.size = examined.size;
        if (examined.decoded) {
            opened.decodeMilliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            opened.thumbnail = examined.thumbnail;
            return opened;
        }
        // A larger one is decoded exactly as the game decodes it: the time the child
        // waits is what the teacher is told. One at a time: two 64-megapixel decodes
        // at once would take most of a gigabyte.
        static std::mutex largeDecode;
        const std::lock_guard<std::mutex> large(largeDecode);
        const QImage picture = tk::decodeJpeg(std::string_view(bytes));
        opened.decodeMilliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        opened.size = picture.size();
        if (thumbnailSide <= 0)
            return opened;
        // Brought near the thumbnail's size while it is still 8-bit: a photo converted
        // to 32-bit colour whole would take four times its pixels.
        const QImage near = std::max(picture.width(), picture.height()) > thumbnailSide * 4
                                ? picture.scaled(thumbnailSide * 4, thumbnailSide * 4, Qt::KeepAspectRatio,
                                                 Qt::FastTransformation)
                                : picture;
        opened.thumbnail =
            near.convertToFormat(QImage::Format_RGB32)
                .scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const tk::Error& error) {
        opened.outcome = OpenedPicture::Outcome::Failed;
        opened.message = tk::reportText(error.message());
    }
    return opened;
}

namespace {
// A character that acts on a line rather than shows: what a terminal escapes.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c.unicode() == 0x2028 || c.unicode() == 0x2029;
}
} // namespace

QString unheldCharacters(const game::PictureFile& file)
{
    if (std::all_of(file.fileName.begin(), file.fileName.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return {};
    if (!tk::isValidUtf8(tk::encodeFilePath(file.fileName).toStdString()))
        return {};
    QString unheld;
    for (const QChar c : file.fileName.normalized(QString::NormalizationForm_C))
        if (!inWindows1252(c) && !isControl(c) && !unheld.contains(c))
            unheld += c;
    return unheld;
}

QString controlCharacters(const game::PictureFile& file)
{
    // A name that is not UTF-8 is read byte for byte, as Windows-1252.
    const std::string bytes = tk::encodeFilePath(file.fileName).toStdString();
    const QString read = tk::isValidUtf8(bytes) ? file.fileName : tk::fromWindows1252(bytes);
    QString controls;
    for (const QChar c : read)
        if (isControl(c) && !controls.contains(c))
            controls += c;
    return controls;
}

namespace {
std::atomic<int> examinations{0};
} // namespace

int testing::examinationCount()
{
    return examinations.load();
}

PictureExamination examinePicture(const QString& pictureFolder, const game::PictureFile& file,
                                  int thumbnailSide, bool accentedCapitals)
{
    ++examinations;
    return {gameTextsOf(file.pictureName, accentedCapitals), nameProblems(file.pictureName),
            unheldCharacters(file), openAsTheGame(pictureFolder + file.fileName, thumbnailSide),
            controlCharacters(file)};
}

} // namespace manager
