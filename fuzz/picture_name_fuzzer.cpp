// SPDX-License-Identifier: GPL-3.0-or-later
// The grammar of picture names on any file name: the name as listed, its syllables,
// its tile, its solved word and its hint.
#include "game/picturebank.h"
#include "game/picturename.h"
#include "game/rules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const tk::Collation collation;
    const std::string name = game::pictureNameOf({reinterpret_cast<const char*>(data), size});
    if (game::Syllables(name).size() > 9)
        __builtin_trap();
    const std::string tile = game::SortedSyllableText(name, collation);
    // The tile of a word always solves its own row.
    if (!game::tileMatches(tile, name, collation))
        __builtin_trap();
    game::DisplayWord(name, true);
    game::DisplayWord(name, false);
    game::Hint(name);
    return 0;
}
