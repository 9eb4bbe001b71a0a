#pragma once

#include "calc/construction.h"
#include "inspection/inspectionform.h"

#include <array>
#include <optional>

namespace calc {

class TFAErweitert;

// One part's group of three dimension fields with their labels and unit labels, placed
// under the part's name ("Deckel" gives DeckelEdit1 ... DeckelLabel6).
class TDeckelKreis {
public:
    TDeckelKreis(core::Form *owner, const QString &name, const QString &title,
                 const calc::BauteilLabels &labels);

    const QString title; // the part as the inspector knows it, for messages
    core::Panel Frame;
    core::Label Label1;
    core::TextField Edit1;
    core::Label Label2;
    core::Label Label3;
    core::TextField Edit2;
    core::Label Label4;
    core::Label Label5;
    core::TextField Edit3;
    core::Label Label6;

    std::array<core::TextField *, 3> edits() { return {&Edit1, &Edit2, &Edit3}; }
    // The group shows while its part is present; Edit3 only for shapes that need it.
    void setShown(bool on);
    void setCaptions(const calc::BauteilLabels &labels);

private:
    void zeigeDrittesFeld();

    bool m_drittesFeld = false;
};

// The construction window of one component; separator and sludge trap share everything
// but their record.
class TBautechnik : public inspection::InspectionForm {
public:
    static const QStringList Nennweiten; // DN of inlet and outlet, mm

    core::Panel KopfPanel;

    core::CheckBox CheckBox1{this, QStringLiteral("CheckBox1"), QStringLiteral("Ja")};
    core::CheckBox CheckBox3{this, QStringLiteral("CheckBox3"), QStringLiteral("Rechteck")};
    TDeckelKreis Deckel{
        this,
        QStringLiteral("Deckel"),
        QStringLiteral("Schachtdeckel"),
        {QStringLiteral("Durchmesser (1)"), QStringLiteral("Höhe(2)"), QStringLiteral("Höhe(2)"), false}};
    core::CheckBox CheckBox2{this, QStringLiteral("CheckBox2"), QStringLiteral("Ja")};
    core::CheckBox CheckBox4{this, QStringLiteral("CheckBox4"), QStringLiteral("Rechteck")};
    TDeckelKreis Hals{
        this,
        QStringLiteral("Hals"),
        QStringLiteral("Schachthals"),
        {QStringLiteral("Durchmesser (4)"), QStringLiteral("Höhe(3)"), QStringLiteral("Höhe(3)"), false}};
    core::CheckBox CheckBox5{this, QStringLiteral("CheckBox5"), QStringLiteral("Ja")};
    core::CheckBox CheckBox12{this, QStringLiteral("CheckBox12"), QStringLiteral("halber Konus")};
    TDeckelKreis Konus{this,
                       QStringLiteral("Konus"),
                       QStringLiteral("Konus"),
                       {QStringLiteral("Durchm. oben(5)"), QStringLiteral("Durchm.unten(7)"),
                        QStringLiteral("Länge Schräge (6)"), true}};
    core::CheckBox CheckBox6{this, QStringLiteral("CheckBox6"), QStringLiteral("Ja")};
    core::CheckBox CheckBox7{this, QStringLiteral("CheckBox7"), QStringLiteral("Rechteck")};
    TDeckelKreis Platte{
        this,
        QStringLiteral("Platte"),
        QStringLiteral("Deckenplatte"),
        {QStringLiteral("Durchmesser (9)"), QStringLiteral("Höhe(8)"), QStringLiteral("Höhe(8)"), false}};
    core::CheckBox CheckBox8{this, QStringLiteral("CheckBox8"), QStringLiteral("Ja")};
    core::CheckBox CheckBox9{this, QStringLiteral("CheckBox9"), QStringLiteral("Rechteck")};
    TDeckelKreis Aufsatz{
        this,
        QStringLiteral("Aufsatz"),
        QStringLiteral("Aufsatz"),
        {QStringLiteral("Durchmesser (12)"), QStringLiteral("Höhe(10)"), QStringLiteral("Höhe(10)"), false}};
    core::CheckBox CheckBox10{this, QStringLiteral("CheckBox10"), QStringLiteral("Ja"), true};
    core::CheckBox CheckBox11{this, QStringLiteral("CheckBox11"), QStringLiteral("Rechteck")};
    TDeckelKreis Monolith{
        this,
        QStringLiteral("Monolith"),
        QStringLiteral("Monolith"),
        {QStringLiteral("Durchmesser (12)"), QStringLiteral("Höhe(11)"), QStringLiteral("Höhe(11)"), false}};

