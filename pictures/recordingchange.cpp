// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingchange.h"
#include "wordrecorder.h"

#include "toolkit/filepath.h"

namespace manager {

namespace {

// Which recording is at `path` and which in the trash: each step swaps them. Either
// may be none (a first recording; a recording removed). A new recording (`wav`) is
// written by the first redo().
class RecordingSwap : public FolderChange {
public:
    RecordingSwap(const QString& text, const QString& pictureFolder, const QString& pictureFileName,
                  const QString& recordingPath, std::optional<TrashEntry> inTrash, bool atPath, bool made,
                  QByteArray wav = {})
        : FolderChange(text, pictureFolder, pictureFileName, pictureFileName, made), path_(recordingPath),
          inTrash_(std::move(inTrash)), atPath_(atPath), wav_(std::move(wav))
    {
    }

private:
    QString undoChange() override { return swap(); }
    QString redoChange() override
    {
        if (wasMade() || wav_.isEmpty())
            return swap();
        std::optional<TrashEntry> older;
        if (QString error = saveRecording(pathOf(afterRedo_), wav_, &older); !error.isEmpty())
            return error;
        atPath_ = true;
        inTrash_ = older;
        wav_.clear(); // the file holds it now, and the trash will
        return {};
    }

    // The one at the path to the trash, then the one in the trash to the path; the
    // first comes back if the second cannot.
    QString swap()
    {
        std::optional<TrashEntry> leaving;
        if (atPath_) {
            const Trashing trashed = moveToTrash(path_);
            if (!trashed.ok())
                return trashed.error;
            leaving = trashed.entry;
        }
        if (inTrash_) {
            if (const int code = takeBackFromTrash(*inTrash_, path_); code != 0) {
                if (leaving)
                    takeBackFromTrash(*leaving, path_);
                return takeBackError(code, path_);
            }
        }
        atPath_ = inTrash_.has_value();
        inTrash_ = leaving;
        return {};
    }

    QString path_;
    std::optional<TrashEntry> inTrash_;
    bool atPath_;
    QByteArray wav_;
};

} // namespace

std::unique_ptr<FolderChange> recordingSaveChange(const QString& text, const QString& pictureFolder,
                                                  const QString& pictureFileName, const QByteArray& wav)
{
    const QString picture = tk::pathInFolder(pictureFolder, pictureFileName);
    const QString recording = picture.left(picture.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".wav");
    // Where saveRecording writes it; the first redo() finds what was there before.
    return std::make_unique<RecordingSwap>(text, pictureFolder, pictureFileName, recording, std::nullopt,
                                           false, false, wav);
}

std::unique_ptr<FolderChange> recordingRemoveChange(const QString& text, const QString& pictureFolder,
                                                    const QString& pictureFileName,
                                                    const QString& recordingPath)
{
    return std::make_unique<RecordingSwap>(text, pictureFolder, pictureFileName, recordingPath, std::nullopt,
                                           true, false);
}

std::unique_ptr<FolderChange> recordingSavedChange(const QString& text, const QString& pictureFolder,
                                                   const QString& pictureFileName,
                                                   const QString& recordingPath,
                                                   const std::optional<TrashEntry>& older)
{
    return std::make_unique<RecordingSwap>(text, pictureFolder, pictureFileName, recordingPath, older, true,
                                           true);
}

std::unique_ptr<FolderChange> recordingRemovedChange(const QString& text, const QString& pictureFolder,
                                                     const QString& pictureFileName,
                                                     const QString& recordingPath, const TrashEntry& removed)
{
    return std::make_unique<RecordingSwap>(text, pictureFolder, pictureFileName, recordingPath, removed,
                                           false, true);
}

} // namespace manager
