// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturetablemodel.h"

#include "toolkit/filepath.h"
#include "toolkit/text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QHash>
#include <algorithm>

namespace manager {

PictureTableModel::PictureTableModel(QObject* parent) : QAbstractTableModel(parent)
{
    batch_.setSingleShot(true);
    batch_.setInterval(40);
    connect(&batch_, &QTimer::timeout, this, &PictureTableModel::takeReports);
}

PictureTableModel::~PictureTableModel()
{
    if (watcher_) {
        watcher_->cancel();
        watcher_->waitForFinished();
    }
}

void PictureTableModel::setFolderLater(const QString& programFolder)
{
    folderToList_ = programFolder;
    QTimer::singleShot(0, this, [this] {
        if (folderToList_)
            setFolder(*folderToList_);
    });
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
        entry.examination = entries_.size();
        entries_.push_back(std::move(entry));
    }
    // Examined in the order the table shows them, so the rows in view fill in first.
    sortEntries();
    rowOfExamination_.assign(entries_.size(), 0);
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        entries_[row].examination = row;
        rowOfExamination_[row] = row;
    }
    complete_ = entries_.empty();
    endResetModel();

    if (!complete_) {
        watcher_ = new QFutureWatcher<std::shared_ptr<PictureReport>>(this);
        connect(watcher_, &QFutureWatcherBase::resultReadyAt, this, [this](int row) {
            arrived_.push_back(row);
            if (!batch_.isActive())
                batch_.start();
        });
        connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
            takeReports();
            compareWords();
        });
        std::vector<game::PictureFile> toExamine;
        toExamine.reserve(entries_.size());
        for (const Entry& entry : entries_)
            toExamine.push_back(entry.file);
        watcher_->setFuture(QtConcurrent::mapped(
            &pool_, std::move(toExamine),
            [folder = game::pictureFolderOf(programFolder)](const game::PictureFile& file) {
                return std::make_shared<PictureReport>(examinePicture(folder, file, kThumbnailSide));
            }));
    }
    emit progress(0, rowCount());
    emit summaryChanged();
}

void PictureTableModel::takeReports()
{
    batch_.stop();
    if (arrived_.empty())
        return;
    for (int examination : std::exchange(arrived_, {})) {
        const auto row = static_cast<int>(rowOfExamination_.at(static_cast<std::size_t>(examination)));
        Entry& entry = entries_.at(static_cast<std::size_t>(row));
        entry.report = std::move(*watcher_->resultAt(examination));
        QImage& thumbnail = entry.report->check.thumbnail;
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

// Only the whole folder tells which files give the same solved word.
void PictureTableModel::compareWords()
{
    QHash<QString, std::vector<std::size_t>> byWord; // solved word -> its rows
    for (std::size_t row = 0; row < entries_.size(); ++row)
        if (entries_[row].report)
            byWord[entries_[row].report->texts.word].push_back(row);
    for (const std::vector<std::size_t>& rows : std::as_const(byWord)) {
        if (rows.size() < 2)
            continue;
        for (std::size_t row : rows) {
            Entry& entry = entries_[row];
            // A few of the others by name, so that a folder of many alike stays readable.
            for (std::size_t other : rows)
                if (other != row && entry.sameWordAs.size() < kSameWordNamesShown)
                    entry.sameWordAs.append(entries_[other].shownName);
            entry.sameWordMore =
                static_cast<int>(rows.size()) - 1 - static_cast<int>(entry.sameWordAs.size());
            entry.problems = findProblems(entry);
            rowChanged(static_cast<int>(row));
        }
    }
    ready_ = withProblems_ = 0;
    for (const Entry& entry : entries_)
        ++(entry.problems.isEmpty() ? ready_ : withProblems_);
    complete_ = true;
    // Rows sorted by what the examination tells take their places once it has told it
    // for all; sooner, they would jump about while the teacher looks.
    if (sortColumn_ != FileName)
        sort(sortColumn_, sortOrder_);
    emit progress(rowCount(), rowCount());
    emit summaryChanged();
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
            return checkPictureFile(path, kThumbnailSide).thumbnail;
        }));
}

