/*
 * Declares the sizing window, which has three pages of inputs. Each page has its own Berechnen, OK
 * and Abbrechen buttons and three result labels (way of calculation, nominal size and sludge trap
 * content), and the factor captions are shared by all three. The window holds the main window's
 * project header, whose business list it updates, and the follow-up questions window, which it
 * opens after confirming. The calculations report whether they got through, so the OK handlers
 * confirm only on success.
 */
#pragma once

#include "calc/sizing.h"
#include "inspection/inspectionform.h"

#include <array>

namespace areas {
class Projektkopf;
}

namespace calc {

class TBemessung2Form;

// Sizing per EN 1825-2, one calculation method per page.
class TBemessungForm : public inspection::InspectionForm {
public:
    TBemessungForm(core::Ui &ui, inspection::Inspection &state, areas::Projektkopf &kopf,
                   TBemessung2Form &questions);

    static const QStringList Anwendungsfaelle; // the eleven kinds of establishment

    // Holds the eleven kinds plus a trailing placeholder; its indices match those of
    // Anwendungsfaelle.
    core::ChoiceList Anwendungsfalledit{this, QStringLiteral("Anwendungsfalledit")};
    core::Page FleischSheet{this, QStringLiteral("FleischSheet"),
                            QStringLiteral("Fleischverarbeitende Betriebe")};
    core::Page KuechenSheet{this, QStringLiteral("KuechenSheet"),
                            QStringLiteral("Gewerbliche Küchenbetriebe")};
    core::Page SummationSheet{this, QStringLiteral("SummationSheet"),
                              QStringLiteral("Detaillierte Berechnung")};
    // The page order gives the indices showBusinessKind activates: 0 for meat, 1 for kitchen, 2
    // for detailed.
    core::PageControl PageControl1{
        this, QStringLiteral("PageControl1"), {&FleischSheet, &KuechenSheet, &SummationSheet}};

