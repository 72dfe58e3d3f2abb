// SPDX-License-Identifier: GPL-3.0-or-later
// The school's results server as IT runs it, on a PostgreSQL 15 of the test's own: the
// tables' migrations, the owner's and the computers' roles, the server's own clock, a
// forget racing a sending, the failures told in plain words, a held lock.
#include "classroom/gamerecord.h"
#include "classroom/progress.h"
#include "classroom/resultsservice.h"
#include "classroom/resultstore.h"
#include "classroom/serverschema.h"

#include "support/fixtures.h"
#include "support/postgresserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

using classroom::GameRecord;
using classroom::ResultStore;

namespace {

const QString kAda = QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b01");
const QString kBo = QStringLiteral("0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b02");

std::array<QString, classroom::kSlots> words()
{
    std::array<QString, classroom::kSlots> list;
    for (int k = 0; k < classroom::kSlots; ++k)
        list[static_cast<std::size_t>(k)] = QStringLiteral("PAROLA%1").arg(k + 1);
    return list;
}

GameRecord game(const QString& child, const QDateTime& start, int rightRows = classroom::kSlots)
{
    classroom::GameRecorder recorder;
    recorder.start(words(), child, child.isEmpty() ? QString() : QStringLiteral("Ada"),
                   QStringLiteral("pc-3"), start);
    for (int row = 1; row <= rightRows; ++row)
        recorder.drop(row, true, start.addSecs(row * 2));
    if (rightRows < classroom::kSlots)
        recorder.leave(start.addSecs(60));
    return recorder.record();
}

classroom::ServerAddress address(const QString& uri)
{
    auto parsed = classroom::parseServerAddress(uri);
    if (auto* error = std::get_if<QString>(&parsed))
        ADD_FAILURE() << error->toStdString();
    return std::get<classroom::ServerAddress>(parsed);
}

// A psql session that holds what `statements` take (a lock, a transaction left open)
// until it is destroyed.
class HeldSession {
public:
    HeldSession(const testing_support::PostgresServer& server, const QString& statements)
    {
        psql_.start(QStringLiteral("/usr/bin/psql"),
                    {QStringLiteral("-h"), server.socketFolder(), QStringLiteral("-p"),
                     QStringLiteral("5432"), QStringLiteral("-U"), QStringLiteral("tess"),
                     QStringLiteral("-d"), QStringLiteral("tessellino"), QStringLiteral("-tA"),
                     QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")});
        psql_.write((statements + QStringLiteral("\n\\echo held\n")).toUtf8());
        QByteArray output;
        while (!output.contains("held") && psql_.waitForReadyRead(30000))
            output += psql_.readAllStandardOutput();
        held_ = output.contains("held");
    }
    ~HeldSession()
    {
        psql_.closeWriteChannel();
        if (!psql_.waitForFinished(10000))
            psql_.kill();
        psql_.waitForFinished();
    }
    bool held() const { return held_; }

private:
    QProcess psql_;
    bool held_ = false;
};

class ResultsServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = std::make_unique<testing_support::PostgresServer>(); }
    static void TearDownTestSuite() { server_.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(server_->error().isEmpty()) << server_->error().toStdString();
        server_->psql(
            QStringLiteral("SET client_min_messages = warning; DO $$ DECLARE r text; BEGIN FOR r IN SELECT "
                           "rolname FROM pg_roles WHERE rolname IN ('pc', 'pc_rodari', 'pc_collodi') LOOP "
                           "EXECUTE format('DROP OWNED BY %I; DROP ROLE %I', r, r); END LOOP; END $$; "
                           "DROP SCHEMA IF EXISTS public, results CASCADE; CREATE SCHEMA public"));
        localPath_ = folder_.filePath(QStringLiteral("data/results.sqlite"));
    }
    // The address of the same database as another role.
    static classroom::ServerAddress as(const QString& role)
    {
        QString uri = server_->uri();
        uri.replace(QStringLiteral("://tess@"), QStringLiteral("://%1@").arg(role));
        return address(uri);
    }
    static classroom::ServerAddress owner() { return address(server_->uri()); }
    // A computers' role made as the README says: a login, no rights but those the setup gives.
    static void makeComputersRole(const QString& schema = QStringLiteral("public"))
    {
        server_->psql(QStringLiteral("CREATE ROLE pc LOGIN"));
        classroom::ServerSetup setup;
        setup.schema = schema;
        setup.computersRole = QStringLiteral("pc");
        classroom::setUpServer(owner(), setup);
    }
    static QStringList rowsOf(const QSqlDatabase& database, const QString& statement)
    {
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(statement))
            << statement.toStdString() << ": " << query.lastError().text().toStdString();
        QStringList rows;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields.append(query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
            rows.append(fields.join(QLatin1Char('|')));
        }
        return rows;
    }
    QString sql(const QString& statement) const { return server_->psql(statement); }

    static std::unique_ptr<testing_support::PostgresServer> server_;
    QTemporaryDir folder_;
    QString localPath_;
};
std::unique_ptr<testing_support::PostgresServer> ResultsServer::server_;

