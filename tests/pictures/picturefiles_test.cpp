// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's changes to the picture folder: what it writes is what the game needs,
// and no change ever loses a teacher's file.
#include "pictures/programfolder.h"
#include "pictures/pictureexamination.h"
#include "pictures/picturefiles.h"

#include "game/picturebank.h"
#include "game/showpicture.h"
#include "support/fixtures.h"
#include "toolkit/filepath.h"
#include "toolkit/jpegdecoder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using testing_support::writeFile;

// A JPEG whose EXIF APP1 segment tells viewers to turn it: `orientation` 6 means
// "turn 90 degrees clockwise to show", as phones write for a portrait photo.
QByteArray jpegWithOrientation(const QImage& stored, quint16 orientation)
{
    // The picture is encoded in memory first and the EXIF segment is then spliced in by hand. The
    // stored pixels stay unturned, so nothing but the tag asks for the turn, and a reader that
    // ignores it shows the picture lying on its side.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    // The lengths are given because these literals hold zero bytes: a QByteArray made from a bare
    // literal would end at the first of them and the offsets in the TIFF block would no longer
    // fit.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);          // big-endian, the first IFD right after
    tiff += QByteArray("\0\x01", 2);                   // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, count 1
    // The value goes in high byte first, as the "MM" header demands. A SHORT fills two of the four
    // value bytes, so orientation 6 is written as 00 06 and then the padding 00 00.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray("\0\0", 2);     // the value's padding
    tiff += QByteArray("\0\0\0\0", 4); // no next IFD
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // A JPEG segment's length counts its own two bytes but not the marker before it. Here the TIFF
    // block is 26 bytes and the Exif header 6, so the length is 34, written as 00 22 in hex.
    const quint16 length = static_cast<quint16>(exif.size() + 2);
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += exif;
    return jpeg.left(2) + segment + jpeg.mid(2); // right after SOI
}

// The whole picture is filled with the second colour and the left half painted over with the
// first, so an odd width gives its extra column to the second. The painter is a temporary that
// ends with its statement, so no painter is still active on the image when it is returned.
QImage halves(int width, int height, QColor first, QColor second)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(second);
    QPainter(&picture).fillRect(0, 0, width / 2, height, first);
    return picture;
}

// Reads a saved file through the toolkit's JPEG decoder instead of QImage's own loader, so a test
// that looks at the result also proves that this decoder accepts what the manager wrote. The
// conversion to RGB32 gives the pixel checks one known format.
QImage decodedAsTheGameDoes(const QString& path)
{
    QFile file(path);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
    // only in a function that returns void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    return tk::decodeJpeg(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .convertToFormat(QImage::Format_RGB32);
}

// JPEG is lossy, so saved pixels are compared with a tolerance: each channel may differ by at most
// 39. Pure blue (0, 0, 255) is still matched by (39, 10, 216), but not by (0, 0, 215). Alpha is
// not compared.
bool near(QRgb pixel, QColor colour)
{
    return std::abs(qRed(pixel) - colour.red()) < 40 && std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}

// Lists files at any depth, hidden ones too, each with the path of `folder` in front. The order is
// whatever the file system gives, so callers compare the number of files or a list of at most one.
// A folder that does not exist gives an empty list.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// Googletest builds a new fixture for each test, so each starts with its own program folder and
// its own data folder, and no picture or trash entry is carried over. The paths differ in form:
// folder.path() and pictures() end with a slash, home_.path() does not, which is why names are
// appended with or without one.
class PictureFiles : public ::testing::Test {
protected:
    QString pictures() const { return game::pictureFolderOf(folder.path()); }
    // Looks at the trashed files themselves and leaves out their descriptions, which lie in the
    // info folder beside, so one trashed picture counts as one. Before any trash is made the list
    // is empty.
    QStringList trash() const { return filesUnder(home_.path() + QStringLiteral("/Trash/files")); }

    testing_support::TemporaryProgramFolder folder;
    // The trash, the menu entry and the personal copy are all expected below this folder.
    testing_support::DataHome home_;
};

// Follows one photo the whole way: a file with an EXIF tag is read upright, added to the picture
// folder and decoded again. The size alone would betray a missed turn, as 80 x 40 would be padded
// to 80 x 79 and not to 81 x 80.
TEST_F(PictureFiles, APhotoTurnedByItsExifTagIsSavedUpright)
{
    // Stored 80 x 40, red left and blue right; shown turned a quarter clockwise it is
    // 40 x 80 with red on top.
    const QString source = folder.path() + QStringLiteral("photo.jpg");
    writeFile(source, jpegWithOrientation(halves(80, 40, Qt::red, Qt::blue), 6).toStdString());

    QString error;
    const QImage upright = manager::readPictureUpright(source, &error);
    ASSERT_FALSE(upright.isNull()) << error.toStdString();
    ASSERT_TRUE(manager::addPicture(upright, pictures(), QStringLiteral("fo[1]to[2].jpg")).ok());

    // Padded to the frame's shape: 20 white columns on the left, 21 on the right.
    const QImage saved = decodedAsTheGameDoes(pictures() + QStringLiteral("fo[1]to[2].jpg"));
    // The turned picture is 40 x 80, and 80 * 319 / 316 = 80.8 rounds to a width of 81. It lies in
    // columns 20 to 59, so column 40 meets red near the top and blue near the bottom, while column
    // 5 is in the white margin.
    EXPECT_EQ(saved.size(), QSize(81, 80));
    EXPECT_TRUE(near(saved.pixel(40, 10), Qt::red));
    EXPECT_TRUE(near(saved.pixel(40, 70), Qt::blue));
    EXPECT_TRUE(near(saved.pixel(5, 40), Qt::white));
}

