// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace speech {

// What the program says once: a teacher's recording, or texts spoken one after the
// other with a short pause between them.
struct Utterance {
    std::vector<std::string> texts; // UTF-8, for the speech engine
    QString recording;              // a sound file played instead of the texts, when set

    bool empty() const { return texts.empty() && recording.isEmpty(); }
    friend bool operator==(const Utterance&, const Utterance&) = default;
};

// Whatever says utterances: the sound of the program, or a test's recorder. A new
// utterance cuts the one still playing.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void say(const Utterance& utterance) = 0;
    // Says `utterance` when what is being said has ended, unless a new utterance
    // comes first.
    virtual void sayNext(const Utterance& utterance) { say(utterance); }
    // `utterance` may be said soon: what takes long before its sound can start (a
    // recording decoded) is done now, off the board's thread, so that saying it then
    // starts at once. Says nothing.
    virtual void prepare(const Utterance& utterance) { (void)utterance; }
};

} // namespace speech
