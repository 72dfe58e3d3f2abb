// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line check linked with pictures/ alone, without Qt Widgets: it links
// only while pictures/ needs no widget, and runs on a QCoreApplication.
//   widgetfreecheck PROGRAM_FOLDER
#include "pictures/consolecheck.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: widgetfreecheck PROGRAM_FOLDER\n";
        return 2;
    }
    QTextStream out(stdout);
    QTextStream errors(stderr);
    return manager::checkFolder(QString::fromLocal8Bit(argv[1]), out, errors);
}
