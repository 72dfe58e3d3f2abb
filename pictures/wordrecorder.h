// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's voice saying a picture's word, recorded from the default microphone
// (through the sound module, 16-bit mono), with its level while it records, at most ten seconds,
// silence at both ends trimmed, and saved as a WAV file beside the picture, where the
// game finds it.

#include "trash.h"

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace speech {
class SoundInput;
}

namespace manager {

// The longest recording kept.
inline constexpr int kLongestRecordingSeconds = 10;

// `samples` without the quiet at both ends: what lies below `threshold` (of 32767)
// before the first and after the last louder sample, keeping 50 ms of it on each
// side, so that the word does not start or stop abruptly. All quiet: nothing.
std::vector<std::int16_t> trimSilence(const std::vector<std::int16_t>& samples, int sampleRate,
                                      int threshold = 600);

// A WAV file of 16-bit mono `samples`.
QByteArray wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

// Writes `wav` as the recording of the picture at `picturePath` (its name with
// ".wav"); an older recording goes to the trash once the new one is whole, and any
// other recording of the picture (.ogg, .mp3), which the game would play instead,
// goes too. Empty when written, else why not, and the older recording is intact.
// `older`, when given, receives the recording it replaced, kept in the trash (for undo).
QString saveRecording(const QString& picturePath, const QByteArray& wav,
                      std::optional<TrashEntry>* older = nullptr);

class WordRecorder : public QObject {
    Q_OBJECT
public:
    explicit WordRecorder(QObject* parent = nullptr);
    ~WordRecorder() override;

    // Whether there is a microphone to record from, and why not. Loads the sound
    // module, if that has not been done.
    static bool available();
    static QString unavailableReason();

    // Records until stop(), ten seconds, or the microphone going away: then what was
    // recorded before is kept (stopped(), then failed() with the reason).
    void start();
    void stop();
    // Forgets what was recorded.
    void discard()
    {
        samples_.clear();
        wav_.clear();
    }
    bool recording() const { return input_ != nullptr; }
    // What was recorded, trimmed, as a WAV file; empty before a recording or when it
    // held only silence.
    const QByteArray& wav() const { return wav_; }
    double seconds() const;

signals:
    // The loudest sample of the last moment, from 0 to 1.
    void level(double peak);
    void stopped();
    void failed(const QString& reason);

private:
    void take();
    // Reads what the device holds; true when the longest recording is full.
    bool readSamples();
    void finish();
    void deviceLost();

    std::unique_ptr<speech::SoundInput> input_;
    // The samples' device: the sound system deletes it when its stream fails (the
    // sound server went away), which a plain pointer would not tell.
    QPointer<QIODevice> device_;
    int sampleRate_ = 0;
    std::vector<std::int16_t> samples_;
    QByteArray wav_;
};

} // namespace manager
