// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the tests of one executable inside a Qt application on the offscreen platform,
// with the sound engine and the charts linked in rather than loaded as the program's
// modules.
#include "charts/daychart.h"
#include "speech/soundengine.h"
#include "speech/soundmodule.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

int runTests(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    speech::useSoundModule(&speech::soundEngine());
    charts::useChartModule({&charts::chartEngine(), {}});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

// A test that played or recorded ends past the sound libraries' teardown.
int main(int argc, char* argv[])
{
    speech::endProgram(runTests(argc, argv));
}
