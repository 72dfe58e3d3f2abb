// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results in a database through Qt SQL, the same code for both backends: the
// SQLite file on this computer (always) and the school's PostgreSQL server (when
// tessellino.conf names one). The schema carries its version; a newer one than this
// program knows is refused, never altered.
//
// A ResultStore is used only on the thread that opened it (Qt SQL's rule).

#include "gamerecord.h"
#include "serveraddress.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace classroom {

// A sending's failures in the words a teacher is told (plainSendingProblem; the manager
// shows them translated).
namespace sending {
inline constexpr char kLoginRefused[] = "the server refused the login";
inline constexpr char kMayNotWrite[] = "this computer may not write results";
inline constexpr char kCertificate[] = "the server's certificate cannot be checked";
inline constexpr char kNewer[] = "the server's results are of a newer version";
inline constexpr char kTooBusy[] = "the server was too busy to answer in time";
inline constexpr char kUnreachable[] = "the server cannot be reached";
inline constexpr char kTwice[] = "the server holds Tessellino's results twice; IT must keep one";
inline constexpr char kRefused[] = "the server refused the results";
} // namespace sending

// Of a failure in libpq's (English) words, the network's or the certificate's part:
// kUnreachable, kCertificate, or empty when it is neither.
QString networkProblem(const QString& englishText);

class StoreError : public std::runtime_error {
public:
    // Why this computer's database could not be used, where it is known: none of
    // these is damage, and the file is kept as it is.
    enum class Cause { Other, Busy, Full, ReadOnly };
    explicit StoreError(const QString& message, Cause cause = Cause::Other)
        : std::runtime_error(message.toStdString()), message_(message), cause_(cause)
    {
    }
    const QString& message() const { return message_; }
    Cause cause() const { return cause_; }
    // The server's SQLSTATE of the failure, when it gave one.
    const QString& sqlState() const { return sqlState_; }
    StoreError& withSqlState(const QString& state)
    {
        sqlState_ = state;
        return *this;
    }
    // The failure in the words plainSendingProblem tells a teacher, when the thrower
    // knows it: the message itself is in the user's language and is not read for it.
    const QString& plainProblem() const { return plainProblem_; }
    StoreError& withPlainProblem(const QString& problem)
    {
        plainProblem_ = problem;
        return *this;
    }

private:
    QString message_;
    QString sqlState_;
    QString plainProblem_;
    Cause cause_;
};

inline constexpr int kSchemaVersion = 1;

// How one computer's sending goes, as it last told the server.
struct ComputerStatus {
    QString computer;
    QDateTime reported;
    QDateTime lastSent; // invalid when it never sent a game
    int waiting = 0;
    QString problem; // in plain words; empty when its last sending went well
};

class ResultStore {
public:
    enum class Backend { SQLite, PostgreSQL };

    // How long this computer's database waits for another program that holds it.
    static constexpr int kBusyMilliseconds = 10000;
    // The SQLite database at `path`, made if missing, in WAL mode. A file that SQLite
    // finds damaged (or no database at all), or one of another program, is renamed
    // aside (never deleted) and a new one made; `notice` then says so. A file held by
    // another program past `busyMilliseconds`, on a full disk or that cannot be
    // written is left as it is: StoreError with its Cause. Throws StoreError too when
    // no database can be had, or the file's schema is newer than this program's.
    static ResultStore openLocal(const QString& path, QString* notice = nullptr,
                                 int busyMilliseconds = kBusyMilliseconds);
    // Why games cannot be recorded in this computer's database at `path` now (held
    // by another program, a full disk, a file or folder that cannot be written), or
    // empty when they can. Opens the database as openLocal does, and writes nothing.
    static QString recordingProblem(const QString& path, int busyMilliseconds = 2000);
    // The school's server; throws StoreError (a refused login, a server out of reach,
    // a newer schema) with the message for the teacher.
    static ResultStore openServer(const ServerAddress& address);
    // This user's database: results.sqlite in the data folder.
    static QString defaultLocalPath();
    // The databases that were set aside beside `path` (by this program or the game),
    // newest first: the teacher is told where the results before are.
    static QStringList setAside(const QString& path);

    ResultStore(ResultStore&& other) noexcept;
    ResultStore& operator=(ResultStore&&) = delete;
    ~ResultStore();

    Backend backend() const { return backend_; }
    QSqlDatabase database() const;

    // --- this computer's database
    // Writes the game as it stands, in one transaction. A game still `playing` is
    // remembered as such; one that is over waits to be sent.
    void writeGame(const GameRecord& game, bool playing);
    // Games left playing by a program that was killed: over now, unfinished, and
    // waiting to be sent. How many.
    int closeAbandonedGames();
    int unsentCount();
    QStringList unsentIds(int limit);
    void markSent(const QStringList& ids);
    QStringList pendingForgets();
    void addPendingForget(const QString& childId);
    void clearPendingForget(const QString& childId);

    // --- either
    GameRecord readGame(const QString& id);
    QList<GameRecord> readGames(const QStringList& ids);
    // Adds the games that the database does not hold yet, in one transaction; a game
    // already there (sent before) is left as it is. How many were new.
    // On the server each is noted as played at `school` and `className`.
    int insertNewGames(const QList<GameRecord>& games, const QString& school = {},
                       const QString& className = {});
    // Every result of the child, and their id among the forgotten, so that the late
    // games of them (a game still open, another computer's) are dropped too.
    void forgetChild(const QString& childId);
    QStringList forgottenChildren();
    // Drops the games started before `before`. How many.
    int dropOlderThan(const QDateTime& before);
    int gameCount();
    // The child's `limit` latest games, newest first, in one query: what practice
    // looks at (the game reads it when the child is picked, never at a deal).
    QList<GameRecord> recentGamesOf(const QString& childId, int limit);

    // The games this computer holds that are not waiting to be sent, oldest first; with
    // `startedSince`, those started then or later only.
    QStringList sentIds(const QDateTime& startedSince = {});
    // Waits the games to be sent again (the server lost them: restored from a dump).
    void markUnsent(const QStringList& ids);

    // --- the server
    // Of `ids`, those the server does not hold.
    QStringList missingIds(const QStringList& ids);
    // The oldest start of a game the server still keeps for `school` (the school its role
    // belongs to, else `school`), by the server's clock; invalid when kept for ever. An
    // older game it lacks was dropped by its keeping time, not lost: never sent again.
    QDateTime keptSince(const QString& school);
    // This computer's sending, for the managers of every computer (`sent` games now),
    // under its school (the role's, else `school`).
    void reportSending(const QString& computer, int waiting, const QString& problem, int sent,
                       const QString& school = {});
    // Every computer's last report: of `school` (empty: of every school this login reads).
    QList<ComputerStatus> computerStatuses(const QString& school = {});
    // Adds the figures of the games that arrived and went since into the Progress page's
    // sums (serverschema.h); none waits for a folding under way. How many changes.
    int foldFigures();

private:
    ResultStore(QString connection, Backend backend);
    // This computer's file written anew, and its log emptied: no free page or log
    // frame keeps what was deleted.
    void rewriteLocalFile();
    void ensureSchema();
    QString connection_;
    Backend backend_;
};

} // namespace classroom
