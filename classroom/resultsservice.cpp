// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultsservice.h"

#include "resultstore.h"
#include "texts.h"
#include "serveraddress.h"

#include "toolkit/text.h"

#include <QDebug>
#include <QSemaphore>
#include <QTimer>

#include <algorithm>

namespace classroom {

namespace {

constexpr int kBatch = 200;

// This computer's own copy; the server keeps results by its own clock.
QDateTime retentionLimit(int keepDays)
{
    return QDateTime::currentDateTimeUtc().addDays(-keepDays);
}

} // namespace

SendControl::~SendControl()
{
    detach();
}

void SendControl::stop()
{
    stopping_.store(true);
    QMutexLocker lock(&mutex_);
    cancelOnServer(cancel_);
}

void SendControl::attach(const QSqlDatabase& database)
{
    void* cancel = makeServerCancel(database);
    QMutexLocker lock(&mutex_);
    freeServerCancel(cancel_);
    cancel_ = cancel;
}

void SendControl::detach()
{
    QMutexLocker lock(&mutex_);
    freeServerCancel(cancel_);
    cancel_ = nullptr;
}

QString plainSendingProblem(const StoreError& error)
{
    if (!error.plainProblem().isEmpty())
        return error.plainProblem();
    const QString& state = error.sqlState();
    if (state == QLatin1String("42501")) // insufficient privilege; a row-level security refusal too
        return QLatin1String(sending::kMayNotWrite);
    if (state.startsWith(QLatin1String("28")) || state == QLatin1String("3D000"))
        return QLatin1String(sending::kLoginRefused);
    if (state == QLatin1String("55P03") || state == QLatin1String("57014")) // lock timeout, cancelled
        return QLatin1String(sending::kTooBusy);
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return QLatin1String(sending::kUnreachable);
    if (!state.isEmpty())
        return QLatin1String(sending::kRefused);
    return plainSendingProblem(error.message());
}

QString plainSendingProblem(const QString& message)
{
    const QString text = message.toLower();
    const auto has = [&](const char* part) { return text.contains(QLatin1String(part)); };
    if (has("later version"))
        return QLatin1String(sending::kNewer);
    // A role without CONNECT on the database is refused at the login, before any table.
    if (has("password authentication failed") || has("no password supplied") || has("pg_hba.conf") ||
        has("authentication failed") || (has("role \"") && has("does not exist")) ||
        has("permission denied for database") || has("connect privilege"))
        return QLatin1String(sending::kLoginRefused);
    if (has("permission denied") || has("row-level security") || has("may not make or change") ||
        has("may not make them"))
        return QLatin1String(sending::kMayNotWrite);
    if (has("lock timeout") || has("statement timeout") || has("canceling statement"))
        return QLatin1String(sending::kTooBusy);
    if (const QString network = networkProblem(message); !network.isEmpty())
        return network;
    if (has("several schemas"))
        return QLatin1String(sending::kTwice);
    return QLatin1String(sending::kRefused);
}

SendOutcome sendWaitingGames(ResultStore& local, const ServerAddress& address, SendControl* control,
                             bool resendMissing)
{
    SendOutcome outcome;
    const auto noteProblem = [&](const StoreError& error) {
        if (!outcome.detail.isEmpty())
            return;
        outcome.detail = error.message();
        outcome.problem = plainSendingProblem(error);
    };
    std::optional<ResultStore> server;
    try {
        server.emplace(ResultStore::openServer(address));
    } catch (const StoreError& error) {
        noteProblem(error);
    }
    if (server && control)
        control->attach(server->database());
    const auto stopping = [&] { return control && control->stopping(); };
    if (server) {
        // A forget the server refuses waits here for the next sending; the games go all the same
        // (the child's own left this computer with the forget).
        try {
            for (const QString& child : local.pendingForgets()) {
                if (stopping())
                    break;
                try {
                    server->forgetChild(child);
                    local.clearPendingForget(child);
                } catch (const StoreError& error) {
                    noteProblem(error);
                }
            }
            // A child forgotten at another computer: their games waiting here go too.
            const QStringList forgottenHere = local.forgottenChildren();
            const QStringList forgottenThere = server->forgottenChildren();
            for (const QString& child : forgottenThere)
                if (!forgottenHere.contains(child))
                    local.forgetChild(child);
            // A server restored from a dump made before a forget has lost it, and holds the
            // child's games again: asked once a start, as the games are, it is told again.
            for (const QString& child : forgottenHere)
                if (resendMissing && !stopping() && !forgottenThere.contains(child))
                    server->forgetChild(child);
        } catch (const StoreError& error) {
            noteProblem(error);
        }
        if (resendMissing) {
            try {
                // Not those the server dropped by its keeping time since they were sent.
                const QStringList held = local.sentIds(server->keptSince(address.school));
                for (qsizetype first = 0; first < held.size() && !stopping(); first += 500) {
                    const QStringList missing = server->missingIds(held.mid(first, 500));
                    local.markUnsent(missing);
                    outcome.resent += static_cast<int>(missing.size());
                }
            } catch (const StoreError& error) {
                noteProblem(error);
            }
        }
        try {
            while (!stopping()) {
                const QStringList ids = local.unsentIds(kBatch);
                if (ids.isEmpty())
                    break;
                server->insertNewGames(local.readGames(ids), address.school, address.className);
                // Killed here, the games are sent again: the server keeps the first.
                local.markSent(ids);
                outcome.sent += static_cast<int>(ids.size());
            }
        } catch (const StoreError& error) {
            noteProblem(error);
        }
        // The Progress page's sums brought up to date, for every computer's managers.
        try {
            if (!stopping())
                server->foldFigures();
        } catch (const StoreError& error) {
            noteProblem(error);
        }
    }
    try {
        outcome.waiting = local.unsentCount();
    } catch (const StoreError& error) {
        noteProblem(error);
    }
    if (server && !stopping()) {
        // For the manager of every computer; a server that refuses this too has said why already.
        try {
            server->reportSending(computerName(), outcome.waiting, outcome.problem, outcome.sent,
                                  address.school);
        } catch (const StoreError&) {
        }
    }
    if (control)
        control->detach();
    return outcome;
}

// Lives on the writing thread.
struct ResultsService::Writer {
    std::optional<ResultStore> store;
    // The games not written yet, the latest state of each, oldest first: with a full
    // disk or a database held by another program the game goes on and loses nothing.
    QList<std::pair<GameRecord, bool>> unwritten;
    QTimer* retry = nullptr;
    QString lastProblem;
};

// Lives on the sending thread.
struct ResultsService::Sender {
    std::optional<ResultStore> local;
    QTimer* timer = nullptr;
    QString lastLogged; // the problem last written to the log: each kind once, not every attempt
    bool checkedMissing = false;
};

ResultsService::ResultsService(ResultsSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)), writer_(std::make_shared<Writer>()),
      sender_(std::make_shared<Sender>()), control_(std::make_shared<SendControl>())
{
    writerThread_.setObjectName(QStringLiteral("results-writer"));
    senderThread_.setObjectName(QStringLiteral("results-sender"));
    writerContext_ = new QObject;
    writerContext_->moveToThread(&writerThread_);
    connect(&writerThread_, &QThread::finished, writerContext_, &QObject::deleteLater);
    writerThread_.start();

    // The database is opened, a damaged one set aside and results past their keeping
    // time dropped, before anything is written to it.
    QMetaObject::invokeMethod(writerContext_, [this] { writeWaiting(); });
    if (!settings_.server)
        return;
    senderContext_ = new QObject;
    senderContext_->moveToThread(&senderThread_);
    connect(&senderThread_, &QThread::finished, senderContext_, &QObject::deleteLater);
    senderThread_.start();
    // After the writer has opened (and perhaps made) the database: queued behind that
    // opening rather than waited for, so that a database another program holds (up to
    // the busy timeout) never holds up the game's window.
    QMetaObject::invokeMethod(writerContext_, [this, sender = sender_, settings = settings_] {
        QMetaObject::invokeMethod(senderContext_, [this, sender, settings] {
            try {
                sender->local.emplace(ResultStore::openLocal(settings.localPath));
            } catch (const StoreError& error) {
                emit problem(error.message());
                return;
            }
            sender->timer = new QTimer(senderContext_);
            connect(sender->timer, &QTimer::timeout, senderContext_, [this] { sendNow(); });
            sender->timer->start(settings.sendIntervalSeconds * 1000);
        });
        sendNow();
    });
}

