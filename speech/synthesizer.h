// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace speech {

// The espeak-ng engine with one voice, synthesising into memory: 16-bit signed mono
// samples at sampleRate(). The engine keeps its state in the process, so there is one
// Synthesizer at a time, used by one thread; the engine itself stays started until
// the process ends.
class Synthesizer {
public:
    Synthesizer(const QString& voice, int wordsPerMinute);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Empty when the engine speaks; otherwise why it cannot.
    const QString& error() const { return error_; }
    int sampleRate() const { return sampleRate_; }

    // The texts (UTF-8) one after the other, with `pause` of silence between them.
    // Stops early, with what it has, as soon as `cancelled` says so.
    QByteArray synthesize(const std::vector<std::string>& texts, std::chrono::milliseconds pause,
                          const std::function<bool()>& cancelled = {});

private:
    QString error_;
    int sampleRate_ = 0;
    bool inUse_ = false;
};

} // namespace speech
