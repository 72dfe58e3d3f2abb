// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

// A language file: an INI text of Windows-1252 bytes, read whole at once.
//
// Written by hand because no library reads this dialect the same way (QSettings
// has its own escapes, comma lists and %-codes): "[section]" headers and
// "key = value" lines; section and key names compared with a..z taken as capitals;
// blanks and tabs around names and values ignored; one pair of enclosing double or
// single quotes removed; values cut after 1023 characters. Where a section or a key
// stands twice, the first one counts. Lines end at CR, LF or CR LF.
class IniFile {
public:
    // A file that is missing, cannot be read or is no regular file has no entries;
    // one over tk::kMaxTextFileBytes throws EInOutError naming it and its size.
    static IniFile load(const QString& path);
    static IniFile parse(std::string_view bytes);

    // The value of `key` in `section`, or `fallback` where there is none.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;

    static constexpr std::size_t kMaxValueLength = 1023;

private:
    struct Entry {
        std::size_t section; // index into sections_
        std::string key;
        std::string value;
    };
    std::vector<std::string> sections_;
    std::vector<Entry> entries_;
};

} // namespace lang
