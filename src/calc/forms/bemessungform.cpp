/*
 * Builds the EN 1825-2 sizing window with three calculation pages (meat processing, commercial
 * kitchen and detailed appliance summation) and wires their fields and buttons. Each Berechnen
 * button gathers its page's entries into an input record and passes it, together with the current
 * sizing state, to a calc function. uebernehme then writes the result into the inspection and into
 * the page's three result labels. Each OK button recalculates first, and only on success hands
 * over to bestaetige. bestaetige assesses the nominal size and the sludge trap, updates the
 * overview, asks the follow-up questions unless a project is loading, and closes.
 */
#include "calc/forms/bemessungform.h"

#include "areas/projektkopf.h"
#include "calc/forms/bemessung2form.h"
#include "calc/forms/eingabe.h"
#include "core/formats.h"

namespace calc {

// The order is significant. An item's index is what AnwendungsfalleditChange hands to the main
// window's business list and what showBusinessKind receives. Indices 2 and 3 are the two
// meat-processing kinds.
const QStringList TBemessungForm::Anwendungsfaelle = {QStringLiteral("Betriebsküche, Mensaküche"),
                                                      QStringLiteral("Fast-Food-Restaurantküche"),
                                                      QStringLiteral("Fleischerei"),
                                                      QStringLiteral("Fleischverarbeitende Industrie"),
                                                      QStringLiteral("Großküche mit 24-h Betrieb"),
                                                      QStringLiteral("Hotelküche, Restaurantküche"),
                                                      QStringLiteral("Krankenhausküche, Altersheimküche"),
                                                      QStringLiteral("Speisenproduktion"),
                                                      QStringLiteral("Speisenverteilung"),
                                                      QStringLiteral("Speisereste Verwertung"),
                                                      QStringLiteral("Spülprozesse")};

namespace {

// Appended after the eleven kinds, so it sits at index 11 in Anwendungsfalledit. It is also
// written as text into the main window's list when an index has no counterpart there.
const QString BitteAuswaehlen = QStringLiteral("... bitte auswählen");

} // namespace

// Items "1" to "24"; the pages read the chosen hours as index + 1.
QStringList TBemessungForm::stunden()
{
    QStringList hours;
    for (int h = 1; h <= 24; ++h)
        hours << QString::number(h);
    return hours;
}

QStringList TBemessungForm::dichteItems()
{
    return {QStringLiteral("Fettstoff Dichte bis 0,94 g/cm³ - Fd = 1,0"),
            QStringLiteral("Fettstoff Dichte über 0,94 g/cm³ - Fd = 1,5")};
}

QStringList TBemessungForm::temperaturItems()
{
    return {QStringLiteral("Temperaturzulauf bis max. 60°C - 1,00"),
            QStringLiteral("Temperaturzulauf über 60°C - 1,30")};
}

QStringList TBemessungForm::reinigungItems()
{
    return {QStringLiteral("Keine Spül- oder Reinigungsmittel - 1,0"),
            QStringLiteral("Anwendung von Spül- oder Reinigungsmittel - 1,30"),
            QStringLiteral("Sonderfälle: z.B. Krankenhäuser - >=1,5")};
}

TBemessungForm::TBemessungForm(core::Ui &ui, inspection::Inspection &state, areas::Projektkopf &kopf,
                               TBemessung2Form &questions)
    : inspection::InspectionForm(ui, state, QStringLiteral("TBemessungForm"),
                                 QStringLiteral("Bemessung der Abscheideranlage nach EN 1825-2"))
    , m_kopf(kopf)
    , m_questions(questions)
{
    // The placeholder goes last so the first eleven indices stay equal to those of
    // Anwendungsfaelle.
    Anwendungsfalledit.setItems(Anwendungsfaelle + QStringList{BitteAuswaehlen});
    Anwendungsfalledit.setIndex(calc::AnwendungsfallBitteAuswaehlen);
    Anwendungsfalledit.setLabel(QStringLiteral("Anwendungsfall"));
    // Preselects 1 hour on both pages and "0" slaughter days per week.
    tEdit.setIndex(0);
    tkedit.setIndex(0);
    ComboBox1.setIndex(0);

    // Each quantity field takes its label from its caption label, and the same caption is passed
    // to eingabe::ganzzahl whenever the field is read.
    VEdit.setLabel(VEditLabel.caption());
    MpEdit.setLabel(MpEditLabel.caption());
    VkEdit.setLabel(VkEditLabel.caption());
    mkedit.setLabel(mkeditLabel.caption());
    FRadioGroup.setLabel(QStringLiteral("Betriebsgröße F / Vp"));
    tEdit.setLabel(QStringLiteral("Durchschnittlich tägliche Bertriebszeit t in Stunden"));
    tkedit.setLabel(tEdit.label());
    ComboBox1.setLabel(QStringLiteral("Anzahl Schlachttage je Woche"));
    for (core::ChoiceList *c : {&FdRadioGroup, &fdkradiogroup, &RadioGroup1})
        c->setLabel(dichteCaption());
    for (core::ChoiceList *c : {&FtRadioGroup, &ftkRadiogroup, &RadioGroup2})
        c->setLabel(temperaturCaption());
    for (core::ChoiceList *c : {&FrRadioGroup, &frkradiogroup, &RadioGroup3})
        c->setLabel(reinigungCaption());
    for (core::ChoiceList *c : {&RadioGroup5, &RadioGroup4})
        c->setLabel(QStringLiteral("Betrieb mit Schlachtung"));
    for (core::Label *l : {&QsLabel, &QsKLabel, &QsSLabel})
        l->setLabel(QStringLiteral("Rechenweg:"));
    for (core::Label *l : {&NSLabel, &NSKLabel})
        l->setLabel(QStringLiteral("Erforderliche Nenngröße (NS):"));
    Label31.setLabel(QStringLiteral(" Erforderliche Nenngröße (NS):"));
    for (core::Label *l : {&SFLabel, &SFKLAbel, &Label32})
        l->setLabel(QStringLiteral("Schlammfang Inhalt:"));
    // Count field i gets the caption of appliance line i, the same pairing Button8Click uses when
    // reading the counts.
    const auto &lines = calc::einrichtungsgegenstaende();
    for (std::size_t i = 0; i < lines.size(); ++i)
        Anzahlfelder[i]->setLabel(lines[i].caption);

    VEdit.onChange = [this] { VEditChange(); };
    MpEdit.onChange = [this] { MpEditChange(); };
    VkEdit.onChange = [this] { VkEditChange(); };
    mkedit.onChange = [this] { mkeditChange(); };
    Anwendungsfalledit.onChange = [this] { AnwendungsfalleditChange(); };
    // An answered factor of the detailed page loses the red of a missing answer.
    for (core::ChoiceList *c : {&RadioGroup1, &RadioGroup2, &RadioGroup3, &RadioGroup4})
        c->onChange = [c] { c->setColor(core::Colors::LightGreen); };

    Button2.onClick = [this] { Button2Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button8.onClick = [this] { Button8Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button9.onClick = [this] { Button9Click(); };
    for (core::Button *b : {&Button5, &Button7})
        b->onClick = [this] { Button5Click(); };
    Button6.onClick = [this] { Button6Click(); };
}

// A positive amount disables the counterpart field and its label and sets the counterpart to "0".
// Zero, a negative amount or an unreadable entry (read as 0) enables them again, so only one field
// of a pair carries an amount. For example, VEdit 500 disables MpEdit and sets it to "0"; clearing
// VEdit makes MpEdit editable again.
void TBemessungForm::sperreGegenfeld(int wert, core::TextField &gegenfeld, core::Label &gegenLabel)
{
    const bool frei = wert <= 0;
    gegenfeld.setEnabled(frei);
    gegenLabel.setEnabled(frei);
    if (!frei)
        gegenfeld.setText(QStringLiteral("0"));
}

void TBemessungForm::VEditChange()
{
    // An unreadable entry counts as 0 only for the locking and the stored value; the calculation
    // reads the field again on its own.
    const int v = eingabe::ganzzahl(VEdit, VEditLabel.caption()).value_or(0);
    sperreGegenfeld(v, MpEdit, MpEditLabel);
    // sizing.V is also written by VkEditChange, so it holds the volume last edited on either page.
    inspection().sizing.V = v;
}

void TBemessungForm::MpEditChange()
{
    const int mp = eingabe::ganzzahl(MpEdit, MpEditLabel.caption()).value_or(0);
    sperreGegenfeld(mp, VEdit, VEditLabel);
    inspection().sizing.Mp = mp;
}

void TBemessungForm::VkEditChange()
{
    const int v = eingabe::ganzzahl(VkEdit, VkEditLabel.caption()).value_or(0);
    sperreGegenfeld(v, mkedit, mkeditLabel);
    // The unit label follows mkedit, which sperreGegenfeld has just enabled or disabled.
    mkeditUnit.setEnabled(mkedit.enabled());
    inspection().sizing.V = v;
}

void TBemessungForm::mkeditChange()
{
    const int m = eingabe::ganzzahl(mkedit, mkeditLabel.caption()).value_or(0);
    sperreGegenfeld(m, VkEdit, VkEditLabel);
    inspection().sizing.M = m;
}

void TBemessungForm::AnwendungsfalleditChange()
{
    // Only the kind is handed back; which page shows stays the main window's choice.
    core::ChoiceList &betrieb = m_kopf.BetreiberBetriebComboBox;
    const int index = Anwendungsfalledit.index();
    // An index with no counterpart in the main window's list, or -1 for no choice, writes the
    // placeholder text there instead.
    if (index >= 0 && index < betrieb.count())
        betrieb.setIndex(index);
    else
        betrieb.setText(BitteAuswaehlen);
}

// Shows the flow and its three factors as a product with state.x as the result, each number
// formatted through core::general with 4. The nominal size is appended only once one was found
// (requiredNS > 0).
QString TBemessungForm::rechenweg(const inspection::SizingState &state)
{
    const auto zahl = [](double value) { return core::general(value, 4); };
    QString text = QStringLiteral("Qs = %1 l/s  ×  Fd %2  ×  Ft %3  ×  Fr %4  =  %5")
                       .arg(zahl(state.Qs), zahl(state.fd), zahl(state.ft), zahl(state.fr), zahl(state.x));
    if (state.requiredNS > 0)
        text += QStringLiteral("  →  NS %1").arg(state.requiredNS);
    return text;
}

bool TBemessungForm::uebernehme(const calc::SizingResult &result, core::Label &qsLabel, core::Label &nsLabel,
                                core::Label &volumenLabel)
{
    // Any error other than NenngroesseZuGross stops before anything is written: the message is
    // shown, and both the state and the labels keep the previous calculation.
    if (result.error && result.error->code != calc::SizingErrorCode::NenngroesseZuGross) {
        ui().message(result.error->message);
        return false;
    }
    // With NenngroesseZuGross the new state and the way of calculation are still taken over, so
    // the flow stays visible even though no size is shown.
    inspection().sizing = result.state;
    qsLabel.setCaption(rechenweg(result.state));
    if (result.error) {
        // No standard size fits: an old size must not stay on the page to be confirmed.
        nsLabel.setCaption(QString());
        volumenLabel.setCaption(QString());
        ui().message(result.error->message);
        return false;
    }
    nsLabel.setCaption(calc::nsText(result.state));
    volumenLabel.setCaption(calc::volumenText(result.state));
    return true;
}

// Choice lists pass their raw index, -1 when nothing is chosen, and the calc function decides what
// is missing. The hours become 1 to 24 from indices 0 to 23. Slaughter days are the index itself
// (0 to 7), and no selection is clamped to 0.
bool TBemessungForm::Button2Click()
{
    calc::FleischInput in;
    in.V = eingabe::ganzzahl(VEdit, VEditLabel.caption());
    in.Mp = eingabe::ganzzahl(MpEdit, MpEditLabel.caption());
    in.betriebsgroesse = FRadioGroup.index();
    in.t = tEdit.index() + 1;
    in.d = std::max(0, ComboBox1.index());
    in.fd = FdRadioGroup.index();
    in.ft = FtRadioGroup.index();
    in.fr = FrRadioGroup.index();
    in.schlachtung = RadioGroup5.index();
    return uebernehme(calc::berechneFleisch(in, inspection().sizing), QsLabel, NSLabel, SFLabel);
}

bool TBemessungForm::Button4Click()
{
    calc::KuechenInput in;
    // The kind's index is passed on as it stands, the placeholder's index included.
    in.anwendungsfall = Anwendungsfalledit.index();
    in.V = eingabe::ganzzahl(VkEdit, VkEditLabel.caption());
    in.M = eingabe::ganzzahl(mkedit, mkeditLabel.caption());
    in.t = tkedit.index() + 1;
    in.fd = fdkradiogroup.index();
    in.ft = ftkRadiogroup.index();
    in.fr = frkradiogroup.index();
    return uebernehme(calc::berechneKueche(in, inspection().sizing), QsKLabel, NSKLabel, SFKLAbel);
}

bool TBemessungForm::Button8Click()
{
    calc::SummationInput in;
    const auto &lines = calc::einrichtungsgegenstaende();
    for (std::size_t i = 0; i < Anzahlfelder.size(); ++i) {
        // An emptied count is no count at all: it is reported like any other wrong entry.
        const auto n = eingabe::ganzzahl(*Anzahlfelder[i], lines[i].caption);
        // Leaves Button8Click by a core::ConversionError rather than returning false, so when
        // Button9Click called it, bestaetige is not reached either.
        if (!n)
            throw core::ConversionError(
                QStringLiteral("Im Feld „%1“ fehlt die Anzahl. Bitte geben Sie 0 oder eine ganze Zahl ein.")
                    .arg(lines[i].caption));
        in.anzahl[i] = *n;
    }
    in.fd = RadioGroup1.index();
    in.ft = RadioGroup2.index();
    in.fr = RadioGroup3.index();
    in.schlachtung = RadioGroup4.index();
    const calc::SizingResult result = calc::berechneSummation(in, inspection().sizing);
    // A missing factor turns its choice list red, and its onChange makes it light green once
    // answered. The result still goes through uebernehme, which shows the message.
    if (result.error) {
        using enum calc::SizingErrorCode;
        switch (result.error->code) {
        case DichtefaktorFehlt: RadioGroup1.setColor(core::Colors::Red); break;
        case TemperaturFehlt: RadioGroup2.setColor(core::Colors::Red); break;
        case ReinigungsmittelFehlt: RadioGroup3.setColor(core::Colors::Red); break;
        case SchlachtungFehlt: RadioGroup4.setColor(core::Colors::Red); break;
        default: break;
        }
    }
    return uebernehme(result, QsSLabel, Label31, Label32);
}

// Confirms only when the recalculation succeeded and left a nominal size on the page.
void TBemessungForm::Button1Click()
{
    bestaetige(Button2Click() && !NSLabel.caption().isEmpty());
}

void TBemessungForm::Button3Click()
{
    bestaetige(Button4Click() && !NSKLabel.caption().isEmpty());
}

void TBemessungForm::Button9Click()
{
    bestaetige(Button8Click() && !Label31.caption().isEmpty());
}

void TBemessungForm::bestaetige(bool berechnet)
{
    // A calculation that stopped must not confirm the results of an earlier one.
    if (!berechnet)
        return;
    // The verdict weighs the calculated sizing against the published NenngroesseNS and
    // SchlammfangInhalt.
    const inspection::PublishedValues &published = inspection().published;
    const calc::SizingVerdict verdict =
        calc::bewerteBemessung(inspection().sizing, published.NenngroesseNS, published.SchlammfangInhalt);
    inspection::Overview &overview = inspection().overview;
    // The separator line is marked deficient when the nominal size is not enough. The sludge trap
    // line only changes its text and keeps its tone.
    overview.setLine(inspection::Overview::Line::BemessungAbscheider, verdict.label18,
                     verdict.nsAusreichend ? inspection::Overview::Tone::Normal
                                           : inspection::Overview::Tone::Deficient);
    overview.setLine(inspection::Overview::Line::BemessungSchlammfang, verdict.label19,
                     inspection::Overview::Tone::Unchanged);
    auto &bewertungen = inspection().assessments.Bemessung;
    // Each slot is cleared when its check is satisfied, and otherwise set to 2, 3, 1.
    if (verdict.nsAusreichend)
        bewertungen[0].clear();
    else
        bewertungen[0].set(2, 3, 1);
    if (verdict.schlammfangAusreichend)
        bewertungen[1].clear();
    else
        bewertungen[1].set(2, 3, 1);
    // While a project loads, the follow-up window is not shown, because the loader re-runs its
    // answers itself.
    if (!inspection().context.LoadingProject)
        m_questions.showModal();
    overview.setDone(inspection::Overview::Area::Bemessung);
    close();
}

// Keeps only one of the meat and kitchen pages visible and enabled. Indices 2 and 3 pick the meat
// page at position 0, and every other non-negative index picks the kitchen page at position 1. The
// detailed page is not touched. For example, index 5 shows and activates the kitchen page.
void TBemessungForm::showBusinessKind(int index)
{
    if (index < 0)
        return;
    Anwendungsfalledit.setIndex(index);
    const bool meat = index == 2 || index == 3;
    core::Page &shown = meat ? FleischSheet : KuechenSheet;
    core::Page &hidden = meat ? KuechenSheet : FleischSheet;
    shown.setVisible(true);
    shown.setEnabled(true);
    hidden.setVisible(false);
    hidden.setEnabled(false);
    PageControl1.setActivePage(meat ? 0 : 1);
}

} // namespace calc
