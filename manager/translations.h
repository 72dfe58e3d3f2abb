// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace manager {

// Loads the manager's texts, and Qt's own for the standard dialogs, in the language
// of `locale` (the system's by default); English where there is no translation.
void loadTranslations(const QLocale& locale = QLocale::system());

} // namespace manager
