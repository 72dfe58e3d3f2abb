// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartmodule.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPluginLoader>

#include <optional>

namespace charts {

namespace {

std::optional<LoadedChartModule>& used()
{
    static std::optional<LoadedChartModule> module;
    return module;
}

// The reason may be shown on one line or printed on a terminal: control characters
// (a file name may hold any) are shown escaped.
LoadedChartModule refused(const QString& why)
{
    QString line;
    for (const QChar c : why) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            line += c;
    }
    return {nullptr, line};
}

} // namespace

LoadedChartModule loadChartModule(const QString& fileName)
{
    QPluginLoader loader(fileName);
    // Every symbol bound when the file is opened: a module that lacks one is refused
    // then. Never unloaded: the charts it made live in the pages.
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    // The metadata is read from the file without opening it as a library; Qt refuses
    // here a file that is no plugin and a plugin of another Qt.
    const QJsonObject metaData = loader.metaData();
    if (metaData.isEmpty())
        return refused(
            QStringLiteral("cannot use the chart module %1: %2").arg(fileName, loader.errorString()));
    const QString iid = metaData.value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(TESSELLINO_CHART_MODULE_IID))
        return refused(
            QStringLiteral("%1 is not this version's chart module: it is a plugin of \"%2\", not of \"%3\"")
                .arg(loader.fileName(), iid, QLatin1String(TESSELLINO_CHART_MODULE_IID)));
    if (!loader.load())
        return refused(QStringLiteral("cannot load the chart module %1: %2")
                           .arg(loader.fileName(), loader.errorString()));
    auto* module = qobject_cast<ChartModule*>(loader.instance());
    if (!module)
        return refused(QStringLiteral("%1 does not provide the chart module").arg(loader.fileName()));
    return {module, {}};
}

const LoadedChartModule& chartModule()
{
    std::optional<LoadedChartModule>& module = used();
    if (!module)
        module = loadChartModule(QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/modules/tessellino-charts"));
    return *module;
}

void useChartModule(const LoadedChartModule& loaded)
{
    used() = loaded;
}

} // namespace charts
