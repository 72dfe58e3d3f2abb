// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The examination of one program folder's pictures: lists them as the game's own scan
// does, examines each on threads of its own (its name by the grammar, its file read
// and decoded as the game does) and hands the results over in batches, a few times a
// second. Listed again, it tells which files were added, renamed, changed or removed
// since, by the file each name holds (device and inode), and examines those alone.
// The table of the manager and the command-line check both examine through it.

#include "pictureexamination.h"
#include "picturefiles.h"

#include "game/picturebank.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QEventLoop;

namespace manager {

// A file's examination as it arrives.
struct ExaminedPicture {
    QString fileName;
    PictureExamination examination;
};

// What a second listing found changed since the last.
struct FolderChanges {
    std::vector<game::PictureFile> added;
    // The same file under a new name: (the name before, the file now).
    std::vector<std::pair<QString, game::PictureFile>> renamed;
    std::vector<QString> removed;
    // Names whose file changed (replaced, edited): examined again.
    std::vector<QString> changed;
    bool isEmpty() const { return added.empty() && renamed.empty() && removed.empty() && changed.empty(); }
};

class FolderExamination : public QObject {
    Q_OBJECT
public:
    // `thumbnailSide`: the longest side of the thumbnails made, 0 for none.
    explicit FolderExamination(int thumbnailSide, QObject* parent = nullptr);
    ~FolderExamination() override;

    // Lists the pictures of `programFolder`, forgetting the folder before and what was
    // still being examined of it. Nothing is examined until examine().
    std::vector<game::PictureFile> list(const QString& programFolder);
    // Examines the files listed, in the order given (the rows in view first).
    void examine(const std::vector<game::PictureFile>& files);
    // Lists the folder again, tells what changed since, and examines the files added,
    // renamed and changed.
    FolderChanges compare();

    const QString& folder() const { return folder_; }
    // Until every file listed is examined.
    bool examining() const { return pending_ > 0; }
    // Waits until every file is examined and its result handed over (for the check,
    // tests and tools).
    void waitUntilExamined();
    // The examinations' own threads: Qt's raster engine paints large areas on the
    // global pool, so work there would hold the window's first paint until it ends.
    QThreadPool& pool() { return pool_; }

signals:
    // Examinations arrived, a batch at a time; the last of the whole folder's too, with
    // examining() false by then. A file examined again arrives again.
    void examined(const std::vector<ExaminedPicture>& pictures);

private:
    struct Known {
        game::PictureFile file;
        std::optional<FileIdentity> listed;   // the file the name held when last listed
        std::optional<FileIdentity> examined; // the file its examination read
        std::uint64_t pending = 0;            // the examination under way, if any
    };
    // Files examined together, a few hundred at a time: each batch's results are let
    // go once taken, so that a folder of any size holds few of them at once.
    struct Batch {
        QFuture<std::shared_ptr<PictureExamination>> future;
        std::vector<QString> fileNames;
        std::vector<std::uint64_t> generations;
    };
    static constexpr std::size_t kBatchSize = 256;

    void stop();
    void startBatch(std::vector<game::PictureFile> files);
    void takeExaminations();
    void stopWaiting();
    std::optional<FileIdentity> identityBefore(const Known& known) const
    {
        return known.listed ? known.listed : known.examined;
    }

    const int thumbnailSide_;
    QString folder_;
    QHash<QString, Known> known_; // file name -> what is known of it
    int pending_ = 0;             // results still to be taken
    std::uint64_t examinationsStarted_ = 0;
    std::uint64_t listing_ = 0; // counts the listings of a whole folder
    std::vector<std::shared_ptr<Batch>> batches_;
    // Results are taken a few times a second: a row at a time would keep the window
    // busy redrawing while a thousand arrive.
    std::vector<std::pair<std::shared_ptr<Batch>, int>> arrived_;
    QTimer batch_;
    QEventLoop* waiting_ = nullptr; // that of waitUntilExamined, while it waits
    QThreadPool pool_;
};

} // namespace manager
