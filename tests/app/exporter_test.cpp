#include "app/exporter.h"
#include "documents/pdfconversion.h"
#include "startenv.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char *name;
    QStringList arguments;
    bool ok;
    QStringList projects;
    QString target;
    bool folder;
};

class ExportArguments : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ExportArguments, AreReadOrRefused)
{
    const ParseCase &c = GetParam();
    app::ExportRequest request;
    const QString error = app::parseExportArguments(c.arguments, request);
    EXPECT_EQ(error.isEmpty(), c.ok) << error.toStdString();
    if (c.ok) {
        EXPECT_EQ(request.projects, c.projects);
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(request.targetIsFolder, c.folder);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportArguments,
    ::testing::Values(
        ParseCase{"OneProjectToAFile", {"bericht", "a.fai", "out.pdf"}, true, {"a.fai"}, "out.pdf", false},
        ParseCase{"OptionsAnywhere",
                  {"bericht", "--vorlage", "2", "a.fai", "--pruefer", "M. Muster", "out.docx", "--quiet"},
                  true,
                  {"a.fai"},
                  "out.docx",
                  false},
        ParseCase{"SeveralProjectsIntoAFolder",
                  {"bemessung", "a.fai", "b.fai", "c.fai", "--ziel", "out"},
                  true,
                  {"a.fai", "b.fai", "c.fai"},
                  "out",
                  true},
        ParseCase{"UnknownKind", {"brief", "a.fai", "out.docx"}, false, {}, {}, false},
        ParseCase{
            "SeveralProjectsWithoutFolder", {"bericht", "a.fai", "b.fai", "out.docx"}, false, {}, {}, false},
        ParseCase{
            "TemplateOutOfRange", {"bericht", "--vorlage", "4", "a.fai", "out.docx"}, false, {}, {}, false},
        ParseCase{"UnknownOption", {"bericht", "--farbe", "a.fai", "out.docx"}, false, {}, {}, false},
        ParseCase{"NoProject", {"bericht", "--ziel", "out"}, false, {}, {}, false}),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

QByteArray fixture()
{
    return StartEnv::read(QStringLiteral(SEPIRO_FIXTURES_DIR "/project/alle_fenster.fai"));
}

bool isZip(const QString &file)
{
    return StartEnv::read(file).startsWith("PK\x03\x04");
}

} // namespace

TEST(Export, ABrokenProjectInABatchOfThreeStopsOnlyItself)
{
    StartEnv env;
    ASSERT_FALSE(fixture().isEmpty());
    env.write(env.path("A.fai"), fixture());
    env.write(env.path("B.fai"), QByteArray("keine Projektdatei\r\n"));
    env.write(env.path("C.fai"), fixture());
    app::ExportRequest request;
    ASSERT_TRUE(app::parseExportArguments({"betriebstagebuch", env.path("A.fai"), env.path("B.fai"),
                                           env.path("C.fai"), "--ziel", env.path("out"), "--quiet"},
                                          request)
                    .isEmpty());
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);

    EXPECT_EQ(app::runExport(request, out, err), 1);

    EXPECT_TRUE(isZip(env.path("out/A_betriebstagebuch.docx"))) << errText.toStdString();
    EXPECT_TRUE(isZip(env.path("out/C_betriebstagebuch.docx")));
    EXPECT_FALSE(QFile::exists(env.path("out/B_betriebstagebuch.docx")));
    const QStringList lines = outText.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << outText.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("OK")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("FEHLER")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("OK")));
}

TEST(Export, PdfTargetKeepsTheDocxBesideIt)
{
    if (documents::libreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed: PDF conversion not tried";
    StartEnv env;
    env.write(env.path("A.fai"), fixture());
    app::ExportRequest request;
    ASSERT_TRUE(app::parseExportArguments(
                    {"betriebstagebuch", env.path("A.fai"), env.path("A.pdf"), "--quiet"}, request)
                    .isEmpty());
    QString outText;
    QTextStream out(&outText);
    QTextStream err(&outText);

    EXPECT_EQ(app::runExport(request, out, err), 0) << outText.toStdString();
    EXPECT_TRUE(StartEnv::read(env.path("A.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(isZip(env.path("A.docx")));
}