    core::ChoiceList Anzahl{this,
                            QStringLiteral("Anzahl"),
                            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5")}};
    core::ChoiceList EinlaufD{this, QStringLiteral("EinlaufD"), Nennweiten};
    core::TextField EinlaufH{this, QStringLiteral("EinlaufH"), QStringLiteral("0,000")};
    core::ChoiceList AuslaufD{this, QStringLiteral("AuslaufD"), Nennweiten};
    core::TextField AuslaufH{this, QStringLiteral("AuslaufH"), QStringLiteral("0,000")};

    core::Label MGesamt{this, QStringLiteral("MGesamt"), QStringLiteral("0,00 Meter")};
    core::Label LGesamt{this, QStringLiteral("LGesamt"), QStringLiteral("0 Liter")};
    core::Label MBetrieb{this, QStringLiteral("MBetrieb"), QStringLiteral("0,00 Meter")};
    core::Label LBetrieb{this, QStringLiteral("LBetrieb"), QStringLiteral("0 Liter")};
    core::Label QMGesamt{this, QStringLiteral("QMGesamt"), QStringLiteral("0,00 m²")};

    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Lösungsweg")};
    core::Button JvXPButton1{this, QStringLiteral("JvXPButton1"), QStringLiteral("Skizze erzeugen")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral(" Fertig")};

    // The six groups from top to bottom, with their presence and shape check boxes.
    struct Teil {
        calc::Bauteil bauteil;
        TDeckelKreis &gruppe;
        core::CheckBox &vorhanden;
        core::CheckBox *rechteck; // none for the cone
    };
    const std::array<Teil, 6> Teile{{
        {calc::Bauteil::Deckel, Deckel, CheckBox1, &CheckBox3},
        {calc::Bauteil::Hals, Hals, CheckBox2, &CheckBox4},
        {calc::Bauteil::Konus, Konus, CheckBox5, nullptr},
        {calc::Bauteil::Platte, Platte, CheckBox6, &CheckBox7},
        {calc::Bauteil::Aufsatz, Aufsatz, CheckBox8, &CheckBox9},
        {calc::Bauteil::Monolith, Monolith, CheckBox10, &CheckBox11},
    }};

    // Recomputes the record from the fields and shows the results; a field that is no
    // number, or a cone without a real height, stops it with a message and leaves the record.
    void Berechnen();
    // Reformats a dimension field as fixed(5, 3) when the inspector leaves it, and reports
    // what stopped the calculations while the field was typed in.
    void EditExit(core::TextField &field, const QString &caption);
    void Button1Click();
    // The dimensioned sketch of this window's record.
    void JvXPButton1Click();
    // "Anlage" of the sketch: the kind of unit this window describes.
    virtual QString anlagenArt() const = 0;
    // The key filter of every numeric field.
    static bool DeckelEdit1KeyPress(QChar key);

    inspection::ConstructionRecord &record() const { return m_record; }
    // The caption a message uses for a field of this window.
    QString feldName(const core::TextField &field) const;

protected:
    // Makes the dimensioned sketch of this window's record.
    using SketchPrinter = std::function<void(TBautechnik &)>;
    TBautechnik(core::Ui &ui, inspection::Inspection &state, TFAErweitert &solutionPath,
                SketchPrinter printSketch, const QString &className, const QString &caption,
                const QString &heading, inspection::ConstructionRecord &record);

private:
    // The calculation itself; the reason it stopped, if it did.
    std::optional<QString> rechne();
    std::optional<QString> rechneFelder();
    // While a field is being typed in, "2." on the way to "2,5" is no mistake yet: the
    // calculation waits silently and the field's exit reports what is left.
    void BerechnenBeimTippen();
    void vorhandenClick(const Teil &teil);
    void formClick(const Teil &teil);
    calc::BauteilInput lese(const Teil &teil);

    inspection::ConstructionRecord &m_record;
    TFAErweitert &m_solutionPath;
    SketchPrinter m_printSketch;
    bool m_rechnet = false;
    bool m_unterbrochen = false; // the last calculation while typing stopped
};

} // namespace calc
