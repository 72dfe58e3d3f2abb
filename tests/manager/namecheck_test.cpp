// SPDX-License-Identifier: GPL-3.0-or-later
#include "manager/namecheck.h"
#include "manager/wordname.h"

#include <gtest/gtest.h>

namespace {

using manager::NameProblem;
using Kind = NameProblem::Kind;

// One row of the grammar table: a picture name as raw bytes and the complete list of problems
// nameProblems must return for it. An empty list means the name is well-formed.
struct NameCase {
    const char* name; // Windows-1252
    // The order counts as well as the content, because whole vectors are compared: "casa1.jpg"
    // must give NoMarkers first and the stray "1" second.
    std::vector<NameProblem> problems;
};

class NameProblems : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameProblems, SayHowTheGrammarGoesWrong)
{
    EXPECT_EQ(manager::nameProblems(GetParam().name), GetParam().problems) << GetParam().name;
}

// Nine syllables pass and a tenth is refused, with 10 as the number reported. MarkerMissing
// carries the marker that is absent: 1 for "ca[2]sa[3].jpg", 2 for "ca[1]sa[3].jpg". In "f\xE8[2]"
// the bracket ends the hex escape; a letter from a to f there would be swallowed by it.
INSTANTIATE_TEST_SUITE_P(
    Table, NameProblems,
    ::testing::Values(NameCase{"far[1]fal[2]la[3].jpg", {}}, NameCase{"caf[1]f\xE8[2].jpg", {}},
                      NameCase{"a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9].jpg", {}},
                      NameCase{"sole.jpg", {{Kind::NoMarkers, 0, {}}}},
                      NameCase{"casa1.jpg", {{Kind::NoMarkers, 0, {}}, {Kind::StrayCharacter, 0, "1"}}},
                      NameCase{"sa[2]po[1].jpg", {{Kind::MarkersOutOfOrder, 0, {}}}},
                      NameCase{"ma[1]ma[1].jpg", {{Kind::MarkerRepeated, 1, {}}}},
                      NameCase{"ca[2]sa[3].jpg", {{Kind::MarkerMissing, 1, {}}}},
                      NameCase{"ca[1]sa[3].jpg", {{Kind::MarkerMissing, 2, {}}}},
                      NameCase{"a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9]j[10].jpg",
                               {{Kind::TooManySyllables, 10, {}}}},
                      NameCase{"[1]ca[2].jpg", {{Kind::EmptySyllable, 1, {}}}},
                      NameCase{"ca[1][2].jpg", {{Kind::EmptySyllable, 2, {}}}},
                      NameCase{"tre3[1].jpg", {{Kind::StrayCharacter, 0, "3"}}},
                      NameCase{"ca[1]s]a[2].jpg", {{Kind::StrayCharacter, 0, "]"}}},
                      NameCase{"ca[1]sa[2]x.jpg", {{Kind::TextAfterLastMarker, 0, "x"}}},
                      NameCase{"CA[1]SA[2].JPG", {{Kind::ExtensionNotSmall, 0, ".JPG"}}}));

struct WordCase {
    const char* typed;
    manager::WordName::Error error;
    const char* fileName; // when there is no error
};

class TypedWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(TypedWords, MakeAValidNameOrSayWhyNot)
{
    // The table is UTF-8 text, unlike the Windows-1252 names above, so it has to be decoded before
    // the call.
    const manager::WordName name = manager::pictureNameForWord(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(name.error, GetParam().error) << GetParam().typed;
    // A refused word has no name to compare, so the empty fileName in those rows is never looked
    // at.
    if (name.ok()) {
        EXPECT_EQ(name.fileName, QString::fromUtf8(GetParam().fileName));
        // Ties the two halves together: what pictureNameForWord builds must pass the same checker
        // that judges names found in the folder.
        EXPECT_TRUE(manager::nameProblems(name.pictureName).empty()) << "a name made here is well-formed";
    }
}

using E = manager::WordName::Error;
// Runs of blanks count as one separator and blanks at the ends are dropped, but a hyphen promises
// a syllable on both sides: "far--la", "-far-la" and "far-la-" are all refused as EmptySyllable.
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
    // The emoji takes two UTF-16 units in a QString. Reporting a single unit would hand the user
    // half a character.
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("ca-sa-😀")).offending, QStringLiteral("😀"));
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("ro\u00ADsa")).offending, QStringLiteral("\u00AD"));
    EXPECT_EQ(manager::pictureNameForWord(QStringLiteral("жу-к")).offending, QStringLiteral("ж"));
}

TEST(GameTexts, AreWhatTheGameDealsAndShows)
{
    // The tile holds the syllables sorted, so "fal" comes before "far", while the word joins them
    // in marker order.
    const manager::GameTexts texts = manager::gameTextsOf("far[1]fal[2]la[3].jpg");
    EXPECT_EQ(texts.tile, "FAL FAR LA");
    EXPECT_EQ(texts.word, "FARFALLA");
    EXPECT_EQ(texts.hint, "f_____");
    // A faulty name shows its faulty tile: two empty syllables before "sa".
    EXPECT_EQ(manager::gameTextsOf("ca[2]sa[3].jpg").tile, " SA");
    EXPECT_EQ(manager::typedWordOf("far[1]fal[2]la[3].jpg"), "far-fal-la");
    // A file name holds at most 255 bytes.
    EXPECT_EQ(manager::pictureNameForWord(QString(245, QLatin1Char('a')) + QStringLiteral("-b")).error,
              manager::WordName::Error::TooLong);
    // 244 letters, "[1]", "b", "[2]" and ".jpg" make 244 + 3 + 1 + 3 + 4 = 255 bytes, which just
    // fits. One more letter makes 256 and gives TooLong.
    EXPECT_TRUE(manager::pictureNameForWord(QString(244, QLatin1Char('a')) + QStringLiteral("-b")).ok());
}

} // namespace
