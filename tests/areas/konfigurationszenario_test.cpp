/*
 * Runs a stored script through the document check and the configuration windows and compares the
 * output with a golden file. It then checks the main window's quick-overview labels and the values
 * published into the inspection. A second test clicks the main window's commands and checks which
 * window each one opens, in click order.
 */
#include "app/scriptdriver.h"
#include "areas/abscheideranlageform.h"

#include "golden.h"
#include "konfigurationfixture.h"

#include <QFile>

namespace {

// Returns an empty string when the fixture file cannot be opened, which the test rejects before
// running anything.
QString readScript(const QString &name)
{
    QFile f(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class Konfigurationszenario : public KonfigurationFixture {};

TEST_F(Konfigurationszenario, InspectionThroughDocumentCheckAndConfigurationFillsTheQuickOverview)
{
    const QString script = readScript(QStringLiteral("areas_konfiguration.txt"));
    ASSERT_FALSE(script.isEmpty());
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    app::ScriptDriver driver(app, ui, outStream, errStream);

    // The error stream becomes the failure message, so a failing script line is shown.
    EXPECT_EQ(driver.run(script.split(u'\n')), 0) << err.toStdString();
    // QTextStream buffers its output, so it must be flushed before out holds everything for the
    // golden comparison.
    outStream.flush();

    expectGolden(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/areas_konfiguration.expected"), out.toUtf8());
    EXPECT_EQ(main.Label2.caption(), QStringLiteral("erhebliche Mängel"));
    EXPECT_EQ(main.Label14.caption(), QStringLiteral("S-F-P  /  MALL Umweltsysteme  /  NS 6"));
    EXPECT_EQ(main.Label15.caption(), QStringLiteral("Mängelfrei"));
    EXPECT_EQ(app.inspection().published.NenngroesseNS, 6);
    EXPECT_EQ(app.inspection().published.SchlammfangInhalt, 2500);
    EXPECT_EQ(app.inspection().assessments.GesamtklasseOrdnungspruefung, 2);
    // Slot 2 holds {2, 2, 1}, the same assessment the rule table gives for a missing or incomplete
    // drainage plan.
    EXPECT_EQ(app.inspection().assessments.Ordnungspruefung[2], (inspection::Bewertung{2, 2, 1}));
    EXPECT_FALSE(app.abscheideranlage().isShowing());
}

TEST_F(Konfigurationszenario, MainWindowCommandsOpenTheWindows)
{
    // The commands come in pairs, so each of the first two windows is shown twice.
    for (core::Button *command : std::initializer_list<core::Button *>{
             &main.sButton1, &main.Ordnungsprfung1, &main.sButton3, &main.Anschlussdaten1,
             &main.KompaktanlageDaten1, &main.SchlammfangDaten1, &main.LFAKlasseIIDaten1,
             &main.Probenahmeschacht1})
        command->userClick();
    EXPECT_EQ(ui.log(),
              (QStringList{QStringLiteral("show: TOrdnungspruefungForm"),
                           QStringLiteral("show: TOrdnungspruefungForm"),
                           QStringLiteral("show: TAbscheideranlageForm"),
                           QStringLiteral("show: TAbscheideranlageForm"),
                           QStringLiteral("show: TKombianlageForm"), QStringLiteral("show: TSFForm"),
                           QStringLiteral("show: TFAForm"), QStringLiteral("show: TPForm")}));
}

} // namespace
