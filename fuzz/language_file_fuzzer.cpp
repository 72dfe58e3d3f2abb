// SPDX-License-Identifier: GPL-3.0-or-later
// The language-file reader on any bytes, and the integer conversion on every value
// it gives for the keys a translation asks for.
#include "lang/inifile.h"
#include "lang/integer.h"
#include "toolkit/errors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const lang::IniFile ini = lang::IniFile::parse({reinterpret_cast<const char*>(data), size});
    for (const char* key : {"Principale.Esci.Caption", "Principale.Panel35.Caption", "Principale.Caption",
                            "Principale.ComboBox1.ItemHeight", "a", ""}) {
        const std::string value = ini.readString("Translations", key);
        if (value.size() > lang::IniFile::kMaxValueLength)
            __builtin_trap();
        try {
            lang::StrToInt(value);
        } catch (const tk::EConvertError&) {
        }
    }
    return 0;
}
