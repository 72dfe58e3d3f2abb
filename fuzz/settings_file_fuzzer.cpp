// SPDX-License-Identifier: GPL-3.0-or-later
// tessellino.conf on any bytes: read without a crash, and every value the voice takes
// from it within its range.
#include "game/boardsettings.h"
#include "speech/voicesettings.h"
#include "toolkit/settingsfile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tk::SettingsFile file = tk::SettingsFile::parse({reinterpret_cast<const char*>(data), size});
    const speech::VoiceSettings voice = game::voiceSettingsOf(file);
    if (voice.rate < 80 || voice.rate > 450 || voice.language.isEmpty())
        __builtin_trap();
    if (const std::optional<int> number = file.integer(QStringLiteral("board/x"), -5, 5);
        number && (*number < -5 || *number > 5))
        __builtin_trap();
    return 0;
}