ResultsService::~ResultsService()
{
    // A sending waiting on the server (a table locked, a server gone quiet) is cancelled
    // there, so that the game ends at once; what was not sent goes next time.
    control_->stop();
    // Queued after every game recorded, so all of them are written first; what still
    // cannot be written is said, since it is lost with the program.
    QMetaObject::invokeMethod(
        writerContext_,
        [this, writer = writer_] {
            if (!writer->unwritten.isEmpty())
                writeWaiting();
            if (!writer->unwritten.isEmpty())
                qWarning().noquote() << tk::terminalText(
                    tr("%n game(s) could not be written to the results database and are lost: %1", nullptr,
                       static_cast<int>(writer->unwritten.size()))
                        .arg(writer->lastProblem));
            delete writer->retry;
            writer->retry = nullptr;
            writer->store.reset();
        },
        Qt::BlockingQueuedConnection);
    writerThread_.quit();
    writerThread_.wait();
    if (senderContext_) {
        QMetaObject::invokeMethod(
            senderContext_,
            [sender = sender_] {
                delete sender->timer;
                sender->local.reset();
            },
            Qt::BlockingQueuedConnection);
        senderThread_.quit();
        senderThread_.wait();
    }
}

void ResultsService::record(const GameRecord& game, bool playing)
{
    QMetaObject::invokeMethod(writerContext_, [this, writer = writer_, game, playing] {
        auto kept = std::find_if(writer->unwritten.begin(), writer->unwritten.end(),
                                 [&](const auto& waiting) { return waiting.first.id == game.id; });
        if (kept != writer->unwritten.end())
            *kept = {game, playing};
        else
            writer->unwritten.append({game, playing});
        writeWaiting();
    });
}

