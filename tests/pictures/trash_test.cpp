// SPDX-License-Identifier: GPL-3.0-or-later
// The trash: every case ends within a bound, the entry itself (never a link's target)
// goes to the trash of its own file system, and nothing is written anywhere else.
#include "pictures/programfolder.h"
#include "pictures/picturefiles.h"
#include "pictures/trash.h"

#include "support/fixtures.h"
#include "toolkit/filepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using testing_support::entriesIn;
using testing_support::writeFile;

// `action` must end within a few seconds; a hang ends the whole test program with a
// failure rather than holding it until ctest's time-out.
manager::Trashing withinBound(const std::function<manager::Trashing()>& action)
{
    // The action runs in a thread of its own while this one waits for its result. The task keeps a
    // copy of the function, and what that function refers to stays alive because the caller does
    // not go on until the result is there.
    std::packaged_task<manager::Trashing()> task(action);
    std::future<manager::Trashing> result = task.get_future();
    // Detached, because joining a thread that hangs would hang this one too. For the same reason
    // std::async would not do: its future waits in the destructor.
    std::thread(std::move(task)).detach();
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "moving to the trash did not end within 10 s";
        // _Exit ends the process without running destructors or exit handlers, which could
        // themselves wait for the stuck thread or pull objects from under it.
        std::_Exit(1);
    }
    return result.get();
}

