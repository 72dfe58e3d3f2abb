// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken words: from a right drop to the first sample handed to the sound device (the
// voice, and a teacher's recording decoded at the drop or ahead), and what speaking
// adds to the drop handler itself. Needs a sound server (for example
// PulseAudio with a null sink); without one, both report an error.

#include "speech/soundspeaker.h"
#include "game/spokenwords.h"
#include "support/fixtures.h"

#include <QAudioDevice>
#include <QFile>
#include <QtEndian>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

speech::SoundSpeaker& speaker()
{
    static speech::SoundSpeaker instance{speech::VoiceSettings{}};
    return instance;
}

// Waits for the speaker's next playback, at most 5 s; false when none came.
bool waitForPlayback(QEventLoop& loop)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    timeout.start(5000);
    return loop.exec() == 0;
}

void BM_DropToFirstSample(benchmark::State& state)
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        state.SkipWithError("no sound device");
        return;
    }
    testing_support::TemporaryProgramFolder folder;
    QEventLoop loop;
    const auto started =
        QObject::connect(&speaker(), &speech::SoundSpeaker::playbackStarted, &loop, [&] { loop.exit(0); });
    for (auto _ : state) {
        // The drop's own part: the word to say, handed over.
        speaker().say(game::wordFound(folder.path(), "ca[1]sa[2].jpg"));
        if (!waitForPlayback(loop)) {
            state.SkipWithError("no playback");
            break;
        }
        state.PauseTiming();
        speaker().say({}); // silence before the next drop
        state.ResumeTiming();
    }
    QObject::disconnect(started);
    state.SetLabel("casa, two syllables");
}

void BM_SayInTheDropHandler(benchmark::State& state)
{
    testing_support::TemporaryProgramFolder folder;
    for (auto _ : state) {
        speaker().say(game::wordFound(folder.path(), "ca[1]sa[2].jpg"));
        state.PauseTiming();
        QCoreApplication::processEvents();
        speaker().say({});
        state.ResumeTiming();
    }
}

// A teacher's recording: 0.6 s of a 440 Hz tone, 16-bit mono WAV at 22050 Hz.
void writeRecording(const QString& path)
{
    constexpr int rate = 22050;
    QByteArray samples(rate * 6 / 10 * 2, '\0');
    auto* out = reinterpret_cast<qint16*>(samples.data());
    for (int i = 0; i < rate * 6 / 10; ++i)
        out[i] = static_cast<qint16>(16000 * std::sin(2 * M_PI * 440 * i / rate));
    QByteArray wav("RIFF");
    const auto u32 = [&](quint32 v) {
        wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
    };
    const auto u16 = [&](quint16 v) {
        wav.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
    };
    u32(36 + static_cast<quint32>(samples.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(static_cast<quint32>(samples.size()));
    wav.append(samples);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wav);
}

// From the right drop of a word with a teacher's recording to its first sample: the
// recording decoded at the drop (0) or prepared when the game was dealt (1).
void BM_RecordingDropToFirstSample(benchmark::State& state)
{
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        state.SkipWithError("no sound device");
        return;
    }
    const bool prepared = state.range(0) == 1;
    testing_support::TemporaryProgramFolder folder;
    QEventLoop loop;
    bool playing = false; // a prepared recording starts within say() itself
    const auto started = QObject::connect(&speaker(), &speech::SoundSpeaker::playbackStarted, &loop, [&] {
        playing = true;
        loop.exit(0);
    });
    int word = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A word of its own each time: never decoded before.
        const std::string picture = "ca[1]sa[2]" + std::to_string(word++) + ".jpg";
        writeRecording(folder.path() + "/immagini/" +
                       QString::fromStdString(picture).replace(".jpg", ".wav"));
        const speech::Utterance utterance = game::wordFound(folder.path(), picture);
        if (prepared) {
            speaker().prepare(utterance);
            QElapsedTimer dealt;
            dealt.start();
            while (dealt.elapsed() < 1000) // the child looks at the board
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        playing = false;
        state.ResumeTiming();
        speaker().say(utterance);
        if (!playing && !waitForPlayback(loop)) {
            state.SkipWithError("no playback");
            break;
        }
        state.PauseTiming();
        speaker().say({});
        state.ResumeTiming();
    }
    QObject::disconnect(started);
    state.SetLabel(prepared ? "prepared when dealt" : "decoded at the drop");
}

BENCHMARK(BM_RecordingDropToFirstSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_DropToFirstSample)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SayInTheDropHandler)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
