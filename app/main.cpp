#include "game/picturebank.h"
#include "game/random.h"
#include "tprincipale.h"

#include "toolkit/application.h"

#include <QApplication>

#ifndef TESSELLINO_MAKER_URL
#define TESSELLINO_MAKER_URL ""
#endif

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tessellino"));
    tk::Application application;
    application.setTitle(QStringLiteral("Tessellino 1.0"));

    game::ClockSeededRandom random;
    TPrincipale principale(application, game::ProgramFolder(QCoreApplication::applicationFilePath()), random,
                           QStringLiteral(TESSELLINO_MAKER_URL));
    principale.showMaximized();
    return QApplication::exec();
}
