// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school's PostgreSQL server as tessellino.conf names it: a libpq connection URI,
//   postgresql://user@host:port/database
// where the host may be a socket folder, percent-encoded
// (postgresql://tess@%2Fvar%2Frun%2Fpostgresql/tessellino). The password never
// stands here: libpq reads it from ~/.pgpass (or the file PGPASSFILE names).

#include <QString>

#include <variant>

namespace classroom {

struct ServerAddress {
    QString uri;
    // The address in the form Qt's PostgreSQL driver takes it (QSqlDatabase's
    // connect options): each of libpq's parameters as key='value'.
    QString connectOptions;
    // The address without anything secret, for messages.
    QString shown;
};

// The address, or the message saying why `uri` is none. Parsed by libpq itself
// (PQconninfoParse), so every form libpq accepts is accepted.
std::variant<ServerAddress, QString> parseServerAddress(const QString& uri);

} // namespace classroom
