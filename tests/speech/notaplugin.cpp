// SPDX-License-Identifier: GPL-3.0-or-later
// A shared library with no plugin metadata, for soundmodule_test.cpp.
#include <cstdio>
#include <cstdlib>

namespace {

struct Trap {
    Trap()
    {
        std::fputs("FAIL: a library that is not the sound module was opened and run\n", stderr);
        std::abort();
    }
} trap;

} // namespace

extern "C" int tessellino_test_not_a_plugin()
{
    return 1;
}
