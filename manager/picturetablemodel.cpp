// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturetablemodel.h"

#include "syllables/hyphenator.h"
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
        ++examined_;
        ++(entry.problems.isEmpty() ? ready_ : withProblems_);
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
        entry.sameWordAs = std::move(sameWordAs);
        entry.sameWordMore = more;
        entry.problems = findProblems(entry);
        rowChanged(static_cast<int>(row));
    }
}

void PictureTableModel::recount()
{
    examined_ = ready_ = withProblems_ = 0;
    for (const Entry& entry : entries_) {
        if (!entry.examination)
            continue;
        ++examined_;
        ++(entry.problems.isEmpty() ? ready_ : withProblems_);
    }
}

// Once every row is examined: the same words found, the counts made and the rows put
// in the order of a sort by what the examination tells. Sooner, rows would jump about
// while the teacher looks.
void PictureTableModel::settle()
{
    if (!examining()) {
        compareWords();
        if (sortColumn_ != FileName)
            sort(sortColumn_, sortOrder_);
    }
    recount();
    emit progress(examining() ? examined_ : rowCount(), rowCount());
    emit summaryChanged();
}

void PictureTableModel::reindex()
{
    std::fill(rowOfBatchIndex_.begin(), rowOfBatchIndex_.end(), kNotInBatch);
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].batchIndex != kNotInBatch)
            rowOfBatchIndex_.at(entries_[row].batchIndex) = row;
}

// One row examined on its own, for a file added, renamed or changed after the folder
// was listed; its row fills in when the result arrives.
void PictureTableModel::examine(std::size_t row)
{
    Entry& entry = entries_.at(row);
    entry.pending = ++examinationsStarted_;
    ++pendingExaminations_;
    thumbnails_.remove(entry.file.fileName);
    auto* watcher = new QFutureWatcher<std::shared_ptr<PictureExamination>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, fileName = entry.file.fileName, generation = entry.pending, listing = listing_] {
                watcher->deleteLater();
                if (listing != listing_)
                    return;
                --pendingExaminations_;
                const int row = rowOfFile(fileName);
                if (row >= 0 && entries_[static_cast<std::size_t>(row)].pending == generation) {
                    Entry& done = entries_[static_cast<std::size_t>(row)];
                    done.pending = 0;
                    done.examination = std::move(*watcher->result());
                    QImage& thumbnail = done.examination->opened.thumbnail;
                    if (!thumbnail.isNull())
                        thumbnails_.insert(fileName, new QPixmap(QPixmap::fromImage(thumbnail)));
                    thumbnail = QImage();
                    done.problems = findProblems(done);
                    rowChanged(row);
                }
                settle();
            });
    watcher->setFuture(
        QtConcurrent::run(&pool_, [folder = game::pictureFolderOf(folder_), file = entry.file] {
            return std::make_shared<PictureExamination>(examinePicture(folder, file, kThumbnailSide));
        }));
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
    examine(static_cast<std::size_t>(row));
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
    QHash<QString, std::size_t> rowOfName;
    rowOfName.reserve(static_cast<qsizetype>(entries_.size()));
    for (std::size_t row = 0; row < entries_.size(); ++row)
        rowOfName.insert(entries_[row].file.fileName, row);
    const auto identityBefore = [](const Entry& e) {
        return e.listed ? e.listed : e.examination ? e.examination->opened.identity : std::nullopt;
    };
    for (game::PictureFile& file : game::ScanPictureFiles(folder_)) {
        const std::optional<FileIdentity> identity = manager::identityOf(pictureFolder + file.fileName);
        const auto found = rowOfName.constFind(file.fileName);
        if (found == rowOfName.cend()) {
            added.push_back({std::move(file), identity});
            continue;
        }
        Entry& entry = entries_[*found];
        seen[*found] = true;
        const std::optional<FileIdentity> before = identityBefore(entry);
        entry.listed = identity;
        if (before && identity != before)
            examine(*found);
    }
    // A name gone and a name come with the same file: renamed, and its row stays.
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const std::optional<FileIdentity> before = identityBefore(entries_[row]);
        if (seen[row] || !before)
            continue;
        const auto same = std::find_if(added.begin(), added.end(), [&](const Listed& listed) {
            return listed.identity && listed.identity->device == before->device &&
                   listed.identity->inode == before->inode;
        });
        if (same == added.end())
            continue;
        Entry& entry = entries_[row];
        if (QPixmap* thumbnail = thumbnails_.take(entry.file.fileName))
            thumbnails_.insert(same->file.fileName, thumbnail);
        entry.file = std::move(same->file);
        entry.shownName = tk::displayFilePath(entry.file.fileName);
        entry.listed = same->identity;
        added.erase(same);
        seen[row] = true;
        emit dataChanged(index(static_cast<int>(row), FileName), index(static_cast<int>(row), FileName));
        examine(row);
    }
    for (std::size_t row = entries_.size(); row-- > 0;) {
        if (seen[row])
            continue;
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        thumbnails_.remove(entries_[row].file.fileName);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
        endRemoveRows();
    }
    for (Listed& listed : added) {
        Entry entry;
        entry.shownName = tk::displayFilePath(listed.file.fileName);
        entry.file = std::move(listed.file);
        entry.listed = listed.identity;
        insertEntry(std::move(entry));
    }
    reindex();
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
    for (int row = 0; row < rowCount(); ++row)
        if (entry(row).file.fileName == fileName)
            return row;
    return -1;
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
QString PictureTableModel::nameProblemText(const NameProblem& problem, const Entry& e) const
{
    const QString text = tk::fromWindows1252(problem.text);
    const QString rename = tr("Choose Rename… and type the word again in syllables.");
    switch (problem.kind) {
    case NameProblem::Kind::NoMarkers: {
        // The word the name seems to hold, in the syllables suggested for it.
        QString word = e.shownName.left(e.shownName.lastIndexOf(QLatin1Char('.')));
        word.remove(QRegularExpression(QStringLiteral("[\\[\\]0-9]")));
        const QString typed = syllables::suggestion(word, suggestionLanguage_);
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

QStringList PictureTableModel::findProblems(const Entry& e) const
{
    QStringList problems;
    if (!e.examination)
        return problems;
    for (const NameProblem& problem : e.examination->nameProblems)
        problems.append(nameProblemText(problem, e));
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
    if (!e.sameWordAs.isEmpty()) {
        const QString others = e.sameWordMore > 0 ? tr("%1 and %n other(s)", nullptr, e.sameWordMore)
                                                        .arg(e.sameWordAs.join(QStringLiteral(", ")))
                                                  : e.sameWordAs.join(QStringLiteral(", "));
        problems.append(
            tr("The same word as %1: the child cannot tell which picture it is. Choose Rename… or "
               "Move to Trash.")
                .arg(others));
    }
    return problems;
}

QString PictureTableModel::summary() const
{
    if (rowCount() == 0)
        return tr("The folder holds no pictures yet.");
    const QString counts = tr("%1, %2.").arg(tr("%n picture(s) ready", nullptr, readyCount()),
                                             tr("%n with problems", nullptr, problemCount()));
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
        return problemsOf(index.row()).join(QLatin1Char('\n'));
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
