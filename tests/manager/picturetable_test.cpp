// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's table lists what the game's scan lists, and says in plain words what
// goes wrong with each picture, as the game would meet it.
#include "manager/picturetablemodel.h"
#include "pictures/translations.h"

#include "game/picturebank.h"
#include "support/fixtures.h"
#include "toolkit/filepath.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using testing_support::makeJpeg;

// One picture of the table test: what to write to disk and what its row must say. An empty
// problems list is a demand in itself, that the row reports nothing, while an empty size leaves
// the size column unchecked.
struct FileCase {
    QString fileName;
    std::string bytes; // ignored for a folder
    bool folder = false;
    QStringList problems; // each must stand, word for word, among the row's problems
    QString size;         // the size column, when the picture shows
};

// The eight bytes of the PNG signature, then 64 zeros. The first two, 0x89 and 0x50, are the "$89
// $50" that the expected message for ra[1]na[2].jpg quotes.
std::string notAJpeg()
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0');
}

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// shares no pictures with the others.
class PictureTable : public ::testing::Test {
protected:
    // The expected problems and summaries are English sentences, so the language is fixed here and
    // not left to the machine's locale.
    PictureTable() { manager::loadTranslations(QLocale(QLocale::English)); }

    // All the cases lie in one folder at the same time, so they can affect one another:
    // ca[1]sa[2].jpg and cas[1]a[2].jpg both spell CASA, and each one's message names the other. A
    // new case must not spell a word already here unless that clash is meant. It also changes the
    // totals written out in the summary check.
    std::vector<FileCase> cases()
    {
        return {
            {"far[1]fal[2]la[3].jpg", makeJpeg(40, 30), false, {}, "40 × 30"},
            {"sole.jpg",
             makeJpeg(40, 30),
             false,
             {"The name does not say the syllables, so the tile is empty: choose Rename… and type so-le."},
             "40 × 30"},
            {"sa[2]po[1]ne[3].jpg",
             makeJpeg(40, 30),
             false,
             {"The syllables are numbered out of order, so the word comes out jumbled. Choose Rename… and "
              "type the "
              "word again in syllables."},
             {}},
            {"ma[1]ma[1].jpg",
             makeJpeg(40, 30),
             false,
             {"The syllable number [1] stands twice, so a syllable is lost from the tile. Choose Rename… and "
              "type "
              "the word again in syllables."},
             {}},
            {"ca[1]ro[3].jpg",
             makeJpeg(40, 30),
             false,
             {"The syllable number [2] is missing, so the tile is wrong. Choose Rename… and type the word "
              "again in "
              "syllables."},
             {}},
            {"a[1]b[2]c[3]d[4]e[5]f[6]g[7]h[8]i[9]j[10].jpg",
             makeJpeg(40, 30),
             false,
             {"More than nine syllables: the game deals the first nine only. Choose Rename… and make the "
              "word "
              "shorter."},
             {}},
            {"[1]ca[2].jpg",
             makeJpeg(40, 30),
             false,
             {"The syllable before [1] is empty, so the tile has a gap. Choose Rename… and type the word "
              "again in "
              "syllables."},
             {}},
            {QString::fromUtf8("жу[1]к[2].jpg"),
             makeJpeg(40, 30),
             false,
             {QString::fromUtf8(
                 "The name holds characters the game cannot show (жук): the child sees \"?\" and "
                 "no picture. Choose Rename… and use the letters of Western European languages.")},
             {}},
            {"ra[1]na[2].jpg",
             notAJpeg(),
             false,
             {"The game cannot show it and stops the child's turn with: Not a JPEG file: starts with $89 "
              "$50. "
              "Choose Move to Trash and add the picture again."},
             {}},
            {"to[1]po[2].jpg",
             makeJpeg(40, 30).substr(0, 300),
             false,
             {"The game cannot show it and stops the child's turn with: "},
             {}},
            {"vuo[1]to[2].jpg",
             "",
             false,
             {"The file is empty (0 bytes): the child sees no picture. Choose Move to Trash and add the "
              "picture "
              "again."},
             {}},
            {"car[1]tel[2]la[3].jpg",
             {},
             true,
             {"This is a folder or another entry that is no file: the game cannot open it. Choose Move to "
              "Trash."},
             {}},
            {"gran[1]de[2].jpg",
             makeJpeg(1500, 1000),
             false,
             {"Larger than 1024 pixels: the child waits while the game opens it. Choose Shrink."},
             "1500 × 1000"},
            {"ca[1]sa[2].jpg",
             makeJpeg(40, 30),
             false,
             {"The same word as cas[1]a[2].jpg: the child cannot tell which picture it is. Choose "
              "Rename… or Move to Trash."},
             {}},
            {"cas[1]a[2].jpg",
             makeJpeg(40, 30),
             false,
             {"The same word as ca[1]sa[2].jpg: the child cannot tell which picture it is. Choose "
              "Rename… or Move to Trash."},
             {}},
            {"LU[1]NA[2].JPG",
             makeJpeg(40, 30),
             false,
             {"The name ends in \".JPG\", which the child sees in the solved word. Choose Rename… and type "
              "the "
              "word again in syllables."},
             {}},
        };
    }

