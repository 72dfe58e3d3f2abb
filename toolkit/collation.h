// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCollator>
#include <string_view>

namespace tk {

// The alphabetical order of the user's locale, without regard to letter case, in
// which accented letters sort with their base letters.
class Collation {
public:
    // The order of `locale`, or of the system's locale.
    explicit Collation(const QLocale& locale);
    Collation();
    // < 0, 0 or > 0, as a comes before, with or after b.
    int compare(std::string_view a, std::string_view b) const;
    bool before(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }
    // The key that sorts `text` in this order: made once, compared many times.
    QCollatorSortKey sortKey(const QString& text) const { return collator_.sortKey(text); }

    // The locale used: the system's own, unless that one collates by code point
    // (C and POSIX), where Italian, the game's language, takes its place.
    static QLocale collationLocale(const QLocale& system);

private:
    QCollator collator_;
};

} // namespace tk
