// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the program folder that Tessellino finds for itself, as the file system's
// bytes; a test copies it under a folder whose name is not UTF-8 and runs it there.
#include "game/picturebank.h"
#include "toolkit/filepath.h"

#include <cstdio>

int main()
{
    const QByteArray folder = tk::encodeFilePath(game::ProgramFolder(tk::executableFilePath()));
    std::fwrite(folder.constData(), 1, static_cast<std::size_t>(folder.size()), stdout);
    return 0;
}