    // Its path ends with a separator, since the tests append "immagini/" and "nowhere/" straight
    // to it.
    testing_support::TemporaryProgramFolder folder;
};

// Writes every case to disk, lets the model examine the folder, then checks three things in turn:
// the same entries as the game's scan, their order, and the problems and size of each row.
TEST_F(PictureTable, ListsWhatTheGameListsWithTheProblemsOfEachPicture)
{
    const std::vector<FileCase> table = cases();
    for (const FileCase& c : table) {
        if (c.folder)
            QDir().mkpath(folder.path() + QStringLiteral("immagini/") + c.fileName);
        else
            testing_support::writeFile(folder.path() + QStringLiteral("immagini/") + c.fileName, c.bytes);
    }
    // A decoy beside the 16 cases: a model that listed every file would show 17 rows.
    testing_support::writeFile(folder.path() + QStringLiteral("immagini/notes.txt"), "not a picture");

    manager::PictureTableModel model;
    model.setFolder(folder.path());
    // Checked before the wait on purpose: the rows must be there as soon as the folder is set,
    // while the examination of the pictures may still be running.
    EXPECT_EQ(model.rowCount(), static_cast<int>(table.size())) << "the scan's entries, not notes.txt";
    model.waitUntilExamined();
    // The problems, sizes and counts below come from the examination, so the test stops here if it
    // has not ended.
    ASSERT_FALSE(model.examining());

    // The same entries as the game's scan, in the order of their names.
    std::vector<std::string> scanned = game::ScanPictureFolder(folder.path());
    // The names are gathered twice: listed holds the scan's own names and is compared without
    // regard to order, shown holds the texts of the column and keeps the row order for the check
    // that follows.
    std::vector<std::string> listed;
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        listed.push_back(model.entry(row).file.pictureName);
        shown.append(model.index(row, manager::PictureTableModel::FileName).data().toString());
    }
    std::sort(scanned.begin(), scanned.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, scanned);
    QStringList sorted = shown;
    // Case must not count: by plain character codes LU[1]NA[2].JPG would come before all the
    // lower-case names, but here it belongs between gran[1]de[2].jpg and ma[1]ma[1].jpg.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(shown, sorted);

    int withProblems = 0;
    for (const FileCase& c : table) {
        SCOPED_TRACE(c.fileName.toStdString());
        // The rows are sorted and the cases are not, so each row is found by its file name. A
        // negative result means not listed, and the assertion ends the test before it is used as a
        // row.
        const int row = model.rowOfFile(c.fileName);
        ASSERT_GE(row, 0);
        const QStringList problems = model.problemsOf(row);
        if (c.problems.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        } else {
            ++withProblems;
        }
        for (const QString& expected : c.problems) {
            // The expected text need only begin a problem. For the JPEG cut to 300 bytes just the
            // fixed opening is given, because the rest is the decoder's own reason. Further
            // problems on the same row do not fail the test.
            EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                    [&](const QString& p) { return p.startsWith(expected); }))
                << "missing: " << expected.toStdString()
                << "\ngot: " << problems.join(QLatin1Char('\n')).toStdString();
        }
        if (!c.size.isEmpty()) {
            EXPECT_EQ(model.index(row, manager::PictureTableModel::Size).data().toString(), c.size);
        }
    }
    EXPECT_EQ(model.problemCount(), withProblems);
    // Every row is either ready or has problems, so the two counts add up to the table: 16 cases
    // less 15 leaves 1, for far[1]fal[2]la[3].jpg.
    EXPECT_EQ(model.readyCount(), static_cast<int>(table.size()) - withProblems);
    EXPECT_EQ(model.summary(), QStringLiteral("1 picture ready, 15 with problems."));

    // The decode time of an oversized picture is measured, not made up.
    const int big = model.rowOfFile(QStringLiteral("gran[1]de[2].jpg"));
    // The examination is reached through a pointer and is filled in by the wait above, so this
    // line depends on it.
    EXPECT_GT(model.entry(big).examination->opened.decodeMilliseconds, 0.0);
    EXPECT_TRUE(model.isOversized(big));
    EXPECT_FALSE(model.isOversized(model.rowOfFile(QStringLiteral("far[1]fal[2]la[3].jpg"))));
}

