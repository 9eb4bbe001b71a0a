#include "docxtest.h"

#include "documents/docxerror.h"
#include "documents/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <set>

using documents::Document;
using documents::DocxError;
using documents::Picture;
using documents::PictureFile;
using namespace docxtest;

namespace {

std::vector<std::string> all(const std::string &text, const std::string &pattern)
{
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

class PictureTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString small = writePng(dir.filePath(QStringLiteral("klein.png")), 96, 48); // 1 x 0.5 inch
    QString wide = writePng(dir.filePath(QStringLiteral("breit.png")), 2000, 1000);
};

TEST_F(PictureTest, InsertPicture_EmbedsMediaWithRelationshipContentTypeAndUniqueIds)
{
    // GIVEN a template that already holds a picture, and two bookmarks, one in the header
    Document document =
        open(QStringLiteral("header {{Logo}}\np {{Bild1}}\npicture probe.png 10mm 10mm\np {{Bild2}}"));
    // WHEN three pictures go in
    document.insertPicture(QStringLiteral("Bild1"), small);
    document.insertPicture(QStringLiteral("Bild2"), wide, QSizeF(30, 20));
    document.insertPicture(QStringLiteral("Logo"), wide);
    // THEN the file is valid, ids are unique, each picture fits its place
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string body = part(saved, "word/document.xml");
    const std::string header = part(saved, "word/header1.xml");
    std::vector<std::string> ids = all(body + header, R"re(<wp:docPr id="(\d+)")re");
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 4u);
    const auto extents = all(body, R"re(<wp:extent cx="(\d+)")re");
    ASSERT_EQ(extents.size(), 3u);
    EXPECT_NEAR(std::stod(extents[0]), 914400, 200);               // natural size: 96 pixels at 96 dpi
    EXPECT_EQ(extents[2], std::to_string(30 * Picture::EmuPerMm)); // the asked-for box, aspect kept
    const long long textWidth = (11906 - 2 * 1134) * Picture::EmuPerTwip;
    EXPECT_EQ(all(header, R"re(<wp:extent cx="(\d+)")re").front(), std::to_string(textWidth));
    EXPECT_NE(part(saved, "[Content_Types].xml").find(R"(Extension="png")"), std::string::npos);
    EXPECT_NE(part(saved, "word/_rels/header1.xml.rels").find("media/"), std::string::npos);
}

TEST_F(PictureTest, InsertPicture_GoesRightAfterTheBookmark)
{
    Document document = open(QStringLiteral("p vorher {{Bild1}}nachher"));
    document.insertPicture(QStringLiteral("Bild1"), small);
    const std::string xml = part(document.toBytes(), "word/document.xml");
    EXPECT_LT(xml.find("vorher"), xml.find("<w:drawing>"));
    EXPECT_LT(xml.find("<w:drawing>"), xml.find("nachher"));
}

TEST_F(PictureTest, JpegNaturalSize_ComesFromItsPixelsAndResolution)
{
    // 600 x 300 pixels at 300 dpi: 2 x 1 inch, whatever size the JPEG is decoded at to check it
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    const QString photo = dir.filePath(QStringLiteral("foto.jpg"));
    ASSERT_TRUE(image.save(photo, "JPEG"));
    Document document = open(QStringLiteral("p {{Bild1}}"));
    document.insertPicture(QStringLiteral("Bild1"), photo);
    const std::string body = part(document.toBytes(), "word/document.xml");
    EXPECT_NEAR(std::stod(all(body, R"re(<wp:extent cx="(\d+)")re").front()), 2 * 914400, 400);
    EXPECT_NEAR(std::stod(all(body, R"re(<wp:extent cx="\d+" cy="(\d+)")re").front()), 914400, 400);
}

