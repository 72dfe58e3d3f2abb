// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress page: per child the games played, the words found, the words most
// often missed and a chart over the days; per word the children who find it hard; an
// export to CSV. With a server it shows the school's results, else this computer's.
// The chart is drawn by the chart module, loaded when a page first shows it; where it
// cannot be, a line in its place says why, and the tables and the export still work.

#include "classroom/progress.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QHash>

namespace classroom {
class ResultStore;
}
namespace charts {
class ChartModule;
}

class QComboBox;
class QLabel;
class QTableWidget;

namespace manager {

class ProgressPage : public QDialog {
    Q_OBJECT
public:
    // `resultsPath` empty: the user's own results database.
    ProgressPage(const QString& programFolder, QWidget* parent = nullptr, const QString& resultsPath = {});

    const classroom::Progress& progress() const { return progress_; }
    QTableWidget* childrenTable() const { return children_; }
    QTableWidget* missedTable() const { return missed_; }
    QTableWidget* wordsTable() const { return words_; }
    // The chart of the child's days (a QChartView), or the line that says why it
    // cannot be shown.
    QWidget* chart() const { return chart_; }
    // Why the chart cannot be shown; empty when it is.
    const QString& chartError() const { return chartError_; }
    QLabel* sourceLabel() const { return source_; }
    // The words coming back and resting for the child shown.
    QLabel* practiceLine() const { return practiceLine_; }
    // Why results cannot be recorded on this computer now; hidden when they can.
    QLabel* recordingLabel() const { return recording_; }
    // What the last export did.
    QLabel* exportLabel() const { return exported_; }
    // Shows the figures of the child at `row` of the children's table.
    void showChild(int row);
    // Writes the CSV export to `path`; empty when written, else why not. Either is
    // said in the export line.
    QString exportCsv(const QString& path);
    // The results shown: one class, one school or every school (with a server).
    QComboBox* scopeBox() const { return scope_; }
    // For tests: waits, answering events, until the results (and the days of the
    // child shown) are read.
    bool waitUntilLoaded(int milliseconds = 60000);

    // What practice does with a child's words now: in a few words for the table, and
    // the words themselves for the line under it.
    struct PracticeShown {
        QString brief;
        QString words;
    };
    // Per child id of the class list of `folder`, for the children whose missed words
    // come back. Read off the window's thread too.
    static QHash<QString, PracticeShown> practiceOfChildren(const QString& folder,
                                                            classroom::ResultStore& store);

    // The results and what the page says of them, read off the window's thread.
    struct Loaded {
        classroom::Progress progress;
        QHash<QString, PracticeShown> practice;
        QStringList notes;
        bool fromServer = false;
        classroom::ProgressScope scope;
    };
    // A child's days, read off the window's thread when the child is first shown.
    struct DaysRead {
        QString childId;
        QList<classroom::DayFigures> days;
        int reading = 0; // of the figures read that many times: older ones are dropped
    };

private:
    // Reads the results again, on a thread of its own; the window answers meanwhile.
    void load();
    void present(const Loaded& loaded);
    // The chart of the child's days: drawn when read, else read first.
    void showDays(const classroom::ChildFigures& child);
    void readDaysOf(const QString& childId);
    // The games of this computer that cannot be recorded now, and why (a full disk,
    // a database held or read-only, a class list that cannot be read).
    void showRecordingProblem();
    QString nameOf(const classroom::ChildFigures& child) const;

    QString folder_;
    QString resultsPath_;
    classroom::Progress progress_;
    QHash<QString, PracticeShown> practice_;
    QTableWidget* children_;
    QTableWidget* missed_;
    QTableWidget* words_;
    charts::ChartModule* charts_ = nullptr;
    QString chartError_;
    QWidget* chart_ = nullptr;
    QLabel* source_;
    QComboBox* scope_;
    QFutureWatcher<Loaded> loading_;
    bool reloadWanted_ = false;
    // Where the figures shown were read (the server or this computer), for their days.
    bool fromServer_ = false;
    classroom::ProgressScope scopeRead_;
    QHash<QString, QList<classroom::DayFigures>> daysOf_;
    int readings_ = 0;
    QFutureWatcher<DaysRead> daysLoading_;
    QLabel* practiceLine_;
    QLabel* recording_ = nullptr;
    QLabel* exported_ = nullptr;
};

} // namespace manager
