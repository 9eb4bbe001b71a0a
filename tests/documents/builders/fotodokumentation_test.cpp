/*
 * Tests the photo-documentation builder in two ways. build() calls placePhotos directly on the
 * staged template with generated descriptions, while the last test runs the full builder, which
 * takes its texts from the windows. fill() puts one small JPEG into chosen 1-based slots. placed()
 * lists the pictures by the names in their drawing properties, in document order. The table-driven
 * test pins the paging rule through bookmarks: a photo page and its group are kept only when the
 * group's first photo exists.
 */
#include "documents/builders/fotodokumentation.h"

#include "app/app.h"
#include "app/form1.h"
#include "areas/bilderform.h"
#include "core/scriptedui.h"
#include "documents/docxdocument.h"
#include "documents/wordsession.h"
#include "utilities/einstellungenform.h"

#include "reopen.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <set>

using namespace app;

namespace {

// Generates a 64×48 JPEG in memory, so no image files are needed.
QByteArray smallJpeg()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

class Fotodokumentation : public testing::Test {
protected:
    Fotodokumentation() { app.inspection().context.TemplatesFolder = QStringLiteral(SEPIRO_STAGE_DIR); }

    void fill(const std::set<int> &numbers)
    {
        // Encoded once and shared by every call, since all slots may carry identical bytes.
        static const QByteArray jpeg = smallJpeg();
        for (int n : numbers) {
            inspection::PhotoSlot &slot = app.inspection().photos[std::size_t(n - 1)];
            // Slot n gets a four-digit, zero-padded name, e.g. 7 becomes 0007.jpg. placed() relies
            // on this digits-only form.
            slot.FotoName = QStringLiteral("%1.jpg").arg(n, 4, 10, QLatin1Char('0'));
            slot.bytes = jpeg;
            slot.format = "jpeg";
        }
    }

    // Builds with the descriptions "Foto <n> beschrieben" and returns the file's bytes.
    QByteArray build()
    {
        // Every one of the PhotoSlotCount descriptions is filled, including those of empty slots.
        // That way a cleared field can be told apart from one that was never written.
        documents::builders::PhotoDescriptions descriptions;
        for (int n = 1; n <= inspection::PhotoSlotCount; ++n)
            descriptions[std::size_t(n - 1)] = QStringLiteral("Foto %1 beschrieben").arg(n);
        documents::WordSession session(ui, out.path());
        session.start({}, {}, 1);
        EXPECT_TRUE(
            session.newDocument(QStringLiteral(SEPIRO_STAGE_DIR "/SkizzenFA/Fotodokumentation.docx")));
        documents::builders::placePhotos(session, app.inspection().photos, descriptions);
        // finish returns the path it wrote. The check that follows fails if the session showed the
        // user anything, and it prints those messages.
        const QString written = session.finish(QStringLiteral("Fotodokumentation"));
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'\n').toStdString();
        QFile file(written);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
        return file.readAll();
    }

    core::ScriptedUi ui;
    App app{ui};
    QTemporaryDir out;
};

