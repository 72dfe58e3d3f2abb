// SPDX-License-Identifier: GPL-3.0-or-later
// tessellino.conf changed by the program, on any file and any values: read back, the
// file gives the values written, every other key keeps its value, and every line that
// gives no changed key is still there, in its order.
#include "toolkit/lines.h"
#include "toolkit/settingsfile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    tk::LineSplitter splitter(text);
    while (const auto line = splitter.next())
        lines.push_back(line->text);
    return lines;
}

// The keys of the program's settings and a few that files of other versions may hold.
const QString kKeys[] = {"voice/enabled", "voice/rate",           "voice/language", "board/animations",
                         "game/language", "game/different_words", "General/x",      "x",
                         "a b/c"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string original = input.ConsumeRandomLengthString(4096);
    tk::SettingsFile file = tk::SettingsFile::parse(original);
    const tk::SettingsFile before = tk::SettingsFile::parse(original);
    std::map<QString, std::optional<QString>> written;
    while (input.remaining_bytes() > 0) {
        const QString& key = kKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
        if (input.ConsumeBool()) {
            file.remove(key);
            written[key] = std::nullopt;
            continue;
        }
        // Any text that UTF-8 can hold.
        const std::string bytes = input.ConsumeRandomLengthString(64);
        const QString value = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        if (file.setValue(key, value))
            written[key] = value;
    }
    const tk::SettingsFile read = tk::SettingsFile::parse(file.text());
    for (const auto& [key, value] : written)
        if (read.value(key) != value)
            __builtin_trap();
    for (const QString& key : kKeys)
        if (!written.contains(key) && read.value(key) != before.value(key))
            __builtin_trap();
    // The lines of the original, in order, within the new file's lines: all but those
    // that may give a changed key.
    const auto mayGiveAChangedKey = [&](std::string_view line) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return false;
        const QString key = QString::fromUtf8(line.data(), static_cast<qsizetype>(equals)).trimmed();
        return std::any_of(written.begin(), written.end(),
                           [&](const auto& w) { return w.first.section(QLatin1Char('/'), -1) == key; });
    };
    const std::vector<std::string_view> after = linesOf(file.text());
    std::size_t at = 0;
    for (const std::string_view line : linesOf(original)) {
        if (mayGiveAChangedKey(line))
            continue;
        while (at < after.size() && after[at] != line)
            ++at;
        if (at == after.size())
            __builtin_trap();
        ++at;
    }
    return 0;
}
