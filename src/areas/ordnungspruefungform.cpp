/*
 * Document-check window. Answering any of the six document lists assesses its slot at once: a
 * table of deficient answers maps slot and chosen index to class, deadline and re-check values,
 * and any answer not in the table is assessed with zeros. Answering the operating log with "liegt
 * vor" presets and reassesses the other five as present. OK requires all seven lists, including
 * the unassessed sample-shaft question, then stores the overall class in the assessments and the
 * overview and marks the area done.
 */
#include "areas/ordnungspruefungform.h"

namespace areas {

namespace {

// A deficient answer of one document question; every other answer is "Keine Mängel".
struct Deficiency {
    // Index into m_questions and into Assessments::Ordnungspruefung, 0 to 5.
    int slot;
    // Chosen list index that makes this answer deficient; index 0 is always the present answer and
    // never appears here.
    int index;
    inspection::Bewertung value;
    const char *ownText = nullptr; // replaces the deadline part of the result text
};

// Worked row: slot 2, index 1 ("fehlt" of the drainage plan) assesses class 2, deadline 2,
// re-check 1. "nicht erforderlich" answers have no row and so count as no deficiency.
const Deficiency deficiencies[] = {
    {0, 1, {1, 2, 0}}, {1, 1, {2, 1, 0}}, {2, 1, {2, 2, 1}},
    {2, 2, {2, 2, 1}}, {3, 1, {1, 2, 0}}, {3, 2, {2, 1, 0}, "Vorgehensweise mit Behörde klären"},
    {4, 1, {1, 2, 0}}, {4, 2, {1, 2, 0}}, {5, 1, {1, 2, 0}},
    {5, 2, {1, 2, 0}},
};

} // namespace

TOrdnungspruefungForm::TOrdnungspruefungForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TOrdnungspruefungForm"),
                                 QStringLiteral("Ordnungsprüfung Dateneingabe"))
{
    // Each control paired with its label text, applied in the loop below so the label texts stay
    // in one table.
    const std::pair<core::Control *, const char *> labels[] = {
        {&WasserrechtlicheGenehmigungRadioGroup,
         "Wasserrechtliche Genehmigung/Anzeige der Inbetriebnahme/des Betriebs der Abscheideranlage:"},
        {&RadioGroup1, "Probenahmeschacht gefordert"},
        {&ZustimmungdesBetreibersRadioGroup,
         "Zustimmung des Kanalnetzbetreibers bei Einleitung in ein angrenzendes Entwässerungsnetz:"},
        {&EntwaesserungsplanRadioGroup,
         "Entwässerungsplan (Entwässerungsnetz oberhalb und unterhalb der Anlage):"},
        {&DibtRadioGroup,
         "Allgemeine bauaufsichtliche Zulassung (z.B. Baurechtlicher Prüfbescheid vom DIBt):"},
        {&BedienungsanleitungRadioGroup, "Wartungs- und Betriebsanleitung:"},
        {&BetriebstagebuchRadioGroup, "Betriebstagebuch:"},
        {&LabeledEdit2, "Bemerkungen:"},
        {&LabeledEdit3, "Bemerkungen:"},
        {&LabeledEdit8, "Bemerkungen:"},
        {&LabeledEdit4, "Bemerkungen:"},
        {&LabeledEdit5, "Bemerkungen:"},
        {&LabeledEdit1, "Mit folgenden Mängeln:"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));
    // Every document list starts in the unanswered colour; assessQuestion turns a list light blue
    // once it is answered.
    for (const Question &q : m_questions)
        q.list->setColor(UnansweredColor);
    // The sample-shaft list is not in m_questions, so it gets its start colour separately and its
    // own click handler.
    RadioGroup1.setColor(UnansweredColor);

    WasserrechtlicheGenehmigungRadioGroup.onClick = [this] { WasserrechtlicheGenehmigungRadioGroupClick(); };
    ZustimmungdesBetreibersRadioGroup.onClick = [this] { ZustimmungdesBetreibersRadioGroupClick(); };
    EntwaesserungsplanRadioGroup.onClick = [this] { EntwaesserungsplanRadioGroupClick(); };
    DibtRadioGroup.onClick = [this] { DibtRadioGroupClick(); };
    BedienungsanleitungRadioGroup.onClick = [this] { BedienungsanleitungRadioGroupClick(); };
    BetriebstagebuchRadioGroup.onClick = [this] { BetriebstagebuchRadioGroupClick(); };
    RadioGroup1.onClick = [this] { RadioGroup1Click(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

// Slot must be 0 to 5; it indexes both m_questions and the assessment array without a check.
void TOrdnungspruefungForm::assessQuestion(int slot)
{
    const Question &q = m_questions[slot];
    q.list->setColor(core::Colors::LightBlue);
    const inspection::Context &ctx = inspection().context;
    inspection::Bewertung &target = inspection().assessments.Ordnungspruefung[slot];
    // The first row matching both slot and chosen index wins; rows for other slots are skipped.
    for (const Deficiency &d : deficiencies) {
        if (d.slot != slot || d.index != q.list->index())
            continue;
        assess(ctx, target, *q.result, d.value.Klasse, d.value.Frist, d.value.Nachpruefung);
        // Only the DIBt "nicht vorhanden" row has an own text: with class 2 the caption becomes
        // DeficiencyClass[1], then ", Vorgehensweise mit Behörde klären".
        if (d.ownText)
            q.result->setCaption(ctx.DeficiencyClass[d.value.Klasse - 1] + QStringLiteral(", ") +
                                 QString::fromUtf8(d.ownText));
        return;
    }
    // No matching row, including for index 0 or "nicht erforderlich": the slot is assessed with
    // class, deadline and re-check all 0.
    assess(ctx, target, *q.result, 0, 0, 0);
}

void TOrdnungspruefungForm::BetriebstagebuchRadioGroupClick()
{
    // The log's own slot is assessed for every answer, deficient or not.
    assessQuestion(5);
    if (BetriebstagebuchRadioGroup.index() != 0)
        return;
    // All five lists are set first, then each slot is assessed, so every label and assessment slot
    // matches the preset "present" answer.
    for (int slot = 0; slot < 5; ++slot)
        m_questions[slot].list->setIndex(0);
    for (int slot = 0; slot < 5; ++slot)
        assessQuestion(slot);
}

void TOrdnungspruefungForm::RadioGroup1Click()
{
    // The sample-shaft answer only changes colour; it is never assessed and has no slot.
    RadioGroup1.setColor(core::Colors::LightBlue);
}

void TOrdnungspruefungForm::OKButtonClick()
{
    // The operating log opens its list before the message, the others after it.
    if (!allAnswered(
            ui(),
            {
                {&WasserrechtlicheGenehmigungRadioGroup,
                 "Eingabe erfoderlich: Wasserrechtliche Genehmigung!"},
                {&RadioGroup1, "Eingabe erfoderlich: Probenahmeschacht erforderlich?"},
                {&ZustimmungdesBetreibersRadioGroup,
                 "Eingabe erforderlich: Zustimmung des des Betreibers der nachgeschalteten Kanalisation!"},
                {&EntwaesserungsplanRadioGroup, "Eingabe erforderlich: Aktueller Entwässerungsplan"},
                {&DibtRadioGroup, "Eingabe Erforderlich: DIBT Zulassung!"},
                {&BedienungsanleitungRadioGroup, "Eingabe erforderlich: Bedienungsanleitung...!"},
                {&BetriebstagebuchRadioGroup, "Eingabe erforderlich: Betriebstagebuch...!",
                 Missing::DropDownFirst},
            }))
        return;
    // Reached only with every list answered, so each of the six slots has been assessed by its
    // click handler.
    inspection::Assessments &a = inspection().assessments;
    // The overall class is derived from the six slot assessments by inspection::gesamtklasse and
    // then shown in the overview line.
    a.GesamtklasseOrdnungspruefung = inspection::gesamtklasse(a.Ordnungspruefung);
    inspection::Overview &overview = inspection().overview;
    overview.setOverallClass(inspection::Overview::Line::Ordnungspruefung, a.GesamtklasseOrdnungspruefung);
    overview.setDone(inspection::Overview::Area::Ordnungspruefung);
    close();
}

} // namespace areas
