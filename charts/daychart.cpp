// SPDX-License-Identifier: GPL-3.0-or-later
#include "daychart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace charts {

namespace {

QChartView* viewOf(QWidget* dayChart)
{
    auto* view = qobject_cast<QChartView*>(dayChart);
    Q_ASSERT(view);
    return view;
}

class DayChartEngine final : public ChartModule {
public:
    QWidget* makeDayChart(QWidget* parent) override
    {
        auto* view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    }

    void clearDays(QWidget* dayChart) override { viewOf(dayChart)->setChart(new QChart); }

    void showDays(QWidget* dayChart, const DayFigures& figures) override
    {
        auto* chart = new QChart;
        viewOf(dayChart)->setChart(chart);
        // Two lines told apart by their style and their marks, not by colour alone: the
        // words found, solid with round marks; the games, dashed with square marks.
        // A chart title is HTML: the title is escaped, else a name holding HTML would be
        // read as it, and what it names opened.
        chart->setTitle(figures.title.toHtmlEscaped());
        auto* found = new QLineSeries;
        found->setName(figures.wordsFoundName);
        found->setPen(QPen(QColor(0x1a, 0x5f, 0xb4), 3, Qt::SolidLine));
        auto* foundMarks = new QScatterSeries;
        foundMarks->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        foundMarks->setMarkerSize(10);
        foundMarks->setColor(QColor(0x1a, 0x5f, 0xb4));
        auto* games = new QLineSeries;
        games->setName(figures.gamesName);
        games->setPen(QPen(QColor(0xc0, 0x1c, 0x28), 2, Qt::DashLine));
        auto* gameMarks = new QScatterSeries;
        gameMarks->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        gameMarks->setMarkerSize(9);
        gameMarks->setColor(QColor(0xc0, 0x1c, 0x28));
        int highest = 1;
        const auto days = std::min({figures.days.size(), figures.wordsFound.size(), figures.games.size()});
        for (qsizetype i = 0; i < days; ++i) {
            const auto x = static_cast<qreal>(i);
            found->append(x, figures.wordsFound[i]);
            foundMarks->append(x, figures.wordsFound[i]);
            games->append(x, figures.games[i]);
            gameMarks->append(x, figures.games[i]);
            highest = std::max({highest, figures.wordsFound[i], figures.games[i]});
        }
        for (QAbstractSeries* series :
             std::initializer_list<QAbstractSeries*>{found, games, foundMarks, gameMarks})
            chart->addSeries(series);
        // The days played, by their labels, one category each.
        auto* axisX = new QBarCategoryAxis;
        axisX->append(figures.days.mid(0, days));
        axisX->setTitleText(figures.daysTitle);
        // Whole numbers a child's count can be, at most four steps of 1, 2, 4, 10, 20,
        // 40… (more labels than that do not fit a netbook's chart)
        int step = 1;
        for (int next = 0; (highest + step) / step > 4; ++next)
            step = (next % 3 == 0 ? 2 : next % 3 == 1 ? 4 : 10) * static_cast<int>(std::pow(10, next / 3));
        const int top = (highest / step + 1) * step;
        auto* axisY = new QValueAxis;
        axisY->setRange(0, top);
        axisY->setTickType(QValueAxis::TicksDynamic);
        axisY->setTickAnchor(0);
        axisY->setTickInterval(step);
        axisY->setMinorTickCount(0);
        axisY->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        for (QAbstractSeries* series : chart->series()) {
            series->attachAxis(axisX);
            series->attachAxis(axisY);
        }
        // The marks' series share their lines' legend entries.
        chart->legend()->markers(foundMarks).first()->setVisible(false);
        chart->legend()->markers(gameMarks).first()->setVisible(false);
        chart->legend()->setAlignment(Qt::AlignBottom);
    }
};

} // namespace

ChartModule& chartEngine()
{
    static DayChartEngine engine;
    return engine;
}

} // namespace charts