// The tables exactly as the first released program made them (its statements, as it ran
// them), with rows of every kind.
TEST_F(ResultsServer, AVersionOneDatabaseIsMigratedWithEveryRowKept)
{
    sql(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS tessellino_schema (version INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS tessellino_games (id VARCHAR(36) PRIMARY KEY, child_id VARCHAR(36), "
        "child_name TEXT, computer TEXT NOT NULL, started VARCHAR(32) NOT NULL, ended VARCHAR(32) NOT NULL, "
        "day VARCHAR(10) NOT NULL, finished INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS tessellino_slots (game_id VARCHAR(36) NOT NULL, slot INTEGER NOT NULL, "
        "word TEXT NOT NULL, found INTEGER NOT NULL, wrong_tiles INTEGER NOT NULL, seconds DOUBLE PRECISION, "
        "PRIMARY KEY (game_id, slot));"
        "CREATE INDEX IF NOT EXISTS tessellino_games_child ON tessellino_games (child_id);"
        "CREATE INDEX IF NOT EXISTS tessellino_games_started ON tessellino_games (started);"
        "CREATE TABLE IF NOT EXISTS tessellino_forgotten (child_id VARCHAR(36) PRIMARY KEY);"
        "DELETE FROM tessellino_schema; INSERT INTO tessellino_schema (version) VALUES (1)"));
    {
        // Written by the first program's own statements (this one's insert is the same).
        ResultStore v1 = ResultStore::openLocal(localPath_);
        QList<GameRecord> games;
        const QDateTime start(QDate(2025, 10, 6), QTime(8, 30), Qt::UTC);
        games.append(game(kAda, start));
        games.append(game(QString(), start.addDays(1), 4));
        games.append(game(kBo, start.addDays(40), 0));
        for (const GameRecord& record : games)
            v1.writeGame(record, false);
    }
    sql(QStringLiteral(
        "INSERT INTO tessellino_games SELECT 'g' || n, 'c' || (n % 7), 'Zoë ''n' || n, 'pc-' || (n % 3), "
        "to_char(TIMESTAMP '2025-09-01' + n * interval '37 minutes', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
        "to_char(TIMESTAMP '2025-09-01' + n * interval '38 minutes', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
        "to_char(TIMESTAMP '2025-09-01' + n * interval '37 minutes', 'YYYY-MM-DD'), n % 2 "
        "FROM generate_series(1, 300) n;"
        "INSERT INTO tessellino_slots SELECT 'g' || n, s, 'PAROLA' || s, (n + s) % 2, (n * s) % 4, "
        "CASE WHEN (n + s) % 2 = 1 THEN (n * s) / 7.0 END FROM generate_series(1, 300) n, "
        "generate_series(1, 10) s;"
        "INSERT INTO tessellino_forgotten VALUES ('c-gone');"));
    // Sent from this computer as the first program did, then read back as every row.
    {
        ResultStore local = ResultStore::openLocal(localPath_);
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("v1"));
        raw.setConnectOptions(owner().connectOptions);
        ASSERT_TRUE(raw.open());
        for (const GameRecord& record : local.readGames(local.unsentIds(10))) {
            QSqlQuery insert(raw);
            insert.prepare(QStringLiteral("INSERT INTO tessellino_games VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
            insert.addBindValue(record.id);
            insert.addBindValue(record.childId.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                         : QVariant(record.childId));
            insert.addBindValue(record.childName.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                           : QVariant(record.childName));
            insert.addBindValue(record.computer);
            insert.addBindValue(record.started.toString(Qt::ISODateWithMs));
            insert.addBindValue(record.ended.toString(Qt::ISODateWithMs));
            insert.addBindValue(record.day);
            insert.addBindValue(record.finished ? 1 : 0);
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
        raw.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    const QString games = QStringLiteral("SELECT id, child_id, child_name, computer, started, ended, day, "
                                         "finished FROM tessellino_games ORDER BY id");
    const QString slotRows = QStringLiteral("SELECT game_id, slot, word, found, wrong_tiles, seconds FROM "
                                            "tessellino_slots ORDER BY game_id, slot");
    const QString forgotten = QStringLiteral("SELECT * FROM tessellino_forgotten ORDER BY 1");
    const QString gamesBefore = sql(games);
    const QString slotsBefore = sql(slotRows);
    const QString forgottenBefore = sql(forgotten);
    ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("303"));

    // A computer's role that may not migrate is told so, and changes nothing.
    server_->psql(
        QStringLiteral("CREATE ROLE pc LOGIN; GRANT SELECT, INSERT ON ALL TABLES IN SCHEMA public TO pc"));
    const QString refused = testing_support::messageOf<classroom::StoreError>(
        [&] { ResultStore::openServer(as(QStringLiteral("pc"))); });
    EXPECT_TRUE(refused.contains(QStringLiteral("--setup-server"))) << refused.toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT version FROM tessellino_schema")), QStringLiteral("1"));

    const QStringList done = classroom::setUpServer(owner(), {});
    EXPECT_TRUE(done.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("from version 1 to %1").arg(classroom::kServerSchemaVersion)))
        << done.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT version FROM tessellino_schema")),
              QString::number(classroom::kServerSchemaVersion));
    EXPECT_EQ(sql(games), gamesBefore);
    EXPECT_EQ(sql(slotRows), slotsBefore);
    EXPECT_EQ(sql(forgotten), forgottenBefore);
    // Every old game has its arrival by the server's clock, none after now.
    EXPECT_EQ(sql(QStringLiteral(
                  "SELECT COUNT(*) FROM tessellino_games WHERE received IS NULL OR received > now()")),
              QStringLiteral("0"));
    // And the migrated tables work as new ones: a game read back whole, a forget that forgets.
    ResultStore migrated = ResultStore::openServer(owner());
    const GameRecord back = migrated.readGame(QStringLiteral("g5"));
    EXPECT_EQ(back.childName, QStringLiteral("Zoë 'n5"));
    EXPECT_EQ(back.wordSlots[9].word, QStringLiteral("PAROLA10"));
    migrated.forgetChild(QStringLiteral("c3"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE child_id = 'c3'")),
              QStringLiteral("0"));
    EXPECT_EQ(
        sql(QStringLiteral(
            "SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN (SELECT id FROM tessellino_games)")),
        QStringLiteral("0"));
    // Run again, the setup finds nothing to do.
    EXPECT_TRUE(
        classroom::setUpServer(owner(), {}).join(QLatin1Char(' ')).contains(QStringLiteral("already")));
}

// A school's server of the previous version, with its computers' role set up as that
// version did: migrated by IT's one command, the role reads the new sums and sends on
// without being set up again.
TEST_F(ResultsServer, AVersionTwoServerIsMigratedAndItsComputersGoOn)
{
    for (int version = 0; version < 2; ++version)
        for (const QString& statement : classroom::serverMigration(version, QStringLiteral("public")))
            sql(statement);
    sql(QStringLiteral(
        "CREATE ROLE pc LOGIN; GRANT USAGE ON SCHEMA public TO pc;"
        "GRANT SELECT ON tessellino_schema, tessellino_settings, tessellino_computers, "
        "tessellino_school_roles "
        "TO pc; GRANT SELECT, INSERT ON tessellino_games, tessellino_slots, tessellino_forgotten TO pc;"
        "GRANT EXECUTE ON FUNCTION tessellino_report(text, integer, text, integer) TO pc"));
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
    // Sent at version 2 (no sums then), Bo's on one day.
    sql(QStringLiteral(
            "INSERT INTO tessellino_games (id, child_id, child_name, computer, started, ended, day, "
            "finished, "
            "school, class_name) SELECT 'old' || n, CASE WHEN n % 3 = 0 THEN '%1' ELSE '%2' END, 'Ada', "
            "'pc-1', "
            "to_char(now() - interval '3 days' + n * interval '10 minutes', "
            "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
            "to_char(now() - interval '3 days' + n * interval '11 minutes', "
            "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
            "'2026-12-31', n % 2, 'Rodari', '1A' FROM generate_series(1, 12) n;"
            "INSERT INTO tessellino_slots (game_id, slot, word, found, wrong_tiles, seconds) SELECT 'old' || "
            "n, "
            "s, 'PAROLA' || s, (n + s) % 2, 0, 4 FROM generate_series(1, 12) n, generate_series(1, 10) s")
            .arg(kBo, kAda));
    EXPECT_EQ(sql(QStringLiteral("SELECT version FROM tessellino_schema")), QStringLiteral("2"));
    // Refused to the computers until IT migrates.
    EXPECT_TRUE(testing_support::messageOf<classroom::StoreError>([&] {
                    ResultStore::openServer(as(QStringLiteral("pc")));
                }).contains(QStringLiteral("--setup-server")));

    const QStringList done = classroom::setUpServer(owner(), {});
    EXPECT_TRUE(done.join(' ').contains(QStringLiteral("from version 2 to 3")))
        << done.join(' ').toStdString();
    ResultStore local = ResultStore::openLocal(localPath_);
    local.writeGame(game(kAda, start.addDays(1)), false);
    classroom::ServerAddress address = as(QStringLiteral("pc"));
    address.school = QStringLiteral("Rodari");
    address.className = QStringLiteral("1A");
    const classroom::SendOutcome outcome = classroom::sendWaitingGames(local, address);
    EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.sent, 1);
    ResultStore computer = ResultStore::openServer(as(QStringLiteral("pc")));
    classroom::ProgressScope oneClass;
    oneClass.school = QStringLiteral("Rodari");
    oneClass.className = QStringLiteral("1A");
    const classroom::Progress progress = classroom::readProgress(computer.database(), oneClass);
    ASSERT_EQ(progress.children.size(), 2);
    int games = 0;
    for (const classroom::ChildFigures& child : progress.children)
        games += child.games;
    EXPECT_EQ(games, 13) << "the twelve games of before the migration and the one after";
    EXPECT_EQ(classroom::readDays(computer.database(), oneClass, kBo).size(), 1);
}

TEST_F(ResultsServer, TheComputersRoleMayOnlyInsertAndRead)
{
    makeComputersRole(QStringLiteral("results"));
    // Nothing was made in public: the computers find the tables where the owner put them.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE tablename LIKE 'tessellino%' AND "
                                 "schemaname = 'public'")),
              QStringLiteral("0"));
    {
        ResultStore store = ResultStore::openLocal(localPath_);
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
        for (int n = 0; n < 450; ++n)
            store.writeGame(game(n % 3 ? kAda : kBo, start.addSecs(n * 300), n % 11), false);
        const classroom::SendOutcome outcome = classroom::sendWaitingGames(store, as(QStringLiteral("pc")));
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
        EXPECT_EQ(outcome.sent, 450);
        EXPECT_EQ(outcome.waiting, 0);
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id) FROM results.tessellino_games")),
              QStringLiteral("450|450"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM results.tessellino_slots")), QStringLiteral("4500"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE tablename LIKE 'tessellino%' AND "
                                 "schemaname = 'public'")),
              QStringLiteral("0"));

    ResultStore computer = ResultStore::openServer(as(QStringLiteral("pc")));
    for (const char* statement : {
             "DROP TABLE tessellino_slots",
             "DELETE FROM tessellino_games",
             "UPDATE tessellino_games SET child_name = 'x'",
             "TRUNCATE tessellino_slots",
             "DELETE FROM tessellino_forgotten",
             "UPDATE tessellino_schema SET version = 1",
             "ALTER TABLE tessellino_games DISABLE TRIGGER tessellino_arrival",
             "SELECT tessellino_drop_expired()",
             "UPDATE tessellino_settings SET keep_days = 1",
             "UPDATE tessellino_computers SET problem = ''",
             "CREATE TABLE tessellino_other (x INTEGER)",
             "CREATE TABLE public.tessellino_other (x INTEGER)",
         }) {
        QSqlQuery query(computer.database());
        EXPECT_FALSE(query.exec(QString::fromLatin1(statement))) << statement;
        EXPECT_EQ(query.lastError().nativeErrorCode(), QStringLiteral("42501"))
            << statement << ": " << query.lastError().text().toStdString();
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM results.tessellino_games")), QStringLiteral("450"));
    // What it may do: read the results, ask for a forget (the server deletes), report.
    EXPECT_EQ(rowsOf(computer.database(), QStringLiteral("SELECT COUNT(*) FROM tessellino_games")),
              QStringList{QStringLiteral("450")});
    computer.forgetChild(kBo);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM results.tessellino_games")), QStringLiteral("300"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM results.tessellino_slots")), QStringLiteral("3000"));
    const QList<classroom::ComputerStatus> statuses = computer.computerStatuses();
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses[0].computer, classroom::computerName());
    EXPECT_EQ(statuses[0].waiting, 0);
    EXPECT_TRUE(statuses[0].lastSent.isValid());
    EXPECT_TRUE(statuses[0].problem.isEmpty());
}

