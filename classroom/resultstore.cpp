// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultstore.h"

#include "serverschema.h"
#include "toolkit/filepath.h"
#include "toolkit/filewriter.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace classroom {

// The messages are translated in the context "classroom" by name (not by classroom::tr),
// so that lupdate files those inside the classes' methods there too.

namespace {

constexpr auto kSchemaTable = "tessellino_schema";
constexpr auto kGamesTable = "tessellino_games";
constexpr auto kSlotsTable = "tessellino_slots";
constexpr auto kForgottenTable = "tessellino_forgotten";
// Only in this computer's database.
constexpr auto kPlayingTable = "tessellino_playing";
constexpr auto kUnsentTable = "tessellino_unsent";
constexpr auto kPendingForgetTable = "tessellino_pending_forget";

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("tessellino-results-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString timeText(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeOf(const QVariant& value)
{
    QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString errorText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    return text;
}

// SQLite's result codes (sqlite3.h), as Qt's driver gives them in nativeErrorCode();
// an extended code carries the primary one in its low byte.
enum SqliteCode {
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteReadOnly = 8,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCannotOpen = 14,
    kSqliteNotADatabase = 26,
};

int sqliteCode(const QSqlError& error)
{
    // Only SQLite's own codes, numbers below 10000: the server's are five-character
    // SQLSTATEs, and "42501" (permission denied) would read as SQLite's 5, busy.
    const QString native = error.nativeErrorCode();
    bool number = false;
    const int code = native.toInt(&number);
    return number && native.size() < 5 ? code & 0xff : 0;
}

StoreError::Cause causeOf(const QSqlError& error)
{
    switch (sqliteCode(error)) {
    case kSqliteBusy:
    case kSqliteLocked:
        return StoreError::Cause::Busy;
    case kSqliteFull:
        return StoreError::Cause::Full;
    case kSqliteReadOnly:
        return StoreError::Cause::ReadOnly;
    default:
        return StoreError::Cause::Other;
    }
}

// What a teacher reads of a cause that is no damage; SQLite's own text for the rest.
QString causeText(StoreError::Cause cause, const QSqlError& error)
{
    switch (cause) {
    case StoreError::Cause::Busy:
        return QCoreApplication::translate("classroom",
                                           "another program holds the database and did not let go in time");
    case StoreError::Cause::Full:
        return QCoreApplication::translate("classroom", "the disk is full");
    case StoreError::Cause::ReadOnly:
        return QCoreApplication::translate("classroom", "the database or its folder cannot be written");
    case StoreError::Cause::Other:
        break;
    }
    return errorText(error);
}

StoreError failure(const QString& what, const QSqlError& error)
{
    const StoreError::Cause cause = causeOf(error);
    StoreError made(what.arg(causeText(cause, error)), cause);
    // The server's SQLSTATE has five characters; SQLite's codes are numbers of fewer digits.
    if (error.nativeErrorCode().size() == 5)
        made.withSqlState(error.nativeErrorCode());
    return made;
}

// Why a connection could not be opened, from libpq's own words (kept in English,
// serveraddress.cpp): the network, the certificate, or else the server's refusal at
// the login (its words are in the server's language: whatever it said, it said no).
QString connectionProblem(const QString& libpqText)
{
    const QString network = networkProblem(libpqText);
    return network.isEmpty() ? QLatin1String(sending::kLoginRefused) : network;
}

// Whether SQLite itself finds the file damaged (or no database at all): only then is
// it set aside.
bool isDamage(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// A file or folder that cannot be written, from the file system's own word: SQLite
// opens such a file for reading and says "unable to open" or nothing until it writes.
bool cannotWrite(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isWritable())
        return true;
    // A folder not made yet (a computer that has recorded nothing) is made by the first
    // writing: what counts is whether the nearest folder that is there can be written.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return !folder.isWritable();
}

class Query {
public:
    explicit Query(const QSqlDatabase& database) : query_(database) {}
    Query& prepare(const QString& sql)
    {
        if (!query_.prepare(sql))
            throw StoreError(
                QCoreApplication::translate("classroom", "The results database refused a statement: %1")
                    .arg(errorText(query_.lastError())));
        return *this;
    }
    Query& run(const QVariantList& values = {})
    {
        for (int i = 0; i < values.size(); ++i)
            query_.bindValue(i, values[i]);
        if (!query_.exec())
            throw failure(QCoreApplication::translate(
                              "classroom", "The results database could not be written or read: %1"),
                          query_.lastError());
        return *this;
    }
    Query& direct(const QString& sql)
    {
        if (!query_.exec(sql))
            throw failure(QCoreApplication::translate(
                              "classroom", "The results database could not be written or read: %1"),
                          query_.lastError());
        return *this;
    }
    bool next() { return query_.next(); }
    QVariant value(int i) const { return query_.value(i); }
    int affected() const { return query_.numRowsAffected(); }

private:
    QSqlQuery query_;
};

// A transaction that rolls back unless committed.
//
// SQLite's takes the write lock at its start (BEGIN IMMEDIATE), waiting its turn behind
// the other writer (the sending thread, a second game, the manager): one that read first
// and wrote after another's write would fail at once, busy timeout or not, and lose the
// game it was writing.
class Transaction {
public:
    explicit Transaction(QSqlDatabase database)
        : database_(std::move(database)), sqlite_(database_.driverName() == QLatin1String("QSQLITE"))
    {
        QSqlQuery begin(database_);
        if (sqlite_ ? !begin.exec(QStringLiteral("BEGIN IMMEDIATE")) : !database_.transaction())
            throw failure(QCoreApplication::translate(
                              "classroom", "The results database could not begin a transaction: %1"),
                          sqlite_ ? begin.lastError() : database_.lastError());
    }
    ~Transaction()
    {
        if (committed_)
            return;
        if (sqlite_)
            QSqlQuery(database_).exec(QStringLiteral("ROLLBACK"));
        else
            database_.rollback();
    }
    void commit()
    {
        if (sqlite_) {
            QSqlQuery query(database_);
            if (!query.exec(QStringLiteral("COMMIT")))
                throw failure(
                    QCoreApplication::translate("classroom", "The results database could not commit: %1"),
                    query.lastError());
        } else if (!database_.commit()) {
            throw StoreError(
                QCoreApplication::translate("classroom", "The results database could not commit: %1")
                    .arg(errorText(database_.lastError())));
        }
        committed_ = true;
    }

private:
    QSqlDatabase database_;
    bool sqlite_;
    bool committed_ = false;
};

QString sql(const char* text)
{
    QString statement = QString::fromLatin1(text);
    statement.replace(QLatin1String("%games"), QLatin1String(kGamesTable));
    statement.replace(QLatin1String("%slots"), QLatin1String(kSlotsTable));
    statement.replace(QLatin1String("%schema"), QLatin1String(kSchemaTable));
    statement.replace(QLatin1String("%forgotten"), QLatin1String(kForgottenTable));
    statement.replace(QLatin1String("%playing"), QLatin1String(kPlayingTable));
    statement.replace(QLatin1String("%unsent"), QLatin1String(kUnsentTable));
    statement.replace(QLatin1String("%pendingforget"), QLatin1String(kPendingForgetTable));
    return statement;
}

enum class LocalState { Ours, Empty, Foreign, Damaged, Newer };

// Why the file at `path` cannot be used now, when that is no damage: the file is left
// as it is.
StoreError unusable(const QString& path, const QSqlError& error)
{
    StoreError::Cause cause = causeOf(error);
    if (cause == StoreError::Cause::Other && cannotWrite(path))
        cause = StoreError::Cause::ReadOnly;
    return StoreError(QCoreApplication::translate(
                          "classroom",
                          "The results database %1 cannot be used now: %2. It is kept as it is; the games "
                          "played meanwhile are written when it can be.")
                          .arg(tk::displayFilePath(path), causeText(cause, error)),
                      cause);
}

// What the SQLite file at the open connection holds. Damaged only by SQLite's own
// verdict on a file it could read: a lock, a full disk or a folder that cannot be
// written throw StoreError instead.
LocalState examine(const QSqlDatabase& database, const QString& path, int* version)
{
    QSqlQuery check(database);
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        if (isDamage(check.lastError()))
            return LocalState::Damaged;
        throw unusable(path, check.lastError());
    }
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        return LocalState::Damaged;
    check.finish();
    const QStringList tables = database.tables();
    if (tables.isEmpty())
        return LocalState::Empty;
    if (!tables.contains(QLatin1String(kSchemaTable)))
        return LocalState::Foreign;
    QSqlQuery read(database);
    if (!read.exec(sql("SELECT MAX(version) FROM %schema"))) {
        if (isDamage(read.lastError()))
            return LocalState::Damaged;
        throw unusable(path, read.lastError());
    }
    if (!read.next())
        return LocalState::Damaged;
    *version = read.value(0).toInt();
    return *version > kSchemaVersion ? LocalState::Newer : LocalState::Ours;
}

// Renames the database and its WAL files aside; the name it now bears.
QString renameAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 0;; ++attempt) {
        const QString aside = path + QStringLiteral(".set-aside-") + stamp +
                              (attempt ? QStringLiteral("-%1").arg(attempt) : QString());
        const int error = tk::renameNoReplace(path, aside);
        if (error == EEXIST)
            continue;
        if (error != 0)
            throw StoreError(
                QCoreApplication::translate(
                    "classroom", "The results database %1 is damaged and could not be set aside: %2")
                    .arg(tk::displayFilePath(path), QString::fromLocal8Bit(std::strerror(error))));
        for (const char* suffix : {"-wal", "-shm"})
            if (QFileInfo::exists(path + QLatin1String(suffix)))
                tk::renameNoReplace(path + QLatin1String(suffix), aside + QLatin1String(suffix));
        return aside;
    }
}

