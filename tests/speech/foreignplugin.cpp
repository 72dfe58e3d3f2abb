// SPDX-License-Identifier: GPL-3.0-or-later
// Files that look like the sound module and are not it, for soundmodule_test.cpp: a
// plugin of another program, one that needs a symbol nothing provides, and one used
// only as a copy marked as built with another Qt. None may ever run: opening one runs
// its initialiser, which ends the test process.
#include "speech/soundmodule.h"

#include <QObject>
#include <QtPlugin>

#include <cstdio>
#include <cstdlib>

#ifndef FOREIGN_PLUGIN_IID
#define FOREIGN_PLUGIN_IID TESSELLINO_SOUND_MODULE_IID
#endif

#ifdef FOREIGN_PLUGIN_MISSING_SYMBOL
extern "C" void tessellino_test_symbol_nowhere();
#endif

namespace {

struct Trap {
    Trap()
    {
#ifdef FOREIGN_PLUGIN_MISSING_SYMBOL
        tessellino_test_symbol_nowhere();
#endif
        std::fputs("FAIL: a file that is not the sound module was opened and run\n", stderr);
        std::abort();
    }
} trap;

} // namespace

class ForeignPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FOREIGN_PLUGIN_IID)
};

#include "foreignplugin.moc"