// IT's command: what it says, and what it refuses.
TEST_F(ResultsServer, TheSetupCommand)
{
    struct Case {
        QStringList arguments;
        int status;
        const char* said; // a part of what it prints, on stdout or stderr
    };
    const QString uri = server_->uri();
    server_->psql(QStringLiteral("CREATE ROLE pc LOGIN"));
    const Case cases[] = {
        {{QStringLiteral("--setup-server")}, 2, "needs the server's address"},
        {{QStringLiteral("--setup-server"), QStringLiteral("postgresql://tess:hunter2@%%%/x")}, 2, "***"},
        {{QStringLiteral("--setup-server"), uri, QStringLiteral("--keep-days"), QStringLiteral("-4")},
         2,
         "--keep-days"},
        {{QStringLiteral("--setup-server"), uri, QStringLiteral("--colour")}, 2, "Unknown option"},
        {{QStringLiteral("--setup-server"), uri, QStringLiteral("--computers"), QStringLiteral("nobody")},
         1,
         "nobody"},
        {{QStringLiteral("--setup-server"), uri, QStringLiteral("--computers"), QStringLiteral("pc"),
          QStringLiteral("--keep-days"), QStringLiteral("200")},
         0,
         "kept 200 days"},
        {{QStringLiteral("--setup-server"), uri, QStringLiteral("--school"), QStringLiteral("Rodari"),
          QStringLiteral("--keep-days"), QStringLiteral("30")},
         0,
         "school \"Rodari\" are kept 30 days"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = classroom::setUpServerFromCommandLine(c.arguments);
        const std::string said =
            testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find("hunter2"), std::string::npos) << said;
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT keep_days FROM tessellino_settings")), QStringLiteral("200"));
    EXPECT_EQ(sql(QStringLiteral("SELECT school, keep_days FROM tessellino_school_settings")),
              QStringLiteral("Rodari|30"));
}

// The schema lock is IT's and the migrations': a computer that holds it (cut off inside
// a migration) or IT's own session never stops another computer's sending.
TEST_F(ResultsServer, SendingNeverTakesTheSchemaLock)
{
    makeComputersRole();
    const HeldSession lock(*server_, QStringLiteral("SELECT pg_advisory_lock(736133);"));
    ASSERT_TRUE(lock.held());
    ResultStore store = ResultStore::openLocal(localPath_);
    store.writeGame(game(kAda, QDateTime::currentDateTimeUtc()), false);
    const classroom::SendOutcome outcome = classroom::sendWaitingGames(store, as(QStringLiteral("pc")));
    EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.sent, 1);
}

// A computer's clock two years ahead (or behind) deletes nothing; the server drops
// results by its own clock, and keeps a game from the future with its time noted.
TEST_F(ResultsServer, RetentionGoesByTheServersClock)
{
    makeComputersRole();
    sql(QStringLiteral("UPDATE tessellino_settings SET keep_days = 365"));
    ResultStore school = ResultStore::openServer(owner());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<GameRecord> year;
    for (int n = 0; n < 300; ++n)
        year.append(game(n % 2 ? kAda : kBo, now.addDays(-n)));
    ASSERT_EQ(school.insertNewGames(year), 300);

    // The game itself, its clock two years ahead, sending as the README sets it up.
    ASSERT_EQ(QProcess::execute(QStringLiteral("faketime"),
                                {QStringLiteral("-f"), QStringLiteral("+730d"), QStringLiteral("/bin/true")}),
              0)
        << "faketime is missing (scripts/setup.sh)";
    QProcess ahead;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // libfaketime comes before the sanitizer's runtime in the sanitizer build.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                           QStringLiteral(":verify_asan_link_order=0"));
    ahead.setProcessEnvironment(environment);
    QString pcUri = server_->uri();
    pcUri.replace(QStringLiteral("://tess@"), QStringLiteral("://pc@"));
    ahead.start(QStringLiteral("faketime"),
                {QStringLiteral("-f"), QStringLiteral("+730d"), QStringLiteral(PLAY_RESULTS), localPath_,
                 QStringLiteral("6"), pcUri});
    ASSERT_TRUE(ahead.waitForFinished(120000));
    EXPECT_EQ(ahead.exitCode(), 0) << ahead.readAllStandardError().toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("306"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE clock_ahead")),
              QStringLiteral("6"));

    // The server's own retention: what arrived over keep_days ago by its clock goes; a game
    // from the future stays.
    sql(QStringLiteral("UPDATE tessellino_games SET received = now() - interval '400 days' WHERE id IN "
                       "(SELECT id FROM tessellino_games WHERE NOT clock_ahead ORDER BY id LIMIT 100)"));
    EXPECT_EQ(sql(QStringLiteral("SELECT tessellino_drop_expired()")), QStringLiteral("100"));
    EXPECT_EQ(
        sql(QStringLiteral("SELECT COUNT(*), COUNT(*) FILTER (WHERE clock_ahead) FROM tessellino_games")),
        QStringLiteral("206|6"));
    EXPECT_EQ(
        sql(QStringLiteral(
            "SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN (SELECT id FROM tessellino_games)")),
        QStringLiteral("0"));
    // A school of its own keeping time keeps to it, the others to the database's.
    sql(QStringLiteral("UPDATE tessellino_games SET school = CASE WHEN id < (SELECT MIN(id) FROM "
                       "tessellino_games) || 'z' THEN 'Collodi' ELSE 'Rodari' END, received = now() - "
                       "interval '40 days'; INSERT INTO tessellino_school_settings VALUES ('Rodari', 30)"));
    EXPECT_EQ(sql(QStringLiteral("SELECT tessellino_drop_expired()")), QStringLiteral("205"));
    EXPECT_EQ(sql(QStringLiteral("SELECT school FROM tessellino_games")), QStringLiteral("Collodi"));
    sql(QStringLiteral("UPDATE tessellino_settings SET keep_days = 0; UPDATE tessellino_school_settings SET "
                       "keep_days = 0"));
    sql(QStringLiteral("UPDATE tessellino_games SET received = now() - interval '4000 days'"));
    EXPECT_EQ(sql(QStringLiteral("SELECT tessellino_drop_expired()")), QStringLiteral("0"))
        << "0 keeps for ever";

    // The next start of a computer that still holds a game the server dropped by its
    // keeping time does not send it again (which would keep it for ever); a game the
    // server lost (a restore) it does.
    sql(QStringLiteral("TRUNCATE tessellino_games, tessellino_slots; UPDATE tessellino_settings SET "
                       "keep_days = 30"));
    ResultStore local = ResultStore::openLocal(folder_.filePath(QStringLiteral("restarted.sqlite")));
    local.writeGame(game(kAda, now.addDays(-40)), false);
    local.writeGame(game(kBo, now.addDays(-10)), false);
    // And one from a computer whose clock ran two years ahead: its start tells nothing.
    const GameRecord future = game(kAda, now.addDays(730));
    local.writeGame(future, false);
    ASSERT_EQ(classroom::sendWaitingGames(local, as(QStringLiteral("pc"))).sent, 3);
    sql(QStringLiteral("UPDATE tessellino_games SET received = CASE WHEN clock_ahead THEN now() - "
                       "interval '40 days' ELSE started::timestamptz END"));
    EXPECT_EQ(sql(QStringLiteral("SELECT tessellino_drop_expired()")), QStringLiteral("2"));
    EXPECT_EQ(ResultStore::openServer(as(QStringLiteral("pc"))).insertNewGames({future}), 0)
        << "a dropped game is refused whoever sends it";
    sql(QStringLiteral("DELETE FROM tessellino_games WHERE child_id = '%1'").arg(kBo));
    const classroom::SendOutcome restart =
        classroom::sendWaitingGames(local, as(QStringLiteral("pc")), nullptr, true);
    EXPECT_TRUE(restart.problem.isEmpty()) << restart.detail.toStdString();
    EXPECT_EQ(restart.resent, 1);
    EXPECT_EQ(sql(QStringLiteral("SELECT child_id FROM tessellino_games")), kBo);
}

