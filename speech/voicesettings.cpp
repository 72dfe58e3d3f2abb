// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicesettings.h"

#include "toolkit/settingsfile.h"

namespace speech {

VoiceSettings voiceSettingsOf(const tk::SettingsFile& file)
{
    VoiceSettings settings;
    settings.enabled = file.boolean(kVoiceEnabledKey).value_or(settings.enabled);
    const QString language = file.value(kVoiceLanguageKey).value_or(QString()).trimmed();
    if (!language.isEmpty())
        settings.language = language;
    // espeak-ng speaks from 80 to 450 words a minute.
    settings.rate = file.integer(kVoiceRateKey, kSlowestRate, kFastestRate).value_or(settings.rate);
    return settings;
}

VoiceSettings readVoiceSettings(const QString& path)
{
    return voiceSettingsOf(tk::SettingsFile::load(path));
}

bool voiceWanted(bool muteOption, const VoiceSettings& settings)
{
    return !muteOption && settings.enabled;
}

} // namespace speech
