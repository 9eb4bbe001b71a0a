/*
 * Checks the info window and its related texts. It covers the version line set at start and
 * repeated as the first line of the splash caption, the platform lines, and the document line
 * naming the program that opens .docx files. It also checks the mail link's fallback message when
 * no program can open it.
 */
#include "app/startenv.h"

#include "utilities/infoform.h"
#include "utilities/splashform.h"

#include <gtest/gtest.h>

using namespace app;

TEST(Info, StartFillsTheSplashAndTellsTheTruthAboutThisPlatform)
{
    StartEnv env;
    App &app = env.start();
    utilities::TInfoForm &info = app.info();
    EXPECT_EQ(info.Label1.caption(),
              QStringLiteral("Sepiro 4040 Version ") + core::platform::programVersion());
    // The splash caption must begin with the info form's version line followed by a newline.
    EXPECT_TRUE(app.form2().Label1.caption().startsWith(info.Label1.caption() + u'\n'));
    EXPECT_EQ(info.Label12.caption(), QStringLiteral("PDF-Anzeige: eingebauter Betrachter"));
    // None of the three platform lines may say something is impossible, and none may show the Qt
    // runtime version.
    for (core::Label *line : {&info.Label11, &info.Label12, &info.Label13}) {
        EXPECT_FALSE(line->caption().contains(QStringLiteral("nicht möglich"))) << line->name().toStdString();
        EXPECT_FALSE(line->caption().contains(QString::fromLatin1(qVersion()))) << line->name().toStdString();
    }
}

TEST(Info, DocumentLineNamesTheOpeningProgramOrSaysNoneIsRegistered)
{
    EXPECT_EQ(
        utilities::TInfoForm::documentLine(QStringLiteral("LibreOffice Writer")),
        QStringLiteral("Dokumente: Prüfbericht, Skizzen etc. erzeugt Sepiro 4040 selbst (.docx), geöffnet "
                       "mit LibreOffice Writer."));
    // With an empty program name, the line says that none is registered and still states that the
    // program produces the documents itself.
    const QString none = utilities::TInfoForm::documentLine(QString());
    EXPECT_TRUE(none.contains(QStringLiteral("kein Programm für .docx registriert")));
    EXPECT_TRUE(none.contains(QStringLiteral("erzeugt Sepiro 4040 selbst")));
}

TEST(Info, MailLinkWithoutMailProgramSaysWhereToWrite)
{
    core::ScriptedUi ui;
    App app(ui);
    // With canOpenFiles off, the open attempt is still logged, and then a message gives the
    // address to write to.
    ui.canOpenFiles = false;
    app.info().Label6Click();
    EXPECT_EQ(ui.log().first(), QStringLiteral("open: mailto:support@veltrion.de"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("support@veltrion.de")));
}
