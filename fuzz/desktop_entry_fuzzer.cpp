// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's menu entry for a personal copy's folder of any bytes: refused, or an
// entry whose Exec line reads back as exactly the game on that folder, with no line
// added: as many lines as the entry for a plain folder.
#include "pictures/programfolder.h"
#include "pictures/desktopentry.h"
#include "toolkit/filepath.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const QString folder = tk::decodeFilePath(bytes);
    const QString game = QStringLiteral("/usr/lib/tessellino/tessellino");
    QString error;
    static const qsizetype plainLines =
        manager::desktopEntryText(game, QStringLiteral("/home/maestra/tessellino/"), &error)
            .value_or(QString())
            .count(QLatin1Char('\n'));
    const std::optional<QString> text = manager::desktopEntryText(game, folder, &error);
    if (!text) {
        if (error.isEmpty())
            __builtin_trap();
        return 0;
    }
    const QByteArray entry = text->toUtf8();
    const std::optional<QString> exec = manager::desktopEntryValue(entry, QStringLiteral("Exec"));
    if (!exec)
        __builtin_trap();
    const std::optional<QStringList> command = manager::execArguments(*exec);
    if (!command || *command != QStringList{game, QStringLiteral("--folder"), folder})
        __builtin_trap();
    if (plainLines < 10 || entry.count('\n') != plainLines)
        __builtin_trap();
    return 0;
}
