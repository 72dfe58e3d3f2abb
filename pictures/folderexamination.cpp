// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderexamination.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPair>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace manager {

FolderExamination::FolderExamination(int thumbnailSide, QObject* parent)
    : QObject(parent), thumbnailSide_(thumbnailSide)
{
    batch_.setSingleShot(true);
    batch_.setInterval(40);
    connect(&batch_, &QTimer::timeout, this, [this] { takeExaminations(false); });
}

FolderExamination::~FolderExamination()
{
    stop();
}

void FolderExamination::stop()
{
    if (watcher_) {
        watcher_->disconnect(this);
        watcher_->cancel();
        watcher_->waitForFinished();
        watcher_->deleteLater();
        watcher_ = nullptr;
    }
    for (const std::shared_ptr<OwnExaminations>& batch : std::exchange(ownExaminations_, {}))
        batch->future.cancel();
    arrived_.clear();
    arrivedOwn_.clear();
    batch_.stop();
    pendingOwn_ = 0;
    complete_ = true;
}

std::vector<game::PictureFile> FolderExamination::list(const QString& programFolder)
{
    stop();
    ++listing_;
    folder_ = programFolder;
    known_.clear();
    nameInBatch_.clear();
    std::vector<game::PictureFile> files = game::ScanPictureFiles(programFolder);
    known_.reserve(static_cast<qsizetype>(files.size()));
    for (const game::PictureFile& file : files)
        known_.insert(file.fileName, Known{file, {}, {}, kNotInBatch, 0});
    return files;
}

void FolderExamination::examine(const std::vector<game::PictureFile>& files)
{
    nameInBatch_.clear();
    nameInBatch_.reserve(files.size());
    std::vector<game::PictureFile> toExamine;
    toExamine.reserve(files.size());
    for (const game::PictureFile& file : files) {
        const auto known = known_.find(file.fileName);
        if (known == known_.end())
            continue;
        known->batchIndex = nameInBatch_.size();
        nameInBatch_.push_back(file.fileName);
        toExamine.push_back(file);
    }
    complete_ = toExamine.empty();
    if (complete_)
        return;
    watcher_ = new QFutureWatcher<std::shared_ptr<PictureExamination>>(this);
    connect(watcher_, &QFutureWatcherBase::resultReadyAt, this, [this](int index) {
        arrived_.push_back(index);
        arrive();
    });
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        complete_ = true;
        takeExaminations(true);
    });
    watcher_->setFuture(QtConcurrent::mapped(
        &pool_, std::move(toExamine),
        [folder = game::pictureFolderOf(folder_), side = thumbnailSide_](const game::PictureFile& file) {
            return std::make_shared<PictureExamination>(examinePicture(folder, file, side));
        }));
}

void FolderExamination::arrive()
{
    if (!batch_.isActive())
        batch_.start();
}

void FolderExamination::takeExaminations(bool finished)
{
    batch_.stop();
    std::vector<ExaminedPicture> taken;
    for (const auto& [batch, index] : std::exchange(arrivedOwn_, {})) {
        --pendingOwn_;
        const std::size_t i = static_cast<std::size_t>(index);
        const auto known = known_.find(batch->fileNames[i]);
        // Removed meanwhile, or examined again since.
        if (known == known_.end() || known->pending != batch->generations[i])
            continue;
        known->pending = 0;
        PictureExamination examination = std::move(*batch->future.resultAt(index));
        known->examined = examination.opened.identity;
        taken.push_back({batch->fileNames[i], std::move(examination)});
    }
    for (const int index : std::exchange(arrived_, {})) {
        const QString& fileName = nameInBatch_.at(static_cast<std::size_t>(index));
        const auto known = fileName.isNull() ? known_.end() : known_.find(fileName);
        // Its file was removed meanwhile, or is being examined again on its own.
        if (known == known_.end() || known->pending != 0)
            continue;
        PictureExamination examination = std::move(*watcher_->resultAt(index));
        known->examined = examination.opened.identity;
        taken.push_back({fileName, std::move(examination)});
    }
    if (!taken.empty() || finished)
        emit examined(taken);
}

