// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classlist.h"

#include "support/fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

using classroom::Child;
using classroom::ListProblem;

namespace {

const QString kAda = QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b01");
const QString kBo = QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b02");

TEST(ClassList, HandWrittenLinesReadOrNamed)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QList<QString> names;
        QList<int> problemLines;
    };
    const QByteArray ada = kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAda\n";
    const QByteArray bo = kBo.toUtf8() + "\t\xF0\x9F\x90\xB6\tBo\n";
    const Case cases[] = {
        {"a list as written", "tessellino-class 1\n" + ada + bo, {"Ada", "Bo"}, {}},
        {"no first line, CRLF", ada.chopped(1) + "\r\n" + bo, {"Ada", "Bo"}, {}},
        {"comments and blanks", "tessellino-class 1\n# class 1A\n\n" + ada, {"Ada"}, {}},
        {"spaces instead of tabs", "tessellino-class 1\n" + kAda.toUtf8() + " x Ada\n" + bo, {"Bo"}, {2}},
        {"no UUID", "tessellino-class 1\nada\t\xF0\x9F\x90\xB1\tAda\n" + bo, {"Bo"}, {2}},
        {"the same id twice", "tessellino-class 1\n" + ada + ada, {"Ada"}, {3}},
        {"no sign", "tessellino-class 1\n" + kAda.toUtf8() + "\t\tAda\n", {}, {2}},
        {"no name", "tessellino-class 1\n" + kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\t  \n", {}, {2}},
        {"not UTF-8",
         "tessellino-class 1\n" + kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAd\xE0\n" + bo,
         {"Bo"},
         {2}},
        {"a later version", "tessellino-class 2\n" + ada, {"Ada"}, {1}},
        {"a name of 201 characters",
         "tessellino-class 1\n" + kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\t" + QByteArray(201, 'a') + "\n",
         {},
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const classroom::ClassList list = classroom::parseClassList(c.bytes);
        QList<QString> names;
        for (const Child& child : list.children)
            names.append(child.name);
        EXPECT_EQ(names, c.names);
        QList<int> lines;
        for (const ListProblem& problem : list.problems) {
            lines.append(problem.line);
            EXPECT_FALSE(problem.reason.isEmpty());
        }
        EXPECT_EQ(lines, c.problemLines);
    }
}

TEST(ClassList, EmojiAndLongNamesWrittenAndReadBack)
{
    QTemporaryDir folder;
    const QList<Child> children = {
        {kAda, QStringLiteral("🐱"), QStringLiteral("Ada 🌈👩‍🚀")},
        // 200 characters, emoji counting as one each.
        {kBo, QStringLiteral("🦊"), QString(150, QLatin1Char('b')) + QString(50, QChar(0x00E8))},
        {classroom::newChildId(), QStringLiteral("🚂"),
         QString(100, QLatin1Char('x')) + QStringLiteral("😀").repeated(100)},
    };
    for (const Child& child : children)
        EXPECT_FALSE(classroom::nameProblem(child.name)) << child.name.toStdString();
    EXPECT_TRUE(classroom::nameProblem(QStringLiteral("😀").repeated(201)));
    EXPECT_TRUE(classroom::nameProblem(QStringLiteral("Ada\tBo")));
    EXPECT_FALSE(classroom::hasClassList(folder.path()));
    ASSERT_FALSE(classroom::saveClassList(folder.path(), children));
    EXPECT_TRUE(classroom::hasClassList(folder.path()));
    const classroom::ClassList read = classroom::loadClassList(folder.path());
    EXPECT_EQ(read.children, children);
    EXPECT_TRUE(read.problems.isEmpty());
    // Written in one step: no temporary file is left beside it.
    EXPECT_EQ(testing_support::entriesIn(folder.path()), QStringList{QStringLiteral("classe.txt")});
}

// Lines the program cannot read are the teacher's: every rewrite keeps them byte for
// byte, in their place among the children's lines.
TEST(ClassList, ARewriteKeepsEveryLineItCouldNotRead)
{
    struct Case {
        const char* what;
        QByteArray line; // without its line break
    };
    const Case cases[] = {
        {"an id that is no UUID", "ada\t\xF0\x9F\x90\xB1\tAda"},
        {"an empty sign", kBo.toUtf8().replace("02", "03") + "\t\tBo"},
        {"no tabs", "Carla the cat"},
        {"not UTF-8", "\xE0\xFF\tgatto\tD\xE0"},
        {"a line ending in CR", "no tabs here\r"},
        // A comment right above a child's line goes with that child:
        // CommentsStayWithTheChildTheyStandAbove.
        {"a blank line with spaces", "   "},
        {"the same id twice", kAda.toUtf8() + "\t\xF0\x9F\x90\xB6\tAda again"},
    };
    const QByteArray ada = kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAda\n";
    const QByteArray bo = kBo.toUtf8() + "\t\xF0\x9F\x90\xB6\tBo\n";
    const Child carla{classroom::newChildId(), QStringLiteral("🦊"), QStringLiteral("Carla")};
    using Children = QList<Child>;
    const auto changes = std::to_array<std::pair<const char*, std::function<Children(Children)>>>({
        {"add", [&](Children c) { return c << carla; }},
        {"rename",
         [](Children c) {
             c[1].name = QStringLiteral("Bob");
             return c;
         }},
        {"remove",
         [](Children c) {
             c.removeFirst();
             return c;
         }},
        {"reorder",
         [](Children c) {
             c.move(0, 1);
             return c;
         }},
        {"remove all", [](Children) { return Children{}; }},
    });
    for (const Case& c : cases) {
        for (const auto& [change, apply] : changes) {
            SCOPED_TRACE(std::string(c.what) + ", " + change);
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("classe.txt"));
            // The bad line between the children and once more at the end, without a line break.
            testing_support::writeFile(
                path, ("tessellino-class 1\n" + ada + c.line + "\n" + bo + c.line).toStdString());
            const classroom::ClassList before = classroom::loadClassList(folder.path());
            ASSERT_EQ(before.children.size(), 2);
            const Children after = apply(before.children);
            ASSERT_FALSE(classroom::saveClassList(folder.path(), after));
            const QByteArray written = testing_support::readNativeFile(path);
            const QList<QByteArray> lines = written.split('\n');
            const classroom::ClassList read = classroom::loadClassList(folder.path());
            EXPECT_EQ(read.children, after);
            const bool repeatsAda = c.line.startsWith(kAda.toUtf8());
            const bool adaLeft = classroom::ClassList{after, {}}.find(kAda) == nullptr;
            if (repeatsAda && adaLeft) {
                // Gone with her: it names a forgotten child, and read as it stands it would
                // bring her back.
                EXPECT_FALSE(written.contains("Ada again")) << written.toStdString();
                EXPECT_EQ(read.problems.size(), 0) << written.toStdString();
                continue;
            }
            EXPECT_EQ(lines.count(c.line), 2) << written.toStdString();
            EXPECT_EQ(read.problems.size(), before.problems.size());
            // Each bad line still stands where it stood; one repeating Ada's id after her.
            if (after.size() == 2 && !(repeatsAda && change == std::string("reorder"))) {
                EXPECT_EQ(lines[2], c.line) << written.toStdString();
            }
            if (repeatsAda) {
                EXPECT_LT(written.indexOf(ada), written.indexOf(c.line)) << written.toStdString();
            }
            if (change == std::string("add")) {
                EXPECT_EQ(lines[4], classroom::formatClassList({carla}).split('\n')[1]);
            }
        }
    }
}