// The three sizes are chosen so that sorting by size reverses the order of the names, and so that
// comparing sizes as text would give a wrong order.
TEST_F(PictureTable, SortsByAnyColumnAndKeepsTheSelection)
{
    folder.addPicture("ca[1]sa[2].jpg", 40, 30);
    folder.addPicture("a[1]pe[2].jpg", 300, 200);
    folder.addPicture("zuc[1]ca[2].jpg", 100, 100);
    manager::PictureTableModel model;
    model.setFolder(folder.path());
    model.waitUntilExamined();
    // Reads one column from top to bottom in the present row order, so one comparison checks both
    // the texts and the sorting.
    const auto column = [&](int c) {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, c).data().toString());
        return texts;
    };
    using Column = manager::PictureTableModel::Column;
    // No sort has been asked for yet: file name, ascending, is the order the model starts with.
    EXPECT_EQ(column(Column::FileName), (QStringList{"a[1]pe[2].jpg", "ca[1]sa[2].jpg", "zuc[1]ca[2].jpg"}));
    // A persistent index stands in for the user's selection. It follows its picture only if the
    // model updates such indexes when it sorts.
    const QPersistentModelIndex casa = model.index(1, Column::Word);
    model.sort(Column::Size, Qt::DescendingOrder);
    // Sizes compare as numbers: as text, descending, "40 × 30" would come first.
    EXPECT_EQ(column(Column::Size), (QStringList{"300 × 200", "100 × 100", "40 × 30"}));
    // CASA is the smallest picture, so it moves from row 1 to row 2, and the index must move with
    // it.
    EXPECT_EQ(casa.row(), 2);
    EXPECT_EQ(casa.data().toString(), "CASA");
    model.sort(Column::Tile, Qt::AscendingOrder);
    // The tile shows the syllables in alphabetical order, so zuc[1]ca[2] reads "CA ZUC" and sorts
    // under C, after "CA SA".
    EXPECT_EQ(column(Column::Tile), (QStringList{"A PE", "CA SA", "CA ZUC"}));
    // A reload keeps the order chosen.
    model.reload();
    model.waitUntilExamined();
    EXPECT_EQ(column(Column::Tile), (QStringList{"A PE", "CA SA", "CA ZUC"}));
}

