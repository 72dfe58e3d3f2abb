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
        ZeroInMarker,        // `text` ("[01]") is a marker for `marker` with a 0 in it
        JpgInsideName,       // ".jpg" stands before the end: the solved word ends there
        GameReadsOtherwise,  // the game deals it otherwise: `text` is its solved word
    };
    Kind kind;
    int marker = 0;
    std::string text; // Windows-1252, as in the name

    bool operator==(const NameProblem&) const = default;
};

// The problems of the PictureName `pictureName` (Windows-1252), in the order they
// stand in the name; none for a well-formed name. A name without problems is one the
// game deals as spelt: the game's own grammar functions, asked last, find the tile of
// exactly its syllables, none empty, and the solved word their concatenation.
std::vector<NameProblem> nameProblems(std::string_view pictureName);

// Whether the game's grammar deals `pictureName` as the word it spells: its syllables
// none empty, the name nothing but each syllable followed by its marker [1], [2] …
// and ".jpg", and the solved word in either case their concatenation.
bool gameDealsAsSpelt(std::string_view pictureName);

} // namespace manager
