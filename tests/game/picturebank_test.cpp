// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/picturebank.h"
#include "support/fixtures.h"
#include "toolkit/filepath.h"

#include <QDir>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// Folder listings come in no fixed order, so both sides of a comparison are sorted. Duplicates
// stay and must match in number.
Names sorted(Names names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TemporaryProgramFolder, IsTheExecutablesFolderEndingInASlash)
{
    // The final slash is kept, and picturePath adds "/immagini/" after it, which is why the paths
    // expected in these tests have a double slash.
    EXPECT_EQ(game::ProgramFolder("/opt/tessellino/tessellino"), "/opt/tessellino/");
    // For a program in the root, the folder is the slash alone.
    EXPECT_EQ(game::ProgramFolder("/tessellino"), "/");
    EXPECT_EQ(game::picturePath("/opt/t/", "caff\xE8.jpg"), QStringLiteral("/opt/t//immagini/caffè.jpg"));
}

// Three cases: a picture folder with nothing in it, a program folder without one, and a program
// folder that does not exist. rmdir works here because the folder is still empty.
TEST(ScanPictureFolder, AMissingOrEmptyFolderGivesAnEmptyList)
{
    testing_support::TemporaryProgramFolder folder;
    EXPECT_TRUE(game::ScanPictureFolder(folder.path()).empty());
    QDir(folder.path()).rmdir("immagini");
    EXPECT_TRUE(game::ScanPictureFolder(folder.path()).empty());
    EXPECT_TRUE(game::ScanPictureFolder("/nonexistent/place/").empty());
}

TEST(ScanPictureFolder, ListsEveryEntryEndingInJpgWhateverItsKindOrCase)
{
    testing_support::TemporaryProgramFolder folder;
    folder.addPicture("ca[1]sa[2].jpg");
    folder.addFile("immagini/CA[1]NE[2].JPG", "not even a picture");
    folder.addFile("immagini/.na[1]ve[2].jpg", "hidden");
    folder.addFile("immagini/notes.txt", "ignored");
    folder.addFile("immagini/jpg", "ignored");
    QDir(folder.path()).mkpath("immagini/x.jpg");
    // The hidden file, the capital extension and the directory x.jpg are all listed, since only
    // the ending counts. The file named "jpg" is not, as it lacks the dot.
    EXPECT_EQ(sorted(game::ScanPictureFolder(folder.path())),
              sorted({"ca[1]sa[2].jpg", "CA[1]NE[2].JPG", ".na[1]ve[2].jpg", "x.jpg"}));
}

TEST(ScanPictureFolder, NamesBecomeWindows1252AndForeignCharactersQuestionMarks)
{
    testing_support::TemporaryProgramFolder folder;
    folder.addFile(QStringLiteral("immagini/caf[1]fè[2].jpg"), "x");
    folder.addFile(QStringLiteral("immagini/猫[1].jpg"), "x");
    // "è" exists in Windows-1252 as the single byte 0xE8. The Chinese character does not, and
    // gives one question mark, not one for each of its three UTF-8 bytes.
    EXPECT_EQ(sorted(game::ScanPictureFolder(folder.path())), sorted({"caf[1]f\xE8[2].jpg", "?[1].jpg"}));
}

TEST(ScanPictureFolder, NamesThatAreNotUtf8AreTakenByteForByteAndOpenByTheirBytes)
{
    // A zip made on Windows gives Latin-1 names: 0xE8 is "è".
    testing_support::TemporaryProgramFolder folder;
    // Names are put together as bytes here, because a name that is not UTF-8 has to reach the disk
    // unchanged.
    const QByteArray pictures = QFile::encodeName(folder.path()) + "/immagini/";
    testing_support::writeNativeFile(pictures + "caf[1]f\xE8[2].jpg", testing_support::makeJpeg(20, 10));
    testing_support::writeNativeFile(pictures + "t\xE8[1].jpg", "x");
    folder.addFile(QStringLiteral("immagini/tè[1].jpg"), testing_support::makeJpeg(30, 10));
    // Two files, one spelled in Latin-1 and one in UTF-8, come down to the same picture name, so
    // it is listed twice.
    EXPECT_EQ(sorted(game::ScanPictureFolder(folder.path())),
              sorted({"caf[1]f\xE8[2].jpg", "t\xE8[1].jpg", "t\xE8[1].jpg"}));

    // No UTF-8 spelling of this name exists on disk, so the path must lead back to the raw byte
    // 0xE8.
    EXPECT_EQ(tk::encodeFilePath(game::picturePath(folder.path(), "caf[1]f\xE8[2].jpg")),
              pictures + "caf[1]f\xE8[2].jpg");
    // Where both spellings exist, the UTF-8 one is opened.
    EXPECT_EQ(tk::encodeFilePath(game::picturePath(folder.path(), "t\xE8[1].jpg")),
              pictures + "t\xC3\xA8[1].jpg");
    // A missing one is named as the game spells it.
    EXPECT_EQ(game::picturePath(folder.path(), "gi\xF9.jpg"),
              folder.path() + QStringLiteral("/immagini/giù.jpg"));
}

