// SPDX-License-Identifier: GPL-3.0-or-later
#include "synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <atomic>
#include <cstring>

namespace speech {

namespace {

std::atomic<bool> engineInUse{false};

// The engine starts once for the life of the process: espeak-ng 1.51 hangs when it is
// started again after espeak_Terminate.
int startEngine()
{
    static const int sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    return sampleRate;
}

struct Collector {
    QByteArray* samples;
    const std::function<bool()>* cancelled;
};

// espeak-ng hands the samples over in pieces; returning 1 stops the synthesis.
int collect(short* samples, int count, espeak_EVENT* events)
{
    auto* collector = static_cast<Collector*>(events ? events->user_data : nullptr);
    if (!collector)
        return 0;
    if (samples && count > 0)
        collector->samples->append(reinterpret_cast<const char*>(samples),
                                   static_cast<qsizetype>(count) * static_cast<qsizetype>(sizeof(short)));
    return (*collector->cancelled && (*collector->cancelled)()) ? 1 : 0;
}

// Whether `wanted` is the name or one of the languages of a voice in the engine's own
// list (without regard to case). espeak-ng takes any path as a voice name and reads
// that file as a voice, and a file that is no voice crashes its synthesis later: only
// a listed voice ever reaches it.
bool isListedVoice(const QByteArray& wanted)
{
    for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        if ((*voice)->name && qstricmp((*voice)->name, wanted.constData()) == 0)
            return true;
        // Languages: a priority byte, a name and its terminating zero each, then a zero.
        for (const char* language = (*voice)->languages; language && *language != 0;
             language += 1 + std::strlen(language + 1) + 1) {
            if (qstricmp(language + 1, wanted.constData()) == 0)
                return true;
        }
    }
    return false;
}

} // namespace

Synthesizer::Synthesizer(const QString& voice, int wordsPerMinute)
{
    if (engineInUse.exchange(true)) {
        error_ = QStringLiteral("the speech engine is already in use");
        return;
    }
    inUse_ = true;
    sampleRate_ = startEngine();
    if (sampleRate_ <= 0) {
        error_ = QStringLiteral("the speech engine espeak-ng cannot start (are its voices, espeak-ng-data, "
                                "installed?)");
        return;
    }
    espeak_SetSynthCallback(collect);
    const QByteArray name = voice.toUtf8();
    if (!isListedVoice(name) || espeak_SetVoiceByName(name.constData()) != EE_OK) {
        error_ = QStringLiteral("espeak-ng has no voice \"%1\"").arg(voice);
        return;
    }
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
}

Synthesizer::~Synthesizer()
{
    if (inUse_)
        engineInUse = false;
}

QByteArray Synthesizer::synthesize(const std::vector<std::string>& texts, std::chrono::milliseconds pause,
                                   const std::function<bool()>& cancelled)
{
    QByteArray samples;
    if (!error_.isEmpty())
        return samples;
    const auto pauseBytes = static_cast<qsizetype>(pause.count() * sampleRate_ / 1000) * 2;
    Collector collector{&samples, &cancelled};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (cancelled && cancelled())
            break;
        if (i > 0)
            samples.append(pauseBytes, '\0');
        const std::string& text = texts[i];
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &collector);
    }
    return samples;
}

} // namespace speech
