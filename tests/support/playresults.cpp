// SPDX-License-Identifier: GPL-3.0-or-later
// Plays games into the results as the game does, for the tests that kill it or run
// two of it at once:
//   playresults LOCAL.sqlite GAMES [SERVER-URI]
// GAMES 0 plays on until killed. After each game's end is written, prints
// "written <id>"; a game begun prints "playing <id>" once its first move is written.
// With a server, waits at the end until every game is sent.
#include "classroom/gamerecord.h"
#include "classroom/resultsservice.h"
#include "classroom/resultstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    classroom::ResultsSettings settings;
    settings.localPath = QString::fromLocal8Bit(argv[1]);
    const int games = QString::fromLatin1(argv[2]).toInt();
    if (argc > 3) {
        auto parsed = classroom::parseServerAddress(QString::fromLocal8Bit(argv[3]));
        if (auto* address = std::get_if<classroom::ServerAddress>(&parsed))
            settings.server = *address;
        else
            return 3;
        settings.sendIntervalSeconds = 1;
    }
    classroom::ResultsService service(settings);
    QObject::connect(&service, &classroom::ResultsService::written, [](const QString& id, bool playing) {
        std::printf("%s %s\n", playing ? "playing" : "written", qPrintable(id));
        std::fflush(stdout);
    });
    std::array<QString, classroom::kSlots> words;
    for (int k = 0; k < classroom::kSlots; ++k)
        words[static_cast<std::size_t>(k)] = QStringLiteral("PAROLA%1").arg(k + 1);
    const QString child = QStringLiteral("3f0b8f5e-2c1a-4d7e-9a55-0c2b1f7d9e01");
    QDateTime now = QDateTime::currentDateTimeUtc();
    for (int n = 0; games == 0 || n < games; ++n) {
        classroom::GameRecorder recorder;
        recorder.start(words, n % 2 ? child : QString(), QStringLiteral("Ada"), QStringLiteral("test"), now);
        for (int row = 1; row <= classroom::kSlots; ++row) {
            now = now.addMSecs(700);
            recorder.drop(row, false, now);
            service.record(recorder.record(), true);
            recorder.drop(row, true, now.addMSecs(300));
            service.record(recorder.record(), recorder.playing());
        }
        // Writes keep coming, as from a child playing quickly.
        QEventLoop loop;
        QTimer::singleShot(games == 0 ? 2 : 0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    service.flush();
    QCoreApplication::processEvents();
    if (settings.server) {
        int waiting = -1;
        // Told on this thread (the service tells from its sender's): no race on
        // `waiting`, and nothing told once this scope is left.
        const QObject told;
        QObject::connect(&service, &classroom::ResultsService::sendingDone, &told,
                         [&](int, int left, const QString&) { waiting = left; });
        for (int attempt = 0; attempt < 600 && waiting != 0; ++attempt) {
            service.sendNow();
            QEventLoop loop;
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return waiting == 0 ? 0 : 4;
    }
    return 0;
}
