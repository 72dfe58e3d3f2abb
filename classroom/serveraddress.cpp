// SPDX-License-Identifier: GPL-3.0-or-later
#include "serveraddress.h"

#include "texts.h"
#include "gamerecord.h"

#include "settings/folderlayout.h"

#include <libintl.h>
#include <libpq-fe.h>

#include <QLibrary>
#include <QSqlDriver>
#include <QVariant>
#include <QRegularExpression>
#include <QStringList>

namespace classroom {

namespace {

// libpq's quoting of a value in a key='value' string.
QString quoted(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// libpq, loaded when an address is first read instead of linked: linked, the game
// would map it with its TLS, Kerberos and LDAP libraries at every start, a server or
// none (a tenth of the start). Qt's PostgreSQL driver loads it the same way when it
// connects. Its C interface of soname 5 is stable, and the functions take the types
// its own header declares.
struct Libpq {
    decltype(&PQconninfoParse) conninfoParse = nullptr;
    decltype(&PQconninfoFree) conninfoFree = nullptr;
    decltype(&PQfreemem) freemem = nullptr;
    decltype(&PQgetCancel) getCancel = nullptr;
    decltype(&PQcancel) cancel = nullptr;
    decltype(&PQfreeCancel) freeCancel = nullptr;
    QString error; // why it cannot be used, empty when it can
};

const Libpq& libpq()
{
    static const Libpq loaded = [] {
        Libpq functions;
        QLibrary library(QStringLiteral("pq"), 5);
        if (!library.load()) {
            functions.error = library.errorString();
            return functions;
        }
        functions.conninfoParse =
            reinterpret_cast<decltype(&PQconninfoParse)>(library.resolve("PQconninfoParse"));
        functions.conninfoFree =
            reinterpret_cast<decltype(&PQconninfoFree)>(library.resolve("PQconninfoFree"));
        functions.freemem = reinterpret_cast<decltype(&PQfreemem)>(library.resolve("PQfreemem"));
        functions.getCancel = reinterpret_cast<decltype(&PQgetCancel)>(library.resolve("PQgetCancel"));
        functions.cancel = reinterpret_cast<decltype(&PQcancel)>(library.resolve("PQcancel"));
        functions.freeCancel = reinterpret_cast<decltype(&PQfreeCancel)>(library.resolve("PQfreeCancel"));
        if (!functions.conninfoParse || !functions.conninfoFree || !functions.freemem) {
            functions.error =
                QStringLiteral("%1 lacks the functions that read an address").arg(library.fileName());
            return functions;
        }
        // libpq writes what failed in the desktop's language (gettext), and a sending's
        // failures are told apart by its words (resultstore.cpp): it is kept to its own,
        // English ones. Its message domain, bound by libpq at its first message (forced
        // here by an address it cannot read), is bound again to a folder of no catalogue.
        if (const auto version = reinterpret_cast<decltype(&PQlibVersion)>(library.resolve("PQlibVersion"))) {
            char* error = nullptr;
            if (PQconninfoOption* none = functions.conninfoParse("=", &error))
                functions.conninfoFree(none);
            if (error)
                functions.freemem(error);
            const QByteArray major = QByteArray::number(version() / 10000);
            for (const QByteArray& domain : {"libpq5-" + major, "libpq-" + major})
                ::bindtextdomain(domain.constData(), "/nonexistent");
        }
        return functions;
    }();
    return loaded;
}

// The address as it may be shown: a password in it (user:password@, password=...)
// replaced by asterisks, so that no message or terminal repeats it.
QString withoutPassword(const QString& uri)
{
    QString shown = uri.left(200);
    static const QRegularExpression userPassword(QStringLiteral("(://[^:/@?]*):[^@/?]*@"));
    static const QRegularExpression passwordParameter(QStringLiteral("(password=)[^&]*"),
                                                      QRegularExpression::CaseInsensitiveOption);
    shown.replace(userPassword, QStringLiteral("\\1:***@"));
    shown.replace(passwordParameter, QStringLiteral("\\1***"));
    return shown;
}

} // namespace

std::variant<ServerAddress, QString> parseServerAddress(const QString& uri)
{
    const QString trimmed = uri.trimmed();
    if (!trimmed.startsWith(QLatin1String("postgresql://")) &&
        !trimmed.startsWith(QLatin1String("postgres://")))
        return tr("The results server must be a PostgreSQL address starting with postgresql://, "
                  "such as postgresql://tess@school-server/tessellino; \"%1\" is not.")
            .arg(withoutPassword(trimmed).left(200));
    const Libpq& pq = libpq();
    if (!pq.error.isEmpty())
        return tr("The results server address cannot be read without PostgreSQL's client "
                  "library (Debian's libpq5): %1")
            .arg(pq.error);
    char* error = nullptr;
    PQconninfoOption* options = pq.conninfoParse(trimmed.toUtf8().constData(), &error);
    if (!options) {
        const QString why = error ? QString::fromUtf8(error).trimmed() : tr("out of memory");
        pq.freemem(error);
        return tr("The results server address \"%1\" cannot be read: %2")
            .arg(withoutPassword(trimmed).left(200), why);
    }
    ServerAddress address;
    address.uri = trimmed;
    QStringList pairs;
    QString host;
    QString database;
    QString user;
    bool timeoutGiven = false;
    bool nameGiven = false;
    QString serverOptions;
    QString problem;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        if (!option->val)
            continue;
        const QString key = QString::fromUtf8(option->keyword);
        const QString value = QString::fromUtf8(option->val);
        if (key == QLatin1String("password")) {
            // Said for tessellino.conf and for IT's command line (--setup-server) alike.
            problem = tr("The results server address holds a password, which whoever reads the "
                         "address could use (%1 is read by every computer of the school, a "
                         "command line stays in the shell's history): the password belongs in "
                         "the user's ~/.pgpass. Remove it from the address.")
                          .arg(QLatin1String(settings::kSettingsFileName));
            break;
        }
        // Qt's driver turns every ';' of its options into a blank.
        if (value.contains(QLatin1Char(';'))) {
            problem =
                tr("The results server address has a ';' in its %1, which cannot be passed on.").arg(key);
            break;
        }
        timeoutGiven = timeoutGiven || key == QLatin1String("connect_timeout");
        nameGiven = nameGiven || key == QLatin1String("application_name");
        if (key == QLatin1String("options")) {
            serverOptions = value;
            continue;
        }
        if (key == QLatin1String("host"))
            host = value;
        else if (key == QLatin1String("dbname"))
            database = value;
        else if (key == QLatin1String("user"))
            user = value;
        pairs.append(key + QLatin1Char('=') + quoted(value));
    }
    pq.conninfoFree(options);
    if (!problem.isEmpty())
        return problem;
    // A server out of reach is given up after a few seconds, not the system's minutes.
    if (!timeoutGiven)
        pairs.append(QStringLiteral("connect_timeout='3'"));
    // IT tells the computers apart in pg_stat_activity and the server's log.
    if (!nameGiven)
        pairs.append(QStringLiteral("application_name=") +
                     quoted(QStringLiteral("tessellino %1").arg(computerName()).left(63)));
    // No statement waits without a bound: a table locked by IT's VACUUM FULL or a
    // forgotten BEGIN makes a sending fail (and try again later), never hang the game.
    // The address's own options come after, and so win.
    pairs.append(QStringLiteral("options=") +
                 quoted((QStringLiteral("-c statement_timeout=%1 -c lock_timeout=%2 ")
                             .arg(kStatementTimeoutMs)
                             .arg(kLockTimeoutMs) +
                         serverOptions)
                            .trimmed()));
    address.connectOptions = pairs.join(QLatin1Char(' '));
    address.shown = QStringLiteral("%1@%2/%3")
                        .arg(user.isEmpty() ? QStringLiteral("(you)") : user,
                             host.isEmpty() ? QStringLiteral("localhost") : host,
                             database.isEmpty() ? QStringLiteral("(default)") : database);
    return address;
}

void* makeServerCancel(const QSqlDatabase& database)
{
    const Libpq& pq = libpq();
    if (!pq.getCancel || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    // Qt names the type by libpq's struct: "pg_conn*" (PGconn* in older versions).
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    return connection ? pq.getCancel(connection) : nullptr;
}

void cancelOnServer(void* cancel)
{
    const Libpq& pq = libpq();
    char why[256];
    if (cancel && pq.cancel)
        pq.cancel(static_cast<PGcancel*>(cancel), why, sizeof why);
}

void freeServerCancel(void* cancel)
{
    const Libpq& pq = libpq();
    if (cancel && pq.freeCancel)
        pq.freeCancel(static_cast<PGcancel*>(cancel));
}

} // namespace classroom
