// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the sending of results goes, as the manager shows it: this computer's games
// waiting and whether it reaches the server now, and, read from the server, every
// computer's last report (its last game sent, its games waiting, its last problem in
// plain words). Read off the window's thread: it may wait for the server.

#include "classroomsettings.h"
#include "resultstore.h"

#include <QList>
#include <QString>

namespace classroom {

struct SendingStatus {
    QString server;       // the address as it may be shown; empty when none is named
    int waitingHere = -1; // this computer's games waiting; -1 when its database cannot be read
    QString hereProblem;  // in plain words; empty when this computer reaches the server
    QString hereDetail;   // the server's or the driver's own words
    int resent = 0;       // games the server had lost, sent again (with `sendNow`)
    QList<ComputerStatus> computers;
    bool computersRead = false; // false: the server could not be asked for them
};

// `settings` as the program folder's tessellino.conf has them. With `sendNow`, this computer's waiting
// games are sent first, and those the server lacks (after a restore) again.
SendingStatus readSendingStatus(const QString& localPath, const ClassroomSettings& settings, bool sendNow);

} // namespace classroom