// lstat looks at the entry itself and does not follow it, so a link counts even when its target is
// missing. A path that does not exist gives false.
bool isLink(const QString& path)
{
    struct stat info {};
    return ::lstat(tk::encodeFilePath(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Gives each test an empty data folder, below which the trash is expected, and a separate folder
// for the pictures.
class Trash : public ::testing::Test {
protected:
    // One test takes away the write permission of the info folder. It is given back here, before
    // the members are destroyed, because files cannot be deleted from a folder without it and the
    // temporary folder would be left behind.
    ~Trash() override
    {
        QFile::setPermissions(data_.path() + "/Trash/info",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A trash has two halves: the entries themselves in "files", and in "info" a description of
    // each that says where it came from.
    QString trashFiles() const { return data_.path() + QStringLiteral("/Trash/files"); }
    QString trashInfo() const { return data_.path() + QStringLiteral("/Trash/info"); }

    // Both are changed by some cases, and restored after the test.
    testing_support::ScopedEnvironment home_{"HOME", qgetenv("HOME")};
    testing_support::DataHome data_;
    QTemporaryDir pictures_;
};

TEST_F(Trash, NamesUpToTheLongestAFolderHoldsGoToTheTrashAndAreDescribed)
{
    // 245 bytes is the longest name whose ".trashinfo" still fits in 255; longer names
    // are shortened in the trash, and their description keeps the whole name.
    for (const int length : {8, 200, 245, 246, 250, 254, 255}) {
        SCOPED_TRACE(length);
        // The extension takes 4 of the bytes, so the whole name has exactly `length` bytes, as
        // each letter is one byte.
        const QString stem(length - 4, QLatin1Char('a'));
        const QString path = pictures_.path() + QLatin1Char('/') + stem + QStringLiteral(".jpg");
        writeFile(path, "picture");
        const manager::Trashing first = withinBound([&] { return manager::moveToTrash(path); });
        ASSERT_TRUE(first.ok()) << first.error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
        // The description's name is the longer of the two by the 10 bytes of ".trashinfo": a name
        // of 246 bytes would need 256, one more than a folder allows.
        EXPECT_LE(QFileInfo(QString::fromUtf8(first.entry.info)).fileName().toUtf8().size(), 255);
        // Shortening must take its bytes from the stem, so that the file in the trash can still be
        // opened as a JPEG.
        EXPECT_TRUE(
            QFileInfo(QString::fromUtf8(first.entry.file)).fileName().endsWith(QStringLiteral(".jpg")));
        QFile info(QString::fromUtf8(first.entry.info));
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        const QByteArray description = info.readAll();
        // The path is percent-encoded except for its slashes. The whole original path is expected,
        // even where the name in the trash is a shortened one, since it is needed to put the file
        // back.
        EXPECT_TRUE(description.startsWith("[Trash Info]\nPath=" + path.toUtf8().toPercentEncoding("/") +
                                           "\nDeletionDate="))
            << description.toStdString();

        // The same name again takes the next free name in the trash.
        writeFile(path, "another picture");
        const manager::Trashing second = withinBound([&] { return manager::moveToTrash(path); });
        ASSERT_TRUE(second.ok()) << second.error.toStdString();
        EXPECT_NE(second.entry.file, first.entry.file);
        EXPECT_EQ(testing_support::readNativeFile(QString::fromUtf8(second.entry.file)), "another picture");
    }
}

TEST_F(Trash, EveryCaseEndsAndWritesOnlyIntoTheTrash)
{
    const QString picture = pictures_.path() + QStringLiteral("/ca[1]sa[2].jpg");
    const QString shm = QStringLiteral("/dev/shm/tessellino-trash-test");
    const QString uid = QString::number(::getuid());
    // A case prepares the files and the environment, names the exact error it expects, and looks
    // afterwards at what the move has touched.
    const struct Case {
        const char* what;
        std::function<void()> prepare;
        QString error; // empty: the entry is in the trash
        std::function<void()> check;
    } cases[] = {
        {"a link to a device on another file system",
         [&] { QFile::link(QStringLiteral("/dev/zero"), picture); },
         {},
         [&] {
             EXPECT_TRUE(isLink(trashFiles() + QStringLiteral("/ca[1]sa[2].jpg"))) << "the link itself";
             // Following the link would lead to the file system of /dev and to a trash folder
             // there, named with the user's number. None may appear.
             EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/dev/.Trash-") + uid));
         }},
        {"a link to a file in /dev/shm",
         [&] {
             writeFile(shm, "x");
             QFile::link(shm, picture);
         },
         {},
         [&] {
             EXPECT_TRUE(isLink(trashFiles() + QStringLiteral("/ca[1]sa[2].jpg")));
             EXPECT_TRUE(QFile::exists(shm)) << "the target stays where it is";
             EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/dev/shm/.Trash-") + uid));
             QFile::remove(shm);
         }},
        {"no home at all",
         [&] {
             writeFile(picture, "x");
             qunsetenv("XDG_DATA_HOME");
             qunsetenv("HOME");
         },
         QStringLiteral("There is no home folder, so there is no trash."),
         [&] {
             // With an empty home simply put in front, the trash would land at the root of the
             // file system, where root could even create it.
             EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/Trash/files/ca[1]sa[2].jpg")));
         }},
        {"a relative XDG_DATA_HOME, which the rules ignore",
         [&] {
             writeFile(picture, "x");
             // The XDG rules demand an absolute path, so this value counts as unset and the
             // default below HOME is used.
             qputenv("XDG_DATA_HOME", "relative/data");
             qputenv("HOME", data_.path().toUtf8());
         },
         {},
         [&] {
             EXPECT_TRUE(
                 QFile::exists(data_.path() + QStringLiteral("/.local/share/Trash/files/ca[1]sa[2].jpg")));
             EXPECT_FALSE(QFileInfo::exists(QStringLiteral("relative")));
         }},
        {"an info folder that is a file",
         [&] {
             writeFile(picture, "x");
             writeFile(trashInfo(), "not a folder");
         },
         QStringLiteral("The trash %1/Trash cannot be made: %2")
             .arg(data_.path(), QString::fromLocal8Bit(std::strerror(ENOTDIR))),
         [] {}},
        {"an info folder that nobody may write, not even root",
         [&] {
             writeFile(picture, "x");
             QDir().mkpath(trashFiles());
             // /proc/self is a folder in which nobody can create a file, so the trash seems
             // complete but no description can be written. This is the case that could go on
             // trying new names for ever.
             QFile::link(QStringLiteral("/proc/self"), trashInfo());
         },
         {},
         [] {}},
        {"a picture renamed away by someone else", [] {},
         QStringLiteral("%1 is no longer there.").arg(picture), [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the case before has left is cleared away: the data folder with its trash, the
        // picture or link, and the changed environment.
        QDir(data_.path()).removeRecursively();
        QDir().mkpath(data_.path());
        QFile::remove(picture);
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        c.prepare();
        const manager::Trashing trashed = withinBound([&] { return manager::moveToTrash(picture); });
        if (std::string_view(c.what).starts_with("an info folder that nobody")) {
            ASSERT_FALSE(trashed.ok());
            // The system's reason is left open here, so only the start of the message is compared.
            EXPECT_TRUE(trashed.error.startsWith(
                QStringLiteral("The trash %1/Trash cannot be written: ").arg(data_.path())))
                << trashed.error.toStdString();
        } else {
            EXPECT_EQ(trashed.error, c.error);
        }
        // The picture must still be there when the move was refused, and must be missing when it
        // went well or when there was none to begin with. isLink is asked too because exists()
        // follows a link and says no when the target is missing.
        EXPECT_EQ(QFileInfo::exists(picture) || isLink(picture), !trashed.ok() && !trashed.gone)
            << "moved exactly when it says so";
        c.check();
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    }
    // Names without a folder in front are relative, so a trash path that came out empty would put
    // "files" and "info" wherever the tests are run.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("files")) || QFileInfo::exists(QStringLiteral("info")))
        << "never a trash in the current folder";
}

TEST_F(Trash, AReadOnlyInfoFolderStopsAtOnce)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder; the /proc case covers it";
    const QString picture = pictures_.path() + QStringLiteral("/ca[1]sa[2].jpg");
    writeFile(picture, "x");
    QDir().mkpath(trashFiles());
    QDir().mkpath(trashInfo());
    // The folder can still be listed and entered, but no file can be made in it. The first attempt
    // to write a description therefore fails with EACCES, and trying another name would not help.
    QFile::setPermissions(trashInfo(), QFile::ReadOwner | QFile::ExeOwner);
    const manager::Trashing trashed = withinBound([&] { return manager::moveToTrash(picture); });
    EXPECT_EQ(trashed.error, QStringLiteral("The trash %1/Trash cannot be written: %2")
                                 .arg(data_.path(), QString::fromLocal8Bit(std::strerror(EACCES))));
    EXPECT_TRUE(QFile::exists(picture));
}

TEST_F(Trash, APersonalCopyAndItsMenuEntryIgnoreARelativeDataFolder)
{
    qputenv("XDG_DATA_HOME", "relative");
    qputenv("HOME", data_.path().toUtf8());
    EXPECT_EQ(manager::personalProgramFolder(), data_.path() + QStringLiteral("/.local/share/tessellino/"));
    EXPECT_EQ(manager::userDesktopEntryPath(),
              data_.path() +
                  QStringLiteral("/.local/share/applications/io.github.tessellino.Tessellino.desktop"));
    // Without either variable there is no place for a copy. The path is then empty, and
    // makePersonalCopy must refuse it instead of copying into some folder derived from nothing.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    EXPECT_EQ(manager::personalProgramFolder(), QString());
    EXPECT_FALSE(manager::makePersonalCopy(pictures_.path(), manager::personalProgramFolder()).ok());
}

TEST_F(Trash, ACopyInTheTrashLeavesTheFileInPlaceAndCanBeTakenBack)
{
    const QString picture = pictures_.path() + QStringLiteral("/ca[1]sa[2].jpg");
    writeFile(picture, "original");
    const manager::Trashing copy = manager::copyToTrash(picture);
    ASSERT_TRUE(copy.ok()) << copy.error.toStdString();
    EXPECT_EQ(testing_support::readNativeFile(picture), "original");
    EXPECT_EQ(testing_support::readNativeFile(QString::fromUtf8(copy.entry.file)), "original");

    // The copy above already holds this name in the trash, so the move has to find another one.
    // The entry it returns is the way to tell the two apart.
    const manager::Trashing moved = manager::moveToTrash(picture);
    ASSERT_TRUE(moved.ok());
    writeFile(picture, "a new picture meanwhile");
    // The result is an errno value, 0 for success. After the refusal the entry is still in the
    // trash, which is why the second attempt works once the place is free.
    EXPECT_EQ(manager::takeBackFromTrash(moved.entry, picture), EEXIST) << "never over a file";
    QFile::remove(picture);
    EXPECT_EQ(manager::takeBackFromTrash(moved.entry, picture), 0);
    EXPECT_EQ(testing_support::readNativeFile(picture), "original");
    // The description goes together with the file; left behind, it would describe something the
    // trash no longer holds.
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(moved.entry.info)));
}

} // namespace
