/*
 * Drives the construction windows through the test UI the way a user would: typing into fields,
 * ticking boxes and choosing list entries, then reading captions, visibility and the inspection
 * record. Every change is expected to recalculate at once. A malformed number is reported only
 * when its field is left, and the last good results stay in place. The two component windows are
 * expected to keep separate records but share one solution-path memo. The hub window opens both of
 * them and marks the sketch done.
 */
#include "app/form1.h"
#include "calc/forms/bautechnerfassen.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "calc/forms/faerweitert.h"
#include "calcfixture.h"

namespace {

// The fixture adds a typing helper and names the two component windows that every test drives.
class BautechnikTest : public CalcFormsTest {
protected:
    // An ASSERT inside a void helper ends only this helper on failure, so the calling test goes
    // on; the field name is streamed so the failing field can be seen.
    void type(core::TextField &field, const char *text)
    {
        ASSERT_TRUE(field.userSetText(QString::fromUtf8(text))) << field.name().toStdString();
    }

    // Round tank d = 2, h = 3, outlet 1,5, inlet 1,2 with DN 150 (the default).
    void roundTank(calc::TBautechnik &w)
    {
        type(w.Monolith.Edit1, "2");
        type(w.Monolith.Edit2, "3");
        type(w.AuslaufH, "1,5");
        type(w.EinlaufH, "1,2");
    }