// Each format makes the same journey: encoded, written to disk, read by the manager, added as a
// JPEG and decoded again. A last file that is no picture shows how reading fails.
TEST_F(PictureFiles, EveryCommonFormatIsReadAndSavedAsAJpegTheGameShows)
{
    // A GIF of one white pixel, as Qt reads GIF but does not write it.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00"
                         "\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                         35);
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(QColor(30, 144, 255));
    for (const char* format : {"png", "jpg", "bmp", "webp", "gif"}) {
        SCOPED_TRACE(format);
        QByteArray bytes = gif;
        if (std::string_view(format) != "gif") {
            // A missing image plugin counts as a failure and does not pass silently, but the loop
            // goes on so that the other formats are still tried.
            if (!QImageWriter::supportedImageFormats().contains(format)) {
                ADD_FAILURE() << "Qt cannot write " << format << " here (qt6-image-formats-plugins for WebP)";
                continue;
            }
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(picture.save(&buffer, format));
        }
        const QString source = folder.path() + QStringLiteral("picture.") + QString::fromLatin1(format);
        writeFile(source, bytes.toStdString());
        QString error;
        const QImage read = manager::readPictureUpright(source, &error);
        ASSERT_FALSE(read.isNull()) << error.toStdString();
        // The format's name becomes part of the picture's name, for example png[1].jpg, because
        // addPicture refuses a name that is taken and all the rounds share one folder.
        const QString name = QStringLiteral("%1[1].jpg").arg(QString::fromLatin1(format));
        ASSERT_TRUE(manager::addPicture(read, pictures(), name).ok());
        // 120 x 80 is padded in height: 120 * 316 / 319 = 118.9, so 119. The one-pixel GIF stays
        // as it is, since its 0.99 rounds to 1.
        EXPECT_EQ(decodedAsTheGameDoes(pictures() + name).size(),
                  read.size() == QSize(1, 1) ? QSize(1, 1) : QSize(120, 119));
    }
    QString error;
    // The error must open with the file's full path. What follows the colon is the reader's own
    // reason, so the comparison stops before it.
    writeFile(folder.path() + QStringLiteral("notes.txt"), "not a picture");
    EXPECT_TRUE(manager::readPictureUpright(folder.path() + QStringLiteral("notes.txt"), &error).isNull());
    EXPECT_TRUE(
        error.startsWith(folder.path() + QStringLiteral("notes.txt is no picture that can be read: ")))
        << error.toStdString();
}

