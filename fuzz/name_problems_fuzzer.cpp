// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's check of a picture name on any bytes: a name it calls ready is dealt
// by the game as spelt, and one the game deals as spelt is called ready.
#include "pictures/nameproblems.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    if (manager::nameProblems(name).empty() != manager::gameDealsAsSpelt(name))
        __builtin_trap();
    return 0;
}