TEST(ScanPictureFolder, ADecomposedNameFromAMacIsListedComposedAndOpenedByItsBytes)
{
    // A zip made on macOS spells "è" as "e" and U+0300, the combining grave accent.
    testing_support::TemporaryProgramFolder folder;
    const QByteArray pictures = QFile::encodeName(folder.path()) + "/immagini/";
    testing_support::writeNativeFile(pictures + "caf[1]fe\xCC\x80[2].jpg", testing_support::makeJpeg(20, 10));
    // The two characters become the one byte 0xE8, so the game sees the same name as for a
    // composed spelling.
    EXPECT_EQ(game::ScanPictureFolder(folder.path()), Names{"caf[1]f\xE8[2].jpg"});
    EXPECT_EQ(game::pictureNameOf("caf[1]fe\xCC\x80[2].jpg"), "caf[1]f\xE8[2].jpg");
    // The way back must find the decomposed bytes on disk, though the name asked for is the
    // composed one.
    EXPECT_EQ(tk::encodeFilePath(game::picturePath(folder.path(), "caf[1]f\xE8[2].jpg")),
              pictures + "caf[1]fe\xCC\x80[2].jpg");
    const std::vector<game::PictureFile> files = game::ScanPictureFiles(folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].pictureName, "caf[1]f\xE8[2].jpg");
}

// The pictures are listed and opened under a program folder of any name.
TEST(ScanPictureFolder, WorksUnderAFolderOfAnyName)
{
    // Both names would be damaged by a conversion to Windows-1252 or a strict reading as UTF-8.
    const struct {
        const char* what;
        QByteArray name; // as the file system holds it
    } table[] = {
        {"one Windows-1252 cannot spell", QByteArray("\xE7\xA8\x8B\xE5\xBA\x8F")}, // 程序 in UTF-8
        {"one whose name is not UTF-8", QByteArray("caff\xE8")},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        testing_support::TemporaryProgramFolder outer;
        const QByteArray inner = QFile::encodeName(outer.path()) + c.name + "/";
        testing_support::writeNativeFile(inner + "immagini/lu[1]na[2].jpg",
                                         testing_support::makeJpeg(20, 10));
        // The folder passes through a QString and must come back as the same bytes when the path
        // is encoded below.
        const QString programFolder = tk::decodeFilePath(inner.toStdString());
        EXPECT_EQ(game::ScanPictureFolder(programFolder), Names{"lu[1]na[2].jpg"});
        EXPECT_EQ(tk::encodeFilePath(game::picturePath(programFolder, "lu[1]na[2].jpg")),
                  inner + "/immagini/lu[1]na[2].jpg");
    }
}

TEST(TemporaryProgramFolder, IsFoundFromTheBytesOfTheExecutablesPath)
{
    testing_support::TemporaryProgramFolder outer;
    // Neither 0xE8 before a space nor 0xFF is valid UTF-8. The space also makes the quotes around
    // the command necessary.
    const QByteArray folder = QFile::encodeName(outer.path()) + "caff\xE8 \xFF/";
    // The helper program is copied into the folder, so that the path it is started from holds
    // these bytes.
    std::ifstream program(PRINT_PROGRAM_FOLDER, std::ios::binary);
    testing_support::writeNativeFile(folder + "program",
                                     std::string(std::istreambuf_iterator<char>(program), {}));
    // The copy needs the right to execute before the shell can start it.
    ASSERT_EQ(::chmod((folder + "program").constData(), 0755), 0);
    FILE* output = ::popen(("'" + folder + "program'").constData(), "r");
    ASSERT_NE(output, nullptr);
    std::string printed;
    char chunk[256];
    // Each chunk is added with its length, so the output is taken as raw bytes until fread returns
    // 0.
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, output))
        printed.append(chunk, got);
    // Zero means that the shell found the program and that it ended without an error.
    EXPECT_EQ(::pclose(output), 0);
    EXPECT_EQ(printed, folder.toStdString());
}

