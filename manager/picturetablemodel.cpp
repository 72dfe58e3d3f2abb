// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturetablemodel.h"

#include "syllables/hyphenator.h"
#include "toolkit/application.h"
#include "toolkit/filepath.h"
#include "toolkit/text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace manager {

PictureTableModel::PictureTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    batch_.setSingleShot(true);
    batch_.setInterval(40);
    connect(&batch_, &QTimer::timeout, this, &PictureTableModel::takeExaminations);
}

PictureTableModel::~PictureTableModel()
{
    if (watcher_) {
        watcher_->cancel();
        watcher_->waitForFinished();
    }
}

void PictureTableModel::listPending()
{
    if (folderToList_)
        setFolder(*folderToList_);
}

void PictureTableModel::setFolder(const QString& programFolder)
{
    folderToList_.reset();
    if (watcher_) {
        watcher_->disconnect(this);
        watcher_->cancel();
        watcher_->waitForFinished();
        watcher_->deleteLater();
        watcher_ = nullptr;
    }
    for (const std::shared_ptr<OwnExaminations>& batch : std::exchange(ownExaminations_, {}))
        batch->future.cancel();
    arrivedOwn_.clear();
    beginResetModel();
    folder_ = programFolder;
    entries_.clear();
    arrived_.clear();
    thumbnails_.clear();
    thumbnailsAsked_.clear();
    batch_.stop();
    examined_ = ready_ = withProblems_ = 0;
    std::vector<game::PictureFile> files = game::ScanPictureFiles(programFolder);
    entries_.reserve(files.size());
    for (game::PictureFile& file : files) {
        Entry entry;
        entry.shownName = tk::displayFilePath(file.fileName);
        entry.file = std::move(file);
        entry.batchIndex = entries_.size();
        entries_.push_back(std::move(entry));
    }
    // Examined in the order the table shows them, so the rows in view fill in first.
    sortEntries();
    rowOfBatchIndex_.assign(entries_.size(), 0);
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        entries_[row].batchIndex = row;
        rowOfBatchIndex_[row] = row;
    }
    indexNames();
    pendingExaminations_ = 0;
    ++listing_;
    complete_ = entries_.empty();
    endResetModel();

    if (!complete_) {
        watcher_ = new QFutureWatcher<std::shared_ptr<PictureExamination>>(this);
        connect(watcher_, &QFutureWatcherBase::resultReadyAt, this, [this](int row) {
            arrived_.push_back(row);
            if (!batch_.isActive())
                batch_.start();
        });
        connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
            takeExaminations();
            complete_ = true;
            settle();
        });
        std::vector<game::PictureFile> toExamine;
        toExamine.reserve(entries_.size());
        for (const Entry& entry : entries_)
            toExamine.push_back(entry.file);
        watcher_->setFuture(QtConcurrent::mapped(
            &pool_, std::move(toExamine),
            [folder = game::pictureFolderOf(programFolder)](const game::PictureFile& file) {
                return std::make_shared<PictureExamination>(examinePicture(folder, file, kThumbnailSide));
            }));
    }
    emit progress(0, rowCount());
    emit summaryChanged();
}

void PictureTableModel::takeExaminations()
{
    batch_.stop();
    if (arrived_.empty() && arrivedOwn_.empty())
        return;
    if (!arrivedOwn_.empty()) {
        for (const auto& [batch, index] : std::exchange(arrivedOwn_, {})) {
            --pendingExaminations_;
            const std::size_t i = static_cast<std::size_t>(index);
            const int row = rowOfFile(batch->fileNames[i]);
            if (row < 0 || entries_[static_cast<std::size_t>(row)].pending != batch->generations[i])
                continue;
            Entry& done = entries_[static_cast<std::size_t>(row)];
            count(done, -1);
            done.pending = 0;
            done.examination = std::move(*batch->future.resultAt(index));
            QImage& thumbnail = done.examination->opened.thumbnail;
            if (!thumbnail.isNull())
                thumbnails_.insert(done.file.fileName, new QPixmap(QPixmap::fromImage(thumbnail)));
            thumbnail = QImage();
            done.problems = findProblems(done);
            count(done, +1);
            rowChanged(row);
        }
        settle();
    }
    if (arrived_.empty())
        return;
    for (int index : std::exchange(arrived_, {})) {
        const std::size_t at = rowOfBatchIndex_.at(static_cast<std::size_t>(index));
        // Its file was removed meanwhile, or is being examined again on its own.
        if (at == kNotInBatch || entries_.at(at).pending != 0)
            continue;
        const auto row = static_cast<int>(at);
        Entry& entry = entries_.at(at);
        entry.examination = std::move(*watcher_->resultAt(index));
        QImage& thumbnail = entry.examination->opened.thumbnail;
        if (!thumbnail.isNull())
            thumbnails_.insert(entry.file.fileName, new QPixmap(QPixmap::fromImage(thumbnail)));
        thumbnail = QImage();
        entry.problems = findProblems(entry);
        count(entry, +1);
        rowChanged(row);
    }
    emit progress(examined_, rowCount());
    emit summaryChanged();
}

