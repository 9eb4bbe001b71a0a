/*
 * Fills the inspection report template chapter by chapter from the forms collected in Sources.
 * Each chapter builds a fixed array of Row entries and hands it to write in one call; each entry
 * holds a template field name, a Rule and a value read from a control. A field list of several
 * space-separated names is a Choice, and the radio index picks its entry, as the comment on item
 * 2_4 shows. Deficiency classes and deadline texts come from the inspection context through Texts.
 * SendennachMSWordnurBericht opens the template named in the print form, runs the chapters in a
 * fixed order and reports progress to the session.
 */
#include "documents/builders/bericht.h"

#include "areas/abscheideranlageform.h"
#include "areas/anlagengepr.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/ordnungspruefungform.h"
#include "areas/pform.h"
#include "areas/projektkopf.h"
#include "areas/sfform.h"
#include "areas/waschmittelform.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "core/formats.h"
#include "core/platform.h"
#include "documents/builders/berichtkapitel.h"
#include "documents/builders/sources.h"
#include "documents/forms/drucken.h"
#include "documents/wordsession.h"
#include "utilities/einstellungenform.h"

namespace documents::builders {

namespace bericht {

// Copies the first two deficiency classes and the first four deadline texts; the context arrays
// must hold at least that many entries.
Texts::Texts(const Sources &src)
    : K1(src.inspection.context.DeficiencyClass[0])
    , K2(src.inspection.context.DeficiencyClass[1])
    , D1(src.inspection.context.DeadlineText[0])
    , D2(src.inspection.context.DeadlineText[1])
    , D3(src.inspection.context.DeadlineText[2])
    , D4(src.inspection.context.DeadlineText[3])
{}

// Cover page: client, operator, inspector, scope of the inspection, regulations and the enclosure
// ticks of the print form.
void kopf(const Sources &src, documents::WordSession &session)
{
    const areas::Projektkopf &f = src.kopf;
    const utilities::TEinstellungenForm &e = src.einstellungen;
    const areas::TAnlagenGepr &g = src.anlagenGepr;
    const TDrucken &d = src.drucken;
    // Formatted once because both Datum and Datum2 carry it.
    const QString datum = core::formatDate(f.DatumEdit.date());
    // Text rows carry a control's text, State and Tick rows a check state from on(), and Choice
    // rows an index from at(). The inspector's name comes from the print form's ComboBox2, while
    // the inspector's company and contact data come from the settings.
    const Row rows[] = {
        {"AuftraggeberFirma", Rule::Text, text(f.AuftraggeberFirmaEdit)},
        {"AuftraggeberAnsprech", Rule::Text, text(f.AuftraggeberAnsprechpartnerEdit)},
        {"AuftraggeberStrasse", Rule::Text, text(f.AuftraggeberStrasseEdit)},
        {"AuftraggeberPLZ", Rule::Text, text(f.AuftraggeberPLZEdit)},
        {"AuftraggeberOrt", Rule::Text, text(f.AuftraggeberOrtEdit)},
        {"BetreiberFirma", Rule::Text, text(f.BetreiberFirmaEdit)},
        {"BetreiberAnsprech", Rule::Text, text(f.BetreiberAnsprechpartnerEdit)},
        {"BetreiberStrasse", Rule::Text, text(f.BetreiberStrasseEdit)},
        {"BetreiberPLZ", Rule::Text, text(f.BetreiberPLZEdit)},
        {"BetreiberOrt", Rule::Text, text(f.BetreiberOrtEdit)},
        {"Anlagenstandort", Rule::Text, text(f.Standortedit)},
        {"Prüfer", Rule::Text, text(d.ComboBox2)},
        {"PrüferFirma", Rule::Text, text(e.PruferFirmaEdit)},
        {"PrüferStrasse", Rule::Text, text(e.PruferStrasseEdit)},
        {"PrüferOrt", Rule::Text, text(e.PruferPLZOrtEdit)},
        {"PrüferTel", Rule::Text, text(e.PruferTelefonEdit)},
        {"PrüferFax", Rule::Text, text(e.PruferFAxEdit)},
        {"PrüferEmail", Rule::Text, text(e.PruferemailEdit)},
        {"BeiPrüfungAnwesend", Rule::Text, text(f.PruefunganwesendEdit)},
        {"Sachverständiger", Rule::State, on(e.SachvertaendigeStelleCheckBox)},
        {"Erstprüfung wiederkehrend Nachprüfung bestehend", Rule::Choice, at(f.PruefungskriterienRadioGroup)},
        {"GeprAbscheider", Rule::State, on(g.CheckBox1)},
        {"GeprZulauf", Rule::State, on(g.CheckBox2)},
        {"GeprAblauf", Rule::State, on(g.CheckBox3)},
        {"GeprPunkte", Rule::State, on(g.CheckBox4)},
        {"GeprSonstige", Rule::State, on(g.CheckBox5)},
        {"GeprSonstigeText", Rule::Text, text(g.Edit1)},
        {"GeprBauwerk", Rule::State, on(g.CheckBox6)},
        {"GeprBauwerkText", Rule::Text, text(g.Edit2)},
        {"GeprAbscheiderBez", Rule::Text, text(g.LabeledEdit1)},
        {"GeprZulaufBez", Rule::Text, text(g.LabeledEdit2)},
        {"GeprAblaufBez", Rule::Text, text(g.LabeledEdit3)},
        {"Datum", Rule::Text, value(datum)},
        {"naechstertermin", Rule::Text, text(d.ComboBox3)},
        {"Ordnungsprüfung", Rule::State, on(f.OrdnungspruefungCheckBox)},
        {"TechnischePrüfung", Rule::State, on(f.TechnischePruefungCheckBox)},
        {"Teilprüfung", Rule::State, on(f.TeilpruefungCheckBox)},
        {"Bemerkungen", Rule::Text, text(f.HinweiseMemo)},
        {"Vorschrift100", Rule::State, on(f.Vorschrift100)},
        {"VorschriftM143", Rule::State, on(f.VorschriftM143)},
        {"Vorschrift1610", Rule::State, on(f.Vorschrift1610)},
        {"VorschriftSonstiges", Rule::State, on(f.VorschriftSonstige)},
        {"VorschriftText", Rule::Text, text(f.VorschriftSonstige)},
        {"Datum2", Rule::Text, value(datum)},
        {"Ort150", Rule::Text, text(e.PruferPLZOrtEdit)},
        {"Bedenken", Rule::Tick, on(d.BedenkenCheckBox)},
        {"Stilllegensofort", Rule::Tick, on(d.StillegenCheckBox)},
        {"Plan", Rule::Tick, on(d.PlanCheckBox)},
        {"BemessungBericht", Rule::Tick, on(d.BemessungCheckBox)},
        {"Protokolle", Rule::Tick, on(d.ProtokolleCheckbox)},
        {"Fotos", Rule::Tick, on(d.FotoCheckBox)},
        {"Fachkunde", Rule::Tick, on(d.FachkundeCheckBox)},
        {"Kallibrierung", Rule::Tick, on(d.KalibrierCheckBox)},
        {"BefristungVorschlag", Rule::Text, textIf(d.BefristungComboBox.index() >= 1, d.BefristungComboBox)},
    };
    // The whole cover table goes out in one call. BefristungVorschlag passes its text only under
    // index >= 1, so the first entry, or no selection, leaves it out.
    write(session, rows);
}

// Chapter 2 covers the permit, operator consent, drainage plan, approval mark, manual, operating
// log and detergents.
void kapitel2(const Sources &src, documents::WordSession &session)
{
    const areas::TOrdnungspruefungForm &o = src.ordnungspruefung;
    const areas::TWaschmittelForm &w = src.waschmittel;
    const Texts t(src);
    // Each index is read once and then used both for its Choice row and in the conditions of the
    // matching Class rows.
    const int genehmigung = o.WasserrechtlicheGenehmigungRadioGroup.index();
    const int zustimmung = o.ZustimmungdesBetreibersRadioGroup.index();
    const int plan = o.EntwaesserungsplanRadioGroup.index();
    const int dibt = o.DibtRadioGroup.index();
    const int anleitung = o.BedienungsanleitungRadioGroup.index();
    const int tagebuch = o.BetriebstagebuchRadioGroup.index();
    const int waschmittel = w.WaschmittelRadioGroup.index();
    const int enzyme = w.EnzymeRadioGroup.index();
    // A Class row gives an item the class and deadline text that apply under its condition;
    // genehmigung == 1 gives item 2_2 class K1 with deadline D2. Item 2_6 has three rows whose
    // conditions split every case: waschmittel ≥ 1; waschmittel below 1 with enzyme 0; waschmittel
    // below 1 with any other enzyme answer. That last case uses Rule::Empty.
    const Row rows[] = {
        {"Ordnung2OK Ordnung2fehlt Ordnung2unrel", Rule::Choice, at(genehmigung)},
        {"Bemerkung2_2", Rule::Text, text(o.LabeledEdit2)},
        {"2_2", Rule::Class, when(genehmigung == 1, t.K1, t.D2)},
        {"ProbenahmeJA2_2 ProbenahmeNEIN2_2", Rule::Choice, at(o.RadioGroup1)},
        {"Ordnung3OK Ordnung3fehlt Ordnung2_3unrel", Rule::Choice, at(zustimmung)},
        {"Bemerkung2_3", Rule::Text, text(o.LabeledEdit3)},
        {"2_3", Rule::Class, when(zustimmung == 1, t.K2, t.D1)},
        {"Ordnung4OK Ordnung4fehlt Ordnung4unrel", Rule::Choice, at(plan)},
        {"Bemerkung2_8", Rule::Text, text(o.LabeledEdit8)},
        {"2_8", Rule::Class, when(plan >= 1, t.K2, t.D2)},
        // "nicht vorhanden" ticks the same box as "fehlt".
        {"Ordnung5OK Ordnung5fehlt Ordnung5fehlt Ordnung5unrel", Rule::Choice, at(dibt)},
        {"Bemerkung2_4", Rule::Text, text(o.LabeledEdit4)},
        {"2_4", Rule::Class, when(dibt == 1, t.K1, t.D2)},
        {"2_4", Rule::Class,
         when(dibt == 2, t.K2, QStringLiteral("Weitere Vorhergehensweise mit Behörde klären"))},
        {"Ordnung6OK Ordnung6fehlt Ordnung6unrel", Rule::Choice, at(anleitung)},
        {"Bemerkung2_5", Rule::Text, text(o.LabeledEdit5)},
        {"2_5", Rule::Class, when(anleitung >= 1, t.K1, t.D2)},
        {"Ordnung7OK Ordnung7fehlt Ordnung7unrel", Rule::Choice, at(tagebuch)},
        {"BTBMangel2_1", Rule::Text, text(o.LabeledEdit1)},
        {"2_1", Rule::Class, when(tagebuch >= 1, t.K1, t.D2)},
        {"Betrieb", Rule::Text, text(src.kopf.BetreiberBetriebComboBox)},
        {"WaschOK Waschfehlt Waschunvol", Rule::Choice, at(waschmittel)},
        {"Bemerkung2_6", Rule::Text, text(w.LabeledEdit6)},
        {"WaschWirkOK WaschWirknichtOK", Rule::Choice, at(w.BeeintraechtigungRadioGroup)},
        {"WaschBioJa WaschBioNein", Rule::Choice, at(enzyme)},
        {"2_6", Rule::Class, when(waschmittel >= 1, t.K1, t.D2)},
        {"2_6", Rule::Class, when(waschmittel < 1 && enzyme == 0, t.K2, t.D1)},
        {"2_6", Rule::Empty, on(waschmittel < 1 && enzyme != 0)},
    };
    write(session, rows);
}

namespace {

// Item 3_2: which parts the arrangement has and where they are installed.
void anordnung(const Sources &src, documents::WordSession &session)
{
    const areas::TAbscheideranlageForm &a = src.abscheideranlage;
    // Indexes 0 and 1 count as separate layouts and 2 as the third layout. Any other value, such
    // as no selection, leaves known false, so neither installation box is ticked.
    const int anordnung = a.AnordnungRadioGroup.index();
    const bool separate = anordnung == 0 || anordnung == 1;
    const bool known = separate || anordnung == 2;
    // Both forms derive from AbscheiderDatenForm; the casts give the conditional one common type.
    // Layout 0 reads the installation place from the separator form, every other layout from the
    // compact unit form.
    const int einbauort = (anordnung == 0 ? static_cast<const areas::AbscheiderDatenForm &>(src.fa)
                                          : static_cast<const areas::AbscheiderDatenForm &>(src.kombianlage))
                              .EinbauortRadioGroup.index();
    // Here sampling index 1 counts as separate sampling.
    const bool probeGetrennt = a.ProbenahmeRadioGroup.index() == 1;
    // With layout 1 and sampling index 1, sfa3_2 and kombi3_2 are ticked. Layout 2 ticks SFAP3_2
    // and kombi3_2 whatever the sampling. Installation index 1 ticks unter3_2, and any other index
    // frei3_2.
    const Row rows[] = {
        {"sfa3_2", Rule::Tick, on(separate && probeGetrennt)},
        {"SFAP3_2", Rule::Tick, on(anordnung == 2 || (separate && !probeGetrennt))},
        {"einzel3_2", Rule::Tick, on(anordnung == 0)},
        {"kombi3_2", Rule::Tick, on(anordnung == 1 || anordnung == 2)},
        {"unter3_2", Rule::Tick, on(known && einbauort == 1)},
        {"frei3_2", Rule::Tick, on(known && einbauort != 1)},
        {"Bemerkung3_2", Rule::Text, text(a.LabeledEdit1)},
    };
    write(session, rows);
}

// The field names of one separator column of item 3_6 (compact unit or separator).
struct SeparatorFields {
    // Each member names the template field for the like-named row in abscheider. Choice members
    // hold their names in the order of the radio group's entries.
    const char *ja, *hersteller, *typ, *dibt, *dibtvom, *ns, *einbauort, *schild, *elektrisch, *material,
        *beschichtung, *beschichtungMaterial, *beschichtungNein, *ablauf, *warnanlage, *deckenplatte, *konus,
        *aufsatz, *bemerkung, *innenwand, *aufbauwand;
};

// Writes one separator column from its data form, construction checkboxes and construction record,
// taking every field name from n.
void abscheider(documents::WordSession &session, const areas::AbscheiderDatenForm &d,
                const calc::TBautechnik &bau, const inspection::ConstructionRecord &record,
                const SeparatorFields &n)
{
    // The coating tick and its "no" tick are complementary, and the coating material is passed
    // only when the unit is coated.
    const bool beschichtet = d.BeschichtungCheckBox.checked();
    // ja is ticked whenever this column is written; the caller decides which columns appear.
    const Row rows[] = {
        {n.ja, Rule::Tick, on(true)},
        {n.hersteller, Rule::Text, text(d.HerstellerComboBox)},
        {n.typ, Rule::Text, text(d.TypenbezeichnungEdit)},
        {n.dibt, Rule::Text, text(d.PruefzeichenEdit)},
        {n.dibtvom, Rule::Text, text(d.PruefzeichenDatumEdit)},
        {n.ns, Rule::Text, text(d.NenngroesseComboBox)},
        {n.einbauort, Rule::Choice, at(d.EinbauortRadioGroup)},
        {n.schild, Rule::Choice, at(d.TypenschildRadioGroup)},
        {n.elektrisch, Rule::Choice, at(d.ElektrischRadioGroup)},
        {n.material, Rule::Text, text(d.MaterialCombo)},
        {n.beschichtung, Rule::Tick, on(beschichtet)},
        {n.beschichtungMaterial, Rule::Text, textIf(beschichtet, d.MaterialInnebeschichtungEdit)},
        {n.beschichtungNein, Rule::Tick, on(!beschichtet)},
        {n.ablauf, Rule::Choice, at(d.UeberhoehungAblaufRadioGroup)},
        {n.warnanlage, Rule::Choice, at(d.WarnanlageRadiogroup)},
        {n.deckenplatte, Rule::State, on(bau.CheckBox6)},
        {n.konus, Rule::State, on(bau.CheckBox5)},
        {n.aufsatz, Rule::State, on(bau.CheckBox8)},
        {n.bemerkung, Rule::Text, text(d.BemerkungenEdit)},
        {n.innenwand, Rule::Text, value(core::fixed(record.innenflaecheMonolith, 5, 2))},
        {n.aufbauwand, Rule::Text, value(core::fixed(record.aufbautenWandflaeche, 5, 2))},
    };
    // The wall areas are formatted by core::fixed with two decimals.
    write(session, rows);
}

// Item 3_6: the components of the arrangement, then the sampling in every case.
void komponenten(const Sources &src, documents::WordSession &session)
{
    const areas::TAbscheideranlageForm &a = src.abscheideranlage;
    // Any layout other than 0, including no selection, writes the compact unit column. Only layout
    // 0 writes the sludge trap and separator columns.
    if (a.AnordnungRadioGroup.index() != 0) {
        const areas::TKombianlageForm &k = src.kombianlage;
        // The compact unit takes its construction checkboxes and record from the FA side.
        abscheider(session, k, src.bautechnikFA, src.inspection.constructionFA,
                   {"Kombi1Ja",
                    "KombiHersteller",
                    "KombiTyp",
                    "KombiDibt",
                    "KombiDibtvom",
                    "KombiNS",
                    "KombiOberirdisch KombiUnterirdisch",
                    "KombiSchildJa KombiSchildNein",
                    "KombiElektrischJa KombiElektrischNein",
                    "Material3_6_1",
                    "KombiBeschichtung",
                    "Beschichtungmat3_6_1",
                    "BeschichtungNo3_6_1",
                    "Ablauf361Ja Ablauf361Nein",
                    "Warnanlage361Ja Warnanlage361Nein",
                    "KombiDeckenplatte",
                    "KombiKonus",
                    "KombiAufsatz",
                    "Bemerkung361",
                    "kombiinnenwand",
                    "kombiaufbauwand"});
        // The compact unit's volume is written on its own because SeparatorFields has no volume
        // field.
        const Row inhalt[] = {{"KombiInhalt", Rule::Text, text(k.LiterEdit)}};
        write(session, inhalt);
    } else {
        const areas::TSFForm &s = src.sf;
        const calc::TBautechnik &bau = src.bautechnikSF;
        const inspection::ConstructionRecord &record = src.inspection.constructionSF;
        const bool beschichtet = s.BeschichtungCheckBox.checked();
        // Unlike the separator columns, the sludge trap's presence tick depends on
        // SchlammfangRadioGroup being at index 0.
        const Row schlammfang[] = {
            {"Schlamm1Ja", Rule::Tick, on(a.SchlammfangRadioGroup.index() == 0)},
            {"SchlammHersteller", Rule::Text, text(s.HerstellerComboBox)},
            {"SchlammTyp", Rule::Text, text(s.TypenbezeichnungEdit)},
            {"Prufzeichen362", Rule::Text, text(s.PruefzeichenEdit)},
            {"SchlammInhalt", Rule::Text, text(s.LiterEdit)},
            {"SchlammBaujahr", Rule::Text, text(s.BaujahrEdit)},
            {"SchlammOberirdisch SchlammUnterirdisch", Rule::Choice, at(s.EinbauortRadioGroup)},
            {"sfSchildJa sfSchildNein", Rule::Choice, at(s.TypenschildRadioGroup)},
            {"Material362", Rule::Text, text(s.MaterialCombo)},
            {"SchlammBeschichtung", Rule::Tick, on(beschichtet)},
            {"Beschichtungmat362", Rule::Text, textIf(beschichtet, s.MaterialInnebeschichtungEdit)},
            {"Beschichtung362Nein", Rule::Tick, on(!beschichtet)},
            {"SchlammDeckenplatte", Rule::State, on(bau.CheckBox6)},
            {"SchlammKonus", Rule::State, on(bau.CheckBox5)},
            {"SchlammAufsatz", Rule::State, on(bau.CheckBox8)},
            {"Bemerkungen362", Rule::Text, text(s.BemerkungenEdit)},
            {"sfinnenwandmono", Rule::Text, value(core::fixed(record.innenflaecheMonolith, 5, 2))},
            {"sfinnenwandaufbau", Rule::Text, value(core::fixed(record.aufbautenWandflaeche, 5, 2))},
        };
        write(session, schlammfang);
        // In layout 0 the separator column uses the same FA construction data as the compact unit
        // would.
        abscheider(session, src.fa, src.bautechnikFA, src.inspection.constructionFA,
                   {"Fett1Ja",
                    "FettHersteller",
                    "FettTyp",
                    "FettDibt",
                    "FettDibtvom",
                    "FettNS",
                    "FettOberirdisch FettUnterirdisch",
                    "FettSchildJa FettSchildNein",
                    "FettElektrischJa FettElektrischNein",
                    "Material363",
                    "FettBeschichtung",
                    "BeschMat363",
                    "Beschichtung363Nein",
                    "Ablauf363Ja Ablauf363Nein",
                    "Warnanlage363Ja Warnanlage363Nein",
                    "FettDeckenplatte",
                    "FettKonus",
                    "FettAufsatz",
                    "Bemerkung363",
                    "fainnenwandmono",
                    "fainnenwandaufbau"});
    }
    const areas::TPForm &p = src.p;
    // Sampling rows are filled when ProbenahmeRadioGroup is at index 0. anordnung reads index 1 of
    // the same group for its own ticks.
    const bool probe = a.ProbenahmeRadioGroup.index() == 0;
    // Without sampling, the manufacturer, date and material are left out, and at(-1) selects
    // neither of the two names. Material is filled only for sampling kind 0.
    const Row probenahme[] = {
        {"Probe1Ja", Rule::Tick, on(probe)},
        {"Hersteller364", Rule::Text, textIf(probe, p.HerstellerComboBox)},
        {"Datum364", Rule::Text, textIf(probe, p.PruefzeichenDatumEdit)},
        {"Material364", Rule::Text, textIf(probe && p.ProbenahmeArtRadioGroup.index() == 0, p.MaterialCombo)},
        {"ProbeSchacht Probeeinrichtung", Rule::Choice, probe ? at(p.ProbenahmeArtRadioGroup) : at(-1)},
        {"Bemerkung364", Rule::Text, text(p.BemerkungenEdit)},
    };
    write(session, probenahme);
}

} // namespace

// Chapter 3 in item order: pipe run 3_1, arrangement 3_2, use and discharge 3_3, drainage 3_4,
// requirement 3_5, then the components 3_6.
void kapitel3(const Sources &src, documents::WordSession &session)
{
    const areas::TAbscheideranlageForm &a = src.abscheideranlage;
    const areas::TWaschmittelForm &w = src.waschmittel;
    const Texts t(src);
    const int leitung = a.LeitungsverlaufRadioGroup.index();
    const int grobstoffe = w.GrobstoffeRadioGroup.index();
    const int einleitung = w.EinleitungRadioGroup.index();
    // Any pipe-run answer from index 1 on gives item 3_1 class K2 with deadline D2.
    const Row vorAnordnung[] = {
        {"Ja3_1 Nein3_1 np3_1", Rule::Choice, at(leitung)},
        {"Bemerkung3_1", Rule::Text, text(a.LeitungsverlaufEdit1)},
        {"3_1", Rule::Class, when(leitung >= 1, t.K2, t.D2)},
    };
    write(session, vorAnordnung);
    anordnung(src, session);
    // The drainage index picks one of the twelve names of the 3_4 Choice row, starting with
    // nichtfeststellbar3_4 at index 0.
    const int entwaesserung = a.EntwaesserungssystemCombo.index();
    const int gefordert = a.RadioGroup1.index();
    // The 3_3 rows split every case: grobstoffe 0 with einleitung 1 gives K1 and D2; otherwise
    // einleitung 0 gives K2 and D1; any other einleitung empties the item. For example, grobstoffe
    // 1 with einleitung 0 gives K2 and D1. Item 3_4 has two independent rows, for drainage index 0
    // and for the connection radio at index 1.
    const Row rows[] = {
        {"Anwend1Ja Anwend1Nein", Rule::Choice, at(grobstoffe)},
        {"Anwend2Ja Anwend2Nein", Rule::Choice, at(einleitung)},
        {"Bemerkung3_3", Rule::Text, text(w.LabeledEdit1)},
        {"3_3", Rule::Class, when(grobstoffe == 0 && einleitung == 1, t.K1, t.D2)},
        {"3_3", Rule::Class, when(!(grobstoffe == 0 && einleitung == 1) && einleitung == 0, t.K2, t.D1)},
        {"3_3", Rule::Empty, on(!(grobstoffe == 0 && einleitung == 1) && einleitung != 0)},
        {"nichtfeststellbar3_4 KM3_4 GM3_4 DM3_4 KS3_4 GS3_4 DS3_4 KR3_4 GR3_4 DR3_4 KW3_4 GW3_4",
         Rule::Choice, at(entwaesserung)},
        {"KanalAnbindungOK KanalanbindungnotOK", Rule::Choice, at(a.EntwaesserungsystemRadio)},
        {"Bemerkung3_4", Rule::Text, text(a.EntwaesserungsystemEdit)},
        {"3_4", Rule::Class, when(entwaesserung == 0, t.K2, t.D2)},
        {"3_4", Rule::Class, when(a.EntwaesserungsystemRadio.index() == 1, t.K2, t.D2)},
        {"Ja3_5 Nein3_5 np3_5", Rule::Choice, at(gefordert)},
        {"Bemerkung3_5", Rule::Text, text(a.LabeledEdit2)},
        {"3_5", Rule::Class, when(gefordert >= 1, t.K2, t.D2)},
    };
    write(session, rows);
    // The components of item 3_6 are written last.
    komponenten(src, session);
}

} // namespace bericht

void SendennachMSWordnurBericht(const Sources &src, documents::WordSession &session)
{
    using namespace bericht;
    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 150);
    // The template is Berichtsvorlage from the print form inside the templates folder. On a false
    // result no chapter runs and finish is not called.
    if (!session.newDocument(
            core::platform::joinPath(src.inspection.context.TemplatesFolder, src.drucken.Berichtsvorlage)))
        return;
    // The chapters run in this fixed order, each followed by a step of 10, so the eight of them
    // reach 80 of the maximum 150.
    for (void (*chapter)(const Sources &, documents::WordSession &) :
         {kopf, kapitel2, kapitel3, kapitel4, kapitel5und6, kapitel7, kapitel8, kapitel9}) {
        chapter(src, session);
        session.advance(10);
    }
    // Progress then jumps to 130, and the final advance brings it to 140 before finish.
    session.setPosition(130);
    zusammenfassung(src, session);
    bemessungsdetails(src, session);
    unterschrift(src, session);
    // The photo appendix is added only when the print form's Fotos box is checked; the same box
    // ticks the Fotos enclosure on the cover page.
    if (src.drucken.FotoCheckBox.checked())
        fotoanhang(src, session);
    session.advance(10);
    session.finish(QStringLiteral("Prüfbericht"));
}

} // namespace documents::builders
