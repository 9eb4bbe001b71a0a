/*
 * Runs ScriptDriver on line-based scripts against an App on a ScriptedUi, checking its status and
 * what it writes to the out and err streams.
 */
#include "app/scriptdriver.h"

#include "app/app.h"
#include "core/scriptedui.h"

#include "golden.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace app;

namespace {

QString readFixture(const QString &name)
{
    QFile f(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/") + name);
    // A missing fixture gives an empty script instead of an error.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct ScriptRun {
    int status;
    QString out;
    QString err;
};

// Each run gets its own ScriptedUi and App, so scripts share no state; the script is split into
// lines, one command each.
ScriptRun runScript(const QString &script)
{
    core::ScriptedUi ui;
    App app(ui);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ScriptDriver driver(app, ui, outStream, errStream);
    const int status = driver.run(script.split(u'\n'));
    return {status, out, err};
}

} // namespace

TEST(ScriptDriver, RunsAScenarioWithAModalDialogInTheMiddle)
{
    const ScriptRun run = runScript(readFixture(QStringLiteral("hauptfenster.txt")));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    expectGolden(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/hauptfenster.expected"), run.out.toUtf8());
}

TEST(ScriptDriver, StopsAtTheFirstErrorWithItsLine)
{
    struct Case {
        const char *script;
        const char *error;
    };
    // Each bad script must end with status 2 and an error naming the fault; the first case shows
    // lines are counted from 1, past a good dump.
    for (const Case &c : {Case{"dump\nfly TForm1.X", "Zeile 2: unbekannter Befehl \"fly\""},
                          Case{"click TNichtDa.Button1", "unbekanntes Fenster \"TNichtDa\""},
                          Case{"click TForm1.Fehlt", "unbekanntes Steuerelement \"TForm1.Fehlt\""},
                          Case{"click TForm1.Neu1", "\"click TForm1.Neu1\" ist hier nicht möglich"},
                          Case{"answer Vielleicht", "unbekannte Antwort"}}) {
        const ScriptRun run = runScript(QString::fromUtf8(c.script));
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.error))) << run.err.toStdString();
    }
}

TEST(ScriptDriver, DumpListsEveryControlThenTheProgramWideValues)
{
    const ScriptRun run = runScript(QStringLiteral("dump"));
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // dump prints the controls first, starting with TForm1's first edit, then the program-wide
    // values as Name=value.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("TForm1.AuftraggeberFirmaEdit text=\"\"")));
    EXPECT_TRUE(lines.contains(QStringLiteral("NenngroesseNS=0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Bewertung.Dichtheit[6]=0 0 0")));
}
