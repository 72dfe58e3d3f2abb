// SPDX-License-Identifier: GPL-3.0-or-later
// The game killed (-9) in the middle of a game and in the middle of a write, many
// times: the database opens, holds every game whose end was written, and the game
// being played shows as unfinished.
#include "classroom/resultstore.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(KilledGame, EveryWrittenGameSurvivesAndTheGameInProgressIsUnfinished)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.sqlite"));
    QRandomGenerator random(28);
    QStringList written;
    int unfinished = 0;
    constexpr int kKills = 40;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess player;
        player.start(QStringLiteral(PLAY_RESULTS), {path, QStringLiteral("0")});
        ASSERT_TRUE(player.waitForStarted());
        // Wait for a few games' ends, then kill at a moment of chance: in a move's
        // write or between two.
        const int gamesBefore = 1 + random.bounded(3);
        int seen = 0;
        QByteArray pending;
        const QDeadlineTimer patience(30000);
        while (seen < gamesBefore && player.state() == QProcess::Running && !patience.hasExpired()) {
            player.waitForReadyRead(5000);
            pending += player.readAllStandardOutput();
            seen = static_cast<int>(pending.count("written "));
        }
        ASSERT_EQ(seen >= gamesBefore, true) << player.readAllStandardError().toStdString();
        QThread::usleep(random.bounded(20000));
        ::kill(static_cast<pid_t>(player.processId()), SIGKILL);
        player.waitForFinished();
        pending += player.readAllStandardOutput();
        for (const QByteArray& line : pending.split('\n'))
            if (line.startsWith("written "))
                written.append(QString::fromLatin1(line.mid(8)));

        QString notice;
        classroom::ResultStore store = classroom::ResultStore::openLocal(path, &notice);
        ASSERT_TRUE(notice.isEmpty()) << "the database was damaged: " << notice.toStdString();
        QSqlQuery check(store.database());
        ASSERT_TRUE(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
        EXPECT_EQ(check.value(0).toString(), QStringLiteral("ok"));
        const int abandoned = store.closeAbandonedGames();
        EXPECT_LE(abandoned, 1) << "at most the game in progress is lost";
        unfinished += abandoned;
    }
    classroom::ResultStore store = classroom::ResultStore::openLocal(path);
    QSqlQuery finished(store.database());
    ASSERT_TRUE(finished.exec(QStringLiteral("SELECT id FROM tessellino_games WHERE finished = 1")));
    QStringList held;
    while (finished.next())
        held.append(finished.value(0).toString());
    for (const QString& id : written)
        EXPECT_TRUE(held.contains(id)) << id.toStdString();
    QSqlQuery open(store.database());
    ASSERT_TRUE(open.exec(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE finished = 0")) &&
                open.next());
    EXPECT_EQ(open.value(0).toInt(), unfinished);
    EXPECT_EQ(store.unsentCount(), store.gameCount()) << "every game, finished or not, waits to be sent";
    // The figures for the report.
    std::printf("kills: %d, games written before the kills: %lld, held finished: %lld, unfinished: %d\n",
                kKills, static_cast<long long>(written.size()), static_cast<long long>(held.size()),
                unfinished);
}

} // namespace
