// SPDX-License-Identifier: GPL-3.0-or-later
#include "serveraddress.h"

#include "settings/folderlayout.h"

#include <libpq-fe.h>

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

} // namespace

std::variant<ServerAddress, QString> parseServerAddress(const QString& uri)
{
    const QString trimmed = uri.trimmed();
    if (!trimmed.startsWith(QLatin1String("postgresql://")) &&
        !trimmed.startsWith(QLatin1String("postgres://")))
        return QStringLiteral("The results server must be a PostgreSQL address starting with postgresql://, "
                              "such as postgresql://tess@school-server/tessellino; \"%1\" is not.")
            .arg(trimmed.left(200));
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(trimmed.toUtf8().constData(), &error);
    if (!options) {
        const QString why = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
        PQfreemem(error);
        return QStringLiteral("The results server address \"%1\" cannot be read: %2")
            .arg(trimmed.left(200), why);
    }
    ServerAddress address;
    address.uri = trimmed;
    QStringList pairs;
    QString host;
    QString database;
    QString user;
    bool timeoutGiven = false;
    QString problem;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        if (!option->val)
            continue;
        const QString key = QString::fromUtf8(option->keyword);
        const QString value = QString::fromUtf8(option->val);
        if (key == QLatin1String("password")) {
            problem = QStringLiteral("The results server address holds a password: %1 is read by every "
                                     "computer of the school, so the password belongs in each user's "
                                     "~/.pgpass instead. Remove it from the address.")
                          .arg(QLatin1String(settings::kSettingsFileName));
            break;
        }
        // Qt's driver turns every ';' of its options into a blank.
        if (value.contains(QLatin1Char(';'))) {
            problem =
                QStringLiteral("The results server address has a ';' in its %1, which cannot be passed on.")
                    .arg(key);
            break;
        }
        timeoutGiven = timeoutGiven || key == QLatin1String("connect_timeout");
        if (key == QLatin1String("host"))
            host = value;
        else if (key == QLatin1String("dbname"))
            database = value;
        else if (key == QLatin1String("user"))
            user = value;
        pairs.append(key + QLatin1Char('=') + quoted(value));
    }
    PQconninfoFree(options);
    if (!problem.isEmpty())
        return problem;
    // A server out of reach is given up after a few seconds, not the system's minutes.
    if (!timeoutGiven)
        pairs.append(QStringLiteral("connect_timeout='5'"));
    address.connectOptions = pairs.join(QLatin1Char(' '));
    address.shown = QStringLiteral("%1@%2/%3")
                        .arg(user.isEmpty() ? QStringLiteral("(you)") : user,
                             host.isEmpty() ? QStringLiteral("localhost") : host,
                             database.isEmpty() ? QStringLiteral("(default)") : database);
    return address;
}

} // namespace classroom
