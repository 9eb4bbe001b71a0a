/*
 * Tests the option to save a PDF as well. The ZusaetzlichPDF1 menu entry and the report dialog's
 * PdfCheckBox show one setting kept in the user file, and when it is on a document command hands
 * its .docx to app.pdfConverter(). A Fake converter records each call and fails, so the off and
 * failing paths need no conversion program.
 */
#include "core/inifile.h"
#include "documentcommands.h"
#include "documents/pdfconversion.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct Fake {
    QStringList converted;
    documents::PdfConverter failing()
    {
        // Records the .docx, sets the error text and returns an empty path, which the command
        // treats as a failed conversion.
        return [this](const QString &docx, QString *error) {
            converted << docx;
            *error = QStringLiteral("LibreOffice ist nicht installiert.");
            return QString();
        };
    }
};

QString remembered(const StartEnv &env)
{
    // Reads the file itself, so the test sees what the next start loads.
    return core::IniFile(env.userFile())
        .value(QStringLiteral("Einstellungen"), QStringLiteral("ZusaetzlichPDF"));
}

} // namespace

TEST(PdfOption, Off_TheCommandWritesAndOpensOnlyTheDocument)
{
    StartEnv env;
    app::App &app = startWithProject(env, sketchableProject(env));
    Fake fake;
    app.pdfConverter() = fake.failing();
    // A fresh home has no stored setting, so the option starts off.
    ASSERT_FALSE(app.form1().ZusaetzlichPDF1.checked());

    const QString opened = runFromMenu(app, env.ui, OperatingLog);

    EXPECT_TRUE(opened.endsWith(QStringLiteral(".docx"))) << env.ui.log().join(u'\n').toStdString();
    EXPECT_TRUE(fake.converted.isEmpty());
    // Nothing is converted and no PDF lies beside the opened document.
    EXPECT_TRUE(QDir(QFileInfo(opened).path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST(PdfOption, MenuEntryAndReportCheckBox_AreOneSettingKeptForTheNextStart)
{
    StartEnv env;
    {
        app::App &app = env.start();
        env.ui.clearLog();
        app.form1().ZusaetzlichPDF1.userClick();
        // Each control updates the other and writes "1" or "0" at once; the last click leaves the
        // option on before the next start.
        EXPECT_TRUE(app.drucken().PdfCheckBox.checked());
        EXPECT_EQ(remembered(env), QStringLiteral("1"));

        app.drucken().PdfCheckBox.userClick();
        EXPECT_FALSE(app.form1().ZusaetzlichPDF1.checked());
        EXPECT_EQ(remembered(env), QStringLiteral("0"));

        app.drucken().PdfCheckBox.userClick();
        EXPECT_TRUE(env.ui.messages().isEmpty()) << env.ui.messages().join(u'\n').toStdString();
    }
    // start() replaces the App, so this reads the stored setting anew.
    app::App &again = env.start();
    EXPECT_TRUE(again.inspection().context.AlsoSavePdf);
    EXPECT_TRUE(again.form1().ZusaetzlichPDF1.checked());
    EXPECT_TRUE(again.drucken().PdfCheckBox.checked());
}

class PdfOptionFailing : public testing::TestWithParam<DocumentCommand> {};

TEST_P(PdfOptionFailing, WarnsAndOpensTheKeptDocument)
{
    StartEnv env;
    app::App &app = startWithProject(env, sketchableProject(env));
    Fake fake;
    app.pdfConverter() = fake.failing();
    app.form1().ZusaetzlichPDF1.userClick();

    const QString opened = runFromMenu(app, env.ui, GetParam());

    // There is one conversion per command, the kept .docx is opened, and one warning names both
    // the converter's error and the native path.
    ASSERT_EQ(fake.converted.size(), 1) << env.ui.log().join(u'\n').toStdString();
    EXPECT_EQ(opened, fake.converted.front());
    EXPECT_TRUE(QFileInfo(opened).isFile());
    const QStringList warnings = env.ui.messages().filter(QStringLiteral("Das PDF wurde nicht erzeugt."));
    ASSERT_EQ(warnings.size(), 1) << env.ui.messages().join(u'\n').toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("LibreOffice ist nicht installiert.")));
    EXPECT_TRUE(warnings.front().contains(QDir::toNativeSeparators(opened)));
}

INSTANTIATE_TEST_SUITE_P(Commands, PdfOptionFailing, testing::ValuesIn(DocumentCommands), commandName);

TEST(PdfOption, On_WithLibreOffice_OpensTheConvertedPdf)
{
    if (documents::libreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed: PDF conversion not tried";
    StartEnv env;
    app::App &app = startWithProject(env, sketchableProject(env));
    app.form1().ZusaetzlichPDF1.userClick();

    const QString opened = runFromMenu(app, env.ui, OperatingLog);

    ASSERT_TRUE(opened.endsWith(QStringLiteral(".pdf"))) << env.ui.log().join(u'\n').toStdString();
    EXPECT_TRUE(StartEnv::read(opened).startsWith("%PDF"));
    // The .docx of the same base name stays beside the PDF; "PK" begins a ZIP package.
    EXPECT_TRUE(StartEnv::read(opened.left(opened.size() - 3) + QStringLiteral("docx")).startsWith("PK"));
}
