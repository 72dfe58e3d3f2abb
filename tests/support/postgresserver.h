// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PostgreSQL 15 server of the test's own: initdb in a temporary folder, pg_ctl
// start and stop, a Unix socket in that folder and no TCP port. PostgreSQL refuses to
// run as root, so as root the server runs as the `postgres` user (the folder is given
// to them); otherwise as the user running the test.

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class PostgresServer {
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // Empty when the server runs; else why not.
    const QString& error() const { return error_; }
    bool start();
    void stop();
    // A libpq URI for the database `tessellino` as the user `tess`, over the socket.
    QString uri() const;
    QString socketFolder() const;
    // Runs SQL through psql as the superuser; its output.
    QString psql(const QString& statement, const QString& database = QStringLiteral("tessellino")) const;

private:
    bool run(const QString& program, const QStringList& arguments, QString* output = nullptr) const;
    QTemporaryDir folder_;
    QString binaries_;
    QString error_;
    bool running_ = false;
};

} // namespace testing_support
