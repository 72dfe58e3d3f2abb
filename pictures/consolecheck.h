// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a program folder for the command line (tessellino --check), for a
// school's IT: the pictures examined exactly as the manager's table examines them.

#include <QString>
#include <QTextStream>

namespace manager {

// The exit status of the check.
enum CheckStatus { AllReady = 0, SomeWithProblems = 1, FolderUnreadable = 2 };

// Examines the pictures of `programFolder` and writes one line per picture with
// problems (its file name, then its problems) and a summary line to `out`; why the
// folder cannot be read goes to `errors`. A folder without pictures is a problem: the
// game cannot deal from it. The pictures are examined in one pass and only their
// words kept, so a folder of any size takes little memory.
// `text` for a terminal: control characters (C0, DEL, C1, the line and paragraph
// separators) written as escapes ("\x1b", "\r", "\n"), and "\" as "\\", so that a
// name can neither act on the terminal nor break or overwrite its line.
QString terminalText(const QString& text);

CheckStatus checkFolder(const QString& programFolder, QTextStream& out, QTextStream& errors);

} // namespace manager
