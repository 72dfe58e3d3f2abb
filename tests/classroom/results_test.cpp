// SPDX-License-Identifier: GPL-3.0-or-later
// The results on real databases: SQLite files through Qt SQL, and a PostgreSQL 15
// server of the test's own.
#include "classroom/classlist.h"
#include "classroom/gamerecord.h"
#include "classroom/progress.h"
#include "classroom/resultsservice.h"
#include "classroom/resultstore.h"

#include "support/fixtures.h"
#include "support/postgresserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>

using classroom::GameRecord;
using classroom::ResultStore;

namespace {

const QString kAda = QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b01");
const QString kBo = QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b02");
const QDateTime kStart = QDateTime(QDate(2026, 10, 5), QTime(9, 0), Qt::UTC);

std::array<QString, classroom::kSlots> words(const QString& prefix = QStringLiteral("W"))
{
    std::array<QString, classroom::kSlots> list;
    for (int k = 0; k < classroom::kSlots; ++k)
        list[static_cast<std::size_t>(k)] = prefix + QString::number(k + 1);
    return list;
}

classroom::ServerAddress address(const QString& uri)
{
    auto parsed = classroom::parseServerAddress(uri);
    if (auto* error = std::get_if<QString>(&parsed))
        ADD_FAILURE() << error->toStdString();
    return std::get<classroom::ServerAddress>(parsed);
}

class Results : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<testing_support::PostgresServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(server_->error().isEmpty()) << server_->error().toStdString();
        // Each test on empty tables.
        server_->psql(QStringLiteral("SET client_min_messages = warning; DROP SCHEMA IF EXISTS public, "
                                     "results CASCADE; CREATE SCHEMA public"));
        localPath_ = folder_.filePath(QStringLiteral("data/results.sqlite"));
    }
    ResultStore local() { return ResultStore::openLocal(localPath_); }
    ResultStore server() { return ResultStore::openServer(address(server_->uri())); }
    static QStringList rowsOf(const QSqlDatabase& database, const QString& statement)
    {
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields.append(query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
            rows.append(fields.join(QLatin1Char('|')));
        }
        return rows;
    }

    static std::unique_ptr<testing_support::PostgresServer> server_;
    QTemporaryDir folder_;
    QString localPath_;
};
std::unique_ptr<testing_support::PostgresServer> Results::server_;

// A move: a tile dropped on a row, right or wrong, `seconds` after the start.
struct Move {
    int row;
    bool right;
    int seconds;
};

