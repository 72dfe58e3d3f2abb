// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classlist.h"

#include "support/fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(ClassList, AFileThatCannotBeReadIsNamed)
{
    QTemporaryDir folder;
    testing_support::makeFifo(folder.filePath(QStringLiteral("classe.txt")));
    const classroom::ClassList list = classroom::loadClassList(folder.path());
    EXPECT_TRUE(list.children.isEmpty());
    ASSERT_EQ(list.problems.size(), 1);
    EXPECT_TRUE(list.problems[0].reason.contains(QStringLiteral("classe.txt")));
}

} // namespace
