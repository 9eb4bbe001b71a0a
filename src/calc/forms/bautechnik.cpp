/*
 * Builds the construction window shared by the separator and sludge-trap forms. It holds the part
 * groups of up to three dimension fields, the inlet and outlet inputs, and five result labels.
 * Every check box, choice and field edit leads to rechne. rechne reads all fields into a
 * ConstructionInput, runs berechneBautechnik against the bound record and, on success, writes the
 * record back, refreshes the labels and appends the lines to the inspection's solution path.
 * Clicks and choices report errors at once, but while typing an error is only remembered and is
 * reported when the field is left. The two subclasses differ in the record they bind and the plant
 * name they give.
 */
#include "calc/forms/bautechnik.h"

#include "areas/abscheideranlageform.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "calc/forms/eingabe.h"
#include "calc/forms/faerweitert.h"
#include "core/formats.h"

#include <QScopedValueRollback>

namespace calc {

TDeckelKreis::TDeckelKreis(core::Form *owner, const QString &name, const QString &title,
                           const calc::BauteilLabels &labels)
    : title(title)
    , Frame(owner, name, title)
    , Label1(owner, name + QStringLiteral("Label1"))
    , Edit1(owner, name + QStringLiteral("Edit1"), QStringLiteral("0,000"))
    , Label2(owner, name + QStringLiteral("Label2"), QStringLiteral("meter"))
    , Label3(owner, name + QStringLiteral("Label3"))
    , Edit2(owner, name + QStringLiteral("Edit2"), QStringLiteral("0,000"))
    , Label4(owner, name + QStringLiteral("Label4"), QStringLiteral("meter"))
    , Label5(owner, name + QStringLiteral("Label5"))
    , Edit3(owner, name + QStringLiteral("Edit3"), QStringLiteral("0,000"))
    , Label6(owner, name + QStringLiteral("Label6"), QStringLiteral("meter"))
{
    // Sets the initial captions and the third-field flag from the labels passed in.
    setCaptions(labels);
}

// The third-field controls are left out of this list. They follow from zeigeDrittesFeld, which
// reads the frame's visibility, so the frame must be updated first.
void TDeckelKreis::setShown(bool on)
{
    for (core::Control *c :
         std::initializer_list<core::Control *>{&Frame, &Label1, &Edit1, &Label2, &Label3, &Edit2, &Label4})
        c->setVisible(on);
    zeigeDrittesFeld();
}

void TDeckelKreis::setCaptions(const calc::BauteilLabels &labels)
{
    Label1.setCaption(labels.label1);
    Label3.setCaption(labels.label3);
    Label5.setCaption(labels.label5);
    Edit1.setLabel(labels.label1);
    Edit2.setLabel(labels.label3);
    Edit3.setLabel(labels.label5);
    // Remembered so that showing the group later can restore the third field or keep it hidden.
    m_drittesFeld = labels.edit3Visible;
    zeigeDrittesFeld();
}

void TDeckelKreis::zeigeDrittesFeld()
{
    const bool on = m_drittesFeld && Frame.visible();
    for (core::Control *c : std::initializer_list<core::Control *>{&Label5, &Edit3, &Label6})
        c->setVisible(on);
}

// Nominal diameters in ascending order; index 3 holds 150.
const QStringList TBautechnik::Nennweiten = {
    QStringLiteral("100"), QStringLiteral("120"), QStringLiteral("125"), QStringLiteral("150"),
    QStringLiteral("160"), QStringLiteral("180"), QStringLiteral("200"), QStringLiteral("250"),
    QStringLiteral("300"), QStringLiteral("350"), QStringLiteral("400"), QStringLiteral("500")};

// record refers to the inspection's own separator or sludge-trap record, and results are written
// into it directly.
TBautechnik::TBautechnik(core::Ui &ui, inspection::Inspection &state, TFAErweitert &solutionPath,
                         SketchPrinter printSketch, const QString &className, const QString &caption,
                         const QString &heading, inspection::ConstructionRecord &record)
    : inspection::InspectionForm(ui, state, className, caption)
    , KopfPanel(this, QStringLiteral("KopfPanel"), heading)
    , m_record(record)
    , m_solutionPath(solutionPath)
    , m_printSketch(std::move(printSketch))
{
    CheckBox1.setLabel(QStringLiteral("Schachtdeckel vorhanden "));
    CheckBox2.setLabel(QStringLiteral("Schachthals vorhanden"));
    CheckBox5.setLabel(QStringLiteral("Konus vorhanden"));
    CheckBox6.setLabel(QStringLiteral("Deckenplatte vorhanden"));
    CheckBox8.setLabel(QStringLiteral("Aufsatz vorhanden"));
    CheckBox10.setLabel(QStringLiteral("Monolith vorhanden"));
    // The tank is always computed. The half-cone box stays disabled until the cone box is checked.
    CheckBox10.setEnabled(false);
    CheckBox12.setEnabled(false);
    Anzahl.setLabel(QStringLiteral("Anzahl Öffnungen"));
    // Index 0 stands for one opening; the calculation adds one to the index.
    Anzahl.setIndex(0);
    EinlaufD.setLabel(QStringLiteral("Einlauf DN"));
    AuslaufD.setLabel(QStringLiteral("Auslauf DN"));
    EinlaufD.setIndex(3);
    AuslaufD.setIndex(3);
    EinlaufH.setLabel(QStringLiteral("Höhe Einlauf (13)"));
    AuslaufH.setLabel(QStringLiteral("Höhe Auslauf (14)"));
    MGesamt.setLabel(QStringLiteral("Gesamttiefe der Anlage:"));
    LGesamt.setLabel(QStringLiteral("Gesamtvolumen der Anlage:"));
    MBetrieb.setLabel(QStringLiteral("Betriebszustand Tiefe der Anlage:"));
    LBetrieb.setLabel(QStringLiteral("Betriebszustand Volumen der Anlage:"));
    QMGesamt.setLabel(QStringLiteral("Benetzte Fläche ab 10cm über RA:"));
    AbbrechenButton.setHint(
        QStringLiteral("Klicken Sie zum Abbrechen. Die bereits getätigten Eingaben bleiben erhalten."));

    // The callbacks capture each Teile entry by reference, so those entries must keep their
    // address while the form exists.
    for (const Teil &teil : Teile) {
        teil.gruppe.setShown(teil.vorhanden.checked());
        teil.vorhanden.onClick = [this, &teil] { vorhandenClick(teil); };
        if (teil.rechteck)
            teil.rechteck->onClick = [this, &teil] { formClick(teil); };
        for (core::TextField *edit : teil.gruppe.edits()) {
            // Typing recalculates without messages. Leaving the field reformats it and reports any
            // failure left over from typing.
            edit->onChange = [this] { BerechnenBeimTippen(); };
            edit->onExit = [this, edit] { EditExit(*edit, feldName(*edit)); };
        }
    }
    // Teile[2] is the cone entry; the half-cone box only changes its third caption.
    CheckBox12.onClick = [this] { formClick(Teile[2]); };
    for (core::TextField *edit : {&EinlaufH, &AuslaufH}) {
        edit->onChange = [this] { BerechnenBeimTippen(); };
        edit->onExit = [this, edit] { EditExit(*edit, feldName(*edit)); };
    }
    for (core::ChoiceList *list : {&Anzahl, &EinlaufD, &AuslaufD})
        list->onChange = [this] { Berechnen(); };

    Button1.onClick = [this] { Button1Click(); };
    JvXPButton1.onClick = [this] { JvXPButton1Click(); };
    AbbrechenButton.onClick = [this] { close(); };
}

// Field name used in messages: the group title, a dash and the field caption. Fields outside the
// groups give just their caption.
QString TBautechnik::feldName(const core::TextField &field) const
{
    for (const Teil &teil : Teile) {
        for (core::TextField *edit : teil.gruppe.edits()) {
            if (edit == &field)
                return teil.gruppe.title + QStringLiteral(" – ") + field.label();
        }
    }
    return field.label();
}

bool TBautechnik::DeckelEdit1KeyPress(QChar key)
{
    return eingabe::massTaste(key);
}

void TBautechnik::vorhandenClick(const Teil &teil)
{
    teil.gruppe.setShown(teil.vorhanden.checked());
    if (teil.bauteil == calc::Bauteil::Konus)
        CheckBox12.setEnabled(CheckBox5.checked());
    Berechnen();
}

// Parts without a shape box get the round captions. CheckBox12 matters only for the cone.
void TBautechnik::formClick(const Teil &teil)
{
    teil.gruppe.setCaptions(
        calc::bauteilLabels(teil.bauteil, teil.rechteck && teil.rechteck->checked(), CheckBox12.checked()));
    Berechnen();
}

void TBautechnik::EditExit(core::TextField &field, const QString &caption)
{
    // A value that parses is rewritten in the fixed three-decimal form.
    if (const auto value = eingabe::dezimalzahl(field, caption))
        field.setText(calc::dimensionText(*value));
    // Set when the last calculation while typing failed. Recalculating here shows that error once
    // the user has finished the field.
    if (m_unterbrochen)
        Berechnen();
}

// Absent parts return with zero dimensions. Round parts never read Edit3, so an old third value
// cannot leak into them.
calc::BauteilInput TBautechnik::lese(const Teil &teil)
{
    calc::BauteilInput in;
    in.vorhanden = teil.vorhanden.checked();
    in.rechteck = teil.rechteck && teil.rechteck->checked();
    // The tank is always there, and the cover plate reads its floor; absent parts are not read.
    if (!in.vorhanden && teil.bauteil != calc::Bauteil::Monolith)
        return in;
    TDeckelKreis &g = teil.gruppe;
    in.edit1 = eingabe::dezimalzahl(g.Edit1, feldName(g.Edit1)).value_or(0);
    in.edit2 = eingabe::dezimalzahl(g.Edit2, feldName(g.Edit2)).value_or(0);
    if (in.rechteck || teil.bauteil == calc::Bauteil::Konus)
        in.edit3 = eingabe::dezimalzahl(g.Edit3, feldName(g.Edit3)).value_or(0);
    return in;
}

// Clears the typing failure first, since this call reports any error itself.
void TBautechnik::Berechnen()
{
    m_unterbrochen = false;
    if (const auto grund = rechne())
        ui().message(*grund);
}

void TBautechnik::BerechnenBeimTippen()
{
    m_unterbrochen = rechne().has_value();
}

std::optional<QString> TBautechnik::rechne()
{
    // Filling empty fields with "0" changes them, which would start this again.
    if (m_rechnet)
        return std::nullopt;
    // Resets m_rechnet on every exit, including when a conversion error is thrown.
    QScopedValueRollback guard(m_rechnet, true);
    try {
        return rechneFelder();
    } catch (const core::ConversionError &e) {
        return e.message();
    }
}

std::optional<QString> TBautechnik::rechneFelder()
{
    // Each setText here fires onChange and so BerechnenBeimTippen, which returns at once because
    // m_rechnet is set.
    for (const Teil &teil : Teile) {
        for (core::TextField *edit : teil.gruppe.edits()) {
            if (edit->text().isEmpty())
                edit->setText(QStringLiteral("0"));
        }
    }
    for (core::TextField *edit : {&EinlaufH, &AuslaufH}) {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
    }

    calc::ConstructionInput in;
    in.auslaufH = *eingabe::dezimalzahl(AuslaufH, AuslaufH.label());
    in.einlaufH = *eingabe::dezimalzahl(EinlaufH, EinlaufH.label());
    in.auslaufDN = AuslaufD.text().toInt();
    in.einlaufDN = EinlaufD.text().toInt();
    in.anzahl = Anzahl.index() + 1;
    in.deckel = lese(Teile[0]);
    in.hals = lese(Teile[1]);
    in.konus = lese(Teile[2]);
    in.platte = lese(Teile[3]);
    in.aufsatz = lese(Teile[4]);
    in.monolith = lese(Teile[5]);
    in.halberKonus = CheckBox12.checked();

    // m_record is passed as the previous record. On a cone error it stays as it was, and so do the
    // labels.
    const calc::ConstructionResult result = calc::berechneBautechnik(in, m_record);
    if (result.error)
        return result.error->message;
    m_record = result.record;
    const calc::ConstructionLabels labels = calc::resultLabels(m_record);
    MGesamt.setCaption(labels.MGesamt);
    LGesamt.setCaption(labels.LGesamt);
    MBetrieb.setCaption(labels.MBetrieb);
    LBetrieb.setCaption(labels.LBetrieb);
    QMGesamt.setCaption(labels.QMGesamt);
    // Lines keep adding up across calculations; Button1Click clears them.
    inspection().solutionPath.append(result.lines);
    m_solutionPath.Memo.setText(inspection().solutionPath.text());
    return std::nullopt;
}

void TBautechnik::Button1Click()
{
    // Clearing first leaves only this calculation's lines in the memo before the memo is shown.
    inspection().solutionPath.clear();
    m_solutionPath.Memo.setText(QString());
    Berechnen();
    m_solutionPath.showModal();
}

void TBautechnik::JvXPButton1Click()
{
    // Printing the sketch runs the callback the owner supplied, passing this form.
    m_printSketch(*this);
}

// Binds the separator record and keeps the plant form, which is used to name the plant type.
TBautechnikFA::TBautechnikFA(core::Ui &ui, inspection::Inspection &state, TFAErweitert &solutionPath,
                             SketchPrinter printSketch, const areas::TAbscheideranlageForm &abscheideranlage)
    : TBautechnik(
          ui, state, solutionPath, std::move(printSketch), QStringLiteral("TBautechnikFA"),
          QStringLiteral("Bautechnische Ausführung des Abscheiders"),
          QStringLiteral("Bautechnische Daten erfassen / Skizze erstellen  -  Fettabscheider/Kombianlage"),
          state.constructionFA)
    , m_abscheideranlage(abscheideranlage)
{}

TBautechnikSF::TBautechnikSF(core::Ui &ui, inspection::Inspection &state, TFAErweitert &solutionPath,
                             SketchPrinter printSketch)
    : TBautechnik(ui, state, solutionPath, std::move(printSketch), QStringLiteral("TBautechnikSF"),
                  QStringLiteral("Bautechnische Ausführung des Schlammfangs"),
                  QStringLiteral("Bautechnische Daten erfassen / Skizze erstellen  -  Schlammfang"),
                  state.constructionSF)
{}

// Index 0 of the arrangement group gives a plain grease separator; any other index gives the
// combined model.
QString TBautechnikFA::anlagenArt() const
{
    return m_abscheideranlage.AnordnungRadioGroup.index() == 0 ? QStringLiteral("Fettabscheider")
                                                               : QStringLiteral("Fettabscheider Kombimodell");
}

QString TBautechnikSF::anlagenArt() const
{
    return QStringLiteral("Schlammfang");
}

} // namespace calc