// Names sort as the language does: an accented letter with its base letter, whatever
// the case, and a file added later goes to that place too.
TEST_F(PictureTable, SortsNamesAsTheLanguageDoes)
{
    folder.addPicture("zeb[1]ra[2].jpg");
    // The byte 0xC0 is À in Latin-1. Sorted by its code it would follow "zeb"; as a letter it
    // belongs with the A names, after "ala" because P follows L.
    folder.addPicture("\xC0[1]pe[2].jpg");
    folder.addPicture("a[1]la[2].jpg");
    folder.addPicture("Ba[1]co[2].jpg");
    manager::PictureTableModel model;
    model.setFolder(folder.path());
    model.waitUntilExamined();
    const auto column = [&](int c) {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.append(model.index(row, c).data().toString());
        return texts;
    };
    using Column = manager::PictureTableModel::Column;
    EXPECT_EQ(column(Column::FileName), (QStringList{"a[1]la[2].jpg", QString::fromUtf8("À[1]pe[2].jpg"),
                                                     "Ba[1]co[2].jpg", "zeb[1]ra[2].jpg"}));
    model.sort(Column::Word, Qt::DescendingOrder);
    EXPECT_EQ(column(Column::Word), (QStringList{"ZEBRA", "BACO", QString::fromUtf8("ÀPE"), "ALA"}));
    // Back to ascending names before the next file arrives, so that its place can be checked
    // without another call to sort.
    model.sort(Column::FileName, Qt::AscendingOrder);
    // The byte 0xE8 is è, which must land between "Ba" and "zeb" as an E would.
    folder.addPicture("\xE8[1]co[2].jpg");
    model.refresh();
    model.waitUntilExamined();
    EXPECT_EQ(column(Column::FileName),
              (QStringList{"a[1]la[2].jpg", QString::fromUtf8("À[1]pe[2].jpg"), "Ba[1]co[2].jpg",
                           QString::fromUtf8("è[1]co[2].jpg"), "zeb[1]ra[2].jpg"}));
    // Adding a row in the middle shifts those below it, so the lookup by name must still give back
    // each row's own number.
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.rowOfFile(model.entry(row).file.fileName), row);
}

TEST_F(PictureTable, ShowsTheTileWordAndHintTheGameShows)
{
    folder.addPicture("far[1]fal[2]la[3].jpg");
    folder.addPicture("caf[1]f\xE8[2].jpg");
    manager::PictureTableModel model;
    model.setFolder(folder.path());
    model.waitUntilExamined();
    const int row = model.rowOfFile(QStringLiteral("far[1]fal[2]la[3].jpg"));
    using Column = manager::PictureTableModel::Column;
    // The syllables far, fal, la are put in alphabetical order, so the tile does not give the word
    // away.
    EXPECT_EQ(model.index(row, Column::Tile).data().toString(), "FAL FAR LA");
    EXPECT_EQ(model.index(row, Column::Word).data().toString(), "FARFALLA");
    // The hint is the first letter and five underscores, though FARFALLA has eight letters: its
    // length does not tell the word's length.
    EXPECT_EQ(model.index(row, Column::Hint).data().toString(), "F_____");
    EXPECT_FALSE(model.index(row, Column::Thumbnail).data(Qt::DecorationRole).value<QPixmap>().isNull());
    // Only the plain letters turn into capitals; è stays small, because the column must show the
    // word just as the game does.
    EXPECT_EQ(
        model.index(model.rowOfFile(QString::fromUtf8("caf[1]fè[2].jpg")), Column::Word).data().toString(),
        QString::fromUtf8("CAFFè"));
}

TEST_F(PictureTable, ANameThatIsNotUtf8IsListedAndReadByItsBytes)
{
    // Written by raw bytes, since a lone 0xE8 is not valid UTF-8 and the name must reach the disk
    // unconverted.
    testing_support::writeNativeFile(tk::encodeFilePath(folder.path()) + "immagini/caf[1]f\xE8[2].jpg",
                                     makeJpeg(40, 30));
    manager::PictureTableModel model;
    model.setFolder(folder.path());
    model.waitUntilExamined();
    ASSERT_EQ(model.rowCount(), 1);
    // No problems means the picture was also opened, so the model must keep the name's own bytes
    // for reading and not rebuild them from the text it shows.
    EXPECT_TRUE(model.problemsOf(0).isEmpty()) << model.problemsOf(0).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(model.index(0, manager::PictureTableModel::FileName).data().toString(),
              QString::fromUtf8("caf[1]fè[2].jpg"));
}

TEST_F(PictureTable, AnEmptyOrMissingFolderSaysSo)
{
    manager::PictureTableModel model;
    // This folder is never created. The wait must still return with nothing to examine, and the
    // summary must give a plain sentence instead of counts of zero.
    model.setFolder(folder.path() + QStringLiteral("nowhere/"));
    model.waitUntilExamined();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.summary(), QStringLiteral("The folder holds no pictures yet."));
}

} // namespace
