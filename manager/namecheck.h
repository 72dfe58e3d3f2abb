// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is wrong with a picture name, in the terms of the game's grammar: the name
// "far[1]fal[2]la[3].jpg" is right; the game still deals a faulty name, with
// whatever syllables the grammar draws from it, and these say how it goes wrong.

#include <string>
#include <string_view>
#include <vector>

namespace manager {

struct NameProblem {
    enum class Kind {
        NoMarkers,           // no syllable marker at all: no syllables, an empty tile
        MarkersOutOfOrder,   // markers not in ascending order
        MarkerRepeated,      // `marker` occurs more than once
        MarkerMissing,       // `marker` is missing before a later one
        TooManySyllables,    // a marker past [9]
        EmptySyllable,       // nothing before `marker`
        StrayCharacter,      // `text` ("[", "]" or a digit 1..9) outside a marker
        TextAfterLastMarker, // `text` follows the last marker, on no tile
        ExtensionNotSmall,   // `text` is the extension, not ".jpg" in small letters
    };
    Kind kind;
    int marker = 0;
    std::string text; // Windows-1252, as in the name

    bool operator==(const NameProblem&) const = default;
};

// The problems of the PictureName `pictureName` (Windows-1252), in the order they
// stand in the name; none for a well-formed name.
std::vector<NameProblem> nameProblems(std::string_view pictureName);

} // namespace manager
