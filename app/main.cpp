// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/folderlayout.h"
#include "game/picturebank.h"
#include "game/practice.h"
#include "game/random.h"
#include "tessellinoconfig.h"
#include "programfolderoption.h"
#include "game/boardsettings.h"
#include "tprincipale.h"
#include "classroomgame.h"
#include "terminationsignals.h"
#include "classroom/classlist.h"
#include "classroom/serverschema.h"

#include "speech/deferredspeaker.h"
#include "speech/soundmodule.h"
#include "speech/voicesettings.h"
#include "toolkit/application.h"
#include "toolkit/filepath.h"
#include "toolkit/firstpaint.h"
#include "toolkit/settingsfile.h"

#include "pictures/consolecheck.h"
#include "pictures/programfolder.h"
#include "manager/managerwindow.h"
#include "pictures/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDebug>
#include <QMessageBox>

#include <QTextStream>

#include <memory>
#include <optional>
#include <string_view>

namespace {

// The check for the command line runs without a display, and so do the help and the
// version, which QCommandLineParser prints before it ends the program.
bool withoutDisplay(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const std::string_view option :
             {"--check", "--help", "--help-all", "-h", "-?", "--version", "-v"})
            if (std::string_view(argv[i]) == option)
                return true;
    return false;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("tessellino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSELLINO_VERSION));
}

// The options, the same whether the program opens a window or only checks.
struct CommandLine {
    QCommandLineParser parser;
    const QCommandLineOption mute{QStringLiteral("mute"), QStringLiteral("Speak no words.")};
    const QCommandLineOption folder{
        QStringLiteral("folder"),
        QStringLiteral("Read the pictures, languages and settings from DIR instead of the program's folder."),
        QStringLiteral("DIR")};
    const QCommandLineOption pictures{QStringLiteral("pictures"),
                                      QStringLiteral("Open the picture manager, for teachers.")};
    const QCommandLineOption check{
        QStringLiteral("check"),
        QStringLiteral(
            "Check the pictures as the picture manager does, without a window: one line per picture "
            "with problems and a summary, then one per problem of the class list. Exit status 0 when "
            "every picture and the class list are ready, 1 when any has a problem, 2 when the folder "
            "cannot be read.")};

    CommandLine()
    {
        parser.setApplicationDescription(
            QStringLiteral("A word game for young children: syllables to pictures."));
        parser.addHelpOption();
        parser.addVersionOption();
        for (const QCommandLineOption* option : {&mute, &folder, &pictures, &check})
            parser.addOption(*option);
    }
    std::optional<QString> folderValue(int argc, char* argv[]) const
    {
        return parser.isSet(folder) ? app::optionValueFromBytes(argc, argv, "--folder") : std::nullopt;
    }
};

// The class list's problems, one line each in the words the game says them in; false
// when it has any (a list the game cannot use, or lines it passes over).
bool classListReady(const QString& programFolder, QTextStream& out)
{
    const classroom::ClassList list = classroom::loadClassList(programFolder);
    for (const classroom::ListProblem& problem : list.problems)
        out << manager::terminalText(classroom::problemText(problem)) << '\n';
    out.flush();
    return list.problems.isEmpty();
}

// tessellino --check (or --help, --version): no window, so neither a display nor Qt's
// GUI; the pictures are examined and their problems written as the manager's table finds
// them, then the class list's as the game finds them.
int checkFromTheCommandLine(int argc, char* argv[])
{
    QCoreApplication qtApplication(argc, argv);
    nameTheProgram();
    CommandLine options;
    options.parser.process(qtApplication);
    const app::ProgramFolderChoice choice = app::programFolderToRead(
        tk::executableFilePath(), options.folderValue(argc, argv), QLocale::system());
    if (!choice.error.isEmpty()) {
        qCritical().noquote() << manager::terminalText(choice.error);
        return manager::FolderUnreadable;
    }
    manager::loadTranslations();
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const manager::CheckStatus pictures = manager::checkFolder(choice.folder, out, errors);
    const bool classReady = classListReady(choice.folder, out);
    return pictures == manager::AllReady && !classReady ? manager::SomeWithProblems : pictures;
}

// tessellino --setup-server URI ...: IT makes or migrates the school server's tables
// with the owner's login; no window.
bool settingUpServer(int argc, char* argv[])
{
    return argc > 1 && std::string_view(argv[1]) == "--setup-server";
}

int run(int argc, char* argv[])
{
    if (settingUpServer(argc, argv)) {
        QCoreApplication qtApplication(argc, argv);
        nameTheProgram();
        return classroom::setUpServerFromCommandLine(QCoreApplication::arguments().mid(1));
    }
    if (withoutDisplay(argc, argv))
        return checkFromTheCommandLine(argc, argv);
    QApplication qtApplication(argc, argv);
    nameTheProgram();
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSELLINO_APP_ID));
    tk::Application application;
    application.setTitle(QStringLiteral(TESSELLINO_TITLE));

    CommandLine commandLine;
    QCommandLineParser& options = commandLine.parser;
    const QCommandLineOption& mute = commandLine.mute;
    const QCommandLineOption& folder = commandLine.folder;
    const QCommandLineOption& pictures = commandLine.pictures;
    options.process(qtApplication);

    // The program reads its content from its own folder (or the word set of the
    // desktop's language), or from the one named.
    const QString executable = tk::executableFilePath();
    const app::ProgramFolderChoice choice =
        app::programFolderToRead(executable, commandLine.folderValue(argc, argv), QLocale::system());
    if (!choice.error.isEmpty()) {
        qCritical().noquote() << manager::terminalText(choice.error);
        tk::plainMessageBox(QMessageBox::Critical, application.title(), choice.error)->exec();
        return 1;
    }
    const QString& programFolder = choice.folder;

    if (options.isSet(pictures)) {
        QGuiApplication::setDesktopFileName(QStringLiteral(TESSELLINO_APP_ID ".Pictures"));
        manager::loadTranslations();
        manager::ManagerWindow window(
            {programFolder, options.isSet(folder), manager::personalProgramFolder(), executable});
        window.show();
        return QApplication::exec();
    }
    game::ClockSeededRandom random;
    app::TPrincipale principale(application, programFolder, random, QStringLiteral(TESSELLINO_MAKER_URL));

    // The teacher's settings, read once.
    const tk::SettingsFile programSettings = settings::readProgramSettings(programFolder);
    principale.setBoardSettings(game::boardSettingsOf(programSettings));
    const speech::VoiceSettings voice = game::voiceSettingsOf(programSettings);
    std::unique_ptr<speech::DeferredSpeaker> speaker;
    if (game::voiceWanted(options.isSet(mute), voice)) {
        speaker = std::make_unique<speech::DeferredSpeaker>(voice);
        principale.setSpeaker(speaker.get());
    }
    // The class list, the results and the lock: off unless the folder or the settings ask.
    app::Classroom classroom(principale, programFolder, app::classroomSettingsOf(programSettings));
    classroom.setPracticeSettings(game::practiceSettingsOf(programSettings));
    classroom.show();
    // The sound starts once the board is on the screen; a word said before then waits.
    if (speaker)
        tk::afterFirstPaint(principale, [&speaker] { speaker->start(); });
    app::endEventLoopOnTerminationSignals();
    return QApplication::exec();
}

} // namespace

// The sound, when it was used, ends with the program and not in the libraries' teardown.
int main(int argc, char* argv[])
{
    speech::endProgram(run(argc, argv));
}
