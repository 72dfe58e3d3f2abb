// SPDX-License-Identifier: GPL-3.0-or-later
// tessellino --check's line for a picture of any name: one line, with no character a
// terminal acts on.
#include "pictures/consolecheck.h"
#include "toolkit/filepath.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString name =
        tk::displayFilePath(tk::decodeFilePath(std::string_view(reinterpret_cast<const char*>(data), size)));
    const QString line = manager::terminalText(name + QStringLiteral(": a problem"));
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029)
            __builtin_trap();
    }
    // Written as UTF-8, as the terminal gets it: no byte of a control character either.
    for (const char byte : line.toUtf8())
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f)
            __builtin_trap();
    return 0;
}
