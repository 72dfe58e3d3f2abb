// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfixture.h"

#include "game/rules.h"
#include "toolkit/text.h"

#include <QFile>
#include <map>

namespace {

// Plays the game on the real window with scripted random numbers: ten picture indices and then a
// layout make up one deal. Panels 1 to 10 are the tiles, 11 to 20 the rows to solve, 21 to 30 the
// keys, 31 the hint, 33 the count and 35 the play button. A row is solved when the caption of the
// tile dropped on it equals the row's key. In the file names here, the bracketed numbers give the
// order of the syllables, and failures of a deal or a hover arrive in reports.
const std::vector<std::string> kTenWords = {
    "ca[1]sa[2].jpg", "so[1]le[2].jpg",  "lu[1]na[2].jpg", "me[1]la[2].jpg",  "pe[1]ra[2].jpg",
    "u[1]va[2].jpg",  "gat[1]to[2].jpg", "ca[1]ne[2].jpg", "fio[1]re[2].jpg", "ba[1]na[2]na[3].jpg",
};

// What the board shows of each word: its tile (the syllables in alphabetical order,
// each after a blank, in capitals) and its solved word.
struct Shown {
    std::string tile;
    std::string word;
};
// Written out by hand rather than computed, so the game's own rules are not used to check
// themselves. For me[1]la[2] the tile sorts LA before ME, while the numbers give MELA.
const std::map<std::string, Shown> kShown = {
    {"ca[1]sa[2].jpg", {" CA SA", "CASA"}},    {"so[1]le[2].jpg", {" LE SO", "SOLE"}},
    {"lu[1]na[2].jpg", {" LU NA", "LUNA"}},    {"me[1]la[2].jpg", {" LA ME", "MELA"}},
    {"pe[1]ra[2].jpg", {" PE RA", "PERA"}},    {"u[1]va[2].jpg", {" U VA", "UVA"}},
    {"gat[1]to[2].jpg", {" GAT TO", "GATTO"}}, {"ca[1]ne[2].jpg", {" CA NE", "CANE"}},
    {"fio[1]re[2].jpg", {" FIO RE", "FIORE"}}, {"ba[1]na[2]na[3].jpg", {" BA NA NA", "BANANA"}},
};

// The tests fill the picture folder before open(), because the picture list is read when the
// window starts.
class PlayTest : public WindowTest {
protected:
    // Deals with the words drawn at `indices` of the picture list and layout `layout`.
    void deal(std::vector<int> indices, int layout)
    {
        scriptDeal(std::move(indices), layout);
        // Calling the handler directly also works while the play button is hidden, which it is
        // during an unfinished game. runHandler() turns a failure into an entry in reports.
        tk::runHandler([this] { window().Panel35Click(); }); // as the click's event would
    }
    // The order of the list comes from the folder scan, so tests look up an index by name. An
    // unknown name gives the size of the list, one past its last index.
    int indexOf(const std::string& name)
    {
        const auto& list = pictureList();
        return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
    }
    const std::vector<std::string>& pictureList() { return control<tk::Memo>("Memo1").lines(); }
};

TEST_F(PlayTest, AWholeGameIsPlayedWithThePointer)
{
    for (const std::string& word : kTenWords)
        folder.addPicture(word);
    open();
    // Draws the first ten entries of the list, one for each row, then layout 3.
    random.push({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3});
    click(panel(35));
    ASSERT_TRUE(reports.texts.empty());
    EXPECT_FALSE(panel(35).isVisible());
    EXPECT_EQ(panel(33).caption(), "0");
    // A complete deal reseeds twice; the one that breaks off at its first picture reaches only the
    // first of them.
    EXPECT_EQ(random.reseeds, 2);

    // A wrong tile is turned away and can be tried again.
    drag(tileOfRow(3, 2), panel(11));
    // The tile carries the key of row 2 and is dropped on row 1, so the captions differ and
    // nothing may be counted.
    EXPECT_EQ(panel(11).caption(), "");
    EXPECT_TRUE(panel(11).isEnabled());
    EXPECT_EQ(panel(33).caption(), "0");
    EXPECT_FALSE(tileOfRow(3, 2).caption().empty());

    for (int row = 1; row <= 10; ++row) {
        // Asked from the game, since the position of a word in the picture list need not match
        // kTenWords.
        const std::string word = window().game().wordSlots()[static_cast<std::size_t>(row - 1)];
        tk::Panel& tile = tileOfRow(3, row);
        EXPECT_EQ(tile.caption(), kShown.at(word).tile);
        drag(tile, panel(10 + row));
        EXPECT_EQ(panel(33).caption(), std::to_string(row));
        EXPECT_EQ(panel(10 + row).caption(), kShown.at(word).word);
        EXPECT_FALSE(panel(10 + row).isEnabled());
        // An emptied tile stays enabled and can still be dragged, which matters for words without
        // syllables.
        EXPECT_TRUE(tile.isEnabled());
        EXPECT_EQ(tile.caption(), "");
        // The button returns with the tenth solved row and not before.
        EXPECT_EQ(panel(35).isVisible(), row == 10);
    }
    // A tile released on a solved row changes nothing.
    drag(panel(1), panel(11));
    EXPECT_EQ(panel(33).caption(), "10");
    EXPECT_TRUE(reports.texts.empty());

    // The play button deals anew: rows open and empty, the count back to 0.
    random.push({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0});
    click(panel(35));
    for (int row = 11; row <= 20; ++row) {
        EXPECT_TRUE(panel(row).isEnabled());
        EXPECT_EQ(panel(row).caption(), "");
    }
    EXPECT_EQ(panel(33).caption(), "0");
}

TEST_F(PlayTest, EachLayoutPutsEveryKeyOnItsTile)
{
    for (const std::string& word : kTenWords)
        folder.addPicture(word);
    open();
    for (int layout = 0; layout < game::kLayouts; ++layout) {
        // Dealt through the handler because no row is solved between the rounds, so the play
        // button stays hidden.
        deal({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, layout);
        for (int row = 1; row <= 10; ++row) {
            // The key of row N stands on panel 20 + N, and the layout decides which tile shows the
            // same text.
            EXPECT_EQ(tileOfRow(layout, row).caption(), panel(20 + row).caption()) << layout << "/" << row;
            EXPECT_EQ(panel(20 + row).caption(),
                      kShown.at(pictureList()[static_cast<std::size_t>(row - 1)]).tile);
        }
    }
    EXPECT_TRUE(reports.texts.empty());
}

TEST_F(PlayTest, AOnePictureBankFillsEverySlotAndAnyTileFitsAnyRow)
{
    folder.addPicture("pi\xF9[1]ma[2].jpg");
    open();
    // With one picture, 0 is the only valid index, so all ten rows receive the same word and the
    // same key.
    deal(std::vector<int>(10, 0), 4);
    for (int tile = 1; tile <= 10; ++tile)
        EXPECT_EQ(panel(tile).caption(), " MA PI\xF9"); // accented letters keep their case
    // The first letter is followed by five underscores whatever the length of the word: this one
    // has five letters.
    EXPECT_EQ(panel(31).caption(), "P_____");
    drag(panel(5), panel(11));
    drag(panel(1), panel(20));
    EXPECT_EQ(panel(11).caption(), "PI\xF9MA");
    EXPECT_EQ(panel(20).caption(), "PI\xF9MA");
    EXPECT_EQ(panel(33).caption(), "2");
}

TEST_F(PlayTest, AWordWithoutSyllablesIsSolvedByAnyEmptyTile)
{
    folder.addPicture("sole.jpg");
    folder.addPicture("ca[1]sa[2].jpg");
    open();
    const auto& list = pictureList();
    // Only two files exist, so the other word has index 1 - sole.
    const int sole = list[0] == "sole.jpg" ? 0 : 1;
    deal({sole, 1 - sole, 1 - sole, 1 - sole, 1 - sole, 1 - sole, 1 - sole, 1 - sole, 1 - sole, 1 - sole}, 0);
    // The name has no bracketed numbers, so there are no syllables to put on the key or on its
    // tile.
    EXPECT_EQ(panel(21).caption(), "");
    EXPECT_EQ(panel(1).caption(), ""); // layout 0 puts key 1 on tile 1
    // A tile emptied by a match also solves it.
    drag(panel(2), panel(12));
    ASSERT_EQ(panel(2).caption(), "");
    // The tile's empty caption is compared with the key " CA SA", and the two differ.
    drag(panel(2), panel(13)); // empty tile on a word with syllables: refused
    EXPECT_EQ(panel(13).caption(), "");
    drag(panel(2), panel(11));
    EXPECT_EQ(panel(11).caption(), "SOLE");
    EXPECT_EQ(panel(33).caption(), "2");
}

TEST_F(PlayTest, AnEmptyPictureListFailsTheDealButBringsThePlayButtonBack)
{
    open();
    click(panel(35));
    ASSERT_EQ(reports.texts.size(), 1u);
    // The folder path already ends in a slash, so the message holds two in a row. No word was
    // drawn, so the file name after immagini/ is empty and the final dot only ends the sentence.
    EXPECT_EQ(reports.texts[0], "Cannot open file " + folder.path() + "/immagini/.");
    EXPECT_EQ(reports.title, "Tessellino 1.0");
    EXPECT_TRUE(panel(35).isVisible()); // a new deal stays possible
    EXPECT_EQ(panel(31).caption(), "_____");
    EXPECT_EQ(panel(33).caption(), "0");
    for (int n = 1; n <= 30; ++n) {
        EXPECT_TRUE(panel(n).isEnabled()) << n;
        EXPECT_EQ(panel(n).caption(), "") << n;
    }
}

TEST_F(PlayTest, ABrokenFirstPictureStopsTheDealAfterTheKeys)
{
    folder.addFile("immagini/Bro[1]ken[2].jpg", "GIF89a");
    open();
    deal(std::vector<int>(10, 0), 0);
    ASSERT_EQ(reports.texts.size(), 1u);
    EXPECT_EQ(reports.texts[0], "Not a JPEG file: starts with $47 $49.");
    EXPECT_TRUE(panel(35).isVisible());
    EXPECT_EQ(panel(31).caption(), "B_____");   // the hint keeps the case of the name
    // The case box is checked, yet the key is not in capitals: the deal stops before that step.
    EXPECT_EQ(panel(21).caption(), " Bro ken"); // keys built, not re-cased
    EXPECT_EQ(panel(1).caption(), "");          // no tiles dealt
    EXPECT_EQ(random.reseeds, 1);
}

// A name with a control character is dealt as one with a character Windows-1252 cannot
// express: "?" in its place, on the key and the hint as anywhere, and its picture, which
// the game cannot open, stops the deal with its name; never a tab, a box or a line break.
TEST_F(PlayTest, ANameWithAControlCharacterIsDealtAsOneTheSetCannotExpress)
{
    folder.addPicture("me[1]la[2].jpg");
    const QByteArray pictures = QFile::encodeName(folder.path()) + "/immagini/";
    testing_support::writeNativeFile(pictures + "\tca[1]\x1bsa[2].JPG", testing_support::makeJpeg(20, 10));
    testing_support::writeNativeFile(pictures + "\xE7\x8C\xAB[1].jpg", testing_support::makeJpeg(20, 10));
    open();
    const struct {
        std::string pictureName; // as the game lists it
        const char* key;         // its key, before the board is re-cased
        const char* dealtKey;    // and once a deal is done
    } table[] = {
        {"?ca[1]?sa[2].JPG", " ?ca ?sa", " ?CA ?SA"},
        {"?[1].jpg", " ?", " ?"}, // 猫, which Windows-1252 cannot express
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.pictureName);
        const int at = indexOf(c.pictureName);
        ASSERT_LT(at, static_cast<int>(pictureList().size()));
        reports.texts.clear();
        // Stopped before the layout is drawn.
        random.push(std::vector<int>(10, at));
        tk::runHandler([this] { window().Panel35Click(); });
        ASSERT_EQ(reports.texts.size(), 1u);
        EXPECT_EQ(reports.texts[0], "Cannot open file " + folder.path() + "/immagini/" +
                                        QString::fromStdString(c.pictureName) + ".");
        EXPECT_EQ(panel(21).caption(), c.key);
        EXPECT_EQ(panel(31).caption(), "?_____");
        EXPECT_EQ(panel(1).caption(), ""); // no tiles dealt
        EXPECT_TRUE(panel(35).isVisible());
        // Dealt after another word: its key shows the "?", and its row's picture fails
        // with its name as the deal did.
        const int mela = indexOf("me[1]la[2].jpg");
        reports.texts.clear();
        deal({mela, at, mela, mela, mela, mela, mela, mela, mela, mela}, 0);
        EXPECT_TRUE(reports.texts.empty());
        EXPECT_EQ(panel(22).caption(), c.dealtKey);
        tk::runHandler([this] { window().Panel22MouseMove(); });
        ASSERT_EQ(reports.texts.size(), 1u);
        EXPECT_EQ(reports.texts[0], "Cannot open file " + folder.path() + "/immagini/" +
                                        QString::fromStdString(c.pictureName) + ".");
        for (int n = 1; n <= 31; ++n)
            EXPECT_EQ(panel(n).caption().find_first_of("\t\x1b\n\r"), std::string::npos) << n;
    }
}

TEST_F(PlayTest, HoveringARowShowsItsHintAndPictureOnlyWhileItIsOpen)
{
    // The widths of 50 and 500 tell the two pictures apart and lead to different display modes:
    // the small one is centred, the large one stretched.
    folder.addPicture("me[1]la[2].jpg", 50, 40);
    folder.addPicture("\xE8[1]co[2].jpg", 500, 40);
    open();
    hover(panel(11)); // before the first deal the rows are disabled
    EXPECT_EQ(panel(31).caption(), "");
    const int mela = pictureList()[0] == "me[1]la[2].jpg" ? 0 : 1;
    deal({mela, 1 - mela, mela, mela, mela, mela, mela, mela, mela, mela}, 0);
    auto& picture = control<tk::PictureBox>("Immagine");
    // The deal itself already previews the first row, before any hover.
    EXPECT_EQ(picture.pictureWidth(), 50);
    EXPECT_EQ(panel(31).caption(), "M_____");
    hover(panel(12));
    EXPECT_EQ(panel(31).caption(), "\xE8_____");
    EXPECT_EQ(picture.pictureWidth(), 500);
    EXPECT_TRUE(picture.stretch());
    // The box starts checked, so this click switches to small letters, which the next hint has to
    // follow.
    click(control<tk::CheckBox>("MaiuscoloMinuscolo"));
    hover(panel(11));
    EXPECT_EQ(panel(31).caption(), "m_____");
    EXPECT_TRUE(picture.center());
    // Leaving the rows keeps the last preview.
    hover(panel(32));
    EXPECT_EQ(panel(31).caption(), "m_____");
    EXPECT_TRUE(reports.texts.empty());
}

TEST_F(PlayTest, ABrokenPictureIsReportedAtEveryMovementAfterItsHint)
{
    folder.addPicture("ca[1]sa[2].jpg");
    folder.addFile("immagini/lu[1]na[2].jpg", "");
    folder.addFile("immagini/ro[1]to[2].jpg", "broken");
    open();
    const int casa = indexOf("ca[1]sa[2].jpg");
    deal({casa, indexOf("ro[1]to[2].jpg"), indexOf("lu[1]na[2].jpg"), casa, casa, casa, casa, casa, casa,
          casa},
         0);
    auto& picture = control<tk::PictureBox>("Immagine");
    // Keeps the picture of row 1, to show that a failed load leaves the old one in place.
    const QImage shown = picture.picture();
    hover(panel(12));
    EXPECT_EQ(panel(31).caption(), "R_____");
    const std::size_t afterFirst = reports.texts.size();
    // One hover may send several movements, each with its own report, so only a lower bound is
    // checked.
    EXPECT_GE(afterFirst, 1u);
    // The file begins with the letters b and r, which are 62 and 72 in hexadecimal.
    EXPECT_EQ(reports.texts.back(), "Not a JPEG file: starts with $62 $72.");
    EXPECT_EQ(picture.picture(), shown);
    hover(panel(12));
    EXPECT_GT(reports.texts.size(), afterFirst);
    // A file of zero bytes empties the picture without a report.
    reports.texts.clear();
    hover(panel(13));
    EXPECT_TRUE(reports.texts.empty());
    EXPECT_TRUE(picture.picture().isNull());
}

TEST_F(PlayTest, SwitchingTheCaseTwiceRestoresTheBoard)
{
    for (const std::string& word : kTenWords)
        folder.addPicture(word);
    folder.addPicture("cit[1]t\xE0[2].jpg");
    open();
    std::vector<int> drawn;
    // Nine plain words leave the tenth row for the accented one, whose last letter stays small
    // even among capitals.
    for (std::size_t k = 0; k < 9; ++k)
        drawn.push_back(indexOf(kTenWords[k]));
    drawn.push_back(indexOf("cit[1]t\xE0[2].jpg"));
    deal(drawn, 2);
    // One row is solved first, so the switch also has to carry a finished word and an emptied tile
    // there and back.
    drag(tileOfRow(2, 1), panel(11));
    const auto before = captions(1, 35);
    auto& box = control<tk::CheckBox>("MaiuscoloMinuscolo");
    click(box);
    EXPECT_FALSE(box.isChecked());
    // The captions start at Panel1, so index 10 is Panel11 and index 28 is Panel29.
    EXPECT_EQ(panel(11).caption(), tk::ToSmallLetters(before[10]));
    EXPECT_EQ(panel(29).caption(), tk::ToSmallLetters(before[28]));
    EXPECT_EQ(panel(30).caption(), " cit t\xE0");
    EXPECT_EQ(panel(32).caption(), "HAI TROVATO"); // not part of the board's words
    EXPECT_EQ(panel(35).caption(), "GIOCA");
    click(box);
    EXPECT_EQ(captions(1, 35), before);
}

TEST_F(PlayTest, ADealFollowsTheCaseChosenBeforeIt)
{
    // The name is in capitals, so small letters on the board can only come from the chosen case.
    folder.addPicture("CA[1]SA[2].JPG");
    open();
    // The box is checked at the start, so one click before the deal selects small letters.
    click(control<tk::CheckBox>("MaiuscoloMinuscolo"));
    deal(std::vector<int>(10, 0), 1);
    EXPECT_EQ(panel(1).caption(), " ca sa");
    EXPECT_EQ(panel(31).caption(), "c_____");
    drag(panel(1), panel(11));
    EXPECT_EQ(panel(11).caption(), "casa.jpg");
}

} // namespace
