// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of one program folder as the game sees them: one row per entry of the
// game's own scan, with what the game makes of its name and what goes wrong with it.
// The file names are listed at once; each entry is examined on other threads (its
// name by the grammar, its file read and decoded as the game does), and its row fills
// in as the result arrives. Two files with the same word are found at the end.

#include "pictureexamination.h"

#include "game/picturebank.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QHash>
#include <QSet>
#include <QFutureWatcher>
#include <QPixmap>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

namespace manager {

class PictureTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Thumbnail, FileName, Tile, Word, Hint, Size, Problems, ColumnCount };

    struct Entry {
        game::PictureFile file;
        QString shownName;                             // the file name as the table shows it
        std::optional<PictureExamination> examination; // once examined
        QStringList sameWordAs;                        // other files that give the same solved word, a few
        int sameWordMore = 0;                          // how many more do
        QStringList problems;                          // in plain words, kept up to date
        std::size_t batchIndex = kNotInBatch;          // its index in the examination of the whole folder
        std::optional<FileIdentity> listed;            // the file the name held when last listed
        std::uint64_t pending = 0;                     // the examination of its own under way, if any
    };
    static constexpr std::size_t kNotInBatch = static_cast<std::size_t>(-1);

    explicit PictureTableModel(QObject* parent = nullptr);
    ~PictureTableModel() override;

    // Lists the pictures of `programFolder` and starts examining them.
    void setFolder(const QString& programFolder);
    // The same when listPending() is called: a window shows at once and its rows fill
    // in after it is painted. waitUntilExamined and refresh list at once what is still to
    // be listed.
    void setFolderLater(const QString& programFolder) { folderToList_ = programFolder; }
    void listPending();
    void reload() { setFolder(folderToList_.value_or(folder_)); }
    // The language of the syllables a problem suggests typing ("it" by default).
    void setSuggestionLanguage(const QString& language) { suggestionLanguage_ = language; }
    // Lists the folder again and changes only the rows whose files were added, renamed,
    // changed or removed since: those alone are examined again. A renamed file (the
    // same file under a new name) keeps its row. Rows come and go with
    // beginInsertRows and beginRemoveRows, so a view keeps its selection.
    void refresh();
    const QString& folder() const { return folder_; }
    // Whether the folder is listed (not waiting for setFolderLater).
    bool isListed() const { return !folderToList_; }

    const Entry& entry(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
    QString pathOf(int row) const;
    int rowOfFile(const QString& fileName) const;
    // The row's problems in plain words; empty for a picture that is ready.
    const QStringList& problemsOf(int row) const { return entry(row).problems; }
    bool isOversized(int row) const;
    // Whether the game draws the row's picture out of shape (looksSquashedInGame).
    bool isSquashed(int row) const;
    // The file the row's examination read, to compare before an action on it.
    std::optional<FileIdentity> identityOf(int row) const;

    // Until every entry is examined and the folder compared with itself.
    bool examining() const { return !complete_ || pendingExaminations_ > 0; }
    int readyCount() const { return ready_; }
    int problemCount() const { return withProblems_; }
    // "40 pictures ready, 2 with problems." (while examining, how far it is).
    QString summary() const;
    // "40 pictures ready, 2 with problems."
    static QString countsText(int ready, int withProblems);
    // Waits until the examination is complete and every row filled in (for tests and tools).
    void waitUntilExamined();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts the rows here rather than through a proxy: a thousand rows sort in a
    // fraction of the time, and the view's rows are the model's.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The problems of an examined entry in plain words (`language`: that of the
    // syllables suggested); the same word as others comes last, from sameWordProblem.
    static QStringList problemsOf(const Entry& entry, const QString& language);
    static QString sameWordProblem(const QStringList& sameWordAs, int more);

    static constexpr int kThumbnailSide = 48;
    // Thumbnails are kept for this many rows, those shown last: a folder of 100,000
    // pictures would otherwise hold a gigabyte of them. Others are made again when
    // their rows come into view.
    static constexpr int kThumbnailsKept = 1000;
    static constexpr qsizetype kSameWordNamesShown = 3;

signals:
    void progress(int examined, int total);
    void summaryChanged();

private:
    void takeExaminations();
    void compareWords();
    void settle();
    void count(const Entry& entry, int sign);
    void reindex();
    void indexNames();
    void examineRows(const QStringList& fileNames);
    void insertEntry(Entry entry);
    void rowChanged(int row);
    void makeThumbnail(const Entry& entry) const;
    struct SortKey {
        QString text; // case-folded, as a case-insensitive comparison sees it
        qint64 number = 0;
    };
    SortKey sortKeyOf(const Entry& entry) const;
    bool sortsBefore(const SortKey& a, const SortKey& b) const;
    // Sorts the entries; for each row before, its row after.
    std::vector<std::size_t> sortEntries();
    QStringList findProblems(const Entry& entry) const { return problemsOf(entry, suggestionLanguage_); }
    static QString nameProblemText(const NameProblem& problem, const Entry& entry, const QString& language);

    QString folder_;
    std::optional<QString> folderToList_;
    std::vector<Entry> entries_;
    std::vector<std::size_t> rowOfBatchIndex_;
    QHash<QString, int> rowOfName_; // file name -> row, kept with the rows
    QString suggestionLanguage_ = QStringLiteral("it");
    int sortColumn_ = FileName;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int examined_ = 0;
    int ready_ = 0;
    int withProblems_ = 0;
    bool complete_ = true;
    int pendingExaminations_ = 0;
    std::uint64_t examinationsStarted_ = 0;
    std::uint64_t listing_ = 0; // counts the listings of a whole folder
    // Results are taken in batches, a few times a second: a row at a time would keep
    // the window busy redrawing while a thousand arrive.
    std::vector<int> arrived_;
    // Files examined on their own (added, renamed or changed later), in batches.
    struct OwnExaminations {
        QFuture<std::shared_ptr<PictureExamination>> future;
        std::vector<QString> fileNames;
        std::vector<std::uint64_t> generations;
    };
    std::vector<std::shared_ptr<OwnExaminations>> ownExaminations_;
    std::vector<std::pair<std::shared_ptr<OwnExaminations>, int>> arrivedOwn_;
    QTimer batch_;
    // The results are shared pointers whose examinations are moved out when taken: the
    // future keeps every result until the next folder.
    QFutureWatcher<std::shared_ptr<PictureExamination>>* watcher_ = nullptr;
    mutable QCache<QString, QPixmap> thumbnails_{kThumbnailsKept};
    mutable QSet<QString> thumbnailsAsked_;
    // The examinations' own threads: Qt's raster engine paints large areas on the
    // global pool, so work there would hold the window's first paint until it ends.
    QThreadPool pool_;
};

} // namespace manager