// A teacher forgets a child while a computer sends a backlog of that child's games: no
// ordering of the two leaves a row of the child on the server.
TEST_F(ResultsServer, AForgetRacingABacklogSendingLeavesNoRow)
{
    makeComputersRole();
    const QString backlog = folder_.filePath(QStringLiteral("backlog.sqlite"));
    {
        ResultStore store = ResultStore::openLocal(backlog);
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
        QSqlDatabase database = store.database();
        QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous=OFF"));
        for (int n = 0; n < 1001; ++n)
            store.writeGame(game(n % 50 ? kAda : kBo, start.addSecs(n * 30)), false);
    }
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        sql(QStringLiteral("TRUNCATE tessellino_games, tessellino_slots, tessellino_forgotten"));
        const QString copy = folder_.filePath(QStringLiteral("run%1.sqlite").arg(run));
        ASSERT_TRUE(QFile::copy(backlog, copy));
        classroom::SendOutcome outcome;
        std::thread sending([&] {
            ResultStore local = ResultStore::openLocal(copy);
            outcome = classroom::sendWaitingGames(local, as(QStringLiteral("pc")));
        });
        {
            // The teacher's computer forgets once some of the games are there (or, some
            // runs, before any is).
            ResultStore teacher = ResultStore::openServer(as(QStringLiteral("pc")));
            QSqlQuery count(teacher.database());
            for (int wait = 0; run % 5 != 0 && wait < 2000; ++wait) {
                count.exec(QStringLiteral("SELECT COUNT(*) FROM tessellino_games"));
                if (count.next() && count.value(0).toInt() > 0)
                    break;
                QThread::msleep(1);
            }
            teacher.forgetChild(kAda);
        }
        sending.join();
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
        EXPECT_EQ(
            sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE child_id = '%1'").arg(kAda)),
            QStringLiteral("0"));
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN "
                                     "(SELECT id FROM tessellino_games)")),
                  QStringLiteral("0"));
        // Bo's games, the other child's, all arrived.
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE child_id = '%1'").arg(kBo)),
                  QStringLiteral("21"));
    }
}

// A forget the server refuses waits for the next sending, which sends the games all the same.
TEST_F(ResultsServer, ARefusedForgetDoesNotStopTheSending)
{
    makeComputersRole();
    sql(QStringLiteral("REVOKE INSERT ON tessellino_forgotten FROM pc"));
    ResultStore store = ResultStore::openLocal(localPath_);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    store.writeGame(game(kAda, now), false);
    store.writeGame(game(kBo, now), false);
    store.forgetChild(kAda);
    store.addPendingForget(kAda);
    classroom::SendOutcome outcome = classroom::sendWaitingGames(store, as(QStringLiteral("pc")));
    EXPECT_EQ(outcome.sent, 1);
    EXPECT_EQ(outcome.problem, QStringLiteral("this computer may not write results"));
    EXPECT_EQ(store.pendingForgets(), QStringList{kAda});
    EXPECT_EQ(sql(QStringLiteral("SELECT child_id FROM tessellino_games")), kBo);
    sql(QStringLiteral("GRANT INSERT ON tessellino_forgotten TO pc"));
    outcome = classroom::sendWaitingGames(store, as(QStringLiteral("pc")));
    EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
    EXPECT_TRUE(store.pendingForgets().isEmpty());
    EXPECT_EQ(sql(QStringLiteral("SELECT child_id FROM tessellino_forgotten")), kAda);
}

