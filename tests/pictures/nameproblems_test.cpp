// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/nameproblems.h"
#include "pictures/wordname.h"

#include "game/picturename.h"
#include "game/rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using manager::NameProblem;
using Kind = NameProblem::Kind;

struct NameCase {
    const char* name; // Windows-1252
    std::vector<NameProblem> problems;
};

class NameProblems : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameProblems, SayHowTheGrammarGoesWrong)
{
    EXPECT_EQ(manager::nameProblems(GetParam().name), GetParam().problems) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameProblems,
    ::testing::Values(
        NameCase{"far[1]fal[2]la[3].jpg", {}}, NameCase{"caf[1]f\xE8[2].jpg", {}},
        NameCase{"a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9].jpg", {}},
        NameCase{"sole.jpg", {{Kind::NoMarkers, 0, {}}}},
        NameCase{"casa1.jpg", {{Kind::NoMarkers, 0, {}}, {Kind::StrayCharacter, 0, "1"}}},
        NameCase{"sa[2]po[1].jpg", {{Kind::MarkersOutOfOrder, 0, {}}}},
        NameCase{"ma[1]ma[1].jpg", {{Kind::MarkerRepeated, 1, {}}}},
        NameCase{"ca[2]sa[3].jpg", {{Kind::MarkerMissing, 1, {}}}},
        NameCase{"ca[1]sa[3].jpg", {{Kind::MarkerMissing, 2, {}}}},
        NameCase{"a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9]j[10].jpg", {{Kind::TooManySyllables, 10, {}}}},
        NameCase{"[1]ca[2].jpg", {{Kind::EmptySyllable, 1, {}}}},
        NameCase{"ca[1][2].jpg", {{Kind::EmptySyllable, 2, {}}}},
        NameCase{"tre3[1].jpg", {{Kind::StrayCharacter, 0, "3"}}},
        NameCase{"ca[1]s]a[2].jpg", {{Kind::StrayCharacter, 0, "]"}}},
        NameCase{"ca[1]sa[2]x.jpg", {{Kind::TextAfterLastMarker, 0, "x"}}},
        NameCase{"CA[1]SA[2].JPG", {{Kind::ExtensionNotSmall, 0, ".JPG"}}},
        NameCase{"so[01]le[02].jpg", {{Kind::ZeroInMarker, 1, "[01]"}, {Kind::ZeroInMarker, 2, "[02]"}}},
        NameCase{"ca[1].jpgsa[2].jpg", {{Kind::JpgInsideName, 0, {}}}}, NameCase{"ca0[1]sa[2].jpg", {}}));

// What the game deals for `name`, read with its own grammar functions: ready means the
// tile holds exactly the syllables, none empty, the name is nothing but the syllables
// with their markers and ".jpg", and the solved word is their concatenation.
bool dealtAsSpelt(const std::string& name)
{
    const std::vector<std::string> syllables = game::Syllables(name);
    std::string rebuilt;
    std::string word;
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        if (syllables[i].empty())
            return false;
        rebuilt += syllables[i] + '[' + static_cast<char>('1' + i) + ']';
        word += syllables[i];
    }
    const tk::Collation collation;
    std::vector<std::string> sorted = syllables;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::string& a, const std::string& b) { return collation.before(a, b); });
    std::string tile;
    for (const std::string& syllable : sorted)
        tile += ' ' + syllable;
    return !syllables.empty() && rebuilt + ".jpg" == name &&
           game::SortedSyllableText(name, collation) == tile &&
           game::DisplayWord(name, true) == game::ApplyLetterCase(word, true) &&
           game::DisplayWord(name, false) == game::ApplyLetterCase(word, false);
}

// Names made of the pieces teachers and file managers produce, seeded so that a
// failure comes back the same; the manager calls exactly those ready that the game
// deals as spelt, and says why in its own words, not by the game's reading alone.
TEST(NameProblems, ReadyExactlyWhenTheGameDealsTheNameAsSpelt)
{
    const char* pieces[] = {"ca",   "sa",  "A",    "è",    "0",   "1",       "9",      " ",
                            ".",    "[",   "]",    "[1]",  "[2]", "[3]",     "[9]",    "[01]",
                            "[10]", "[0]", ".jpg", ".JPG", "jpg", "[1].jpg", "[2].jpg"};
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 8);
    int ready = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string name;
        for (int n = length(random); n > 0; --n)
            name += pieces[piece(random)];
        const std::vector<NameProblem> problems = manager::nameProblems(name);
        ASSERT_EQ(problems.empty(), dealtAsSpelt(name)) << name;
        ASSERT_TRUE(problems.empty() || problems.front().kind != Kind::GameReadsOtherwise)
            << name << ": a problem without words of its own";
        ready += problems.empty();
    }
    EXPECT_GT(ready, 100) << "the names hold ready ones too";
}

