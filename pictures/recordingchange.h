// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture's recorded word saved or removed, as a step of the manager's undo stack:
// undone, the recording the teacher replaced (or removed) comes back from the trash
// and the new one goes there; redone, the other way round.

#include "folderchange.h"
#include "trash.h"

#include <memory>
#include <optional>

namespace manager {

// The recording at `recordingPath` of the picture `pictureFileName` was saved; the one
// it replaced, if any, is `older` in the trash.
std::unique_ptr<FolderChange> recordingSavedChange(const QString& text, const QString& pictureFolder,
                                                   const QString& pictureFileName,
                                                   const QString& recordingPath,
                                                   const std::optional<TrashEntry>& older);

// The recording at `recordingPath` went to the trash as `removed`.
std::unique_ptr<FolderChange> recordingRemovedChange(const QString& text, const QString& pictureFolder,
                                                     const QString& pictureFileName,
                                                     const QString& recordingPath, const TrashEntry& removed);

} // namespace manager
