// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderchange.h"
#include "translations.h"

#include "toolkit/filepath.h"
#include "toolkit/filesystem.h"
#include "toolkit/filewriter.h"

#include <cerrno>
#include <utility>

namespace manager {

namespace {

QString shown(const QString& path)
{
    return shownPath(path);
}

// Which file `entry` holds in the trash.
std::optional<FileIdentity> identityInTrash(const TrashEntry& entry)
{
    return entry.file.isEmpty() ? std::nullopt : identityOf(tk::decodeFilePath(entry.file));
}

// The recording of the picture `fileName` with the extension `extension` (".wav").
QString recordingName(const QString& fileName, const QString& extension)
{
    return fileName.left(fileName.size() - 4) + extension;
}

// Why an undo or redo step leaves a file alone that another program changed after the
// step before it: no later look makes the step possible, so nothing is promised.
QString changedSinceTheStep(const QString& path, const std::optional<FileIdentity>& afterStep)
{
    if (!afterStep || !tk::pathExists(path) || identityOf(path) == afterStep)
        return changedSinceExamined(path, afterStep);
    return tr("%1 was changed by another program after this step, so it was left as it is; this step "
              "cannot be taken on the changed file.")
        .arg(shown(path));
}

class Added : public FolderChange {
public:
    Added(const QString& text, const QString& pictureFolder, const QString& fileName, const QImage& picture)
        : FolderChange(text, pictureFolder, {}, fileName), fileName_(fileName), picture_(picture)
    {
    }

private:
    QString redoChange() override
    {
        const QString path = pathOf(fileName_);
        if (!wasMade()) {
            if (const ChangeResult added = addPicture(picture_, pictureFolder_, fileName_); !added.ok())
                return added.error;
            picture_ = QImage(); // the file holds it now, and the trash will
            identity_ = identityOf(path);
            return {};
        }
        if (const int code = takeBackFromTrash(inTrash_, path); code != 0)
            return takeBackError(code, path);
        return {};
    }
    QString undoChange() override
    {
        const QString path = pathOf(fileName_);
        if (QString changed = changedSinceTheStep(path, identity_); !changed.isEmpty())
            return changed;
        const Trashing trashed = moveToTrash(path);
        if (!trashed.ok())
            return trashed.error;
        inTrash_ = trashed.entry;
        return {};
    }

    QString fileName_;
    QImage picture_;
    std::optional<FileIdentity> identity_;
    TrashEntry inTrash_;
};

class Renamed : public FolderChange {
public:
    Renamed(const QString& text, const QString& pictureFolder, const QString& from, const QString& to,
            const QString& extension, const std::optional<FileIdentity>& examined)
        : FolderChange(text, pictureFolder, from, to), from_(from), to_(to), extension_(extension),
          identity_(examined)
    {
    }

private:
    QString move(const QString& from, const QString& to)
    {
        const QString recording = extension_.isEmpty() ? QString() : pathOf(recordingName(from, extension_));
        if (wasMade())
            if (QString changed = changedSinceTheStep(pathOf(from), identity_); !changed.isEmpty())
                return changed;
        if (QString error = renamePicture(pathOf(from), to, recording, identity_).error; !error.isEmpty())
            return error;
        identity_ = identityOf(pathOf(to)); // a rename keeps it
        return {};
    }
    QString redoChange() override { return move(from_, to_); }
    QString undoChange() override { return move(to_, from_); }

    QString from_;
    QString to_;
    QString extension_;
    std::optional<FileIdentity> identity_;
};

class Removed : public FolderChange {
public:
    Removed(const QString& text, const QString& pictureFolder, const QString& fileName,
            const QString& recordingPath, const std::optional<FileIdentity>& examined)
        : FolderChange(text, pictureFolder, fileName, {}), fileName_(fileName), recordingPath_(recordingPath),
          withRecording_(!recordingPath.isEmpty()), identity_(examined)
    {
    }

