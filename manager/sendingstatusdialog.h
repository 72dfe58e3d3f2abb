// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sending of results to the school's server, for a teacher or IT: this computer's
// games waiting and why they cannot be sent, and every computer's last report from the
// server. Read on a thread of its own: the window answers whatever the server does.
// "Send Now" sends this computer's waiting games, and those the server lacks after a
// restore from a dump.

#include "classroom/sendingstatus.h"

#include <QDialog>
#include <QFutureWatcher>

class QLabel;
class QPushButton;
class QTableWidget;

namespace manager {

class SendingStatusDialog : public QDialog {
    Q_OBJECT
public:
    // `resultsPath` empty: the user's own results database.
    SendingStatusDialog(const QString& programFolder, QWidget* parent = nullptr,
                        const QString& resultsPath = {});

    // Reads again (and first sends, with `sendNow`); returns at once.
    void refresh(bool sendNow);
    // For tests: waits, answering events, until the reading is done.
    bool waitUntilRead(int milliseconds = 60000);
    QLabel* summary() const { return summary_; }
    // Over the table of every computer: what it is, or why it is empty.
    QLabel* computersTitle() const { return computersTitle_; }
    QTableWidget* computersTable() const { return computers_; }

private:
    void present(const classroom::SendingStatus& status);

    QString folder_;
    QString resultsPath_;
    QLabel* summary_;
    QLabel* computersTitle_;
    QTableWidget* computers_;
    QPushButton* sendNow_;
    QPushButton* refresh_;
    QFutureWatcher<classroom::SendingStatus> reading_;
};

} // namespace manager
