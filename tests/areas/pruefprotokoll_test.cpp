/*
 * Tests the inspection-protocol document windows and the drainage-plan window through a scripted
 * UI, so no real dialogs open. ProtokollTest builds one App on a ScriptedUi and writes test files
 * into a temporary directory. It queues the paths the UI should hand out from file choosers in
 * ui.files. Opening a window runs modally, so actions meant for the inside of that window are
 * registered with whileOpen before the call that opens it, and the whileModal hook runs them once
 * the window shows. Results are read back from the inspection's document groups, from control
 * captions and enabled states, and from the UI's message and log lists.
 */
#include "app/app.h"
#include "app/form1.h"
#include "areas/dichtheitform.h"
#include "areas/entwaesserungsplanform.h"
#include "areas/pdfanzeigeform.h"
#include "areas/pruefprotokoll1form.h"
#include "areas/pruefprotokoll2form.h"
#include "core/scriptedui.h"
#include "photofiles.h"

#include <QTemporaryDir>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Bytes that begin with a PDF header and end with an end-of-file marker. They are the default
// content for the files the tests pick. In AttachRules, a .pdf file with this content can be
// attached, while a .pdf file holding plain text is refused.
const QByteArray PdfBytes("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n");

class ProtokollTest : public ::testing::Test {
protected:
    ProtokollTest()
    {
        // std::exchange clears the stored action before running it, so each whileOpen action is
        // used up by the first window that opens. A window opened from inside an action, as in
        // ShowPrintAndDetach, runs whatever action was registered there, not the same one again.
        ui.whileModal = [this](core::Form &form) {
            if (auto inside = std::exchange(m_inside, nullptr))
                inside(form);
        };
    }
    // Writes bytes under name in the temporary directory and returns the full path. A failed write
    // is recorded as a test failure, but the path is still returned and the test goes on.
    QString file(const QString &name, const QByteArray &bytes = PdfBytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    // Runs `inside` while the next window is open.
    void whileOpen(std::function<void(core::Form &)> inside) { m_inside = std::move(inside); }
    // Maps a 1-based context and row to the stored document path; for example, context 2 and row 3
    // read Pruefprotokoll[1][2]. Both arguments must be at least 1.
    const QString &group(int context, int row) const
    {
        return app.inspection().documents.Pruefprotokoll[static_cast<std::size_t>(context - 1)]
                                                        [static_cast<std::size_t>(row - 1)];
    }

    // Members initialise in declaration order, so ui exists before app takes it, and app exists
    // before the three form references are bound from it.
    QTemporaryDir dir;
    core::ScriptedUi ui;
    app::App app{ui};
    areas::TDichtheitForm &d = app.dichtheit();
    areas::TPrufProtokoll1Form &p1 = app.prufProtokoll1();
    areas::TPrufProtokoll2Form &p2 = app.prufProtokoll2();

private:
    std::function<void(core::Form &)> m_inside;
};

// One row of the opener table gives the Dichtheit button handler to call, the context it should
// set and the expected caption of row 2 on the first protocol form. block only names the generated
// test.
struct OpenerCase {
    const char *block;
    void (areas::TDichtheitForm::*opener)();
    int context;
    const char *row2Caption;
};

class ProtokollOpenerTest : public ProtokollTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(ProtokollOpenerTest, Button_SetsContextAndCaptions)
{
    const OpenerCase &c = GetParam();
    // Calls the member-function pointer on d; for example, Button1Click should leave the context
    // at 2.
    std::invoke(c.opener, d);
    EXPECT_EQ(app.inspection().documents.context, c.context);
    EXPECT_EQ(p1.rowCaption(2).caption(), QString::fromUtf8(c.row2Caption));
    EXPECT_TRUE(ui.log().contains(QStringLiteral("show: TPrufProtokoll1Form")));
}

// The name lambda turns each block string into the test-name suffix, so a failing row shows up
// under a name such as sludgeTrap.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ProtokollOpenerTest,
    ::testing::Values(
        OpenerCase{"joint", &areas::TDichtheitForm::Button4Click, 1, "Prüfung 2    -  Kompaktanlage  -"},
        OpenerCase{"sludgeTrap", &areas::TDichtheitForm::Button1Click, 2, "Prüfung 2    -  Schlammfang   -"},
        OpenerCase{"separator", &areas::TDichtheitForm::Button2Click, 3,
                   "Prüfung 2    -  Fettabscheider   -"},
        OpenerCase{"shaft", &areas::TDichtheitForm::Button6Click, 4, "Prüfung 2    -  Probenahmeschacht  -"},
        OpenerCase{"outflow", &areas::TDichtheitForm::Button7Click, 5, "Prüfung Ablaufleitung 2"}),
    [](const auto &info) { return std::string(info.param.block); });

