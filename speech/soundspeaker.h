// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utterance.h"
#include "voicesettings.h"

#include <QBuffer>
#include <QObject>
#include <QSet>
#include <QThread>

#include <atomic>
#include <optional>
#include <memory>

class QAudioDecoder;
class QAudioSink;

namespace speech {

class SynthesisWorker;

// Speaks on the sound device: texts synthesised by espeak-ng on a worker thread and
// played through a QAudioSink, recordings decoded by a QAudioDecoder and played through
// the same sink (a QMediaPlayer lost the first second of a short word). Never blocks the
// board and never shows a message: without a sound device, a sound server, a voice
// or a readable recording it stays silent and says why on standard error, once.
class SoundSpeaker : public QObject, public Speaker {
    Q_OBJECT
public:
    explicit SoundSpeaker(const VoiceSettings& settings, QObject* parent = nullptr);
    ~SoundSpeaker() override;

    void say(const Utterance& utterance) override;
    void sayNext(const Utterance& utterance) override;

    // The pause between the syllables of a tile.
    static constexpr int kPauseMilliseconds = 350;

signals:
    // The samples of an utterance are handed to the sound device.
    void playbackStarted();
    // The sound of the last utterance has ended (or failed).
    void playbackFinished();
    // Something could not be spoken; the reason was written on standard error.
    void silenced(const QString& reason);

private:
    void stopPlaying();
    void play(quint64 generation, const QByteArray& samples, int sampleRate);
    void playRecording(quint64 generation, const QString& path);
    void warnOnce(const QString& reason);

    std::atomic<quint64> generation_{0};
    QThread thread_;
    SynthesisWorker* worker_ = nullptr;
    QAudioSink* sink_ = nullptr;
    int sinkRate_ = 0;
    QBuffer samples_;
    QAudioDecoder* decoder_ = nullptr;
    QSet<QString> warned_;
    // From a say() until its sound has ended or failed.
    bool speaking_ = false;
    std::optional<Utterance> next_;
};

} // namespace speech
