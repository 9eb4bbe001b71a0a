/*
 * Runs two scenario scripts through the window layer with runAreaScript and checks their output.
 * Each test gives the app a fresh temporary settings folder. expectInOrder then requires the
 * listed message, captions and button entry to appear in that sequence, and the last output line
 * must carry image=9.
 */
#include "areascript.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WartungScript, RunsThroughTheWindow)
{
    // QTemporaryDir::path() has no trailing slash, so one is appended before it becomes the
    // settings folder.
    QTemporaryDir settings;
    const QStringList out = runAreaScript(QStringLiteral("wartung.txt"), settings.path() + u'/');
    expectInOrder(out, {QStringLiteral("message: Eingabe erforderlich:  ...!"),
                        QStringLiteral("TWartungform.Label3 text=\"geringfügiger Mangel, 3 Monate Frist\""),
                        QStringLiteral("TWartungform.Label8 text=\"Keine Mängel\""),
                        QStringLiteral("TWartungform.Label11 text=\"geringfügiger Mangel, 1 Monat Frist\""),
                        QStringLiteral("TForm1.Label11 text=\"geringfügige Mängel\""),
                        QStringLiteral("TForm1.sButton2 ")});
    // The message prints the actual last line when the check fails.
    EXPECT_TRUE(out.last().contains(QStringLiteral("image=9"))) << out.last().toStdString();
}

TEST(WaschmittelScript, RunsThroughTheWindow)
{
    QTemporaryDir settings;
    const QStringList out = runAreaScript(QStringLiteral("waschmittel.txt"), settings.path() + u'/');
    expectInOrder(out, {QStringLiteral("message: Eingabe erforderlich: Herstellerangaben ...!"),
                        QStringLiteral("TForm1.Label8 text=\"geringfügige Mängel\""),
                        QStringLiteral("TWaschmittelForm.BeeintraechtigungRadioGroup "
                                       "text=\"Abscheiderwirkung beeinträchtigt\" index=1"),
                        QStringLiteral("TWaschmittelForm.Label6 text=\"erheblicher Mangel, 1 Monat Frist\""),
                        QStringLiteral("TForm1.Label5 text=\"erhebliche Mängel\""),
                        QStringLiteral("TForm1.sButton10 ")});
    EXPECT_TRUE(out.last().contains(QStringLiteral("image=9"))) << out.last().toStdString();
}

} // namespace
