/*
 * Runs a stored hotel-kitchen script through the script driver and checks the dump it prints. The
 * output is collected in a string through a text stream and flushed before it is split into lines.
 * Each expectation looks up the first line for a control or reads a state value in the dump's own
 * notation. The assessment slots are read back from the inspection state itself.
 */
#include "app/scriptdriver.h"
#include "calcfixture.h"

#include <QFile>
#include <QTextStream>

namespace {

// The hotel kitchen walked through the main window as an inspector would: no separator is
// confirmed yet, so the computed NS 2 does not suffice.
TEST_F(CalcFormsTest, HotelKitchenScenarioReachesTheMainWindow)
{
    QFile file(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/bemessung.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    app::ScriptDriver driver(app, ui, outStream, errStream);
    // A non-zero return fails the test and prints everything the driver wrote to its error stream.
    ASSERT_EQ(driver.run(QString::fromUtf8(file.readAll()).split(u'\n')), 0) << err.toStdString();
    outStream.flush();
    const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
    // Returns the first line with this prefix, or an empty string so the following contains simply
    // fails. The trailing space in each prefix keeps a control name from matching a longer one.
    const auto line = [&lines](const QString &prefix) {
        for (const QString &l : lines) {
            if (l.startsWith(prefix))
                return l;
        }
        return QString();
    };
    EXPECT_TRUE(line(QStringLiteral("TBemessungForm.NSKLabel ")).contains(QStringLiteral("text=\"2\"")));
    EXPECT_TRUE(
        line(QStringLiteral("TBemessungForm.SFKLAbel ")).contains(QStringLiteral("text=\"200 Liter\"")));
    const QString label18 = line(QStringLiteral("TForm1.Label18 "));
    EXPECT_TRUE(label18.contains(QStringLiteral("text=\"Abscheideranlagen NS nicht ausreichend\"")))
        << label18.toStdString();
    EXPECT_TRUE(label18.contains(QStringLiteral("color=255"))) << label18.toStdString();
    EXPECT_TRUE(line(QStringLiteral("TForm1.Label19 "))
                    .contains(QStringLiteral("text=\"Errechnete Nenngröße: NS 2\"")));
    EXPECT_TRUE(line(QStringLiteral("TForm1.sButton4 ")).contains(QStringLiteral("image=9")));
    // The show log entries are part of the dumped lines, so both windows opened during the run.
    EXPECT_TRUE(lines.contains(QStringLiteral("show: TBemessungForm")));
    EXPECT_TRUE(lines.contains(QStringLiteral("show: TBemessung2Form")));
    // The dump carries the sizing state and both construction records.
    for (const char *value : {"Sizing.requiredNS=2", "Sizing.requiredVolume=200", "Sizing.V=10000",
                              "ConstructionFA.code=00000000010", "ConstructionSF.gesamtVolumen=0"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(value))) << value;
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], (inspection::Bewertung{2, 3, 1}));
    // The second follow-up slot is expected to stay empty.
    EXPECT_EQ(app.inspection().assessments.Bemessungsfragen[1], inspection::Bewertung{});
}

} // namespace