TEST(ClassList, AFileItCannotReadOrOfALaterVersionIsNotWrittenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("classe.txt"));
    const QByteArray later = "tessellino-class 2\n" + kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAda\n";
    testing_support::writeFile(path, later.toStdString());
    EXPECT_TRUE(classroom::saveClassList(folder.path(), {}));
    EXPECT_EQ(testing_support::readNativeFile(path), later);

    // A hand-written list without the first line gets it.
    const QByteArray bare = "# 1A\n" + kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAda\n";
    testing_support::writeFile(path, bare.toStdString());
    ASSERT_FALSE(classroom::saveClassList(folder.path(), classroom::loadClassList(folder.path()).children));
    EXPECT_EQ(testing_support::readNativeFile(path), "tessellino-class 1\n" + bare);
}

TEST(ClassList, AFileThatCannotBeReadIsNamed)
{
    QTemporaryDir folder;
    testing_support::makeFifo(folder.filePath(QStringLiteral("classe.txt")));
    const classroom::ClassList list = classroom::loadClassList(folder.path());
    EXPECT_TRUE(list.children.isEmpty());
    ASSERT_EQ(list.problems.size(), 1);
    EXPECT_TRUE(list.problems[0].reason.contains(QStringLiteral("classe.txt")));
}

// Each comment line of the file and the child's line right under its block, by name
// ("" when a blank line or none follows).
QList<std::pair<QByteArray, QString>> commentsAbove(const QByteArray& bytes)
{
    QList<std::pair<QByteArray, QString>> found;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (!lines[n].startsWith('#'))
            continue;
        qsizetype below = n;
        while (below < lines.size() && lines[below].startsWith('#'))
            ++below;
        const QList<Child> child =
            below < lines.size() ? classroom::parseClassList(lines[below]).children : QList<Child>{};
        found.append({lines[n], child.isEmpty() ? QString() : child.first().name});
    }
    return found;
}

