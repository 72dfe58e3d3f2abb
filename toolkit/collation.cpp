// SPDX-License-Identifier: GPL-3.0-or-later
#include "collation.h"

#include "text.h"

namespace tk {

// Orders Windows-1252 texts by a locale's collation, ignoring case; collationLocale settles the
// locale before the collator is built from it.
QLocale Collation::collationLocale(const QLocale& system)
{
    if (system.language() == QLocale::C || system.name() == QLatin1String("C"))
        return QLocale(QLocale::Italian, QLocale::Italy);
    return system;
}

Collation::Collation(const QLocale& locale) : collator_(collationLocale(locale))
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

Collation::Collation() : Collation(QLocale::system()) {}

int Collation::compare(std::string_view a, std::string_view b) const
{
    // Empty texts are settled without the collator and come first: "" against "a" gives 0 - 1 =
    // -1, two empty ones give 0.
    if (a.empty() || b.empty())
        return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
    return collator_.compare(fromWindows1252(a), fromWindows1252(b));
}

} // namespace tk
