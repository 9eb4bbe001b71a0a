/*
 * Fills the sizing data sheet template from the sizing window and the stored sizing state.
 * Bemessungsenden opens the template and writes the letterhead. It then removes the template
 * blocks of the methods whose page is not active. After that it writes the common fields, the
 * active method's block and the result fields. Each block function only reads the form and the
 * SizingState and returns name/value pairs for writeFields.
 */
#include "documents/builders/bemessungsblatt.h"

#include "areas/projektkopf.h"
#include "calc/forms/bemessungform.h"
#include "calc/sizing.h"
#include "core/formats.h"
#include "core/platform.h"
#include "documents/builders/briefkopf.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"
#include "utilities/einstellungenform.h"

namespace documents::builders {

namespace {

// The template's block of each page of the sizing window, by page index.
constexpr const char *Blocks[] = {"BlockC", "BlockB", "BlockA"};
// These page indexes select from Blocks: page 2 is BlockA, page 1 BlockB, page 0 BlockC.
constexpr int DetailedPage = 2;
constexpr int KitchenPage = 1;
constexpr int MeatPage = 0;

// Writes three fields per fixture line, numbered from 1: the count as typed, the simultaneity
// factor and the line's contribution. Anzahlfelder must hold at least as many fields as the
// fixture list has lines.
Fields detailedBlock(const calc::TBemessungForm &sizing, const inspection::SizingState &s)
{
    Fields fields;
    const auto &lines = calc::einrichtungsgegenstaende();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString row = QString::number(i + 1);
        const QString count = sizing.Anzahlfelder[i]->text();
        // toInt gives 0 for empty or non-numeric text, so such a row shows a dash. For example, a
        // count of "4" in the second line writes anzqs2 = "4" and zn2 from
        // gleichzeitigkeitsfaktor(4, ...).
        const int n = count.toInt();
        fields.push_back({QStringLiteral("anzqs") + row, count});
        fields.push_back({QStringLiteral("zn") + row,
                          n > 0 ? twoDecimals(calc::gleichzeitigkeitsfaktor(n, lines[i].geschirrspueler))
                                : QStringLiteral("–")});
        // The contribution comes from the stored state, not from the count just read, so it
        // reflects the last calculation.
        fields.push_back({QStringLiteral("zi") + row, twoDecimals(s.beitraege[i])});
    }
    fields.push_back({QStringLiteral("qsdetailliert"), twoDecimals(s.Qs)});
    return fields;
}

Fields kitchenBlock(const calc::TBemessungForm &sizing, const inspection::SizingState &s)
{
    const int kind = sizing.Anwendungsfalledit.index();
    const auto &kinds = calc::anwendungsfaelle();
    QString peak;
    // The peak factor stays empty when no case is selected, the index lies past the list, or the
    // chosen case has no factor.
    if (kind >= 0 && kind < int(kinds.size()) && kinds[std::size_t(kind)].spitzenfaktor)
        peak = core::general(*kinds[std::size_t(kind)].spitzenfaktor);
    // Meals count only where the waste water was not given directly.
    const bool byMeals = s.M > 0 && s.V == s.M * s.literProEssen;
    return {{QStringLiteral("Anwendungsfall"), sizing.Anwendungsfalledit.text()},
            {QStringLiteral("Essen"), byMeals ? core::general(s.M) : QStringLiteral("–")},
            {QStringLiteral("LiterJeEssen"), byMeals ? core::general(s.literProEssen) : QStringLiteral("–")},
            {QStringLiteral("Text103"), twoDecimals(s.V)},
            {QStringLiteral("BetriebsdauerB"), core::general(s.t)},
            {QStringLiteral("Stossfaktor"), peak},
            {QStringLiteral("Text101"), twoDecimals(s.Qs)}};
}

Fields meatBlock(const calc::TBemessungForm &sizing, const inspection::SizingState &s)
{
    // A slaughter-day count of zero or less prints a text stating that five working days were
    // assumed.
    return {{QStringLiteral("Betriebsgroesse"), sizing.FRadioGroup.text()},
            {QStringLiteral("Text103F"), core::general(s.V)},
            {QStringLiteral("Text104"), twoDecimals(s.Mp)},
            {QStringLiteral("Schlachttage"),
             s.d > 0 ? core::general(s.d) : QStringLiteral("keine (5 Arbeitstage angesetzt)")},
            {QStringLiteral("Text102"), twoDecimals(s.t)},
            {QStringLiteral("Text109"), twoDecimals(s.Qs)}};
}

Fields result(const Sources &src, const inspection::SizingState &s)
{
    const areas::Projektkopf &main = src.kopf;
    // The verdict compares the computed requirement with the nominal size and sludge trap volume
    // published by the inspection.
    const calc::SizingVerdict verdict = calc::bewerteBemessung(s, src.inspection.published.NenngroesseNS,
                                                               src.inspection.published.SchlammfangInhalt);
    const utilities::TEinstellungenForm &settings = src.einstellungen;
    QString inspector = settings.PruferEdit.text();
    // Name and company are joined with ", " only when both are present. A company alone stands
    // without a leading comma, and an empty company leaves the name as it is.
    if (!settings.PruferFirmaEdit.text().isEmpty())
        inspector +=
            (inspector.isEmpty() ? QString() : QStringLiteral(", ")) + settings.PruferFirmaEdit.text();
    return {{QStringLiteral("Text105"), twoDecimals(s.Qs)},
            {QStringLiteral("Text106"), core::general(s.fd)},
            {QStringLiteral("Text107"), core::general(s.ft)},
            {QStringLiteral("Text108"), core::general(s.fr)},
            {QStringLiteral("Rechenwert"), twoDecimals(s.x)},
            {QStringLiteral("Text110"), core::general(s.requiredNS)},
            {QStringLiteral("NSVorhanden"), core::general(src.inspection.published.NenngroesseNS)},
            {QStringLiteral("Text111"), core::general(s.requiredVolume)},
            {QStringLiteral("SFVorhanden"), core::general(src.inspection.published.SchlammfangInhalt)},
            {QStringLiteral("NSUrteil"), verdict.label18},
            {QStringLiteral("SFUrteil"), verdict.schlammfangAusreichend
                                             ? QStringLiteral("Schlammfanginhalt ist ausreichend")
                                             : QStringLiteral("Schlammfanginhalt nicht ausreichend")},
            {QStringLiteral("BerechnetVon"), inspector},
            {QStringLiteral("BerechnetAm"), core::formatDate(main.DatumEdit.date())}};
}

} // namespace