// Every picture is saved within the quick size, never enlarged, padded with white to
// the proportions of the game's picture area (319 x 316) and never cut.
TEST_F(PictureFiles, PicturesAreScaledDownAndPaddedToTheFramesShape)
{
    // How a row comes about: 4000 x 3000 is scaled to 1024 x 768, and the frame's shape needs a
    // height of 1024 * 316 / 319 = 1014, so 246 white rows are added, 123 of them above. For 3000
    // x 4000 the height is the limit: it becomes 1014, not 1024, and the width 760 leaves 264
    // white columns, 132 on each side.
    const struct {
        const char* shape;
        QSize in;
        // When the white to be added is an odd number, the smaller half goes above: the panorama
        // has 1014 - 341 = 673 rows to add, so it starts at row 336.
        QSize out;
        QRect picture; // where the picture lies in what is saved
    } table[] = {
        {"4:3", {4000, 3000}, {1024, 1014}, {0, 123, 1024, 768}},
        {"3:4", {3000, 4000}, {1024, 1014}, {132, 0, 760, 1014}},
        {"square", {1024, 1024}, {1024, 1014}, {5, 0, 1014, 1014}},
        {"panorama", {3000, 1000}, {1024, 1014}, {0, 336, 1024, 341}},
        {"small 3:2", {300, 200}, {300, 297}, {0, 48, 300, 200}},
        {"the frame's own", {638, 632}, {638, 632}, {0, 0, 638, 632}},
        {"tiny", {1, 1}, {1, 1}, {0, 0, 1, 1}},
        {"two pixels", {2, 1}, {2, 2}, {0, 0, 2, 1}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.shape);
        QImage picture(c.in, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QImage made = manager::pictureForGame(picture);
        ASSERT_EQ(made.size(), c.out);
        // Padding must leave a size that already has the shape alone. Otherwise a picture saved a
        // second time would gain another margin.
        EXPECT_EQ(manager::paddedToFrame(made.size()), made.size()) << "the frame's shape already";
        // Two opposite corners are enough to fix the rectangle. QRect's bottomRight is the last
        // pixel inside, so for the 4:3 row it is (1023, 890), not (1024, 891).
        for (const QPoint corner : {c.picture.topLeft(), c.picture.bottomRight()})
            EXPECT_TRUE(near(made.pixel(corner), Qt::red)) << corner.x() << "," << corner.y();
        const QPoint outside[] = {c.picture.topLeft() - QPoint(1, 1), c.picture.bottomRight() + QPoint(1, 1)};
        for (const QPoint margin : outside) {
            if (made.rect().contains(margin)) {
                EXPECT_EQ(made.pixel(margin), QColor(Qt::white).rgb()) << margin.x() << "," << margin.y();
            }
        }
    }
    // Qt::transparent is black with no opacity, so merely dropping the alpha channel would give a
    // black picture. The pixel looked at is inside the picture, which fills rows 48 to 247 of the
    // 297, so it is not the margin's white that is seen.
    QImage clear(QSize(300, 200), QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_EQ(manager::pictureForGame(clear).pixel(150, 100), QColor(Qt::white).rgb())
        << "transparency becomes white, not black";
}

// The width over the height of the dark shape in `image`.
double darkShapeProportion(const QImage& image)
{
    // Grows a rectangle around every pixel darker than a grey of 100 and divides its width by its
    // height: 1 for a circle, less than 1 for an upright oval. The threshold keeps JPEG noise in
    // the white out of it. With no dark pixel at all the result is 0 / 0, not a number, and
    // EXPECT_NEAR fails on that.
    QRect dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                dark |= QRect(x, y, 1, 1);
    return double(dark.width()) / dark.height();
}

// A 4:3 photo of a circle, saved by the manager and shown by the game's own picture
// control at the design size, is drawn round; the same photo saved unpadded is drawn
// as an upright oval, as it was before the manager padded pictures.
TEST_F(PictureFiles, AGamePictureKeepsItsShapeWhenTheGameStretchesIt)
{
    QImage photo(1200, 900, QImage::Format_RGB32);
    photo.fill(Qt::white);
    {
        // The painter lives in a block of its own so that painting has ended before the photo is
        // saved. The circle covers columns 300 to 900 and rows 150 to 750, well inside the photo,
        // so nothing of it is cut.
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QPoint(600, 450), 300, 300);
    }
    ASSERT_TRUE(manager::addPicture(photo, pictures(), QStringLiteral("pal[1]la[2].jpg")).ok());
    // The counter-example goes round addPicture: the same photo at 1024 x 768 is encoded as it is,
    // without the white rows, and written straight to the folder.
    writeFile(pictures() + QStringLiteral("o[1]va[2]le[3].jpg"),
              manager::encodeGameJpeg(photo.scaled(1024, 768)).toStdString());

    // The frame is declared before the picture control that has it as parent, so the control is
    // destroyed first and the frame does not delete an object that lives on the stack.
    tk::Panel frame(nullptr, nullptr, "ImmagineContenitore");
    frame.resize(game::kPictureFrameDesignSize);
    tk::PictureBox picture(&frame, nullptr, "Immagine");
    picture.setGeometry(QRect(QPoint(1, 1), game::kPictureAreaDesignSize));
    // Shows a picture by its file name, then measures what the control really draws, taken from a
    // grab of the widget and not from the file. The check on stretch() matters because the
    // expected proportions hold only for a picture stretched over the whole area.
    const auto shownProportion = [&](const std::string& name) {
        game::ShowPicture(picture, frame, folder.path(), name);
        EXPECT_TRUE(picture.stretch());
        return darkShapeProportion(picture.grab().toImage());
    };
    // The padded file is 1024 x 1014, practically the proportions of the 319 x 316 area, so both
    // directions shrink alike and the circle stays round.
    EXPECT_NEAR(shownProportion("pal[1]la[2].jpg"), 1.0, 0.02);
    // Without padding, 1024 columns are squeezed into 319 and 768 rows into 316. A circle then
    // measures (319 / 1024) / (316 / 768) = 0.757 wide for a height of 1.
    EXPECT_NEAR(shownProportion("o[1]va[2]le[3].jpg"), 0.75 * 319 / 316, 0.02);
}

// Two refusals, one for a name in use and one for a missing folder. Each must come with an error,
// and the folder must hold the same single picture at the end.
TEST_F(PictureFiles, AddingRefusesANameThatIsTakenAndAFolderThatCannotBeWritten)
{
    folder.addPicture("ca[1]sa[2].jpg");
    QFile original(pictures() + QStringLiteral("ca[1]sa[2].jpg"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The bytes are kept before the attempt, since a replaced file would still exist under the
    // same name and only its content could tell.
    const QByteArray bytes = original.readAll();

    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const manager::ChangeResult taken =
        manager::addPicture(picture, pictures(), QStringLiteral("ca[1]sa[2].jpg"));
    EXPECT_EQ(taken.error, manager::shownPath(pictures()) + QStringLiteral("ca[1]sa[2].jpg exists already."));
    QFile after(pictures() + QStringLiteral("ca[1]sa[2].jpg"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes) << "the old file as it was";

    // The folder "nowhere/" was never made, so writing there fails with ENOENT. The manager is
    // expected to report that and not to create the folder silently.
    const manager::ChangeResult nowhere =
        manager::addPicture(picture, folder.path() + QStringLiteral("nowhere/"), QStringLiteral("x[1].jpg"));
    EXPECT_TRUE(nowhere.error.startsWith(QStringLiteral("Cannot write "))) << nowhere.error.toStdString();
    // The system's words, in the language of the tests' environment.
    EXPECT_TRUE(nowhere.error.contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
        << nowhere.error.toStdString();
    // Neither refusal has left another visible file behind. The listing does not include hidden
    // files.
    EXPECT_EQ(QDir(pictures()).entryList(QDir::Files), QStringList{QStringLiteral("ca[1]sa[2].jpg")});
}

// First a rename to a free name, which takes the recording along, then one to a name in use, which
// must change nothing on either side.
TEST_F(PictureFiles, RenamingNeverReplacesAPicture)
{
    // The two pictures differ in width, 40 and 50, so that the size alone tells later which of
    // them lies under a name.
    folder.addPicture("ca[1]sa[2].jpg", 40, 30);
    writeFile(pictures() + QStringLiteral("ca[1]sa[2].ogg"), "the teacher's voice");
    folder.addPicture("lu[1]na[2].jpg", 50, 30);
    // The third argument is the recording that belongs to the picture. It gets the new name's stem
    // and keeps its own extension: ca[1]sa[2].ogg becomes ca[1]se[2].ogg.
    EXPECT_TRUE(manager::renamePicture(pictures() + QStringLiteral("ca[1]sa[2].jpg"),
                                       QStringLiteral("ca[1]se[2].jpg"),
                                       pictures() + QStringLiteral("ca[1]sa[2].ogg"))
                    .ok());
    // Still two: the picture was moved and not copied, and the recording is not counted as a
    // picture.
    EXPECT_EQ(game::ScanPictureFolder(folder.path()).size(), 2u);
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("ca[1]se[2].jpg")));
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("ca[1]se[2].ogg")))
        << "the recording follows its picture";
    EXPECT_FALSE(QFile::exists(pictures() + QStringLiteral("ca[1]sa[2].ogg")));

    const manager::ChangeResult taken = manager::renamePicture(pictures() + QStringLiteral("ca[1]se[2].jpg"),
                                                               QStringLiteral("lu[1]na[2].jpg"));
    EXPECT_FALSE(taken.ok());
    // A width of 50 shows that the picture already there has survived; had it been replaced, the
    // width would be 40.
    EXPECT_EQ(decodedAsTheGameDoes(pictures() + QStringLiteral("lu[1]na[2].jpg")).size(), QSize(50, 30));
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("ca[1]se[2].jpg")));
}

