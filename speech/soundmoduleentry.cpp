// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module tessellino-sound, which speech::soundModule() loads.
#include "soundengine.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT speech::SoundModule* tessellino_sound_module()
{
    return &speech::soundEngine();
}