    // These references are bound when the fixture is built, after the base fixture has constructed
    // app, so they stay valid for the whole test.
    calc::TBautechnikFA &fa = app.bautechnikFA();
    calc::TBautechnikSF &sf = app.bautechnikSF();
};

TEST_F(BautechnikTest, RecalculatesOnEveryChangeAndReformatsOnExit)
{
    // Volumes are shown in liters. The total is pi × 1² × 3 = 9,4248 m³, or 9425 l. Up to the
    // outlet it is pi × 1² × 1,5, which gives 4712 l.
    roundTank(fa);
    // Leaving a field rewrites the typed "2" with three decimals and a decimal comma.
    EXPECT_EQ(fa.Monolith.Edit1.text(), QStringLiteral("2,000"));
    EXPECT_EQ(fa.AuslaufH.text(), QStringLiteral("1,500"));
    EXPECT_EQ(fa.LBetrieb.caption(), QStringLiteral("4712 Liter"));
    EXPECT_EQ(fa.LGesamt.caption(), QStringLiteral("9425 Liter"));
    EXPECT_EQ(fa.MGesamt.caption(), QStringLiteral("3,00 Meter"));
    EXPECT_EQ(fa.MBetrieb.caption(), QStringLiteral("1,50 Meter"));
    // The wetted wall is the circumference times the height left above inlet plus pipe plus 0,1:
    // 6,2832 × (3 − (1,2 + 0,15 + 0,1)) = 9,74 m², with DN 150 counted as 0,15 m.
    EXPECT_EQ(fa.QMGesamt.caption(), QStringLiteral("9,74 m²"));
    EXPECT_NEAR(app.inspection().constructionFA.betriebsVolumen, 4712.385, 0.01);
    EXPECT_EQ(app.inspection().constructionSF.betriebsVolumen, 0) << "each window keeps its own record";
    EXPECT_EQ(sf.LBetrieb.caption(), QStringLiteral("0 Liter"));

    // A change of the list fields recalculates as well: a wider inlet lowers the wetted wall.
    fa.EinlaufD.userSelect(fa.EinlaufD.items().indexOf(QStringLiteral("500")));
    // With DN 500 the subtracted band becomes 1,2 + 0,5 + 0,1, so 6,2832 × 1,2 = 7,54 m².
    EXPECT_EQ(fa.QMGesamt.caption(), QStringLiteral("7,54 m²"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(BautechnikTest, PartsCountPerOpeningAndVanishWhenUnchecked)
{
    roundTank(sf);
    sf.CheckBox1.userCheck(true);
    // A lid of diameter 0,6 and height 0,2 holds pi × 0,3² × 0,2 = 0,05655 m³, that is 56,55 l.
    type(sf.Deckel.Edit1, "0,6");
    type(sf.Deckel.Edit2, "0,2");
    sf.Anzahl.userSelect(1);
    EXPECT_NEAR(app.inspection().constructionSF.deckel.volume, 56.55, 0.01);
    // With list index 1 chosen, the expected total counts the lid volume twice on top of the
    // 9424,77 l tank.
    EXPECT_NEAR(app.inspection().constructionSF.gesamtVolumen, 2 * 56.5487 + 9424.77, 0.01);
    EXPECT_EQ(app.inspection().constructionSF.code, QStringLiteral("00000000020"));
    // The lid height is added to the tank height: 3 + 0,2 = 3,20.
    EXPECT_EQ(sf.MGesamt.caption(), QStringLiteral("3,20 Meter"));

    // Unticking removes the part from every figure, not only from view: its volume drops to zero
    // and both totals return to the bare tank.
    sf.CheckBox1.userCheck(false);
    EXPECT_FALSE(sf.Deckel.Edit1.visible());
    EXPECT_EQ(app.inspection().constructionSF.deckel.volume, 0);
    EXPECT_EQ(sf.LGesamt.caption(), QStringLiteral("9425 Liter"));
    EXPECT_EQ(sf.MGesamt.caption(), QStringLiteral("3,00 Meter"));
}

TEST_F(BautechnikTest, ShapeSwitchesRelabelTheGroup)
{
    // A newly ticked part starts in its round layout, where the third field is hidden.
    fa.CheckBox1.userCheck(true);
    EXPECT_EQ(fa.Deckel.Label1.caption(), QStringLiteral("Durchmesser (1)"));
    EXPECT_FALSE(fa.Deckel.Edit3.visible());
    // CheckBox3 switches the lid group to rectangular, relabelling the fields and showing the
    // third one.
    fa.CheckBox3.userCheck(true);
    EXPECT_EQ(fa.Deckel.Label1.caption(), QStringLiteral("Länge"));
    EXPECT_EQ(fa.Deckel.Label3.caption(), QStringLiteral("Breite"));
    EXPECT_EQ(fa.Deckel.Label5.caption(), QStringLiteral("Höhe(2)"));
    EXPECT_TRUE(fa.Deckel.Edit3.visible());
    fa.CheckBox3.userCheck(false);
    EXPECT_EQ(fa.Deckel.Label1.caption(), QStringLiteral("Durchmesser(1)"));
    EXPECT_EQ(fa.Deckel.Label3.caption(), QStringLiteral("Höhe(2)"));
    EXPECT_FALSE(fa.Deckel.Edit3.visible());
    // A rectangular part that is absent shows none of its fields.
    fa.CheckBox3.userCheck(true);
    fa.CheckBox1.userCheck(false);
    EXPECT_FALSE(fa.Deckel.Edit3.visible());

    // CheckBox12 depends on CheckBox5. It stays greyed out until the cone is ticked and again
    // after the cone is unticked. Ticking it only swaps the caption of the cone's third value.
    EXPECT_FALSE(fa.CheckBox12.enabled());
    fa.CheckBox5.userCheck(true);
    EXPECT_TRUE(fa.CheckBox12.enabled());
    EXPECT_TRUE(fa.Konus.Edit3.visible());
    EXPECT_EQ(fa.Konus.Label5.caption(), QStringLiteral("Länge Schräge (6)"));
    fa.CheckBox12.userCheck(true);
    EXPECT_EQ(fa.Konus.Label5.caption(), QStringLiteral("Bauhöhe"));
    fa.CheckBox12.userCheck(false);
    EXPECT_EQ(fa.Konus.Label5.caption(), QStringLiteral("Länge Schräge"));
    fa.CheckBox5.userCheck(false);
    EXPECT_FALSE(fa.CheckBox12.enabled());
    EXPECT_FALSE(fa.CheckBox10.enabled()) << "the tank is always there";
}

TEST_F(BautechnikTest, APointInADimensionNamesTheFieldAndKeepsTheResults)
{
    roundTank(fa);
    // A full copy of the record is taken so the last check compares against the values from before
    // the bad input.
    const inspection::ConstructionRecord before = app.inspection().constructionFA;
    ui.clearLog();
    type(fa.Monolith.Edit1, "2.5");
    // Reported once, when the field is left, not while typing.
    ASSERT_EQ(ui.messages().size(), 1);
    const QString m = ui.messages().first();
    EXPECT_TRUE(m.contains(QStringLiteral("Monolith – Durchmesser (12)"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Komma"))) << m.toStdString();
    // The malformed text stays in the field unformatted, and the total keeps the round-tank 9425
    // l.
    EXPECT_EQ(fa.Monolith.Edit1.text(), QStringLiteral("2.5"));
    EXPECT_EQ(fa.LGesamt.caption(), QStringLiteral("9425 Liter"));
    EXPECT_EQ(app.inspection().constructionFA.gesamtVolumen, before.gesamtVolumen);

    // Any other change meets the wrong field and says so at once.
    ui.clearLog();
    // The selection itself still takes effect even though the field error is repeated: anzahl is
    // stored as 1.
    fa.Anzahl.userSelect(1);
    EXPECT_EQ(ui.messages(), QStringList{m});
    EXPECT_EQ(app.inspection().constructionFA.anzahl, 1);
}

TEST_F(BautechnikTest, AConeWithoutARealHeightIsReportedOnceWhenTheFieldIsLeft)
{
    fa.CheckBox5.userCheck(true);
    // With diameters 0,6 and 1, the radius difference is (1 − 0,6) / 2 = 0,2, and the slant must
    // exceed it.
    type(fa.Konus.Edit1, "0,6");
    type(fa.Konus.Edit2, "1");
    ui.clearLog();
    type(fa.Konus.Edit3, "0,1"); // shorter than the difference of the radii, 0,2
    ASSERT_EQ(ui.messages().size(), 1);
    // A refused height is stored as zero and not left at any earlier value.
    EXPECT_EQ(app.inspection().constructionFA.konus.H, 0);
    ui.clearLog();
    // A slant of 0,5 gives H = √(0,5² − 0,2²) = √0,21 ≈ 0,458.
    type(fa.Konus.Edit3, "0,5");
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_NEAR(app.inspection().constructionFA.konus.H, 0.458, 0.001);
}

TEST_F(BautechnikTest, EmptiedFieldsBecomeZero)
{
    roundTank(fa);
    // An empty field counts as height zero, so the tank holds nothing and the total drops to 0
    // liters.
    type(fa.Monolith.Edit2, "");
    EXPECT_EQ(fa.Monolith.Edit2.text(), QStringLiteral("0,000"));
    EXPECT_EQ(fa.LGesamt.caption(), QStringLiteral("0 Liter"));
}

TEST_F(BautechnikTest, KeyFilterPassesDigitsSeparatorsAndBackspaceOnly)
{
    // The filter is a static function asked once per character; true lets the key through, and
    // backspace arrives as '\b'.
    for (QChar c : QStringLiteral("0123456789,.\b"))
        EXPECT_TRUE(calc::TBautechnik::DeckelEdit1KeyPress(c)) << int(c.unicode());
    // Letters including an exponent 'e', signs, blanks and other punctuation are refused.
    for (QChar c : QStringLiteral("a-+e ;"))
        EXPECT_FALSE(calc::TBautechnik::DeckelEdit1KeyPress(c)) << int(c.unicode());
}

TEST_F(BautechnikTest, SolutionPathShowsOneCalculationAndStaysBounded)
{
    calc::TFAErweitert &memo = app.faErweitert();
    roundTank(fa);
    fa.CheckBox2.userCheck(true);
    type(fa.Hals.Edit1, "0,6");
    type(fa.Hals.Edit2, "0,3");
    // Forty recalculations would write forty calculations. The memo must keep no more than
    // DefaultKeep of them, counted in lines of one calculation.
    for (int i = 0; i < 40; ++i)
        fa.Anzahl.userSelect(i % 5);
    // The neck holds pi × 0,3² × 0,3 = 0,08482 m³, shown as 84,82 l, and its wall is pi × 0,6 ×
    // 0,3 = 0,5655 m². A line of 115 dashes separates it from the tank.
    const QStringList one = {QStringLiteral("Hals Volumen  /  V = pi * r² * h  =  84,82293"),
                             QStringLiteral("Hals Innenwandfläche  /  M = u * h  =  0,5654862"),
                             QString(115, u'-'),
                             QStringLiteral("Monolith Volumen  /  V = pi * r² * h * 1000  =  9424,77"),
                             QStringLiteral("Monolith Innenwandfläche ab 10cm über RA  /  M = u * (h - (eh + "
                                            "(ed / 1000) + 0,1)  =  9,738929")};
    EXPECT_LE(memo.Memo.lines().size(), inspection::SolutionPath::DefaultKeep * one.size());

    bool shown = false;
    // Runs while the memo is modal. It checks that only the latest calculation is listed, then
    // closes the memo with its own button so the click on Button1 can return.
    ui.whileModal = [&](core::Form &form) {
        shown = &form == &memo;
        EXPECT_EQ(memo.Memo.lines(), one);
        memo.Button1.userClick();
    };
    fa.Button1.userClick();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(memo.isShowing());
    // Typing into the other window appends to the same memo that was just closed.
    type(sf.Monolith.Edit1, "1");
    EXPECT_GT(memo.Memo.lines().size(), one.size()) << "both windows write to the same memo";
}

TEST_F(BautechnikTest, HubOpensTheComponentWindowsAndMarksTheSketchDone)
{
    calc::TBautechnErfassen &hub = app.bautechnErfassen();
    const int before = app.form1().sButton7.imageIndex();
    // The two navigation buttons open the SF and then the FA window, as the show log records in
    // that order.
    hub.JvNavPanelButton1.userClick();
    hub.JvNavPanelButton2.userClick();
    EXPECT_EQ(ui.log(),
              (QStringList{QStringLiteral("show: TBautechnikSF"), QStringLiteral("show: TBautechnikFA")}));
    // Button1 leaves the sketch button as it was while no operating volume exists. It marks the
    // button done once the FA window holds the round tank.
    hub.Button1.userClick();
    EXPECT_EQ(app.form1().sButton7.imageIndex(), before) << "no operating volume yet";
    roundTank(fa);
    hub.Button1.userClick();
    EXPECT_EQ(app.form1().sButton7.imageIndex(), app::TForm1::DoneImage);
}

} // namespace
