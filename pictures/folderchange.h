// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manager's changes to the picture folder as commands of a QUndoStack: each one
// done, then undone and redone as often as the teacher likes. Nothing is lost on the
// way: a file that leaves the folder goes to the trash and comes back from it, and a
// step that would overwrite a file, or act on a file another program changed since,
// is refused with the reason while the folder stays as it is.

#include "picturefiles.h"

#include <QString>
#include <QUndoCommand>

#include <memory>
#include <optional>

namespace manager {

class FolderChange : public QUndoCommand {
public:
    // Undoes or redoes the change; empty when it went, else why not, and nothing
    // changed. The stack's own undo() and redo() that follow a success only move its
    // index, so that a refused step never moves it.
    QString tryUndo();
    QString tryRedo();
    void undo() final;
    void redo() final;
    // A question to ask the teacher before undoing, empty when there is none: a file to
    // bring back from the trash that another program changed since it went there.
    virtual QString undoQuestion() const { return {}; }

    // The picture to show after each step.
    const QString& fileNameAfterUndo() const { return afterUndo_; }
    const QString& fileNameAfterRedo() const { return afterRedo_; }

protected:
    FolderChange(const QString& text, QString pictureFolder, QString afterUndo, QString afterRedo);
    virtual QString undoChange() = 0;
    virtual QString redoChange() = 0;
    QString pathOf(const QString& fileName) const;

    QString pictureFolder_;
    QString afterUndo_;
    QString afterRedo_;

private:
    bool skipNext_ = true; // made by the action itself, which is done already
};

// `fileName` was added to `pictureFolder`.
std::unique_ptr<FolderChange> addedChange(const QString& pictureFolder, const QString& fileName);

// `fileName` was renamed to `newFileName`, with its recording beside it when
// `recordingExtension` (".wav") is not empty.
std::unique_ptr<FolderChange> renamedChange(const QString& pictureFolder, const QString& fileName,
                                            const QString& newFileName, const QString& recordingExtension);

// `fileName` (and its recording, as `done` tells) went to the trash.
std::unique_ptr<FolderChange> removedChange(const QString& pictureFolder, const QString& fileName,
                                            const QString& recordingPath, const ChangeResult& done);

// The picture `fileName` (and its recording at `recordingPath`, when `removed` took it)
// went to the trash, and the new picture `newFileName` of the same word came in.
std::unique_ptr<FolderChange> replacedChange(const QString& pictureFolder, const QString& fileName,
                                             const QString& recordingPath, const ChangeResult& removed,
                                             const QString& newFileName);

// `fileName` was replaced by a copy made for the game, the original put in the trash
// (`done`): Shrink and Fit to the Frame. `text` names the action.
std::unique_ptr<FolderChange> remadeChange(const QString& text, const QString& pictureFolder,
                                           const QString& fileName, const ChangeResult& done);

// The question undoQuestion asks for `path`, whose copy in the trash was changed.
QString changedInTrashQuestion(const QString& path);

// Why a step of undo or redo cannot take a file back out of the trash to `path`.
QString takeBackError(int systemError, const QString& path);

} // namespace manager