// Each way a sending fails, in the words the manager shows; reported to the server when
// it can be reached, for the managers of every computer.
TEST_F(ResultsServer, EachFailureInPlainWords)
{
    makeComputersRole();
    struct Case {
        const char* what;
        std::function<classroom::ServerAddress()> prepare;
        QString words;
        bool reported; // the server holds it in the computers' states
    };
    const Case cases[] = {
        {"a role the server does not know", [] { return as(QStringLiteral("nobody")); },
         QStringLiteral("the server refused the login"), false},
        // As a district's role made without its GRANT CONNECT, once the database is closed to PUBLIC.
        {"a role without CONNECT on the database",
         [&] {
             sql(QStringLiteral("REVOKE CONNECT ON DATABASE tessellino FROM PUBLIC"));
             return as(QStringLiteral("pc"));
         },
         QStringLiteral("the server refused the login"), false},
        {"a role that may not insert games",
         [&] {
             sql(QStringLiteral("GRANT CONNECT ON DATABASE tessellino TO PUBLIC"));
             sql(QStringLiteral("REVOKE INSERT ON tessellino_games FROM pc"));
             return as(QStringLiteral("pc"));
         },
         QStringLiteral("this computer may not write results"), true},
        {"a newer schema",
         [&] {
             sql(QStringLiteral(
                 "GRANT INSERT ON tessellino_games TO pc; UPDATE tessellino_schema SET version = 9"));
             return as(QStringLiteral("pc"));
         },
         QStringLiteral("the server's results are of a newer version"), false},
        {"no server at the address",
         [&] {
             sql(QStringLiteral("UPDATE tessellino_schema SET version = 2"));
             return address(QStringLiteral("postgresql://pc@%2Fnonexistent-folder/tessellino"));
         },
         QStringLiteral("the server cannot be reached"), false},
    };
    ResultStore store = ResultStore::openLocal(localPath_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(QStringLiteral("DELETE FROM tessellino_computers"));
        const classroom::ServerAddress target = c.prepare();
        store.writeGame(game(kAda, QDateTime::currentDateTimeUtc()), false);
        const classroom::SendOutcome outcome = classroom::sendWaitingGames(store, target);
        EXPECT_EQ(outcome.problem, c.words) << outcome.detail.toStdString();
        EXPECT_GT(outcome.waiting, 0);
        EXPECT_EQ(sql(QStringLiteral("SELECT problem FROM tessellino_computers")),
                  c.reported ? c.words : QString());
    }
    // libpq's own words for the failures that need a server of their own (TLS).
    const std::pair<const char*, const char*> libpqWords[] = {
        {"root certificate file \"/home/a/.postgresql/root.crt\" does not exist\nEither provide the file or "
         "change sslmode to disable server certificate verification.",
         "the server's certificate cannot be checked"},
        {"server certificate for \"db.school\" does not match host name \"school-server\"",
         "the server's certificate cannot be checked"},
        {"SSL error: certificate verify failed", "the server's certificate cannot be checked"},
        {"FATAL:  password authentication failed for user \"pc\"", "the server refused the login"},
        {"FATAL:  no pg_hba.conf entry for host \"10.0.0.7\", user \"pc\", database \"tessellino\", no "
         "encryption",
         "the server refused the login"},
        {"fe_sendauth: no password supplied", "the server refused the login"},
        {"ERROR:  canceling statement due to lock timeout", "the server was too busy to answer in time"},
    };
    for (const auto& [said, plain] : libpqWords)
        EXPECT_EQ(classroom::plainSendingProblem(QString::fromUtf8(said)), QString::fromUtf8(plain)) << said;
}

// With a table locked in IT's psql (VACUUM FULL, a BEGIN left open), a sending waits a
// bounded time, and the game ending cancels it at once.
TEST_F(ResultsServer, AHeldLockNeverHoldsTheGame)
{
    makeComputersRole();
    classroom::ResultsSettings settings;
    settings.localPath = localPath_;
    // The lock waited for a minute (the address's own options count over the program's two
    // seconds): the game's end must cancel a sending that still waits.
    QString uri = server_->uri();
    uri.replace(QStringLiteral("://tess@"), QStringLiteral("://pc@"));
    settings.server = address(uri + QStringLiteral("?options=-c%20lock_timeout%3D60000"));
    const HeldSession lock(*server_,
                           QStringLiteral("BEGIN; LOCK TABLE tessellino_games IN ACCESS EXCLUSIVE MODE;"));
    ASSERT_TRUE(lock.held());
    QElapsedTimer ending;
    {
        classroom::ResultsService service(settings);
        service.record(game(kAda, QDateTime::currentDateTimeUtc()), false);
        service.flush();
        // The sending waits on the lock, named as this computer.
        QString waiting;
        for (int attempt = 0; attempt < 500 && waiting.isEmpty(); ++attempt) {
            waiting =
                sql(QStringLiteral("SELECT application_name FROM pg_stat_activity WHERE wait_event_type = "
                                   "'Lock' AND usename = 'pc'"));
            QThread::msleep(10);
        }
        EXPECT_EQ(waiting, QStringLiteral("tessellino %1").arg(classroom::computerName()));
        ending.start();
    }
    EXPECT_LT(ending.elapsed(), 5000);
    // Its connections closed, none left waiting on the server.
    QString left;
    for (int attempt = 0; attempt < 500 && left != QLatin1String("0"); ++attempt) {
        left = sql(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE usename = 'pc'"));
        QThread::msleep(10);
    }
    EXPECT_EQ(left, QStringLiteral("0"));
}

// The server restored from a dump taken before some games: each computer finds, at its
// next start, the games the server lacks, and sends them again; every game is there once.
TEST_F(ResultsServer, AfterARestoreTheLostGamesAreSentAgain)
{
    makeComputersRole();
    ResultStore store = ResultStore::openLocal(localPath_);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto play = [&](int count) {
        for (int n = 0; n < count; ++n)
            store.writeGame(game(n % 2 ? kAda : kBo, now.addSecs(n)), false);
        EXPECT_TRUE(classroom::sendWaitingGames(store, as(QStringLiteral("pc"))).problem.isEmpty());
    };
    play(10);
    const QString dump = folder_.filePath(QStringLiteral("tessellino.sql"));
    const QStringList connection = {
        QStringLiteral("-h"), server_->socketFolder(), QStringLiteral("-p"), QStringLiteral("5432"),
        QStringLiteral("-U"), QStringLiteral("tess"),  QStringLiteral("-d"), QStringLiteral("tessellino")};
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pg_dump"), connection + QStringList{QStringLiteral("-f"), dump}),
        0);
    play(7);
    ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("17"));

    sql(QStringLiteral(
        "SET client_min_messages = warning; DROP SCHEMA public CASCADE; CREATE SCHEMA public"));
    QProcess restore;
    restore.start(QStringLiteral("psql"),
                  connection + QStringList{QStringLiteral("-q"), QStringLiteral("-v"),
                                           QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-f"), dump});
    ASSERT_TRUE(restore.waitForFinished(60000));
    ASSERT_EQ(restore.exitCode(), 0) << restore.readAllStandardError().toStdString();
    ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("10"));

    // A game being played meanwhile was never sent, so it is not one the server lacks:
    // sent now it would arrive unfinished, and its end never.
    const GameRecord playing = game(kAda, now.addSecs(100));
    store.writeGame(playing, true);

    // An ordinary sending does not look; the first of a start (and the manager's command) does.
    EXPECT_EQ(classroom::sendWaitingGames(store, as(QStringLiteral("pc"))).sent, 0);
    classroom::SendOutcome outcome =
        classroom::sendWaitingGames(store, as(QStringLiteral("pc")), nullptr, true);
    EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.resent, 7);
    EXPECT_EQ(outcome.sent, 7);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id) FROM tessellino_games")),
              QStringLiteral("17|17"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE id = '%1'").arg(playing.id)),
              QStringLiteral("0"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots")), QStringLiteral("170"));
    outcome = classroom::sendWaitingGames(store, as(QStringLiteral("pc")), nullptr, true);
    EXPECT_EQ(outcome.resent, 0);
    EXPECT_EQ(outcome.waiting, 0);

    // The game itself, at its start.
    sql(QStringLiteral(
        "DELETE FROM tessellino_games WHERE id IN (SELECT id FROM tessellino_games ORDER BY id "
        "LIMIT 4)"));
    classroom::ResultsSettings settings;
    settings.localPath = folder_.filePath(QStringLiteral("data/results.sqlite"));
    settings.server = as(QStringLiteral("pc"));
    {
        classroom::ResultsService service(settings);
        int waiting = -1;
        QObject::connect(&service, &classroom::ResultsService::sendingDone,
                         [&](int, int left, const QString&) { waiting = left; });
        for (int attempt = 0; attempt < 500 && waiting != 0; ++attempt) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
    }
    // The four lost again come back; the game left in play, closed at this start as a
    // game left, arrives with them, once.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT id) FROM tessellino_games")),
              QStringLiteral("18|18"));
}

// A dump of the server's database, as IT makes it, and its restore over what is there.
void dumpServer(const testing_support::PostgresServer& server, const QString& file)
{
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pg_dump"),
                          {QStringLiteral("-h"), server.socketFolder(), QStringLiteral("-p"),
                           QStringLiteral("5432"), QStringLiteral("-U"), QStringLiteral("tess"),
                           QStringLiteral("-Fc"), QStringLiteral("-f"), file, QStringLiteral("tessellino")}),
        0);
}