TEST(ClassList, CommentsStayWithTheChildTheyStandAbove)
{
    const Child ada{kAda, QStringLiteral("🐱"), QStringLiteral("Ada")};
    const Child bo{kBo, QStringLiteral("🐶"), QStringLiteral("Bo")};
    const Child carla{QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b03"), QStringLiteral("🦊"),
                      QStringLiteral("Carla")};
    const QByteArray file = "tessellino-class 1\n# Class 2B, 2026\n\n# Ada: glasses\n" +
                            classroom::formatClassList({ada}).split('\n')[1] +
                            "\n# Bo: left-handed\n# Bo: tall\n" +
                            classroom::formatClassList({bo, carla}).mid(19) + "\n# the end";
    using Edit = classroom::ClassEdit;
    struct Case {
        const char* what;
        Edit edit;
        QList<QString> order;
        QList<std::pair<QByteArray, QString>> comments;
    };
    const QByteArray apart = "# Class 2B, 2026";
    const QByteArray end = "# the end";
    const Case cases[] = {
        {"forget Ada",
         {Edit::Kind::Remove, ada},
         {"Bo", "Carla"},
         {{apart, ""}, {"# Bo: left-handed", "Bo"}, {"# Bo: tall", "Bo"}, {end, ""}}},
        {"forget Bo",
         {Edit::Kind::Remove, bo},
         {"Ada", "Carla"},
         {{apart, ""}, {"# Ada: glasses", "Ada"}, {end, ""}}},
        {"move Bo up",
         {Edit::Kind::Move, bo, {}, -1},
         {"Bo", "Ada", "Carla"},
         {{apart, ""},
          {"# Bo: left-handed", "Bo"},
          {"# Bo: tall", "Bo"},
          {"# Ada: glasses", "Ada"},
          {end, ""}}},
        {"move Carla up",
         {Edit::Kind::Move, carla, {}, -1},
         {"Ada", "Carla", "Bo"},
         {{apart, ""},
          {"# Ada: glasses", "Ada"},
          {"# Bo: left-handed", "Bo"},
          {"# Bo: tall", "Bo"},
          {end, ""}}},
        {"move Ada down",
         {Edit::Kind::Move, ada, {}, 1},
         {"Bo", "Ada", "Carla"},
         {{apart, ""},
          {"# Bo: left-handed", "Bo"},
          {"# Bo: tall", "Bo"},
          {"# Ada: glasses", "Ada"},
          {end, ""}}},
        {"rename Bo",
         {Edit::Kind::Change, {kBo, QStringLiteral("🐶"), QStringLiteral("Bob")}},
         {"Ada", "Bob", "Carla"},
         {{apart, ""},
          {"# Ada: glasses", "Ada"},
          {"# Bo: left-handed", "Bob"},
          {"# Bo: tall", "Bob"},
          {end, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        testing_support::writeFile(folder.filePath(QStringLiteral("classe.txt")), file.toStdString());
        QList<Child> now;
        ASSERT_FALSE(classroom::editClassList(folder.path(), c.edit, &now));
        QList<QString> order;
        for (const Child& child : now)
            order.append(child.name);
        EXPECT_EQ(order, c.order);
        const QByteArray written =
            testing_support::readNativeFile(folder.filePath(QStringLiteral("classe.txt")));
        EXPECT_EQ(commentsAbove(written), c.comments) << written.toStdString();
        EXPECT_EQ(classroom::loadClassList(folder.path()).children, now);
    }
}

TEST(ClassList, SignsAreEmojiOnly)
{
    for (const char* sign :
         {"🐱", "☂️", "👩‍🚀", "👍🏽", "🇮🇹", "1️⃣", "🏳️‍🌈", "⭐"})
        EXPECT_TRUE(classroom::isEmojiSign(QString::fromUtf8(sign))) << sign;
    for (const char* sign : {"A", "ab", "1", "\u200b", "\u00a0", "#", "x🐱", "\u2028", "-"})
        EXPECT_FALSE(classroom::isEmojiSign(QString::fromUtf8(sign))) << sign;
    const QByteArray line = kAda.toUtf8() + "\tA\tAda\n" + kBo.toUtf8() + "\t\xE2\x80\x8B\tBo\n";
    const classroom::ClassList list = classroom::parseClassList(line);
    EXPECT_TRUE(list.children.isEmpty());
    ASSERT_EQ(list.problems.size(), 2);
    EXPECT_TRUE(list.problems[0].reason.contains(QStringLiteral("no emoji")))
        << list.problems[0].reason.toStdString();
}

TEST(ClassList, FieldsAfterTheNameAreKept)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("classe.txt"));
    testing_support::writeFile(path, (kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAda\tslow=1\tx\n").toStdString());
    const classroom::ClassList read = classroom::loadClassList(folder.path());
    ASSERT_EQ(read.children.size(), 1);
    EXPECT_EQ(read.children[0].more, (QStringList{QStringLiteral("slow=1"), QStringLiteral("x")}));
    using Edit = classroom::ClassEdit;
    ASSERT_FALSE(classroom::editClassList(
        folder.path(), {Edit::Kind::Change, {kAda, QStringLiteral("🦊"), QStringLiteral("Adele")}}));
    EXPECT_EQ(testing_support::readNativeFile(path),
              "tessellino-class 1\n" + kAda.toUtf8() + "\t\xF0\x9F\xA6\x8A\tAdele\tslow=1\tx\n");
}

// As an ordinary user (nobody, when the tests run as root): a link named classe.txt
// to a private file of that user's is neither read nor written through.
TEST(ClassList, NeverReadOrWrittenThroughALink)
{
    QTemporaryDir folder;
    ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
    const QString secret = folder.filePath(QStringLiteral("pgpass"));
    const QString list = folder.filePath(QStringLiteral("classe.txt"));
    testing_support::writeFile(secret, "school:5432:*:teacher:password-of-the-school\n");
    ASSERT_EQ(::chmod(secret.toLocal8Bit().constData(), 0600), 0);
    ASSERT_EQ(::symlink("pgpass", list.toLocal8Bit().constData()), 0);
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(secret.toLocal8Bit().constData(), kNobody, kNobody), 0);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(10);
        const classroom::ClassList read = classroom::loadClassList(folder.path());
        if (!read.children.isEmpty() || read.problems.size() != 1 ||
            !read.problems[0].reason.contains(QStringLiteral("symbolic link")))
            ::_exit(11);
        const auto saved =
            classroom::saveClassList(folder.path(), {{kAda, QStringLiteral("🐱"), QStringLiteral("Ada")}});
        if (!saved || !saved->contains(QStringLiteral("symbolic link")))
            ::_exit(12);
        using Edit = classroom::ClassEdit;
        const auto edited = classroom::editClassList(
            folder.path(), {Edit::Kind::Add, {kBo, QStringLiteral("🐶"), QStringLiteral("Bo")}});
        if (!edited || !edited->contains(QStringLiteral("symbolic link")))
            ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The link and the private file as they were; the password nowhere else.
    EXPECT_EQ(QFileInfo(list).symLinkTarget(), secret);
    struct stat info {};
    ASSERT_EQ(::stat(secret.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    for (const QString& name : testing_support::entriesIn(folder.path())) {
        if (name != QStringLiteral("pgpass") && name != QStringLiteral("classe.txt")) {
            EXPECT_FALSE(testing_support::readNativeFile(folder.filePath(name)).contains("password"))
                << name.toStdString();
        }
    }
}

// What the Class page asks before it offers a change: why one would be refused, the same
// reason the refused edit gives, with the file left as it was; nothing when the edit
// goes through. As an ordinary user (nobody, when the tests run as root), for whom a
// file's mode and a folder's are what stop a reading and a writing.
TEST(ClassList, WhyItCannotBeChangedIsWhatAnEditWouldBeRefusedFor)
{
    struct Case {
        const char* what;
        std::function<void(const QString& folder, const QString& list)> make;
        QString why; // empty: it can be changed
    };
    const std::string ada = "tessellino-class 1\n" + kAda.toStdString() + "\t\xF0\x9F\x90\xB1\tAda\n";
    const auto native = [](const QString& path) { return path.toLocal8Bit(); };
    const Case cases[] = {
        {"no list yet", [](const QString&, const QString&) {}, {}},
        {"a list", [&](const QString&, const QString& list) { testing_support::writeFile(list, ada); }, {}},
        {"lines passed over are kept, not a refusal",
         [&](const QString&, const QString& list) {
             testing_support::writeFile(list, ada + "Carla\t\xE9\n");
         },
         {}},
        {"a link",
         [&](const QString& folder, const QString& list) {
             testing_support::writeFile(folder + QStringLiteral("/other.txt"), ada);
             ASSERT_EQ(::symlink("other.txt", native(list).constData()), 0);
         },
         "symbolic link"},
        {"a folder in its place", [](const QString&, const QString& list) { QDir().mkdir(list); },
         "not a regular file"},
        {"a later version's",
         [&](const QString&, const QString& list) {
             testing_support::writeFile(list, "tessellino-class 2\n");
         },
         "later version of Tessellino"},
        {"a file that may not be read",
         [&](const QString&, const QString& list) {
             testing_support::writeFile(list, ada);
             ::chmod(native(list).constData(), 0);
         },
         QString::fromLocal8Bit(std::strerror(EACCES))},
        {"a folder that may not be written",
         [&](const QString& folder, const QString& list) {
             testing_support::writeFile(list, ada);
             ::chmod(native(folder).constData(), 0555);
         },
         "its folder cannot be written"},
    };
    constexpr uid_t kNobody = 65534;
    std::vector<QTemporaryDir> folders(std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Made by the tests' user, then handed to nobody, who makes the edits.
        const QString folder = folders[k].path();
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(native(folder).constData(), kNobody, kNobody), 0);
        }
        cases[k].make(folder, folder + QStringLiteral("/classe.txt"));
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(100);
        using Edit = classroom::ClassEdit;
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const QString folder = folders[k].path();
            const QByteArray before = testing_support::readNativeFile(folder + QStringLiteral("/classe.txt"));
            const auto why = classroom::whyClassListCannotChange(folder);
            const auto refused = classroom::editClassList(
                folder, {Edit::Kind::Add, {kBo, QStringLiteral("🐶"), QStringLiteral("Bo")}});
            const bool ok =
                cases[k].why.isEmpty()
                    ? !why && !refused
                    : why && why->contains(cases[k].why) && refused && refused->contains(*why) &&
                          testing_support::readNativeFile(folder + QStringLiteral("/classe.txt")) == before;
            if (!ok)
                ::_exit(static_cast<int>(k) + 1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const int failed = WEXITSTATUS(status);
    EXPECT_EQ(failed, 0) << (failed > 0 && failed <= static_cast<int>(std::size(cases))
                                 ? cases[failed - 1].what
                                 : "could not become nobody");
    for (QTemporaryDir& folder : folders)
        ::chmod(native(folder.path()).constData(), 0700);
    for (QTemporaryDir& folder : folders)
        ::chmod(native(folder.filePath(QStringLiteral("classe.txt"))).constData(), 0600);
}

// Two computers' Class pages on one shared folder: every child each adds is there,
// every rename lands, none comes back.
TEST(ClassList, TwoProcessesEditingAtOnceLoseNothing)
{
    QTemporaryDir folder;
    constexpr int kEach = 25;
    using Edit = classroom::ClassEdit;
    const auto idOf = [](int process, int k) {
        return QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-%1").arg(process * 1000 + k, 12, 10, QLatin1Char('0'));
    };
    std::vector<pid_t> processes;
    for (int process = 1; process <= 2; ++process) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 0; k < kEach; ++k) {
                const Child added{idOf(process, k), QStringLiteral("🐱"),
                                  QStringLiteral("P%1 child %2").arg(process).arg(k)};
                if (classroom::editClassList(folder.path(), {Edit::Kind::Add, added, idOf(process, k - 1)}))
                    ::_exit(20);
                if (k % 5 == 4) {
                    Child renamed = added;
                    renamed.name += QStringLiteral(" renamed");
                    if (classroom::editClassList(folder.path(), {Edit::Kind::Change, renamed}))
                        ::_exit(21);
                }
                if (k % 7 == 6 && classroom::editClassList(folder.path(), {Edit::Kind::Remove, added}))
                    ::_exit(22);
            }
            ::_exit(0);
        }
        processes.push_back(child);
    }
    for (const pid_t child : processes) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const classroom::ClassList read = classroom::loadClassList(folder.path());
    EXPECT_TRUE(read.problems.isEmpty());
    for (int process = 1; process <= 2; ++process)
        for (int k = 0; k < kEach; ++k) {
            const Child* found = read.find(idOf(process, k));
            if (k % 7 == 6) {
                EXPECT_EQ(found, nullptr) << k;
                continue;
            }
            ASSERT_NE(found, nullptr) << process << " " << k;
            EXPECT_EQ(found->name.endsWith(QStringLiteral(" renamed")), k % 5 == 4)
                << found->name.toStdString();
        }
    EXPECT_EQ(read.children.size(), 2 * (kEach - kEach / 7));
}

// The page's copy is stale: another computer changed the file since it was read.
TEST(ClassList, AnEditLandsOnTheFileAsItIsNow)
{
    QTemporaryDir folder;
    const Child ada{kAda, QStringLiteral("🐱"), QStringLiteral("Ada")};
    const Child bo{kBo, QStringLiteral("🐶"), QStringLiteral("Bo")};
    const Child carla{classroom::newChildId(), QStringLiteral("🦊"), QStringLiteral("Carla")};
    ASSERT_FALSE(classroom::saveClassList(folder.path(), {ada, bo}));
    // Elsewhere: Ada renamed, Bo forgotten, Dora added.
    const Child dora{classroom::newChildId(), QStringLiteral("🐸"), QStringLiteral("Dora")};
    Child adele = ada;
    adele.name = QStringLiteral("Adele");
    ASSERT_FALSE(classroom::saveClassList(folder.path(), {adele, dora}));
    using Edit = classroom::ClassEdit;
    QList<Child> now;
    // Here, from the old copy: Carla added after Bo, Bo renamed.
    ASSERT_FALSE(classroom::editClassList(folder.path(), {Edit::Kind::Add, carla, kBo}, &now));
    EXPECT_EQ(now, (QList<Child>{adele, dora, carla}));
    const auto refused = classroom::editClassList(
        folder.path(), {Edit::Kind::Change, {kBo, QStringLiteral("🐶"), QStringLiteral("Bob")}}, &now);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("no longer"))) << refused->toStdString();
    EXPECT_EQ(classroom::loadClassList(folder.path()).children, (QList<Child>{adele, dora, carla}));
    EXPECT_FALSE(
        testing_support::readNativeFile(folder.filePath(QStringLiteral("classe.txt"))).contains("Bo"));
}

} // namespace

