// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's results written off the game's own thread: every snapshot of a game goes
// to this computer's SQLite database on a thread of its own, and from there, on a
// second thread, to the school's server when one is named and can be reached (at the
// end of each game, at start and every few minutes). A game is sent until the server
// holds it; its id makes a second sending harmless, so each game arrives once.

#include "gamerecord.h"
#include "serveraddress.h"

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

namespace classroom {

struct ResultsSettings {
    QString localPath;                   // the SQLite file
    std::optional<ServerAddress> server; // none: this computer alone
    int keepDays = 365;                  // older results are dropped; 0 keeps them all
    int sendIntervalSeconds = 180;
    // A game that could not be written (the database held by another program, a full
    // disk, a file that cannot be written) is kept and tried again this often.
    int retryMilliseconds = 5000;
    int busyMilliseconds = 10000; // how long a write waits for another program
};

class SendControl;

class ResultsService : public QObject {
    Q_OBJECT
public:
    explicit ResultsService(ResultsSettings settings, QObject* parent = nullptr);
    // Writes what is queued, then stops both threads.
    ~ResultsService() override;

    // The game as it stands, queued for writing; returns at once. One that cannot be
    // written now is kept, its latest state, and written when the database can be.
    void record(const GameRecord& game, bool playing);
    // Sends the waiting games now (on the sending thread).
    void sendNow();
    // Waits until everything recorded so far is written locally (for tests and exit).
    void flush();
    // Reads the child's `limit` latest games, after every game recorded so far:
    // recentGamesRead comes from this computer's database, then, with a server named,
    // once more from the server (its games of every computer).
    void readRecentGames(const QString& childId, int limit);

signals:
    // On the writing thread's behalf, queued to the owner's thread.
    void written(const QString& gameId, bool playing);
    // After each attempt to send: how many games were sent, how many still wait.
    void sendingDone(int sent, int waiting, const QString& problem);
    // A database that could not be used, a file set aside, games kept unwritten: the
    // message for a teacher.
    void problem(const QString& message);
    // The answer to readRecentGames: the games newest first; `fromServer` says which.
    void recentGamesRead(const QString& childId, const QList<classroom::GameRecord>& games, bool fromServer);
    // Every game kept unwritten is written now.
    void caughtUp();

private:
    struct Writer;
    // On the writing thread: opens the database if it is not open, then writes the
    // games kept, oldest first; what cannot be written waits for the next try.
    void writeWaiting();
    void tell(const QString& message);
    struct Sender;
    ResultsSettings settings_;
    QThread writerThread_;
    QThread senderThread_;
    QObject* writerContext_ = nullptr;
    QObject* senderContext_ = nullptr;
    std::shared_ptr<Writer> writer_;
    std::shared_ptr<Sender> sender_;
    std::shared_ptr<SendControl> control_;
};

struct SendOutcome {
    int sent = 0;
    int resent = 0; // of them, games the server had lost
    int waiting = 0;
    QString problem; // in plain words (plainSendingProblem); empty when all went well
    QString detail;  // the server's or the driver's own words, for the log
};

// Stops a sending from another thread: the statement running on the server is
// cancelled and no other is started.
class SendControl {
public:
    SendControl() = default;
    SendControl(const SendControl&) = delete;
    SendControl& operator=(const SendControl&) = delete;
    ~SendControl();
    void stop();
    bool stopping() const { return stopping_.load(); }
    // The connection a sending now uses, or none.
    void attach(const QSqlDatabase& database);
    void detach();

private:
    QMutex mutex_;
    void* cancel_ = nullptr;
    std::atomic_bool stopping_{false};
};

class StoreError;
// What went wrong, in the words a teacher is told: "the server refused the login",
// "this computer may not write results", "the server's certificate cannot be checked",
// "the server's results are of a newer version", ...
// `error` is read by what its thrower knew of it and by the server's SQLSTATE, never by
// its message where those tell (the message is in the user's or the server's language);
// a message alone, by its English words.
QString plainSendingProblem(const StoreError& error);
QString plainSendingProblem(const QString& message);

class ResultStore;
// One sending from `local` to the server at `address`: forget requests first (one the
// server refuses is kept and tried again next time, the games sent all the same), then
// the waiting games in batches; at the end this computer's state is reported to the
// server. Used by the sending thread and the manager. Nothing is deleted on the server
// by this computer's clock: the server keeps results by its own (serverschema.h).
//
// With `resendMissing`, first asks the server which of this computer's games it lacks
// (lost in a restore from a dump taken before them) and sends them again, and tells it
// again of the children this computer knows were forgotten, whose forgets it lacks.
SendOutcome sendWaitingGames(ResultStore& local, const ServerAddress& address, SendControl* control = nullptr,
                             bool resendMissing = false);

} // namespace classroom