void restoreServer(const testing_support::PostgresServer& server, const QString& file)
{
    QProcess restore;
    restore.start(QStringLiteral("pg_restore"),
                  {QStringLiteral("-h"), server.socketFolder(), QStringLiteral("-p"), QStringLiteral("5432"),
                   QStringLiteral("-U"), QStringLiteral("tess"), QStringLiteral("--clean"),
                   QStringLiteral("-d"), QStringLiteral("tessellino"), file});
    ASSERT_TRUE(restore.waitForFinished(60000));
    ASSERT_EQ(restore.exitCode(), 0) << restore.readAllStandardError().toStdString();
}

// A restore from a dump made before a child was forgotten brings the child's games back
// and loses the forget: each computer that knows of it tells the server again at its
// next start, and the games go once more.
TEST_F(ResultsServer, AfterARestoreAForgottenChildIsForgottenAgain)
{
    makeComputersRole();
    ResultStore teacher = ResultStore::openLocal(localPath_);
    ResultStore other = ResultStore::openLocal(folder_.filePath(QStringLiteral("other/results.sqlite")));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    teacher.writeGame(game(kAda, now), false);
    other.writeGame(game(kAda, now.addSecs(1)), false);
    other.writeGame(game(kBo, now.addSecs(2)), false);
    for (ResultStore* computer : {&teacher, &other})
        ASSERT_TRUE(classroom::sendWaitingGames(*computer, as(QStringLiteral("pc"))).problem.isEmpty());
    const QString dump = folder_.filePath(QStringLiteral("tessellino.dump"));
    dumpServer(*server_, dump);

    // Forgotten at the teacher's computer; the other learns it from the server.
    teacher.forgetChild(kAda);
    teacher.addPendingForget(kAda);
    for (ResultStore* computer : {&teacher, &other})
        ASSERT_TRUE(classroom::sendWaitingGames(*computer, as(QStringLiteral("pc"))).problem.isEmpty());
    ASSERT_EQ(other.forgottenChildren(), QStringList{kAda});
    const QString adasGames =
        QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE child_id = '%1'").arg(kAda);
    ASSERT_EQ(sql(adasGames), QStringLiteral("0"));

    restoreServer(*server_, dump);
    ASSERT_EQ(sql(adasGames), QStringLiteral("2"));
    ASSERT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_forgotten")), QStringLiteral("0"));

    // Either computer's first sending of a start tells the server again.
    for (ResultStore* computer : {&other, &teacher}) {
        const classroom::SendOutcome outcome =
            classroom::sendWaitingGames(*computer, as(QStringLiteral("pc")), nullptr, true);
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
        EXPECT_EQ(outcome.resent, 0) << "none of Ada's games sent back";
        EXPECT_EQ(sql(adasGames), QStringLiteral("0"));
        EXPECT_EQ(sql(QStringLiteral("SELECT child_id FROM tessellino_forgotten")), kAda);
        EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots WHERE game_id NOT IN (SELECT id "
                                     "FROM tessellino_games)")),
                  QStringLiteral("0"));
        restoreServer(*server_, dump);
    }
    // Bo, never forgotten, keeps his game.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE child_id = '%1'").arg(kBo)),
              QStringLiteral("1"));
}

// The games carry the school and class they were sent from; the Progress figures of
// one class or one school are read over its games only, a renamed child by the name
// now, and a word lists its hardest children, not all of them.
TEST_F(ResultsServer, ProgressOfAClassASchoolAndEverySchool)
{
    makeComputersRole();
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-2);
    struct Place {
        const char* school;
        const char* className;
        int children;
    };
    const Place places[] = {{"Rodari", "1A", 3}, {"Rodari", "2B", 12}, {"Collodi", "1A", 2}};
    int made = 0;
    for (const Place& place : places) {
        ResultStore store = ResultStore::openLocal(folder_.filePath(
            QStringLiteral("%1-%2.sqlite").arg(QLatin1String(place.school), QLatin1String(place.className))));
        for (int c = 0; c < place.children; ++c) {
            classroom::GameRecorder recorder;
            const QString id = QStringLiteral("child-%1").arg(++made);
            recorder.start(words(), id, QStringLiteral("Name%1").arg(made), QStringLiteral("pc"),
                           start.addSecs(made));
            recorder.drop(1, false, start.addSecs(made + 1)); // PAROLA1: a wrong tile for every child
            recorder.leave(start.addSecs(made + 60));
            store.writeGame(recorder.record(), false);
        }
        classroom::ServerAddress address = as(QStringLiteral("pc"));
        address.school = QString::fromUtf8(place.school);
        address.className = QString::fromUtf8(place.className);
        ASSERT_TRUE(classroom::sendWaitingGames(store, address).problem.isEmpty());
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT school, class_name, COUNT(*) FROM tessellino_games GROUP BY 1, 2 "
                                 "ORDER BY 1, 2")),
              QStringLiteral("Collodi|1A|2\nRodari|1A|3\nRodari|2B|12"));
    ResultStore school = ResultStore::openServer(as(QStringLiteral("pc")));
    struct Scope {
        const char* school;
        const char* className;
        int children;
    };
    for (const Scope& scope :
         {Scope{"Rodari", "1A", 3}, Scope{"Rodari", "", 15}, Scope{"", "", 17}, Scope{"Collodi", "2B", 0}}) {
        SCOPED_TRACE(std::string(scope.school) + "/" + scope.className);
        classroom::ProgressScope asked;
        asked.school = QString::fromUtf8(scope.school);
        asked.className = QString::fromUtf8(scope.className);
        asked.namesNow.insert(QStringLiteral("child-1"), QStringLiteral("Renamed"));
        const classroom::Progress progress = classroom::readProgress(school.database(), asked);
        EXPECT_EQ(progress.children.size(), scope.children);
        if (scope.children == 0)
            continue;
        ASSERT_FALSE(progress.words.isEmpty());
        const classroom::WordDifficulty& hardest = progress.words.first();
        EXPECT_EQ(hardest.word, QStringLiteral("PAROLA1"));
        EXPECT_EQ(hardest.children.size(), std::min(scope.children, classroom::kHardListed));
        EXPECT_EQ(hardest.othersHard, std::max(0, scope.children - classroom::kHardListed));
        if (QLatin1String(scope.school) == QLatin1String("Rodari")) {
            QStringList names;
            for (const classroom::ChildFigures& child : progress.children)
                names.append(child.childName);
            EXPECT_TRUE(names.contains(QStringLiteral("Renamed")))
                << names.join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(names.contains(QStringLiteral("Name1")));
            EXPECT_EQ(progress.children.first().school, QStringLiteral("Rodari"));
        }
    }
}

