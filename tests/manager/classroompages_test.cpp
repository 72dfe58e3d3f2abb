// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's Class and Progress pages on real files and a real SQLite database.
#include "manager/classpage.h"
#include "manager/progresspage.h"

#include "classroom/classlist.h"
#include "classroom/gamerecord.h"
#include "classroom/resultstore.h"
#include "support/fixtures.h"

#include <QListWidget>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

class ClassroomPages : public ::testing::Test {
protected:
    QString results() const { return data_.filePath(QStringLiteral("results.sqlite")); }
    void play(const QString& childId, const QString& name, const QStringList& words, const QList<bool>& found)
    {
        classroom::ResultStore store = classroom::ResultStore::openLocal(results());
        std::array<QString, classroom::kSlots> deal;
        for (int k = 0; k < words.size(); ++k)
            deal[static_cast<std::size_t>(k)] = words[k];
        const QDateTime start(QDate(2026, 11, 2), QTime(10, 0), Qt::UTC);
        classroom::GameRecorder recorder;
        recorder.start(deal, childId, name, QStringLiteral("pc"), start);
        for (int k = 0; k < found.size(); ++k) {
            recorder.drop(k + 1, false, start.addSecs(k + 1));
            if (found[k])
                recorder.drop(k + 1, true, start.addSecs(2 * k + 4));
        }
        recorder.leave(start.addSecs(60));
        store.writeGame(recorder.record(), false);
    }
    int rowsOf(const QString& childId)
    {
        classroom::ResultStore store = classroom::ResultStore::openLocal(results());
        QSqlQuery query(store.database());
        query.exec(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM tessellino_games WHERE child_id = '%1') + "
                           "(SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN "
                           "(SELECT id FROM tessellino_games)) + (SELECT COUNT(*) FROM tessellino_unsent "
                           "WHERE game_id NOT IN (SELECT id FROM tessellino_games))")
                .arg(childId));
        return query.next() ? query.value(0).toInt() : -1;
    }

    QTemporaryDir folder_;
    QTemporaryDir data_;
};

TEST_F(ClassroomPages, TheClassIsAddedChangedReorderedAndForgotten)
{
    manager::ClassPage page(folder_.path(), true, nullptr, results());
    const QString longName = QString(199, QLatin1Char('a')) + QStringLiteral("🌈");
    EXPECT_EQ(page.addChild(QStringLiteral("Ada"), QStringLiteral("🐱")), QString());
    EXPECT_EQ(page.addChild(longName, QStringLiteral("🦊")), QString());
    EXPECT_EQ(page.addChild(QStringLiteral("Bo 🐻"), QStringLiteral("🐶")), QString());
    EXPECT_FALSE(page.addChild(longName + QStringLiteral("x"), QStringLiteral("🐶")).isEmpty());
    EXPECT_FALSE(page.addChild(QStringLiteral("  "), QStringLiteral("🐶")).isEmpty());
    EXPECT_EQ(page.renameChild(0, QStringLiteral("Adele"), QStringLiteral("🐸")), QString());
    EXPECT_EQ(page.moveChild(2, -2), QString());
    EXPECT_EQ(page.list()->count(), 3);

    const classroom::ClassList written = classroom::loadClassList(folder_.path());
    ASSERT_EQ(written.children.size(), 3);
    EXPECT_TRUE(written.problems.isEmpty());
    EXPECT_EQ(written.children[0].name, QStringLiteral("Bo 🐻"));
    EXPECT_EQ(written.children[1].name, QStringLiteral("Adele"));
    EXPECT_EQ(written.children[1].sign, QStringLiteral("🐸"));
    EXPECT_EQ(written.children[2].name, longName);

    // Undone and redone, written each time.
    page.undoStack()->undo();
    EXPECT_EQ(classroom::loadClassList(folder_.path()).children[2].name, QStringLiteral("Bo 🐻"));
    page.undoStack()->redo();
    EXPECT_EQ(classroom::loadClassList(folder_.path()).children, written.children);

    const QString adele = written.children[1].id;
    play(adele, QStringLiteral("Adele"), {QStringLiteral("CANE")}, {true});
    play(written.children[0].id, QStringLiteral("Bo"), {QStringLiteral("CANE")}, {false});
    EXPECT_GT(rowsOf(adele), 0);
    EXPECT_EQ(page.forgetChild(1), QString());
    EXPECT_EQ(rowsOf(adele), 0);
    EXPECT_FALSE(page.undoStack()->canUndo()) << "a child forgotten cannot come back";
    EXPECT_EQ(classroom::loadClassList(folder_.path()).children.size(), 2);
    EXPECT_FALSE(
        testing_support::readNativeFile(folder_.filePath(QStringLiteral("classe.txt"))).contains("Adele"));
    EXPECT_EQ(classroom::ResultStore::openLocal(results()).gameCount(), 1) << "Bo's game stays";
}

TEST_F(ClassroomPages, TheProgressPageShowsTheFiguresAndExportsThem)
{
    const QString ada = classroom::newChildId();
    ASSERT_FALSE(
        classroom::saveClassList(folder_.path(), {{ada, QStringLiteral("🐱"), QStringLiteral("Ada, \"A\"")}}));
    play(ada, QStringLiteral("Ada"), {QStringLiteral("CANE"), QStringLiteral("GATTO")}, {true, false});
    play(ada, QStringLiteral("Ada"), {QStringLiteral("GATTO"), QStringLiteral("CANE")}, {true, true});
    play({}, {}, {QStringLiteral("MELA")}, {true});
    manager::ProgressPage page(folder_.path(), nullptr, results());
    QTableWidget& children = *page.childrenTable();
    ASSERT_EQ(children.rowCount(), 2);
    const auto cells = [&](int row) {
        QStringList text;
        for (int column = 0; column < children.columnCount(); ++column)
            text.append(children.item(row, column)->text());
        return text;
    };
    // The name of the class list as it is now, not as it was when played.
    EXPECT_EQ(cells(0), (QStringList{QStringLiteral("Ada, \"A\""), QStringLiteral("2"), QStringLiteral("0"),
                                     QStringLiteral("3")}));
    EXPECT_EQ(cells(1).first(), QStringLiteral("(no child chosen)"));
    page.showChild(0);
    EXPECT_EQ(page.missedTable()->item(0, 0)->text(), QStringLiteral("GATTO"));
    EXPECT_EQ(page.missedTable()->item(0, 1)->text(), QStringLiteral("1"));
    const QString csv = data_.filePath(QStringLiteral("export.csv"));
    ASSERT_EQ(page.exportCsv(csv), QString());
    EXPECT_EQ(testing_support::readNativeFile(csv).toStdString(),
              "child,word,dealt,found,missed,wrong tiles,average seconds\r\n"
              "\"Ada, \"\"A\"\"\",GATTO,2,1,1,2,4.0\r\n"
              "\"Ada, \"\"A\"\"\",CANE,2,2,0,2,5.0\r\n"
              "(no child chosen),MELA,1,1,0,1,4.0\r\n");
}

} // namespace