// Only the whole folder tells which files give the same solved word. Rows whose
// company changed are told again.
void PictureTableModel::compareWords()
{
    QHash<QString, std::vector<std::size_t>> byWord; // solved word -> its rows
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].examination)
            byWord[entries_[row].examination->texts.word].push_back(row);
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        Entry& entry = entries_[row];
        QStringList sameWordAs;
        int more = 0;
        if (entry.examination) {
            const std::vector<std::size_t>& rows = byWord[entry.examination->texts.word];
            // A few of the others by name, so that a folder of many alike stays readable.
            for (std::size_t other : rows)
                if (other != row && sameWordAs.size() < kSameWordNamesShown)
                    sameWordAs.append(entries_[other].shownName);
            more = static_cast<int>(rows.size()) - 1 - static_cast<int>(sameWordAs.size());
        }
        if (sameWordAs == entry.sameWordAs && more == entry.sameWordMore)
            continue;
        count(entry, -1);
        entry.sameWordAs = std::move(sameWordAs);
        entry.sameWordMore = more;
        entry.problems = findProblems(entry);
        count(entry, +1);
        rowChanged(static_cast<int>(row));
    }
}

// The counts follow each row's change: a row's examination or problems are changed
// between count(entry, -1) and count(entry, +1).
void PictureTableModel::count(const Entry& entry, int sign)
{
    if (!entry.examination)
        return;
    examined_ += sign;
    (entry.problems.isEmpty() ? ready_ : withProblems_) += sign;
}

// Once every row is examined: the same words found and the rows put in the order of a
// sort by what the examination tells. Sooner, rows would jump about while the teacher
// looks.
void PictureTableModel::settle()
{
    if (!examining()) {
        compareWords();
        if (sortColumn_ != FileName)
            sort(sortColumn_, sortOrder_);
    }
    emit progress(examining() ? examined_ : rowCount(), rowCount());
    emit summaryChanged();
}

void PictureTableModel::reindex()
{
    std::fill(rowOfBatchIndex_.begin(), rowOfBatchIndex_.end(), kNotInBatch);
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].batchIndex != kNotInBatch)
            rowOfBatchIndex_.at(entries_[row].batchIndex) = row;
    indexNames();
}

void PictureTableModel::indexNames()
{
    rowOfName_.clear();
    rowOfName_.reserve(static_cast<qsizetype>(entries_.size()));
    for (std::size_t row = 0; row < entries_.size(); ++row)
        rowOfName_.insert(entries_[row].file.fileName, static_cast<int>(row));
}

// Rows examined on their own, for files added, renamed or changed after the folder
// was listed: all of them in one task of the pool, their rows filled in as the
// results arrive, a batch a few times a second.
void PictureTableModel::examineRows(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    auto batch = std::make_shared<OwnExaminations>();
    std::vector<game::PictureFile> files;
    files.reserve(static_cast<std::size_t>(fileNames.size()));
    for (const QString& fileName : fileNames) {
        const int row = rowOfFile(fileName);
        if (row < 0)
            continue;
        Entry& entry = entries_[static_cast<std::size_t>(row)];
        entry.pending = ++examinationsStarted_;
        thumbnails_.remove(fileName);
        batch->fileNames.push_back(fileName);
        batch->generations.push_back(entry.pending);
        files.push_back(entry.file);
    }
    pendingExaminations_ += static_cast<int>(files.size());
    auto* watcher = new QFutureWatcher<std::shared_ptr<PictureExamination>>(this);
    connect(watcher, &QFutureWatcherBase::resultReadyAt, this, [this, batch, listing = listing_](int index) {
        if (listing != listing_)
            return;
        arrivedOwn_.emplace_back(batch, index);
        if (!batch_.isActive())
            batch_.start();
    });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, batch, listing = listing_] {
        watcher->deleteLater();
        std::erase(ownExaminations_, batch);
        if (listing == listing_)
            takeExaminations();
    });
    batch->future = QtConcurrent::mapped(
        &pool_, std::move(files), [folder = game::pictureFolderOf(folder_)](const game::PictureFile& file) {
            return std::make_shared<PictureExamination>(examinePicture(folder, file, kThumbnailSide));
        });
    ownExaminations_.push_back(batch);
    watcher->setFuture(batch->future);
}

