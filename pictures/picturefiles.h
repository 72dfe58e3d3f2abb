// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manager's changes to the picture folder. None of them loses a teacher's file:
// new pictures are written whole under a temporary name and put in place in one step,
// never over an existing name; names change by one rename that never replaces a file;
// pictures leave the folder only into the desktop's trash. Paths are the lossless
// QStrings of tk::decodeFilePath, so names whose bytes are not UTF-8 work alike.

#include "trash.h"

#include "toolkit/filewriter.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace manager {

// Empty when the change was made; else why not, in plain words with the system's
// own reason, and the folder is as it was.
struct ChangeResult {
    ChangeResult(QString why = {}, std::vector<TrashEntry> inTrash = {})
        : error(std::move(why)), trashed(std::move(inTrash))
    {
    }
    QString error;
    std::vector<TrashEntry> trashed; // what the change put in the trash, picture first
    bool ok() const { return error.isEmpty(); }
};

// The system's reason for the failure `systemError` (an errno), in plain words: a full
// disk says so.
QString reasonOf(int systemError);

// A path as the manager's own messages show it: tk::displayFilePath, with a doubled
// separator (a program folder ending in "/" before "/immagini/") written once. The
// game's own messages, quoted word for word, keep theirs.
QString shownPath(const QString& path);

// Writes `bytes` as the file `path` whole and in one step (tk::PendingFile), or says
// why not: Beside refuses a name that is taken, Over replaces what is there.
ChangeResult writeWholeFile(const QString& path, const QByteArray& bytes, tk::PendingFile::Place place);

// Which file a name held when it was examined: an action on the name first checks
// that it still holds that file, so that two managers on one folder, or a file
// manager, cannot make it act on a file nobody looked at.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
std::optional<FileIdentity> identityOf(const QString& path);

// Why an action on `path` may not go on: the file was changed or replaced since it was
// examined (`examined`), or is gone; empty when it is the file examined, or when
// nothing was examined.
QString changedSinceExamined(const QString& path, const std::optional<FileIdentity>& examined);

// A picture of any format Qt reads, from a file of at most 64 MiB or from bytes,
// turned upright by its EXIF orientation. With `longestSide`, a larger picture is
// decoded straight to that size (a JPEG by libjpeg's scaling, which is much cheaper
// than a full decode), so that photos of up to 64 megapixels are read. A null image
// and `error` on failure.
QImage readPictureUpright(const QString& path, QString* error, int longestSide = 0);
QImage readPictureUpright(const QByteArray& bytes, QString* error, int longestSide = 0);

// `picture` as the manager saves it for the game: brought within kLargestQuickPicture
// pixels (a smaller picture is never enlarged) and padded with white, centred, to the
// proportions of the game's picture area, so that the game's stretch keeps its shape;
// nothing of it is cut. Transparent parts become white.
QImage pictureForGame(const QImage& picture);

// The size a picture of `size` is padded to: the picture area's proportions, the
// picture whole inside.
QSize paddedToFrame(QSize size);

// Whether the game draws a picture of `size` noticeably out of shape: larger than the
// frame at the design size, so stretched, and its proportions more than 10 % from
// the picture area's.
bool looksSquashedInGame(QSize size);

// The JPEG file the game reads for `picture` (already sized by pictureForGame).
QByteArray encodeGameJpeg(const QImage& picture);

// Writes `picture` as a JPEG named `fileName` into `pictureFolder`, made for the
// game by pictureForGame. Refused when the name is taken.
ChangeResult addPicture(const QImage& picture, const QString& pictureFolder, const QString& fileName);

// Gives the picture at `path` the name `newFileName` in the same folder. The teacher's
// recording of its word (`recording`, the path of an existing .wav, .ogg or .mp3, or
// empty) follows it; when it cannot, the picture keeps its old name too. With
// `examined`, refused when the file is no longer the one examined.
ChangeResult renamePicture(const QString& path, const QString& newFileName, const QString& recording = {},
                           const std::optional<FileIdentity>& examined = {});

// Moves the picture at `path` to the trash, and its recording with it.
ChangeResult removePicture(const QString& path, const QString& recording = {},
                           const std::optional<FileIdentity>& examined = {});

// Replaces the picture at `path` by a copy made for the game by pictureForGame (so
// smaller and fitted to the frame), the original kept in the trash. The smaller copy is written first under a
// temporary name, the original is then put in the trash while it stays in place, and the copy takes its place
// in one rename: whenever the program stops, the folder holds the original or the copy.
// With `keep` (a part of the upright picture, in fractions of its width and height),
// only that part is kept: Crop to the Frame.
ChangeResult shrinkPicture(const QString& path, const std::optional<FileIdentity>& examined = {},
                           const QRectF& keep = {});

namespace testing {
// Called between the steps of the changes that take more than one ("written",
// "trashed", "replaced", "copied", "entry written"): a test stops the program there.
using StepHook = void (*)(std::string_view step);
void setStepHook(StepHook hook);
} // namespace testing

// Calls the test's step hook, if any.
void passStep(std::string_view step);

} // namespace manager
