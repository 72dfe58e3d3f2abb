// SPDX-License-Identifier: GPL-3.0-or-later
// Files written in one step: made with the mode the umask gives, the process's umask
// never touched, a replaced file's permissions kept, and the hidden files of a writer
// that was killed found and removed while those of a live writer stay.
#include "support/fixtures.h"
#include "toolkit/filewriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

TEST(FileWriter, NewFilesTakeTheUmaskAndReplacedOnesKeepTheirPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a.jpg");
    const mode_t before = ::umask(027);
    // Another thread reads the umask all the while: it must never see it changed.
    std::atomic<bool> stop{false};
    std::atomic<bool> changed{false};
    std::thread watcher([&] {
        while (!stop) {
            const mode_t seen = ::umask(027);
            if (seen != 027)
                changed = true;
        }
    });
    for (int i = 0; i < 200; ++i) {
        QFile::remove(path);
        ASSERT_EQ(tk::writeFileAtomically(path, "x", tk::PendingFile::Place::Beside), 0);
    }
    stop = true;
    watcher.join();
    ::umask(before);
    EXPECT_FALSE(changed) << "the writer changed the process's umask";
    EXPECT_EQ(modeOf(path), 0640u);

    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    ASSERT_EQ(tk::writeFileAtomically(path, "y", tk::PendingFile::Place::Over), 0);
    EXPECT_EQ(modeOf(path), 0604u);
    EXPECT_EQ(testing_support::readNativeFile(path), "y");
}

TEST(FileWriter, StaleTemporaryFilesAreRemovedAndALiveWritersKept)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // Left by a writer killed with kill -9: nobody holds it.
    testing_support::writeFile(folder + ".tessellino-AbC123.partial", "half a picture");
    // Not ours: other names stay whatever they hold, a teacher's own hidden file of our
    // prefix too.
    testing_support::writeFile(folder + ".tessellino-toolongname", "x");
    testing_support::writeFile(folder + ".tessellino-backup", "the teacher's");
    testing_support::writeFile(folder + "ca[1]sa[2].jpg", "x");
    {
        // A writer at work holds its file until it is in place.
        tk::PendingFile live(folder + QStringLiteral("pe[1]ra[2].jpg"), "picture");
        ASSERT_EQ(live.error(), 0);
        EXPECT_EQ(tk::removeStaleTemporaryFiles(folder), 1);
        EXPECT_EQ(testing_support::entriesIn(folder).size(), 4);
        EXPECT_EQ(live.commit(tk::PendingFile::Place::Beside), 0);
    }
    EXPECT_EQ(
        testing_support::entriesIn(folder),
        (QStringList{".tessellino-backup", ".tessellino-toolongname", "ca[1]sa[2].jpg", "pe[1]ra[2].jpg"}));
}

} // namespace