// WAL mode, set once for the file by whichever program opens it first. Setting it
// needs the file to itself and SQLite does not wait for that: while a second game or
// the manager is making the same new database, it is tried again for a while.
void useWriteAheadLog(const QSqlDatabase& database, const QString& path)
{
    constexpr int kAttempts = 200;
    QString why;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each statement finished before the next: SQLite counts a pending one as a
        // transaction, in which the mode cannot change.
        const auto modeAfter = [&](const QString& statement) {
            QSqlQuery query(database);
            QString mode;
            if (query.exec(statement) && query.next()) {
                mode = query.value(0).toString().toLower();
            } else {
                why = errorText(query.lastError());
                // Only another program making the file is waited for: a file or
                // folder that cannot be written, a full disk are said at once.
                if (causeOf(query.lastError()) != StoreError::Cause::Busy &&
                    (causeOf(query.lastError()) != StoreError::Cause::Other || cannotWrite(path)))
                    throw unusable(path, query.lastError());
            }
            query.finish();
            return mode;
        };
        if (modeAfter(QStringLiteral("PRAGMA journal_mode")) == QLatin1String("wal") ||
            modeAfter(QStringLiteral("PRAGMA journal_mode=WAL")) == QLatin1String("wal"))
            return;
        QThread::msleep(50);
    }
    throw StoreError(
        QCoreApplication::translate("classroom", "The results database %1 could not be put in WAL mode: %2")
            .arg(tk::displayFilePath(path), why),
        StoreError::Cause::Busy);
}

} // namespace

