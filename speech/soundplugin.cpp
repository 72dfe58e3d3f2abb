// SPDX-License-Identifier: GPL-3.0-or-later
// The plugin object of the module tessellino-sound, which speech::soundModule() loads:
// the sound engine behind the interface SoundModule.
#include "soundengine.h"

#include <QObject>
#include <QtPlugin>

namespace speech {

class SoundPlugin : public QObject, public SoundModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TESSELLINO_SOUND_MODULE_IID)
    Q_INTERFACES(speech::SoundModule)

public:
    std::unique_ptr<Speaker> makeSpeaker(const VoiceSettings& settings) override
    {
        return soundEngine().makeSpeaker(settings);
    }
    bool hasMicrophone() override { return soundEngine().hasMicrophone(); }
    std::unique_ptr<SoundInput> openMicrophone() override { return soundEngine().openMicrophone(); }
};

} // namespace speech

#include "soundplugin.moc"
