/*
 * Assesses the maintenance and disposal answers into Wartung assessment slots 0 to 8. Each answer
 * group's click handler calls assessSlot() for its slot, either with a deficiency class and
 * deadline or with zeros. Some handlers first set a dependent group and then run its handler, so
 * dependent slots stay in step. OK demands nine answers, then derives the overall maintenance
 * class from the Wartung slots and marks the area done in the overview.
 */
#include "areas/wartungform.h"

namespace areas {

namespace {
// Indices of the answers in the yes/no groups: the first choice is yes, the second no.
constexpr int Ja = 0;
constexpr int Nein = 1;
} // namespace

TWartungform::TWartungform(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TWartungform"),
                                 QStringLiteral("Wartung & Entsorgung"))
{
    RadioGroup1.setLabel(QStringLiteral("Die Eigenkontrolle wird frist- und fachgerecht durchgeführt:"));
    RadioGroup2.setLabel(
        QStringLiteral("Die Wartung wird fachgerecht durchgeführt und im Betriebstagebuch dokumentiert:"));
    WartungRadioGroup.setLabel(
        QStringLiteral("Die Durchführung der Eigenkontrolle wird im Betriebstagebuch dokumentiert:"));
    SachkundeRadioGroup.setLabel(QStringLiteral("Der Sachkundenachweis des Verantwortlichen liegt vor:"));
    RadioGroup3.setLabel(QStringLiteral("Entsorgung erfolgt durch zugelassenen Entsorger"));
    EntsorgungsTurnusRadioGroup.setLabel(
        QStringLiteral("Die Entnahme/Entsorgung wird mind. einmal im Monat durchgeführt"));
    RadioGroup4.setLabel(
        QStringLiteral("Die Entsorgung wird gem. behördl. festgelegten Intervall durchgeführt"));
    RadioGroup5.setLabel(QStringLiteral("Erzeugernummer vorhanden und im Nachweisverfahren eingesetzt"));
    EntsorgungsnachweisRadioGroup.setLabel(
        QStringLiteral("Die erforderlichen Nachweise sind im Betriebstagebuch dokumentiert"));
    ComboBox1.setLabel(QStringLiteral("festgelegter Wartungsintervall beträgt:"));
    EntsorgungsturnusEdit.setLabel(QStringLiteral("Intervall beträgt:"));
    EntsorgungRadioGroup.setLabel(QStringLiteral("Entsorgung erfolgt über:"));
    BemerkungLabel.setLabel(QStringLiteral("Bemerkungen:"));
    LabeledEdit1.setLabel(QStringLiteral("Bemerkungen:"));

    ComboBox1.setIndex(0);
    EntsorgungsturnusEdit.setIndex(1);
    EntsorgungRadioGroup.setIndex(0);

    RadioGroup1.onClick = [this] { RadioGroup1Click(); };
    ComboBox1.onChange = [this] { RadioGroup1Click(); };
    RadioGroup2.onClick = [this] { RadioGroup2Click(); };
    WartungRadioGroup.onClick = [this] { WartungRadioGroupClick(); };
    SachkundeRadioGroup.onClick = [this] { SachkundeRadioGroupClick(); };
    RadioGroup3.onClick = [this] { RadioGroup3Click(); };
    EntsorgungsTurnusRadioGroup.onClick = [this] { EntsorgungsTurnusRadioGroupClick(); };
    RadioGroup4.onClick = [this] { RadioGroup4Click(); };
    RadioGroup5.onClick = [this] { RadioGroup5Click(); };
    EntsorgungRadioGroup.onClick = [this] { EntsorgungRadioGroupClick(); };
    EntsorgungsnachweisRadioGroup.onClick = [this] { EntsorgungsnachweisRadioGroupClick(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

void TWartungform::assessSlot(int slot, core::Label &label, bool deficient, int klasse, int frist)
{
    // slot indexes assessments.Wartung directly; the handlers pass 0 to 8.
    inspection::Bewertung &b = inspection().assessments.Wartung[static_cast<std::size_t>(slot)];
    // A deficient answer records klasse and frist; any other answer reassesses the slot with
    // zeros, so a changed answer overwrites the earlier values.
    if (deficient)
        assess(inspection().context, b, label, klasse, frist);
    else
        assess(inspection().context, b, label, 0, 0);
}

void TWartungform::RadioGroup1Click()
{
    const bool nein = RadioGroup1.index() == Nein;
    // The documentation answer follows the self-check answer, and WartungRadioGroupClick below
    // reassesses slot 2 to match; ComboBox1's onChange also lands here.
    WartungRadioGroup.setIndex(nein ? Nein : Ja);
    assessSlot(0, Label2, nein, 1, 2);
    WartungRadioGroupClick();
}

void TWartungform::RadioGroup2Click()
{
    assessSlot(1, Label7, RadioGroup2.index() == Nein, 1, 2);
}

void TWartungform::WartungRadioGroupClick()
{
    // Using >= Nein counts every choice from the second on as deficient.
    assessSlot(2, Label3, WartungRadioGroup.index() >= Nein, 1, 2);
}

void TWartungform::SachkundeRadioGroupClick()
{
    assessSlot(3, Label4, SachkundeRadioGroup.index() == Nein, 1, 2);
}

void TWartungform::RadioGroup3Click()
{
    // Slots 4 to 6 use class 2 with deadline 1, slots 0 to 3 and 7 use class 1 with deadline 2,
    // and slot 8 uses class 1 with deadline 1.
    assessSlot(4, Label6, RadioGroup3.index() == Nein, 2, 1);
}

void TWartungform::EntsorgungsTurnusRadioGroupClick()
{
    const bool notMonthly = EntsorgungsTurnusRadioGroup.index() >= Nein;
    // Example: answering "not monthly" sets RadioGroup4 to no and marks slot 5 deficient, and
    // through RadioGroup4Click it marks slot 6 as well. If the user then answers RadioGroup4 yes,
    // RadioGroup4Click reassesses slots 5 and 6 with zeros.
    RadioGroup4.setIndex(notMonthly ? Nein : Ja);
    assessSlot(5, Label8, notMonthly, 2, 1);
    RadioGroup4Click();
}

void TWartungform::RadioGroup4Click()
{
    // Less often than monthly is fine when the authority set that interval.
    if (EntsorgungsTurnusRadioGroup.index() == Nein && RadioGroup4.index() == Ja)
        assessSlot(5, Label8, false, 0, 0);
    // Runs after the override, so slot 6 always follows the current RadioGroup4 answer.
    assessSlot(6, Label9, RadioGroup4.index() >= Nein, 2, 1);
}

void TWartungform::RadioGroup5Click()
{
    assessSlot(7, Label10, RadioGroup5.index() == Nein, 1, 2);
}

void TWartungform::EntsorgungsnachweisRadioGroupClick()
{
    assessSlot(8, Label11, EntsorgungsnachweisRadioGroup.index() >= Nein, 1, 1);
}

void TWartungform::OKButtonClick()
{
    // All nine listed groups must be answered. RadioGroup4 is not among them;
    // EntsorgungsTurnusRadioGroupClick sets it whenever the turnus group is clicked.
    if (!allAnswered(ui(),
                     {
                         {&RadioGroup1, "Eingabe erforderlich:  ...!"},
                         {&RadioGroup2, "Eingabe erforderlich: ...!"},
                         {&WartungRadioGroup, "Eingabe erforderlich: ...!"},
                         {&SachkundeRadioGroup, "Eingabe erforderlich: Sachkundenachweis...!"},
                         {&RadioGroup3, "Eingabe erforderlich: ...!"},
                         {&EntsorgungRadioGroup, "Eingabe erforderlich: Entsorgung...!"},
                         {&EntsorgungsTurnusRadioGroup, "Eingabe erforderlich: Entsorgungsturnus...!"},
                         {&RadioGroup5, "Eingabe erforderlich: ...!"},
                         {&EntsorgungsnachweisRadioGroup, "Eingabe erforderlich: Entsorgungsnachweis...!"},
                     }))
        return;
    inspection::Assessments &a = inspection().assessments;
    // Computed from the whole Wartung array, so slots not clicked in this session still count with
    // their stored values.
    a.GesamtklasseWartung = inspection::gesamtklasse(a.Wartung);
    inspection().overview.setOverallClass(inspection::Overview::Line::Wartung, a.GesamtklasseWartung);
    // Marked done only after the checks pass; Abbrechen closes without touching the overview.
    inspection().overview.setDone(inspection::Overview::Area::Wartung);
    close();
}

} // namespace areas