TEST_F(Results, PlayedSequencesGiveTheRowsExpectedOnBothBackends)
{
    struct Case {
        const char* what;
        QString child;
        std::vector<Move> moves;
        bool left; // the game left half-way
        bool finished;
        // Per slot: "found|wrong tiles|seconds".
        QStringList slotRows;
    };
    std::vector<Move> allRight;
    for (int row = 1; row <= classroom::kSlots; ++row)
        allRight.push_back({row, true, row * 3});
    std::vector<Move> withWrong = {{2, false, 1}, {2, false, 2}, {2, true, 4}, {5, false, 5}};
    for (int row : {1, 3, 4, 5, 6, 7, 8, 9, 10})
        withWrong.push_back({row, true, 10 + row});
    const Case cases[] = {
        {"all right, no child",
         {},
         allRight,
         false,
         true,
         {"1|0|3", "1|0|6", "1|0|9", "1|0|12", "1|0|15", "1|0|18", "1|0|21", "1|0|24", "1|0|27", "1|0|30"}},
        {"wrong tiles, a child",
         kAda,
         withWrong,
         false,
         true,
         {"1|0|11", "1|2|4", "1|0|13", "1|0|14", "1|1|15", "1|0|16", "1|0|17", "1|0|18", "1|0|19", "1|0|20"}},
        {"left half-way",
         kBo,
         {{1, true, 2}, {3, false, 3}, {2, true, 5}, {1, false, 6}},
         true,
         false,
         {"1|0|2", "1|0|5", "0|1|null", "0|0|null", "0|0|null", "0|0|null", "0|0|null", "0|0|null",
          "0|0|null", "0|0|null"}},
        {"nothing played",
         kAda,
         {},
         true,
         false,
         {"0|0|null", "0|0|null", "0|0|null", "0|0|null", "0|0|null", "0|0|null", "0|0|null", "0|0|null",
          "0|0|null", "0|0|null"}},
    };
    QStringList ids;
    {
        ResultStore store = local();
        for (const Case& c : cases) {
            classroom::GameRecorder recorder;
            recorder.start(words(), c.child, c.child.isEmpty() ? QString() : QStringLiteral("Ada"),
                           QStringLiteral("pc-07"), kStart);
            for (const Move& move : c.moves) {
                recorder.drop(move.row, move.right, kStart.addSecs(move.seconds));
                store.writeGame(recorder.record(), recorder.playing());
            }
            if (c.left)
                recorder.leave(kStart.addSecs(60));
            store.writeGame(recorder.record(), false);
            ids.append(recorder.record().id);
        }
        EXPECT_EQ(store.unsentCount(), 4);
        const classroom::SendOutcome sent = classroom::sendWaitingGames(store, address(server_->uri()));
        EXPECT_TRUE(sent.problem.isEmpty()) << sent.problem.toStdString();
        EXPECT_EQ(sent.sent, 4);
        EXPECT_EQ(store.unsentCount(), 0);
    }
    for (const bool onServer : {false, true}) {
        ResultStore store = onServer ? server() : local();
        SCOPED_TRACE(onServer ? "PostgreSQL" : "SQLite");
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            const QStringList game = rowsOf(
                store.database(),
                QStringLiteral(
                    "SELECT child_id, computer, started, day, finished FROM tessellino_games WHERE id = '%1'")
                    .arg(ids[static_cast<qsizetype>(i)]));
            EXPECT_EQ(game, QStringList{QStringLiteral("%1|pc-07|2026-10-05T09:00:00.000Z|2026-10-05|%2")
                                            .arg(c.child.isEmpty() ? QStringLiteral("null") : c.child)
                                            .arg(c.finished ? 1 : 0)});
            const QStringList slotRows =
                rowsOf(store.database(), QStringLiteral("SELECT found, wrong_tiles, seconds FROM "
                                                        "tessellino_slots WHERE game_id = '%1' ORDER BY slot")
                                             .arg(ids[static_cast<qsizetype>(i)]));
            EXPECT_EQ(slotRows, c.slotRows);
        }
    }
}

TEST_F(Results, DamagedOrForeignFilesAreSetAsideNeverDeleted)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"not a database",
         [](const QString& path) { testing_support::writeFile(path, "these are a teacher's notes\n"); }},
        {"a database of another program",
         [](const QString& path) {
             QSqlDatabase other =
                 QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
             other.setDatabaseName(path);
             other.open();
             QSqlQuery(other).exec(QStringLiteral("CREATE TABLE marks (pupil TEXT)"));
             other.close();
             other = {};
             QSqlDatabase::removeDatabase(QStringLiteral("other"));
         }},
        {"a truncated database",
         [this](const QString& path) {
             {
                 ResultStore store = local();
             }
             QFile file(localPath_);
             file.open(QIODevice::ReadWrite);
             const QByteArray head = file.read(100);
             file.resize(0);
             file.write(head + QByteArray(4000, '\x7f'));
             Q_UNUSED(path);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        localPath_ = folder.filePath(QStringLiteral("results.sqlite"));
        c.make(localPath_);
        const QByteArray before = testing_support::readNativeFile(localPath_);
        QString notice;
        {
            ResultStore store = ResultStore::openLocal(localPath_, &notice);
            EXPECT_EQ(store.gameCount(), 0);
        }
        EXPECT_TRUE(notice.contains(QStringLiteral("renamed"))) << notice.toStdString();
        QStringList aside = testing_support::entriesIn(folder.path()).filter(QStringLiteral(".set-aside-"));
        aside = aside.filter(QRegularExpression(QStringLiteral("\\d$")));
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(testing_support::readNativeFile(folder.filePath(aside[0])), before);
    }
}