TEST_F(PictureTest, UnreadablePicture_IsAPictureErrorNamingTheFile)
{
    Document document = open(QStringLiteral("p {{Bild1}}"));
    QFile broken(dir.filePath(QStringLiteral("kaputt.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\xFF\xD8\xFF\xE0 abgeschnitten");
    broken.close();
    for (const QString &file : {broken.fileName(), dir.filePath(QStringLiteral("fehlt.jpg"))}) {
        try {
            document.insertPicture(QStringLiteral("Bild1"), file);
            FAIL() << "no error";
        } catch (const DocxError &error) {
            EXPECT_EQ(error.kind(), DocxError::Kind::Picture);
            EXPECT_TRUE(error.message().contains(file));
        }
    }
    EXPECT_EQ(part(document.toBytes(), "word/document.xml").find("<w:drawing>"), std::string::npos);
}

// A JPEG as a phone writes it: `stored` pixels, left half red, right half blue, with an
// EXIF orientation (6: turn a quarter clockwise to view) when `orientation` is not 1.
QByteArray phoneJpeg(QSize stored, int orientation)
{
    QImage image(stored, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < stored.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), stored.width() / 2, qRgb(255, 0, 0));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    if (orientation == 1)
        return jpeg;
    const char exif[] = "\xFF\xE1\x00\x22"
                        "Exif\0\0MM\0\x2A\0\0\0\x08"
                        "\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                        "\0\0\0\0";
    QByteArray segment(exif, sizeof exif - 1);
    segment[29] = char(orientation);
    return jpeg.insert(2, segment);
}

struct Placed {
    double widthMm = 0;
    double heightMm = 0;
    QImage stored; // the picture as embedded
    bool sameBytes = false;
};

// Puts `bytes` at Bild1 of a template and reads back what was embedded.
Placed place(const QString &source, const QByteArray &bytes)
{
    Document document = open(source);
    document.insertPicture(QStringLiteral("Bild1"), bytes, QStringLiteral("foto.jpg"));
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string body = part(saved, "word/document.xml");
    const std::smatch size = [&] {
        std::smatch m;
        std::regex_search(body, m, std::regex(R"re(<wp:extent cx="(\d+)" cy="(\d+)")re"));
        return m;
    }();
    Placed placed;
    placed.widthMm = std::stod(size[1]) / Picture::EmuPerMm;
    placed.heightMm = std::stod(size[2]) / Picture::EmuPerMm;
    const std::string media =
        all(part(saved, "word/_rels/document.xml.rels"), R"re(Target="(media/[^"]+)")re").at(0);
    const std::string embedded = part(saved, "word/" + media);
    placed.stored = QImage::fromData(reinterpret_cast<const uchar *>(embedded.data()), int(embedded.size()));
    placed.sameBytes = QByteArray::fromStdString(embedded) == bytes;
    return placed;
}

// A cell of half the 170 mm text width (81.2 mm inside its margins) in a row of exactly 62 mm.
const QString PhotoCell = QStringLiteral("table 50 50\n|@62 | {{Bild1}} | \n| Foto 1 | Foto 2\nend");

TEST(PictureFit, PhonePhotosFitTheirCellAtAbout300Dpi)
{
    struct Case {
        const char *name;
        QSize stored;
        int orientation;
        double widthMm, heightMm; // printed
    };
    const Case cases[] = {
        {"landscape fills the width", {4032, 3024}, 1, 81.2, 60.9},
        {"portrait by EXIF fills the height", {4032, 3024}, 6, 46.5, 62.0},
        {"upright portrait fills the height", {3024, 4032}, 1, 46.5, 62.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Placed placed = place(PhotoCell, phoneJpeg(c.stored, c.orientation));
        EXPECT_NEAR(placed.widthMm, c.widthMm, 0.2);
        EXPECT_NEAR(placed.heightMm, c.heightMm, 0.2);
        ASSERT_FALSE(placed.stored.isNull());
        // about 300 dpi: at least that, at most a quarter more (a JPEG's direct quarter-size decode)
        const double dpi = placed.stored.width() / (c.widthMm / 25.4);
        EXPECT_GE(dpi, 297);
        EXPECT_LE(dpi, 375);
        EXPECT_NEAR(placed.stored.height() / (c.heightMm / 25.4), dpi, 3);
        // The left half of the stored photo is red: upright it stays left, turned it is on top.
        const QPoint redSpot = c.orientation == 6
                                   ? QPoint(placed.stored.width() / 2, placed.stored.height() / 4)
                                   : QPoint(placed.stored.width() / 4, placed.stored.height() / 2);
        EXPECT_GT(qRed(placed.stored.pixel(redSpot)), 200);
        EXPECT_LT(qBlue(placed.stored.pixel(redSpot)), 60);
    }
}

TEST(PictureFit, SmallPictureKeepsItsSizeAndBytes)
{
    QTemporaryDir dir;
    QFile tiny(writePng(dir.filePath(QStringLiteral("tiny.png")), 32, 24));
    ASSERT_TRUE(tiny.open(QIODevice::ReadOnly));
    const Placed placed = place(PhotoCell, tiny.readAll());
    EXPECT_NEAR(placed.widthMm, 32 / 96.0 * 25.4, 0.01);
    EXPECT_TRUE(placed.sameBytes);
}

TEST(PictureFit, TextFrameAndPageLimitThePicture)
{
    const QByteArray photo = phoneJpeg({1600, 400}, 1);
    // 50 mm frame less VML's 2.54 mm inner margin on each side
    EXPECT_NEAR(place(QStringLiteral("textbox 50mm 40mm {{Bild1}}"), photo).widthMm, 44.92, 0.05);
    // a tall picture on its own is held to the page's text height (297 - 2 x 20 mm)
    EXPECT_NEAR(place(QStringLiteral("p {{Bild1}}"), phoneJpeg({300, 3000}, 1)).heightMm, 257, 0.1);
}

TEST(PictureFit, MadeUpHeadersAreRefusedOrIgnored)
{
    QByteArray truncated = phoneJpeg({400, 300}, 1);
    truncated.chop(truncated.size() / 3);
    // A JPEG frame header claiming 30000 x 30000 pixels.
    QByteArray giant = phoneJpeg({16, 16}, 1);
    const qsizetype sof = giant.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    giant[sof + 5] = char(0x75);
    giant[sof + 6] = char(0x30);
    giant[sof + 7] = char(0x75);
    giant[sof + 8] = char(0x30);
    for (const QByteArray &bad : {truncated, giant, QByteArray("GIF89a")}) {
        try {
            PictureFile::fit(bad, QStringLiteral("kaputt.jpg"), {PictureFile::NoLimit, PictureFile::NoLimit});
            ADD_FAILURE() << "accepted " << bad.left(12).toHex().toStdString();
        } catch (const DocxError &error) {
            EXPECT_EQ(error.kind(), DocxError::Kind::Picture);
            EXPECT_TRUE(error.message().contains(QStringLiteral("kaputt.jpg")));
        }
    }
    // A PNG stating 1 pixel per metre is not 40 km wide: its resolution is ignored.
    QImage flat(200, 100, QImage::Format_RGB32);
    flat.fill(Qt::gray);
    flat.setDotsPerMeterX(1);
    flat.setDotsPerMeterY(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    flat.save(&buffer, "PNG");
    const PictureFile fitted =
        PictureFile::fit(png, QStringLiteral("flach.png"), {PictureFile::NoLimit, PictureFile::NoLimit});
    EXPECT_NEAR(double(fitted.widthEmu), 200 * 9525.0, 1);
}

} // namespace
