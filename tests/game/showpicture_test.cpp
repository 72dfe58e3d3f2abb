// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/showpicture.h"
#include "support/fixtures.h"
#include "toolkit/errors.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ShowPictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame.resize(100, 80);
        picture.setGeometry(1, 1, 98, 78);
        folder.addPicture("small.jpg", 60, 40);
        folder.addPicture("frame.jpg", 100, 80);
        folder.addPicture("wide.jpg", 101, 20);
    }
    void show(const std::string& name) { game::ShowPicture(picture, frame, folder.path(), name); }
    QString failure(const std::string& name)
    {
        return testing_support::messageOf([&] { show(name); });
    }

    testing_support::TemporaryProgramFolder folder;
    tk::Panel frame{nullptr, nullptr, "ImmagineContenitore"};
    tk::PictureBox picture{&frame, nullptr, "Immagine"};
};

TEST_F(ShowPictureTest, TheFitRuleComparesWithTheFramesOuterSize)
{
    show("frame.jpg");
    EXPECT_FALSE(picture.stretch());
    EXPECT_TRUE(picture.center());
    // Two pixels larger than the area: centred, one pixel cut off on each side.
    EXPECT_EQ(picture.pictureRect(), QRect(-1, -1, 100, 80));
    show("wide.jpg");
    EXPECT_TRUE(picture.stretch());
    EXPECT_FALSE(picture.center());
    EXPECT_EQ(picture.pictureRect(), QRect(0, 0, 98, 78));
    show("small.jpg");
    EXPECT_EQ(picture.pictureRect(), QRect(19, 19, 60, 40));
}

TEST_F(ShowPictureTest, AFailureKeepsThePictureAndItsFlags)
{
    show("wide.jpg");
    folder.addFile("immagini/broken.jpg", "GIF89a");
    // Teachers' folders hold such things: a FIFO would block the game forever, a
    // huge file would take its memory.
    testing_support::makeFifo(folder.picturePath("x[1]y[2].jpg"));
    testing_support::makeSparseFile(folder.picturePath("huge.jpg"), (std::uint64_t{64} << 20) + 1);
    const struct {
        std::string name;
        QString message;
    } cases[] = {
        {"missing.jpg", "Cannot open file " + folder.path() + "/immagini/missing.jpg"},
        {"", "Cannot open file " + folder.path() + "/immagini/"},
        {"broken.jpg", "Not a JPEG file: starts with $47 $49"},
        {"x[1]y[2].jpg", "Cannot open file " + folder.path() + "/immagini/x[1]y[2].jpg"},
        {"huge.jpg",
         "Picture file too large: " + folder.path() +
             "/immagini/huge.jpg holds 67108865 bytes, more than the 64 MiB such a file may hold"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failure(c.name), c.message);
        EXPECT_EQ(picture.pictureWidth(), 101);
        EXPECT_TRUE(picture.stretch());
        EXPECT_FALSE(picture.center());
    }
}

// A name that leads nowhere opens for nobody, root included: a link to itself.
TEST_F(ShowPictureTest, AnUnreadableFileCannotBeOpened)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("locked.jpg"), folder.picturePath("locked.jpg")));
    // The path holds the doubled separator of the program folder and "/immagini/".
    EXPECT_EQ(failure("locked.jpg"), "Cannot open file " + folder.path() + "/immagini/locked.jpg");
}

TEST_F(ShowPictureTest, AFileOfZeroBytesEmptiesThePictureWithoutError)
{
    show("wide.jpg");
    folder.addFile("immagini/empty.jpg", "");
    show("empty.jpg");
    EXPECT_TRUE(picture.picture().isNull());
    EXPECT_FALSE(picture.stretch());
    EXPECT_TRUE(picture.center());
}

TEST_F(ShowPictureTest, TheSameBytesAreNotDecodedAgainButEveryChangeShows)
{
    show("small.jpg");
    const qint64 decoded = picture.picture().cacheKey();
    show("small.jpg");
    EXPECT_EQ(picture.picture().cacheKey(), decoded) << "decoded again";

    // The file is read at every call: a change shows at once, a fault is reported.
    folder.addFile("immagini/small.jpg", testing_support::makeJpeg(30, 20));
    show("small.jpg");
    EXPECT_EQ(picture.pictureWidth(), 30);
    folder.addFile("immagini/small.jpg", "GIF89a");
    EXPECT_EQ(failure("small.jpg"), "Not a JPEG file: starts with $47 $49");
    EXPECT_EQ(failure("small.jpg"), "Not a JPEG file: starts with $47 $49");
    EXPECT_EQ(picture.pictureWidth(), 30);

    // Another file with the same bytes shows the same picture, with the fit rule applied.
    folder.addFile("immagini/copy.jpg", testing_support::makeJpeg(30, 20));
    show("wide.jpg");
    show("copy.jpg");
    EXPECT_EQ(picture.pictureWidth(), 30);
    EXPECT_FALSE(picture.stretch());
}

} // namespace
