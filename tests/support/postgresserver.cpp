// SPDX-License-Identifier: GPL-3.0-or-later
#include "postgresserver.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr auto kPort = "5432";

bool asRoot()
{
    return ::geteuid() == 0;
}

} // namespace

PostgresServer::PostgresServer() : folder_(QDir::tempPath() + QStringLiteral("/tessellino-pg-XXXXXX"))
{
    for (const char* version : {"15", "16", "17"}) {
        const QString candidate = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(QLatin1String(version));
        if (QFileInfo::exists(candidate + QStringLiteral("/initdb"))) {
            binaries_ = candidate;
            break;
        }
    }
    if (binaries_.isEmpty()) {
        error_ = QStringLiteral("PostgreSQL is not installed (Debian postgresql-15; scripts/setup.sh)");
        return;
    }
    QDir(folder_.path()).mkpath(QStringLiteral("socket"));
    if (asRoot()) {
        const passwd* postgres = ::getpwnam("postgres");
        if (!postgres) {
            error_ = QStringLiteral("there is no user postgres to run the server as");
            return;
        }
        for (const QString& path : {folder_.path(), folder_.path() + QStringLiteral("/socket")})
            if (::chown(QFile::encodeName(path).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
                error_ = QStringLiteral("cannot give %1 to the user postgres").arg(path);
                return;
            }
    }
    if (!run(binaries_ + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), folder_.path() + QStringLiteral("/data"), QStringLiteral("-A"),
              QStringLiteral("trust"), QStringLiteral("-U"), QStringLiteral("tess"),
              QStringLiteral("--no-sync"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C")}))
        return;
    if (!start())
        return;
    run(binaries_ + QStringLiteral("/createdb"),
        {QStringLiteral("-h"), socketFolder(), QStringLiteral("-p"), QLatin1String(kPort),
         QStringLiteral("-U"), QStringLiteral("tess"), QStringLiteral("tessellino")});
}

PostgresServer::~PostgresServer()
{
    if (running_)
        run(binaries_ + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), folder_.path() + QStringLiteral("/data"), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
}

QString PostgresServer::socketFolder() const
{
    return folder_.path() + QStringLiteral("/socket");
}

QString PostgresServer::uri() const
{
    return QStringLiteral("postgresql://tess@%1:%2/tessellino")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(socketFolder())), QLatin1String(kPort));
}

bool PostgresServer::start()
{
    const QString options = QStringLiteral("-k %1 -c listen_addresses='' -p %2 -c fsync=off")
                                .arg(socketFolder(), QLatin1String(kPort));
    running_ = run(binaries_ + QStringLiteral("/pg_ctl"),
                   {QStringLiteral("-D"), folder_.path() + QStringLiteral("/data"), QStringLiteral("-o"),
                    options, QStringLiteral("-l"), folder_.path() + QStringLiteral("/server.log"),
                    QStringLiteral("-w"), QStringLiteral("start")});
    return running_;
}

void PostgresServer::stop()
{
    // "fast": the server ends its sessions at once, as a server that goes away does.
    run(binaries_ + QStringLiteral("/pg_ctl"),
        {QStringLiteral("-D"), folder_.path() + QStringLiteral("/data"), QStringLiteral("-m"),
         QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")});
    running_ = false;
}

QString PostgresServer::psql(const QString& statement, const QString& database) const
{
    QString output;
    run(QStringLiteral("/usr/bin/psql"),
        {QStringLiteral("-h"), socketFolder(), QStringLiteral("-p"), QLatin1String(kPort),
         QStringLiteral("-U"), QStringLiteral("tess"), QStringLiteral("-d"), database, QStringLiteral("-tA"),
         QStringLiteral("-c"), statement},
        &output);
    return output.trimmed();
}

bool PostgresServer::run(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    // PostgreSQL's programs refuse root: as root they run as postgres.
    const bool server = !program.endsWith(QLatin1String("psql"));
    if (asRoot() && server) {
        process.setProgram(QStringLiteral("runuser"));
        process.setArguments(
            QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} +
            arguments);
    } else {
        process.setProgram(program);
        process.setArguments(arguments);
    }
    process.setWorkingDirectory(folder_.path());
    process.start();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        auto* self = const_cast<PostgresServer*>(this);
        self->error_ =
            QStringLiteral("%1 failed: %2 %3")
                .arg(QFileInfo(program).fileName(), QString::fromLocal8Bit(process.readAllStandardError()),
                     QString::fromLocal8Bit(process.readAllStandardOutput()));
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

} // namespace testing_support
