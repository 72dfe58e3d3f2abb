// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file of the program (tessellino.conf): "[section]" headers and
// "key=value" lines in UTF-8, as QSettings writes them in its INI format. The game
// reads it; the picture manager reads and changes it. This is the one reader and
// writer of the file.
//
// Read by hand rather than by QSettings: QSettings opens the file itself, blocking,
// so a FIFO or a device in its place would hang the program; here the bytes come from
// readRegularFile with its limits and only they are parsed. Written by hand too:
// QSettings writes the whole file again in its own order, dropping the teacher's
// comments, and writes through a symbolic link. Here a change touches only the line
// of its key, and the file is replaced in one step, never through a link.

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

class SettingsFile {
public:
    // The file at `path`; one that is missing, unreadable, no regular file or larger
    // than kMaxSettingsFileBytes has no values.
    static SettingsFile load(const QString& path);
    // Any bytes: lines that are not "[section]" or "key=value" are passed over.
    static SettingsFile parse(std::string_view bytes);

    // Values read where this file has none (an administrator's defaults beneath the
    // folder's own file). They are never written: text() stays this file's bytes.
    void setDefaults(const SettingsFile& defaults);

    // The value of "section/key" (compared exactly, as QSettings does), unquoted.
    std::optional<QString> value(const QString& sectionAndKey) const;
    // A value that QSettings would read as a boolean: true or false; else nothing.
    std::optional<bool> boolean(const QString& sectionAndKey) const;
    // A whole number within [lowest, highest]; else nothing.
    std::optional<int> integer(const QString& sectionAndKey, int lowest, int highest) const;

    // Changes. Each keeps every line that does not give the key's value byte for
    // byte, in its place: comments, blank lines, unknown keys, their order. A value
    // is written in quotes with backslash escapes where it would not read back as it
    // is (blanks at its ends, line breaks, a leading quote).
    // The key's first line (the one that counts) gets the value; a new key goes at
    // the end of its section, a new section at the end of the file. False, and
    // nothing changed, for a key that a settings file cannot hold ("=", a line break,
    // blanks at its ends, a name read as a comment or a section, or the section
    // "General", whose keys read as keys of no section).
    bool setValue(const QString& sectionAndKey, const QString& value);
    bool setBoolean(const QString& sectionAndKey, bool value);
    bool setInteger(const QString& sectionAndKey, int value);
    // Removes every line of the key.
    void remove(const QString& sectionAndKey);

    // The file's bytes, with the changes.
    const std::string& text() const { return text_; }

    static constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

private:
    void reparse();

    std::string text_;
    std::map<QString, QString> values_;
    std::map<QString, QString> defaults_;
};

// How writing a settings file went.
struct SettingsWrite {
    enum class Outcome {
        Written,
        Link,     // the name is a symbolic link: refused, its target untouched
        NotAFile, // a folder, a FIFO, a device: refused
        TooLarge, // larger than a settings file may be: refused, so as not to lose it
        Failed,   // `systemError` tells why; the old file is as it was
    };
    Outcome outcome = Outcome::Written;
    int systemError = 0;
    bool ok() const { return outcome == Outcome::Written; }
};

// Reads the settings file at `path` (none there: an empty one), lets `change` change
// it and writes it back in one step (tk::PendingFile), keeping the file's
// permissions. A read-only file is refused (EACCES), as is anything but a regular
// file or a missing one.
SettingsWrite changeSettingsFile(const QString& path, const std::function<void(SettingsFile&)>& change);

} // namespace tk
