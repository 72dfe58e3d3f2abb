// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language chooser: the list of languages opened from the stripes, and the
// choice applied through the translator.

#include "language.h"

#include "toolkit/dropdown.h"

#include <QString>

namespace lang {

// Refills the chooser's list from the program folder's language list (its field keeps
// its text), then shows the chooser with its list open. A reading error leaves the
// entries read so far and does not show the chooser.
void openChooser(tk::DropDown& chooser, const QString& programFolder);

// Applies the language named by the chooser's field and hides the chooser; when the
// translation fails the chooser stays shown.
void applyChosenLanguage(tk::DropDown& chooser, TLanguage& translator, const QString& programFolder);

} // namespace lang
