// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundspeaker.h"

#include <utility>

#include "synthesizer.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QMediaDevices>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace speech {

// Lives on the worker thread: owns the engine there and synthesises one utterance at
// a time; one that a newer utterance has replaced is stopped at once.
class SynthesisWorker : public QObject {
    Q_OBJECT
public:
    SynthesisWorker(VoiceSettings settings, const std::atomic<quint64>& current)
        : settings_(std::move(settings)), current_(current)
    {
    }

    // Starts the engine and loads the voice, which takes a moment the first
    // utterance should not wait for.
    void prepare()
    {
        if (engine_)
            return;
        engine_.emplace(settings_.language, settings_.rate);
        if (!engine_->error().isEmpty())
            emit failed(engine_->error());
    }
    void synthesize(quint64 generation, const std::vector<std::string>& texts)
    {
        prepare();
        if (!engine_->error().isEmpty() || generation != current_)
            return;
        const QByteArray samples =
            engine_->synthesize(texts, std::chrono::milliseconds(SoundSpeaker::kPauseMilliseconds),
                                [&] { return generation != current_; });
        if (generation == current_)
            emit synthesized(generation, samples, engine_->sampleRate());
    }
    void finish() { engine_.reset(); }

signals:
    void synthesized(quint64 generation, const QByteArray& samples, int sampleRate);
    void failed(const QString& reason);

private:
    VoiceSettings settings_;
    const std::atomic<quint64>& current_;
    std::optional<Synthesizer> engine_;
};

SoundSpeaker::SoundSpeaker(const VoiceSettings& settings, QObject* parent) : QObject(parent)
{
    worker_ = new SynthesisWorker(settings, generation_);
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SynthesisWorker::synthesized, this, &SoundSpeaker::play);
    connect(worker_, &SynthesisWorker::failed, this, &SoundSpeaker::warnOnce);
    thread_.setObjectName(QStringLiteral("speech"));
    thread_.start();
    QMetaObject::invokeMethod(worker_, &SynthesisWorker::prepare, Qt::QueuedConnection);
    // What waits for the end of the sound follows it; nothing waits on a failure.
    connect(this, &SoundSpeaker::playbackFinished, this, [this] {
        speaking_ = false;
        if (std::optional<Utterance> next = std::exchange(next_, std::nullopt))
            say(*next);
    });
    connect(this, &SoundSpeaker::silenced, this, [this] {
        speaking_ = false;
        next_.reset();
    });
}

SoundSpeaker::~SoundSpeaker()
{
    ++generation_; // stops a synthesis under way
    QMetaObject::invokeMethod(worker_, &SynthesisWorker::finish, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    stopPlaying();
}

void SoundSpeaker::warnOnce(const QString& reason)
{
    if (!warned_.contains(reason)) {
        warned_.insert(reason);
        std::fprintf(stderr, "Tessellino is silent: %s\n", qPrintable(reason));
    }
    emit silenced(reason);
}

void SoundSpeaker::stopPlaying()
{
    if (sink_)
        sink_->stop();
    samples_.close();
    if (decoder_)
        decoder_->stop();
}

void SoundSpeaker::sayNext(const Utterance& utterance)
{
    if (speaking_)
        next_ = utterance;
    else
        say(utterance);
}

void SoundSpeaker::say(const Utterance& utterance)
{
    const quint64 generation = ++generation_;
    next_.reset();
    speaking_ = false;
    stopPlaying();
    if (utterance.empty())
        return;
    speaking_ = true;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        warnOnce(QStringLiteral("there is no sound device"));
        return;
    }
    if (!utterance.recording.isEmpty()) {
        playRecording(generation, utterance.recording);
        return;
    }
    QMetaObject::invokeMethod(
        worker_,
        [worker = worker_, generation, texts = utterance.texts] { worker->synthesize(generation, texts); },
        Qt::QueuedConnection);
}

// The recording decoded whole to 16-bit mono (its first channel), then played as a
// synthesised word is: through the sink, which starts with the first sample.
void SoundSpeaker::playRecording(quint64 generation, const QString& path)
{
    delete decoder_;
    decoder_ = new QAudioDecoder(this);
    auto decoded = std::make_shared<QByteArray>();
    auto rate = std::make_shared<int>(0);
    connect(decoder_, &QAudioDecoder::bufferReady, this, [this, decoded, rate] {
        const QAudioBuffer buffer = decoder_->read();
        const QAudioFormat format = buffer.format();
        const int channels = std::max(1, format.channelCount());
        *rate = format.sampleRate();
        const qsizetype frames = buffer.frameCount();
        const qsizetype start = decoded->size();
        decoded->resize(start + frames * 2);
        auto* out = reinterpret_cast<qint16*>(decoded->data() + start);
        for (qsizetype i = 0; i < frames; ++i) {
            const qsizetype at = i * channels;
            switch (format.sampleFormat()) {
            case QAudioFormat::Int16:
                out[i] = buffer.constData<qint16>()[at];
                break;
            case QAudioFormat::Int32:
                out[i] = static_cast<qint16>(buffer.constData<qint32>()[at] >> 16);
                break;
            case QAudioFormat::Float:
                out[i] = static_cast<qint16>(std::clamp(buffer.constData<float>()[at], -1.0f, 1.0f) * 32767);
                break;
            case QAudioFormat::UInt8:
                out[i] = static_cast<qint16>((buffer.constData<quint8>()[at] - 128) << 8);
                break;
            default:
                out[i] = 0;
            }
        }
    });
    connect(decoder_, &QAudioDecoder::finished, this,
            [this, generation, decoded, rate] { play(generation, *decoded, *rate); });
    connect(decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
            [this, generation, path](QAudioDecoder::Error) {
                if (generation != generation_)
                    return;
                warnOnce(QStringLiteral("cannot play %1: %2").arg(path, decoder_->errorString()));
                emit playbackFinished();
            });
    decoder_->setSource(QUrl::fromLocalFile(path));
    decoder_->start();
}

void SoundSpeaker::play(quint64 generation, const QByteArray& samples, int sampleRate)
{
    if (generation != generation_)
        return;
    if (samples.isEmpty()) {
        emit playbackFinished();
        return;
    }
    if (!sink_ || sinkRate_ != sampleRate) {
        delete sink_;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (!device.isFormatSupported(format)) {
            sink_ = nullptr;
            warnOnce(QStringLiteral("the sound device %1 cannot play %2 Hz mono")
                         .arg(device.description())
                         .arg(sampleRate));
            return;
        }
        sink_ = new QAudioSink(device, format, this);
        sinkRate_ = sampleRate;
        connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            const QAudio::Error error = sink_->error();
            if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError)
                warnOnce(QStringLiteral("the sound device fails (error %1)").arg(static_cast<int>(error)));
            if (state == QAudio::IdleState || (state == QAudio::StoppedState && error != QAudio::NoError))
                emit playbackFinished();
        });
    }
    sink_->stop();
    samples_.close();
    // A quarter of a second of silence before the word: a stream that starts on the
    // sound server loses about its first fifth of a second (measured with PulseAudio: a
    // 1.1 s recording was heard for 0.89 s, its first 0.22 s gone). And as much after
    // it: the sink falls idle when it has handed over its last bytes, while the server
    // still holds about an eighth of a second of them, which the next word (or the end
    // of the program) would cut off.
    const QByteArray quiet(qsizetype{sampleRate / 4} * 2, '\0');
    samples_.setData(quiet + samples + quiet);
    samples_.open(QIODevice::ReadOnly);
    sink_->start(&samples_);
    emit playbackStarted();
}

} // namespace speech

#include "soundspeaker.moc"
