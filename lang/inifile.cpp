// SPDX-License-Identifier: GPL-3.0-or-later
#include "inifile.h"

#include "languagelist.h"

#include "toolkit/errors.h"
#include "toolkit/filepath.h"
#include "toolkit/filereader.h"
#include "toolkit/lines.h"
#include "toolkit/text.h"

#include <algorithm>

namespace lang {

namespace {
// Parses an INI text into two flat lists, section names and entries that carry the index of their
// section, and answers lookups from them. load reads the file and hands its bytes to parse;
// readString then searches from the front, which is why the first of two equal names wins.
std::string_view trimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view unquote(std::string_view value)
{
    // At least two characters are needed, or a lone quote would count as both ends of a pair.
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
        return value.substr(1, value.size() - 2);
    return value;
}
} // namespace

IniFile IniFile::load(const QString& path)
{
    const tk::WholeFile file = tk::readRegularFile(path, tk::kMaxTextFileBytes);
    if (file.outcome == tk::WholeFile::Outcome::TooLarge)
        throw tk::EInOutError(
            tk::fileTooLargeMessage(QStringLiteral("Language file"), path, file.size, tk::kMaxTextFileBytes),
            kFileTooLargeCode);
    // An empty IniFile makes every readString return its fallback, so callers need no separate
    // check for a missing file.
    if (!file.ok())
        return {};
    return parse(file.bytes);
}

IniFile IniFile::parse(std::string_view bytes)
{
    IniFile ini;
    bool inSection = false;
    tk::LineSplitter lines(bytes);
    while (const auto next = lines.next()) {
        const std::string_view line = trimBlanks(next->text);
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // A header without "]" is skipped, and the lines after it still belong to the section
            // before.
            const std::size_t close = line.find(']');
            if (close != std::string_view::npos) {
                // A repeated header gets an index of its own, so its entries do not merge into the
                // earlier section and readString does not reach them.
                ini.sections_.emplace_back(trimBlanks(line.substr(1, close - 1)));
                inSection = true;
            }
            continue;
        }
        // The first "=" splits the line: "a=b=c" has the key "a" and the value "b=c". Lines before
        // the first header are dropped.
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string_view::npos)
            continue;
        // Trimmed first, then unquoted, so blanks inside the quotes survive.
        std::string value(unquote(trimBlanks(line.substr(equals + 1))));
        if (value.size() > kMaxValueLength)
            value.resize(kMaxValueLength);
        // The index cannot wrap below zero, because inSection is set only after a section has been
        // added.
        ini.entries_.push_back(
            {ini.sections_.size() - 1, std::string(trimBlanks(line.substr(0, equals))), std::move(value)});
    }
    return ini;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const
{
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const std::string& name) {
        return tk::sameTextAscii(name, section);
    });
    if (found == sections_.end())
        return std::string(fallback);
    const auto sectionIndex = static_cast<std::size_t>(found - sections_.begin());
    // parse stored the keys trimmed, so a wanted key with outer blanks could not match unless
    // trimmed too.
    const std::string_view wanted = trimBlanks(key);
    for (const Entry& entry : entries_)
        if (entry.section == sectionIndex && tk::sameTextAscii(entry.key, wanted))
            return entry.value;
    return std::string(fallback);
}

} // namespace lang
