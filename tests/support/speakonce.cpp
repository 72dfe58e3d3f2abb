// SPDX-License-Identifier: GPL-3.0-or-later
// Says the words on its command line through the program's own sound, as a tile
// press does, and ends when the sound has been played: status 0 when it was, 1 when
// the program stayed silent.
//   speakonce [--voice it] [--times N] WORD...   the words, N times over
//   speakonce --file RECORDING                   a teacher's recording
#include "speech/soundmodule.h"
#include "speech/soundspeaker.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

int speakOnce(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList words = QCoreApplication::arguments().mid(1);
    speech::VoiceSettings settings;
    int times = 1;
    QString recording;
    while (words.size() >= 2 && words.front().startsWith(QLatin1String("--"))) {
        if (words.front() == QLatin1String("--voice"))
            settings.language = words.at(1);
        else if (words.front() == QLatin1String("--times"))
            times = words.at(1).toInt();
        else if (words.front() == QLatin1String("--file"))
            recording = words.at(1);
        words = words.mid(2);
    }
    speech::SoundSpeaker speaker(settings);
    int status = 1;
    QObject::connect(&speaker, &speech::SoundSpeaker::playbackStarted, [&] { status = 0; });
    QObject::connect(&speaker, &speech::SoundSpeaker::playbackFinished, &application,
                     &QCoreApplication::quit);
    int silenced = 0;
    QObject::connect(&speaker, &speech::SoundSpeaker::silenced, &application, [&] {
        if (++silenced == times)
            application.exit(1);
    });
    QTimer::singleShot(15000, &application, [&] { application.exit(1); });
    speech::Utterance utterance;
    for (const QString& word : words)
        utterance.texts.push_back(word.toStdString());
    utterance.recording = recording;
    for (int i = 0; i < times; ++i)
        QTimer::singleShot(i * 200, &application, [&] { speaker.say(utterance); });
    const int result = QCoreApplication::exec();
    return result == 0 ? status : result;
}

} // namespace

// Every object of the sound gone, the program ends past the libraries' teardown.
int main(int argc, char* argv[])
{
    speech::endProgram(speakOnce(argc, argv));
}
