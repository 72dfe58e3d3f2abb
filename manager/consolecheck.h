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
// folder cannot be read goes to `errors`.
CheckStatus checkFolder(const QString& programFolder, QTextStream& out, QTextStream& errors);

} // namespace manager
