#include "game/picturebank.h"
#include "game/random.h"
#include "tprincipale.h"

#include "toolkit/application.h"
#include "toolkit/filepath.h"

#include <QApplication>
#include <QMessageBox>

#ifndef TESSELLINO_MAKER_URL
#define TESSELLINO_MAKER_URL ""
#endif

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tessellino"));
    tk::Application application;
    application.setTitle(QStringLiteral("Tessellino 1.0"));

    // The program reads its content from its own folder and nowhere else.
    const QString executable = tk::executableFilePath();
    if (executable.isEmpty()) {
        QMessageBox::critical(nullptr, application.title(),
                              QStringLiteral("Tessellino cannot tell which folder it was started from, so "
                                             "it cannot find its pictures and languages."));
        return 1;
    }
    game::ClockSeededRandom random;
    TPrincipale principale(application, game::ProgramFolder(executable), random,
                           QStringLiteral(TESSELLINO_MAKER_URL));
    principale.showMaximized();
    return QApplication::exec();
}
