// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of one program folder as the game sees them: one row per entry of the
// game's own scan, with what the game makes of its name and what goes wrong with it.
// The file names are listed at once; the folder's examination (FolderExamination)
// examines each entry on other threads, and its row fills in as the result arrives.
// Two files with the same word are found at the end. The model itself keeps the rows
// in their order, their thumbnails and the texts the table shows.

#include "thumbnailcache.h"

#include "pictures/folderexamination.h"
#include "pictures/pictureexamination.h"

#include "game/picturebank.h"
#include "toolkit/collation.h"

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QHash>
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
    };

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
    bool examining() const { return examination_.examining(); }
    int readyCount() const { return ready_; }
    int problemCount() const { return withProblems_; }
    // "40 pictures ready, 2 with problems." (while examining, how far it is).
    QString summary() const;
    // Waits until the examination is complete and every row filled in (for tests and tools).
    void waitUntilExamined();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts the rows here rather than through a proxy: a thousand rows sort in a
    // fraction of the time, and the view's rows are the model's.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static constexpr int kThumbnailSide = 48;
    // Thumbnails are kept for this many rows, those shown last: a folder of 100,000
    // pictures would otherwise hold a gigabyte of them. Others are made again when
    // their rows come into view.
    static constexpr int kThumbnailsKept = 1000;

signals:
    void progress(int examined, int total);
    void summaryChanged();

private:
    void takeExaminations(const std::vector<ExaminedPicture>& pictures);
    void applyChanges(FolderChanges changes);
    void compareWords();
    void settle();
    void count(const Entry& entry, int sign);
    void indexNames();
    void insertEntry(Entry entry);
    void rowChanged(int row);
    // What a row sorts by in the present column: a number, or the text's collation key.
    struct SortKey {
        std::optional<QCollatorSortKey> text;
        qint64 number = 0;
    };
    SortKey sortKeyOf(const Entry& entry) const;
    bool sortsBefore(const SortKey& a, const SortKey& b) const;
    // Sorts the entries; for each row before, its row after.
    std::vector<std::size_t> sortEntries();
    QStringList findProblems(const Entry& entry) const;

    FolderExamination examination_{kThumbnailSide};
    QString folder_;
    std::optional<QString> folderToList_;
    std::vector<Entry> entries_;
    QHash<QString, int> rowOfName_; // file name -> row, kept with the rows
    QString suggestionLanguage_ = QStringLiteral("it");
    int sortColumn_ = FileName;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int examined_ = 0;
    int ready_ = 0;
    int withProblems_ = 0;
    // Names and words sort as the language does ("Àpe" with the a's).
    tk::Collation collation_;
    // A separate object, so that data() may ask for a thumbnail made again.
    std::unique_ptr<ThumbnailCache> thumbnails_;
};

} // namespace manager
