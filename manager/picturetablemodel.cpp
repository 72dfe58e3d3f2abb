// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturetablemodel.h"

#include "toolkit/filepath.h"
#include "toolkit/text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtConcurrent/QtConcurrentMap>
#include <map>

namespace manager {

namespace {

// The characters of a UTF-8 name that become "?" in the game's Windows-1252 texts.
QString unheldCharacters(const game::PictureFile& file)
{
    if (!tk::isValidUtf8(tk::encodeFilePath(file.fileName).toStdString()))
        return {}; // taken byte for byte: every byte is a Windows-1252 character
    QString unheld;
    for (const QChar c : file.fileName) {
        const QString one(c);
        if (tk::fromWindows1252(tk::toWindows1252(one)) != one && !unheld.contains(c))
            unheld += c;
    }
    return unheld;
}

} // namespace

PictureTableModel::PictureTableModel(QObject* parent) : QAbstractTableModel(parent) {}

PictureTableModel::~PictureTableModel()
{
    if (watcher_) {
        watcher_->cancel();
        watcher_->waitForFinished();
    }
}

void PictureTableModel::setFolder(const QString& programFolder)
{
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
    checked_ = 0;
    std::map<QString, QStringList> byWord;
    for (game::PictureFile& file : game::ScanPictureFiles(programFolder)) {
        Entry entry;
        entry.texts = gameTextsOf(file.pictureName);
        entry.nameProblems = nameProblems(file.pictureName);
        entry.unheldCharacters = unheldCharacters(file);
        entry.file = std::move(file);
        byWord[entry.texts.word].append(tk::displayFilePath(entry.file.fileName));
        entries_.push_back(std::move(entry));
    }
    for (Entry& entry : entries_) {
        entry.sameWordAs = byWord[entry.texts.word];
        entry.sameWordAs.removeOne(tk::displayFilePath(entry.file.fileName));
        entry.problems = findProblems(entry);
    }
    endResetModel();

    QStringList paths;
    for (int row = 0; row < rowCount(); ++row)
        paths.append(pathOf(row));
    watcher_ = new QFutureWatcher<PictureCheck>(this);
    connect(watcher_, &QFutureWatcherBase::resultReadyAt, this, &PictureTableModel::takeCheck);
    watcher_->setFuture(QtConcurrent::mapped(
        paths, [](const QString& path) { return checkPictureFile(path, kThumbnailSide); }));
    emit progress(0, rowCount());
    emit summaryChanged();
}

void PictureTableModel::takeCheck(int row)
{
    Entry& entry = entries_.at(static_cast<std::size_t>(row));
    entry.check = watcher_->resultAt(row);
    if (!entry.check->thumbnail.isNull())
        entry.thumbnail = QPixmap::fromImage(entry.check->thumbnail);
    entry.check->thumbnail = QImage();
    entry.problems = findProblems(entry);
    ++checked_;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit progress(checked_, rowCount());
    emit summaryChanged();
}

void PictureTableModel::waitForChecks()
{
    while (watcher_ && checking()) {
        watcher_->waitForFinished();
        QCoreApplication::processEvents();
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
    const std::optional<PictureCheck>& check = entry(row).check;
    return check && check->outcome == PictureCheck::Outcome::Shown &&
           std::max(check->size.width(), check->size.height()) > kLargestQuickPicture;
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
    for (const NameProblem& problem : e.nameProblems)
        problems.append(nameProblemText(problem));
    if (!e.unheldCharacters.isEmpty())
        problems.append(tr("The name holds characters the game cannot show (%1): it shows \"?\" and cannot "
                           "open the picture.")
                            .arg(e.unheldCharacters));
    if (e.check) {
        switch (e.check->outcome) {
        case PictureCheck::Outcome::Shown:
            if (std::max(e.check->size.width(), e.check->size.height()) > kLargestQuickPicture)
                problems.append(tr("Larger than %1 pixels: it takes %2 ms to show. Shrink it.")
                                    .arg(kLargestQuickPicture)
                                    .arg(QLocale().toString(e.check->decodeMilliseconds, 'f', 0)));
            break;
        case PictureCheck::Outcome::Empty:
            problems.append(tr("The file is empty (0 bytes): the game shows no picture."));
            break;
        case PictureCheck::Outcome::NotAFile:
            problems.append(
                tr("This is a folder or another entry that is no file: the game cannot open it."));
            break;
        case PictureCheck::Outcome::Failed:
            problems.append(tr("The game cannot show it: %1").arg(e.check->message));
            break;
        }
    }
    if (!e.sameWordAs.isEmpty())
        problems.append(tr("The same word as %1.").arg(e.sameWordAs.join(QStringLiteral(", "))));
    return problems;
}

int PictureTableModel::readyCount() const
{
    int ready = 0;
    for (int row = 0; row < rowCount(); ++row)
        if (entry(row).check && problemsOf(row).isEmpty())
            ++ready;
    return ready;
}

int PictureTableModel::problemCount() const
{
    int withProblems = 0;
    for (int row = 0; row < rowCount(); ++row)
        if (!problemsOf(row).isEmpty())
            ++withProblems;
    return withProblems;
}

QString PictureTableModel::summary() const
{
    if (rowCount() == 0)
        return tr("The folder holds no pictures yet.");
    const QString counts = tr("%1, %2.").arg(tr("%n picture(s) ready", nullptr, readyCount()),
                                             tr("%n with problems", nullptr, problemCount()));
    if (checking())
        return counts + QLatin1Char(' ') + tr("Checking %1 of %2…").arg(checked_ + 1).arg(rowCount());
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
    if (role == Qt::DecorationRole && index.column() == Thumbnail)
        return e.thumbnail;
    if (role == Qt::ForegroundRole && index.column() == Problems)
        return QColor(0xb0, 0x1c, 0x1c);
    if (role == Qt::ToolTipRole && index.column() == Problems)
        return problemsOf(index.row()).join(QLatin1Char('\n'));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case FileName:
        return tk::displayFilePath(e.file.fileName);
    case Tile:
        return e.texts.tile;
    case Word:
        return e.texts.word;
    case Hint:
        return e.texts.hint;
    case Size:
        if (e.check && e.check->outcome == PictureCheck::Outcome::Shown)
            return tr("%1 × %2").arg(e.check->size.width()).arg(e.check->size.height());
        return {};
    case Problems:
        if (!e.check)
            return tr("Checking…");
        return problemsOf(index.row()).join(QLatin1Char(' '));
    }
    return {};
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
