// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results' tables on the school's PostgreSQL server: where they are, their version
// and the numbered migrations that bring an older one to this program's.
//
// Two roles: the owner makes and migrates the tables (IT runs `tessellino
// --setup-server` once with it, and again after an update of the program); the
// computers' role may only insert games, read results, insert forget requests and
// report how its sending goes. The server itself does what no computer may:
//  - a forget request deletes the child's games (a trigger of the owner's rights), and
//    a game of a forgotten child is refused whoever sends it, whenever;
//  - every game is stamped with the server's own time on arrival, and results are
//    dropped by that time and the school's keep_days (tessellino_drop_expired(),
//    run by the owner or a job), never by a computer's clock;
//  - the Progress page's figures are summed as games arrive and go (triggers of the
//    owner's rights), so that a district's page reads the sums, not every slot.
// The schema lock (an advisory lock) is taken only to make or migrate the tables.

#include "serveraddress.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace classroom {

inline constexpr int kServerSchemaVersion = 3;

// On a connection just opened: finds the schema that holds the tables (wherever the
// owner put them; public by default) and works in it; checks the version. Tables
// missing or older are made or migrated when this login may (the owner's), else a
// StoreError says to run the setup. A newer version is refused and left alone.
void prepareServerSchema(QSqlDatabase& database);

struct ServerSetup {
    QString schema = QStringLiteral("public");
    QString computersRole; // given the computers' rights; none when empty
    // The school the computers' role belongs to: it then reads and writes that school's
    // games only (one role a school in a district). Empty: every school's.
    QString school;
    // Days results are kept by the server's clock, 0 for ever: with `school`, that
    // school's own; else the database's (365 when new). -1 leaves it as it is.
    int keepDays = -1;
};

// Makes or migrates the tables as the owner and grants the computers' role its rights.
// What was done, line by line; throws StoreError.
QStringList setUpServer(const ServerAddress& address, const ServerSetup& setup);

// `tessellino --setup-server URI [--schema S] [--computers ROLE [--school NAME]]
// [--keep-days N]`:
// run without a window; the exit status.
int setUpServerFromCommandLine(const QStringList& arguments);

// The migration from `version` to `version + 1` (1: the tables as the first
// released program made them), as SQL statements for the schema `schema`. For tests.
QStringList serverMigration(int version, const QString& schema);

} // namespace classroom
