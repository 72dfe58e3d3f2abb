// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "soundmodule.h"
#include "utterance.h"
#include "voicesettings.h"

#include <QObject>

#include <memory>
#include <vector>

namespace speech {

// The program's voice, made once the sound module is loaded: what is said before that
// waits, in order, and is said then. Without the module it stays silent and says why on
// standard error.
class DeferredSpeaker : public Speaker {
public:
    // How the module is loaded: in the background, or as a test does it.
    using ModuleLoader =
        std::function<void(QObject* context, std::function<void(const LoadedSoundModule&)> done)>;

    explicit DeferredSpeaker(VoiceSettings settings, ModuleLoader load = loadSoundModuleInBackground);
    ~DeferredSpeaker() override;

    // Loads the sound module on another thread, then makes the voice on this one.
    void start();

    void say(const Utterance& utterance) override;
    void sayNext(const Utterance& utterance) override;
    void prepare(const Utterance& utterance) override;

private:
    void made(const LoadedSoundModule& sound);

    struct Waiting {
        Utterance utterance;
        bool next = false; // said with sayNext
    };
    VoiceSettings settings_;
    ModuleLoader load_;
    QObject context_; // what the loading calls back, gone with this speaker
    bool started_ = false;
    bool silent_ = false;
    std::unique_ptr<Speaker> speaker_;
    std::vector<Waiting> waiting_;
    std::vector<Utterance> prepared_; // asked for before the voice was made
};

} // namespace speech
