/*
 * Drives the photo, inspection-protocol and drainage-plan windows through app::ScriptDriver with a
 * text script, the same way a user runs them, and checks the printed lines in order along with the
 * screenshots requested. Each test first writes its input files into the temporary directory,
 * because the script's file commands pick them up from there. The fixture's run puts that
 * directory into the script and collects screenshot requests in a list instead of rendering them.
 * It returns the output lines, or only the error text when the script fails.
 */
#include "app/app.h"
#include "app/scriptdriver.h"
#include "areascript.h"
#include "core/form.h"
#include "core/scriptedui.h"
#include "photofiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The scenarios of the photo, protocol and plan windows as a user runs them with --run-script.
class FotoSzenario : public ::testing::Test {
protected:
    // Returns the non-empty stdout lines on success; on a nonzero exit it returns a one-element
    // list holding the whole error stream, so an expectation on output lines fails and shows the
    // reason.
    QStringList run(QString script)
    {
        // Every $DIR is replaced, so "file $DIR/lage.jpg" becomes a path inside the directory the
        // test just wrote into.
        script.replace(QStringLiteral("$DIR"), dir.path());
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        app::ScriptDriver driver(app, ui, outStream, errStream);
        // The hook writes no image; it records "className path", for example "TBilderForm
        // /tmp/xyz/fotos.png", so tests can compare the exact screenshot calls.
        driver.screenshot = [this](core::Form &form, const QString &path) {
            shots << form.className() + u' ' + path;
            return QString();
        };
        // A script ending in a newline also yields an empty last line, which the driver receives
        // as well.
        if (driver.run(script.split(u'\n')) != 0)
            return {err};
        // SkipEmptyParts drops blank lines, including the one after the final newline.
        return out.split(u'\n', Qt::SkipEmptyParts);
    }

    // Members initialise in declaration order, so ui must stay above app, which is constructed
    // with a reference to it.
    QTemporaryDir dir;
    core::ScriptedUi ui;
    app::App app{ui};
    // Accumulates across every run call within one test.
    QStringList shots;
};

TEST_F(FotoSzenario, PhotoWindow)
{
    // The expected outputs show each picture's size as width x height: 1600x1200 here and 300x400
    // for the PNG.
    writeFile(dir.filePath(QStringLiteral("lage.jpg")), encodedPicture(1600, 1200, "JPEG"));
    writeFile(dir.filePath(QStringLiteral("hoch.PNG")), encodedPicture(300, 400, "PNG"));
    // The bare "file" line answers a file request with no path, which the output reports as "file:
    // (abgebrochen)".
    const QStringList out = run(QStringLiteral("file $DIR/lage.jpg\n"
                                               "file $DIR/hoch.PNG\n"
                                               "file\n"
                                               "click TForm1.sButton8\n"
                                               "click TBilderForm.Image1\n"
                                               "click TBilderForm.Image12\n"
                                               "click TBilderForm.Image2\n"
                                               "print TBilderForm.Image12\n"
                                               "print TBilderForm.Image2\n"
                                               "screenshot TBilderForm $DIR/fotos.png\n"
                                               "click TBilderForm.Button2\n"
                                               "print TForm1.Image1\n"
                                               "print TForm1.sButton8\n"
                                               "dump\n"));
    // The lines must appear in this order; other output may lie between them.
    expectInOrder(out,
                  {QStringLiteral("show: TBilderForm"), QStringLiteral("file: (abgebrochen)"),
                   QStringLiteral("TBilderForm.Image12 text=\"300x400\""),
                   QStringLiteral("TBilderForm.Image2 text=\"\""),
                   QStringLiteral("TForm1.Image1 text=\"1600x1200\""),
                   QStringLiteral("TForm1.sButton8 text=\"Fotos    \" index=-1 checked=0 enabled=1 visible=1 "
                                  "color=-16777201 image=9"),
                   QStringLiteral("FotoName1=0001.jpg"), QStringLiteral("FotoName2="),
                   QStringLiteral("FotoName10=0010.jpg")});
    // Exactly one screenshot is recorded, and its path is already expanded from $DIR.
    EXPECT_EQ(shots, QStringList{QStringLiteral("TBilderForm ") + dir.filePath(QStringLiteral("fotos.png"))});
}

TEST_F(FotoSzenario, ProtocolAndPlanWindows)
{
    // A PDF header and end marker are all the content this scenario needs; the test only follows
    // the path.
    writeFile(dir.filePath(QStringLiteral("sf.pdf")), QByteArray("%PDF-1.4\n%%EOF\n"));
    writeFile(dir.filePath(QStringLiteral("plan.png")), encodedPicture(40, 30, "PNG"));
    const QStringList out = run(QStringLiteral("click TForm1.Schlammfang2\n"
                                               "file $DIR/sf.pdf\n"
                                               "click TPrufProtokoll1Form.Button3\n"
                                               "print TPrufProtokoll1Form.Label3\n"
                                               "click TPrufProtokoll1Form.Button4\n"
                                               "screenshot TPDFAnzeigeForm $DIR/pdf.png\n"
                                               "click TPDFAnzeigeForm.Button1\n"
                                               "click TPDFAnzeigeForm.AbbrechenButton\n"
                                               "click TPrufProtokoll1Form.AbbrechenButton\n"
                                               "click TForm1.sButton9\n"
                                               "file $DIR/plan.png\n"
                                               "click TEntwasserungsplanForm.Lgeplanhinzuggen1\n"
                                               "click TEntwasserungsplanForm.Schlieen1\n"
                                               "print TForm1.sButton9\n"
                                               "dump\n"));
    // Label3 shows only the file name, while print and dump report the full path built here.
    const QString pdf = dir.filePath(QStringLiteral("sf.pdf"));
    expectInOrder(out,
                  {QStringLiteral("show: TPrufProtokoll1Form"),
                   QStringLiteral("TPrufProtokoll1Form.Label3 text=\"Dokumentenname: sf.pdf\""),
                   QStringLiteral("show: TPDFAnzeigeForm"), QStringLiteral("print: ") + pdf,
                   QStringLiteral("show: TEntwasserungsplanForm"), QStringLiteral("image=9"),
                   QStringLiteral("Pruefprotokoll.SF2=") + pdf, QStringLiteral("Pruefprotokoll.Kontext=2"),
                   QStringLiteral("Entwaesserungsplan=") + dir.filePath(QStringLiteral("plan.png"))});
}

TEST_F(FotoSzenario, ScreenshotOfAnUnknownWindowFails)
{
    // The unknown window makes the script fail, so run returns the error text as its single
    // element.
    const QStringList out = run(QStringLiteral("screenshot TNichtDa $DIR/x.png\n"));
    ASSERT_EQ(out.size(), 1);
    EXPECT_TRUE(out[0].contains(QStringLiteral("unbekanntes Fenster")));
}

} // namespace
