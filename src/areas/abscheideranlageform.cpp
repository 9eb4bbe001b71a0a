/*
 * Drives the window where the inspector records how the separator system is arranged and which of
 * its parts exist, grades three questions and, on OK, publishes the system kind and an overall
 * class to the inspection overview. Choosing an arrangement presets the four "vorhanden" lists,
 * which in turn enable the Details buttons that open the sub-windows held by reference. Each
 * graded answer writes one slot of inspection().assessments.Abscheideranlage through assess.
 * OKButtonClick checks answers in a fixed order, then the sub-windows' data, and only then fills
 * the overview and closes; any failed check returns with the window still open.
 */
#include "areas/abscheideranlageform.h"

#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pform.h"
#include "areas/sfform.h"

namespace areas {

namespace {

// Indexes into AnordnungRadioGroup's four choices in their listed order; NotChosen is the trailing
// placeholder "Bitte wählen ...", not the -1 of a list with no choice.
enum Arrangement { SFP = 0, SFKompaktP = 1, SFPKompakt = 2, NotChosen = 3 };
// Indexes of "Ja" and "Nein" in every two- or three-choice list of this window, all of which list
// "Ja" first.
constexpr int Ja = 0;
constexpr int Nein = 1;

// True as soon as one list has no choice (index -1); an empty set of lists yields false. Every
// pointer is dereferenced, so none may be null.
bool lacksAny(std::initializer_list<const core::ChoiceList *> lists)
{
    for (const core::ChoiceList *list : lists) {
        if (list->index() == -1)
            return true;
    }
    return false;
}

} // namespace

// Choices of EntwaesserungssystemCombo in index order; index 0, "nicht feststellbar", is what
// assessSewerSystem grades as deficient, and the constructor preselects index 1.
const QStringList TAbscheideranlageForm::Kanalarten = {
    QStringLiteral("nicht feststellbar"),
    QStringLiteral("Mischwassersystem, Freispiegelabfluss im geschlossenen Profil"),
    QStringLiteral("Mischwassersystem, Abfluss im offenen Profil"),
    QStringLiteral("Mischwassersystem, Druckabfluss"),
    QStringLiteral("Schmutzwassersystem, Freispiegelabfluss im geschlossenen Profil"),
    QStringLiteral("Schmutzwassersystem, Abfluss im offenen Profil"),
    QStringLiteral("Schmutzwassersystem, Druckabfluss"),
    QStringLiteral("Regenwassersystem, Freispiegelabfluss im geschlossenen Profil"),
    QStringLiteral("Regenwassersystem, Abfluss im offenen Profil"),
    QStringLiteral("Regenwassersystem, Druckabfluss"),
    QStringLiteral("Fließgewässer, Freispiegelabfluss im geschlossenen Profil"),
    QStringLiteral("Fließgewässer, Abfluss im offenen Profil"),
};

TAbscheideranlageForm::TAbscheideranlageForm(core::Ui &ui, inspection::Inspection &state, TSFForm &sf,
                                             TFAForm &fa, TKombianlageForm &kombianlage, TPForm &p)
    : inspection::InspectionForm(ui, state, QStringLiteral("TAbscheideranlageForm"),
                                 QStringLiteral("Anschluss- und Betriebsdaten"))
    , m_sf(sf)
    , m_fa(fa)
    , m_kombianlage(kombianlage)
    , m_p(p)
{
    // Each pair gives a control its label text, read as UTF-8 so the umlauts come through.
    const std::pair<core::Control *, const char *> labels[] = {
        {&AnordnungRadioGroup, "Anordnung der Abscheideranlage"},
        {&LabeledEdit1, "Bemerkungen:"},
        {&KombianlageRadioGroup, "Kompaktanlage vorhanden"},
        {&SchlammfangRadioGroup, "Schlammfang vorhanden (Einzelbehälter)"},
        {&AbscheiderRadioGroup, "Fettabscheider vorhanden (Einzelbehälter)"},
        {&ProbenahmeRadioGroup, "Probenhamemöglichkeit vorhanden"},
        {&EntwaesserungssystemCombo,
         "Entwässerungssystem/Kanalart des Entwässerungsnetzes unterhalb der Abscheideranlage"},
        {&EntwaesserungsystemRadio,
         "Die Einleitung entspricht den Anforderungen der Wasserrechtlichen Genehmigung"},
        {&EntwaesserungsystemEdit, "Bemerkungen:"},
        {&LeitungsverlaufRadioGroup, "Haltungs- und Leitungsverlauf im Entwässerungsplan"},
        {&LeitungsverlaufEdit1, "Bemerkungen:"},
        {&RadioGroup1,
         "Anschlusspflichtige Einrichtungen und Auslaufventile entwässen in die Abscheideranlage"},
        {&LabeledEdit2, "Bemerkungen:"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));

    // Starting at the placeholder keeps isArrangementChosen false until a real arrangement is
    // picked; the Details buttons stay disabled until their list says Ja.
    AnordnungRadioGroup.setIndex(NotChosen);
    EntwaesserungssystemCombo.setIndex(1);
    for (core::Button *b :
         {&KombianlageDetailsButton, &SchlammfangDetailsButton, &AbscheiderButton, &ProbenahmeButton})
        b->setEnabled(false);

    // Handlers are attached after the presets above, so those initial setIndex and setEnabled
    // calls run before any handler is in place.
    AnordnungRadioGroup.onChange = [this] { AnordnungRadioGroupClick(); };
    KombianlageRadioGroup.onChange = [this] { KombianlageRadioGroupClick(); };
    SchlammfangRadioGroup.onChange = [this] { SchlammfangRadioGroupClick(); };
    AbscheiderRadioGroup.onChange = [this] { AbscheiderRadioGroupClick(); };
    ProbenahmeRadioGroup.onChange = [this] { ProbenahmeRadioGroupClick(); };
    KombianlageDetailsButton.onClick = [this] { KombianlageDetailsButtonClick(); };
    SchlammfangDetailsButton.onClick = [this] { SchlammfangDetailsButtonClick(); };
    AbscheiderButton.onClick = [this] { AbscheiderButtonClick(); };
    ProbenahmeButton.onClick = [this] { ProbenahmeButtonClick(); };
    LeitungsverlaufRadioGroup.onClick = [this] { LeitungsverlaufRadioGroupClick(); };
    EntwaesserungssystemCombo.onChange = [this] { EntwaesserungssystemComboChange(); };
    EntwaesserungsystemRadio.onChange = [this] { EntwaesserungsystemRadioClick(); };
    RadioGroup1.onChange = [this] { RadioGroup1Click(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

// Indexes 0 to 2 are real arrangements; both -1 and the placeholder 3 count as unchosen.
bool TAbscheideranlageForm::isArrangementChosen() const
{
    return AnordnungRadioGroup.index() >= 0 && AnordnungRadioGroup.index() <= 2;
}

// Presets the component lists for the picked arrangement: SFP enables Schlammfang and Abscheider
// at Ja and disables Kombianlage at Nein, either compact arrangement does the reverse, and
// Probenahme becomes Ja in all three. For the placeholder or no choice the lists keep their state.
void TAbscheideranlageForm::AnordnungRadioGroupClick()
{
    const int arrangement = AnordnungRadioGroup.index();
    if (arrangement == SFP || arrangement == SFKompaktP || arrangement == SFPKompakt) {
        const bool separateTanks = arrangement == SFP;
        KombianlageRadioGroup.setEnabled(!separateTanks);
        SchlammfangRadioGroup.setEnabled(separateTanks);
        AbscheiderRadioGroup.setEnabled(separateTanks);
        AbscheiderRadioGroup.setIndex(separateTanks ? Ja : Nein);
        SchlammfangRadioGroup.setIndex(separateTanks ? Ja : Nein);
        ProbenahmeRadioGroup.setIndex(Ja);
        KombianlageRadioGroup.setIndex(separateTanks ? Nein : Ja);
    }
    // Runs for every choice, so the Details buttons always follow the lists just preset.
    refreshDetailsButtons();
}

// Each Details button is enabled only while its own list reads Ja; Nein or no choice (-1) disables
// it.
void TAbscheideranlageForm::refreshDetailsButtons()
{
    KombianlageDetailsButton.setEnabled(KombianlageRadioGroup.index() == Ja);
    SchlammfangDetailsButton.setEnabled(SchlammfangRadioGroup.index() == Ja);
    AbscheiderButton.setEnabled(AbscheiderRadioGroup.index() == Ja);
    ProbenahmeButton.setEnabled(ProbenahmeRadioGroup.index() == Ja);
}

// Each of these four handlers opens its sub-window modally; the data entered there is what
// componentsComplete checks at OK.
void TAbscheideranlageForm::KombianlageDetailsButtonClick()
{
    m_kombianlage.showModal();
}

void TAbscheideranlageForm::SchlammfangDetailsButtonClick()
{
    m_sf.showModal();
}

void TAbscheideranlageForm::AbscheiderButtonClick()
{
    m_fa.showModal();
}

void TAbscheideranlageForm::ProbenahmeButtonClick()
{
    m_p.showModal();
}

// A deficiency stores class 2, deadline 2 and re-inspection 1 in the slot, anything else resets it
// to 0, 0, 0. Slots used: 0 drainage plan, 1 sewer system, 2 connected installations.
void TAbscheideranlageForm::assessQuestion(int slot, core::Label &result, bool deficient)
{
    inspection::Bewertung &target = inspection().assessments.Abscheideranlage[slot];
    if (deficient)
        assess(inspection().context, target, result, 2, 2, 1);
    else
        assess(inspection().context, target, result, 0, 0, 0);
}

// Nein (1) and nicht prüfbar (2) are deficient; Ja (0) grades as no deficiency.
void TAbscheideranlageForm::LeitungsverlaufRadioGroupClick()
{
    const int answer = LeitungsverlaufRadioGroup.index();
    assessQuestion(0, Label1, answer == 1 || answer == 2);
}

// Graded from both controls, so either one changing re-runs it. Example: combo at index 3 with Ja
// gives 0, 0, 0; combo at index 0 is deficient whatever the radio says.
void TAbscheideranlageForm::assessSewerSystem()
{
    // A typed sewer system (index -1) is no deficiency.
    assessQuestion(1, EntwaesserungsystemKlasseLabel,
                   EntwaesserungssystemCombo.index() == 0 || EntwaesserungsystemRadio.index() == Nein);
}

// Nein (1) and nicht feststellbar (2) are deficient; Ja (0) grades as no deficiency.
void TAbscheideranlageForm::RadioGroup1Click()
{
    const int answer = RadioGroup1.index();
    assessQuestion(2, Label2, answer == 1 || answer == 2);
}

// Checks the sub-windows the arrangement needs and stops at the first gap. SFP needs sludge trap
// data only when that list says Ja, and separator data always; every other index, the placeholder
// 3 included, needs the compact unit's data. Probenahme data is needed whenever its list says Ja,
// under any arrangement.
bool TAbscheideranlageForm::componentsComplete()
{
    TPForm &p = m_p;
    // Shows the message first, then opens the window with the missing data modally, and returns
    // false so the caller can return its result directly.
    const auto demand = [this](const char *message, core::Form &window) {
        ui().message(QString::fromUtf8(message));
        window.showModal();
        return false;
    };
    if (AnordnungRadioGroup.index() == SFP) {
        TSFForm &sf = m_sf;
        TFAForm &fa = m_fa;
        if (SchlammfangRadioGroup.index() == Ja && sf.EinbauortRadioGroup.index() == -1)
            return demand("Details zum Schlammfang fehlen.", sf);
        // In separate tanks a separator is part of the system whatever its list says.
        if (lacksAny({&fa.EinbauortRadioGroup, &fa.TypenschildRadioGroup, &fa.ElektrischRadioGroup}))
            return demand("Details zum Fettabscheider fehlen.", fa);
    } else {
        TKombianlageForm &kombi = m_kombianlage;
        if (lacksAny({&kombi.EinbauortRadioGroup, &kombi.TypenschildRadioGroup, &kombi.ElektrischRadioGroup}))
            return demand("Details zur Kombianlage fehlen.", kombi);
    }
    if (ProbenahmeRadioGroup.index() == Ja && p.ProbenahmeArtRadioGroup.index() == -1)
        return demand("Details zum Probenahmeschacht fehlen.", p);
    return true;
}

// Validation runs in three stages and any failure returns with nothing published: the five
// component lists, then the three graded questions one message at a time, then the sub-window
// data.
void TAbscheideranlageForm::OKButtonClick()
{
    // A list counts as missing here only at index -1.
    if (lacksAny({&AnordnungRadioGroup, &KombianlageRadioGroup, &SchlammfangRadioGroup, &AbscheiderRadioGroup,
                  &ProbenahmeRadioGroup})) {
        ui().message(QStringLiteral("Eingabe übersehen"));
        return;
    }
    // Checked in this order, so each OK shows only the first unanswered question's message.
    const std::pair<const core::ChoiceList *, const char *> questions[] = {
        {&LeitungsverlaufRadioGroup, "Bitte ergänzen Sie die Angaben unter Leitungsverlauf!"},
        {&EntwaesserungsystemRadio,
         "Bitte geben Sie an ob die Einleitung der Wasserrechtl. Genehmigung entspricht"},
        {&RadioGroup1, "Bitte machen Sie Angaben über den Anschluss an die Abscheideranlage"},
    };
    for (const auto &[list, message] : questions) {
        if (list->index() == -1) {
            ui().message(QString::fromUtf8(message));
            return;
        }
    }
    if (!componentsComplete())
        return;

    inspection::Overview &overview = inspection().overview;
    // Writes the Anlagenart line as prefix, manufacturer text, "  /  NS " and size text; for
    // SFKompaktP it starts with "S/F-P  /  " followed by the compact unit's manufacturer.
    const auto showSystemKind = [&overview](const char *prefix, const core::ChoiceList &hersteller,
                                            const core::ChoiceList &nenngroesse) {
        overview.setLine(inspection::Overview::Line::Anlagenart,
                         QString::fromUtf8(prefix) + hersteller.text() + QStringLiteral("  /  NS ") +
                             nenngroesse.text(),
                         inspection::Overview::Tone::Unchanged);
    };
    const TFAForm &fa = m_fa;
    const TKombianlageForm &kombi = m_kombianlage;
    switch (AnordnungRadioGroup.index()) {
    // Separate tanks take manufacturer and size from the separator window, both compact
    // arrangements from the compact-unit window.
    case SFP: showSystemKind("S-F-P  /  ", fa.HerstellerComboBox, fa.NenngroesseComboBox); break;
    case SFKompaktP: showSystemKind("S/F-P  /  ", kombi.HerstellerComboBox, kombi.NenngroesseComboBox); break;
    case SFPKompakt: showSystemKind("S/F/P  /  ", kombi.HerstellerComboBox, kombi.NenngroesseComboBox); break;
    default: break; // the placeholder leaves the line as it was
    }

    // The overall class is derived from all Abscheideranlage slots, so each question graded above
    // feeds in; the area is then marked done and the window closed.
    inspection::Assessments &a = inspection().assessments;
    a.GesamtklasseAbscheideranlage = inspection::gesamtklasse(a.Abscheideranlage);
    overview.setOverallClass(inspection::Overview::Line::Anlage, a.GesamtklasseAbscheideranlage);
    overview.setDone(inspection::Overview::Area::Anlagendaten);
    close();
}

} // namespace areas
