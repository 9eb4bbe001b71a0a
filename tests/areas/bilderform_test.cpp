/*
 * Tests the photo window TBilderForm and the areas::photos helpers behind it. BilderTest writes
 * picture bytes into a temporary folder and queues paths in the scripted UI's files list, so
 * clicking a picture control picks that file. slot(n) maps the window's 1-based photo numbers onto
 * the inspection's photos array. The tests cover loading decided by content, refusal, cancelling,
 * removal, photo 1 mirrored into the main window, enlarging, control naming, previews and the
 * 320x240 print copy.
 */
#include "app/app.h"
#include "app/form1.h"
#include "areas/bilderform.h"
#include "areas/groesserform.h"
#include "areas/photos.h"
#include "core/scriptedui.h"
#include "photofiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace photos = areas::photos;

class BilderTest : public ::testing::Test {
protected:
    // Returns the path even if writing fails; the failed write is only recorded through
    // EXPECT_TRUE.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    // Photo 1 is element 0, so n - 1 turns a window photo number into an array index.
    const inspection::PhotoSlot &slot(int n) const
    {
        return app.inspection().photos[static_cast<std::size_t>(n - 1)];
    }

    QTemporaryDir dir;
    core::ScriptedUi ui;
    app::App app{ui};
    areas::TBilderForm &b = app.bilder();
};

struct FileCase {
    const char *name;
    QByteArray bytes;
    bool loads;
    const char *format; // by content, when loaded
};

class BilderFileTest : public BilderTest, public ::testing::WithParamInterface<FileCase> {};

// Slot 3 holds a 30x20 photo before each case; a refused file leaves it so.
TEST_P(BilderFileTest, LoadPhoto_ContentDecides_RefusalKeepsSlot)
{
    const FileCase &c = GetParam();
    ASSERT_TRUE(b.loadPhoto(3, file(QStringLiteral("before.jpg"), encodedPicture(30, 20, "JPEG"))));
    // The queued path is what the file dialog answers when the picture is clicked.
    ui.files.push_back(file(QString::fromLatin1(c.name), c.bytes));

    b.picture(3).userClick();

    if (c.loads) {
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'\n').toStdString();
        EXPECT_EQ(slot(3).format, QByteArray(c.format));
        // The picture reports its image as widthxheight, so "64x48" proves the new file replaced
        // the 30x20 one.
        EXPECT_EQ(b.picture(3).text(), QStringLiteral("64x48"));
    } else {
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].contains(QString::fromLatin1(c.name)));
        EXPECT_EQ(b.picture(3).text(), QStringLiteral("30x20"));
    }
    // The stored name depends only on the slot number, 0003.jpg for slot 3, not on the chosen
    // file's name or type.
    EXPECT_EQ(slot(3).FotoName, QStringLiteral("0003.jpg"));
}

// Upper- and mixed-case extensions load, and a PNG named .jpg loads as png. Text, a JPEG cut to 12
// bytes and an empty file are refused, and so is a .gif name even when it holds JPEG data.
INSTANTIATE_TEST_SUITE_P(
    Files, BilderFileTest,
    ::testing::Values(FileCase{"lower.jpg", encodedPicture(64, 48, "JPEG"), true, "jpeg"},
                      FileCase{"upper.JPG", encodedPicture(64, 48, "JPEG"), true, "jpeg"},
                      FileCase{"mixed.Jpg", encodedPicture(64, 48, "JPEG"), true, "jpeg"},
                      FileCase{"long.jpeg", encodedPicture(64, 48, "JPEG"), true, "jpeg"},
                      FileCase{"photo.PNG", encodedPicture(64, 48, "PNG"), true, "png"},
                      FileCase{"old.Bmp", encodedPicture(64, 48, "BMP"), true, "bmp"},
                      FileCase{"png-named.jpg", encodedPicture(64, 48, "PNG"), true, "png"},
                      FileCase{"text.jpg", QByteArray("not a picture at all"), false, ""},
                      FileCase{"cut.jpg", encodedPicture(64, 48, "JPEG").left(12), false, ""},
                      FileCase{"empty.png", QByteArray(), false, ""},
                      FileCase{"other.gif", encodedPicture(64, 48, "JPEG"), false, ""}));