TEST_F(Results, ANewerSchemaIsRefusedAndLeftAlone)
{
    {
        ResultStore store = local();
    }
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(localPath_);
        raw.open();
        QSqlQuery(raw).exec(QStringLiteral("UPDATE tessellino_schema SET version = 2"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    const QByteArray before = testing_support::readNativeFile(localPath_);
    const QString local =
        testing_support::messageOf<classroom::StoreError>([&] { ResultStore::openLocal(localPath_); });
    EXPECT_TRUE(local.contains(QStringLiteral("later version"))) << local.toStdString();
    EXPECT_EQ(testing_support::readNativeFile(localPath_), before);

    {
        ResultStore store = server();
    }
    server_->psql(QStringLiteral("UPDATE tessellino_schema SET version = 7"));
    const QString remote = testing_support::messageOf<classroom::StoreError>([&] { server(); });
    EXPECT_TRUE(remote.contains(QStringLiteral("version 7"))) << remote.toStdString();
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT version FROM tessellino_schema")), QStringLiteral("7"));
}

TEST_F(Results, ServerAddressesAndRefusedLogins)
{
    EXPECT_TRUE(
        std::holds_alternative<QString>(classroom::parseServerAddress(QStringLiteral("mysql://x/y"))));
    // A password is refused wherever the address was written, and never repeated.
    for (const char* withPassword :
         {"postgresql://tess:secret@host/db", "postgresql://tess@host/db?password=secret"}) {
        const auto parsed = classroom::parseServerAddress(QString::fromLatin1(withPassword));
        ASSERT_TRUE(std::holds_alternative<QString>(parsed)) << withPassword;
        const QString& message = std::get<QString>(parsed);
        EXPECT_TRUE(message.contains(QStringLiteral("~/.pgpass"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("command line"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("secret"))) << message.toStdString();
    }
    const auto socket = classroom::parseServerAddress(
        QStringLiteral("postgresql://tess@%2Fvar%2Frun%2Fpostgresql/tessellino"));
    ASSERT_TRUE(std::holds_alternative<classroom::ServerAddress>(socket));
    EXPECT_TRUE(std::get<classroom::ServerAddress>(socket).connectOptions.contains(
        QStringLiteral("host='/var/run/postgresql'")));

    QString refused = server_->uri();
    refused.replace(QStringLiteral("//tess@"), QStringLiteral("//nobody@"));
    const QString message =
        testing_support::messageOf<classroom::StoreError>([&] { ResultStore::openServer(address(refused)); });
    EXPECT_TRUE(message.contains(QStringLiteral("refused the login"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("nobody"))) << message.toStdString();
}

TEST_F(Results, ServerDownMidwayEveryGameArrivesOnce)
{
    classroom::ResultsSettings settings;
    settings.localPath = localPath_;
    settings.server = address(server_->uri());
    settings.keepDays = 0;
    QStringList ids;
    int lastWaiting = -1;
    QString lastProblem;
    {
        classroom::ResultsService service(settings);
        QObject::connect(&service, &classroom::ResultsService::sendingDone,
                         [&](int, int waiting, const QString& p) {
                             lastWaiting = waiting;
                             lastProblem = p;
                         });
        const auto play = [&](int count) {
            for (int n = 0; n < count; ++n) {
                classroom::GameRecorder recorder;
                recorder.start(words(), kAda, QStringLiteral("Ada"), QStringLiteral("pc"), kStart.addSecs(n));
                for (int row = 1; row <= classroom::kSlots; ++row) {
                    recorder.drop(row, true, kStart.addSecs(n + row));
                    service.record(recorder.record(), recorder.playing());
                }
                ids.append(recorder.record().id);
            }
            service.flush();
        };
        const auto settle = [&] {
            for (int i = 0; i < 200; ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(20);
            }
        };
        play(4);
        settle();
        EXPECT_EQ(lastWaiting, 0) << lastProblem.toStdString();
        server_->stop();
        play(5);
        service.sendNow();
        settle();
        EXPECT_FALSE(lastProblem.isEmpty());
        EXPECT_EQ(lastWaiting, 5) << "the games played while the server was down wait";
        ASSERT_TRUE(server_->start()) << server_->error().toStdString();
        play(1);
        service.sendNow();
        settle();
        EXPECT_EQ(lastWaiting, 0) << lastProblem.toStdString();
    }
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id) FROM tessellino_games")),
              QStringLiteral("10|10"));
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots")), QStringLiteral("100"));
    // Sent again, as after a kill between the server's commit and this computer's: no double.
    ResultStore store = local();
    ResultStore remote = server();
    EXPECT_EQ(remote.insertNewGames(store.readGames(ids)), 0);
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("10"));
}

TEST_F(Results, TwoComputersWritingAtOnce)
{
    QProcess first;
    QProcess second;
    const QString other = folder_.filePath(QStringLiteral("other/results.sqlite"));
    first.start(QStringLiteral(PLAY_RESULTS), {localPath_, QStringLiteral("30"), server_->uri()});
    second.start(QStringLiteral(PLAY_RESULTS), {other, QStringLiteral("30"), server_->uri()});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(server_->psql(
                  QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id), SUM(finished) FROM tessellino_games")),
              QStringLiteral("60|60|60"));
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots")), QStringLiteral("600"));
}

// Two games on one computer, one user: both open the same new database at once and
// write into it; every game of both is there, none left playing.
TEST_F(Results, TwoGamesOnOneDatabaseAtOnce)
{
    for (int round = 0; round < 3; ++round) {
        const QString shared = folder_.filePath(QStringLiteral("shared%1/results.sqlite").arg(round));
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(PLAY_RESULTS), {shared, QStringLiteral("20")});
        second.start(QStringLiteral(PLAY_RESULTS), {shared, QStringLiteral("20")});
        ASSERT_TRUE(first.waitForFinished(120000));
        ASSERT_TRUE(second.waitForFinished(120000));
        EXPECT_EQ(first.exitCode(), 0);
        EXPECT_EQ(second.exitCode(), 0);
        ResultStore store = ResultStore::openLocal(shared);
        EXPECT_EQ(
            rowsOf(store.database(),
                   QStringLiteral("SELECT COUNT(*), SUM(finished), (SELECT COUNT(*) FROM tessellino_slots), "
                                  "(SELECT COUNT(*) FROM tessellino_playing) FROM tessellino_games")),
            QStringList{QStringLiteral("40|40|400|0")})
            << "round " << round << ": " << first.readAllStandardError().toStdString()
            << second.readAllStandardError().toStdString();
    }
}

TEST_F(Results, ForgetLeavesNoRowOfTheChildAnywhere)
{
    const QList<classroom::Child> children = {{kAda, QStringLiteral("🐱"), QStringLiteral("Ada")},
                                              {kBo, QStringLiteral("🐶"), QStringLiteral("Bo")}};
    ASSERT_FALSE(classroom::saveClassList(folder_.path(), children));
    ResultStore store = local();
    const auto play = [&](const QString& child, bool over) {
        classroom::GameRecorder recorder;
        recorder.start(words(), child, child == kAda ? QStringLiteral("Ada") : QStringLiteral("Bo"),
                       QStringLiteral("pc"), kStart);
        recorder.drop(1, false, kStart.addSecs(2));
        store.writeGame(recorder.record(), !over);
    };
    play(kAda, true);
    play(kBo, true);
    ASSERT_TRUE(classroom::sendWaitingGames(store, address(server_->uri())).problem.isEmpty());
    play(kAda, true);  // waiting to be sent
    play(kAda, false); // being played
    play(kBo, true);

    // Forget Ada, with the server down: the server forgets when it is back.
    server_->stop();
    QList<classroom::Child> kept = children;
    kept.removeFirst();
    ASSERT_FALSE(classroom::saveClassList(folder_.path(), kept));
    store.forgetChild(kAda);
    store.addPendingForget(kAda);
    ASSERT_TRUE(server_->start());
    const classroom::SendOutcome outcome = classroom::sendWaitingGames(store, address(server_->uri()));
    EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.problem.toStdString();

    EXPECT_FALSE(
        testing_support::readNativeFile(folder_.filePath(QStringLiteral("classe.txt"))).contains("Ada"));
    for (const QString& table : {QStringLiteral("tessellino_games")})
        EXPECT_EQ(rowsOf(store.database(),
                         QStringLiteral("SELECT COUNT(*) FROM %1 WHERE child_id = '%2'").arg(table, kAda)),
                  QStringList{QStringLiteral("0")});
    EXPECT_EQ(
        rowsOf(store.database(), QStringLiteral("SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN "
                                                "(SELECT id FROM tessellino_games)")),
        QStringList{QStringLiteral("0")});
    EXPECT_EQ(
        rowsOf(store.database(), QStringLiteral("SELECT COUNT(*) FROM tessellino_unsent WHERE game_id NOT IN "
                                                "(SELECT id FROM tessellino_games)")),
        QStringList{QStringLiteral("0")});
    EXPECT_EQ(rowsOf(store.database(), QStringLiteral("SELECT COUNT(*) FROM tessellino_playing")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(rowsOf(store.database(), QStringLiteral("SELECT COUNT(*) FROM tessellino_pending_forget")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(
        server_->psql(QStringLiteral(
                          "SELECT COUNT(*) FROM tessellino_games WHERE child_id = '%1' OR child_name = 'Ada'")
                          .arg(kAda)),
        QStringLiteral("0"));
    EXPECT_EQ(
        server_->psql(QStringLiteral(
            "SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN (SELECT id FROM tessellino_games)")),
        QStringLiteral("0"));
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("2"));
    // The name is nowhere in the bytes on the disk either, with the database still open
    // (as the game keeps it): neither in the file's free pages nor in its log.
    for (const QString& file : {localPath_, localPath_ + QStringLiteral("-wal")})
        EXPECT_FALSE(testing_support::readNativeFile(file).contains("Ada")) << file.toStdString();
}

// A game still open when its child is forgotten writes again when it goes on or is
// left, and a computer that did not know yet sends its games of them: neither brings
// the child back.
TEST_F(Results, LateGamesOfAForgottenChildAreDropped)
{
    classroom::GameRecorder recorder;
    recorder.start(words(), kAda, QStringLiteral("Ada"), QStringLiteral("pc"), kStart);
    ResultStore store = local();
    store.writeGame(recorder.record(), true);
    store.forgetChild(kAda);
    recorder.drop(1, true, kStart.addSecs(3));
    store.writeGame(recorder.record(), true);
    recorder.leave(kStart.addSecs(9));
    store.writeGame(recorder.record(), false);
    for (const char* table :
         {"tessellino_games", "tessellino_slots", "tessellino_unsent", "tessellino_playing"})
        EXPECT_EQ(
            rowsOf(store.database(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))),
            QStringList{QStringLiteral("0")})
            << table;

    ResultStore school = server();
    school.forgetChild(kAda);
    EXPECT_EQ(school.insertNewGames({recorder.record()}), 0);
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("0"));
    EXPECT_EQ(server_->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots")), QStringLiteral("0"));
}

TEST_F(Results, RetentionDropsOlderGames)
{
    ResultStore store = local();
    for (const int daysAgo : {400, 200, 1}) {
        classroom::GameRecorder recorder;
        recorder.start(words(), kAda, QStringLiteral("Ada"), QStringLiteral("pc"),
                       QDateTime::currentDateTimeUtc().addDays(-daysAgo));
        store.writeGame(recorder.record(), false);
    }
    EXPECT_EQ(store.dropOlderThan(QDateTime::currentDateTimeUtc().addDays(-365)), 1);
    EXPECT_EQ(store.gameCount(), 2);
    EXPECT_EQ(store.unsentCount(), 2);
}

TEST_F(Results, ProgressFiguresAndCsvOfAFixedSet)
{
    // Children x words: Ada finds CANE at once and misses GATTO; Bo "needs" 3 wrong
    // tiles on CANE; one game without a child.
    struct Played {
        QString child;
        QString name;
        int day;
        std::vector<Move> moves;
    };
    const Played played[] = {
        {kAda, QStringLiteral("Ada"), 5, {{1, true, 4}, {2, false, 5}}},
        {kAda, QStringLiteral("Ada"), 6, {{1, true, 2}, {2, true, 8}}},
        {kBo,
         QStringLiteral("Bo, \"the Bear\""),
         6,
         {{1, false, 1}, {1, false, 2}, {1, false, 3}, {1, true, 9}}},
        {{}, {}, 6, {{2, true, 3}}},
    };
    for (const bool onServer : {false, true}) {
        SCOPED_TRACE(onServer ? "PostgreSQL" : "SQLite");
        ResultStore store = onServer ? server() : local();
        if (!onServer || store.gameCount() == 0)
            for (const Played& p : played) {
                classroom::GameRecorder recorder;
                std::array<QString, classroom::kSlots> deal{QStringLiteral("CANE"), QStringLiteral("GATTO")};
                const QDateTime start(QDate(2026, 10, p.day), QTime(9, 0), Qt::UTC);
                recorder.start(deal, p.child, p.name, QStringLiteral("pc"), start);
                for (const Move& move : p.moves)
                    recorder.drop(move.row, move.right, start.addSecs(move.seconds));
                recorder.leave(start.addSecs(30));
                if (onServer)
                    store.insertNewGames({recorder.record()});
                else
                    store.writeGame(recorder.record(), false);
            }
        const classroom::Progress progress = classroom::readProgress(store.database());
        ASSERT_EQ(progress.children.size(), 3);
        const classroom::ChildFigures& ada = progress.children[0];
        EXPECT_EQ(ada.childName, QStringLiteral("Ada"));
        EXPECT_EQ(ada.games, 2);
        EXPECT_EQ(ada.wordsFound, 3);
        ASSERT_EQ(ada.words.size(), 2);
        EXPECT_EQ(ada.words[0], (classroom::WordFigures{QStringLiteral("GATTO"), 2, 1, 1, 8.0}));
        EXPECT_EQ(ada.words[1], (classroom::WordFigures{QStringLiteral("CANE"), 2, 2, 0, 3.0}));
        EXPECT_EQ(classroom::readDays(store.database(), {}, kAda),
                  (QList<classroom::DayFigures>{{QStringLiteral("2026-10-05"), 1, 1},
                                                {QStringLiteral("2026-10-06"), 1, 2}}));
        EXPECT_EQ(classroom::readDays(store.database(), {}, QString()),
                  (QList<classroom::DayFigures>{{QStringLiteral("2026-10-06"), 1, 1}}));
        EXPECT_EQ(progress.children[2].childId, QString());
        ASSERT_EQ(progress.words.size(), 2);
        EXPECT_EQ(progress.words[0].word, QStringLiteral("GATTO"));
        EXPECT_EQ(progress.words[1].word, QStringLiteral("CANE"));
        EXPECT_EQ(progress.words[1].children,
                  (QList<classroom::HardFor>{{QString(), 1, 0}, {QStringLiteral("Bo, \"the Bear\""), 0, 3}}));
        // Compared as text so that a difference prints readably; the bytes are UTF-8.
        EXPECT_EQ(classroom::progressCsv(progress, QStringLiteral("(nessuno)")).toStdString(),
                  std::string("child,word,dealt,found,missed,wrong tiles,average seconds\r\n"
                              "Ada,GATTO,2,1,1,1,8.0\r\n"
                              "Ada,CANE,2,2,0,0,3.0\r\n"
                              "\"Bo, \"\"the Bear\"\"\",GATTO,1,0,1,0,\r\n"
                              "\"Bo, \"\"the Bear\"\"\",CANE,1,1,0,3,9.0\r\n"
                              "(nessuno),CANE,1,0,1,0,\r\n"
                              "(nessuno),GATTO,1,1,0,0,3.0\r\n"));
    }
}

} // namespace

namespace {

// A child's latest games for practice: newest first, only theirs, slots whole, the
// limit kept, on both backends; and through the service, first this computer's games
// (after those queued), then the server's, which holds another computer's too.
TEST_F(Results, AChildsRecentGamesOnBothBackendsAndThroughTheService)
{
    const auto game = [](const QString& child, int n, const QString& computer) {
        classroom::GameRecorder recorder;
        recorder.start(words(QStringLiteral("G%1W").arg(n)), child, QStringLiteral("x"), computer,
                       kStart.addSecs(n * 100));
        recorder.drop(1, false, kStart.addSecs(n * 100 + 2));
        recorder.drop(1, true, kStart.addSecs(n * 100 + 5));
        if (n % 2 == 0)
            for (int row = 2; row <= classroom::kSlots; ++row)
                recorder.drop(row, true, kStart.addSecs(n * 100 + 5 + row));
        else
            recorder.leave(kStart.addSecs(n * 100 + 60));
        return recorder.record();
    };
    QList<GameRecord> adas;
    QList<GameRecord> all;
    for (int n = 0; n < 6; ++n) {
        adas.prepend(game(kAda, n, QStringLiteral("pc")));
        all.append(adas.first());
        all.append(game(kBo, n, QStringLiteral("pc")));
    }
    for (bool onServer : {false, true}) {
        SCOPED_TRACE(onServer ? "PostgreSQL" : "SQLite");
        ResultStore store = onServer ? server() : local();
        store.insertNewGames(all);
        EXPECT_EQ(store.recentGamesOf(kAda, 10), adas);
        EXPECT_EQ(store.recentGamesOf(kAda, 2), adas.mid(0, 2));
        EXPECT_EQ(store.recentGamesOf(QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b09"), 5),
                  QList<GameRecord>{});
    }
    // The server also has a game of Ada's from another computer, newer than all.
    const GameRecord elsewhere = game(kAda, 10, QStringLiteral("aula-2"));
    server().insertNewGames({elsewhere});
    classroom::ResultsSettings settings;
    settings.localPath = folder_.filePath(QStringLiteral("data/second.sqlite"));
    settings.server = address(server_->uri());
    settings.keepDays = 0;
    classroom::ResultsService service(settings);
    const GameRecord queued = game(kAda, 11, QStringLiteral("pc"));
    service.record(queued, false);
    QList<GameRecord> fromHere;
    QList<GameRecord> fromServer;
    QObject::connect(&service, &classroom::ResultsService::recentGamesRead,
                     [&](const QString& child, const QList<GameRecord>& games, bool onServer) {
                         EXPECT_EQ(child, kAda);
                         (onServer ? fromServer : fromHere) = games;
                     });
    service.readRecentGames(kAda, 3);
    // QTRY_ reports to Qt Test, not to GoogleTest: a wait that fails must fail here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fromServer.isEmpty() && !fromHere.isEmpty(); }, 20000));
    EXPECT_EQ(fromHere, QList<GameRecord>{queued}) << "the game queued before the question";
    ASSERT_FALSE(fromServer.isEmpty());
    EXPECT_TRUE(fromServer.contains(elsewhere));
}

} // namespace
