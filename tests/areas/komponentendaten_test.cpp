/*
 * Model tests of the four component-data windows (fa, kombianlage, sf, p) on an App set up by
 * KonfigurationFixture. A table presses OK repeatedly and gives one missing answer at a time. It
 * checks each message, whether the list turns red, and that the window stays open until nothing is
 * missing. The other tests cover the starting contents of the lists and how OK publishes nominal
 * size and volume into app.inspection().published. They also cover rejection of non-integer text,
 * the coating checkbox, the sampling device's material and the database button's target.
 */
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pform.h"
#include "areas/sfform.h"
#include "masterdata/abscheiderdatenbankform.h"

#include "konfigurationfixture.h"

namespace {

class Komponentendaten : public KonfigurationFixture {
protected:
    // Clicks OK with the window open and returns the messages it gave.
    QStringList ok(core::Form &form)
    {
        // Clearing the log first means messages() returns only what this click produced.
        ui.clearLog();
        // The form is put into its shown state before the click, so isShowing afterwards tells
        // whether OK closed it.
        form.shown();
        form.controlAs<core::Button>(QStringLiteral("OKButton")).userClick();
        return ui.messages();
    }

    // References to the App's own window objects, bound once per test; they stay valid as long as
    // app.
    areas::TFAForm &fa = app.fa();
    areas::TKombianlageForm &kombi = app.kombianlage();
    areas::TSFForm &sf = app.sf();
    areas::TPForm &p = app.p();
};

// One expected rejection of OK; paintsRed says whether the named control is Red afterwards, which
// is false for the volume field and for sf's installation place.
struct Check {
    const char *list; // answered with its first item after the message, so the next check comes up
    const char *message;
    bool paintsRed;
};

// checks must be listed in the exact order the window asks for them, because each answer only
// unlocks the next one.
struct OkCase {
    const char *window;
    std::vector<Check> checks;
};

class KomponentendatenOk : public Komponentendaten, public ::testing::WithParamInterface<OkCase> {};

TEST_P(KomponentendatenOk, AsksForEachMissingAnswerInOrder)
{
    const OkCase &c = GetParam();
    // Looks up the window by its class name, the same string the table uses as the test name.
    core::Form &form = *app.form(QString::fromUtf8(c.window));
    // The installation place starts on "unterirdisch"; only a reset makes its check fail.
    if (core::Control *place = form.control(QStringLiteral("EinbauortRadioGroup"))) {
        // Index 1 is the starting answer; selecting -1 clears it so the installation-place check
        // fires.
        EXPECT_EQ(place->index(), 1);
        select(form, "EinbauortRadioGroup", -1);
    }
    // Emptying the volume field makes it the first complaint in kombianlage and sf, which is why
    // LiterEdit heads their tables.
    if (core::Control *volume = form.control(QStringLiteral("LiterEdit"))) {
        ASSERT_TRUE(volume->userSetText(QString()));
    }

    // Each OK must produce exactly one message and leave the window open; answering with item 0
    // then lets the next OK move on.
    for (const Check &check : c.checks) {
        EXPECT_EQ(ok(form), QStringList{QString::fromUtf8(check.message)}) << check.list;
        EXPECT_TRUE(form.isShowing());
        const core::Control *list = form.control(QString::fromUtf8(check.list));
        // Only Red is compared, so paintsRed false accepts any other colour.
        EXPECT_EQ(list->color() == core::Colors::Red, check.paintsRed) << check.list;
        select(form, check.list, 0);
    }
    // With every check answered, OK gives no message and closes the window.
    EXPECT_EQ(ok(form), QStringList{});
    EXPECT_FALSE(form.isShowing());
}

// Message texts differ between windows in wording and dots, so each is matched exactly as that
// window prints it.
INSTANTIATE_TEST_SUITE_P(
    Table, KomponentendatenOk,
    ::testing::Values(
        OkCase{"TFAForm",
               {{"EinbauortRadioGroup", "Eingabe erforderlich: Einbauort...!", true},
                {"TypenschildRadioGroup", "Eingabe erforderlich: Typenschild...!", true},
                {"ElektrischRadioGroup", "Eingabe erforderlich: Elektrische Einrichtung ...!", true},
                {"WarnanlageRadiogroup", "Sie haben einen Punkt übersehen: Warnanlage ...!", true}}},
        OkCase{
            "TKombianlageForm",
            {{"LiterEdit", "Bitte ergänzen Sie das Schlammfangvolumen der Anlage", false},
             {"EinbauortRadioGroup", "Eingabe erforderlich: Einbauort!", true},
             {"TypenschildRadioGroup", "Eingabe erforderlich: Typenschild...!", true},
             {"ElektrischRadioGroup", "Eingabe erforderlich: Elektrische Einrichtung...", true},
             {"WarnanlageRadiogroup", "Sie haben einen Punkt übersehen: Warnanlage...!", true},
             {"ÜberhöhungAblaufRadioGroup", "Sie haben einen Punkt übersehen: Überhöhung Ablauf...!", true}}},
        OkCase{"TSFForm",
               {{"LiterEdit", "Bitte ergänzen Sie das Schlammfangvolumen der Anlage", false},
                {"EinbauortRadioGroup", "Eingabe erforderlich: Einbauort..!", false},
                {"TypenschildRadioGroup", "Sie haben einen Punkt übersehen: Typenschild...!", true}}},
        OkCase{"TPForm",
               {{"ProbenahmeArtRadioGroup", "Eingabe erforderlich: Art der Einrichtung...", true}}}),
    [](const auto &info) { return std::string(info.param.window); });

// A list can show text while its index is -1: the nominal size reads "2" without a selected item.
TEST_F(Komponentendaten, ListsStartAsTheWindowsShowThem)
{
    for (const core::ChoiceList *maker :
         {&fa.HerstellerComboBox, &kombi.HerstellerComboBox, &sf.HerstellerComboBox, &p.HerstellerComboBox}) {
        EXPECT_EQ(maker->text(), QStringLiteral("Bitte wählen..."));
        EXPECT_EQ(maker->index(), -1);
        // Each maker list holds 9 items, each volume list 17 and each material list 31.
        EXPECT_EQ(maker->count(), 9);
    }
    for (const core::ChoiceList *size : {&fa.NenngroesseComboBox, &kombi.NenngroesseComboBox}) {
        EXPECT_EQ(size->text(), QStringLiteral("2"));
        EXPECT_EQ(size->index(), -1);
        EXPECT_EQ(size->items().last(), QStringLiteral("100"));
    }
    for (const core::ChoiceList *volume : {&kombi.LiterEdit, &sf.LiterEdit}) {
        EXPECT_EQ(volume->text(), QStringLiteral("650"));
        EXPECT_EQ(volume->count(), 17);
    }
    for (const core::ChoiceList *material :
         {&fa.MaterialCombo, &kombi.MaterialCombo, &sf.MaterialCombo, &p.MaterialCombo}) {
        EXPECT_EQ(material->text(), QStringLiteral("Stahlbeton (SB)"));
        EXPECT_EQ(material->count(), 31);
    }
    EXPECT_EQ(fa.WarnanlageRadiogroup.items(),
              (QStringList{QStringLiteral("vorhanden"), QStringLiteral("nicht vorhanden")}));
    // The control's name is spelled with umlauts while the member is not, so lookups by name, as
    // select() does, must use "ÜberhöhungAblaufRadioGroup".
    EXPECT_EQ(kombi.UeberhoehungAblaufRadioGroup.name(), QStringLiteral("ÜberhöhungAblaufRadioGroup"));
}

TEST_F(Komponentendaten, OkPublishesNominalSizeAndVolumeLastConfirmedWins)
{
    // fa's installation place already starts answered, so these three lists are all OK still
    // needs.
    select(fa, "TypenschildRadioGroup", 0);
    select(fa, "ElektrischRadioGroup", 0);
    select(fa, "WarnanlageRadiogroup", 0);
    // Item 7 is "15", which OK publishes as the integer 15.
    select(fa, "NenngroesseComboBox", 7); // "15"
    ok(fa);
    EXPECT_EQ(app.inspection().published.NenngroesseNS, 15);

    select(sf, "TypenschildRadioGroup", 1);
    // sf needs only the type plate and a volume; its installation place starts answered.
    ASSERT_TRUE(sf.LiterEdit.userSetText(QStringLiteral("4200")));
    ok(sf);
    EXPECT_EQ(app.inspection().published.SchlammfangInhalt, 4200);

    for (const char *list : {"TypenschildRadioGroup", "ElektrischRadioGroup", "WarnanlageRadiogroup",
                             "ÜberhöhungAblaufRadioGroup"})
        select(kombi, list, 0);
    // Typed text counts as well as a picked item, so "5" becomes the published nominal size.
    ASSERT_TRUE(kombi.NenngroesseComboBox.userSetText(QStringLiteral("5")));
    select(kombi, "LiterEdit", 3); // "5000"
    ok(kombi);
    // Each OK overwrites the shared published values, so kombianlage's 5 and 5000 replace fa's 15
    // and sf's 4200.
    EXPECT_EQ(app.inspection().published.NenngroesseNS, 5);
    EXPECT_EQ(app.inspection().published.SchlammfangInhalt, 5000);
}

TEST_F(Komponentendaten, NumberThatIsNotWholeKeepsTheWindowOpenAndTheOldValue)
{
    // Preset values show what survives a rejected OK.
    app.inspection().published.NenngroesseNS = 6;
    app.inspection().published.SchlammfangInhalt = 2500;
    select(fa, "TypenschildRadioGroup", 0);
    select(fa, "ElektrischRadioGroup", 0);
    select(fa, "WarnanlageRadiogroup", 0);
    // "2,5" is not a whole number; the message quotes the text as typed and NenngroesseNS keeps 6.
    ASSERT_TRUE(fa.NenngroesseComboBox.userSetText(QStringLiteral("2,5")));
    EXPECT_EQ(ok(fa), QStringList{QStringLiteral("'2,5' ist kein gültiger Integerwert")});
    EXPECT_TRUE(fa.isShowing());
    EXPECT_EQ(app.inspection().published.NenngroesseNS, 6);

    select(sf, "TypenschildRadioGroup", 0);
    ASSERT_TRUE(sf.LiterEdit.userSetText(QStringLiteral("ca. 3000")));
    EXPECT_EQ(ok(sf), QStringList{QStringLiteral("'ca. 3000' ist kein gültiger Integerwert")});
    EXPECT_TRUE(sf.isShowing());
    EXPECT_EQ(app.inspection().published.SchlammfangInhalt, 2500);

    // The combined unit publishes its nominal size before it reads the volume.
    for (const char *list : {"TypenschildRadioGroup", "ElektrischRadioGroup", "WarnanlageRadiogroup",
                             "ÜberhöhungAblaufRadioGroup"})
        select(kombi, list, 0);
    select(kombi, "NenngroesseComboBox", 2); // "4"
    ASSERT_TRUE(kombi.LiterEdit.userSetText(QStringLiteral("3000 l")));
    // The nominal size is already published as 4 when the volume "3000 l" is rejected, so the two
    // published values come from different OKs.
    EXPECT_EQ(ok(kombi), QStringList{QStringLiteral("'3000 l' ist kein gültiger Integerwert")});
    EXPECT_TRUE(kombi.isShowing());
    EXPECT_EQ(app.inspection().published.NenngroesseNS, 4);
    EXPECT_EQ(app.inspection().published.SchlammfangInhalt, 2500);
}

// For each of the three windows, the material field starts disabled, is enabled by the box,
// accepts text, and keeps that text when the box is unticked again.
TEST_F(Komponentendaten, CoatingBoxEnablesTheCoatingMaterialAndKeepsItsText)
{
    for (inspection::InspectionForm *form :
         std::initializer_list<inspection::InspectionForm *>{&fa, &kombi, &sf}) {
        auto *box = &form->controlAs<core::CheckBox>(QStringLiteral("BeschichtungCheckBox"));
        auto *material = &form->controlAs<core::TextField>(QStringLiteral("MaterialInnebeschichtungEdit"));
        EXPECT_FALSE(material->enabled());
        box->userClick();
        ASSERT_TRUE(material->userSetText(QStringLiteral("Epoxidharz")));
        box->userClick();
        EXPECT_FALSE(material->enabled()) << form->className().toStdString();
        EXPECT_EQ(material->text(), QStringLiteral("Epoxidharz"));
    }
}

TEST_F(Komponentendaten, SamplingDeviceInsideTheSeparatorHasNoMaterial)
{
    // OK with nothing answered marks the sampling list Red.
    ok(p);
    EXPECT_EQ(p.ProbenahmeArtRadioGroup.color(), core::Colors::Red);

    // Item 1 turns the list LightGreen, disables the material and greys its text to Silver; item 0
    // restores both.
    select(p, "ProbenahmeArtRadioGroup", 1);
    EXPECT_EQ(p.ProbenahmeArtRadioGroup.color(), core::Colors::LightGreen);
    EXPECT_FALSE(p.MaterialCombo.enabled());
    EXPECT_EQ(p.materialTextColor(), areas::komponentenlisten::Silver);

    select(p, "ProbenahmeArtRadioGroup", 0);
    EXPECT_TRUE(p.MaterialCombo.enabled());
    EXPECT_EQ(p.materialTextColor(), core::Colors::WindowText);
}

TEST_F(Komponentendaten, DatabaseButtonMakesItsWindowTheOnlyTarget)
{
    std::vector<core::Form *> targets;
    // whileModal runs while a modal window is open, so it captures the database window's target at
    // that moment.
    ui.whileModal = [&](core::Form &) { targets.push_back(app.abscheiderDatenbank().target()); };
    fa.Button3.userClick();
    kombi.Button3.userClick();
    app.abscheiderDatenbank().showFromMenu();
    // A window's database button makes that window the target; opening from the menu leaves no
    // target (null).
    EXPECT_EQ(targets, (std::vector<core::Form *>{&fa, &kombi, nullptr}));
    // After the database window closes, neither window keeps its DatenbankZiel flag.
    EXPECT_FALSE(fa.DatenbankZiel);
    EXPECT_FALSE(kombi.DatenbankZiel);
}

} // namespace
