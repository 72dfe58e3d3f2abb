// SPDX-License-Identifier: GPL-3.0-or-later
// The picture manager on a folder of 1,000 pictures: the check of every file, and the
// time until its window first paints, beside the game's own start on the same folder.

#include "app/tprincipale.h"
#include "game/random.h"
#include "manager/managerwindow.h"
#include "manager/picturetablemodel.h"
#include "support/fixtures.h"
#include "toolkit/application.h"

#include <QTableView>
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPictures = 1000;

const testing_support::ProgramFolder& thousandPictures()
{
    static const auto folder = [] {
        auto made = std::make_unique<testing_support::ProgramFolder>();
        const std::string picture = testing_support::makeJpeg(200, 150);
        for (int i = 0; i < kPictures; ++i) {
            // A different word each: the syllable "la" followed by three letters.
            const QString letters =
                QString(QChar(u'a' + i / 676)) + QChar(u'a' + i / 26 % 26) + QChar(u'a' + i % 26);
            made->addFile(QStringLiteral("immagini/pa[1]ro[2]la%1[3].jpg").arg(letters), picture);
        }
        return made;
    }();
    return *folder;
}

// Notes the first paint event of a window or any widget in it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) : window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == &window_)
            painted = true;
        return false;
    }

private:
    QWidget& window_;
};

void waitForPaint(const PaintWatch& watch)
{
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_ManagerCheckPictures(benchmark::State& state)
{
    const QString folder = thousandPictures().path();
    for (auto _ : state) {
        manager::PictureTableModel model;
        model.setFolder(folder);
        model.waitForChecks();
        benchmark::DoNotOptimize(model.readyCount());
    }
    state.SetLabel("1,000 pictures of 200 x 150");
}

void BM_ManagerFirstPaint(benchmark::State& state)
{
    const QString folder = thousandPictures().path();
    for (auto _ : state) {
        auto window = std::make_unique<manager::ManagerWindow>(
            manager::ManagerWindow::Folders{folder, true, {}, {}, [](const QString&) { return true; }});
        PaintWatch watch(*window);
        window->show();
        waitForPaint(watch);
        state.PauseTiming();
        window.reset(); // waits for the checks under way
        state.ResumeTiming();
    }
    state.SetLabel("1,000 pictures");
}

void BM_GameFirstPaint(benchmark::State& state)
{
    const QString folder = thousandPictures().path();
    tk::Application application;
    game::ClockSeededRandom random;
    for (auto _ : state) {
        auto window = std::make_unique<app::TPrincipale>(application, folder, random, QString());
        PaintWatch watch(*window);
        window->showMaximized();
        waitForPaint(watch);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetLabel("1,000 pictures");
}

} // namespace

BENCHMARK(BM_ManagerCheckPictures)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ManagerFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_GameFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);
