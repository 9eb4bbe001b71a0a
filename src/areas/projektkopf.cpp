/*
 * Builds the main window's inspection header. The constructor labels the client, operator and
 * location fields, sets the button hints and the starting choices. Two handlers then keep the
 * location's example text and the window caption up to date. The caption always starts from
 * mainCaption(), which the base constructor also receives.
 */
#include "areas/projektkopf.h"

namespace areas {

Projektkopf::Projektkopf(core::Ui &ui, inspection::Inspection &inspection)
    : inspection::InspectionForm(ui, inspection, QStringLiteral("TForm1"), mainCaption())
{
    const std::pair<core::Control *, const char *> labels[] = {
        {&AuftraggeberFirmaEdit, "Firma"},
        {&AuftraggeberAnsprechpartnerEdit, "Ansprechpartner"},
        {&AuftraggeberStrasseEdit, "Straße, Hausnummer"},
        {&AuftraggeberPLZEdit, "PLZ"},
        {&AuftraggeberOrtEdit, "Ort"},
        {&AuftraggeberTelefonEdit, "Telefon"},
        {&PruefunganwesendEdit, "Bei der Prüfung anwesend:"},
        {&BetreiberFirmaEdit, "Firma"},
        {&BetreiberAnsprechpartnerEdit, "Ansprechpartner"},
        {&BetreiberStrasseEdit, "Straße, Hausnummer"},
        {&BetreiberPLZEdit, "PLZ"},
        {&BetreiberOrtEdit, "Ort"},
        {&BetreiberTelefonEdit, "Telefon"},
        {&DatumEdit, "Datum"},
        {&Standortedit, "Anlagenstandort"},
        {&Berichtnummeredit, "Berichtnr."},
    };
    // The labels are UTF-8 literals with umlauts such as "Straße" and "Prüfung", so fromUtf8
    // decodes them.
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));

    Button3.setHint(QStringLiteral("Auftraggeber der Datenbank hinzufügen"));
    Button2.setHint(QStringLiteral("Auftraggeber Datenbank ansehen"));
    Button4.setHint(QStringLiteral("Betreiber dem Auftraggeber hinzufügen"));
    Button5.setHint(QStringLiteral("Betreiber dem Auftraggeber hinzufügen"));
    DatumEdit.setHint(QStringLiteral("Bitte tragen Sie hier das Datum der durchgeführten Prüfung ein."));
    Standortedit.setHint(QStringLiteral("z.B.: Wareneingang - Tante Emmas Supermarkt"));
    Berichtnummeredit.setHint(QStringLiteral("z.B.: Waschhalle / Autohaus Lurch"));

    // Index 0 preselects the first reason, the test before commissioning.
    PruefungskriterienRadioGroup.setIndex(0);
    HinweiseMemo.setMaxLength(250);
    HinweiseMemo.setWantReturns(false);
    Label28.setVisible(false);
}

void Projektkopf::StandorteditEnter()
{
    // Only the exact starting text that Standortedit was built with is cleared; anything the user
    // typed stays, even the example with one letter changed.
    if (Standortedit.text() == u"z.B.: Wareneingang - Fleischerei")
        Standortedit.setText(QString());
}

void Projektkopf::showProjectName(const QString &fileName)
{
    // Rebuilt from mainCaption() on every call, so repeated calls never stack file names:
    // "anlage.fai" gives mainCaption() followed by " - anlage.fai".
    setCaption(mainCaption() + QStringLiteral(" - ") + fileName);
}

} // namespace areas
