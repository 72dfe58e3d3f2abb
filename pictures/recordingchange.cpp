// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordingchange.h"

namespace manager {

namespace {

// Which recording is at `path` and which in the trash: each step swaps them. Either
// may be none (a first recording; a recording removed).
class RecordingSwap : public FolderChange {
public:
    RecordingSwap(const QString& text, const QString& pictureFolder, const QString& pictureFileName,
                  const QString& recordingPath, std::optional<TrashEntry> inTrash, bool atPath)
        : FolderChange(text, pictureFolder, pictureFileName, pictureFileName), path_(recordingPath),
          inTrash_(std::move(inTrash)), atPath_(atPath)
    {
    }

private:
    QString undoChange() override { return swap(); }
    QString redoChange() override { return swap(); }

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
};

} // namespace

std::unique_ptr<FolderChange> recordingSavedChange(const QString& text, const QString& pictureFolder,
                                                   const QString& pictureFileName,
                                                   const QString& recordingPath,
                                                   const std::optional<TrashEntry>& older)
{
    return std::make_unique<RecordingSwap>(text, pictureFolder, pictureFileName, recordingPath, older, true);
}

std::unique_ptr<FolderChange> recordingRemovedChange(const QString& text, const QString& pictureFolder,
                                                     const QString& pictureFileName,
                                                     const QString& recordingPath, const TrashEntry& removed)
{
    return std::make_unique<RecordingSwap>(text, pictureFolder, pictureFileName, recordingPath, removed,
                                           false);
}

} // namespace manager
