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

template <typename T> class QFutureWatcher;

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
    bool examining() const { return !complete_ || pendingOwn_ > 0; }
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
        std::size_t batchIndex = kNotInBatch; // its index in the examination of the whole folder
        std::uint64_t pending = 0;            // the examination of its own under way, if any
    };
    static constexpr std::size_t kNotInBatch = static_cast<std::size_t>(-1);
    // Files examined on their own (added, renamed or changed later), in batches.
    struct OwnExaminations {
        QFuture<std::shared_ptr<PictureExamination>> future;
        std::vector<QString> fileNames;
        std::vector<std::uint64_t> generations;
    };

    void stop();
    void examineAgain(const std::vector<QString>& fileNames);
    void arrive();
    void takeExaminations(bool finished);
    std::optional<FileIdentity> identityBefore(const Known& known) const
    {
        return known.listed ? known.listed : known.examined;
    }

    const int thumbnailSide_;
    QString folder_;
    QHash<QString, Known> known_;      // file name -> what is known of it
    std::vector<QString> nameInBatch_; // batch index -> its file's name now, empty once removed
    bool complete_ = true;
    int pendingOwn_ = 0;
    std::uint64_t examinationsStarted_ = 0;
    std::uint64_t listing_ = 0; // counts the listings of a whole folder
    // Results are taken in batches, a few times a second: a row at a time would keep
    // the window busy redrawing while a thousand arrive.
    std::vector<int> arrived_;
    std::vector<std::shared_ptr<OwnExaminations>> ownExaminations_;
    std::vector<std::pair<std::shared_ptr<OwnExaminations>, int>> arrivedOwn_;
    QTimer batch_;
    // The results are shared pointers whose examinations are moved out when taken: the
    // future keeps every result until the next folder.
    QFutureWatcher<std::shared_ptr<PictureExamination>>* watcher_ = nullptr;
    QThreadPool pool_;
};

} // namespace manager