// The Progress page's sums on the server follow every game that arrives (two computers
// sending the same children at once) and every one that goes (a forget, the retention,
// IT's own DELETE), folded or not yet: always the figures of the games themselves, as
// this computer's database gives them and as the sums made anew from the rows do.
TEST_F(ResultsServer, TheProgressSumsFollowEveryGameThatArrivesAndGoes)
{
    makeComputersRole();
    const QString children[] = {kAda, kBo, QString(), QStringLiteral("child-c")};
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-20);
    // Every game on both computers' own databases, and all of them in one more: the
    // figures as this computer's tables give them.
    ResultStore all = ResultStore::openLocal(folder_.filePath(QStringLiteral("all.sqlite")));
    const QString computers[] = {folder_.filePath(QStringLiteral("first.sqlite")),
                                 folder_.filePath(QStringLiteral("second.sqlite"))};
    std::optional<ResultStore> first(ResultStore::openLocal(computers[0]));
    std::optional<ResultStore> second(ResultStore::openLocal(computers[1]));
    for (int n = 0; n < 240; ++n) {
        classroom::GameRecorder recorder;
        std::array<QString, classroom::kSlots> deal;
        for (int k = 0; k < classroom::kSlots - n % 3; ++k) // some deals short of words
            deal[static_cast<std::size_t>(k)] = QStringLiteral("PAROLA%1").arg((n + k * 7) % 23);
        const QString& child = children[(n / 2) % 4];
        const QDateTime at = start.addDays(n % 17).addSecs(n * 90);
        recorder.start(deal, child, child.isEmpty() ? QString() : QStringLiteral("Nome%1").arg(n % 4),
                       QStringLiteral("pc"), at);
        for (int row = 1; row <= n % 11; ++row) {
            if ((n + row) % 4 == 0)
                recorder.drop(row, false, at.addSecs(row * 3));
            recorder.drop(row, true, at.addSecs(row * 3 + 1));
        }
        if (recorder.playing())
            recorder.leave(at.addSecs(100));
        (n % 2 ? *first : *second).writeGame(recorder.record(), false);
        all.writeGame(recorder.record(), false);
    }
    ResultStore reader = ResultStore::openServer(as(QStringLiteral("pc")));
    ResultStore owning = ResultStore::openServer(owner());
    const auto figures = [&](const QSqlDatabase& database) {
        const classroom::Progress progress = classroom::readProgress(database);
        QStringList shown;
        for (const classroom::ChildFigures& child : progress.children) {
            QStringList words;
            for (const classroom::WordFigures& word : child.words)
                words.append(QStringLiteral("%1 %2/%3/%4/%5")
                                 .arg(word.word)
                                 .arg(word.dealt)
                                 .arg(word.found)
                                 .arg(word.wrongTiles)
                                 .arg(word.averageSeconds ? classroom::tenths(*word.averageSeconds)
                                                          : QStringLiteral("-")));
            QStringList days;
            for (const classroom::DayFigures& day : classroom::readDays(database, {}, child.childId))
                days.append(QStringLiteral("%1 %2/%3").arg(day.day).arg(day.games).arg(day.wordsFound));
            shown.append(QStringLiteral("%1 %2: %3 games, %4 finished, %5 found; %6; %7")
                             .arg(child.childId, child.childName)
                             .arg(child.games)
                             .arg(child.finishedGames)
                             .arg(child.wordsFound)
                             .arg(words.join(QStringLiteral(", ")), days.join(QStringLiteral(", "))));
        }
        for (const classroom::WordDifficulty& word : progress.words)
            shown.append(QStringLiteral("%1 hard for %2 (+%3)")
                             .arg(word.word)
                             .arg(word.children.size())
                             .arg(word.othersHard));
        return shown.join(QLatin1Char('\n')).toStdString();
    };
    const auto rebuilt = [&] {
        sql(QStringLiteral("SELECT tessellino_rebuild_figures()"));
        return figures(reader.database());
    };

    // Two computers at once, the same four children on both.
    first.reset();
    second.reset();
    classroom::SendOutcome outcomes[2];
    const auto send = [&](int computer) {
        ResultStore local = ResultStore::openLocal(computers[computer]);
        outcomes[computer] = classroom::sendWaitingGames(local, as(QStringLiteral("pc")));
    };
    std::thread one(send, 0);
    send(1);
    one.join();
    for (const classroom::SendOutcome& outcome : outcomes) {
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
        EXPECT_EQ(outcome.sent, 120);
    }
    const std::string sent = figures(reader.database());
    EXPECT_EQ(sent, figures(all.database())) << "the server's sums against this computer's games";
    EXPECT_EQ(sent, rebuilt());
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_figure_changes")), QStringLiteral("0"))
        << "folded by the sendings";

    // Games that go, and one more that arrives, none folded yet: read through the changes.
    reader.forgetChild(QStringLiteral("child-c"));
    sql(QStringLiteral("UPDATE tessellino_games SET received = now() - interval '400 days' WHERE id IN "
                       "(SELECT id FROM tessellino_games ORDER BY id LIMIT 30)"));
    sql(QStringLiteral(
        "ALTER FUNCTION tessellino_fold_figures() RENAME TO held_fold;"
        "CREATE FUNCTION tessellino_fold_figures() RETURNS integer LANGUAGE sql AS 'SELECT 0'"));
    EXPECT_EQ(sql(QStringLiteral("SELECT tessellino_drop_expired()")), QStringLiteral("30"));
    sql(QStringLiteral("DROP FUNCTION tessellino_fold_figures(); ALTER FUNCTION held_fold() RENAME TO "
                       "tessellino_fold_figures"));
    sql(QStringLiteral("DELETE FROM tessellino_games WHERE id = (SELECT MAX(id) FROM tessellino_games)"));
    reader.insertNewGames({game(kAda, QDateTime::currentDateTimeUtc(), 3)});
    EXPECT_NE(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_figure_changes")), QStringLiteral("0"));
    const std::string unfolded = figures(reader.database());
    EXPECT_EQ(unfolded.find("child-c"), std::string::npos) << unfolded;
    EXPECT_GT(reader.foldFigures(), 0);
    EXPECT_EQ(figures(reader.database()), unfolded);
    EXPECT_EQ(rebuilt(), unfolded);
    // Every sum the goings took to nothing is gone, not kept as a row of zeros.
    EXPECT_EQ(
        sql(QStringLiteral("SELECT (SELECT COUNT(*) FROM tessellino_word_figures WHERE dealt <= 0) + "
                           "(SELECT COUNT(*) FROM tessellino_day_figures WHERE games <= 0) + "
                           "(SELECT COUNT(*) FROM tessellino_child_figures WHERE child_id = 'child-c')")),
        QStringLiteral("0"));
    // TRUNCATE, which fires no row's trigger, empties the sums with the games.
    sql(QStringLiteral("TRUNCATE tessellino_games, tessellino_slots"));
    EXPECT_EQ(figures(reader.database()), "");
    (void)owning;
}