// The names of the placed pictures in document order.
std::vector<std::string> placed(const QByteArray &docx)
{
    // The bytes are reparsed and the raw body XML is read, because picture names are visible only
    // in the drawing markup.
    const std::string body = documents::Document::fromBytes(docx, {}).package().bytes("word/document.xml");
    std::vector<std::string> names;
    // Captures the digits of a name such as 0003.jpg from each picture's docPr element.
    const std::regex docPr(R"re(<wp:docPr id="\d+" name="(\d+)\.jpg")re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), docPr); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

TEST_F(Fotodokumentation, GroupsArePlacedOnlyWhenTheirFirstPhotoExists)
{
    struct Case {
        const char *name;
        std::set<int> photos;
        std::vector<std::string> placed;
        int pages; // photo pages kept
    };
    // Groups start at photos 1, 7, 13 and 19. A later photo whose group lacks its first photo is
    // dropped, e.g. 8 without 7, or 20 without 19. A gap inside a kept group leaves the other
    // photos at their own positions.
    const Case cases[] = {
        {"no photos: only the first page stays", {}, {}, 1},
        {"1-3 and 8 without 7: photo 8 is not placed", {1, 2, 3, 8}, {"0001", "0002", "0003"}, 1},
        {"gap inside a group: photo 5 still at Bild5",
         {1, 2, 3, 5, 7},
         {"0001", "0002", "0003", "0005", "0007"},
         2},
        {"photo 19 missing: the last page goes", {1, 7, 13, 20}, {"0001", "0007", "0013"}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all cases of this loop, so every slot is reset before the next
        // case fills its own.
        for (inspection::PhotoSlot &slot : app.inspection().photos)
            slot = {};
        fill(c.photos);
        documents::Document document = documents::Document::fromBytes(build(), {});
        EXPECT_EQ(placed(document.toBytes()), c.placed);
        // Gruppe2 to Gruppe4 exist exactly for the kept pages. For example, pages = 3 expects
        // Gruppe2 and Gruppe3 but not Gruppe4.
        for (int page = 2; page <= 4; ++page)
            EXPECT_EQ(document.hasBookmark(QStringLiteral("Gruppe%1").arg(page)), page <= c.pages) << page;
        EXPECT_EQ(document.hasBookmark(QStringLiteral("Bild7")), c.pages >= 2);
    }
}

TEST_F(Fotodokumentation, EmptySlotsOnAKeptPageAreCleared)
{
    fill({1, 2, 3, 5, 7});
    documents::Document document = documents::Document::fromBytes(build(), {});
    EXPECT_EQ(document.text(QStringLiteral("Nr5")), QStringLiteral("Foto 5"));
    EXPECT_EQ(document.text(QStringLiteral("Text5")), QStringLiteral("Foto 5 beschrieben"));
    // Slot 4 on page one and slots 8 to 12 on page two hold no photo. Their number and description
    // fields are expected to be empty, not left with template text.
    for (const char *cleared : {"Nr4", "Text4", "Nr8", "Text12"})
        EXPECT_EQ(document.text(QString::fromLatin1(cleared)), QString()) << cleared;
}

TEST_F(Fotodokumentation, AllTwentyPhotosKeepEveryPageAndTheLetterheadNamesFirmAndProject)
{
    std::set<int> all;
    for (int n = 1; n <= inspection::PhotoSlotCount; ++n)
        all.insert(n);
    fill(all);
    app.einstellungen().PruferFirmaEdit.setText(QStringLiteral("Prüfdienst Nord GmbH"));
    app.einstellungen().PruferEdit.setText(QStringLiteral("Erika Muster"));
    app.form1().Standortedit.setText(QStringLiteral("Mensa"));
    app.form1().AuftraggeberFirmaEdit.setText(QStringLiteral("Stadtwerke"));
    app.form1().DatumEdit.setDate(QDate(2026, 12, 12));
    // Description 13 is typed into the window, because the full builder, unlike build(), takes its
    // descriptions from there.
    app.bilder().description(13).setText(QStringLiteral("Ablauf mit Fettablagerung"));
    const QByteArray docx = buildAndReopen(ui, out, [&](documents::WordSession &session) {
                                documents::builders::Fotodokumentation(app.sources(), session);
                            }).toBytes();
    EXPECT_EQ(placed(docx).size(), 20u);
    documents::Document document = documents::Document::fromBytes(docx, {});
    EXPECT_TRUE(document.hasBookmark(QStringLiteral("Gruppe4")));
    EXPECT_EQ(document.text(QStringLiteral("Text1")),
              QStringLiteral("Lage der Anlage")); // the window's own text
    EXPECT_EQ(document.text(QStringLiteral("Text13")), QStringLiteral("Ablauf mit Fettablagerung"));
    // The header firm ends in a separator, and the footer joins location and client with a comma.
    EXPECT_EQ(document.text(QStringLiteral("KopfFirma")), QStringLiteral("Prüfdienst Nord GmbH · "));
    EXPECT_EQ(document.text(QStringLiteral("FussProjekt")), QStringLiteral("Mensa, Stadtwerke"));
    EXPECT_EQ(document.text(QStringLiteral("FussDatum")), QStringLiteral("12.12.2026"));
    // In the document properties the title is fixed and the creator is the inspector's name from
    // the settings window.
    const std::string core = document.package().bytes("docProps/core.xml");
    EXPECT_NE(core.find("<dc:title>Fotodokumentation</dc:title>"), std::string::npos);
    EXPECT_NE(core.find("<dc:creator>Erika Muster</dc:creator>"), std::string::npos);
}

} // namespace