    QString undoQuestion() const override
    {
        for (std::size_t i = 0; i < inTrash_.size(); ++i)
            if (identityInTrash(inTrash_[i]) != trashedIdentities_[i])
                return changedInTrashQuestion(i == 0 ? pathOf(fileName_) : recordingPath_);
        return {};
    }

private:
    QString redoChange() override
    {
        if (wasMade())
            if (QString changed = changedSinceTheStep(pathOf(fileName_), identity_); !changed.isEmpty())
                return changed;
        const ChangeResult removed =
            removePicture(pathOf(fileName_), withRecording_ ? recordingPath_ : QString(), identity_);
        if (!removed.ok())
            return removed.error;
        inTrash_ = removed.trashed;
        // What went, as it went: a recording named but not there is not looked for again.
        withRecording_ = inTrash_.size() > 1;
        trashedIdentities_.clear();
        for (const TrashEntry& entry : inTrash_)
            trashedIdentities_.push_back(identityInTrash(entry));
        return {};
    }
    QString undoChange() override
    {
        const QString paths[] = {pathOf(fileName_), recordingPath_};
        // The names are checked first, so that the picture never comes back alone.
        for (std::size_t i = 0; i < inTrash_.size(); ++i)
            if (tk::pathExists(paths[i]))
                return takeBackError(EEXIST, paths[i]);
        for (std::size_t i = 0; i < inTrash_.size(); ++i) {
            if (const int code = takeBackFromTrash(inTrash_[i], paths[i]); code != 0) {
                if (i > 0)
                    inTrash_[0] = moveToTrash(paths[0]).entry;
                return takeBackError(code, paths[i]);
            }
        }
        identity_ = identityOf(paths[0]);
        return {};
    }

    QString fileName_;
    QString recordingPath_;
    bool withRecording_;
    std::vector<TrashEntry> inTrash_;
    std::vector<std::optional<FileIdentity>> trashedIdentities_; // as they went to the trash
    std::optional<FileIdentity> identity_;
};

class Remade : public FolderChange {
public:
    Remade(const QString& text, const QString& pictureFolder, const QString& fileName,
           const std::optional<FileIdentity>& examined, const QRectF& keep)
        : FolderChange(text, pictureFolder, fileName, fileName), fileName_(fileName), identity_(examined),
          keep_(keep)
    {
    }

    QString undoQuestion() const override
    {
        return identityInTrash(other_) != otherIdentity_ ? changedInTrashQuestion(pathOf(fileName_))
                                                         : QString();
    }

private:
    QString redoChange() override
    {
        if (wasMade())
            return swap();
        const QString path = pathOf(fileName_);
        const ChangeResult remade = shrinkPicture(path, identity_, keep_);
        if (!remade.ok())
            return remade.error;
        other_ = remade.trashed.at(0);
        otherIdentity_ = identityInTrash(other_);
        identity_ = identityOf(path);
        return {};
    }
    QString undoChange() override { return swap(); }

    // The copy in the folder and the one in the trash change places.
    QString swap()
    {
        const QString path = pathOf(fileName_);
        if (QString changed = changedSinceTheStep(path, identity_); !changed.isEmpty())
            return changed;
        const Trashing trashed = moveToTrash(path);
        if (!trashed.ok())
            return trashed.error;
        if (const int code = takeBackFromTrash(other_, path); code != 0) {
            takeBackFromTrash(trashed.entry, path);
            return takeBackError(code, path);
        }
        other_ = trashed.entry;
        otherIdentity_ = identityInTrash(other_);
        identity_ = identityOf(path);
        return {};
    }

    QString fileName_;
    std::optional<FileIdentity> identity_;
    QRectF keep_;
    TrashEntry other_;
    std::optional<FileIdentity> otherIdentity_;
};

// Two changes as one: the old picture out, the new one in; each step all or nothing.
class Replaced : public FolderChange {
public:
    Replaced(const QString& text, const QString& pictureFolder, const QString& newFileName,
             std::unique_ptr<FolderChange> removed, std::unique_ptr<FolderChange> added)
        : FolderChange(text, pictureFolder, removed->fileNameAfterUndo(), newFileName),
          removed_(std::move(removed)), added_(std::move(added))
    {
    }

