// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Progress page: per child the games played, the words found, the words most
// often missed and a chart over the days; per word the children who find it hard; an
// export to CSV. With a server it shows the school's results, else this computer's.

#include "classroom/progress.h"

#include <QDialog>

class QChartView;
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
    QChartView* chart() const { return chart_; }
    QLabel* sourceLabel() const { return source_; }
    // Shows the figures of the child at `row` of the children's table.
    void showChild(int row);
    // Writes the CSV export to `path`; empty when written, else why not.
    QString exportCsv(const QString& path);

private:
    void load();
    QString nameOf(const classroom::ChildFigures& child) const;

    QString folder_;
    QString resultsPath_;
    classroom::Progress progress_;
    QTableWidget* children_;
    QTableWidget* missed_;
    QTableWidget* words_;
    QChartView* chart_;
    QLabel* source_;
};

} // namespace manager