TEST(ProgressFigures, ChartPeriodsKeepAYearReadable)
{
    const auto daysFrom = [](QDate first, int count, int every) {
        QList<classroom::DayFigures> days;
        for (int n = 0; n < count; ++n)
            days.append({first.addDays(n * every).toString(Qt::ISODate), 1, 5});
        return days;
    };
    struct Case {
        const char* what;
        QList<classroom::DayFigures> days;
        classroom::Period period;
        int periods;
        const char* first;
    };
    const Case cases[] = {
        {"two weeks of days", daysFrom(QDate(2026, 10, 1), 14, 1), classroom::Period::Day, 14, "2026-10-01"},
        // From Thursday 1 October: the first week is named by its Monday.
        {"two months of school days", daysFrom(QDate(2026, 10, 1), 45, 1), classroom::Period::Week, 7,
         "2026-09-28"},
        {"a school year", daysFrom(QDate(2026, 9, 14), 200, 1), classroom::Period::Month, 8, "2026-09-01"},
        {"every other day for a year", daysFrom(QDate(2026, 9, 1), 150, 2), classroom::Period::Month, 10,
         "2026-09-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        classroom::Period period = classroom::Period::Day;
        const QList<classroom::DayFigures> periods = classroom::chartPeriods(c.days, &period);
        EXPECT_EQ(period, c.period);
        EXPECT_EQ(periods.size(), c.periods);
        EXPECT_EQ(periods.first().day, QLatin1String(c.first));
        int games = 0;
        int found = 0;
        for (const classroom::DayFigures& p : periods) {
            games += p.games;
            found += p.wordsFound;
        }
        EXPECT_EQ(games, c.days.size()) << "every day counted once";
        EXPECT_EQ(found, 5 * c.days.size());
    }
}

TEST(ProgressFigures, SecondsRoundHalfUp)
{
    const std::pair<double, const char*> cases[] = {
        {4.25, "4.3"},
        {0.15, "0.2"},
        {2.05, "2.1"},
        {1.04, "1.0"},
        {3.0, "3.0"},
        {9.95, "10.0"},
        {(1.1 + 1.2) / 2, "1.2"},
        {0.0, "0.0"},
        {12.349, "12.3"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(classroom::tenths(seconds), QLatin1String(shown)) << seconds;
}

// The game writes each new problem of its sending once to its log, not once an attempt,
// and says so when the sending works again.
QStringList logged;
void keepLogged(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged.append(message);
}

TEST_F(ResultsServer, EachProblemIsLoggedOnce)
{
    makeComputersRole();
    sql(QStringLiteral("REVOKE INSERT ON tessellino_games FROM pc"));
    classroom::ResultsSettings settings;
    settings.localPath = localPath_;
    settings.server = as(QStringLiteral("pc"));
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepLogged);
    {
        classroom::ResultsService service(settings);
        int attempts = 0;
        QString problem;
        QObject::connect(&service, &classroom::ResultsService::sendingDone, [&](int, int, const QString& p) {
            ++attempts;
            problem = p;
        });
        service.record(game(kAda, QDateTime::currentDateTimeUtc()), false);
        service.flush();
        for (int n = 0; n < 8; ++n)
            service.sendNow();
        for (int wait = 0; wait < 1000 && attempts < 9; ++wait) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_GE(attempts, 9);
        EXPECT_EQ(problem, QStringLiteral("this computer may not write results"));
        sql(QStringLiteral("GRANT INSERT ON tessellino_games TO pc"));
        service.sendNow();
        for (int wait = 0; wait < 1000 && !problem.isEmpty(); ++wait) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_TRUE(problem.isEmpty());
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(logged.filter(QStringLiteral("Results not sent")).size(), 1)
        << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(logged.filter(QStringLiteral("Results are sent again")).size(), 1);
    EXPECT_EQ(logged.filter(QStringLiteral("Unable to free statement")).size(), 0)
        << logged.join(QLatin1Char('\n')).toStdString();
}

// TLS through the address, as the README sets it up (sslmode=verify-full): the games
// arrive from a computer that checks the server's certificate, and each way the check
// fails is told as the certificate that cannot be checked.
TEST(ResultsServerTls, TheCertificateIsCheckedOrTheFailureSaysSo)
{
    testing_support::PostgresServer server(true);
    ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
    server.psql(QStringLiteral("CREATE ROLE pc LOGIN"));
    classroom::ServerSetup setup;
    setup.computersRole = QStringLiteral("pc");
    classroom::setUpServer(address(server.uri()), setup);
    const auto over = [&](const QString& host, const QString& rootFile) {
        return address(QStringLiteral("postgresql://pc@%1:%2/tessellino?sslmode=verify-full&sslrootcert=%3")
                           .arg(host, server.port(), QString::fromLatin1(QUrl::toPercentEncoding(rootFile))));
    };
    struct Case {
        const char* what;
        classroom::ServerAddress address;
        bool sent;
    };
    QTemporaryDir folder;
    const Case cases[] = {
        {"the school's authority and the server's name", over(QStringLiteral("localhost"), server.caFile()),
         true},
        {"no root certificate",
         over(QStringLiteral("localhost"), folder.filePath(QStringLiteral("none.crt"))), false},
        {"another authority", over(QStringLiteral("localhost"), server.otherCaFile()), false},
        {"a name the certificate does not bear", over(QStringLiteral("127.0.0.1"), server.caFile()), false},
    };
    ResultStore store = ResultStore::openLocal(folder.filePath(QStringLiteral("results.sqlite")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.writeGame(game(kAda, QDateTime::currentDateTimeUtc()), false);
        const classroom::SendOutcome outcome = classroom::sendWaitingGames(store, c.address);
        if (c.sent) {
            EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
            EXPECT_EQ(outcome.waiting, 0);
        } else {
            EXPECT_EQ(outcome.problem, QStringLiteral("the server's certificate cannot be checked"))
                << outcome.detail.toStdString();
            EXPECT_GT(outcome.waiting, 0);
        }
    }
    EXPECT_EQ(server.psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games")), QStringLiteral("1"));
}

// A district: one computers' role a school. Each school's computers write and read
// their own school's games only; a role of no school (the district's office) reads all.
TEST_F(ResultsServer, ASchoolsRoleReadsAndWritesItsOwnSchoolOnly)
{
    makeComputersRole(); // pc: of no school
    for (const auto& [role, school] :
         {std::pair{"pc_rodari", "Rodari"}, std::pair{"pc_collodi", "Collodi"}}) {
        sql(QStringLiteral("CREATE ROLE %1 LOGIN").arg(QLatin1String(role)));
        classroom::ServerSetup setup;
        setup.computersRole = QString::fromLatin1(role);
        setup.school = QString::fromLatin1(school);
        const QStringList done = classroom::setUpServer(owner(), setup);
        EXPECT_TRUE(done.join(QLatin1Char(' ')).contains(QStringLiteral("only")))
            << done.join(' ').toStdString();
        ResultStore store = ResultStore::openLocal(folder_.filePath(QString::fromLatin1(role) + ".sqlite"));
        for (int n = 0; n < 5; ++n)
            store.writeGame(game(school[0] == 'R' ? kAda : kBo, QDateTime::currentDateTimeUtc().addSecs(n)),
                            false);
        // The first computer's settings name its school; the second's do not: the server
        // files its games under the role's school all the same.
        classroom::ServerAddress address = as(QString::fromLatin1(role));
        if (school[0] == 'R')
            address.school = QString::fromLatin1(school);
        const classroom::SendOutcome outcome = classroom::sendWaitingGames(store, address);
        EXPECT_TRUE(outcome.problem.isEmpty()) << outcome.detail.toStdString();
        EXPECT_EQ(outcome.sent, 5);
    }
    EXPECT_EQ(sql(QStringLiteral("SELECT school, COUNT(*) FROM tessellino_games GROUP BY 1 ORDER BY 1")),
              QStringLiteral("Collodi|5\nRodari|5"));
    struct Reader {
        const char* role;
        const char* games; // games|slots it reads
    };
    for (const Reader& reader :
         {Reader{"pc_rodari", "5|50"}, Reader{"pc_collodi", "5|50"}, Reader{"pc", "10|100"}}) {
        SCOPED_TRACE(reader.role);
        ResultStore school = ResultStore::openServer(as(QString::fromLatin1(reader.role)));
        EXPECT_EQ(rowsOf(school.database(), QStringLiteral("SELECT (SELECT COUNT(*) FROM tessellino_games), "
                                                           "(SELECT COUNT(*) FROM tessellino_slots)")),
                  QStringList{QString::fromLatin1(reader.games)});
        // The Progress page of a school's computer: its school's children only.
        const classroom::Progress progress = classroom::readProgress(school.database());
        EXPECT_EQ(progress.children.size(), QLatin1String(reader.role) == QLatin1String("pc") ? 2 : 1);
        // And its own school's computers' reports (this computer reported for both).
        EXPECT_EQ(school.computerStatuses().size(),
                  QLatin1String(reader.role) == QLatin1String("pc") ? 2 : 1);
    }
    // A game of another school is refused, by the server.
    ResultStore rodari = ResultStore::openServer(as(QStringLiteral("pc_rodari")));
    const QString refused = testing_support::messageOf<classroom::StoreError>([&] {
        rodari.insertNewGames({game(kAda, QDateTime::currentDateTimeUtc())}, QStringLiteral("Collodi"));
    });
    EXPECT_EQ(classroom::plainSendingProblem(refused), QStringLiteral("this computer may not write results"))
        << refused.toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games WHERE school = 'Collodi'")),
              QStringLiteral("5"));
}

} // namespace
