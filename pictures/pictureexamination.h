// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game will find when it opens one picture file: read and decoded exactly as
// the game reads and decodes it, timed. Safe to run on any thread.

#include "nameproblems.h"
#include "picturefiles.h"
#include "wordname.h"

#include "game/picturebank.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace manager {

struct OpenedPicture {
    enum class Outcome {
        Shown,    // decoded: `size`, `decodeMilliseconds`, `thumbnail`
        Empty,    // a file of 0 bytes: the game shows nothing
        NotAFile, // a folder or another entry that is no regular file
        Failed,   // `message`: the game's error report, word for word
    };
    Outcome outcome = Outcome::Failed;
    QSize size;
    double decodeMilliseconds = 0;
    QString message;
    QImage thumbnail;
    std::optional<FileIdentity> identity; // the file that was examined
};

// The longest side, in pixels, of a picture that shows at once; a larger one takes a
// noticeable time at every first preview and is worth shrinking.
inline constexpr int kLargestQuickPicture = 1024;

// Reads and decodes the picture at `path` as the game does, with the game's outcome;
// `thumbnailSide` is the longest side of the thumbnail made of it, 0 for none (the
// quickest examination, for the command line).
OpenedPicture openAsTheGame(const QString& path, int thumbnailSide);

// The characters of a file name that the game's Windows-1252 texts cannot hold (and
// turn into "?"); none for a name taken byte for byte. Control characters are told
// apart, by controlCharacters.
QString unheldCharacters(const game::PictureFile& file);
// The control characters of a file name (C0, DEL, C1, the line and paragraph
// separators), each once, as the game reads the name: it turns each into "?".
QString controlCharacters(const game::PictureFile& file);

// Everything the manager tells of one entry of the picture folder, apart from what
// only the whole folder tells (the same word twice).
struct PictureExamination {
    GameTexts texts;
    std::vector<NameProblem> nameProblems;
    QString unheldCharacters;
    OpenedPicture opened;
    QString controlCharacters;
};
// `accentedCapitals`: the texts as a folder whose board writes accented capitals shows them.
PictureExamination examinePicture(const QString& pictureFolder, const game::PictureFile& file,
                                  int thumbnailSide, bool accentedCapitals = false);

namespace testing {
// How many pictures examinePicture has examined since the program started.
int examinationCount();
} // namespace testing

} // namespace manager
