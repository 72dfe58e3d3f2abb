// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin object of the module tessellino-charts, which charts::chartModule() loads:
// the charts of Qt Charts behind the interface ChartModule.
#include "daychart.h"

#include <QObject>
#include <QtPlugin>

namespace charts {

class ChartPlugin : public QObject, public ChartModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSELLINO_CHART_MODULE_IID)
    Q_INTERFACES(charts::ChartModule)

public:
    QWidget* makeDayChart(QWidget* parent) override { return chartEngine().makeDayChart(parent); }
    void showDays(QWidget* dayChart, const DayFigures& figures) override
    {
        chartEngine().showDays(dayChart, figures);
    }
    void clearDays(QWidget* dayChart) override { chartEngine().clearDays(dayChart); }
};

} // namespace charts

#include "chartplugin.moc"
