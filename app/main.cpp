// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/picturebank.h"
#include "game/random.h"
#include "tessellinoconfig.h"
#include "tprincipale.h"

#include "speech/soundspeaker.h"
#include "speech/voicesettings.h"
#include "toolkit/application.h"
#include "toolkit/filepath.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("tessellino"));
    tk::Application application;
    application.setTitle(QStringLiteral(TESSELLINO_TITLE));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSELLINO_VERSION));

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("A word game for young children: syllables to pictures."));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption mute(QStringLiteral("mute"), QStringLiteral("Speak no words."));
    options.addOption(mute);
    options.process(qtApplication);

    // The program reads its content from its own folder and nowhere else.
    const QString executable = tk::executableFilePath();
    if (executable.isEmpty()) {
        QMessageBox::critical(nullptr, application.title(),
                              QStringLiteral("Tessellino cannot tell which folder it was started from, so "
                                             "it cannot find its pictures and languages."));
        return 1;
    }
    const QString programFolder = game::ProgramFolder(executable);
    game::ClockSeededRandom random;
    app::TPrincipale principale(application, programFolder, random, QStringLiteral(TESSELLINO_MAKER_URL));

    const speech::VoiceSettings voice =
        speech::readVoiceSettings(tk::pathInFolder(programFolder, QStringLiteral("tessellino.conf")));
    std::unique_ptr<speech::SoundSpeaker> speaker;
    if (speech::voiceWanted(options.isSet(mute), voice)) {
        speaker = std::make_unique<speech::SoundSpeaker>(voice);
        principale.setSpeaker(speaker.get());
    }
    principale.showMaximized();
    return QApplication::exec();
}
