/*
 * Fills the operating-log template: it opens the template through the WordSession, writes the
 * letterhead, then sets text fields and check boxes from the project header, the separator
 * configuration and the component windows held in Sources. Party picks the operator's or the
 * client's entry for each value. Small helpers format lengths, sizes and the grease layer, and
 * tickByIndex turns a list's index into one check box. Each component section is either filled or
 * has its bookmark range removed, depending on the configuration's radio groups.
 */
#include "documents/builders/betriebstagebuch.h"

#include "areas/abscheideranlageform.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pform.h"
#include "areas/projektkopf.h"
#include "areas/sfform.h"
#include "areas/wartungform.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "core/formats.h"
#include "core/platform.h"
#include "documents/builders/briefkopf.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"

namespace documents::builders {

namespace {

// The operator's entry where an operator is named, otherwise the client's.
struct Party {
    // Only a reference is held, so a Party must not outlive the header it was built from; each
    // accessor rereads the controls.
    const areas::Projektkopf &f;
    // Only the operator's firm field decides: an operator with a contact or address but no firm
    // still falls back to the client for every entry.
    bool operatorNamed() const { return !f.BetreiberFirmaEdit.text().isEmpty(); }
    QString firm() const { return (operatorNamed() ? f.BetreiberFirmaEdit : f.AuftraggeberFirmaEdit).text(); }
    QString contact() const
    {
        return (operatorNamed() ? f.BetreiberAnsprechpartnerEdit : f.AuftraggeberAnsprechpartnerEdit).text();
    }
    QString address() const
    {
        const bool o = operatorNamed();
        // Postcode P, town O and street S give "P O, S"; empty fields still leave the blank and
        // the comma in place.
        return (o ? f.BetreiberPLZEdit : f.AuftraggeberPLZEdit).text() + u' ' +
               (o ? f.BetreiberOrtEdit : f.AuftraggeberOrtEdit).text() + QStringLiteral(", ") +
               (o ? f.BetreiberStrasseEdit : f.AuftraggeberStrasseEdit).text();
    }
};

// A length entered in metres, always with two decimals.
QString metres(const core::TextField &field)
{
    return twoDecimals(core::toDouble(field.text()));
}

// Diameter of the tank, or length X width when it is rectangular.
QString tankSize(const calc::TBautechnik &c)
{
    // CheckBox11 selects the rectangular form: Edit1 and Edit2 are then written as two two-decimal
    // values joined by " X ".
    if (c.CheckBox11.checked())
        return metres(c.Monolith.Edit1) + QStringLiteral(" X ") + metres(c.Monolith.Edit2);
    return metres(c.Monolith.Edit1);
}

// The shaft cover in millimetres (entered in metres).
QString coverSize(const calc::TBautechnik &c)
{
    const auto mm = [](const core::TextField &field) {
        // 0.625 entered in metres becomes 625. CheckBox3 switches to a rectangular cover, written
        // as Edit1 X Edit2.
        return core::general(core::toDouble(field.text()) * 1000);
    };
    if (c.CheckBox3.checked())
        return mm(c.Deckel.Edit1) + QStringLiteral(" X ") + mm(c.Deckel.Edit2);
    return mm(c.Deckel.Edit1);
}

// Half the water depth in centimetres: the grease layer the separator may hold.
QString greaseLayer(const calc::TBautechnik &c)
{
    // An AuslaufH of 1.2 gives 1.2 / 2 * 100 = 60, formatted with width 5 and no decimals.
    return core::fixed(core::toDouble(c.AuslaufH.text()) / 2 * 100, 5, 0);
}

// Ticks every box whose paired index equals index. Several pairs may share a box, and an index
// that matches no pair ticks nothing.
void tickByIndex(documents::WordSession &session, int index,
                 std::initializer_list<std::pair<int, const char *>> boxes)
{
    for (const auto &[at, box] : boxes) {
        if (at == index)
            session.setCheckBox(QString::fromLatin1(box), true);
    }
}

} // namespace

void Betriebstagebuch(const Sources &src, documents::WordSession &session)
{
    const areas::Projektkopf &main = src.kopf;
    const areas::TAbscheideranlageForm &config = src.abscheideranlage;
    const Party party{main};
    // start is given 400 progress units, which the advance calls below use up step by step.
    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 400);
    session.advance(30);
    const QString templatePath = core::platform::joinPath(
        src.inspection.context.TemplatesFolder, QStringLiteral("SkizzenFA/Betriebstagebuch_FA.docx"));
    session.advance(30);
    // When the template cannot be opened, nothing further is written and finish is never reached.
    if (!session.newDocument(templatePath))
        return;
    writeLetterhead(src, session, QStringLiteral("Betriebstagebuch"));

