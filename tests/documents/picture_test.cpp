#include "docxtest.h"

#include "documents/docxerror.h"
#include "documents/picture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <set>

using documents::Document;
using documents::DocxError;
using documents::Picture;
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
    document.insertPicture(QStringLiteral("Bild2"), small, QSizeF(30, 20));
    document.insertPicture(QStringLiteral("Logo"), wide);
    // THEN the file is valid, ids are unique, sizes as asked
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string body = part(saved, "word/document.xml");
    const std::string header = part(saved, "word/header1.xml");
    std::vector<std::string> ids = all(body + header, R"re(<wp:docPr id="(\d+)")re");
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 4u);
    const auto extents = all(body, R"re(<wp:extent cx="(\d+)")re");
    ASSERT_EQ(extents.size(), 3u);
    EXPECT_NEAR(std::stod(extents[0]), 914400, 200); // natural size: 96 pixels at 96 dpi
    EXPECT_EQ(extents[2], std::to_string(30 * Picture::EmuPerMm));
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

} // namespace