TEST_F(PictureFiles, RemovingMovesThePictureToTheTrash)
{
    folder.addPicture("ca[1]sa[2].jpg");
    writeFile(pictures() + QStringLiteral("ca[1]sa[2].wav"), "the teacher's voice");
    // The name holds the single byte E8, which is not valid UTF-8, so the file is written through
    // a path of raw bytes. encodeFilePath and decodeFilePath translate between such bytes and a
    // QString.
    testing_support::writeNativeFile(tk::encodeFilePath(pictures()) + "caf[1]f\xE8[2].jpg", "bytes of a zip");
    // The recording is handed over together with the picture, and both must arrive in the trash.
    ASSERT_TRUE(manager::removePicture(pictures() + QStringLiteral("ca[1]sa[2].jpg"),
                                       pictures() + QStringLiteral("ca[1]sa[2].wav"))
                    .ok());
    // The odd name travels through the manager as a QString and must turn back into the very same
    // bytes, or the file would not be found on disk.
    ASSERT_TRUE(manager::removePicture(pictures() + tk::decodeFilePath("caf[1]f\xE8[2].jpg")).ok());
    EXPECT_TRUE(game::ScanPictureFolder(folder.path()).empty());
    // The trash keeps each name as it was, bytes that are not UTF-8 too.
    EXPECT_EQ(testing_support::entriesIn(home_.path() + QStringLiteral("/Trash/files")),
              (QStringList{QStringLiteral("ca[1]sa[2].jpg"), QStringLiteral("ca[1]sa[2].wav"),
                           tk::decodeFilePath("caf[1]f\xE8[2].jpg")}));
    EXPECT_TRUE(QDir(pictures()).entryList(QDir::Files).isEmpty());
}