FolderChanges FolderExamination::compare()
{
    FolderChanges changes;
    const QString pictureFolder = game::pictureFolderOf(folder_);
    struct Listed {
        game::PictureFile file;
        std::optional<FileIdentity> identity;
    };
    std::vector<Listed> added;
    QSet<QString> seen;
    for (game::PictureFile& file : game::ScanPictureFiles(folder_)) {
        const std::optional<FileIdentity> identity = manager::identityOf(pictureFolder + file.fileName);
        const auto known = known_.find(file.fileName);
        if (known == known_.end()) {
            added.push_back({std::move(file), identity});
            continue;
        }
        seen.insert(file.fileName);
        const std::optional<FileIdentity> before = identityBefore(*known);
        known->listed = identity;
        if (before && identity != before)
            changes.changed.push_back(file.fileName);
    }
    std::vector<QString> gone;
    if (seen.size() != known_.size())
        for (auto known = known_.cbegin(); known != known_.cend(); ++known)
            if (!seen.contains(known.key()))
                gone.push_back(known.key());
    // A name gone and a name come with the same file: renamed, and its row stays.
    if (!added.empty() && !gone.empty()) {
        QHash<QPair<quint64, quint64>, std::size_t> addedFile; // (device, inode) -> its index in `added`
        for (std::size_t i = 0; i < added.size(); ++i)
            if (added[i].identity)
                addedFile.insert({added[i].identity->device, added[i].identity->inode}, i);
        std::vector<bool> taken(added.size(), false);
        std::vector<QString> stillGone;
        for (QString& name : gone) {
            const std::optional<FileIdentity> before = identityBefore(known_.value(name));
            const auto same =
                before ? addedFile.constFind({before->device, before->inode}) : addedFile.cend();
            if (same == addedFile.cend() || taken[*same]) {
                stillGone.push_back(std::move(name));
                continue;
            }
            taken[*same] = true;
            Listed& listed = added[*same];
            Known known = known_.take(name);
            known.file = listed.file;
            known.listed = listed.identity;
            if (known.batchIndex != kNotInBatch)
                nameInBatch_[known.batchIndex] = listed.file.fileName;
            known_.insert(listed.file.fileName, known);
            changes.renamed.emplace_back(std::move(name), std::move(listed.file));
        }
        gone = std::move(stillGone);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < added.size(); ++i) {
            if (taken[i])
                continue;
            if (kept != i)
                added[kept] = std::move(added[i]);
            ++kept;
        }
        added.resize(kept);
    }
    for (QString& name : gone) {
        const Known known = known_.take(name);
        if (known.batchIndex != kNotInBatch)
            nameInBatch_[known.batchIndex] = QString();
        changes.removed.push_back(std::move(name));
    }
    std::vector<QString> toExamine = changes.changed;
    for (const auto& [before, file] : changes.renamed)
        toExamine.push_back(file.fileName);
    for (Listed& listed : added) {
        known_.insert(listed.file.fileName,
                      Known{listed.file, listed.identity, std::nullopt, kNotInBatch, 0});
        toExamine.push_back(listed.file.fileName);
        changes.added.push_back(std::move(listed.file));
    }
    examineAgain(toExamine);
    return changes;
}

// Files added, renamed or changed after the folder was listed: all of them in one
// task of the pool, their results handed over as they arrive, a batch a few times a
// second.
void FolderExamination::examineAgain(const std::vector<QString>& fileNames)
{
    if (fileNames.empty())
        return;
    auto batch = std::make_shared<OwnExaminations>();
    std::vector<game::PictureFile> files;
    files.reserve(fileNames.size());
    for (const QString& fileName : fileNames) {
        const auto known = known_.find(fileName);
        if (known == known_.end())
            continue;
        known->pending = ++examinationsStarted_;
        batch->fileNames.push_back(fileName);
        batch->generations.push_back(known->pending);
        files.push_back(known->file);
    }
    pendingOwn_ += static_cast<int>(files.size());
    auto* watcher = new QFutureWatcher<std::shared_ptr<PictureExamination>>(this);
    connect(watcher, &QFutureWatcherBase::resultReadyAt, this, [this, batch, listing = listing_](int index) {
        if (listing != listing_)
            return;
        arrivedOwn_.emplace_back(batch, index);
        arrive();
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, batch, listing = listing_] {
        watcher->deleteLater();
        std::erase(ownExaminations_, batch);
        if (listing == listing_)
            takeExaminations(false);
    });
    batch->future = QtConcurrent::mapped(
        &pool_, std::move(files),
        [folder = game::pictureFolderOf(folder_), side = thumbnailSide_](const game::PictureFile& file) {
            return std::make_shared<PictureExamination>(examinePicture(folder, file, side));
        });
    ownExaminations_.push_back(batch);
    watcher->setFuture(batch->future);
}

void FolderExamination::waitUntilExamined()
{
    while (examining()) {
        if (watcher_ && !complete_)
            watcher_->waitForFinished();
        else
            pool_.waitForDone();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

} // namespace manager