// A document picked while the sludge-trap protocol is open (context 2, row 3) belongs to that
// group only. After switching to the separator (context 3), row 3 shows no document and its show
// button is disabled. Reopening through the main window's Schlammfang8 brings back context 2 and
// the stored name.
TEST_F(ProtokollTest, RowSelectedForSludgeTrap_StaysInThatGroup)
{
    const QString pdf = file(QStringLiteral("SF Prüfung.pdf"));
    ui.files.push_back(pdf);
    whileOpen([this](core::Form &) { p1.selectButton(3).userClick(); });
    // Opens the first protocol form modally. The registered action clicks row 3's select button,
    // which takes the queued path from ui.files.
    d.Button1Click();
    EXPECT_EQ(group(2, 3), pdf);
    EXPECT_EQ(p1.nameLabel(3).caption(), QStringLiteral("Dokumentenname: SF Prüfung.pdf"));
    EXPECT_TRUE(p1.showButton(3).enabled());

    d.Button2Click();
    EXPECT_TRUE(group(3, 3).isEmpty());
    EXPECT_FALSE(p1.showButton(3).enabled());
    EXPECT_EQ(p1.nameLabel(3).caption(), QStringLiteral("Dokumemtenname: "));

    app.form1().Schlammfang8.userClick();
    EXPECT_EQ(app.inspection().documents.context, 2);
    EXPECT_TRUE(p1.showButton(3).enabled());
    EXPECT_EQ(p1.nameLabel(3).caption(), QStringLiteral("Dokumemtenname: SF Prüfung.pdf"));
}

// The form is used without any Dichtheit button having set a context, so selecting stores the file
// in none of the five groups. Row 1 of each group is checked.
TEST_F(ProtokollTest, WithoutGroup_SelectStoresNothing)
{
    ui.files.push_back(file(QStringLiteral("a.pdf")));
    p1.selectButton(1).userClick();
    for (int g = 1; g <= 5; ++g)
        EXPECT_TRUE(group(g, 1).isEmpty());
    EXPECT_FALSE(p1.showButton(1).enabled());
}

// The three clicks use the three queued entries in order. first.pdf is stored; the empty path acts
// as a cancelled chooser and leaves it in place; a PNG named .pdf is refused with exactly one
// message. Group 5 row 1 therefore still holds first.pdf.
TEST_F(ProtokollTest, CancelledOrRefusedFile_ChangesNothing)
{
    const QString first = file(QStringLiteral("first.pdf"));
    ui.files = {first, QString(), file(QStringLiteral("scan.pdf"), encodedPicture(10, 10, "PNG"))};
    whileOpen([this](core::Form &) {
        p1.selectButton(1).userClick();
        p1.selectButton(1).userClick();
        p1.selectButton(1).userClick();
    });
    d.Button7Click();
    EXPECT_EQ(group(5, 1), first);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0],
              QStringLiteral("Die Datei \"scan.pdf\" ist kein PDF-Dokument und wurde nicht übernommen."));
}

TEST_F(ProtokollTest, ShowPrintAndDetach)
{
    const QString pdf = file(QStringLiteral("P.pdf"));
    ui.files.push_back(pdf);
    // The outer action runs in the protocol window and registers the inner one just before
    // showButton opens the viewer, where Button1 prints. After the viewer closes, removeButton
    // detaches the document from group 4 row 4.
    whileOpen([this](core::Form &) {
        p1.selectButton(4).userClick();
        whileOpen([this](core::Form &) { app.pdfAnzeige().Button1.userClick(); });
        p1.showButton(4).userClick();
        p1.removeButton(4).userClick();
    });
    d.Button6Click();
    EXPECT_TRUE(ui.log().contains(QStringLiteral("show: TPDFAnzeigeForm")));
    EXPECT_EQ(app.pdfAnzeige().WebBrowser1.path(), pdf);
    EXPECT_TRUE(ui.log().contains(QStringLiteral("print: ") + pdf));
    EXPECT_TRUE(group(4, 4).isEmpty());
    EXPECT_FALSE(p1.showButton(4).enabled());
    EXPECT_EQ(p1.nameLabel(4).caption(), QStringLiteral("Dokumentenname:"));
}