    QString undoQuestion() const override { return removed_->undoQuestion(); }

private:
    QString redoChange() override
    {
        if (QString error = removed_->tryRedo(); !error.isEmpty())
            return error;
        if (QString error = added_->tryRedo(); !error.isEmpty()) {
            removed_->tryUndo();
            return error;
        }
        return {};
    }
    QString undoChange() override
    {
        if (QString error = added_->tryUndo(); !error.isEmpty())
            return error;
        if (QString error = removed_->tryUndo(); !error.isEmpty()) {
            added_->tryRedo();
            return error;
        }
        return {};
    }

    std::unique_ptr<FolderChange> removed_;
    std::unique_ptr<FolderChange> added_;
};

} // namespace

FolderChange::FolderChange(const QString& text, QString pictureFolder, QString afterUndo, QString afterRedo,
                           bool made)
    : RefusableChange(text, made), pictureFolder_(std::move(pictureFolder)), afterUndo_(std::move(afterUndo)),
      afterRedo_(std::move(afterRedo))
{
}

QString FolderChange::pathOf(const QString& fileName) const
{
    return tk::pathInFolder(pictureFolder_, fileName);
}

QString changedInTrashQuestion(const QString& path)
{
    return tr("%1 was changed in the trash by another program since it went there. Bring back the changed "
              "file?")
        .arg(shown(path));
}

QString takeBackError(int systemError, const QString& path)
{
    if (systemError == EEXIST)
        return tr("%1 is in the folder again, so it was left as it is and nothing was overwritten. Rename "
                  "or remove it, then try once more.")
            .arg(shown(path));
    if (systemError == ENOENT)
        return tr("%1 is no longer in the trash.").arg(shown(path));
    return tr("Cannot bring back %1: %2").arg(shown(path), reasonOf(systemError));
}

std::unique_ptr<FolderChange> addChange(const QString& pictureFolder, const QString& fileName,
                                        const QImage& picture)
{
    // The texts are made here, outside the classes, so that lupdate finds them in the
    // context their tr() uses.
    return std::make_unique<Added>(tr("Add %1").arg(shown(fileName)), pictureFolder, fileName, picture);
}

std::unique_ptr<FolderChange> renameChange(const QString& pictureFolder, const QString& fileName,
                                           const QString& newFileName, const QString& recordingExtension,
                                           const std::optional<FileIdentity>& examined)
{
    return std::make_unique<Renamed>(tr("Rename %1 to %2").arg(shown(fileName), shown(newFileName)),
                                     pictureFolder, fileName, newFileName, recordingExtension, examined);
}

std::unique_ptr<FolderChange> removeChange(const QString& pictureFolder, const QString& fileName,
                                           const QString& recordingPath,
                                           const std::optional<FileIdentity>& examined)
{
    return std::make_unique<Removed>(tr("Move %1 to the trash").arg(shown(fileName)), pictureFolder, fileName,
                                     recordingPath, examined);
}

std::unique_ptr<FolderChange> replaceChange(const QString& pictureFolder, const QString& fileName,
                                            const QString& recordingPath,
                                            const std::optional<FileIdentity>& examined,
                                            const QString& newFileName, const QImage& picture)
{
    return std::make_unique<Replaced>(tr("Replace the picture of %1").arg(shown(newFileName)), pictureFolder,
                                      newFileName,
                                      removeChange(pictureFolder, fileName, recordingPath, examined),
                                      addChange(pictureFolder, newFileName, picture));
}

std::unique_ptr<FolderChange> remakeChange(const QString& text, const QString& pictureFolder,
                                           const QString& fileName,
                                           const std::optional<FileIdentity>& examined, const QRectF& keep)
{
    return std::make_unique<Remade>(text, pictureFolder, fileName, examined, keep);
}

} // namespace manager
