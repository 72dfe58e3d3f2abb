// SPDX-License-Identifier: GPL-3.0-or-later
// Makes one change of the picture manager and, when asked, is killed at once at one of
// its steps, as a power cut or a kill would stop it:
//   changestep shrink PICTURE N
//   changestep copy PROGRAM_FOLDER COPY_FOLDER EXECUTABLE N
// N counts the steps from 1; 0 lets the change end. Each step passed is printed.
#include "pictures/programfolder.h"
#include "pictures/picturefiles.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int killAt = 0;
int passed = 0;

void stopHere(std::string_view step)
{
    std::printf("%.*s\n", static_cast<int>(step.size()), step.data());
    std::fflush(stdout);
    if (++passed == killAt)
        std::raise(SIGKILL);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    manager::testing::setStepHook(stopHere);
    manager::ChangeResult change;
    if (arguments.size() == 4 && arguments[1] == QLatin1String("shrink")) {
        killAt = arguments[3].toInt();
        change = manager::shrinkPicture(arguments[2]);
    } else if (arguments.size() == 6 && arguments[1] == QLatin1String("copy")) {
        killAt = arguments[5].toInt();
        change = manager::makePersonalCopy(arguments[2], arguments[3]);
        if (change.ok())
            change = manager::writeUserDesktopEntry(arguments[4], arguments[3]);
    } else {
        std::fprintf(stderr, "usage: changestep shrink PICTURE N | copy PROGRAM COPY EXECUTABLE N\n");
        return 2;
    }
    if (!change.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(change.error));
        return 1;
    }
    return 0;
}