ResultStore::ResultStore(QString connection, Backend backend)
    : connection_(std::move(connection)), backend_(backend)
{
}

ResultStore::ResultStore(ResultStore&& other) noexcept
    : connection_(std::move(other.connection_)), backend_(other.backend_)
{
    other.connection_.clear();
}

ResultStore::~ResultStore()
{
    if (connection_.isEmpty())
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase ResultStore::database() const
{
    return QSqlDatabase::database(connection_, false);
}

QString ResultStore::defaultLocalPath()
{
    return tk::pathInFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                            QStringLiteral("tessellino/results.sqlite"));
}

QStringList ResultStore::setAside(const QString& path)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + QStringLiteral(".set-aside-");
    QStringList found;
    // By the start of their names: the database's own name may hold a wildcard.
    for (const QString& name : QDir(file.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.startsWith(prefix) && !name.endsWith(QLatin1String("-wal")) &&
            !name.endsWith(QLatin1String("-shm")))
            found.append(file.absoluteDir().filePath(name));
    // The stamp yyyyMMdd-HHmmss sorts as the time does.
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

ResultStore ResultStore::openLocal(const QString& path, QString* notice, int busyMilliseconds)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (const int error = tk::makeFolders(tk::encodeFilePath(folder), 0700))
        throw StoreError(
            QCoreApplication::translate("classroom", "The folder of the results %1 cannot be made: %2")
                .arg(tk::displayFilePath(folder), QString::fromLocal8Bit(std::strerror(error))));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QFileInfo file(path);
        const bool strange = file.isSymLink() || (file.exists() && !file.isFile());
        const QString name = newConnectionName();
        std::optional<ResultStore> store;
        LocalState state = LocalState::Damaged;
        int version = 0;
        if (!strange) {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            store.emplace(ResultStore(name, Backend::SQLite));
            database.setDatabaseName(path);
            // Another program (the manager, a second game) writing: wait rather than fail.
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyMilliseconds));
            if (!database.open())
                throw unusable(path, database.lastError());
            state = examine(database, path, &version);
        }
        switch (state) {
        case LocalState::Newer:
            throw StoreError(QCoreApplication::translate(
                                 "classroom",
                                 "The results database %1 was made by a later version of Tessellino "
                                 "(its schema is version %2, this program knows %3); it is left as "
                                 "it is and no results are written. Update Tessellino.")
                                 .arg(tk::displayFilePath(path))
                                 .arg(version)
                                 .arg(kSchemaVersion));
        case LocalState::Ours:
        case LocalState::Empty: {
            QSqlDatabase database = store->database();
            useWriteAheadLog(database, path);
            // Every committed game survives a power cut, not only a killed program.
            Query(database).direct(QStringLiteral("PRAGMA synchronous=FULL"));
            // A forgotten child's rows are overwritten, not only unlinked (some SQLite
            // builds leave deleted rows readable in free pages).
            Query(database).direct(QStringLiteral("PRAGMA secure_delete=ON"));
            store->ensureSchema();
            return std::move(*store);
        }
        case LocalState::Foreign:
        case LocalState::Damaged: {
            store.reset();
            const QString aside = renameAside(path);
            if (notice)
                *notice =
                    QCoreApplication::translate(
                        "classroom", "The results database %1 was %2; it has been renamed %3 and a new one "
                                     "made.")
                        .arg(tk::displayFilePath(path),
                             state == LocalState::Foreign
                                 ? QCoreApplication::translate("classroom", "not Tessellino's")
                                 : QCoreApplication::translate("classroom", "damaged or no database"),
                             tk::displayFilePath(aside));
            break;
        }
        }
    }
    throw StoreError(QCoreApplication::translate("classroom", "The results database %1 cannot be made.")
                         .arg(tk::displayFilePath(path)));
}