TEST_F(BilderTest, CancelledDialog_AfterAnotherPhoto_LeavesSlotEmpty)
{
    ui.files.push_back(file(QStringLiteral("a.jpg"), encodedPicture(40, 30, "JPEG")));
    b.picture(1).userClick();
    // An empty path is the answer of a cancelled dialog.
    ui.files.push_back(QString());

    b.picture(2).userClick();

    EXPECT_TRUE(slot(2).FotoName.isEmpty());
    EXPECT_TRUE(b.picture(2).text().isEmpty());
    EXPECT_FALSE(b.enlargeButton(2).enabled());
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Removing photo 1 clears its name, its bytes, its picture and the main window's Image1. The typed
// description stays, and the remove button turns off.
TEST_F(BilderTest, PhotoOne_GoesToMainWindow_RemoveEmptiesBoth_DescriptionStays)
{
    b.loadPhoto(1, file(QStringLiteral("site.png"), encodedPicture(80, 60, "PNG")));
    EXPECT_EQ(slot(1).FotoName, QStringLiteral("0001.jpg"));
    EXPECT_EQ(app.form1().Image1.text(), QStringLiteral("80x60"));
    b.description(1).setText(QStringLiteral("Hofeinfahrt"));

    b.removeButton(1).userClick();

    EXPECT_TRUE(slot(1).FotoName.isEmpty());
    EXPECT_TRUE(slot(1).bytes.isEmpty());
    EXPECT_TRUE(b.picture(1).text().isEmpty());
    EXPECT_TRUE(app.form1().Image1.text().isEmpty());
    EXPECT_EQ(b.description(1).text(), QStringLiteral("Hofeinfahrt"));
    EXPECT_FALSE(b.removeButton(1).enabled());
}

TEST_F(BilderTest, OtherSlots_LeaveMainWindowAlone)
{
    // This overload takes the bytes and a name directly instead of a path.
    b.loadPhoto(20, encodedPicture(50, 40, "JPEG"), QStringLiteral("x"));
    EXPECT_EQ(slot(20).FotoName, QStringLiteral("0020.jpg"));
    EXPECT_EQ(b.picture(20).name(), QStringLiteral("Image22"));
    EXPECT_TRUE(app.form1().Image1.text().isEmpty());
}

// Button2 marks sButton8 done only once photo 1 is present; with photo 2 alone the image index
// stays as it was.
TEST_F(BilderTest, Fertig_MarksAreaOnlyWithPhotoOne)
{
    const int before = app.form1().sButton8.imageIndex();
    b.loadPhoto(2, encodedPicture(50, 40, "JPEG"), QStringLiteral("x"));
    b.Button2.userClick();
    EXPECT_EQ(app.form1().sButton8.imageIndex(), before);

    b.loadPhoto(1, encodedPicture(50, 40, "JPEG"), QStringLiteral("x"));
    b.Button2.userClick();
    EXPECT_EQ(app.form1().sButton8.imageIndex(), app::TForm1::DoneImage);
}

TEST_F(BilderTest, Enlarge_ShowsThePhotoAtItsSize_OnlyForFilledSlots)
{
    // userClick reports false for the enlarge button of an empty slot.
    EXPECT_FALSE(b.enlargeButton(5).userClick());
    b.loadPhoto(5, encodedPicture(1200, 900, "JPEG"), QStringLiteral("x"));

    ASSERT_TRUE(b.enlargeButton(5).userClick());

    EXPECT_TRUE(ui.log().contains(QStringLiteral("show: TGroesserForm")));
    EXPECT_EQ(app.groesser().groesser.text(), QStringLiteral("1200x900"));
    EXPECT_EQ(app.groesser().photoBytes(), slot(5).bytes);
}

// Control names do not follow one rule. Pictures 1-9 are Image1-9 and 10-20 are Image(n+2).
// Descriptions 10-20 are sEdit(n-9). Enlarge buttons are Button1, then Button(n+1) up to 9 and
// Button(2n) from 10. Remove buttons are Button(n+10) up to 9 and Button(2n+1) from 10.
TEST_F(BilderTest, SlotNames_FollowTheWindowsNumbering)
{
    EXPECT_EQ(b.picture(9).name(), QStringLiteral("Image9"));
    EXPECT_EQ(b.picture(10).name(), QStringLiteral("Image12"));
    EXPECT_EQ(b.description(10).name(), QStringLiteral("sEdit1"));
    EXPECT_EQ(b.description(20).name(), QStringLiteral("sEdit11"));
    EXPECT_EQ(b.enlargeButton(1).name(), QStringLiteral("Button1"));
    EXPECT_EQ(b.enlargeButton(2).name(), QStringLiteral("Button3"));
    EXPECT_EQ(b.enlargeButton(9).name(), QStringLiteral("Button10"));
    EXPECT_EQ(b.enlargeButton(10).name(), QStringLiteral("Button20"));
    EXPECT_EQ(b.enlargeButton(20).name(), QStringLiteral("Button40"));
    EXPECT_EQ(b.removeButton(1).name(), QStringLiteral("Button11"));
    EXPECT_EQ(b.removeButton(9).name(), QStringLiteral("Button19"));
    EXPECT_EQ(b.removeButton(10).name(), QStringLiteral("Button21"));
    EXPECT_EQ(b.removeButton(20).name(), QStringLiteral("Button41"));
    EXPECT_EQ(b.description(1).text(), QStringLiteral("Lage der Anlage"));
    EXPECT_EQ(b.description(2).text(), QStringLiteral("Beschreibung"));
    EXPECT_FALSE(b.sButton1.enabled());
}

// ---- Decoding and the print copy

TEST(Photos, LargePhoto_KeepsOnlyAPreview)
{
    // The full bytes and size are kept while only the preview shrinks. Both preview tests fit a
    // 640x480 box with the aspect ratio kept: 3000x2000 scales by 640/3000 to 640x426.67, stored
    // as 640x426.
    const areas::photos::ReadResult read =
        areas::photos::readPhoto(encodedPicture(3000, 2000, "JPEG"), QStringLiteral("x"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.photo.fullSize, QSize(3000, 2000));
    EXPECT_EQ(read.photo.preview.size(), QSize(640, 426));
    EXPECT_EQ(areas::photos::decodeFull(read.photo.bytes).size(), QSize(3000, 2000));
}

// turnedJpeg(1600, 800) is reported upright as 800x1600 everywhere. The preview scales by 480/1600
// = 0.3 to 240x480, and the print copy keeps its fixed 320x240.
TEST(Photos, TurnedPhoneJpeg_IsShownUpright)
{
    const areas::photos::ReadResult read =
        areas::photos::readPhoto(turnedJpeg(1600, 800), QStringLiteral("x"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.photo.fullSize, QSize(800, 1600));
    EXPECT_EQ(read.photo.preview.size(), QSize(240, 480));
    EXPECT_EQ(areas::photos::decodeFull(read.photo.bytes).size(), QSize(800, 1600));
    EXPECT_EQ(areas::photos::printCopy(read.photo).size(), QSize(320, 240));
}

struct PrintCase {
    const char *name;
    QSize picture;
    QRect photoArea; // where the photo lands in the 320x240 copy; white around it
};

class PrintCopyTest : public ::testing::TestWithParam<PrintCase> {};

// Uses a solid blue picture, so blue at the centre and at 2-pixel-inset corners shows where the
// photo landed. White 2 pixels outside its left edge (row 120) or top edge (column 160) shows the
// margin.
TEST_P(PrintCopyTest, ExactSize_AspectKept_CentredOnWhite)
{
    const PrintCase &c = GetParam();
    const areas::photos::ReadResult read =
        areas::photos::readPhoto(encodedPicture(c.picture.width(), c.picture.height(), "PNG", Qt::blue), "x");
    ASSERT_TRUE(read.ok());

    const QImage copy = areas::photos::printCopy(read.photo);

    ASSERT_EQ(copy.size(), QSize(320, 240));
    EXPECT_EQ(copy.pixelColor(c.photoArea.center()), QColor(Qt::blue));
    const QRect inner = c.photoArea.adjusted(2, 2, -2, -2);
    EXPECT_EQ(copy.pixelColor(inner.topLeft()), QColor(Qt::blue));
    EXPECT_EQ(copy.pixelColor(inner.bottomRight()), QColor(Qt::blue));
    // The margin is checked only on sides where the photo leaves one.
    if (c.photoArea.left() > 2) {
        EXPECT_EQ(copy.pixelColor(c.photoArea.left() - 2, 120), QColor(Qt::white));
    }
    if (c.photoArea.top() > 2) {
        EXPECT_EQ(copy.pixelColor(160, c.photoArea.top() - 2), QColor(Qt::white));
    }
}

// 1600x1200 scales by 0.2 to fill 320x240 exactly. 1200x1600 scales by 240/1600 = 0.15 to 180x240,
// centred at x = (320-180)/2 = 70. 200x100 scales up by 1.6 to 320x160, centred at y = 40.
INSTANTIATE_TEST_SUITE_P(Pictures, PrintCopyTest,
                         ::testing::Values(PrintCase{"landscape", {1600, 1200}, {0, 0, 320, 240}},
                                           PrintCase{"portrait", {1200, 1600}, {70, 0, 180, 240}},
                                           PrintCase{"tiny", {200, 100}, {0, 40, 320, 160}}),
                         [](const auto &info) { return std::string(info.param.name); });

// JPEG input comes back byte for byte. PNG is re-encoded as JPEG and keeps its 40x30 size.
TEST(Photos, JpegBytes_KeepsJpegAndConvertsOthers)
{
    const inspection::PhotoSlot jpeg = areas::photos::readPhoto(encodedPicture(40, 30, "JPEG"), "x").photo;
    EXPECT_EQ(areas::photos::jpegBytes(jpeg), jpeg.bytes);

    const inspection::PhotoSlot png = areas::photos::readPhoto(encodedPicture(40, 30, "PNG"), "x").photo;
    const QByteArray converted = areas::photos::jpegBytes(png);
    EXPECT_EQ(areas::photos::contentType(converted), QByteArray("jpeg"));
    EXPECT_EQ(areas::photos::decodeFull(converted).size(), QSize(40, 30));
}

} // namespace
