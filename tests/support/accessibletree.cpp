// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the main window as a screen reader sees it: every visible control's role and
// name, walked through QAccessible from the window down, before and after a deal.
//   accessibletree PROGRAM_FOLDER [LANGUAGE]
#include "app/tprincipale.h"
#include "game/random.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <cstdio>

namespace {

void print(QAccessibleInterface* node, int depth)
{
    if (!node || node->state().invisible)
        return;
    const QString role =
        QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()));
    std::printf("%*s%s \"%s\"\n", depth * 2, "", qPrintable(role), qPrintable(node->text(QAccessible::Name)));
    for (int i = 0; i < node->childCount(); ++i)
        print(node->child(i), depth + 1);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: accessibletree PROGRAM_FOLDER [LANGUAGE]\n");
        return 2;
    }
    tk::Application application;
    application.setTitle(QStringLiteral("Tessellino 1.0"));
    game::ClockSeededRandom random;
    app::TPrincipale window(application, QString::fromLocal8Bit(argv[1]) + QLatin1Char('/'), random);
    window.resize(1280, 800);
    window.show();
    if (argc > 2) {
        window.language().setLanguageFile(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') +
                                          QString::fromLocal8Bit(argv[2]) + QStringLiteral(".lng"));
        window.language().Translate();
    }
    std::printf("== at start\n");
    print(QAccessible::queryAccessibleInterface(&window), 0);
    tk::runHandler([&] { window.Panel35Click(); });
    std::printf("== after a deal\n");
    print(QAccessible::queryAccessibleInterface(&window), 0);
    return 0;
}