    // The party firm appears again in Text4 and Text8. The header date serves as the last
    // inspection and the context's date as the next one.
    writeFields(session, {{QStringLiteral("Text1"), party.firm()},
                          {QStringLiteral("Text2"), main.Standortedit.text()},
                          {QStringLiteral("Entleerungsturnus"), src.wartung.EntsorgungsturnusEdit.text()},
                          {QStringLiteral("LetzteGI"), core::formatDate(main.DatumEdit.date())},
                          {QStringLiteral("NaechsteGI"),
                           core::formatDate(src.inspection.context.NextInspectionDate)}});
    // Only the first photo slot goes into this log, and only when it is filled.
    const inspection::PhotoSlot &first = src.inspection.photos[0];
    if (first.isFilled())
        session.insertPicture(QStringLiteral("Bild1"), first.bytes, first.FotoName);
    writeFields(session, {{QStringLiteral("Text4"), party.firm()},
                          {QStringLiteral("Text5"), party.address()},
                          {QStringLiteral("Text6"), main.Standortedit.text()}});
    // Arrangement index 0 to 2 ticks Check1 to Check3; any other value ticks nothing.
    tickByIndex(session, config.AnordnungRadioGroup.index(), {{0, "Check1"}, {1, "Check2"}, {2, "Check3"}});
    const int kombi = src.kombianlage.EinbauortRadioGroup.index();
    const int fa = src.fa.EinbauortRadioGroup.index();
    // Check5 is ticked only when both installation places are index 0. Check6 needs both to be 0
    // or 1 with at least one of them 1. For example, kombi 0 and fa 1 tick Check6 only, and any
    // index outside 0 to 1 ticks neither box.
    if (kombi == 0 && fa == 0)
        session.setCheckBox(QStringLiteral("Check5"), true);
    if (kombi >= 0 && kombi <= 1 && fa >= 0 && fa <= 1 && (kombi == 1 || fa == 1))
        session.setCheckBox(QStringLiteral("Check6"), true);
    // Disposal interval indices 2 to 5 collapse to 2, so Check9 covers all of them. Indices 0 and
    // 1 tick Check7 and Check8, and higher ones tick nothing.
    const int interval = src.wartung.EntsorgungsturnusEdit.index();
    tickByIndex(session, interval >= 2 && interval <= 5 ? 2 : interval,
                {{0, "Check7"}, {1, "Check8"}, {2, "Check9"}});
    const int business = main.BetreiberBetriebComboBox.index();
    // Indices 2 and 3 share Check11 and index 1 ticks Check14, so the box numbers do not follow
    // the list order.
    tickByIndex(
        session, business,
        {{0, "Check10"}, {1, "Check14"}, {2, "Check11"}, {3, "Check11"}, {4, "Check12"}, {5, "Check13"}});
    // Indices 6 to 10 have no box of their own: they tick Check15 and write the list's own text
    // into AnfallText30.
    if (business >= 6 && business <= 10) {
        session.setCheckBox(QStringLiteral("Check15"), true);
        session.setText(QStringLiteral("AnfallText30"), main.BetreiberBetriebComboBox.text());
    }
    // Index 0 has no pair, so it ticks nothing; indices 1 to 11 each tick one sewer-system box.
    tickByIndex(session, config.EntwaesserungssystemCombo.index(),
                {{1, "KM3_3"},
                 {2, "GM3_3"},
                 {3, "DM3_3"},
                 {4, "KS3_3"},
                 {5, "GS3_3"},
                 {6, "DS3_3"},
                 {7, "KR3_3"},
                 {8, "GR3_3"},
                 {9, "DR3_3"},
                 {10, "KW3_3"},
                 {11, "GW3_3"}});
    writeFields(session, {{QStringLiteral("Text7"), core::formatDate(main.DatumEdit.date())},
                          {QStringLiteral("Text8"), party.firm()},
                          {QStringLiteral("Text9"), party.contact()}});

