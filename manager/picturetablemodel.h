// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of one program folder as the game sees them: one row per entry of the
// game's own scan, with what the game makes of its name and what goes wrong with it.
// The names are there at once; the files are read and decoded on other threads, and
// each row fills in as its result arrives.

#include "namecheck.h"
#include "picturecheck.h"
#include "wordname.h"

#include "game/picturebank.h"

#include <QAbstractTableModel>
#include <QFutureWatcher>
#include <QPixmap>
#include <optional>
#include <vector>

namespace manager {

class PictureTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Thumbnail, FileName, Tile, Word, Hint, Size, Problems, ColumnCount };

    struct Entry {
        game::PictureFile file;
        GameTexts texts;
        std::vector<NameProblem> nameProblems;
        QString unheldCharacters; // those of the name that Windows-1252 cannot hold
        QStringList sameWordAs;   // the other files that give the same solved word
        std::optional<PictureCheck> check;
        QPixmap thumbnail;
        QStringList problems; // in plain words, kept up to date
    };

    explicit PictureTableModel(QObject* parent = nullptr);
    ~PictureTableModel() override;

    // Lists the pictures of `programFolder` and starts checking their files.
    void setFolder(const QString& programFolder);
    void reload() { setFolder(folder_); }
    const QString& folder() const { return folder_; }

    const Entry& entry(int row) const { return entries_.at(static_cast<std::size_t>(row)); }
    QString pathOf(int row) const;
    int rowOfFile(const QString& fileName) const;
    // The row's problems in plain words; empty for a picture that is ready.
    const QStringList& problemsOf(int row) const { return entry(row).problems; }
    bool isOversized(int row) const;

    bool checking() const { return checked_ < static_cast<int>(entries_.size()); }
    int readyCount() const;
    int problemCount() const;
    // "40 pictures are ready, 2 have problems." (while checking, how far it is).
    QString summary() const;
    // Waits until every file is checked and its row filled in (for tests and tools).
    void waitForChecks();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int kThumbnailSide = 48;

signals:
    void progress(int checked, int total);
    void summaryChanged();

private:
    void takeCheck(int row);
    QString nameProblemText(const NameProblem& problem) const;
    QStringList findProblems(const Entry& entry) const;

    QString folder_;
    std::vector<Entry> entries_;
    int checked_ = 0;
    QFutureWatcher<PictureCheck>* watcher_ = nullptr;
};

} // namespace manager
