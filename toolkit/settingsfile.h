// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file of the program (tessellino.conf): "[section]" headers and
// "key=value" lines in UTF-8, as QSettings writes them in its INI format.
//
// Read by hand rather than by QSettings: QSettings opens the file itself, blocking,
// so a FIFO or a device in its place would hang the program; here the bytes come from
// readRegularFile with its limits and only they are parsed.

#include <QString>

#include <map>
#include <optional>
#include <string_view>

namespace tk {

class SettingsFile {
public:
    // The file at `path`; one that is missing, unreadable, no regular file or larger
    // than kMaxSettingsFileBytes has no values.
    static SettingsFile load(const QString& path);
    // Any bytes: lines that are not "[section]" or "key=value" are passed over.
    static SettingsFile parse(std::string_view bytes);

    // The value of "section/key" (compared exactly, as QSettings does), unquoted.
    std::optional<QString> value(const QString& sectionAndKey) const;
    // A value that QSettings would read as a boolean: true or false; else nothing.
    std::optional<bool> boolean(const QString& sectionAndKey) const;
    // A whole number within [lowest, highest]; else nothing.
    std::optional<int> integer(const QString& sectionAndKey, int lowest, int highest) const;

    static constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

private:
    std::map<QString, QString> values_;
};

} // namespace tk