void PictureTableModel::waitForChecks()
{
    if (folderToList_)
        setFolder(*folderToList_);
    while (watcher_ && !complete_) {
        watcher_->waitForFinished();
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
    const std::optional<PictureReport>& report = entry(row).report;
    return report && report->check.outcome == PictureCheck::Outcome::Shown &&
           std::max(report->check.size.width(), report->check.size.height()) > kLargestQuickPicture;
}

std::optional<FileIdentity> PictureTableModel::identityOf(int row) const
{
    const std::optional<PictureReport>& report = entry(row).report;
    return report ? report->check.identity : std::nullopt;
}

QString PictureTableModel::nameProblemText(const NameProblem& problem) const
{
    const QString text = tk::fromWindows1252(problem.text);
    switch (problem.kind) {
    case NameProblem::Kind::NoMarkers:
        return tr("No syllable markers: the word has no syllables, and any empty tile solves it.");
    case NameProblem::Kind::MarkersOutOfOrder:
        return tr("The syllable markers are out of order.");
    case NameProblem::Kind::MarkerRepeated:
        return tr("The marker [%1] stands more than once.").arg(problem.marker);
    case NameProblem::Kind::MarkerMissing:
        return tr("The marker [%1] is missing.").arg(problem.marker);
    case NameProblem::Kind::TooManySyllables:
        return tr("More than nine syllables: the game deals the first nine only.");
    case NameProblem::Kind::EmptySyllable:
        return tr("The syllable before [%1] is empty.").arg(problem.marker);
    case NameProblem::Kind::StrayCharacter:
        return tr("\"%1\" stands outside a syllable marker.").arg(text);
    case NameProblem::Kind::TextAfterLastMarker:
        return tr("\"%1\" after the last marker is on no tile.").arg(text);
    case NameProblem::Kind::ExtensionNotSmall:
        return tr("The name ends in \"%1\": the solved word shows it. Write \".jpg\".").arg(text);
    }
    return {};
}

QStringList PictureTableModel::findProblems(const Entry& e) const
{
    QStringList problems;
    if (!e.report)
        return problems;
    for (const NameProblem& problem : e.report->nameProblems)
        problems.append(nameProblemText(problem));
    if (!e.report->unheldCharacters.isEmpty())
        problems.append(tr("The name holds characters the game cannot show (%1): it shows \"?\" and cannot "
                           "open the picture.")
                            .arg(e.report->unheldCharacters));
    const PictureCheck& check = e.report->check;
    switch (check.outcome) {
    case PictureCheck::Outcome::Shown:
        if (std::max(check.size.width(), check.size.height()) > kLargestQuickPicture)
            problems.append(tr("Larger than %1 pixels: it takes %2 ms to show. Shrink it.")
                                .arg(kLargestQuickPicture)
                                .arg(QLocale().toString(check.decodeMilliseconds, 'f', 0)));
        break;
    case PictureCheck::Outcome::Empty:
        problems.append(tr("The file is empty (0 bytes): the game shows no picture."));
        break;
    case PictureCheck::Outcome::NotAFile:
        problems.append(tr("This is a folder or another entry that is no file: the game cannot open it."));
        break;
    case PictureCheck::Outcome::Failed:
        problems.append(tr("The game cannot show it: %1").arg(check.message));
        break;
    }
    if (!e.sameWordAs.isEmpty()) {
        if (e.sameWordMore > 0)
            problems.append(tr("The same word as %1 and %n other(s).", nullptr, e.sameWordMore)
                                .arg(e.sameWordAs.join(QStringLiteral(", "))));
        else
            problems.append(tr("The same word as %1.").arg(e.sameWordAs.join(QStringLiteral(", "))));
    }
    return problems;
}

QString PictureTableModel::summary() const
{
    if (rowCount() == 0)
        return tr("The folder holds no pictures yet.");
    const QString counts = tr("%1, %2.").arg(tr("%n picture(s) ready", nullptr, readyCount()),
                                             tr("%n with problems", nullptr, problemCount()));
    if (checking())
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
        if (!e.report)
            return {};
        // A file the game cannot show gets the warning sign in place of a picture.
        if (e.report->check.outcome != PictureCheck::Outcome::Shown)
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
        return e.report ? e.report->texts.tile : QString();
    case Word:
        return e.report ? e.report->texts.word : QString();
    case Hint:
        return e.report ? e.report->texts.hint : QString();
    case Size:
        if (e.report && e.report->check.outcome == PictureCheck::Outcome::Shown)
            return tr("%1 × %2").arg(e.report->check.size.width()).arg(e.report->check.size.height());
        return {};
    case Problems:
        if (!e.report)
            return tr("Checking…");
        return problemsOf(index.row()).join(QLatin1Char(' '));
    }
    return {};
}

void PictureTableModel::sortEntries()
{
    const int column = sortColumn_;
    static const QString none;
    const auto text = [column](const Entry& e) -> const QString& {
        if (column == FileName || !e.report)
            return column == FileName ? e.shownName : none;
        return column == Tile   ? e.report->texts.tile
               : column == Word ? e.report->texts.word
                                : e.report->texts.hint;
    };
    const auto number = [column](const Entry& e) -> qint64 {
        if (column == Problems)
            return e.problems.size();
        return e.report ? qint64{e.report->check.size.width()} * e.report->check.size.height() : -1;
    };
    const bool byNumber = column == Thumbnail || column == Size || column == Problems;
    // Each entry's key once, then the small keys sorted and the entries moved once: a
    // hundred thousand rows sort in a few tens of milliseconds on the window's thread.
    struct Key {
        QString text; // case-folded, as a case-insensitive comparison sees it
        qint64 number = 0;
        std::size_t row = 0;
    };
    std::vector<Key> keys;
    keys.reserve(entries_.size());
    for (std::size_t row = 0; row < entries_.size(); ++row)
        keys.push_back(byNumber ? Key{{}, number(entries_[row]), row}
                                : Key{text(entries_[row]).toCaseFolded(), 0, row});
    const auto less = [byNumber](const Key& a, const Key& b) {
        return byNumber ? a.number < b.number : a.text < b.text;
    };
    if (sortOrder_ == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) { return less(b, a); });
    std::vector<Entry> sorted;
    sorted.reserve(entries_.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(entries_[key.row]));
    entries_ = std::move(sorted);
}

void PictureTableModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> examinationsBefore;
    for (const QModelIndex& index : before)
        examinationsBefore.push_back(entries_.at(static_cast<std::size_t>(index.row())).examination);
    sortEntries();
    for (std::size_t row = 0; row < entries_.size(); ++row)
        rowOfExamination_.at(entries_[row].examination) = row;
    QModelIndexList after;
    for (std::size_t i = 0; i < static_cast<std::size_t>(before.size()); ++i)
        after.append(index(static_cast<int>(rowOfExamination_.at(examinationsBefore[i])),
                           before[static_cast<qsizetype>(i)].column()));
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