TEST_F(PictureFiles, WithoutATrashNothingIsRemovedOrShrunk)
{
    // A data folder under a file: no trash can be made there.
    writeFile(home_.path() + QStringLiteral("/file"), "x");
    // Making "file/data" fails with ENOTDIR because "file" is a regular file. That holds for root
    // as well, which a folder without write permission would not.
    qputenv("XDG_DATA_HOME", (home_.path() + QStringLiteral("/file/data")).toUtf8());
    writeFile(pictures() + QStringLiteral("gran[1]de[2].jpg"), testing_support::makeJpeg(1500, 1000));

    const manager::ChangeResult removed =
        manager::removePicture(pictures() + QStringLiteral("gran[1]de[2].jpg"));
    // The message has two parts: which picture was left alone, and the trash's own reason with the
    // system's words for ENOTDIR at its end.
    EXPECT_EQ(removed.error,
              QStringLiteral("%1gran[1]de[2].jpg was not removed: The trash %2/file/data/Trash "
                             "cannot be made: %3")
                  .arg(manager::shownPath(pictures()), home_.path(),
                       QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    // Shrinking replaces the file, and its original has to be in the trash for that. With no trash
    // it must refuse, and the picture keeps its full 1500 x 1000.
    const manager::ChangeResult shrunk =
        manager::shrinkPicture(pictures() + QStringLiteral("gran[1]de[2].jpg"));
    EXPECT_FALSE(shrunk.ok());
    EXPECT_EQ(decodedAsTheGameDoes(pictures() + QStringLiteral("gran[1]de[2].jpg")).size(),
              QSize(1500, 1000));
}

// Crop to the Frame keeps the part chosen at the photo's own resolution (up to the
// size the game shows): a frame-shaped part of a panorama is as tall as the panorama,
// of a tall photo as wide as it, not a third of it.
TEST_F(PictureFiles, APartCroppedKeepsThePhotosResolution)
{
    // The numbers that a wrong order of steps would miss: a 3000 x 750 panorama reduced to 1024 x
    // 256 before cropping leaves just 256 x 256 of its right quarter, while cropping first leaves
    // 750 x 750.
    const struct {
        const char* what;
        QSize photo;
        // The part to keep in fractions of the photo: left, top, width, height. {0.75, 0, 0.25, 1}
        // of 3000 x 750 is the 750 x 750 at the right end.
        QRectF keep;
        // A lower bound and not an exact size, a few pixels below the part's own size to leave
        // room for rounding and for the frame's shape. In the last case the part is 2000 x 2000,
        // so there the quick size is the limit and not the photo.
        QSize atLeast;
    } cases[] = {
        {"a panorama's right end", {3000, 750}, {0.75, 0.0, 0.25, 1.0}, {740, 740}},
        {"a tall photo's middle", {1000, 3000}, {0.0, 1.0 / 3, 1.0, 1.0 / 3}, {990, 990}},
        {"a part of a large photo, at most the quick size",
         {6000, 2000},
         {0.3, 0.0, 1.0 / 3, 1.0},
         {1000, 990}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = pictures() + QStringLiteral("pa[1]no[2].jpg");
        // Each case writes its photo over the result of the one before, under the same name.
        writeFile(path, testing_support::makeJpeg(c.photo.width(), c.photo.height()));
        // The empty second argument is the place of the identity of a file examined earlier; here
        // there was no earlier look to compare with.
        ASSERT_TRUE(manager::shrinkPicture(path, {}, c.keep).ok());
        const QSize size = QImage(path).size();
        EXPECT_GE(size.width(), c.atLeast.width()) << size.width() << " x " << size.height();
        EXPECT_GE(size.height(), c.atLeast.height()) << size.width() << " x " << size.height();
        EXPECT_LE(std::max(size.width(), size.height()), manager::kLargestQuickPicture);
    }
}

TEST_F(PictureFiles, ShrinkingPutsTheOriginalInTheTrash)
{
    // The encoded bytes are kept to compare with the trash at the end. Comparing sizes would not
    // notice an original that had been encoded anew.
    const std::string original = testing_support::makeJpeg(1500, 1000);
    writeFile(pictures() + QStringLiteral("gran[1]de[2].jpg"), original);
    ASSERT_TRUE(manager::shrinkPicture(pictures() + QStringLiteral("gran[1]de[2].jpg")).ok());

    const manager::OpenedPicture opened =
        manager::openAsTheGame(pictures() + QStringLiteral("gran[1]de[2].jpg"), 16);
    EXPECT_EQ(opened.outcome, manager::OpenedPicture::Outcome::Shown);
    // 1500 x 1000 is scaled to 1024 x 683 and then padded with white rows to a height of 1014.
    EXPECT_EQ(opened.size, QSize(1024, 1014));
    ASSERT_EQ(trash().size(), 1);
    QFile trashed(trash().first());
    ASSERT_TRUE(trashed.open(QIODevice::ReadOnly));
    // Byte for byte the teacher's file, so taking it back from the trash undoes the shrinking
    // without any loss.
    EXPECT_EQ(trashed.readAll().toStdString(), original);
}

// Three steps that build on each other: the content is copied, the folder to manage is chosen, and
// a menu entry is written that starts the game on the copy.
TEST_F(PictureFiles, APersonalCopyHoldsTheContentAndTheMenuStartsTheGameOnIt)
{
    folder.addPicture("ca[1]sa[2].jpg");
    writeFile(pictures() + QStringLiteral("ca[1]sa[2].ogg"), "a recording");
    testing_support::writeNativeFile(tk::encodeFilePath(pictures()) + "caf[1]f\xE8[2].jpg", "from a zip");
    folder.addFile(QStringLiteral("lingue.txt"), "italiano\r\nenglish\r\n");
    folder.addFile(QStringLiteral("english.lng"), "[Translations]\r\n");
    folder.addFile(QStringLiteral("tessellino.conf"), "[voice]\n");
    folder.addFile(QStringLiteral("tessellino"), "the program itself stays");

    const QString copy = home_.path() + QStringLiteral("/tessellino/");
    ASSERT_TRUE(manager::makePersonalCopy(folder.path(), copy).ok());
    QStringList copied = QDir(copy).entryList(QDir::Files);
    copied.sort();
    // Word lists, translations and settings are copied. The file "tessellino" is not, because the
    // copy is content and the menu entry goes on starting the installed program.
    EXPECT_EQ(copied, (QStringList{"english.lng", "lingue.txt", "tessellino.conf"}));
    QStringList copiedPictures = QDir(copy + QStringLiteral("immagini")).entryList(QDir::Files);
    copiedPictures.sort();
    // The picture whose name was in Latin-1 arrives under a UTF-8 name: the byte E8 has become the
    // letter è.
    EXPECT_EQ(copiedPictures,
              (QStringList{"ca[1]sa[2].jpg", "ca[1]sa[2].ogg", QString::fromUtf8("caf[1]fè[2].jpg")}));
    // The game reads the copy alike: the same PictureNames.
    std::vector<std::string> inCopy = game::ScanPictureFolder(copy);
    // Both lists are sorted before they are compared, since two folders need not list their files
    // in the same order.
    std::vector<std::string> inProgram = game::ScanPictureFolder(folder.path());
    std::sort(inCopy.begin(), inCopy.end());
    std::sort(inProgram.begin(), inProgram.end());
    EXPECT_EQ(inCopy, inProgram);

    // Only the folder named on the command line, or one that can be written, is
    // managed as it is; a read-only program folder gives way to the personal copy.
    const auto never = [](const QString&) { return false; };
    // These stand for the question whether a folder can be written. Passing the answer in lets the
    // test cover read-only folders without changing permissions, which would not stop root.
    const auto always = [](const QString&) { return true; };
    const auto onlyCopy = [&](const QString& f) { return f == copy; };
    // The second argument says whether the folder was named on the command line. Unnamed but
    // writable, the program's folder is managed itself; named, it is kept even though nothing can
    // be written.
    EXPECT_EQ(manager::folderToManage(folder.path(), false, copy, always).folder, folder.path());
    EXPECT_EQ(manager::folderToManage(folder.path(), true, copy, never).folder, folder.path());
    const manager::ChosenProgramFolder readOnly =
        manager::folderToManage(folder.path(), false, copy, onlyCopy);
    EXPECT_EQ(readOnly.folder, copy);
    EXPECT_TRUE(readOnly.personalCopy && readOnly.writable);
    // There is no copy yet and nothing is writable, so the program's own folder is still the
    // answer, with both flags false to tell the caller that changes cannot be saved there.
    const manager::ChosenProgramFolder noCopyYet =
        manager::folderToManage(folder.path(), false, home_.path() + QStringLiteral("/none/"), never);
    EXPECT_EQ(noCopyYet.folder, folder.path());
    EXPECT_FALSE(noCopyYet.writable || noCopyYet.personalCopy);

    ASSERT_TRUE(manager::writeUserDesktopEntry(QStringLiteral("/usr/lib/tessellino/tessellino"), copy).ok());
    QFile entry(home_.path() + QStringLiteral("/applications/io.github.tessellino.Tessellino.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    // The program and the folder are each quoted, so a space in a path does not split it into two
    // arguments. The line breaks in the expected text make sure that the whole line matches.
    EXPECT_TRUE(entry.readAll().contains(
        QStringLiteral("\nExec=\"/usr/lib/tessellino/tessellino\" --folder \"%1\"\n").arg(copy).toUtf8()));
    // The check by desktop-file-validate is an extra: where the tool is not installed it is left
    // out and the test can still pass.
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {entry.fileName()});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
    QString error;
    // Two layers of escaping meet here. Inside quotes a dollar sign or a quote needs a backslash,
    // and a desktop file's string values need each backslash doubled, so $ is written as \\$ in
    // the file. A percent sign is doubled because a single one starts a field code. Should no text
    // be made, value_or gives an empty string and the check fails without a crash.
    EXPECT_TRUE(manager::desktopEntryText(QStringLiteral("/a $b/t"), QStringLiteral("/c \"100%\"/"), &error)
                    .value_or(QString())
                    .contains(QStringLiteral("Exec=\"/a \\\\$b/t\" --folder \"/c \\\\\"100%%\\\\\"/\"\n")));
}

} // namespace

namespace {

TEST_F(PictureFiles, TheMenuEntryOfAnEarlierVersionForTheSameCopyGoesToTheTrash)
{
    // Earlier versions named the teacher's entry "tessellino.desktop"; beside the new
    // one it would show the game twice in the menu.
    const QString copy = home_.path() + QStringLiteral("/tessellino/");
    const QString former = home_.path() + QStringLiteral("/applications/tessellino.desktop");
    const QString game = QStringLiteral("/usr/lib/tessellino/tessellino");
    struct Case {
        const char* exec;
        // Whether the former entry is expected in the trash. As the cases show, it goes when the
        // program is tessellino, wherever it lies and with or without quotes, and its arguments
        // are exactly --folder with this copy. Any further argument means the teacher has made the
        // entry their own, and it stays.
        bool retired;
    };
    const Case cases[] = {
        {"\"/usr/lib/tessellino/tessellino\" --folder \"%1\"", true},
        {"/opt/older/tessellino --folder %1", true}, // another place of the program
        {"tessellino --folder /elsewhere/", false},  // another folder
        {"tessellino", false},                       // the teacher's own entry
        {"tessellino --folder %1 --mute", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        // The fixture lasts for the whole loop, so each case first clears the trash and the new
        // entry. With an entry left in the trash, the next one of the same name would be given
        // another name there and the path expected below would be wrong.
        QDir(home_.path() + QStringLiteral("/Trash")).removeRecursively();
        QFile::remove(manager::userDesktopEntryPath());
        // The "%1" in a case's command is replaced by the copy's path. The text is kept because it
        // is compared with the trashed file below.
        const QByteArray text = "[Desktop Entry]\nType=Application\nName=Tessellino\nExec=" +
                                QString::fromUtf8(c.exec).arg(copy).toUtf8() + "\n";
        ASSERT_TRUE(QDir().mkpath(home_.path() + QStringLiteral("/applications")));
        testing_support::writeNativeFile(former.toUtf8(), text.toStdString());

        const manager::ChangeResult written = manager::writeUserDesktopEntry(game, copy);
        ASSERT_TRUE(written.ok()) << written.error.toStdString();
        EXPECT_TRUE(QFile::exists(manager::userDesktopEntryPath()));
        // The former entry is either in its place or in the trash, never in both and never in
        // neither.
        EXPECT_EQ(QFile::exists(former), !c.retired);
        const QString trashed = home_.path() + QStringLiteral("/Trash/files/tessellino.desktop");
        EXPECT_EQ(trash(), c.retired ? QStringList{trashed} : QStringList{});
        if (c.retired) {
            EXPECT_EQ(testing_support::readNativeFile(trashed), text);
        }
    }
}

TEST_F(PictureFiles, EveryChangeWorksInAFolderWhoseNameIsNotUtf8)
{
    // A program folder named "caffè" in Latin-1, as a zip from Windows makes it.
    const QByteArray native = tk::encodeFilePath(folder.path()) + "caff\xE8/";
    testing_support::writeNativeFile(native + "immagini/gran[1]de[2].jpg",
                                     testing_support::makeJpeg(1500, 1000));
    // From here on the folder is a QString. Each call below has to turn it back into the native
    // bytes, and would miss the folder if the byte E8 were lost on the way.
    const QString pictureFolder = game::pictureFolderOf(tk::decodeFilePath(native));
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);

    // The four changes follow each other on the same files: the added picture is renamed, another
    // one is shrunk, and the renamed one is removed. A failure stops the test there, as the later
    // steps need the earlier ones.
    const manager::ChangeResult added =
        manager::addPicture(picture, pictureFolder, QStringLiteral("ca[1]sa[2].jpg"));
    ASSERT_TRUE(added.ok()) << added.error.toStdString();
    const manager::ChangeResult renamed = manager::renamePicture(
        pictureFolder + QStringLiteral("ca[1]sa[2].jpg"), QStringLiteral("ca[1]se[2].jpg"));
    ASSERT_TRUE(renamed.ok()) << renamed.error.toStdString();
    const manager::ChangeResult shrunk =
        manager::shrinkPicture(pictureFolder + QStringLiteral("gran[1]de[2].jpg"));
    ASSERT_TRUE(shrunk.ok()) << shrunk.error.toStdString();
    EXPECT_EQ(manager::openAsTheGame(pictureFolder + QStringLiteral("gran[1]de[2].jpg"), 16).size,
              QSize(1024, 1014));
    const manager::ChangeResult removed =
        manager::removePicture(pictureFolder + QStringLiteral("ca[1]se[2].jpg"));
    ASSERT_TRUE(removed.ok()) << removed.error.toStdString();
    EXPECT_EQ(testing_support::entriesIn(pictureFolder), QStringList{QStringLiteral("gran[1]de[2].jpg")});
    // The removed picture and the original of the shrunk one are both in the trash, while the
    // folder keeps just the shrunk file.
    EXPECT_EQ(testing_support::entriesIn(home_.path() + QStringLiteral("/Trash/files")),
              (QStringList{QStringLiteral("ca[1]se[2].jpg"), QStringLiteral("gran[1]de[2].jpg")}));
}

TEST_F(PictureFiles, PhotosUpToTheLargestTheGameShowsAreAddedAndShrunk)
{
    // 48 megapixels (8000 x 6000) and 64 (8192 x 8192): over Qt's own limit of about 33
    // for a whole decode, read here at the size that is saved.
    const struct {
        QSize size;
        // What reading gives when the longer side is limited: 8000 x 6000 becomes 1024 x 768, and
        // 8192 x 8192 becomes 1024 x 1024. Padding to the frame's shape comes later and is seen in
        // `saved`.
        QSize read;
        QSize saved;
    } photos[] = {{{8000, 6000}, {1024, 768}, {1024, 1014}}, {{8192, 8192}, {1024, 1024}, {1024, 1014}}};
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.size.width());
        const QString path = pictures() + QStringLiteral("fo[1]to[2].jpg");
        writeFile(path, testing_support::makeJpeg(photo.size.width(), photo.size.height(), {.quality = 50}));
        QString error;
        // The third argument limits the longer side of what is read, which is how a photo too
        // large for a whole decode can be opened at all.
        const QImage read = manager::readPictureUpright(path, &error, manager::kLargestQuickPicture);
        ASSERT_FALSE(read.isNull()) << error.toStdString();
        EXPECT_EQ(read.size(), photo.read);
        // Shrinking starts from the file again and not from the image read above, so it has to
        // cope with the large photo on its own.
        const manager::ChangeResult shrunk = manager::shrinkPicture(path);
        ASSERT_TRUE(shrunk.ok()) << shrunk.error.toStdString();
        EXPECT_EQ(manager::openAsTheGame(path, 16).size, photo.saved);
        QFile::remove(path);
    }
}

TEST_F(PictureFiles, AnActionOnAFileChangedSinceItWasCheckedIsRefused)
{
    // Two managers on one folder: the second acts on what the first already changed.
    writeFile(pictures() + QStringLiteral("gran[1]de[2].jpg"), testing_support::makeJpeg(1500, 1000));
    // Opening a picture also notes the identity of the file that was seen. An action given that
    // identity goes ahead only while the file on disk is still the same one.
    const manager::OpenedPicture examined =
        manager::openAsTheGame(pictures() + QStringLiteral("gran[1]de[2].jpg"), 16);
    ASSERT_TRUE(
        manager::shrinkPicture(pictures() + QStringLiteral("gran[1]de[2].jpg"), examined.identity).ok());
    // The first shrink has replaced the file, so `examined` now describes a file that is no longer
    // there. The new bytes are kept to show that the refused actions leave them alone.
    const QByteArray once = testing_support::readNativeFile(pictures() + QStringLiteral("gran[1]de[2].jpg"));
    const QString changed = QStringLiteral("%1gran[1]de[2].jpg was changed by another program since it was "
                                           "checked. Look at it again and try once more.")
                                .arg(manager::shownPath(pictures()));
    EXPECT_EQ(
        manager::shrinkPicture(pictures() + QStringLiteral("gran[1]de[2].jpg"), examined.identity).error,
        changed);
    // The empty argument in the middle is the recording, of which there is none here.
    EXPECT_EQ(
        manager::removePicture(pictures() + QStringLiteral("gran[1]de[2].jpg"), {}, examined.identity).error,
        changed);
    EXPECT_EQ(testing_support::readNativeFile(pictures() + QStringLiteral("gran[1]de[2].jpg")), once);
    EXPECT_EQ(testing_support::entriesIn(home_.path() + QStringLiteral("/Trash/files")).size(), 1)
        << "one original in the trash, not two";

    // Gone meanwhile: said so in plain words.
    QFile::remove(pictures() + QStringLiteral("gran[1]de[2].jpg"));
    EXPECT_EQ(manager::removePicture(pictures() + QStringLiteral("gran[1]de[2].jpg")).error,
              QStringLiteral("%1gran[1]de[2].jpg is no longer there.").arg(pictures()));
    // A full disk is put in the manager's own words, the same in every language, unlike the errors
    // above that quote the system.
    EXPECT_EQ(manager::reasonOf(ENOSPC), QStringLiteral("the disk is full"));
}

} // namespace