TEST(pictureNameOf, Utf8BecomesWindows1252AndOtherBytesStay)
{
    // C3 A8 decodes to 3 * 64 + 40 = 232, which is 0xE8. A lone E8 before "[" lacks the bytes
    // UTF-8 needs after it and stays as it is, as does a lone 0x80.
    const struct {
        std::string fileName;
        std::string pictureName;
    } cases[] = {
        {"ca[1]sa[2].jpg", "ca[1]sa[2].jpg"},
        {"caf[1]f\xC3\xA8[2].jpg", "caf[1]f\xE8[2].jpg"},
        {"caf[1]f\xE8[2].jpg", "caf[1]f\xE8[2].jpg"},
        {"\xE7\x8C\xAB[1].jpg", "?[1].jpg"},
        {"\x80uro.jpg", "\x80uro.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::pictureNameOf(c.fileName), c.pictureName) << c.fileName;
}

// A control character in a file name (a tab, a line break, an escape, DEL, a C1 control,
// the line separator) is one no caption can show: it is read as "?", as a character
// Windows-1252 cannot express is, so the game cannot open the picture and says its
// name; nothing of the name shows a control character, nor a box or a gap for one.
TEST(ScanPictureFolder, AControlCharacterInANameIsReadAsAQuestionMark)
{
    const struct {
        QByteArray fileName; // as the file system holds it
        std::string pictureName;
    } table[] = {
        {"ca[1]\tsa[2].jpg", "ca[1]?sa[2].jpg"},
        {"ca\tsa[1].JPG", "ca?sa[1].JPG"},
        {"ca[1]sa[2]\n.jpg", "ca[1]sa[2]?.jpg"},
        {"ca[1]\rsa[2].jpg", "ca[1]?sa[2].jpg"},
        {"ca[1]\x1b[2Jsa[2].jpg", "ca[1]?[2Jsa[2].jpg"},
        {"ca[1]\x7fsa[2].jpg", "ca[1]?sa[2].jpg"},
        {"ca[1]sa[2]\x01.JPG", "ca[1]sa[2]?.JPG"},
        {"ca[1]\xC2\x85sa[2].jpg", "ca[1]?sa[2].jpg"},     // U+0085, the next line control
        {"ca[1]\xC2\x81sa[2].jpg", "ca[1]?sa[2].jpg"},     // U+0081: Windows-1252's byte 0x81
        {"ca[1]\xE2\x80\xA8sa[2].jpg", "ca[1]?sa[2].jpg"}, // U+2028, the line separator
        {"\xCC\x81"
         "ca[1]sa[2].jpg",
         "?ca[1]sa[2].jpg"},                               // a lone combining accent
        {"caf[1]f\xE8\x1b[2].jpg", "caf[1]f\xE8?[2].jpg"}, // not UTF-8: byte for byte
        {"caf[1]f\xE8\x81[2].jpg", "caf[1]f\xE8?[2].jpg"},
        {"caf[1]f\xE8\x85[2].jpg", "caf[1]f\xE8\x85[2].jpg"}, // 0x85 is "…" there
    };
    testing_support::TemporaryProgramFolder folder;
    const QByteArray pictures = QFile::encodeName(folder.path()) + "/immagini/";
    Names expected;
    for (const auto& c : table) {
        SCOPED_TRACE(c.fileName.toStdString());
        EXPECT_EQ(game::pictureNameOf(c.fileName.toStdString()), c.pictureName);
        testing_support::writeNativeFile(pictures + c.fileName, testing_support::makeJpeg(20, 10));
        expected.push_back(c.pictureName);
    }
    EXPECT_EQ(sorted(game::ScanPictureFolder(folder.path())), sorted(expected));
    for (const game::PictureFile& file : game::ScanPictureFiles(folder.path())) {
        SCOPED_TRACE(tk::encodeFilePath(file.fileName).toStdString());
        EXPECT_EQ(file.pictureName, game::pictureNameOf(tk::encodeFilePath(file.fileName).toStdString()));
        // What the game opens is no file of the folder: it reports the name it reads.
        EXPECT_FALSE(QFileInfo::exists(game::picturePath(folder.path(), file.pictureName)));
    }
}

} // namespace