ResultStore ResultStore::openServer(const ServerAddress& address)
{
    const QString name = newConnectionName();
    ResultStore store(name, Backend::PostgreSQL);
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        if (!database.isValid())
            throw StoreError(QCoreApplication::translate(
                "classroom", "Qt's PostgreSQL driver is missing (Debian package libqt6sql6-psql)."));
        database.setConnectOptions(address.connectOptions);
        if (!database.open())
            throw StoreError(
                QCoreApplication::translate(
                    "classroom", "The results server %1 cannot be reached or refused the login: %2")
                    .arg(address.shown, errorText(database.lastError())))
                .withPlainProblem(connectionProblem(errorText(database.lastError())));
    }
    store.ensureSchema();
    return store;
}

void ResultStore::ensureSchema()
{
    QSqlDatabase database = this->database();
    const bool local = backend_ == Backend::SQLite;
    // The server's tables have migrations and roles of their own (serverschema.h).
    if (!local) {
        prepareServerSchema(database);
        return;
    }
    Transaction transaction(database);
    // Two computers starting at once would both make the tables: the first to come
    // holds this lock until its transaction ends. Any number does, so long as every
    // version of the program takes the same one for its schema.
    constexpr int kSchemaLock = 736133;
    if (!local)
        Query(database).direct(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLock));
    const QStringList tables = database.tables();
    if (tables.contains(QLatin1String(kSchemaTable))) {
        Query version(database);
        version.direct(sql("SELECT MAX(version) FROM %schema"));
        const int found = version.next() ? version.value(0).toInt() : 0;
        if (found > kSchemaVersion)
            throw StoreError(QCoreApplication::translate(
                                 "classroom",
                                 "The results database was made by a later version of Tessellino (its "
                                 "schema is version %1, this program knows %2); it is left as it is "
                                 "and no results are written there. Update Tessellino.")
                                 .arg(found)
                                 .arg(kSchemaVersion));
        if (found == kSchemaVersion)
            return;
    }
    const char* statements[] = {
        "CREATE TABLE IF NOT EXISTS %schema (version INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS %games (id VARCHAR(36) PRIMARY KEY, child_id VARCHAR(36), child_name "
        "TEXT, "
        "computer TEXT NOT NULL, started VARCHAR(32) NOT NULL, ended VARCHAR(32) NOT NULL, day VARCHAR(10) "
        "NOT NULL, "
        "finished INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS %slots (game_id VARCHAR(36) NOT NULL, slot INTEGER NOT NULL, word TEXT "
        "NOT NULL, "
        "found INTEGER NOT NULL, wrong_tiles INTEGER NOT NULL, seconds DOUBLE PRECISION, "
        "PRIMARY KEY (game_id, slot))",
        "CREATE INDEX IF NOT EXISTS %games_child ON %games (child_id)",
        "CREATE INDEX IF NOT EXISTS %games_started ON %games (started)",
        "CREATE TABLE IF NOT EXISTS %forgotten (child_id VARCHAR(36) PRIMARY KEY)",
    };
    for (const char* statement : statements)
        Query(database).direct(sql(statement));
    if (local)
        for (const char* statement :
             {"CREATE TABLE IF NOT EXISTS %playing (game_id VARCHAR(36) PRIMARY KEY)",
              "CREATE TABLE IF NOT EXISTS %unsent (game_id VARCHAR(36) PRIMARY KEY)",
              "CREATE TABLE IF NOT EXISTS %pendingforget (child_id VARCHAR(36) PRIMARY KEY)"})
            Query(database).direct(sql(statement));
    Query(database).direct(sql("DELETE FROM %schema"));
    Query(database).prepare(sql("INSERT INTO %schema (version) VALUES (?)")).run({kSchemaVersion});
    transaction.commit();
}