struct WordCase {
    const char* typed;
    manager::WordName::Error error;
    const char* fileName; // when there is no error
};

class TypedWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(TypedWords, MakeAValidNameOrSayWhyNot)
{
    const manager::WordName name = manager::pictureNameForWord(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(name.error, GetParam().error) << GetParam().typed;
    if (name.ok()) {
        EXPECT_EQ(name.fileName, QString::fromUtf8(GetParam().fileName));
        EXPECT_TRUE(manager::nameProblems(name.pictureName).empty()) << "a name made here is well-formed";
    }
}

using E = manager::WordName::Error;
INSTANTIATE_TEST_SUITE_P(
    Table, TypedWords,
    ::testing::Values(
        WordCase{"far-fal-la", E::None, "far[1]fal[2]la[3].jpg"},
        WordCase{"  far fal   la ", E::None, "far[1]fal[2]la[3].jpg"},
        WordCase{"far - fal-la", E::None, "far[1]fal[2]la[3].jpg"},
        WordCase{"caf-fè", E::None, "caf[1]fè[2].jpg"}, WordCase{"l'a-pe", E::None, "l'a[1]pe[2].jpg"},
        WordCase{"re", E::None, "re[1].jpg"}, WordCase{"CA-SA", E::None, "CA[1]SA[2].jpg"},
        WordCase{"", E::Empty, ""}, WordCase{" - ", E::EmptySyllable, ""},
        WordCase{"far--la", E::EmptySyllable, ""}, WordCase{"-far-la", E::EmptySyllable, ""},
        WordCase{"far-la-", E::EmptySyllable, ""}, WordCase{"ca[1]-sa", E::ForbiddenCharacter, ""},
        WordCase{"ca/sa", E::ForbiddenCharacter, ""}, WordCase{"ca\\sa", E::ForbiddenCharacter, ""},
        WordCase{"ca-sa2", E::ForbiddenCharacter, ""}, WordCase{"ca.jpg-sa", E::ForbiddenCharacter, ""},
        WordCase{"ca\tsa", E::None, "ca[1]sa[2].jpg"}, WordCase{"ca\x01sa", E::ForbiddenCharacter, ""},
        WordCase{"жу-к", E::NotWindows1252, ""}, WordCase{"ca-sa-😀", E::NotWindows1252, ""},
        WordCase{"a-b-c-d-e-f-g-h-i", E::None, "a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9].jpg"},
        WordCase{"a-b-c-d-e-f-g-h-i-j", E::TooManySyllables, ""},
        // Decomposed, as a Mac types and pastes it: the same word as "caf-fè".
        WordCase{"caf-fe\u0300", E::None, "caf[1]fè[2].jpg"},
        // A no-break space parts syllables as a blank does; invisible characters are refused.
        WordCase{"ro\u00A0sa", E::None, "ro[1]sa[2].jpg"}, WordCase{"ro\u00ADsa", E::ForbiddenCharacter, ""},
        WordCase{"ro\u200Bsa", E::ForbiddenCharacter, ""}));

TEST(TypedWords, ARefusalNamesTheWholeCharacter)
{
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("ca-sa-😀")).offending, QStringLiteral("😀"));
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("ro\u00ADsa")).offending, QStringLiteral("\u00AD"));
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("жу-к")).offending, QStringLiteral("жук"));
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("ca[1]-sa.2")).offending, QStringLiteral("[1].2"));
}

TEST(GameTexts, AreWhatTheGameDealsAndShows)
{
    const manager::GameTexts texts = manager::gameTextsOf("far[1]fal[2]la[3].jpg");
    EXPECT_EQ(texts.tile, "FAL FAR LA");
    EXPECT_EQ(texts.word, "FARFALLA");
    EXPECT_EQ(texts.hint, "F_____");
    // A faulty name shows its faulty tile: two empty syllables before "sa".
    EXPECT_EQ(manager::gameTextsOf("ca[2]sa[3].jpg").tile, " SA");
    EXPECT_EQ(manager::typedWordOf("far[1]fal[2]la[3].jpg"), "far-fal-la");
    // At most 40 letters, hyphens and blanks aside, well within the 255 bytes of a file
    // name whatever the letters; more are refused before anything else is looked at.
    EXPECT_TRUE(manager::pictureNameForWord(QString(39, QLatin1Char('a')) + QStringLiteral("-b")).ok());
    const manager::WordName tooLong =
        manager::pictureNameForWord(QString(40, QLatin1Char('a')) + QStringLiteral(" b"));
    EXPECT_EQ(tooLong.error, manager::WordName::Error::TooManyLetters);
    EXPECT_EQ(tooLong.letters, 41);
    EXPECT_TRUE(manager::pictureNameForWord(QString(40, QChar(u'ß'))).ok());
    EXPECT_EQ(manager::pictureNameForWord(QString(41, QChar(u'ж'))).error,
              manager::WordName::Error::TooManyLetters);
}

} // namespace
