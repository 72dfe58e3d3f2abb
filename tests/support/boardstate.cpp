// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window in a given state, for looking at it on a real screen:
//   boardstate FOLDER SOLVED [FOCUS]
// deals a game from FOLDER with fixed draws (the pictures in list order, layout 0),
// solves its first SOLVED rows through the drop handlers, and gives the keyboard's
// focus to panel FOCUS (a number) when given. It stays open until it is closed.
#include "app/tprincipale.h"
#include "game/rules.h"
#include "support/fixtures.h"
#include "toolkit/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    tk::Application application;
    application.setTitle(QStringLiteral("Tessellino 1.0"));
    testing_support::ScriptedRandom random;
    app::TPrincipale window(application, arguments[1] + QLatin1Char('/'), random);
    window.showMaximized();
    const int pictures = static_cast<int>(window.control<tk::Memo>("Memo1").lines().size());
    std::vector<int> draws;
    for (int k = 0; k < game::kWords; ++k)
        draws.push_back(k % std::max(pictures, 1));
    draws.push_back(0);
    random.push(draws);
    tk::runHandler([&] { window.Panel35Click(); });
    const int solved = arguments[2].toInt();
    for (int row = 1; row <= solved; ++row) {
        tk::Panel& tile = window.panel(game::TileLayouts[0][static_cast<std::size_t>(row - 1)]);
        tk::runHandler([&] { window.panel(10 + row).onDragDrop(&tile); });
    }
    if (arguments.size() > 3) {
        window.activateWindow();
        window.panel(arguments[3].toInt()).setFocus(Qt::TabFocusReason);
    }
    return QApplication::exec();
}