QString outputFolder()
{
    // A fixed subfolder below the folder the platform layer returns for CsidlCommonDocuments.
    return core::platform::joinPath(core::platform::specialFolder(core::platform::CsidlCommonDocuments),
                                    QStringLiteral("Veltrion/Sepiro 4040 Dokumente"));
}

void Bemessungsenden(const Sources &src, documents::WordSession &session)
{
    const areas::Projektkopf &main = src.kopf;
    const calc::TBemessungForm &sizing = src.bemessung;
    const inspection::SizingState &s = src.inspection.sizing;

    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 100);
    // The template Bemessung.docx comes from the program folder. On a false result nothing is
    // written and finish is not called.
    if (!session.newDocument(
            core::platform::joinPath(src.inspection.context.ProgramFolder, QStringLiteral("Bemessung.docx"))))
        return;
    writeLetterhead(src, session, QStringLiteral("Bemessung Datenblatt"));
    // Index of the active page of the sizing window, which also picks the block that survives.
    const int page = sizing.PageControl1.index();
    // Every block but the active page's is removed: with page 1, BlockC and BlockA go and BlockB
    // stays. An index outside 0..2 removes all three blocks.
    for (int block = 0; block < int(std::size(Blocks)); ++block)
        if (block != page)
            session.removeBookmarkRange(QString::fromLatin1(Blocks[block]));
    // Location and kind of establishment are written before the page check, so they appear even
    // when no method is active.
    writeFields(session, {{QStringLiteral("Text112"), main.Standortedit.text()},
                          {QStringLiteral("Text117"), chosen(main.BetreiberBetriebComboBox)}});
    // An unknown page finishes the sheet here, with no method caption, block or result fields.
    if (page < 0 || page > DetailedPage) {
        session.finish(QStringLiteral("Bemessung"));
        return;
    }
    // The method name is the active page's caption, indexed only after the range check above.
    writeFields(session,
                {{QStringLiteral("Verfahren"), sizing.PageControl1.pages()[std::size_t(page)]->caption()}});
    if (page == DetailedPage)
        writeFields(session, detailedBlock(sizing, s));
    else if (page == KitchenPage)
        writeFields(session, kitchenBlock(sizing, s));
    else if (page == MeatPage)
        writeFields(session, meatBlock(sizing, s));
    // Result fields come last and are the same for every method.
    writeFields(session, result(src, s));
    session.finish(QStringLiteral("Bemessung"));
}

} // namespace documents::builders