namespace {

QVariant orNull(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// A null text would be bound as NULL: an empty one is bound as the empty text.
QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QVariantList gameValues(const GameRecord& game)
{
    return {game.id,       orNull(game.childId),   orNull(game.childName),
            game.computer, timeText(game.started), timeText(game.ended),
            game.day,      game.finished ? 1 : 0};
}

QVariantList slotValues(const GameRecord& game, int k)
{
    const SlotRecord& slot = game.wordSlots[static_cast<std::size_t>(k)];
    return {game.id, k + 1,
            // A slot with no picture has the empty word.
            orEmpty(slot.word), slot.found ? 1 : 0, slot.wrongTiles,
            slot.secondsUntilFound ? QVariant(*slot.secondsUntilFound)
                                   : QVariant(QMetaType(QMetaType::Double))};
}

} // namespace

namespace {

// A child forgotten here (or, on the server, at any computer): a game of theirs that
// arrives later, from a game that was still open, is not written.
bool isForgotten(const QSqlDatabase& database, const QString& childId)
{
    if (childId.isEmpty())
        return false;
    Query query(database);
    query.prepare(sql("SELECT 1 FROM %forgotten WHERE child_id = ?")).run({childId});
    return query.next();
}

} // namespace

void ResultStore::writeGame(const GameRecord& game, bool playing)
{
    QSqlDatabase database = this->database();
    Transaction transaction(database);
    if (isForgotten(database, game.childId))
        return;
    Query(database)
        .prepare(sql("INSERT INTO %games (id, child_id, child_name, computer, started, ended, day, finished) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET ended = excluded.ended, "
                     "finished = excluded.finished"))
        .run(gameValues(game));
    Query slotQuery(database);
    slotQuery.prepare(
        sql("INSERT INTO %slots (game_id, slot, word, found, wrong_tiles, seconds) VALUES (?, ?, ?, ?, ?, ?) "
            "ON CONFLICT (game_id, slot) DO UPDATE SET found = excluded.found, "
            "wrong_tiles = excluded.wrong_tiles, seconds = excluded.seconds"));
    for (int k = 0; k < kSlots; ++k)
        slotQuery.run(slotValues(game, k));
    if (playing) {
        Query(database)
            .prepare(sql("INSERT INTO %playing (game_id) VALUES (?) ON CONFLICT DO NOTHING"))
            .run({game.id});
    } else {
        Query(database).prepare(sql("DELETE FROM %playing WHERE game_id = ?")).run({game.id});
        Query(database)
            .prepare(sql("INSERT INTO %unsent (game_id) VALUES (?) ON CONFLICT DO NOTHING"))
            .run({game.id});
    }
    transaction.commit();
}

int ResultStore::closeAbandonedGames()
{
    QSqlDatabase database = this->database();
    Transaction transaction(database);
    // "WHERE true" is load-bearing: without it SQLite takes "ON CONFLICT" for the ON of a
    // join of the SELECT (the parsing ambiguity its UPSERT documentation names), the
    // statement fails to parse, and no result is written for as long as the program runs.
    Query(database).direct(
        sql("INSERT INTO %unsent (game_id) SELECT game_id FROM %playing WHERE true ON CONFLICT DO NOTHING"));
    Query removed(database);
    removed.direct(sql("DELETE FROM %playing"));
    const int count = removed.affected();
    transaction.commit();
    return count;
}

int ResultStore::unsentCount()
{
    Query count(database());
    count.direct(sql("SELECT COUNT(*) FROM %unsent"));
    return count.next() ? count.value(0).toInt() : 0;
}

QStringList ResultStore::unsentIds(int limit)
{
    Query query(database());
    query.prepare(sql("SELECT game_id FROM %unsent ORDER BY game_id LIMIT ?")).run({limit});
    QStringList ids;
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}

void ResultStore::markSent(const QStringList& ids)
{
    QSqlDatabase database = this->database();
    Transaction transaction(database);
    Query remove(database);
    remove.prepare(sql("DELETE FROM %unsent WHERE game_id = ?"));
    for (const QString& id : ids)
        remove.run({id});
    transaction.commit();
}

QStringList ResultStore::pendingForgets()
{
    Query query(database());
    query.direct(sql("SELECT child_id FROM %pendingforget"));
    QStringList ids;
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}

void ResultStore::addPendingForget(const QString& childId)
{
    Query(database())
        .prepare(sql("INSERT INTO %pendingforget (child_id) VALUES (?) ON CONFLICT DO NOTHING"))
        .run({childId});
}

void ResultStore::clearPendingForget(const QString& childId)
{
    Query(database()).prepare(sql("DELETE FROM %pendingforget WHERE child_id = ?")).run({childId});
}

GameRecord ResultStore::readGame(const QString& id)
{
    const QList<GameRecord> games = readGames({id});
    if (games.isEmpty())
        throw StoreError(
            QCoreApplication::translate("classroom", "The results database holds no game %1.").arg(id));
    return games.first();
}

QList<GameRecord> ResultStore::readGames(const QStringList& ids)
{
    QSqlDatabase database = this->database();
    Query game(database);
    game.prepare(sql(
        "SELECT id, child_id, child_name, computer, started, ended, day, finished FROM %games WHERE id = ?"));
    Query slotQuery(database);
    slotQuery.prepare(
        sql("SELECT slot, word, found, wrong_tiles, seconds FROM %slots WHERE game_id = ? ORDER BY slot"));
    QList<GameRecord> games;
    for (const QString& id : ids) {
        game.run({id});
        if (!game.next())
            continue;
        GameRecord record;
        record.id = game.value(0).toString();
        record.childId = game.value(1).toString();
        record.childName = game.value(2).toString();
        record.computer = game.value(3).toString();
        record.started = timeOf(game.value(4));
        record.ended = timeOf(game.value(5));
        record.day = game.value(6).toString();
        record.finished = game.value(7).toInt() != 0;
        slotQuery.run({id});
        while (slotQuery.next()) {
            const int k = slotQuery.value(0).toInt() - 1;
            if (k < 0 || k >= kSlots)
                continue;
            SlotRecord& slot = record.wordSlots[static_cast<std::size_t>(k)];
            slot.word = slotQuery.value(1).toString();
            slot.found = slotQuery.value(2).toInt() != 0;
            slot.wrongTiles = slotQuery.value(3).toInt();
            if (!slotQuery.value(4).isNull())
                slot.secondsUntilFound = slotQuery.value(4).toDouble();
        }
        games.append(record);
    }
    return games;
}

int ResultStore::insertNewGames(const QList<GameRecord>& games, const QString& school,
                                const QString& className)
{
    QSqlDatabase database = this->database();
    const bool server = backend_ == Backend::PostgreSQL;
    // Prepared before the transaction and so freed after it: a statement freed inside a
    // transaction the server aborted (a refused insert) is refused too, and logged.
    Query game(database);
    game.prepare(server ? sql("INSERT INTO %games (id, child_id, child_name, computer, started, ended, day, "
                              "finished, school, class_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                              "ON CONFLICT (id) DO NOTHING")
                        : sql("INSERT INTO %games (id, child_id, child_name, computer, started, ended, day, "
                              "finished) VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
    Query slotQuery(database);
    slotQuery.prepare(sql("INSERT INTO %slots (game_id, slot, word, found, wrong_tiles, seconds) "
                          "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (game_id, slot) DO NOTHING"));
    Transaction transaction(database);
    int added = 0;
    for (const GameRecord& record : games) {
        if (isForgotten(database, record.childId))
            continue;
        QVariantList values = gameValues(record);
        if (server)
            values << orNull(school) << orNull(className);
        game.run(values);
        if (game.affected() <= 0)
            continue;
        ++added;
        for (int k = 0; k < kSlots; ++k)
            slotQuery.run(slotValues(record, k));
    }
    transaction.commit();
    return added;
}

void ResultStore::forgetChild(const QString& childId)
{
    QSqlDatabase database = this->database();
    // On the server a forget is a request: the server deletes the child's games itself
    // and refuses every later one (serverschema.h), which a computer's role may not do.
    if (backend_ == Backend::PostgreSQL) {
        Query(database)
            .prepare(sql("INSERT INTO %forgotten (child_id) VALUES (?) ON CONFLICT DO NOTHING"))
            .run({childId});
        return;
    }
    Transaction transaction(database);
    const QVariantList id{childId};
    if (backend_ == Backend::SQLite) {
        Query(database)
            .prepare(sql("DELETE FROM %unsent WHERE game_id IN (SELECT id FROM %games WHERE child_id = ?)"))
            .run(id);
        Query(database)
            .prepare(sql("DELETE FROM %playing WHERE game_id IN (SELECT id FROM %games WHERE child_id = ?)"))
            .run(id);
    }
    Query(database)
        .prepare(sql("DELETE FROM %slots WHERE game_id IN (SELECT id FROM %games WHERE child_id = ?)"))
        .run(id);
    Query(database).prepare(sql("DELETE FROM %games WHERE child_id = ?")).run(id);
    // Only the id, never the name: what a game still open writes of them later is dropped.
    Query(database)
        .prepare(sql("INSERT INTO %forgotten (child_id) VALUES (?) ON CONFLICT DO NOTHING"))
        .run(id);
    transaction.commit();
    if (backend_ == Backend::SQLite)
        rewriteLocalFile();
}

void ResultStore::rewriteLocalFile()
{
    QSqlDatabase database = this->database();
    // VACUUM writes the file anew, without free pages (secure_delete zeroes deleted
    // rows, but not every page that ever held them); the checkpoint then folds the log,
    // whose older frames still hold the pages as they were, into the file and empties
    // it. A reader of another program holding the log (a game open) keeps the frames
    // until the next forget or close; blocks the file system freed are beyond a
    // program's reach (docs/DESIGN.md).
    QSqlQuery vacuum(database);
    if (!vacuum.exec(QStringLiteral("VACUUM")))
        throw failure(QCoreApplication::translate(
                          "classroom",
                          "The child's results are deleted, but the results database could not be "
                          "rewritten, so its free pages may still hold their name: %1"),
                      vacuum.lastError());
    vacuum.finish();
    QSqlQuery checkpoint(database);
    if (!checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
        throw failure(QCoreApplication::translate(
                          "classroom",
                          "The child's results are deleted, but the results database's log could not be "
                          "emptied: %1"),
                      checkpoint.lastError());
}

QString ResultStore::recordingProblem(const QString& path, int busyMilliseconds)
{
    // Games take a few pages each: less free space than this, and the next one fails.
    constexpr qint64 kLeastFreeBytes = 256 * 1024;
    const QFileInfo file(path);
    const QStorageInfo disk(file.absolutePath());
    const auto cannot = [&](const QString& why) {
        return QCoreApplication::translate(
                   "classroom",
                   "Results cannot be recorded on this computer now: %1. The game keeps its games while it "
                   "runs and writes them when it can; games played after it closes are lost until this is "
                   "put right.")
            .arg(why);
    };
    if (disk.isValid() && disk.isReady() && disk.bytesAvailable() < kLeastFreeBytes)
        return cannot(QCoreApplication::translate("classroom", "the disk of %1 is full")
                          .arg(tk::displayFilePath(path)));
    if (cannotWrite(path))
        return cannot(QCoreApplication::translate("classroom", "%1 or its folder cannot be written")
                          .arg(tk::displayFilePath(file.exists() ? path : file.absolutePath())));
    if (!file.exists())
        return {};
    try {
        ResultStore store = openLocal(path, nullptr, busyMilliseconds);
    } catch (const StoreError& error) {
        switch (error.cause()) {
        case StoreError::Cause::Busy:
            return cannot(QCoreApplication::translate("classroom",
                                                      "another program holds %1 and did not let go in time")
                              .arg(tk::displayFilePath(path)));
        case StoreError::Cause::Full:
            return cannot(QCoreApplication::translate("classroom", "the disk of %1 is full")
                              .arg(tk::displayFilePath(path)));
        case StoreError::Cause::ReadOnly:
            return cannot(QCoreApplication::translate("classroom", "%1 or its folder cannot be written")
                              .arg(tk::displayFilePath(path)));
        case StoreError::Cause::Other:
            // Said by the page that reads the results.
            break;
        }
    }
    return {};
}

QStringList ResultStore::forgottenChildren()
{
    Query query(database());
    query.direct(sql("SELECT child_id FROM %forgotten"));
    QStringList ids;
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}

int ResultStore::dropOlderThan(const QDateTime& before)
{
    QSqlDatabase database = this->database();
    Transaction transaction(database);
    const QVariantList limit{timeText(before)};
    if (backend_ == Backend::SQLite)
        Query(database)
            .prepare(sql("DELETE FROM %unsent WHERE game_id IN (SELECT id FROM %games WHERE started < ?)"))
            .run(limit);
    Query(database)
        .prepare(sql("DELETE FROM %slots WHERE game_id IN (SELECT id FROM %games WHERE started < ?)"))
        .run(limit);
    Query games(database);
    games.prepare(sql("DELETE FROM %games WHERE started < ?")).run(limit);
    const int count = games.affected();
    transaction.commit();
    return count;
}

int ResultStore::gameCount()
{
    Query count(database());
    count.direct(sql("SELECT COUNT(*) FROM %games"));
    return count.next() ? count.value(0).toInt() : 0;
}

void ResultStore::reportSending(const QString& computer, int waiting, const QString& problem, int sent,
                                const QString& school)
{
    Query(database())
        .prepare(QStringLiteral("SELECT tessellino_report(?, ?, ?, ?, ?)"))
        .run({computer, waiting, problem, sent, orEmpty(school)});
}

QDateTime ResultStore::keptSince(const QString& school)
{
    Query query(database());
    query
        .prepare(QStringLiteral(
            "SELECT CASE WHEN k.days > 0 THEN to_char((now() - make_interval(days => k.days)) AT TIME ZONE "
            "'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"') END FROM (SELECT "
            "tessellino_keep_days(coalesce((SELECT "
            "r.school FROM tessellino_school_roles r WHERE r.role_name = current_user), ?)) AS days) k"))
        .run({orEmpty(school)});
    return query.next() && !query.value(0).isNull() ? timeOf(query.value(0)) : QDateTime();
}

QString networkProblem(const QString& englishText)
{
    const QString text = englishText.toLower();
    const auto has = [&](const char* part) { return text.contains(QLatin1String(part)); };
    if (has("certificate") || has("ssl"))
        return QLatin1String(sending::kCertificate);
    if (has("is the server running") || has("could not connect") || has("connection refused") ||
        has("timeout expired") || has("could not translate host") || has("no such file") ||
        has("server closed the connection") || has("terminating connection") ||
        has("could not send startup packet") || has("no connection to the server"))
        return QLatin1String(sending::kUnreachable);
    return {};
}

int ResultStore::foldFigures()
{
    Query query(database());
    query.direct(QStringLiteral("SELECT tessellino_fold_figures()"));
    return query.next() ? query.value(0).toInt() : 0;
}

QList<ComputerStatus> ResultStore::computerStatuses(const QString& school)
{
    Query query(database());
    const QString of = orEmpty(school);
    query
        .prepare(QStringLiteral("SELECT computer, to_char(reported AT TIME ZONE 'UTC', "
                                "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), to_char(last_sent AT TIME ZONE 'UTC', "
                                "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), waiting, problem FROM "
                                "tessellino_computers WHERE ? = '' OR school = ? ORDER BY computer"))
        .run({of, of});
    QList<ComputerStatus> statuses;
    while (query.next()) {
        ComputerStatus status;
        status.computer = query.value(0).toString();
        status.reported = timeOf(query.value(1));
        if (!query.value(2).isNull())
            status.lastSent = timeOf(query.value(2));
        status.waiting = query.value(3).toInt();
        status.problem = query.value(4).toString();
        statuses.append(status);
    }
    return statuses;
}

QStringList ResultStore::sentIds(const QDateTime& startedSince)
{
    Query query(database());
    // A game still being played was never sent: asked for as lacking, it would be sent
    // unfinished, and its end, refused by the server as a second copy, never arrive.
    // The starts are ISO texts in UTC, which order as their times.
    query
        .prepare(sql("SELECT id FROM %games WHERE id NOT IN (SELECT game_id FROM %unsent) "
                     "AND id NOT IN (SELECT game_id FROM %playing) AND started >= ? ORDER BY started, id"))
        .run({startedSince.isValid() ? timeText(startedSince) : QStringLiteral("")});
    QStringList ids;
    while (query.next())
        ids.append(query.value(0).toString());
    return ids;
}

void ResultStore::markUnsent(const QStringList& ids)
{
    QSqlDatabase database = this->database();
    Query add(database);
    add.prepare(sql("INSERT INTO %unsent (game_id) SELECT id FROM %games WHERE id = ? "
                    "AND id NOT IN (SELECT game_id FROM %playing) ON CONFLICT DO NOTHING"));
    Transaction transaction(database);
    for (const QString& id : ids)
        add.run({id});
    transaction.commit();
}

QStringList ResultStore::missingIds(const QStringList& ids)
{
    // One statement for the lot: the ids (UUIDs) joined by commas.
    Query query(database());
    query
        .prepare(sql("SELECT asked FROM unnest(string_to_array(?, ',')) AS asked WHERE NOT EXISTS "
                     "(SELECT 1 FROM %games WHERE id = asked) AND NOT EXISTS (SELECT 1 FROM "
                     "tessellino_dropped WHERE id = asked)"))
        .run({ids.join(QLatin1Char(','))});
    QStringList missing;
    while (query.next())
        missing.append(query.value(0).toString());
    return missing;
}

QList<GameRecord> ResultStore::recentGamesOf(const QString& childId, int limit)
{
    Query query(database());
    query
        .prepare(
            sql("SELECT g.id, g.child_name, g.computer, g.started, g.ended, g.day, g.finished, s.slot, "
                "s.word, s.found, s.wrong_tiles, s.seconds FROM (SELECT id, child_name, computer, started, "
                "ended, day, finished FROM %games WHERE child_id = ? ORDER BY started DESC, id LIMIT ?) g "
                "LEFT JOIN %slots s ON s.game_id = g.id ORDER BY g.started DESC, g.id, s.slot"))
        .run({childId, limit});
    QList<GameRecord> games;
    while (query.next()) {
        const QString id = query.value(0).toString();
        if (games.isEmpty() || games.last().id != id) {
            GameRecord record;
            record.id = id;
            record.childId = childId;
            record.childName = query.value(1).toString();
            record.computer = query.value(2).toString();
            record.started = timeOf(query.value(3));
            record.ended = timeOf(query.value(4));
            record.day = query.value(5).toString();
            record.finished = query.value(6).toInt() != 0;
            games.append(record);
        }
        if (query.value(7).isNull())
            continue;
        const int k = query.value(7).toInt() - 1;
        if (k < 0 || k >= kSlots)
            continue;
        SlotRecord& slot = games.last().wordSlots[static_cast<std::size_t>(k)];
        slot.word = query.value(8).toString();
        slot.found = query.value(9).toInt() != 0;
        slot.wrongTiles = query.value(10).toInt();
        if (!query.value(11).isNull())
            slot.secondsUntilFound = query.value(11).toDouble();
    }
    return games;
}

} // namespace classroom
