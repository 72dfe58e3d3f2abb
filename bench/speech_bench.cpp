// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken words: from a right drop to the first sample handed to the sound device, and
// what speaking adds to the drop handler itself. Needs a sound server (for example
// PulseAudio with a null sink); without one, both report an error.

#include "speech/soundspeaker.h"
#include "game/spokenwords.h"
#include "support/fixtures.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_DropToFirstSample)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SayInTheDropHandler)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
