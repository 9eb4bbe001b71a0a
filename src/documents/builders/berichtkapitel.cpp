/*
 * Fills the inspection report's chapters 4 to 9, the summary, the sizing details, the signature
 * block and the photo appendix, each function reading its window or inspection state and writing
 * into the open Word session. Most chapters build a fixed table of Row entries (a bookmark or
 * field name, a Rule and a Source) and hand it to write() in one call. Choice rows list
 * space-separated field names that a list index picks between. Class rows carry a condition with a
 * class text and a deadline text from Texts. The condition chapter and the photo appendix instead
 * walk shared lookup tables and slot arrays.
 */
#include "documents/builders/berichtkapitel.h"

#include "areas/abscheideranlageform.h"
#include "areas/bilderform.h"
#include "areas/dichtheitform.h"
#include "areas/photos.h"
#include "areas/projektkopf.h"
#include "areas/wartungform.h"
#include "areas/zustandform.h"
#include "calc/forms/bemessung2form.h"
#include "calc/forms/bemessungform.h"
#include "core/formats.h"
#include "core/platform.h"
#include "documents/builders/sources.h"
#include "documents/forms/drucken.h"
#include "documents/wordsession.h"
#include "utilities/einstellungenform.h"

namespace documents::builders::bericht {

// Fills chapter 4 from both sizing windows and the computed sizing state, comparing the required
// nominal size and sludge volume with the published values.
void kapitel4(const Sources &src, documents::WordSession &session)
{
    const calc::TBemessungForm &b = src.bemessung;
    const calc::TBemessung2Form &b2 = src.bemessung2;
    const inspection::SizingState &s = src.inspection.sizing;
    const Texts t(src);
    // Sizing page 0 or 1 is a quantity-based method and page 2 the detailed one; any other index
    // ticks none of the three method boxes.
    const int page = b.PageControl1.index();
    // The quantity method counts as simplified when the edit of the active page is empty: VEdit on
    // page 0, VkEdit on page 1.
    const bool ohneMenge =
        (page == 0 && b.VEdit.text().isEmpty()) || (page == 1 && b.VkEdit.text().isEmpty());
    // Equal values pass, so a required NS equal to the published NS ticks NSFAOK.
    const bool nsOk = s.requiredNS <= src.inspection.published.NenngroesseNS;
    const bool sfOk = s.requiredVolume <= src.inspection.published.SchlammfangInhalt;
    const int frage3 = b2.RadioGroup1.index();
    const int frage4 = b2.RadioGroup2.index();
    // Each question has its two tick boxes, then a Class row whose condition is true on the
    // failing answer. For 4_3 the class applies from index 1 on, for 4_4 only at index 0.
    const Row rows[] = {
        {"vereinfacht", Rule::Tick, on((page == 0 || page == 1) && ohneMenge)},
        {"durchfluss4_0", Rule::Tick, on((page == 0 || page == 1) && !ohneMenge)},
        {"detailliert", Rule::Tick, on(page == 2)},
        {"NSFAOK", Rule::Tick, on(nsOk)},
        {"NSFANICHTOK", Rule::Tick, on(!nsOk)},
        {"4_1", Rule::Class, when(!nsOk, t.K2, t.D3)},
        {"sfOK4_2", Rule::Tick, on(sfOk)},
        {"sfnichktOK4_2", Rule::Tick, on(!sfOk)},
        {"4_2", Rule::Class, when(!sfOk, t.K2, t.D3)},
        {"ja4_3 nein4_3", Rule::Choice, at(frage3)},
        {"4_3", Rule::Class, when(frage3 >= 1, t.K2, t.D2)},
        {"ja4_4 nein4_4", Rule::Choice, at(frage4)},
        {"4_4", Rule::Class, when(frage4 == 0, t.K2, t.D2)},
        {"Text4_5", Rule::Text, text(b2.LabeledEdit1)},
    };
    // All rows go to write() in table order.
    write(session, rows);
}

// Fills chapters 5 and 6 (maintenance and disposal) from the maintenance window, each question as
// a Choice row followed by its Class row.
void kapitel5und6(const Sources &src, documents::WordSession &session)
{
    const areas::TWartungform &w = src.wartung;
    const Texts t(src);
    // True once the list's index reaches least, so from(list, 1) means any answer after the first,
    // and from(list, 0) means any selection at all.
    const auto from = [](const core::Control &list, int least) { return list.index() >= least; };
    const int wartung = w.WartungRadioGroup.index();
    // Field 5_3 appears in two rows: one for maintenance answered at index 1 or later, one for
    // index 0 with SachkundeRadioGroup at index 1. The expertise group also drives both
    // SachkundeJa and the 2_7 pair.
    const Row rows[] = {
        {"ja5_1 nein5_1", Rule::Choice, at(w.RadioGroup1)},
        {"5_1", Rule::Class, when(from(w.RadioGroup1, 1), t.K1, t.D2)},
        {"ja5_2 nein5_2", Rule::Choice, at(w.RadioGroup2)},
        {"5_2", Rule::Class, when(from(w.RadioGroup2, 1), t.K1, t.D2)},
        {"Text5_2", Rule::Text, text(w.ComboBox1)},
        {"WartungJa WartungNein Wartungunvol", Rule::Choice, at(wartung)},
        {"5_3", Rule::Class, when(wartung >= 1, t.K1, t.D2)},
        {"5_3", Rule::Class, when(wartung == 0 && w.SachkundeRadioGroup.index() == 1, t.K1, t.D2)},
        {"SachkundeJa", Rule::Choice, at(w.SachkundeRadioGroup)},
        {"ja2_7 nein2_7", Rule::Choice, at(w.SachkundeRadioGroup)},
        {"2_7", Rule::Class, when(from(w.SachkundeRadioGroup, 1), t.K1, t.D2)},
        {"Bemerkung5_0", Rule::Text, text(w.BemerkungLabel)},
        {"ja6_1 nein6_1", Rule::Choice, at(w.RadioGroup3)},
        {"6_1", Rule::Class, when(from(w.RadioGroup3, 1), t.K2, t.D1)},
        {"EntsorgungTurnusJa EntsorgungTurnusNein EntsorgungTurnusunre", Rule::Choice,
         at(w.EntsorgungsTurnusRadioGroup)},
        {"6_2", Rule::Class, when(from(w.EntsorgungsTurnusRadioGroup, 1), t.K2, t.D1)},
        {"ja6_3 nein6_3 unrel6_3", Rule::Choice, at(w.RadioGroup4)},
        {"6_3", Rule::Class, when(from(w.RadioGroup4, 1), t.K2, t.D1)},
        {"TurnusText", Rule::Text, textIf(from(w.RadioGroup4, 0), w.EntsorgungsturnusEdit)},
        {"ja6_4 nein6_4", Rule::Choice, at(w.RadioGroup5)},
        {"6_4", Rule::Class, when(from(w.RadioGroup5, 1), t.K1, t.D2)},
        // "Übernahmeschein/Rechnung" ticks SammelEntsorgung, "Sammelentsorgungsnachweis" rechnung6_5.
        {"EinzelEntsorgung SammelEntsorgung rechnung6_5", Rule::Choice, at(w.EntsorgungRadioGroup)},
        {"UbernahmscheineJa UbernahmscheineNein Ubernahmscheineunvol", Rule::Choice,
         at(w.EntsorgungsnachweisRadioGroup)},
        {"6_6", Rule::Class, when(from(w.EntsorgungsnachweisRadioGroup, 1), t.K1, t.D1)},
        {"Bemerkung6_0", Rule::Text, text(w.LabeledEdit1)},
    };
    // The rows are written in table order, so the two 5_3 rows reach write() one after the other.
    write(session, rows);
}

namespace {

// A class code of a condition finding by list index; D1..D4 as 1..4.
struct Code {
    // The list index this code applies to, matched exactly by klassentext().
    int index;
    // Text placed in front of the deadline text, written out with its comma and blank.
    const char *prefix;
    // One-based position in the context's DeadlineText; frist 4 reads DeadlineText[3].
    int frist;
};
using Codes = std::initializer_list<Code>;

// First-list codes start at index 1, because index 0 of a first list means no defect and gruppe()
// handles it before any lookup.
const Codes InnenErste = {{1, "EM, ", 3}, {2, "EM, ", 4}, {3, "EM, ", 3}, {4, "EM, ", 4}, {5, "EM, ", 3},
                          {6, "EM, ", 3}, {7, "EM, ", 3}, {8, "EM, ", 3}, {9, "EM, ", 3}};
// The follow-up lists give the same codes one index lower than InnenErste. Index 1 here and index
// 2 in InnenErste both yield frist 4.
const Codes InnenFolge = {{0, "EM, ", 3}, {1, "EM, ", 4}, {2, "EM, ", 3}, {3, "EM, ", 4}, {4, "EM, ", 3},
                          {5, "EM, ", 3}, {6, "EM, ", 3}, {7, "EM, ", 3}, {8, "EM, ", 3}};
const Codes SfEinbauErste = {{1, "EM, ", 3}, {2, "EM, ", 3}, {3, "EM, ", 3},
                             {4, "EM, ", 3}, {5, "EM, ", 2}, {6, "EM, ", 1}};
const Codes SfEinbauFolge = {{0, "EM, ", 3}, {1, "EM, ", 3}, {2, "EM, ", 3},
                             {3, "EM, ", 3}, {4, "EM, ", 2}, {5, "EM, ", 1}};
const Codes EinbauErste = {{1, "EM, ", 3}, {2, "EM, ", 3},  {3, "EM, ", 3}, {4, "EM, ", 3},
                           {5, "EM, ", 2}, {6, "GM, ", 3},  {7, "EM, ", 3}, {8, "EM, ", 1},
                           {9, "EM, ", 1}, {10, "EM, ", 3}, {11, "EM, ", 3}};
const Codes EinbauFolge = {{0, "EM, ", 3}, {1, "EM, ", 3}, {2, "EM, ", 3}, {3, "EM, ", 3},
                           {4, "EM, ", 2}, {5, "GM, ", 3}, {6, "EM, ", 3}, {7, "EM, ", 1},
                           {8, "EM, ", 1}, {9, "EM, ", 3}, {10, "EM, ", 3}};
const Codes AbdeckErste = {{1, "EM, ", 1}, {2, "EM, ", 1}};
const Codes AbdeckFolge = {{0, "EM, ", 1}, {1, "EM, ", 1}};
// The shaft cover finding is coded "EM" and two blanks.
const Codes ProbeErste = {{1, "EM, ", 3}, {2, "EM, ", 3}, {3, "EM  ", 1}};
// Same shift as the other follow-up tables: index 2 here matches index 3 of ProbeErste.
const Codes ProbeFolge = {{0, "EM, ", 3}, {1, "EM, ", 3}, {2, "EM  ", 1}};

// One group of condition lists: the first list, up to two follow-up lists.
struct Group {
    // Names of the tick boxes for a defect-free first list and for one with defects.
    const char *mangelfrei, *mitMangel;
    // Up to three lists; a nullptr ends the group, so the cover groups use only two.
    std::array<const core::ChoiceList *, 3> lists;
    // Text and class field names, parallel to lists by position.
    std::array<const char *, 3> texts, klassen;
    // Code table for lists[0] and the one shared by every follow-up list.
    Codes erste, folge;
};

// Builds a class text by finding the code for index and joining its prefix with the deadline text.
// With InnenErste and index 2 the result is "EM, " plus DeadlineText[3]. An index with no code,
// such as -1 for no selection, gives none().
Source klassentext(const Sources &src, const Codes &codes, int index)
{
    for (const Code &code : codes)
        if (code.index == index)
            return value(QString::fromLatin1(code.prefix) +
                         src.inspection.context.DeadlineText[std::size_t(code.frist - 1)]);
    return none();
}

// Writes one finding group: a single tick when the first list says no defect, otherwise the defect
// tick, every list's text and every list's class text.
void gruppe(const Sources &src, documents::WordSession &session, const Group &g)
{
    // Index 0 of the first list ends the group with only the defect-free tick; the follow-up lists
    // are not read.
    if (g.lists[0]->index() == 0) {
        const Row row[] = {{g.mangelfrei, Rule::Tick, on(true)}};
        write(session, row);
        return;
    }
    // Any other first-list index, including -1 for no selection, takes the defect branch.
    std::vector<Row> rows{{g.mitMangel, Rule::Tick, on(true)}};
    // Both loops stop at the first null list, so for a cover group (third list null) i runs 0 and
    // 1 only.
    for (std::size_t i = 0; i < 3 && g.lists[i]; ++i)
        rows.push_back({g.texts[i], Rule::Text, text(*g.lists[i])});
    // Only the first list uses the erste table; lists 1 and 2 share folge.
    for (std::size_t i = 0; i < 3 && g.lists[i]; ++i)
        rows.push_back(
            {g.klassen[i], Rule::Text, klassentext(src, i == 0 ? g.erste : g.folge, g.lists[i]->index())});
    // Texts come before class texts, each in list order.
    write(session, rows);
}

} // namespace

// Fills chapter 7 (condition findings) by calling gruppe() for each component in a fixed order,
// choosing the sections by the separator arrangement.
void kapitel7(const Sources &src, documents::WordSession &session)
{
    const areas::TZustandForm &z = src.zustand;
    // Arrangement 0 fills the separate sludge-trap (7_1) and separator (7_2) sections. Index 1 or
    // higher fills the combined section 7_3. With no selection (-1), neither is filled.
    const int anordnung = src.abscheideranlage.AnordnungRadioGroup.index();
    if (anordnung == 0) {
        gruppe(src, session,
               {"InnenMangelfrei7_1",
                "InnenmitMangel7_1",
                {&z.sfinnenedit1, &z.sfinnenedit2, &z.sfinnenedit3},
                {"SFInnen1", "SFInnen2", "SFInnen3"},
                {"KlasseInnen17_1", "KlasseInnen27_1", "KlasseInnen37_1"},
                InnenErste,
                InnenFolge});
        gruppe(src, session,
               {"EinbauMängelfrei7_1",
                "EinbaumitMängel7_1",
                {&z.sfeinbauedit1, &z.sfeinbauedit2, &z.sfeinbauedit3},
                {"SFEinbau1", "SFEinbau2", "SFEinbau3"},
                {"KlasseEinbau17_1", "KlasseEinbau27_1", "KlasseEinbau37_1"},
                SfEinbauErste,
                SfEinbauFolge});
        gruppe(src, session,
               {"AbdeckMängelfrei7_1",
                "AbdeckmitMängel7_1",
                {&z.sfabdeckedit1, &z.sfabdeckedit2, nullptr},
                {"SFAbdeck1", "SFAbdeck2", nullptr},
                {"KlasseAbdeck17_1", "KlasseAbdeck27_1", nullptr},
                AbdeckErste,
                AbdeckFolge});
        // The sludge-trap remark goes between the sludge-trap groups and the separator groups.
        const Row bemerkung[] = {{"Bemerkung7_1", Rule::Text, text(z.sfbemerkedit)}};
        write(session, bemerkung);
        gruppe(src, session,
               {"InnenMangelfrei7_2",
                "InnenmitMangel7_2",
                {&z.fainnenedit1, &z.fainnenedit2, &z.fainnenedit3},
                {"FAInnen1", "FAInnen2", "FAInnen3"},
                {"KlasseInnen17_2", "KlasseInnen27_2", "KlasseInnen37_2"},
                InnenErste,
                InnenFolge});
        gruppe(src, session,
               {"EinbauMängelfrei7_2",
                "EinbaumitMängel7_2",
                {&z.faeinbauedit1, &z.faeinbauedit2, &z.faeinbauedit3},
                {"FAEinbau1", "FAEinbau2", "FAEinbau3"},
                {"KlasseEinbau17_2", "KlasseEinbau27_2", "KlasseEinbau37_2"},
                EinbauErste,
                EinbauFolge});
        gruppe(src, session,
               {"AbdeckMängelfrei7_2",
                "AbdeckmitMängel7_2",
                {&z.faabdeckedit1, &z.faabdeckedit2, nullptr},
                {"FAAbdeck1", "FAAbdeck2", nullptr},
                {"KlasseAbdeck17_2", "KlasseAbdeck27_2", nullptr},
                AbdeckErste,
                AbdeckFolge});
    } else if (anordnung >= 1) {
        gruppe(src, session,
               {"InnenMangelfrei7_3",
                "InnenmitMangel7_3",
                {&z.kombiinnenedit1, &z.kombiinnenedit2, &z.kombiinnenedit3},
                {"KombiInnen1", "KombiInnen2", "KombiInnen3"},
                {"KlasseInnen17_3", "KlasseInnen27_3", "KlasseInnen37_3"},
                InnenErste,
                InnenFolge});
        gruppe(src, session,
               {"EinbauMängelfrei7_3",
                "EinbaumitMängel7_3",
                {&z.kombieinbauedit1, &z.kombieinbauedit2, &z.kombieinbauedit3},
                {"KombiEinbau1", "KombiEinbau2", "KombiEinbau3"},
                {"KlasseEinbau17_3", "KlasseEinbau27_3", "KlasseEinbau37_3"},
                EinbauErste,
                EinbauFolge});
        gruppe(src, session,
               {"AbdeckMängelfrei7_3",
                "AbdeckmitMängel7_3",
                {&z.kombiabdeckedit1, &z.kombiabdeckedit2, nullptr},
                {"KombiAbdeck1", "KombiAbdeck2", nullptr},
                {"KlasseAbdeck17_3", "KlasseAbdeck27_3", nullptr},
                AbdeckErste,
                AbdeckFolge});
        const Row bemerkung[] = {{"Bemerkung7_3", Rule::Text, text(z.KombiBemerkEdit)}};
        write(session, bemerkung);
    }
    // The sampling group 7_4 and the two remarks below are written for every arrangement.
    gruppe(src, session,
           {"EinbauMängelfrei7_4",
            "EinbaumitMängel7_4",
            {&z.ComboBox1, &z.ComboBox2, &z.ComboBox3},
            {"PEinbau1", "PEinbau2", "PEinbau3"},
            {"KlasseEinbau17_4", "KlasseEinbau27_4", "KlasseEinbau37_4"},
            ProbeErste,
            ProbeFolge});
    // Bemerkung7_2 comes from the separator remark edit and is written even when the combined
    // section was chosen.
    const Row bemerkungen[] = {
        {"Bemerkung7_4", Rule::Text, text(z.pedit)},
        {"Bemerkung7_2", Rule::Text, text(z.fabemerkedit)},
    };
    write(session, bemerkungen);
}

// Fills chapter 8 (leak test) for either a joint test or a separate test of sludge trap and
// separator.
void kapitel8(const Sources &src, documents::WordSession &session)
{
    const areas::TDichtheitForm &d = src.dichtheit;
    const QString gefaehrlich = QStringLiteral("Gefährlicher Mangel, 6 Monate");
    // Index 0 is the joint test and 1 the separate one; any other index writes nothing for the
    // chapter.
    const int art = d.AdvOfficeRadioGroup1.index();
    if (art == 0) {
        // "Besondere Bedingungen" (index 3) has no box of its own in the joint test.
        const Row gemeinsam[] = {
            {"gemeinsam8_1", Rule::Tick, on(true)},
            {"Kombi8_1 Einzelbehalter8_1", Rule::Choice, at(d.AdvOfficeRadioGroup2)},
            {"Sicht8_1 Regelfall8_1 Besonders8_1", Rule::Choice, at(d.AdvOfficeRadioGroup3)},
            {"bestanden8_1", Rule::State, on(d.AdvOfficeRadioButton1)},
            {"nichtbestanden8_1", Rule::State, on(d.AdvOfficeRadioButton2)},
            {"bemerkung8_1", Rule::Text, text(d.LabeledEdit1)},
            {"klasse8_1", Rule::Text, value(gefaehrlich, d.AdvOfficeRadioButton2.checked())},
        };
        write(session, gemeinsam);
    } else if (art == 1) {
        // Each part has its own passed and failed states. Its class field gets the
        // dangerous-defect text only when that part's failed button is checked.
        const Row getrennt[] = {
            {"getrennt8_1", Rule::Tick, on(true)},
            {"sfregel8_2 sfbesonders8_2", Rule::Choice, at(d.AdvOfficeRadioGroup4)},
            {"sfbestanden8_2", Rule::State, on(d.AdvOfficeRadioButton3)},
            {"sfnichtbestanden8_2", Rule::State, on(d.AdvOfficeRadioButton4)},
            {"sfklasse8_2", Rule::Text, value(gefaehrlich, d.AdvOfficeRadioButton4.checked())},
            {"IIregel8_2 IIbesonders8_2 IIbesicht8_2", Rule::Choice, at(d.AdvOfficeRadioGroup5)},
            {"IIbestanden8_2", Rule::State, on(d.AdvOfficeRadioButton5)},
            {"IInichtbestanden8_2", Rule::State, on(d.AdvOfficeRadioButton6)},
            {"IIklasse8_2", Rule::Text, value(gefaehrlich, d.AdvOfficeRadioButton6.checked())},
            {"bemerkung8_2", Rule::Text, text(d.LabeledEdit2)},
        };
        write(session, getrennt);
    }
}

// Fills chapter 9 (documents and further tests); its details depend on whether the records exist.
void kapitel9(const Sources &src, documents::WordSession &session)
{
    const areas::TDichtheitForm &d = src.dichtheit;
    const QString erheblich = QStringLiteral("Erheblicher Mangel, 6 Monate");
    // Only index 0 (records present) and 1 (records missing) lead to output; anything else returns
    // before a row is written.
    const int unterlagen = d.AdvOfficeRadioGroup7.index();
    if (unterlagen != 0 && unterlagen != 1)
        return;
    // With records missing, klasse9_1 always gets the significant-defect text. With records
    // present, it gets that text only when RadioGroup8 is at index 1.
    const bool vorhanden = unterlagen == 0;
    const Row rows[] = {
        {"liegenvor9_1", Rule::Tick, on(vorhanden)},
        {"fehlen9_1", Rule::Tick, on(!vorhanden)},
        {"klasse9_1", Rule::Text, value(erheblich, !vorhanden || d.AdvOfficeRadioGroup8.index() == 1)},
        {"fristja9_1 fristnein9_1", Rule::Choice, at(d.AdvOfficeRadioGroup8)},
        {"bemerkung9_1", Rule::Text, text(d.LabeledEdit3)},
    };
    write(session, rows);
    // Missing records end the chapter after the summary rows, so the three tests are left
    // unwritten.
    if (!vorhanden)
        return;
    // Each test: its choice, and date, standards and remark only when it was carried out.
    struct Test {
        const core::ChoiceList &list;
        const char *choice, *datum;
        const core::DatePicker &picker;
        const char *en16109;
        const core::CheckBox &en16109Box;
        const char *m1439;
        const core::CheckBox *m1439Box;
        const char *bemerkung;
        const core::TextField &bemerkungEdit;
    };
    // The first test has no m1439 field, marked by the null m1439Box.
    const Test tests[] = {
        {d.AdvOfficeRadioGroup11, "gepruft9_2 nichtgepruft9_2", "datum9_2", d.DateTimePicker1, "en16109_2",
         d.AdvOfficeCheckBox1, nullptr, nullptr, "bemerkung9_2", d.LabeledEdit4},
        {d.AdvOfficeRadioGroup9, "gepruft9_3 nichtgepruft9_3", "datum9_3", d.DateTimePicker2, "en16109_3",
         d.AdvOfficeCheckBox2, "m1439_3", &d.AdvOfficeCheckBox3, "bemerkung9_3", d.LabeledEdit5},
        {d.AdvOfficeRadioGroup10, "gepruft9_4 nichtgepruft9_4", "datum9_4", d.DateTimePicker3, "en16109_4",
         d.AdvOfficeCheckBox4, "m1439_4", &d.AdvOfficeCheckBox5, "bemerkung9_4", d.LabeledEdit6},
    };
    // Each test writes its choice row first. Only a test at index 0 (carried out) then writes
    // date, EN 16109 state, remark and, where present, the m1439 state.
    for (const Test &test : tests) {
        const Row choice[] = {{test.choice, Rule::Choice, at(test.list)}};
        write(session, choice);
        // Index 1 and an empty selection skip the details alike.
        if (test.list.index() != 0)
            continue;
        std::vector<Row> details{
            {test.datum, Rule::Text, value(core::formatDate(test.picker.date()))},
            {test.en16109, Rule::State, on(test.en16109Box)},
            {test.bemerkung, Rule::Text, text(test.bemerkungEdit)},
        };
        if (test.m1439Box)
            details.push_back({test.m1439, Rule::State, on(*test.m1439Box)});
        write(session, details);
    }
}

// Fills the summary page: report number, re-inspection and defect ticks, the sizing figures, and
// the OK or not-OK ticks for both sizing results.
void zusammenfassung(const Sources &src, documents::WordSession &session)
{
    const inspection::Assessments &a = src.inspection.assessments;
    const areas::Projektkopf &f = src.kopf;
    const inspection::SizingState &s = src.inspection.sizing;
    // The drainage-plan slot is the only one of the document check that asks for a re-inspection.
    int nachpruefung = a.Ordnungspruefung[2].Nachpruefung + a.Waschmittel[1].Nachpruefung;
    // Adds the re-inspection flag of every assessment in a group.
    const auto addFlags = [&](const auto &group) {
        for (const inspection::Bewertung &b : group)
            nachpruefung += b.Nachpruefung;
    };
    addFlags(a.Abscheideranlage);
    addFlags(a.Bemessung);
    addFlags(a.Bemessungsfragen);
    addFlags(a.Dichtheit);
    // The report counts as defective as soon as this total of overall group classes and the
    // detergent slot's class is above zero.
    const int maengel = inspection::gesamtklasse(a.Ordnungspruefung) + inspection::gesamtklasse(a.Wartung) +
                        inspection::gesamtklasse(a.Abscheideranlage) + inspection::gesamtklasse(a.Bemessung) +
                        inspection::gesamtklasse(a.Dichtheit) + a.Waschmittel[0].Klasse +
                        inspection::gesamtklasse(a.Bemessungsfragen);
    const bool nsZuKlein = s.requiredNS > src.inspection.published.NenngroesseNS;
    const bool sfZuKlein = s.requiredVolume > src.inspection.published.SchlammfangInhalt;
    // Both too small ticks the two not-OK totals. With only one part too small, MessBeidesOK and
    // AnlageVollOK are still ticked.
    const bool beides = nsZuKlein && sfZuKlein;
    // The report number is the context's date stamp followed directly by the header's number text.
    const Row rows[] = {
        {"Berichtnr1", Rule::Text,
         value(src.inspection.context.ReportDateStamp + f.Berichtnummeredit.text())},
        {"NachprüfungJa", Rule::Tick, on(nachpruefung > 0)},
        {"MitMangel", Rule::Tick, on(maengel > 0)},
        {"OhneMangel", Rule::Tick, on(maengel == 0)},
        {"MessQs", Rule::Text, value(core::fixed(s.Qs, 3, 2))},
        {"Messfd", Rule::Text, value(core::general(s.fd))},
        {"Messft", Rule::Text, value(core::general(s.ft))},
        {"Messfr", Rule::Text, value(core::general(s.fr))},
        {"MessNG", Rule::Text, value(core::fixed(s.x, 3, 2))},
        {"MessNSIstvorhanden", Rule::Text, value(core::general(src.inspection.published.NenngroesseNS))},
        {"MessVerforderlich", Rule::Text, value(core::general(s.requiredVolume))},
        {"MessVvorhanden", Rule::Text, value(core::general(src.inspection.published.SchlammfangInhalt))},
        {"MessNSnichtOK", Rule::Tick, on(nsZuKlein)},
        {"MessNSOK", Rule::Tick, on(!nsZuKlein)},
        {"MessSFnichtOK", Rule::Tick, on(sfZuKlein)},
        {"MessSFOK", Rule::Tick, on(!sfZuKlein)},
        {"MessBeidesnichtOK", Rule::Tick, on(beides)},
        {"AnlagenichtVollOk", Rule::Tick, on(beides)},
        {"MessBeidesOK", Rule::Tick, on(!beides)},
        {"AnlageVollOK", Rule::Tick, on(!beides)},
        {"Text112", Rule::Text, text(f.Standortedit)},
        {"Text117", Rule::Text, text(f.BetreiberBetriebComboBox)},
    };
    write(session, rows);
}

// Fills the sizing detail fields: the 17 contribution rows for the detailed method, or the flow
// and volume figures of the quantity methods.
void bemessungsdetails(const Sources &src, documents::WordSession &session)
{
    const calc::TBemessungForm &b = src.bemessung;
    const inspection::SizingState &s = src.inspection.sizing;
    const int page = b.PageControl1.index();
    // Formats a value with core::fixed and arguments 5 and 2 as a text Source.
    const auto f52 = [](double v) { return value(core::fixed(v, 5, 2)); };
    // An edit counts as empty when it has no text or holds exactly "0".
    const auto leer = [](const core::TextField &edit) {
        return edit.text().isEmpty() || edit.text() == QLatin1String("0");
    };
    const Row faktoren[] = {
        {"Text106", Rule::Text, value(core::general(s.fd))},
        {"Text107", Rule::Text, value(core::general(s.ft))},
        {"Text108", Rule::Text, value(core::general(s.fr))},
        {"Text110", Rule::Text, value(core::general(s.requiredNS))},
        {"Text111", Rule::Text, value(core::general(s.requiredVolume))},
    };
    // The detailed method writes count and contribution fields anzqs1..anzqs17 and zi1..zi17
    // directly through the session. It then writes its Qs and the shared factor rows.
    if (page == 2) {
        const core::TextField *anzahl[] = {
            &b.LabeledEdit1,  &b.LabeledEdit2,  &b.LabeledEdit3,  &b.LabeledEdit4,  &b.LabeledEdit5,
            &b.LabeledEdit6,  &b.LabeledEdit7,  &b.LabeledEdit8,  &b.LabeledEdit9,  &b.LabeledEdit10,
            &b.LabeledEdit11, &b.LabeledEdit12, &b.LabeledEdit13, &b.LabeledEdit14, &b.LabeledEdit15,
            &b.LabeledEdit16, &b.LabeledEdit17};
        // The loop bound 17 matches the anzahl array; s.beitraege is read at the same indexes.
        for (std::size_t i = 0; i < 17; ++i) {
            session.setText(QStringLiteral("anzqs%1").arg(i + 1), anzahl[i]->text());
            session.setText(QStringLiteral("zi%1").arg(i + 1), core::fixed(s.beitraege[i], 2, 2));
        }
        const Row qs[] = {{"qsdetailliert", Rule::Text, value(core::fixed(s.Qs, 2, 2))}};
        write(session, qs);
        write(session, faktoren);
    }
    // The two blocks below are independent. With all four quantity edits empty both run, and
    // Text102, Text105, Text109 and the factors are written twice.
    const bool mengenseite = page == 0 || page == 1;
    // No mass given: the volume-based rows, with Text103 holding V.
    if (mengenseite && leer(b.mkedit) && leer(b.MpEdit)) {
        const Row rows[] = {
            {"Text102", Rule::Text, f52(s.t)},
            {"Text109", Rule::Text, f52(s.Qs)},
            {"Text103", Rule::Text, f52(s.V)},
            {"Text105", Rule::Text, f52(s.Qs)},
        };
        write(session, rows);
        write(session, faktoren);
    }
    // No volume given: Text104 holds Mp on page 0 and M on page 1. Text109 is written last, after
    // the factors.
    if (mengenseite && leer(b.VEdit) && leer(b.VkEdit)) {
        const Row rows[] = {
            {"Text102", Rule::Text, f52(s.t)},
            {"Text104", Rule::Text, value(core::fixed(page == 0 ? s.Mp : s.M, 5, 0))},
            {"Text105", Rule::Text, f52(s.Qs)},
        };
        write(session, rows);
        write(session, faktoren);
        const Row qs[] = {{"Text109", Rule::Text, f52(s.Qs)}};
        write(session, qs);
    }
}

// Fills the signature block with the inspector's place from the settings, the header date and the
// inspector chosen in the print dialog.
void unterschrift(const Sources &src, documents::WordSession &session)
{
    const Row rows[] = {
        {"Ort250", Rule::Text, text(src.einstellungen.PruferPLZOrtEdit)},
        {"Datum250", Rule::Text, value(core::formatDate(src.kopf.DatumEdit.date()))},
        {"Prüfer250", Rule::Text, text(src.drucken.ComboBox2)},
    };
    write(session, rows);
}

namespace {

// The description the photo window holds for photo n: Edit1..Edit9, then sEdit1..sEdit11.
const core::Control *beschreibung(const Sources &src, int n)
{
    // Photos 1 to 9 map to Edit1..Edit9, and later photos to sEdit(n-9): photo 10 to sEdit1, photo
    // 20 to sEdit11. The returned pointer may be null, which the caller checks.
    return src.bilder.control(n <= 9 ? QStringLiteral("Edit%1").arg(n)
                                     : QStringLiteral("sEdit%1").arg(n - 9));
}

} // namespace

// Appends the photo pages from the template, trims the photo groups after the first missing group
// opener, then fills every filled slot's picture and description.
void fotoanhang(const Sources &src, documents::WordSession &session)
{
    // The photos as the slots hold them now, saved or not.
    const auto slot = [&](int n) -> const inspection::PhotoSlot & {
        // Slot n is photos[n-1], so n runs from 1.
        return src.inspection.photos[std::size_t(n - 1)];
    };
    const auto vorhanden = [&](int n) { return slot(n).isFilled(); };
    // An empty first slot leaves the report without a photo appendix.
    if (!vorhanden(1))
        return;
    // The photo template goes in at the NeueSeite bookmark before any Bild or Text field is
    // filled.
    session.insertDocument(QStringLiteral("NeueSeite"),
                           core::platform::joinPath(src.inspection.context.TemplatesFolder,
                                                    QStringLiteral("SkizzenFA/Fotodokumentation.docx")),
                           true);
    // Photos 7, 13 and 19 each open a page; without its first photo the page and the later ones go.
    int last = 20;
    // Only the first missing opener acts, because last then drops below 20. With 7 filled and 13
    // empty, last becomes 12 and Gruppe4 and Gruppe3 are removed, keeping Gruppe2.
    for (const auto &[first, gruppe] : {std::pair{7, 2}, {13, 3}, {19, 4}})
        if (last == 20 && !vorhanden(first)) {
            last = first - 1;
            for (int g = 4; g >= gruppe; --g)
                session.removeBookmarkRange(QStringLiteral("Gruppe%1").arg(g));
        }
    // Empty slots before last are skipped one by one, leaving their fields unfilled.
    for (int n = 1; n <= last; ++n) {
        if (!vorhanden(n))
            continue;
        session.insertPicture(QStringLiteral("Bild%1").arg(n), areas::photos::printCopyJpeg(slot(n)),
                              slot(n).FotoName);
        // The description is written only when the photo window has a control for that number.
        if (const core::Control *text = beschreibung(src, n))
            session.setText(QStringLiteral("Text%1").arg(n), text->text());
    }
}

} // namespace documents::builders::bericht
