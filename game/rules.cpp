// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules.h"

#include "picturename.h"
#include "toolkit/text.h"

namespace game {

std::string ApplyLetterCase(std::string_view text, bool capitals)
{
    return capitals ? tk::ToCapitals(text) : tk::ToSmallLetters(text);
}

bool tileMatches(std::string_view tileText, std::string_view pictureName, const tk::Collation& collation)
{
    return tk::ToCapitals(tileText) == tk::ToCapitals(SortedSyllableText(pictureName, collation));
}

Fit fitRule(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight)
{
    if (pictureWidth <= frameWidth && pictureHeight <= frameHeight)
        return {.stretch = false, .center = true};
    return {.stretch = true, .center = false};
}

} // namespace game
