// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the game's start-up: a bare Qt program that shows one maximised
// QWidget with the game's title, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessellino 1.0"));
    window.showMaximized();
    return QApplication::exec();
}