    // ---- Meat page
    core::Label VEditLabel{this, QStringLiteral("VEditLabel"),
                           QStringLiteral("Durchschnittlich täglich anfallende Schmutzwassermenge in Liter")};
    // VEdit and MpEdit are alternatives: a positive amount in one disables the other and sets it
    // to "0".
    core::TextField VEdit{this, QStringLiteral("VEdit")};
    core::Label MpEditLabel{this, QStringLiteral("MpEditLabel"),
                            QStringLiteral("Täglich produzierte Wurstwaren M   in KG")};
    core::TextField MpEdit{this, QStringLiteral("MpEdit")};
    // Its index, 0 to 2 or -1 with nothing chosen, is passed on as betriebsgroesse.
    core::ChoiceList FRadioGroup{this,
                                 QStringLiteral("FRadioGroup"),
                                 {QStringLiteral("klein   -   bis zu   5 GV pro Woche*"),
                                  QStringLiteral("mittel -   bis zu 10 GV pro Woche*"),
                                  QStringLiteral("groß  -   bis zu 40 GV pro Woche*")}};
    core::Label FussnoteLabel{
        this, QStringLiteral("FussnoteLabel"),
        QStringLiteral(
            "* 1 GV = 1 Großvieheinheit entspricht 1 Rind oder 2,5 Schweinen bzw. 100 Kg Wurstproduktion")};
    // Index 0 to 23 stands for 1 to 24 hours.
    core::ChoiceList tEdit{this, QStringLiteral("tEdit"), stunden()};
    // Slaughter days per week, 0 to 7, where the index equals the number.
    core::ChoiceList ComboBox1{this,
                               QStringLiteral("ComboBox1"),
                               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("6"), QStringLiteral("7")}};
    core::ChoiceList FdRadioGroup{this, QStringLiteral("FdRadioGroup"), dichteItems()};
    core::ChoiceList FtRadioGroup{this, QStringLiteral("FtRadioGroup"), temperaturItems()};
    core::ChoiceList FrRadioGroup{this, QStringLiteral("FrRadioGroup"), reinigungItems()};
    // Index 0 means "Ja" and index 1 means "Nein"; the same holds for RadioGroup4 on the detailed
    // page.
    core::ChoiceList RadioGroup5{
        this, QStringLiteral("RadioGroup5"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    // Filled by uebernehme; NSLabel must be non-empty for Button1 to confirm.
    core::Label QsLabel{this, QStringLiteral("QsLabel")};
    core::Label NSLabel{this, QStringLiteral("NSLabel")};
    core::Label SFLabel{this, QStringLiteral("SFLabel")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Berechnen")};
    // Recalculates the meat page and confirms only when that succeeds.
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("OK")};
    core::Button Button6{this, QStringLiteral("Button6"), QStringLiteral("Abbrechen")};

    // ---- Kitchen page (Anwendungsfalledit above belongs to it)
    core::Label VkEditLabel{
        this, QStringLiteral("VkEditLabel"),
        QStringLiteral("Durchschnittlich täglich anfallende Schmutzwassermenge in Liter")};
    // VkEdit and mkedit form the same exclusive pair as VEdit and MpEdit. VkEdit writes the same
    // sizing.V as VEdit.
    core::TextField VkEdit{this, QStringLiteral("VkEdit")};
    core::Label mkeditLabel{this, QStringLiteral("mkeditLabel"),
                            QStringLiteral("Täglich produzierte warme Essensportionen M")};
    core::TextField mkedit{this, QStringLiteral("mkedit")};
    // Enabled and disabled together with mkedit.
    core::Label mkeditUnit{this, QStringLiteral("mkeditUnit"), QStringLiteral("Stk")};
    core::ChoiceList tkedit{this, QStringLiteral("tkedit"), stunden()};
    core::ChoiceList fdkradiogroup{this, QStringLiteral("fdkradiogroup"), dichteItems()};
    core::ChoiceList ftkRadiogroup{this, QStringLiteral("ftkRadiogroup"), temperaturItems()};
    core::ChoiceList frkradiogroup{this, QStringLiteral("frkradiogroup"), reinigungItems()};
    core::Label QsKLabel{this, QStringLiteral("QsKLabel")};
    core::Label NSKLabel{this, QStringLiteral("NSKLabel")};
    core::Label SFKLAbel{this, QStringLiteral("SFKLAbel")};
    core::Button Button4{this, QStringLiteral("Button4"), QStringLiteral("Berechnen")};
    core::Button Button3{this, QStringLiteral("Button3"), QStringLiteral("OK")};
    core::Button Button5{this, QStringLiteral("Button5"), QStringLiteral("Abbrechen")};

    // ---- Detailed page: one count field per appliance line
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1"), QStringLiteral("0")};
    core::TextField LabeledEdit2{this, QStringLiteral("LabeledEdit2"), QStringLiteral("0")};
    core::TextField LabeledEdit3{this, QStringLiteral("LabeledEdit3"), QStringLiteral("0")};
    core::TextField LabeledEdit4{this, QStringLiteral("LabeledEdit4"), QStringLiteral("0")};
    core::TextField LabeledEdit5{this, QStringLiteral("LabeledEdit5"), QStringLiteral("0")};
    core::TextField LabeledEdit6{this, QStringLiteral("LabeledEdit6"), QStringLiteral("0")};
    core::TextField LabeledEdit7{this, QStringLiteral("LabeledEdit7"), QStringLiteral("0")};
    core::TextField LabeledEdit8{this, QStringLiteral("LabeledEdit8"), QStringLiteral("0")};
    core::TextField LabeledEdit9{this, QStringLiteral("LabeledEdit9"), QStringLiteral("0")};
    core::TextField LabeledEdit10{this, QStringLiteral("LabeledEdit10"), QStringLiteral("0")};
    core::TextField LabeledEdit11{this, QStringLiteral("LabeledEdit11"), QStringLiteral("0")};
    core::TextField LabeledEdit12{this, QStringLiteral("LabeledEdit12"), QStringLiteral("0")};
    core::TextField LabeledEdit13{this, QStringLiteral("LabeledEdit13"), QStringLiteral("0")};
    core::TextField LabeledEdit14{this, QStringLiteral("LabeledEdit14"), QStringLiteral("0")};
    core::TextField LabeledEdit15{this, QStringLiteral("LabeledEdit15"), QStringLiteral("0")};
    core::TextField LabeledEdit16{this, QStringLiteral("LabeledEdit16"), QStringLiteral("0")};
    core::TextField LabeledEdit17{this, QStringLiteral("LabeledEdit17"), QStringLiteral("0")};
    // Lines 1 to 17 in order.
    const std::array<core::TextField *, 17> Anzahlfelder{
        &LabeledEdit1,  &LabeledEdit2,  &LabeledEdit3,  &LabeledEdit4,  &LabeledEdit5,  &LabeledEdit6,
        &LabeledEdit7,  &LabeledEdit8,  &LabeledEdit9,  &LabeledEdit10, &LabeledEdit11, &LabeledEdit12,
        &LabeledEdit13, &LabeledEdit14, &LabeledEdit15, &LabeledEdit16, &LabeledEdit17};
    // Turned red by Button8Click when the summation reports this factor as missing, and light
    // green once a choice is made.
    core::ChoiceList RadioGroup1{this, QStringLiteral("RadioGroup1"), dichteItems()};
    core::ChoiceList RadioGroup2{this, QStringLiteral("RadioGroup2"), temperaturItems()};
    core::ChoiceList RadioGroup3{this, QStringLiteral("RadioGroup3"), reinigungItems()};
    core::ChoiceList RadioGroup4{
        this, QStringLiteral("RadioGroup4"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Label QsSLabel{this, QStringLiteral("QsSLabel")};
    // Label31 holds the nominal size and Label32 the sludge trap content of the detailed page.
    // Button9 requires Label31 to be non-empty.
    core::Label Label31{this, QStringLiteral("Label31")};
    core::Label Label32{this, QStringLiteral("Label32")};
    core::Button Button8{this, QStringLiteral("Button8"), QStringLiteral("Berechnen")};
    core::Button Button9{this, QStringLiteral("Button9"), QStringLiteral("OK")};
    core::Button Button7{this, QStringLiteral("Button7"), QStringLiteral("Abbrechen")};

    // Captions of the factor choices, shared by the three pages.
    static QString dichteCaption() { return QStringLiteral("Dichtefaktor Fd"); }
    static QString temperaturCaption() { return QStringLiteral("Temperatur - Erschwernissfaktor Ft"); }
    static QString reinigungCaption()
    {
        return QStringLiteral("Reinigungsmittelanwendung - Erschwernissfaktor Fr");
    }

    // The three calculations; false when a check stopped them (the previous results stay).
    bool Button2Click();
    bool Button4Click();
    bool Button8Click();
    // The page of the kind of business chosen in the main window (its list index); none for -1.
    void showBusinessKind(int index);
    // Calculate, then assess and close; the project loader calls these too.
    void Button1Click();
    void Button3Click();
    void Button9Click();
    // Close without assessing: Button5Click serves Button5 and Button7.
    void Button5Click() { close(); }
    void Button6Click() { close(); }
    // Gives the main window's kind of business this window's item; the project loader re-runs it.
    void AnwendungsfalleditChange();

private:
    // Only its BetreiberBetriebComboBox is written, by AnwendungsfalleditChange.
    areas::Projektkopf &m_kopf;
    // Opened modally by bestaetige unless a project is loading.
    TBemessung2Form &m_questions;
    // Builds the hour items "1" to "24" shared by both hour lists.
    static QStringList stunden();
    static QStringList dichteItems();
    static QStringList temperaturItems();
    static QStringList reinigungItems();

    void VEditChange();
    void MpEditChange();
    void VkEditChange();
    void mkeditChange();
    // Disables the other field of a quantity pair once this one holds a positive amount.
    static void sperreGegenfeld(int wert, core::TextField &gegenfeld, core::Label &gegenLabel);
    // Applies a calculation's outcome; a missing input leaves labels and state as they were.
    // The way from the flow to the size, so the inspector can follow the method.
    static QString rechenweg(const inspection::SizingState &state);
    // Returns true only when a nominal size was found. NenngroesseZuGross still takes over the
    // state and the way of calculation, but empties the size and volume labels.
    bool uebernehme(const calc::SizingResult &result, core::Label &qsLabel, core::Label &nsLabel,
                    core::Label &volumenLabel);
    // Does nothing unless berechnet is true. Otherwise it assesses the sizing, updates the
    // overview lines and assessment slots, marks the area done and closes.
    void bestaetige(bool berechnet);
};

} // namespace calc
