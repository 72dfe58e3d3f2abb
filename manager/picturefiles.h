// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manager's changes to the picture folder. None of them loses a teacher's file:
// new pictures are written through QSaveFile and never over an existing name, names
// change by one atomic rename that never replaces a file, and pictures leave the
// folder only into the desktop's trash.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace manager {

// Empty when the change was made; else why not, in plain words with the system's
// own reason, and the folder is as it was.
struct Change {
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// A picture of any format Qt reads, from a file of at most 64 MiB or from bytes,
// turned upright by its EXIF orientation. A null image and `error` on failure.
QImage readPictureUpright(const QString& path, QString* error);
QImage readPictureUpright(const QByteArray& bytes, QString* error);

// `picture` with its longest side at most kLargestQuickPicture pixels; a smaller
// picture is never enlarged. Transparent parts become white.
QImage pictureForGame(const QImage& picture);

// The JPEG file the game reads for `picture` (already sized by pictureForGame).
QByteArray encodeGameJpeg(const QImage& picture);

// Writes `picture` as a JPEG named `fileName` into `pictureFolder`, made for the
// game by pictureForGame. Refused when the name is taken.
Change addPicture(const QImage& picture, const QString& pictureFolder, const QString& fileName);

// Gives the picture at `path` the name `newFileName` in the same folder. The teacher's
// recording of its word (`recording`, the path of an existing .wav, .ogg or .mp3, or
// empty) follows it; when it cannot, the picture keeps its old name too.
Change renamePicture(const QString& path, const QString& newFileName, const QString& recording = {});

// Moves the picture at `path` to the trash, and its recording with it.
Change removePicture(const QString& path, const QString& recording = {});

// Replaces the picture at `path` by a copy made for the game by pictureForGame; the
// original goes to the trash.
Change shrinkPicture(const QString& path);

} // namespace manager
