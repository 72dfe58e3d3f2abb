// SPDX-License-Identifier: GPL-3.0-or-later
// What the hand costs on the board of 1280 x 1024: one pointer movement during a drag
// (the image moved, the target found, the highlight and the preview updated, and the
// board painted), and one frame of the celebration.

#include "app/celebration.h"
#include "app/tprincipale.h"
#include "support/fixtures.h"
#include "toolkit/application.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void BM_DragMove(benchmark::State& state)
{
    testing_support::TemporaryProgramFolder folder;
    for (const char* name : {"ca[1]sa[2].jpg", "so[1]le[2].jpg", "lu[1]na[2].jpg"})
        folder.addPicture(name, 300, 300);
    tk::Application application;
    testing_support::ScriptedRandom random({0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 0});
    app::TPrincipale window(application, folder.path(), random);
    window.resize(1280, 1024);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("no window");
    tk::runHandler([&] { window.Panel35Click(); });
    QWindow* handle = window.windowHandle();
    const auto at = [&](int number) {
        return window.panel(number).mapTo(&window, window.panel(number).rect().center());
    };
    QTest::mousePress(handle, Qt::LeftButton, {}, at(1));
    if (!window.hand().dragging())
        state.SkipWithError("the press took no tile");
    int previews = 0;
    QObject::connect(&window.panel(31), &tk::Panel::captionChanged, [&] { ++previews; });
    // Between two rows and a point between them: the target changes at every other move.
    const QPoint points[] = {at(11), (at(11) + at(12)) / 2 + QPoint(0, 3), at(12), (at(11) + at(12)) / 2};
    std::size_t n = 0;
    for (auto _ : state) {
        QTest::mouseMove(handle, points[n++ % std::size(points)]);
        QCoreApplication::processEvents();
    }
    state.counters["previews"] = benchmark::Counter(previews, benchmark::Counter::kAvgIterations);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(2, 2));
    state.SetLabel("1280 x 1024, the preview's picture read but not decoded again");
}

void BM_CelebrationFrame(benchmark::State& state)
{
    app::Celebration celebration(nullptr);
    QImage board(1280, 1024, QImage::Format_RGB32);
    int elapsed = 0;
    for (auto _ : state) {
        board.fill(Qt::white);
        QPainter painter(&board);
        celebration.paintFrame(painter, board.size(), elapsed);
        elapsed = (elapsed + 33) % app::Celebration::kMilliseconds;
    }
    state.SetLabel("1280 x 1024, the whole board filled as well");
}

} // namespace

BENCHMARK(BM_DragMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CelebrationFrame)->Unit(benchmark::kMillisecond);
