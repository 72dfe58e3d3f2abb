#include "game/picturebank.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

Names sorted(Names names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ProgramFolder, IsTheExecutablesFolderEndingInASlash)
{
    EXPECT_EQ(game::ProgramFolder("/opt/tessellino/tessellino"), "/opt/tessellino/");
    EXPECT_EQ(game::ProgramFolder("/tessellino"), "/");
    EXPECT_EQ(game::PicturePath("/opt/t/", "caff\xE8.jpg"), QStringLiteral("/opt/t//immagini/caffè.jpg"));
}

TEST(ScanPictureFolder, AMissingOrEmptyFolderGivesAnEmptyList)
{
    testing_support::ProgramFolder folder;
    EXPECT_TRUE(game::ScanPictureFolder(folder.path()).empty());
    QDir(folder.path()).rmdir("immagini");
    EXPECT_TRUE(game::ScanPictureFolder(folder.path()).empty());
    EXPECT_TRUE(game::ScanPictureFolder("/nonexistent/place/").empty());
}

TEST(ScanPictureFolder, ListsEveryEntryEndingInJpgWhateverItsKindOrCase)
{
    testing_support::ProgramFolder folder;
    folder.addPicture("ca[1]sa[2].jpg");
    folder.addFile("immagini/CA[1]NE[2].JPG", "not even a picture");
    folder.addFile("immagini/.na[1]ve[2].jpg", "hidden");
    folder.addFile("immagini/notes.txt", "ignored");
    folder.addFile("immagini/jpg", "ignored");
    QDir(folder.path()).mkpath("immagini/x.jpg");
    EXPECT_EQ(sorted(game::ScanPictureFolder(folder.path())),
              sorted({"ca[1]sa[2].jpg", "CA[1]NE[2].JPG", ".na[1]ve[2].jpg", "x.jpg"}));
}

TEST(ScanPictureFolder, OnePictureGivesOneEntry)
{
    testing_support::ProgramFolder folder;
    folder.addPicture("so[1]le[2].jpg");
    EXPECT_EQ(game::ScanPictureFolder(folder.path()), Names{"so[1]le[2].jpg"});
}

TEST(ScanPictureFolder, NamesBecomeWindows1252AndForeignCharactersQuestionMarks)
{
    testing_support::ProgramFolder folder;
    folder.addFile(QStringLiteral("immagini/caf[1]fè[2].jpg"), "x");
    folder.addFile(QStringLiteral("immagini/猫[1].jpg"), "x");
    EXPECT_EQ(sorted(game::ScanPictureFolder(folder.path())), sorted({"caf[1]f\xE8[2].jpg", "?[1].jpg"}));
}

TEST(ScanPictureFolder, WorksUnderAFolderThatWindows1252CannotSpell)
{
    testing_support::ProgramFolder outer;
    const QString inner = outer.path() + QStringLiteral("程序/");
    testing_support::writeFile(inner + "immagini/lu[1]na[2].jpg", "x");
    EXPECT_EQ(game::ScanPictureFolder(inner), Names{"lu[1]na[2].jpg"});
}

} // namespace
