/*
 * Implements the cleaning-agents form. The constructor labels and colours the five answer lists
 * and wires their handlers. Each click handler paints its list as answered and re-assesses one of
 * two Waschmittel slots through assessSlot. OK copies the slot classes into the overall classes
 * and the main window overview. Slot 0 depends on WaschmittelRadioGroup and EnzymeRadioGroup and
 * goes to Label6; slot 1 depends on GrobstoffeRadioGroup and EinleitungRadioGroup and goes to
 * Label1. The two handlers of a slot read the same two lists but test them in opposite order.
 */
#include "areas/waschmittelform.h"

namespace areas {

namespace {
// Index 0 is "Ja" in EnzymeRadioGroup, GrobstoffeRadioGroup and EinleitungRadioGroup.
constexpr int Ja = 0;
// Index 0 of WaschmittelRadioGroup is "liegen vor"; any higher index means the proof is missing or
// incomplete.
constexpr int LiegenVor = 0;
} // namespace

TWaschmittelForm::TWaschmittelForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TWaschmittelForm"),
                                 QStringLiteral("Wasch- und Reinigungsmittel"))
{
    WaschmittelRadioGroup.setLabel(
        QStringLiteral("Nachweis der Verwendung zulässiger Wasch- und Reinigungsmittel "
                       "oder sonstiger Betriebs- und Hilfsstoffe"));
    EnzymeRadioGroup.setLabel(
        QStringLiteral("Einsatz biologisch aktiver Mittel (z.B. enzymhaltige Produkte zur Umsetzung "
                       "der Fettstoffe bzw. zur so genannten Selbstreinigung)"));
    BeeintraechtigungRadioGroup.setLabel(QStringLiteral("Beeinträchtigung"));
    GrobstoffeRadioGroup.setLabel(
        QStringLiteral("Einleitung von zerkleinerten Grob- und Feststoffen z.B. aus Nassentsorgungsanlagen"));
    EinleitungRadioGroup.setLabel(
        QStringLiteral("Einleitung von Frittierölen und anderen Fett-/Ölkonzentraten"));
    LabeledEdit6.setLabel(QStringLiteral("Bemerkungen:"));
    LabeledEdit1.setLabel(QStringLiteral("Bemerkungen:"));

    // Preselects "not impaired" but leaves the list in the unanswered colour, so only a click or
    // presetImpairment turns it light blue.
    BeeintraechtigungRadioGroup.setIndex(0);
    for (core::ChoiceList *list : {&WaschmittelRadioGroup, &EnzymeRadioGroup, &BeeintraechtigungRadioGroup,
                                   &GrobstoffeRadioGroup, &EinleitungRadioGroup})
        list->setColor(Unanswered);

    WaschmittelRadioGroup.onClick = [this] { WaschmittelRadioGroupClick(); };
    EnzymeRadioGroup.onClick = [this] { EnzymeRadioGroupClick(); };
    BeeintraechtigungRadioGroup.onClick = [this] { BeeintraechtigungRadioGroupClick(); };
    GrobstoffeRadioGroup.onClick = [this] { GrobstoffeRadioGroupClick(); };
    EinleitungRadioGroup.onClick = [this] { EinleitungRadioGroupClick(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

// Maps an outcome to the two values passed to assess: Minor gives 1 and 2, Considerable gives 2
// and 1, and None gives 0 and 0. nachpruefung is passed through unchanged, and slot is 0 or 1 in
// every call here.
void TWaschmittelForm::assessSlot(int slot, core::Label &label, Outcome outcome, int nachpruefung)
{
    inspection::Bewertung &b = inspection().assessments.Waschmittel[static_cast<std::size_t>(slot)];
    switch (outcome) {
    case Outcome::Minor: assess(inspection().context, b, label, 1, 2, nachpruefung); break;
    case Outcome::Considerable: assess(inspection().context, b, label, 2, 1, nachpruefung); break;
    case Outcome::None: assess(inspection().context, b, label, 0, 0, nachpruefung); break;
    }
}

// Sets the impairment answer on the user's behalf and colours it as answered.
void TWaschmittelForm::presetImpairment(int index)
{
    BeeintraechtigungRadioGroup.setIndex(index);
    BeeintraechtigungRadioGroup.setColor(core::Colors::LightBlue);
}

void TWaschmittelForm::WaschmittelRadioGroupClick()
{
    WaschmittelRadioGroup.setColor(core::Colors::LightBlue);
    // Missing or incomplete proof is tested first here. For example, "fehlen" with Enzyme "Ja"
    // gives Minor, while EnzymeRadioGroupClick with the same answers gives Considerable.
    if (WaschmittelRadioGroup.index() > LiegenVor)
        assessSlot(0, Label6, Outcome::Minor, 0);
    else if (EnzymeRadioGroup.index() == Ja)
        assessSlot(0, Label6, Outcome::Considerable, 0);
    else
        assessSlot(0, Label6, Outcome::None, 0);
}

void TWaschmittelForm::EnzymeRadioGroupClick()
{
    EnzymeRadioGroup.setColor(core::Colors::LightBlue);
    // Enzymes in use imply impairment (index 1). With no enzymes and proper agents it is reset to
    // index 0; with missing agents the impairment answer is left as it was.
    if (EnzymeRadioGroup.index() == Ja) {
        presetImpairment(1);
        assessSlot(0, Label6, Outcome::Considerable, 0);
    } else if (WaschmittelRadioGroup.index() > LiegenVor) {
        assessSlot(0, Label6, Outcome::Minor, 0);
    } else {
        presetImpairment(0);
        assessSlot(0, Label6, Outcome::None, 0);
    }
}

void TWaschmittelForm::BeeintraechtigungRadioGroupClick()
{
    BeeintraechtigungRadioGroup.setColor(core::Colors::LightBlue);
}

void TWaschmittelForm::GrobstoffeRadioGroupClick()
{
    GrobstoffeRadioGroup.setColor(core::Colors::LightBlue);
    // The slot's current Nachpruefung is reused when only the introductions decide the result, so
    // that path leaves it unchanged.
    const int kept = inspection().assessments.Waschmittel[1].Nachpruefung;
    // Coarse solids force Nachpruefung 1, and no problem at all clears it to 0.
    if (GrobstoffeRadioGroup.index() == Ja)
        assessSlot(1, Label1, Outcome::Minor, 1);
    else if (EinleitungRadioGroup.index() == Ja)
        assessSlot(1, Label1, Outcome::Considerable, kept);
    else
        assessSlot(1, Label1, Outcome::None, 0);
}

void TWaschmittelForm::EinleitungRadioGroupClick()
{
    EinleitungRadioGroup.setColor(core::Colors::LightBlue);
    const int kept = inspection().assessments.Waschmittel[1].Nachpruefung;
    // Tests the frying-oil answer first. So "Ja" on both lists gives Considerable here but Minor
    // in GrobstoffeRadioGroupClick.
    if (EinleitungRadioGroup.index() == Ja)
        assessSlot(1, Label1, Outcome::Considerable, kept);
    else if (GrobstoffeRadioGroup.index() == Ja)
        assessSlot(1, Label1, Outcome::Minor, 1);
    else
        assessSlot(1, Label1, Outcome::None, 0);
}

void TWaschmittelForm::OKButtonClick()
{
    // First stage: only the two introduction lists are required before the Anwendungsbegrenzung
    // line is updated.
    if (!allAnswered(ui(), {{&GrobstoffeRadioGroup, "Eingabe erforderlich: Einleitung von Grobstoffen"},
                            {&EinleitungRadioGroup, "Eingabe erforderlich: Einleitung von Fritierölen!"}}))
        return;
    inspection::Assessments &a = inspection().assessments;
    inspection::Overview &overview = inspection().overview;
    // The introductions line is shown even when the agents are still missing.
    a.GesamtklasseAnwendungsbegrenzung = a.Waschmittel[1].Klasse;
    overview.setOverallClass(inspection::Overview::Line::Anwendungsbegrenzung,
                             a.GesamtklasseAnwendungsbegrenzung);
    // Second stage: a missing answer here returns after the first overview line is already
    // written, and the area is not marked done.
    if (!allAnswered(ui(), {{&WaschmittelRadioGroup, "Eingabe erforderlich: Herstellerangaben ...!"},
                            {&BeeintraechtigungRadioGroup, "Eingabe erforderlich: Beeinträchtigung...!"},
                            {&EnzymeRadioGroup, "Eingabe erforderlich: Einsatz biologischer Mittel...!"}}))
        return;
    a.GesamtklasseWaschmittel = a.Waschmittel[0].Klasse;
    overview.setOverallClass(inspection::Overview::Line::Waschmittel, a.GesamtklasseWaschmittel);
    // The area is marked done only after both stages have passed.
    overview.setDone(inspection::Overview::Area::Reinigungsmittel);
    close();
}

} // namespace areas
