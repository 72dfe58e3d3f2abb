// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Three rules of the game are checked here in isolation: the layouts of the tiles, the match
// between a tile's caption and a picture's file name, and the choice between centring and
// stretching a picture.
TEST(TileLayouts, EachIsAPermutationOfTheTenTiles)
{
    for (const auto& layout : game::TileLayouts) {
        auto tiles = layout;
        // The sort works on a copy. A repeated or missing number then leaves some index i without
        // the value i + 1.
        std::sort(tiles.begin(), tiles.end());
        for (int i = 0; i < game::kWords; ++i)
            EXPECT_EQ(tiles[static_cast<std::size_t>(i)], i + 1);
    }
}

TEST(tileMatches, ComparesWithAsciiLettersAsCapitals)
{
    // The name's syllables are compared in sorted order, not in word order: pi\xF9[1]ma[2] matches
    // " MA PI\xF9", while " sa ca" fails on ca[1]sa[2].
    const tk::Collation collation{QLocale(QLocale::Italian, QLocale::Italy)};
    const struct {
        const char* tile;
        const char* name;
        bool match;
    } cases[] = {
        {" ca sa", "ca[1]sa[2].jpg", true},
        {" CA SA", "ca[1]sa[2].jpg", true},
        {" ca sa", "CA[1]SA[2].JPG", true},
        {" sa ca", "ca[1]sa[2].jpg", false},
        {" ca sa ", "ca[1]sa[2].jpg", false},
        {" MA PI\xF9", "pi\xF9[1]ma[2].jpg", true},
        {" MA PI\xD9", "pi\xF9[1]ma[2].jpg", false}, // an accented letter's case counts
        {"", "ca[1]sa[2].jpg", false},
        {"", "sole.jpg", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::tileMatches(c.tile, c.name, collation), c.match) << c.tile << " on " << c.name;
}

TEST(fitRule, CentresWhatFitsTheFrameAndStretchesWhatDoesNot)
{
    // One side over the frame is enough to stretch: 322 x 10 exceeds the width 321.
    const game::Fit centred{.stretch = false, .center = true};
    const game::Fit stretched{.stretch = true, .center = false};
    EXPECT_EQ(game::fitRule(321, 318, 321, 318), centred); // exactly the frame
    EXPECT_EQ(game::fitRule(320, 317, 321, 318), centred); // larger than the area inside the bevel
    EXPECT_EQ(game::fitRule(322, 10, 321, 318), stretched);
    EXPECT_EQ(game::fitRule(10, 319, 321, 318), stretched);
    EXPECT_EQ(game::fitRule(0, 0, 321, 318), centred);
}

} // namespace
