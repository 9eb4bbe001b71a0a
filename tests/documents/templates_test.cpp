#include "docxtest.h"

#include "documents/validity.h"
#include "templatesource.h"

#include <QFile>

#include <gtest/gtest.h>

using documents::Document;

namespace {

TEST(Templates, Bemessung_HoldsEveryFieldOfTheSizingSheetAndIsValid)
{
    QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/Bemessung.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target sepiro_templates first";
    const QByteArray zip = file.readAll();
    EXPECT_EQ(docxtest::problems(zip), QString());
    Document document = Document::fromBytes(zip, file.fileName());
    QStringList names{QStringLiteral("Text112"),       QStringLiteral("Text117"),
                      QStringLiteral("qsdetailliert"), QStringLiteral("KopfFirma"),
                      QStringLiteral("FussProjekt"),   QStringLiteral("FussDatum")};
    for (int n = 1; n <= 17; ++n)
        names << QStringLiteral("anzqs%1").arg(n) << QStringLiteral("zi%1").arg(n)
              << QStringLiteral("zn%1").arg(n);
    for (int n = 101; n <= 111; ++n)
        names << QStringLiteral("Text%1").arg(n);
    for (const QString &name : names)
        EXPECT_TRUE(document.hasField(name)) << name.toStdString();
}

TEST(Templates, Fotodokumentation_HoldsTwentyPhotosInFourRemovableGroups)
{
    QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/SkizzenFA/Fotodokumentation.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target sepiro_templates first";
    const QByteArray zip = file.readAll();
    EXPECT_EQ(docxtest::problems(zip), QString());
    Document document = Document::fromBytes(zip, file.fileName());
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(document.hasBookmark(QStringLiteral("Bild%1").arg(n))) << n;
        EXPECT_TRUE(document.hasField(QStringLiteral("Text%1").arg(n))) << n;
        EXPECT_TRUE(document.hasField(QStringLiteral("Nr%1").arg(n))) << n;
    }
    EXPECT_TRUE(document.hasField(QStringLiteral("KopfFirma")));
    EXPECT_EQ(document.text(QStringLiteral("Text1")), QStringLiteral("Lage der Anlage"));
    // Dropping the pages of photos 7 to 20 leaves the first page whole and the file valid.
    for (const char *group : {"Gruppe4", "Gruppe3", "Gruppe2"})
        document.removeBookmarkRange(QString::fromLatin1(group));
    EXPECT_TRUE(document.hasField(QStringLiteral("Text6")));
    EXPECT_FALSE(document.hasField(QStringLiteral("Text7")));
    EXPECT_EQ(docxtest::problems(document.toBytes()), QString());
}

TEST(Templates, Betriebstagebuch_HoldsEveryFieldTheOperatingLogFills)
{
    QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/SkizzenFA/Betriebstagebuch_FA.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target sepiro_templates first";
    const QByteArray zip = file.readAll();
    EXPECT_EQ(docxtest::problems(zip), QString());
    Document document = Document::fromBytes(zip, file.fileName());
    QStringList texts{QStringLiteral("KopfFirma"),   QStringLiteral("Text1"),  QStringLiteral("Text2"),
                      QStringLiteral("Text36"),      QStringLiteral("Text49"), QStringLiteral("Text50"),
                      QStringLiteral("AnfallText30")};
    for (const auto &[first, last] : {std::pair{4, 20}, std::pair{25, 34}, std::pair{38, 45}})
        for (int n = first; n <= last; ++n)
            texts << QStringLiteral("Text%1").arg(n);
    QStringList boxes{QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check3")};
    for (int n = 5; n <= 15; ++n)
        boxes << QStringLiteral("Check%1").arg(n);
    for (const char *sewer : {"KM", "GM", "DM", "KS", "GS", "DS", "KR", "GR", "DR", "KW", "GW"})
        boxes << QString::fromLatin1(sewer) + QStringLiteral("3_3");
    for (const QString &name : texts)
        EXPECT_NO_THROW(document.setText(name, QStringLiteral("x"))) << name.toStdString();
    for (const QString &name : boxes)
        EXPECT_NO_THROW(document.setCheckBox(name, true)) << name.toStdString();
    EXPECT_TRUE(document.hasBookmark(QStringLiteral("Bild1")));
}

TEST(Templates, SourceErrors_NameTheLine)
{
    const char *const broken[] = {"p ok\ntable 50 50\n| nur eine Zelle\nend", "p ok\np [[Offen",
                                  "p\nunbekannt x", "bookmark A\np x"};
    for (const char *source : broken) {
        try {
            templategen::buildTemplate(QString::fromUtf8(source), {});
            ADD_FAILURE() << source;
        } catch (const templategen::SourceError &error) {
            const std::string what = error.what();
            EXPECT_TRUE(what.starts_with("2:") || what.starts_with("3:") || what.starts_with("4:")) << what;
        }
    }
}

} // namespace
