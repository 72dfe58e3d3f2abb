// SPDX-License-Identifier: GPL-3.0-or-later
// A district on one results server: 100 schools of 5 classes of 5 children (2,500
// children), 200 games each (500,000 games, 5,000,000 slot rows), a school year long.
// Prints, per open of the Progress page (for one class, one school, every school of a
// school's role and of the district office's):
// the time until its tables are filled, each of the server's queries (from the
// server's log) and the server's CPU for it (the serving process's, from /proc).
//   bench --benchmark_filter=District
#include "classroom/gamerecord.h"
#include "classroom/progress.h"
#include "classroom/resultsservice.h"
#include "classroom/resultstore.h"
#include "classroom/serverschema.h"
#include "manager/progresspage.h"
#include "support/fixtures.h"
#include "support/postgresserver.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

namespace {

// Made by the first district benchmark, stopped by stopDistrictServer().
std::unique_ptr<testing_support::PostgresServer> running;

testing_support::PostgresServer& district()
{
    if (running)
        return *running;
    running = std::make_unique<testing_support::PostgresServer>();
    if (!running->error().isEmpty())
        return *running;
    QElapsedTimer filling;
    filling.start();
    auto address = classroom::parseServerAddress(running->uri());
    {
        classroom::ResultStore::openServer(std::get<classroom::ServerAddress>(address));
        // The teachers' computers of school 42 read as that school's role, as IT sets it up.
        running->psql(QStringLiteral("CREATE ROLE school42 LOGIN"));
        classroom::ServerSetup setup;
        setup.computersRole = QStringLiteral("school42");
        setup.school = QStringLiteral("Scuola 42");
        classroom::setUpServer(std::get<classroom::ServerAddress>(address), setup);
        // The district office reads every school's.
        running->psql(QStringLiteral("CREATE ROLE district LOGIN"));
        setup.computersRole = QStringLiteral("district");
        setup.school.clear();
        classroom::setUpServer(std::get<classroom::ServerAddress>(address), setup);
    }
    // Filled as IT would load a district's rows: the triggers set aside, the Progress
    // page's sums made anew after (README).
    running->psql(QStringLiteral(
        "ALTER TABLE tessellino_games DISABLE TRIGGER USER;"
        "ALTER TABLE tessellino_slots DISABLE TRIGGER USER;"
        "ALTER TABLE tessellino_slots DROP CONSTRAINT tessellino_slots_game;"
        "INSERT INTO tessellino_games (id, child_id, child_name, computer, started, ended, day, finished, "
        "school, class_name, received) SELECT 'g' || n, 'child-' || (n % 2500), 'Bambino ' || (n % 25), "
        "'pc-' || (n % 500), to_char(t, 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
        "to_char(t + interval '2 minutes', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), to_char(t, 'YYYY-MM-DD'), "
        "(n % 5 <> 0)::int, 'Scuola ' || ((n % 2500) / 25), 'Classe ' || ((n % 25) / 5), now() "
        "FROM generate_series(0, 499999) n, LATERAL (SELECT TIMESTAMP '2026-09-14 08:30' + (n / 2500) * "
        "interval '1 day' + (n % 2500) * interval '10 seconds' AS t) started;"
        "INSERT INTO tessellino_slots SELECT 'g' || n, s, 'PAROLA' || ((n * 7 + s * 3) % 60), "
        "((n * s) % 9 <> 0)::int, ((n + s) % 4 = 0)::int, CASE WHEN (n * s) % 9 <> 0 THEN 2 + (n + s) % 20 "
        "END, 'Scuola ' || ((n % 2500) / 25) "
        "FROM generate_series(0, 499999) n, generate_series(1, 10) s;"
        "ALTER TABLE tessellino_slots ADD CONSTRAINT tessellino_slots_game FOREIGN KEY (game_id) "
        "REFERENCES tessellino_games (id) ON DELETE CASCADE NOT VALID;"
        "ALTER TABLE tessellino_slots ENABLE TRIGGER USER;"
        "ALTER TABLE tessellino_games ENABLE TRIGGER USER;"
        "SELECT tessellino_rebuild_figures()"));
    // Each outside a transaction.
    for (const char* statement :
         {"VACUUM ANALYZE tessellino_games", "VACUUM ANALYZE tessellino_slots",
          "VACUUM ANALYZE tessellino_child_figures", "VACUUM ANALYZE tessellino_word_figures",
          "VACUUM ANALYZE tessellino_day_figures",
          // Every statement's time in the server's log.
          "ALTER SYSTEM SET log_min_duration_statement = 0", "SELECT pg_reload_conf()"})
        running->psql(QString::fromLatin1(statement));
    std::printf("district filled in %.1f s: %s games, %s slots\n", filling.elapsed() / 1000.0,
                qPrintable(running->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_games"))),
                qPrintable(running->psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_slots"))));
    return *running;
}

QString serverLog(const testing_support::PostgresServer& server)
{
    QFile log(QFileInfo(server.socketFolder()).absolutePath() + QStringLiteral("/server.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The server's CPU seconds so far: the postmaster's and those of its ended children
// (each connection's process is one, reaped when the connection closes).
double serverCpuSeconds(const testing_support::PostgresServer& server)
{
    QFile pidFile(QFileInfo(server.socketFolder()).absolutePath() + QStringLiteral("/data/postmaster.pid"));
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    const QString pid = QString::fromLatin1(pidFile.readLine()).trimmed();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(stat.readAll());
    const QStringList fields = text.mid(text.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    if (fields.size() < 15)
        return 0;
    double ticks = 0;
    for (const int field : {11, 12, 13, 14}) // utime, stime, cutime, cstime
        ticks += fields[field].toDouble();
    return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

const char* scopeName(int scope)
{
    return scope == 0   ? "one class"
           : scope == 1 ? "one school"
           : scope == 2 ? "every school the school may read"
                        : "every school, by the district office";
}

// Opens the page as the teacher does (one class, its default), then turns to `scope`
// ("every school": every school the school's role may read, its own).
int openPage(const QString& folder, const QString& local, int scope, const std::function<void()>& turning)
{
    manager::ProgressPage page(folder, nullptr, local);
    page.waitUntilLoaded();
    if (scope > 0) {
        turning();
        page.scopeBox()->setCurrentIndex(std::min(scope, 2));
        page.waitUntilLoaded();
    }
    // To look at: TESSELLINO_PROGRESS_SHOTS=FOLDER keeps the page as a netbook shows it.
    if (const QString shots = qEnvironmentVariable("TESSELLINO_PROGRESS_SHOTS"); !shots.isEmpty()) {
        page.resize(1024, 600);
        page.show();
        page.childrenTable()->setCurrentCell(std::min(3, page.childrenTable()->rowCount() - 1), 0);
        page.waitUntilLoaded();
        page.grab().save(QStringLiteral("%1/progress-scope%2.png").arg(shots).arg(scope));
    }
    return page.childrenTable()->rowCount();
}

// The Progress page as a teacher of one class opens it, then the school and every school.
void BM_DistrictProgressPage(benchmark::State& state)
{
    testing_support::PostgresServer& server = district();
    if (!server.error().isEmpty()) {
        state.SkipWithError(server.error().toStdString().c_str());
        return;
    }
    // 0 class, 1 school, 2 every school (the school's own), 3 every school by the district office
    const int scope = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    QTemporaryDir data;
    testing_support::writeFile(
        folder.filePath(QStringLiteral("tessellino.conf")),
        ("[results]\nschool=Scuola 42\nclass=Classe 3\nserver=" +
         QString(server.uri())
             .replace(QStringLiteral("://tess@"),
                      scope == 3 ? QStringLiteral("://district@") : QStringLiteral("://school42@")) +
         "\n")
            .toStdString());
    const QString local = data.filePath(QStringLiteral("r.sqlite"));
    int rows = 0;
    for (auto _ : state) {
        // For a school or every school, only the turn to it is timed.
        if (scope > 0)
            state.PauseTiming();
        rows = openPage(folder.path(), local, scope, [&] { state.ResumeTiming(); });
    }
    // Once more, for the server's side of one open.
    double cpu = 0;
    qsizetype from = 0;
    QElapsedTimer opening;
    const auto start = [&] {
        from = serverLog(server).size();
        cpu = serverCpuSeconds(server);
        opening.start();
    };
    if (scope == 0)
        start();
    openPage(folder.path(), local, scope, start);
    const qint64 elapsed = opening.elapsed();
    cpu = serverCpuSeconds(server) - cpu;
    // The statements of more than a millisecond: the figures' queries.
    static const QRegularExpression duration(QStringLiteral("duration: ([0-9.]+) ms"));
    QStringList queries;
    const QString log = serverLog(server).mid(from);
    for (auto match = duration.globalMatch(log); match.hasNext();) {
        const double ms = match.next().captured(1).toDouble();
        if (ms >= 1.0)
            queries.append(QStringLiteral("%1 ms").arg(ms, 0, 'f', 1));
    }
    std::printf("%s: opened in %lld ms, server CPU %.3f s, the figures' queries %s\n", scopeName(scope),
                static_cast<long long>(elapsed), cpu, qPrintable(queries.join(QStringLiteral(", "))));
    std::fflush(stdout);
    state.counters["server_cpu_s"] = cpu;
    state.SetLabel(
        QStringLiteral("%1: %2 children shown").arg(QLatin1String(scopeName(scope))).arg(rows).toStdString());
}
BENCHMARK(BM_DistrictProgressPage)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The server's retention of the district's autumn (195,000 games, 1,950,000 slots, the
// Progress page's sums taken back game by game), as the README's nightly job runs it,
// while a computer of school 42 sends twenty games: the job's time and the sending's.
// Last: it leaves the district without its autumn.
void BM_DistrictRetention(benchmark::State& state)
{
    testing_support::PostgresServer& server = district();
    if (!server.error().isEmpty()) {
        state.SkipWithError(server.error().toStdString().c_str());
        return;
    }
    server.psql(
        QStringLiteral("UPDATE tessellino_games SET received = now() - interval '400 days' WHERE day < "
                       "'2026-12-01'; UPDATE tessellino_settings SET keep_days = 365"));
    QTemporaryDir data;
    const QString local = data.filePath(QStringLiteral("pc.sqlite"));
    {
        classroom::ResultStore computer = classroom::ResultStore::openLocal(local);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int n = 0; n < 20; ++n) {
            classroom::GameRecorder recorder;
            std::array<QString, classroom::kSlots> words;
            for (int k = 0; k < classroom::kSlots; ++k)
                words[static_cast<std::size_t>(k)] = QStringLiteral("PAROLA%1").arg(k);
            recorder.start(words, QStringLiteral("child-1050"), QStringLiteral("Bambino 0"),
                           QStringLiteral("pc"), now.addSecs(n * 120));
            for (int row = 1; row <= classroom::kSlots; ++row)
                recorder.drop(row, true, now.addSecs(n * 120 + row * 5));
            computer.writeGame(recorder.record(), false);
        }
    }
    auto address = std::get<classroom::ServerAddress>(classroom::parseServerAddress(
        QString(server.uri()).replace(QStringLiteral("://tess@"), QStringLiteral("://school42@"))));
    address.school = QStringLiteral("Scuola 42");
    address.className = QStringLiteral("Classe 1");
    QString dropped;
    double retentionSeconds = 0;
    double sendingMs = 0;
    int sent = 0;
    for (auto _ : state) {
        QElapsedTimer job;
        job.start();
        std::thread retention(
            [&] { dropped = server.psql(QStringLiteral("SELECT tessellino_drop_expired()")); });
        // The computer sends once the job is under way.
        QThread::msleep(500);
        QElapsedTimer sending;
        sending.start();
        classroom::ResultStore computer = classroom::ResultStore::openLocal(local);
        sent = classroom::sendWaitingGames(computer, address).sent;
        sendingMs = static_cast<double>(sending.nsecsElapsed()) / 1e6;
        retention.join();
        retentionSeconds = static_cast<double>(job.nsecsElapsed()) / 1e9;
    }
    std::printf("retention: %s games dropped in %.1f s; meanwhile %d games sent in %.0f ms; changes left to "
                "fold: %s\n",
                qPrintable(dropped), retentionSeconds, sent, sendingMs,
                qPrintable(server.psql(QStringLiteral("SELECT COUNT(*) FROM tessellino_figure_changes"))));
    std::fflush(stdout);
    state.counters["retention_s"] = retentionSeconds;
    state.counters["sending_ms"] = sendingMs;
}
BENCHMARK(BM_DistrictRetention)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

void stopDistrictServer()
{
    running.reset();
}