    session.advance(60);
    const calc::TBautechnik &faConstruction = src.bautechnikFA;
    const inspection::ConstructionRecord &faRecord = src.inspection.constructionFA;
    // Only the parts the system has keep their section.
    if (config.KombianlageRadioGroup.index() == 0) {
        // Index 0 means the part is present; any other index removes the part's bookmark range
        // together with all the Text fields inside it.
        const areas::TKombianlageForm &k = src.kombianlage;
        // The compact unit takes its dimensions from the separator's construction data
        // (bautechnikFA and constructionFA).
        writeFields(session, {{QStringLiteral("Text10"), chosen(k.HerstellerComboBox)},
                              {QStringLiteral("Text11"), k.TypenbezeichnungEdit.text()},
                              {QStringLiteral("Text12"), k.PruefzeichenEdit.text()},
                              {QStringLiteral("Text13"), chosen(k.NenngroesseComboBox)},
                              {QStringLiteral("Text14"), tankSize(faConstruction)},
                              {QStringLiteral("Text15"), twoDecimals(faRecord.gesamtTiefe)},
                              {QStringLiteral("Text16"), metres(faConstruction.AuslaufH)},
                              {QStringLiteral("Text17"), core::fixed(faRecord.betriebsVolumen, 6, 0)},
                              {QStringLiteral("Text18"), chosen(k.LiterEdit)},
                              {QStringLiteral("Text19"), greaseLayer(faConstruction)},
                              {QStringLiteral("Text20"), chosen(k.MaterialCombo)},
                              {QStringLiteral("Text25"), coverSize(faConstruction)}});
    } else {
        session.removeBookmarkRange(QStringLiteral("Kompaktanlage"));
    }
    session.advance(80);
    // Only the sludge trap reads bautechnikSF and constructionSF.
    if (config.SchlammfangRadioGroup.index() == 0) {
        const areas::TSFForm &sf = src.sf;
        const calc::TBautechnik &sfConstruction = src.bautechnikSF;
        writeFields(session,
                    {{QStringLiteral("Text26"), chosen(sf.HerstellerComboBox)},
                     {QStringLiteral("Text27"), sf.TypenbezeichnungEdit.text()},
                     {QStringLiteral("Text28"), sf.PruefzeichenEdit.text()},
                     {QStringLiteral("Text29"), tankSize(sfConstruction)},
                     {QStringLiteral("Text30"), twoDecimals(src.inspection.constructionSF.gesamtTiefe)},
                     {QStringLiteral("Text31"), metres(sfConstruction.AuslaufH)},
                     {QStringLiteral("Text32"), chosen(sf.LiterEdit)},
                     {QStringLiteral("Text33"), greaseLayer(sfConstruction)},
                     {QStringLiteral("Text34"), coverSize(sfConstruction)},
                     {QStringLiteral("Text36"), chosen(sf.MaterialCombo)}});
    } else {
        session.removeBookmarkRange(QStringLiteral("Schlammfang"));
    }
    if (config.AbscheiderRadioGroup.index() == 0) {
        const areas::TFAForm &f = src.fa;
        // These fields repeat the FA construction values that Text14 to Text25 also get when the
        // compact unit is present.
        writeFields(session, {{QStringLiteral("Text38"), chosen(f.HerstellerComboBox)},
                              {QStringLiteral("Text39"), f.TypenbezeichnungEdit.text()},
                              {QStringLiteral("Text40"), f.PruefzeichenEdit.text()},
                              {QStringLiteral("Text41"), chosen(f.NenngroesseComboBox)},
                              {QStringLiteral("Text42"), tankSize(faConstruction)},
                              {QStringLiteral("Text43"), twoDecimals(faRecord.gesamtTiefe)},
                              {QStringLiteral("Text44"), metres(faConstruction.AuslaufH)},
                              {QStringLiteral("Text45"), core::fixed(faRecord.betriebsVolumen, 6, 0)},
                              {QStringLiteral("Text49"), coverSize(faConstruction)},
                              {QStringLiteral("Text50"), chosen(f.MaterialCombo)}});
    } else {
        session.removeBookmarkRange(QStringLiteral("Fettabscheider"));
    }
    if (config.ProbenahmeRadioGroup.index() == 0) {
        const areas::TPForm &p = src.p;
        // chosen blanks any list still showing its prompt; the Pruefzeichen date goes in as its
        // entered text.
        writeFields(session, {{QStringLiteral("ProbenahmeArt"), chosen(p.ProbenahmeArtRadioGroup)},
                              {QStringLiteral("ProbenahmeHersteller"), chosen(p.HerstellerComboBox)},
                              {QStringLiteral("ProbenahmePruefzeichen"), p.PruefzeichenDatumEdit.text()},
                              {QStringLiteral("ProbenahmeMaterial"), chosen(p.MaterialCombo)}});
    } else {
        session.removeBookmarkRange(QStringLiteral("Probenahme"));
    }
    session.advance(230);
    // finish is handed the document name, here the same as the letterhead title.
    session.finish(QStringLiteral("Betriebstagebuch"));
}

} // namespace documents::builders
