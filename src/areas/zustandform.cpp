/*
 * Implements the structural condition form. Each of ten rows pairs a first list, which starts at
 * "Mängelfrei", with follow-up lists that are enabled only while the first list names a finding.
 * In each of the seventeen follow-up lists, choosing the entry at index freeTextFirstKey(section)
 * - 1 opens the shared TFreierTextForm; a non-empty text is then selected in the list and appended
 * to the per-user settings file. OK counts the rows with findings per component into the published
 * values. It then writes the overview lines, using the arrangement chosen in TAbscheideranlageForm
 * to decide which components to report.
 */
#include "areas/zustandform.h"

#include "areas/abscheideranlageform.h"
#include "areas/freiertextform.h"
#include "core/inifile.h"
#include "core/settings.h"

namespace areas {

// Every follow-up list ends in "Freier Text". The first lists built below take a leading part of
// these findings and never "Freier Text".
const QStringList TZustandForm::InnenFolge = {
    QStringLiteral("Beschichtung fehlt, Dichtheit ist nicht nachgewiesen"),
    QStringLiteral("Beschichtung fehlt, Dichtheit ist nachgewiesen"),
    QStringLiteral("Beschichtung schadhaft, Dichtheit ist nicht nachgewiesen"),
    QStringLiteral("Beschichtung schadhaft, Dichtheit ist nachgewiesen"),
    QStringLiteral("Rissbildungen an den Innenwandflächen"),
    QStringLiteral("Undichte Fugenausbildungen"),
    QStringLiteral("Undichte Rohreinbindungen"),
    QStringLiteral("Korrosionsbildung an den Innenwandflächen"),
    QStringLiteral("Freier Text")};

const QStringList TZustandForm::SfEinbauFolge = {
    QStringLiteral("Prallblech fehlt"),
    QStringLiteral("Prallblech defekt"),
    QStringLiteral("Prallblech lose"),
    QStringLiteral("Prallblech korrodiert"),
    QStringLiteral("Zu- und/oder Ablaufeinrichtungen korrodiert"),
    QStringLiteral("Typenschild fehlt/nicht lesbar"),
    QStringLiteral("Innenwände und Einbauteile mit Fettablagerungen inkrustiert"),
    QStringLiteral("Freier Text")};

const QStringList TZustandForm::EinbauFolge = {
    QStringLiteral("Prallblech fehlt"),
    QStringLiteral("Prallblech defekt"),
    QStringLiteral("Prallblech lose"),
    QStringLiteral("Prallblech korrodiert"),
    QStringLiteral("Zu- und/oder Ablaufeinrichtungen korrodiert"),
    QStringLiteral("Typenschild fehlt/nicht lesbar"),
    QStringLiteral("Selbsttätige Verschlusseinrichtung schadhaft"),
    QStringLiteral("Optische/akustische Anzeige der Warnanlage defekt"),
    QStringLiteral("Warnanlagensensor defekt oder falsch montiert"),
    QStringLiteral("Lüftungsleitung über das Dach fehlt"),
    QStringLiteral("Lüftungsleitung über das Dach ist defekt"),
    QStringLiteral("Freier Text")};

const QStringList TZustandForm::AbdeckFolge = {
    QStringLiteral("Bauwerksabdeckung defekt (Unfallgefahr)"),
    QStringLiteral("Bauwerksabdeckung weist Lüftungsöffnungen auf"), QStringLiteral("Freier Text")};

const QStringList TZustandForm::ProbeFolge = {
    QStringLiteral("Probenahmemöglichkeit fehlt"), QStringLiteral("Probenahmemöglichkeit defekt"),
    QStringLiteral("Schachtabdeckung defekt (Unfallgefahr)"), QStringLiteral("Freier Text")};

namespace {

const QString Maengelfrei = QStringLiteral("Mängelfrei");

// Each first list is "Mängelfrei" followed by the findings its follow-up lists offer first.
QStringList firstList(const QStringList &followUp, int findings)
{
    // For example, AbdeckFolge with findings 2 gives three entries: "Mängelfrei", the defective
    // cover and the ventilation openings. "Mängelfrei" always sits at index 0, which the enable
    // and count logic relies on.
    return QStringList{Maengelfrei} + followUp.mid(0, findings);
}

} // namespace

// Adds one finding after the eight inner-wall findings, giving ten entries.
const QStringList TZustandForm::InnenErste =
    firstList(InnenFolge, 8) << QStringLiteral("Innenwände und Einbauteile mit Fettablagerungen inkrustiert");
// Takes six of SfEinbauFolge's eight entries, leaving out the incrustation finding and "Freier
// Text".
const QStringList TZustandForm::SfEinbauErste = firstList(SfEinbauFolge, 6);
const QStringList TZustandForm::EinbauErste = firstList(EinbauFolge, 11);
const QStringList TZustandForm::AbdeckErste = firstList(AbdeckFolge, 2);
// Adds a finding that ProbeFolge does not offer, giving five entries.
const QStringList TZustandForm::ProbeErste =
    firstList(ProbeFolge, 3) << QStringLiteral("Innenwände und Einbauteile mit Fettablagerungen inkrustiert");

TZustandForm::TZustandForm(core::Ui &ui, inspection::Inspection &state,
                           TAbscheideranlageForm &abscheideranlage, TFreierTextForm &freierText)
    : inspection::InspectionForm(ui, state, QStringLiteral("TZustandForm"),
                                 QStringLiteral("Baulich- und technischer Zustand der Abscheideranlage"))
    , m_rows{{{&sfinnenedit1, &sfinnenedit2, &sfinnenedit3},
              {&sfeinbauedit1, &sfeinbauedit2, &sfeinbauedit3},
              {&sfabdeckedit1, &sfabdeckedit2, nullptr},
              {&fainnenedit1, &fainnenedit2, &fainnenedit3},
              {&faeinbauedit1, &faeinbauedit2, &faeinbauedit3},
              {&faabdeckedit1, &faabdeckedit2, nullptr},
              {&kombiinnenedit1, &kombiinnenedit2, &kombiinnenedit3},
              {&kombieinbauedit1, &kombieinbauedit2, &kombieinbauedit3},
              {&kombiabdeckedit1, &kombiabdeckedit2, nullptr},
              {&ComboBox1, &ComboBox2, &ComboBox3}}}
    , m_abscheideranlage(abscheideranlage)
    , m_freierText(freierText)
{
    const QString innen = QStringLiteral("Zustand der Innenwandfläche bzw. Innenbeschichtung");
    for (int r = 0; r < RowCount; ++r) {
        core::ChoiceList &first = *m_rows[static_cast<std::size_t>(r)].first;
        // Every first list starts at index 0, "Mängelfrei".
        first.setIndex(0);
        // Rows 0, 3, 6 and 9 get the inner-wall caption. For example, row 4 (4 % 3 == 1) gets the
        // installed-parts caption and row 5 the cover caption.
        first.setLabel(r == 9 || r % 3 == 0 ? innen
                       : r % 3 == 1         ? QStringLiteral("Zustand der Einbauteile")
                                            : QStringLiteral("Zustand der Abdeckung"));
        // r is captured by value, so each handler keeps its own row.
        first.onChange = [this, r] { firstListChange(r); };
    }
    for (int n = 1; n <= FreeTextSections; ++n) {
        freeTextList(n).onChange = [this, n] { followUpChange(n); };
        // Looks the button up by its object name, so JvXPToolButton1 to JvXPToolButton17 must
        // exist under exactly these names.
        core::Button &clear = controlAs<core::Button>(QStringLiteral("JvXPToolButton%1").arg(n));
        clear.setCaption(QStringLiteral("×"));
        clear.setHint(QStringLiteral("Auswahl löschen"));
        // clearedList has its own order, not freeTextList's: button 3 empties fainnenedit3, while
        // section 3 is sfeinbauedit2. Index -1 leaves no entry selected.
        clear.onClick = [this, n] { clearedList(n).setIndex(-1); };
    }
    for (core::TextField *remark : {&sfbemerkedit, &fabemerkedit, &KombiBemerkEdit, &pedit})
        remark->setLabel(QStringLiteral("Bemerkungen:"));
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

core::ChoiceList &TZustandForm::clearedList(int button)
{
    core::ChoiceList *lists[FreeTextSections] = {
        &sfinnenedit2,    &sfinnenedit3,    &fainnenedit3,     &fainnenedit2,     &sfabdeckedit2,
        &sfeinbauedit2,   &sfeinbauedit3,   &faeinbauedit2,    &faeinbauedit3,    &faabdeckedit2,
        &kombiinnenedit2, &kombiinnenedit3, &kombieinbauedit2, &kombieinbauedit3, &kombiabdeckedit2,
        &ComboBox2,       &ComboBox3};
    // button must be 1..17.
    return *lists[button - 1];
}

void TZustandForm::FormShow()
{
    // Uses the first list's text where firstListChange uses its index; both treat "Mängelfrei" at
    // index 0 as no finding.
    for (const Row &row : m_rows) {
        const bool finding = row.first->text() != Maengelfrei;
        for (core::ChoiceList *follow : {row.follow2, row.follow3}) {
            // Cover rows have no follow3, which is skipped.
            if (follow)
                follow->setEnabled(finding);
        }
    }
}

void TZustandForm::firstListChange(int row)
{
    const Row &r = m_rows[static_cast<std::size_t>(row)];
    const bool finding = r.first->index() > 0;
    for (core::ChoiceList *follow : {r.follow2, r.follow3}) {
        // The null follow3 of the cover rows is skipped here too.
        if (follow)
            follow->setEnabled(finding);
    }
}

void TZustandForm::followUpChange(int section)
{
    core::ChoiceList &list = freeTextList(section);
    TFreierTextForm &dialog = m_freierText;
    // The dialog is pointed at this list on every change, before it is known whether a text is
    // wanted.
    dialog.setList(&list);
    // Any other entry is an ordinary finding and needs nothing more.
    if (list.index() != core::settings::freeTextFirstKey(section) - 1)
        return;
    dialog.showModal();
    const QString text = dialog.LabeledEdit1.text();
    // An empty text leaves the settings file untouched.
    if (text.isEmpty())
        return;
    // Selects the list's last entry, and the fill checks below read that index.
    list.setIndex(list.count() - 1);
    const int index = list.index();
    // Index 19 is the twentieth entry, so the user is warned that one more fits. From index 20 on
    // nothing is stored, although the entry stays selected.
    if (index == 19)
        ui().message(QStringLiteral("Max. noch 1 weiterer Eintrag möglich!"));
    if (index >= 20) {
        ui().message(QStringLiteral(
            "Keine weitere Speicherung von Einträgen möglich. Wenden Sie sich an den Service"));
        return;
    }
    rememberFreeText(section, text);
}

void TZustandForm::rememberFreeText(int section, const QString &text)
{
    // Opens the per-user file in the settings folder on each call, so counts stored earlier are
    // read fresh.
    core::IniFile ini(inspection().context.SettingsFolder + core::settings::UserFileName);
    const QString name = core::settings::freeTextSection(section);
    // A missing Anzahl counts as 0, so the first stored text goes under freeTextFirstKey(section)
    // itself. With Anzahl 2, the new text goes under that key plus 2 and Anzahl becomes 3.
    const int count = ini.intValue(name, QStringLiteral("Anzahl"), 0);
    // The key after the stored ones rather than the item's index, so start-up finds
    // every text even when this run's list holds texts that were never stored.
    // The text goes first: a count without its text would offer an empty item.
    core::WriteResult result =
        ini.write(name, QString::number(core::settings::freeTextFirstKey(section) + count), text);
    if (result.ok)
        result = ini.write(name, QStringLiteral("Anzahl"), QString::number(count + 1));
    // A failure of either write is reported once as a warning. The selection made in
    // followUpChange stays.
    if (!result.ok)
        ui().message(result.error, {}, core::MessageKind::Warning);
}

void TZustandForm::OKButtonClick()
{
    // Counts rows in [from, to) whose first list is not "Mängelfrei"; follow-up lists do not
    // affect the count. For example, a sludge trap with an inner-wall finding and a cover finding
    // gives 2.
    const auto counting = [this](int from, int to) {
        int n = 0;
        for (int r = from; r < to; ++r)
            n += m_rows[static_cast<std::size_t>(r)].first->text() != Maengelfrei ? 1 : 0;
        return n;
    };
    inspection::PublishedValues &published = inspection().published;
    published.ZustandMaengelSF = counting(0, 3);
    published.ZustandMaengelFA = counting(3, 6);
    published.ZustandMaengelKombi = counting(6, 9);
    published.ZustandMaengelP = counting(9, 10);

    // 0 reports the sludge trap and the separator on their own lines, and 1 or more reports the
    // compact unit instead. Any value below 0 reports none of the three as present.
    const int arrangement = m_abscheideranlage.AnordnungRadioGroup.index();
    using Line = inspection::Overview::Line;
    using Tone = inspection::Overview::Tone;
    inspection::Overview &overview = inspection().overview;
    // A count of 0 gives "<name> ist Mängelfrei" in the normal tone; any higher count gives
    // "<name> hat Mängel" in the deficient tone.
    const auto status = [&overview](Line line, const char *component, int count) {
        const QString name = QString::fromUtf8(component);
        overview.setLine(
            line, count > 0 ? name + QStringLiteral(" hat Mängel") : name + QStringLiteral(" ist Mängelfrei"),
            count > 0 ? Tone::Deficient : Tone::Normal);
    };
    if (arrangement == 0) {
        status(Line::ZustandSchlammfang, "Schlammfang", published.ZustandMaengelSF);
        status(Line::ZustandAbscheider, "Fettabscheider", published.ZustandMaengelFA);
    } else {
        overview.setLine(Line::ZustandAbscheider,
                         QStringLiteral("Kein Fettabscheider Einzelbähälter vorhanden"), Tone::Normal);
        overview.setLine(Line::ZustandSchlammfang,
                         QStringLiteral("Kein Schlammfang Einzelbähälter vorhanden"), Tone::Normal);
    }
    if (arrangement >= 1)
        status(Line::ZustandKombianlage, "Kombianlage", published.ZustandMaengelKombi);
    else
        overview.setLine(Line::ZustandKombianlage, QStringLiteral("Keine Kompaktanlage vorhanden"),
                         Tone::Normal);
    // The sampling device is reported for every arrangement.
    status(Line::ZustandProbenahme, "Probenahmeschacht", published.ZustandMaengelP);
    // The area is marked done without any required-answer check.
    overview.setDone(inspection::Overview::Area::Zustand);
    close();
}

core::ChoiceList &TZustandForm::freeTextList(int section)
{
    core::ChoiceList *lists[FreeTextSections] = {
        &sfinnenedit2,    &sfinnenedit3,    &sfeinbauedit2,    &sfeinbauedit3,    &sfabdeckedit2,
        &fainnenedit2,    &fainnenedit3,    &faeinbauedit2,    &faeinbauedit3,    &faabdeckedit2,
        &kombiinnenedit2, &kombiinnenedit3, &kombieinbauedit2, &kombieinbauedit3, &kombiabdeckedit2,
        &ComboBox2,       &ComboBox3};
    // section must be 1..17; sections 16 and 17 are the sampling device's ComboBox2 and ComboBox3.
    return *lists[section - 1];
}

} // namespace areas
