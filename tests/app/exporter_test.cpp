/*
 * Tests the command-line export. parseExportArguments turns arguments into an ExportRequest or
 * returns an error text, and runExport writes the documents. The parse cases fix which argument
 * lists are accepted. The menu comparison checks, for each document command, that an export has
 * the same paragraph text and check-box states as the menu command. The batch and PDF tests check
 * that one broken project fails alone and that a .pdf target keeps its .docx.
 */
#include "app/exporter.h"
#include "documentcommands.h"
#include "documents/docxpackage.h"
#include "documents/pdfconversion.h"
#include "startenv.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// One parse case: the arguments, whether they must be accepted, and the projects, target and
// folder flag expected; those three are checked only when ok is true.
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
    // An empty error text means accepted, so a refusal must return some text; that text is printed
    // when the expectation fails.
    EXPECT_EQ(error.isEmpty(), c.ok) << error.toStdString();
    if (c.ok) {
        EXPECT_EQ(request.projects, c.projects);
        EXPECT_EQ(request.target, c.target);
        EXPECT_EQ(request.targetIsFolder, c.folder);
    }
}

// Options such as --vorlage and --quiet may stand before, between or after the positionals;
// several projects are accepted only with a --ziel folder, which sets targetIsFolder.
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

// A .docx is a ZIP package, so its first four bytes tell a written document from an empty one; a
// missing file reads as empty and yields false.
bool isZip(const QString &file)
{
    return StartEnv::read(file).startsWith("PK\x03\x04");
}

// Each paragraph's text of the main part, check boxes as [x] and [ ], pictures as [Bild].
void collectText(pugi::xml_node node, QString &out)
{
    // Walks depth-first in document order; a w:p gets its newline after its children, so each
    // paragraph's text ends with one line break.
    for (pugi::xml_node child : node.children()) {
        const std::string_view name = child.name();
        if (name == "w:t") {
            out += QString::fromUtf8(child.text().get());
        } else if (name == "w:checkBox") {
            // w:checked wins over w:default; as_bool(true) counts an element without w:val as
            // ticked, and a check box with neither child counts as cleared.
            pugi::xml_node state =
                child.child("w:checked") ? child.child("w:checked") : child.child("w:default");
            out += state && state.attribute("w:val").as_bool(true) ? QStringLiteral("[x]")
                                                                   : QStringLiteral("[ ]");
        } else if (name == "w:drawing") {
            out += QStringLiteral("[Bild]");
        } else {
            // Other elements are only descended into, so text in runs, tables and fields is
            // collected, while a drawing's content is not.
            collectText(child, out);
        }
        if (name == "w:p")
            out += u'\n';
    }
}

QString documentText(const QString &docx)
{
    documents::DocxPackage package = documents::DocxPackage::load(docx);
    QString out;
    collectText(package.xml(package.mainDocumentPart()), out);
    return out;
}

class ExportMatchesMenu : public testing::TestWithParam<DocumentCommand> {};

TEST_P(ExportMatchesMenu, SameTextAndTicksAsTheMenuCommandInProcess)
{
    StartEnv env;
    // Both paths use the same saved project with its photos and attachments, so a difference in
    // text can only come from the export and menu code.
    const QString project = sketchableProject(env);
    app::ExportRequest request;
    ASSERT_TRUE(
        app::parseExportArguments({GetParam().kind, project, env.path("out/A.docx"), "--quiet"}, request)
            .isEmpty());
    QString outText;
    QTextStream out(&outText);
    QTextStream err(&outText);
    ASSERT_EQ(app::runExport(request, out, err), 0) << outText.toStdString();

    // A fresh App started in the same home reads the project the export just used.
    app::App &app = startWithProject(env, project);
    const QString written = runFromMenu(app, env.ui, GetParam());
    ASSERT_FALSE(written.isEmpty()) << env.ui.log().join(u'\n').toStdString();

    const QString exported = documentText(env.path("out/A.docx"));
    // The non-empty check keeps two empty documents from passing as equal.
    EXPECT_FALSE(exported.trimmed().isEmpty());
    EXPECT_EQ(exported.toStdString(), documentText(written).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportMatchesMenu, testing::ValuesIn(DocumentCommands), commandName);

} // namespace

// B holds plain text instead of a project: A and C must still be written, the batch returns 1, and
// one status line per project appears in argument order.
TEST(Export, ABrokenProjectInABatchOfThreeStopsOnlyItself)
{
    StartEnv env;
    ASSERT_FALSE(projectFixture().isEmpty());
    env.write(env.path("A.fai"), projectFixture());
    env.write(env.path("B.fai"), QByteArray("keine Projektdatei\r\n"));
    env.write(env.path("C.fai"), projectFixture());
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

    // With a folder target each output is named from the project's base name, an underscore and
    // the kind.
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
    env.write(env.path("A.fai"), projectFixture());
    app::ExportRequest request;
    ASSERT_TRUE(app::parseExportArguments(
                    {"betriebstagebuch", env.path("A.fai"), env.path("A.pdf"), "--quiet"}, request)
                    .isEmpty());
    QString outText;
    QTextStream out(&outText);
    QTextStream err(&outText);

    EXPECT_EQ(app::runExport(request, out, err), 0) << outText.toStdString();
    // A .pdf target is converted from a .docx of the same base name, which stays beside it.
    EXPECT_TRUE(StartEnv::read(env.path("A.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(isZip(env.path("A.docx")));
}
