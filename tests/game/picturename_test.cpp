// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/picturename.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

struct NameCase {
    const char* name;
    Strings syllables;
    const char* sorted;
    const char* capitals;
    const char* small;
};

const NameCase kNames[] = {
    {"ca[1]sa[2].jpg", {"ca", "sa"}, " ca sa", "CASA", "casa"},
    {"sa[1]po[2]ne[3].jpg", {"sa", "po", "ne"}, " ne po sa", "SAPONE", "sapone"},
    {"lu[1]na[2].jpg", {"lu", "na"}, " lu na", "LUNA", "luna"},
    // Extension in capitals: listed, but ".jpg" is searched with its case.
    {"CA[1]SA[2].JPG", {"CA", "SA"}, " CA SA", "CASA.JPG", "casa.jpg"},
    // No digit at all: no syllables.
    {"sole.jpg", {}, "", "SOLE", "sole"},
    // A digit 1 without "[1]": syllable 1 is the whole name.
    {"casa1.jpg", {"casa1.jpg"}, " casa1.jpg", "CASA", "casa"},
    // Markers from "[2]": no syllable 1, an empty syllable 2.
    {"ca[2]sa[3].jpg", {"", "sa"}, "  sa", "CASA", "casa"},
    // A digit in the word without its marker.
    {"tre3[1].jpg", {"tre3", ""}, "  tre3", "TRE", "tre"},
    // The marker before is there, its own is not: the syllable runs to the end.
    {"a3[1]b[2].jpg", {"a3", "b", ".jpg"}, " .jpg a3 b", "AB", "ab"},
    // More than nine syllables: the tenth is on no tile, its 0 stays in the word.
    {"a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9]j[10].jpg",
     {"a", "b", "c", "d", "e", "f", "g", "h", "i"},
     " a b c d e f g h i",
     "ABCDEFGHIJ0",
     "abcdefghij0"},
    // Repeated syllables stay.
    {"ma[1]ma[2].jpg", {"ma", "ma"}, " ma ma", "MAMA", "mama"},
    // A marker that stands twice counts at its first occurrence.
    {"a[1]b[1]c[2].jpg", {"a", "b[1]c"}, " a b[1]c", "ABC", "abc"},
    // Accented letters sort with their base letters and keep their case.
    {"pi\xF9[1]ma[2].jpg", {"pi\xF9", "ma"}, " ma pi\xF9", "PI\xF9MA", "pi\xF9ma"},
    {"\xE8[1]zo[2]f[3].jpg", {"\xE8", "zo", "f"}, " \xE8 f zo", "\xE8ZOF", "\xE8zof"},
    {"Ca[1]ca[2].jpg", {"Ca", "ca"}, " Ca ca", "CACA", "caca"},
    // The digit 0 stays, everything else of the markers goes.
    {"a0[1]b[2].jpg", {"a0", "b"}, " a0 b", "A0B", "a0b"},
    {"", {}, "", "", ""},
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << c.name << '"';
}

class PictureNameGrammar : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureNameGrammar, GivesSyllablesSortedTextAndDisplayWord)
{
    const NameCase& c = GetParam();
    const tk::Collation collation{QLocale(QLocale::Italian, QLocale::Italy)};
    EXPECT_EQ(game::Syllables(c.name), c.syllables);
    EXPECT_EQ(game::SortedSyllableText(c.name, collation), c.sorted);
    EXPECT_EQ(game::DisplayWord(c.name, true), c.capitals);
    EXPECT_EQ(game::DisplayWord(c.name, false), c.small);
}

INSTANTIATE_TEST_SUITE_P(Names, PictureNameGrammar, ::testing::ValuesIn(kNames));

TEST(TextRoutines, FindTheFirstMarkerAndTheLastLetter)
{
    EXPECT_EQ(game::TextBefore("ca[1]sa[1]", "[1]"), "ca");
    EXPECT_EQ(game::TextBefore("[1]sa", "[1]"), "");
    EXPECT_EQ(game::TextBefore("casa", "[1]"), "casa");
    EXPECT_EQ(game::TextAfter("ca[1]sa[1]x", "[1]"), "sa[1]x");
    EXPECT_EQ(game::TextAfter("ca[1]", "[1]"), "");
    EXPECT_EQ(game::TextAfter("casa", "[1]"), "");
    EXPECT_EQ(game::TextAfter("x" + std::string(300, 'a'), "x").size(), 255u);
    EXPECT_EQ(game::LastPos('1', "a1b1"), 4u);
    EXPECT_EQ(game::LastPos('1', ""), 0u);
    EXPECT_EQ(game::LastPos('2', "a1b1"), 0u);
    EXPECT_EQ(game::RemoveLetter('[', "[a[[b["), "ab");
}

TEST(Hint, IsTheFirstCharacterFollowedByFiveUnderscores)
{
    EXPECT_EQ(game::Hint("me[1]la[2].jpg"), "m_____");
    EXPECT_EQ(game::Hint("\xE8[1].jpg"), "\xE8_____");
    EXPECT_EQ(game::Hint("[1]a.jpg"), "[_____");
    EXPECT_EQ(game::Hint(""), "_____");
}

} // namespace