void ResultsService::tell(const QString& message)
{
    // Posted to the owner's thread rather than emitted from this one: a problem found
    // while the service is being made reaches the receivers connected right after.
    QMetaObject::invokeMethod(
        this, [this, message] { emit problem(message); }, Qt::QueuedConnection);
}

void ResultsService::writeWaiting()
{
    Writer& writer = *writer_;
    const auto failed = [&](const QString& message) {
        const QString said = writer.unwritten.isEmpty()
                                 ? message
                                 : tr("%1 (%n game(s) kept by the game, written when the database can be)",
                                      nullptr, static_cast<int>(writer.unwritten.size()))
                                       .arg(message);
        // Said once for each new reason, not at every move of the child.
        if (message != writer.lastProblem) {
            qWarning().noquote() << tk::terminalText(said);
            tell(said);
        }
        writer.lastProblem = message;
        if (!writer.retry) {
            writer.retry = new QTimer(writerContext_);
            writer.retry->setSingleShot(true);
            connect(writer.retry, &QTimer::timeout, writerContext_, [this] { writeWaiting(); });
        }
        writer.retry->start(settings_.retryMilliseconds);
    };
    if (!writer.store) {
        QString notice;
        try {
            writer.store.emplace(
                ResultStore::openLocal(settings_.localPath, &notice, settings_.busyMilliseconds));
            writer.store->closeAbandonedGames();
            if (settings_.keepDays > 0)
                writer.store->dropOlderThan(retentionLimit(settings_.keepDays));
        } catch (const StoreError& error) {
            writer.store.reset();
            failed(error.message());
            return;
        }
        if (!notice.isEmpty()) {
            qWarning().noquote() << tk::terminalText(notice);
            tell(notice);
        }
    }
    while (!writer.unwritten.isEmpty()) {
        const auto [game, playing] = writer.unwritten.first();
        try {
            writer.store->writeGame(game, playing);
        } catch (const StoreError& error) {
            failed(error.message());
            return;
        }
        writer.unwritten.removeFirst();
        emit written(game.id, playing);
        if (!playing && senderContext_)
            sendNow();
    }
    if (!writer.lastProblem.isEmpty()) {
        writer.lastProblem.clear();
        // Through the owner's event loop, as tell() does, so that it follows the problem.
        QMetaObject::invokeMethod(
            this, [this] { emit caughtUp(); }, Qt::QueuedConnection);
    }
}

void ResultsService::sendNow()
{
    if (!senderContext_)
        return;
    QMetaObject::invokeMethod(
        senderContext_, [this, sender = sender_, settings = settings_, control = control_] {
            if (!sender->local || control->stopping())
                return;
            // Once a start, the server is asked which of this computer's games it lacks.
            const SendOutcome outcome =
                sendWaitingGames(*sender->local, *settings.server, control.get(), !sender->checkedMissing);
            sender->checkedMissing = sender->checkedMissing || outcome.problem.isEmpty();
            if (outcome.problem != sender->lastLogged) {
                if (!outcome.problem.isEmpty())
                    qWarning().noquote() << tk::terminalText(
                        QStringLiteral("Results not sent: %1 (%2)").arg(outcome.problem, outcome.detail));
                else if (!sender->lastLogged.isEmpty())
                    qInfo().noquote() << "Results are sent again";
                sender->lastLogged = outcome.problem;
            }
            emit sendingDone(outcome.sent, outcome.waiting, outcome.problem);
        });
}

void ResultsService::flush()
{
    QSemaphore done;
    QMetaObject::invokeMethod(writerContext_, [&done] { done.release(); });
    done.acquire();
}

void ResultsService::readRecentGames(const QString& childId, int limit)
{
    QMetaObject::invokeMethod(writerContext_, [this, writer = writer_, childId, limit] {
        if (!writer->store)
            return;
        try {
            emit recentGamesRead(childId, writer->store->recentGamesOf(childId, limit), false);
        } catch (const StoreError& error) {
            qWarning().noquote() << tk::terminalText(error.message());
        }
    });
    if (!senderContext_)
        return;
    QMetaObject::invokeMethod(senderContext_, [this, settings = settings_, childId, limit] {
        // A server out of reach is no problem here: the game has this computer's games.
        try {
            ResultStore server = ResultStore::openServer(*settings.server);
            emit recentGamesRead(childId, server.recentGamesOf(childId, limit), true);
        } catch (const StoreError& error) {
            qWarning().noquote() << tk::terminalText(error.message());
        }
    });
}

} // namespace classroom