// Into the place the present sort gives it.
void PictureTableModel::insertEntry(Entry entry)
{
    const SortKey key = sortKeyOf(entry);
    const auto at =
        std::upper_bound(entries_.begin(), entries_.end(), key,
                         [this](const SortKey& k, const Entry& e) { return sortsBefore(k, sortKeyOf(e)); });
    const auto row = static_cast<int>(at - entries_.begin());
    beginInsertRows({}, row, row);
    entries_.insert(at, std::move(entry));
    endInsertRows();
}

void PictureTableModel::refresh()
{
    if (folderToList_) {
        listPending();
        return;
    }
    const QString pictureFolder = game::pictureFolderOf(folder_);
    struct Listed {
        game::PictureFile file;
        std::optional<FileIdentity> identity;
    };
    std::vector<Listed> added;
    std::vector<bool> seen(entries_.size(), false);
    QStringList toExamine;
    const auto identityBefore = [](const Entry& e) {
        return e.listed ? e.listed : e.examination ? e.examination->opened.identity : std::nullopt;
    };
    for (game::PictureFile& file : game::ScanPictureFiles(folder_)) {
        const std::optional<FileIdentity> identity = manager::identityOf(pictureFolder + file.fileName);
        const int found = rowOfFile(file.fileName);
        if (found < 0) {
            added.push_back({std::move(file), identity});
            continue;
        }
        Entry& entry = entries_[static_cast<std::size_t>(found)];
        seen[static_cast<std::size_t>(found)] = true;
        const std::optional<FileIdentity> before = identityBefore(entry);
        entry.listed = identity;
        if (before && identity != before)
            toExamine.append(entry.file.fileName);
    }
    // A name gone and a name come with the same file: renamed, and its row stays.
    if (!added.empty() && std::find(seen.begin(), seen.end(), false) != seen.end()) {
        QHash<QPair<quint64, quint64>, std::size_t> addedFile; // (device, inode) -> its index in `added`
        for (std::size_t i = 0; i < added.size(); ++i)
            if (added[i].identity)
                addedFile.insert({added[i].identity->device, added[i].identity->inode}, i);
        std::vector<bool> taken(added.size(), false);
        for (std::size_t row = 0; row < entries_.size(); ++row) {
            const std::optional<FileIdentity> before = identityBefore(entries_[row]);
            if (seen[row] || !before)
                continue;
            const auto same = addedFile.constFind({before->device, before->inode});
            if (same == addedFile.cend() || taken[*same])
                continue;
            Listed& listed = added[*same];
            taken[*same] = true;
            Entry& entry = entries_[row];
            if (QPixmap* thumbnail = thumbnails_.take(entry.file.fileName))
                thumbnails_.insert(listed.file.fileName, thumbnail);
            entry.file = std::move(listed.file);
            entry.shownName = tk::displayFilePath(entry.file.fileName);
            entry.listed = listed.identity;
            seen[row] = true;
            toExamine.append(entry.file.fileName);
            emit dataChanged(index(static_cast<int>(row), FileName), index(static_cast<int>(row), FileName));
        }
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
    // Rows gone, a run of neighbours at a time.
    for (std::size_t end = entries_.size(); end > 0;) {
        if (seen[end - 1]) {
            --end;
            continue;
        }
        std::size_t begin = end - 1;
        while (begin > 0 && !seen[begin - 1])
            --begin;
        beginRemoveRows({}, static_cast<int>(begin), static_cast<int>(end - 1));
        for (std::size_t row = begin; row < end; ++row) {
            count(entries_[row], -1);
            thumbnails_.remove(entries_[row].file.fileName);
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(begin),
                       entries_.begin() + static_cast<std::ptrdiff_t>(end));
        endRemoveRows();
        end = begin;
    }
    const auto entryOf = [](Listed& listed) {
        Entry entry;
        entry.shownName = tk::displayFilePath(listed.file.fileName);
        entry.file = std::move(listed.file);
        entry.listed = listed.identity;
        return entry;
    };
    for (const Listed& listed : added)
        toExamine.append(listed.file.fileName);
    if (added.size() == 1) {
        insertEntry(entryOf(added.front()));
    } else if (!added.empty()) {
        // Many at once (a folder copied in): added at the end in one step, then put in
        // order in one sort, which a view follows keeping its selection. Each in its
        // place would move the rows below it, once for every file.
        const auto first = static_cast<int>(entries_.size());
        beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
        entries_.reserve(entries_.size() + added.size());
        for (Listed& listed : added)
            entries_.push_back(entryOf(listed));
        endInsertRows();
        sort(sortColumn_, sortOrder_);
    }
    reindex();
    examineRows(toExamine);
    settle();
}

void PictureTableModel::rowChanged(int row)
{
    // Not the file name: a table sorted by name need not sort again.
    emit dataChanged(index(row, Thumbnail), index(row, Thumbnail));
    emit dataChanged(index(row, Tile), index(row, Problems));
}

// A row shown again after its thumbnail was let go: made again on the examinations'
// threads, and shown when it is there.
void PictureTableModel::makeThumbnail(const Entry& entry) const
{
    const QString fileName = entry.file.fileName;
    if (thumbnailsAsked_.contains(fileName))
        return;
    thumbnailsAsked_.insert(fileName);
    auto* watcher = new QFutureWatcher<QImage>(const_cast<PictureTableModel*>(this));
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, fileName, folder = folder_] {
        watcher->deleteLater();
        thumbnailsAsked_.remove(fileName);
        const QImage thumbnail = watcher->result();
        const int row = rowOfFile(fileName);
        if (folder != folder_ || row < 0 || thumbnail.isNull())
            return;
        thumbnails_.insert(fileName, new QPixmap(QPixmap::fromImage(thumbnail)));
        emit const_cast<PictureTableModel*>(this)->dataChanged(index(row, Thumbnail), index(row, Thumbnail));
    });
    watcher->setFuture(
        QtConcurrent::run(const_cast<QThreadPool*>(&pool_), [path = pathOf(rowOfFile(fileName))] {
            return openAsTheGame(path, kThumbnailSide).thumbnail;
        }));
}

