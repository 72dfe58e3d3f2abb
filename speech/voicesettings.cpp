// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicesettings.h"

#include <QSettings>

namespace speech {

VoiceSettings readVoiceSettings(const QString& path)
{
    VoiceSettings settings;
    const QSettings file(path, QSettings::IniFormat);
    settings.enabled = file.value(QStringLiteral("voice/enabled"), settings.enabled).toBool();
    const QString language = file.value(QStringLiteral("voice/language")).toString().trimmed();
    if (!language.isEmpty())
        settings.language = language;
    bool isNumber = false;
    const int rate = file.value(QStringLiteral("voice/rate")).toInt(&isNumber);
    // espeak-ng speaks from 80 to 450 words a minute.
    if (isNumber && rate >= 80 && rate <= 450)
        settings.rate = rate;
    return settings;
}

bool voiceWanted(bool muteOption, const VoiceSettings& settings)
{
    return !muteOption && settings.enabled;
}

} // namespace speech