namespace {

// How the class list was read before a child could have practice settings: three
// fields, the first read as a UUID by Qt. The line of a child with settings must
// still give that child, with the same id.
std::optional<QString> idAsAnOlderProgramReadsIt(const QByteArray& line)
{
    const QStringList fields = QString::fromUtf8(line).trimmed().split(QLatin1Char('\t'));
    if (fields.size() != 3)
        return std::nullopt;
    const QUuid id = QUuid::fromString(fields[0].trimmed());
    if (id.isNull())
        return std::nullopt;
    return id.toString(QUuid::WithoutBraces);
}

TEST(ClassList, AChildsPracticeStaysOnTheirLineAndAnOlderProgramReadsTheChild)
{
    using classroom::ChildPractice;
    const struct {
        const char* what;
        ChildPractice practice;
        QByteArray idField;
    } cases[] = {
        {"none", {}, kAda.toUtf8()},
        {"hard words on", {.hardWords = true}, kAda.toUtf8() + " hard_words=true"},
        {"hard words off", {.hardWords = false}, kAda.toUtf8() + " hard_words=false"},
        {"two syllables", {.mostSyllables = 2}, kAda.toUtf8() + " most_syllables=2"},
        {"the whole folder", {.mostSyllables = 0}, kAda.toUtf8() + " most_syllables=0"},
        {"both",
         {.hardWords = true, .mostSyllables = 3},
         kAda.toUtf8() + " hard_words=true most_syllables=3"},
        {"a later version's word kept",
         {.hardWords = true, .others = {QStringLiteral("pace=slow")}},
         kAda.toUtf8() + " hard_words=true pace=slow"},
    };
    for (const auto& c : cases) {
        const Child ada{kAda, QStringLiteral("🐱"), QStringLiteral("Ada"), c.practice};
        const QByteArray bytes = classroom::formatClassList({ada});
        const QByteArray line = bytes.split('\n')[1];
        EXPECT_EQ(line, c.idField + "\t\xF0\x9F\x90\xB1\tAda") << c.what;
        const classroom::ClassList read = classroom::parseClassList(bytes);
        ASSERT_EQ(read.children.size(), 1) << c.what;
        EXPECT_EQ(read.children[0], ada) << c.what;
        EXPECT_TRUE(read.problems.isEmpty()) << c.what;
        EXPECT_EQ(idAsAnOlderProgramReadsIt(line), kAda) << c.what;
        // A rewrite keeps the settings, and the comment beside the child.
        const QByteArray old = "tessellino-class 1\n# Ada starts this year\n" + line + "\n";
        EXPECT_EQ(classroom::rewriteClassList(old, {ada}), old) << c.what;
    }
    // The reason the settings are not a fourth field: an older program passes over a
    // line of four, and the child would be gone from its signs page.
    EXPECT_EQ(idAsAnOlderProgramReadsIt(kAda.toUtf8() + "\t\xF0\x9F\x90\xB1\tAda\thard_words=true"),
              std::nullopt);
}

TEST(ClassList, PracticeValuesOutOfRangeAreKeptButNotUsed)
{
    const QByteArray bytes = "tessellino-class 1\n" + kAda.toUtf8() +
                             " most_syllables=12 hard_words=yes most_syllables=x\t\xF0\x9F\x90\xB1\tAda\n";
    const classroom::ClassList read = classroom::parseClassList(bytes);
    ASSERT_EQ(read.children.size(), 1);
    EXPECT_EQ(read.children[0].id, kAda);
    EXPECT_FALSE(read.children[0].practice.mostSyllables);
    EXPECT_FALSE(read.children[0].practice.hardWords);
    EXPECT_EQ(classroom::formatClassList(read.children), bytes);
}

} // namespace