void PictureTableModel::waitUntilExamined()
{
    listPending();
    while (examining()) {
        if (watcher_ && !complete_)
            watcher_->waitForFinished();
        else
            pool_.waitForDone();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

QString PictureTableModel::pathOf(int row) const
{
    return game::pictureFolderOf(folder_) + entry(row).file.fileName;
}

int PictureTableModel::rowOfFile(const QString& fileName) const
{
    return rowOfName_.value(fileName, -1);
}

bool PictureTableModel::isOversized(int row) const
{
    const std::optional<PictureExamination>& examination = entry(row).examination;
    return examination && examination->opened.outcome == OpenedPicture::Outcome::Shown &&
           std::max(examination->opened.size.width(), examination->opened.size.height()) >
               kLargestQuickPicture;
}

bool PictureTableModel::isSquashed(int row) const
{
    const std::optional<PictureExamination>& examination = entry(row).examination;
    return examination && examination->opened.outcome == OpenedPicture::Outcome::Shown &&
           looksSquashedInGame(examination->opened.size);
}

std::optional<FileIdentity> PictureTableModel::identityOf(int row) const
{
    const std::optional<PictureExamination>& examination = entry(row).examination;
    return examination ? examination->opened.identity : std::nullopt;
}

// Each problem says what the child will see, then the action that mends it.
QString PictureTableModel::nameProblemText(const NameProblem& problem, const Entry& e,
                                           const QString& language)
{
    const QString text = tk::fromWindows1252(problem.text);
    const QString rename = tr("Choose Rename… and type the word again in syllables.");
    switch (problem.kind) {
    case NameProblem::Kind::NoMarkers: {
        // The word the name seems to hold, in the syllables suggested for it.
        QString word = e.shownName.left(e.shownName.lastIndexOf(QLatin1Char('.')));
        word.remove(QRegularExpression(QStringLiteral("[\\[\\]0-9]")));
        const QString typed = syllables::suggestion(word, language);
        return typed.isEmpty()
                   ? tr("The name does not say the syllables, so the tile is empty: %1").arg(rename)
                   : tr("The name does not say the syllables, so the tile is empty: choose Rename… and type "
                        "%1.")
                         .arg(typed);
    }
    case NameProblem::Kind::MarkersOutOfOrder:
        return tr("The syllables are numbered out of order, so the word comes out jumbled. %1").arg(rename);
    case NameProblem::Kind::MarkerRepeated:
        return tr("The syllable number [%1] stands twice, so a syllable is lost from the tile. %2")
            .arg(problem.marker)
            .arg(rename);
    case NameProblem::Kind::MarkerMissing:
        return tr("The syllable number [%1] is missing, so the tile is wrong. %2")
            .arg(problem.marker)
            .arg(rename);
    case NameProblem::Kind::TooManySyllables:
        return tr("More than nine syllables: the game deals the first nine only. Choose Rename… and make the "
                  "word shorter.");
    case NameProblem::Kind::EmptySyllable:
        return tr("The syllable before [%1] is empty, so the tile has a gap. %2")
            .arg(problem.marker)
            .arg(rename);
    case NameProblem::Kind::StrayCharacter:
        return tr("\"%1\" stands outside a syllable number and shows in the word. %2").arg(text, rename);
    case NameProblem::Kind::TextAfterLastMarker:
        return tr("\"%1\" after the last syllable is on no tile, yet the word shows it. %2")
            .arg(text, rename);
    case NameProblem::Kind::ExtensionNotSmall:
        return tr("The name ends in \"%1\", which the child sees in the solved word. %2").arg(text, rename);
    case NameProblem::Kind::ZeroInMarker:
        return tr("The syllable number %1 has a 0 in it: the game does not see it, and puts the 0 in the "
                  "word. "
                  "%2")
            .arg(text, rename);
    case NameProblem::Kind::JpgInsideName:
        return tr("\".jpg\" stands inside the name: the game's word stops there. %1").arg(rename);
    case NameProblem::Kind::GameReadsOtherwise:
        return tr("The game reads this name otherwise: its solved word is \"%1\". %2").arg(text, rename);
    }
    return {};
}

QStringList PictureTableModel::problemsOf(const Entry& e, const QString& language)
{
    QStringList problems;
    if (!e.examination)
        return problems;
    // The game draws its captions on one line (a line break shows as a space), while a
    // list of file names, a terminal or a script takes the name for two.
    if (e.file.fileName.contains(QLatin1Char('\n')) || e.file.fileName.contains(QLatin1Char('\r')))
        problems.append(
            tr("The name holds a line break: the game shows a space in its place, on the tile and in "
               "the word. Choose Rename… and type the word again in syllables."));
    for (const NameProblem& problem : e.examination->nameProblems)
        problems.append(nameProblemText(problem, e, language));
    if (!e.examination->unheldCharacters.isEmpty())
        problems.append(tr("The name holds characters the game cannot show (%1): the child sees \"?\" and no "
                           "picture. Choose Rename… and use the letters of Western European languages.")
                            .arg(e.examination->unheldCharacters));
    const OpenedPicture& opened = e.examination->opened;
    const QString again = tr("Choose Move to Trash and add the picture again.");
    switch (opened.outcome) {
    case OpenedPicture::Outcome::Shown:
        if (std::max(opened.size.width(), opened.size.height()) > kLargestQuickPicture)
            // No measured time: it differs at every reading, and --check prints this.
            problems.append(
                tr("Larger than %1 pixels: the child waits while the game opens it. Choose Shrink.")
                    .arg(kLargestQuickPicture));
        if (looksSquashedInGame(opened.size))
            problems.append(tr("It will look squashed in the game. Choose Fit to the Frame."));
        break;
    case OpenedPicture::Outcome::Empty:
        problems.append(tr("The file is empty (0 bytes): the child sees no picture. %1").arg(again));
        break;
    case OpenedPicture::Outcome::NotAFile:
        problems.append(
            tr("This is a folder or another entry that is no file: the game cannot open it. Choose "
               "Move to Trash."));
        break;
    case OpenedPicture::Outcome::Failed:
        problems.append(
            tr("The game cannot show it and stops the child's turn with: %1 %2").arg(opened.message, again));
        break;
    }
    if (!e.sameWordAs.isEmpty())
        problems.append(sameWordProblem(e.sameWordAs, e.sameWordMore));
    return problems;
}

QString PictureTableModel::sameWordProblem(const QStringList& sameWordAs, int more)
{
    const QString others =
        more > 0 ? tr("%1 and %n other(s)", nullptr, more).arg(sameWordAs.join(QStringLiteral(", ")))
                 : sameWordAs.join(QStringLiteral(", "));
    return tr("The same word as %1: the child cannot tell which picture it is. Choose Rename… or "
              "Move to Trash.")
        .arg(others);
}

QString PictureTableModel::countsText(int ready, int withProblems)
{
    return tr("%1, %2.").arg(tr("%n picture(s) ready", nullptr, ready),
                             tr("%n with problems", nullptr, withProblems));
}

QString PictureTableModel::summary() const
{
    if (rowCount() == 0)
        return tr("The folder holds no pictures yet.");
    const QString counts = countsText(readyCount(), problemCount());
    if (examining())
        return counts + QLatin1Char(' ') + tr("Checking %1 of %2…").arg(examined_).arg(rowCount());
    return counts;
}

int PictureTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int PictureTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PictureTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Entry& e = entry(index.row());
    if (role == Qt::DecorationRole && index.column() == Thumbnail) {
        if (!e.examination)
            return {};
        // A file the game cannot show gets the warning sign in place of a picture.
        if (e.examination->opened.outcome != OpenedPicture::Outcome::Shown)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (const QPixmap* thumbnail = thumbnails_.object(e.file.fileName))
            return *thumbnail;
        makeThumbnail(e);
        return {};
    }
    if (role == Qt::ForegroundRole && index.column() == Problems)
        return QColor(0xb0, 0x1c, 0x1c);
    if (role == Qt::ToolTipRole && index.column() == Problems)
        return tk::plainToolTip(problemsOf(index.row()).join(QLatin1Char('\n')));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case FileName:
        return e.shownName;
    case Tile:
        return e.examination ? e.examination->texts.tile : QString();
    case Word:
        return e.examination ? e.examination->texts.word : QString();
    case Hint:
        return e.examination ? e.examination->texts.hint : QString();
    case Size:
        if (e.examination && e.examination->opened.outcome == OpenedPicture::Outcome::Shown)
            return tr("%1 × %2")
                .arg(e.examination->opened.size.width())
                .arg(e.examination->opened.size.height());
        return {};
    case Problems:
        if (!e.examination)
            return tr("Checking…");
        return problemsOf(index.row()).join(QLatin1Char(' '));
    }
    return {};
}