// Inflow lines use the second protocol form and their own Zulaufleitung array, where row 7 is
// index 6 and maps to Button13 and Label13. Opening the form later through Dichtheit Button5 still
// shows row 7's document, while row 6 stays disabled.
TEST_F(ProtokollTest, InflowRows_KeepTheirOwnDocuments)
{
    const QString pdf = file(QStringLiteral("Leitung 7.PDF"));
    ui.files.push_back(pdf);
    whileOpen([this](core::Form &) { p2.selectButton(7).userClick(); });
    app.form1().Zulaufleitungen1.userClick();
    EXPECT_EQ(app.inspection().documents.Zulaufleitung[6], pdf);
    EXPECT_EQ(p2.selectButton(7).name(), QStringLiteral("Button13"));
    EXPECT_EQ(p2.rowCaption(7).caption(), QStringLiteral("Prüfung Leitung 7"));

    d.Button5Click();
    EXPECT_EQ(p2.nameLabel(7).name(), QStringLiteral("Label13"));
    EXPECT_EQ(p2.nameLabel(7).caption(), QStringLiteral("Dokumemtenname: Leitung 7.PDF"));
    EXPECT_TRUE(p2.showButton(7).enabled());
    EXPECT_FALSE(p2.showButton(6).enabled());
}

// With no PDF viewer flagged, each of the two protocol buttons adds one viewerMissingText message,
// and no window is shown.
TEST_F(ProtokollTest, NoViewer_ProtocolButtonsOpenNothing)
{
    app.inspection().context.PdfViewerInstalled = false;
    d.Button4Click();
    d.Button5Click();
    EXPECT_EQ(ui.messages(), QStringList(2, areas::TDichtheitForm::viewerMissingText()));
    EXPECT_FALSE(ui.log().join(u'\n').contains(QStringLiteral("show:")));
}

// ---- Drainage plan

class PlanTest : public ProtokollTest {
protected:
    // Bound from app, which the base class declares first, so it refers to a fully built form.
    areas::TEntwasserungsplanForm &plan = app.entwasserungsplan();
};

TEST_F(PlanTest, AttachRules)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool viewer;
        bool attached;
    };
    // Each row gives a file name, its content, the viewer flag and whether the attach should
    // succeed. A refused file leaves both the stored plan and the viewer path empty and adds
    // exactly one message.
    const Case cases[] = {
        {"plan.pdf", PdfBytes, true, true},
        {"plan.pdf", PdfBytes, false, false},
        {"PLAN.PDF", PdfBytes, false, true},
        {"plan.png", encodedPicture(20, 10, "PNG"), false, true},
        {"plan.JPG", encodedPicture(20, 10, "JPEG"), true, true},
        {"plan.tif", encodedPicture(20, 10, "TIFF"), true, true}, // scanned plans come as TIFF
        {"notes.pdf", QByteArray("just text"), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // showPlan with an empty path clears the previous row's plan, and clearLog below resets
        // the messages, so each row's checks cover only its own attach.
        plan.showPlan({});
        app.inspection().context.PdfViewerInstalled = c.viewer;
        const QString path = file(QString::fromLatin1(c.name), c.bytes);
        ui.files.push_back(path);
        ui.clearLog();
        plan.Lgeplanhinzuggen1.userClick();
        EXPECT_EQ(app.inspection().documents.Entwaesserungsplan, c.attached ? path : QString());
        EXPECT_EQ(plan.WebBrowser1.path(), c.attached ? path : QString());
        EXPECT_EQ(ui.messages().size(), c.attached ? 0 : 1);
    }
}

// Closing after a cancelled chooser (an empty path is queued) leaves the main window's plan button
// image unchanged and printing disabled. Only after a plan is shown does closing through
// AbbrechenButtonClick set DoneImage. Removing the plan afterwards clears both the stored path and
// the viewer.
TEST_F(PlanTest, Close_MarksMainWindowOnlyWithAPlan)
{
    const int before = app.form1().sButton9.imageIndex();
    ui.files.push_back(QString());
    plan.Lgeplanhinzuggen1.userClick();
    plan.Schlieen1.userClick();
    EXPECT_EQ(app.form1().sButton9.imageIndex(), before);
    EXPECT_FALSE(plan.Drucken1.enabled());

    plan.showPlan(file(QStringLiteral("p.pdf")));
    plan.Drucken1.userClick();
    EXPECT_TRUE(ui.log().contains(QStringLiteral("print: ") + app.inspection().documents.Entwaesserungsplan));
    plan.AbbrechenButtonClick();
    EXPECT_EQ(app.form1().sButton9.imageIndex(), app::TForm1::DoneImage);

    plan.Entfernen1.userClick();
    EXPECT_TRUE(app.inspection().documents.Entwaesserungsplan.isEmpty());
    EXPECT_TRUE(plan.WebBrowser1.path().isEmpty());
}

} // namespace
