// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop entries (the freedesktop.org desktop entry format) as the manager writes
// them for the teacher's own copy, and read back the way a desktop reads them, so
// that what is written is checked before the menu is said to use it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace manager {

// The Exec value that starts `arguments` (the program first): each argument quoted,
// with the characters the format reserves escaped and "%" doubled, then written as a
// string value. Nothing, and `error` says why, when an argument holds what an entry
// cannot hold: a control character (a newline would start a line of its own) or bytes
// that are not UTF-8.
std::optional<QString> execValue(const QStringList& arguments, QString* error);

// The arguments of an Exec value as it stands in the entry: its string escapes undone,
// then split and unquoted as a desktop splits them; nothing when the value is
// malformed or holds a field code.
std::optional<QStringList> execArguments(const QString& value);

// The value of `key` in the group "[Desktop Entry]" of the entry `text`, as it stands
// there; nothing when it is not there exactly once or a line of the entry is neither a
// group, a comment nor "key=value" of printable characters.
std::optional<QString> desktopEntryValue(const QByteArray& text, const QString& key);

} // namespace manager