PictureTableModel::SortKey PictureTableModel::sortKeyOf(const Entry& e) const
{
    switch (sortColumn_) {
    case Thumbnail:
    case Size:
        return {{},
                e.examination
                    ? qint64{e.examination->opened.size.width()} * e.examination->opened.size.height()
                    : -1};
    case Problems:
        return {{}, e.problems.size()};
    case FileName:
        return {e.shownName.toCaseFolded(), 0};
    default:
        if (!e.examination)
            return {};
        return {(sortColumn_ == Tile   ? e.examination->texts.tile
                 : sortColumn_ == Word ? e.examination->texts.word
                                       : e.examination->texts.hint)
                    .toCaseFolded(),
                0};
    }
}

bool PictureTableModel::sortsBefore(const SortKey& a, const SortKey& b) const
{
    const bool byNumber = sortColumn_ == Thumbnail || sortColumn_ == Size || sortColumn_ == Problems;
    const bool less = byNumber ? a.number < b.number : a.text < b.text;
    const bool greater = byNumber ? b.number < a.number : b.text < a.text;
    return sortOrder_ == Qt::AscendingOrder ? less : greater;
}

std::vector<std::size_t> PictureTableModel::sortEntries()
{
    // Each entry's key once, then the small keys sorted and the entries moved once: a
    // hundred thousand rows sort in a few tens of milliseconds on the window's thread.
    std::vector<std::pair<SortKey, std::size_t>> keys;
    keys.reserve(entries_.size());
    for (std::size_t row = 0; row < entries_.size(); ++row)
        keys.emplace_back(sortKeyOf(entries_[row]), row);
    std::stable_sort(keys.begin(), keys.end(),
                     [this](const auto& a, const auto& b) { return sortsBefore(a.first, b.first); });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    std::vector<std::size_t> places(entries_.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
        places[keys[row].second] = row;
        sorted.push_back(std::move(entries_[keys[row].second]));
    }
    entries_ = std::move(sorted);
    return places;
}

void PictureTableModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    const std::vector<std::size_t> places = sortEntries();
    reindex();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after.append(
            this->index(static_cast<int>(places.at(static_cast<std::size_t>(index.row()))), index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QVariant PictureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Thumbnail:
        return tr("Picture");
    case FileName:
        return tr("File name");
    case Tile:
        return tr("Tile");
    case Word:
        return tr("Solved word");
    case Hint:
        return tr("Hint");
    case Size:
        return tr("Size");
    case Problems:
        return tr("Problems");
    }
    return {};
}

} // namespace manager
