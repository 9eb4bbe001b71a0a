#pragma once

#include "inspection/inspectionform.h"

namespace documents {

// The report dialog: template, inspector, next inspection, deadline proposal, attachments.
class TDrucken : public inspection::InspectionForm {
public:
    // `setAlsoSavePdf` keeps the one "zusätzlich als PDF speichern" setting, which the main
    // window's menu shows too.
    // `writeReport` makes the report from the chosen template.
    TDrucken(core::Ui &ui, inspection::Inspection &state, std::function<void(bool)> setAlsoSavePdf,
             std::function<void()> writeReport);

    core::ChoiceList ComboBox1{this, QStringLiteral("ComboBox1")};
    core::ChoiceList ComboBox2{this, QStringLiteral("ComboBox2"), {}, true};
    core::ChoiceList ComboBox3{this, QStringLiteral("ComboBox3"), {}, true};
    core::ChoiceList BefristungComboBox{this,
                                        QStringLiteral("BefristungComboBox"),
                                        {QStringLiteral("keine Mängel"), QStringLiteral("sofort"),
                                         QStringLiteral("1 Monat"), QStringLiteral("2 Monate"),
                                         QStringLiteral("3 Monate"), QStringLiteral("6 Monate"),
                                         QStringLiteral("max. 5 Jahre")},
                                        true};
    core::CheckBox StillegenCheckBox{this, QStringLiteral("StillegenCheckBox"),
                                     QStringLiteral("sofortige Stillegung erforderlich")};
    core::CheckBox BedenkenCheckBox{this, QStringLiteral("BedenkenCheckBox"),
                                    QStringLiteral("Weiterbetrieb möglich"), true};
    core::CheckBox PlanCheckBox{this, QStringLiteral("PlanCheckBox"),
                                QStringLiteral("Entwässerungsplan/-Skizze"), true};
    core::CheckBox FotoCheckBox{this, QStringLiteral("FotoCheckBox"),
                                QStringLiteral("Fotodokumentation der Mängel"), true};
    core::CheckBox BemessungCheckBox{this, QStringLiteral("BemessungCheckBox"),
                                     QStringLiteral("Bemessung von Abscheider und Schlammfang"), true};
    core::CheckBox FotoAnlageCheckBox{this, QStringLiteral("FotoAnlageCheckBox"),
                                      QStringLiteral("Fotodokumentation der Anlage"), true};
    core::CheckBox ProtokolleCheckbox{this, QStringLiteral("ProtokolleCheckbox"),
                                      QStringLiteral("Dichtheitsprüfprotokolle"), true};
    core::CheckBox FachkundeCheckBox{this, QStringLiteral("FachkundeCheckBox"),
                                     QStringLiteral("Fachkundenachweis des Prüfers"), true};
    core::CheckBox KalibrierCheckBox{this, QStringLiteral("KalibrierCheckBox"),
                                     QStringLiteral("Kalibrierzertifikat des Messinstruments"), true};
    core::CheckBox PdfCheckBox{this, QStringLiteral("PdfCheckBox"),
                               QStringLiteral("zusätzlich als PDF speichern")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Prüfbericht erzeugen")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Abbrechen")};

    // The report template's file name, set by the generate button and kept for the program run.
    QString Berichtsvorlage;

    void Button1Click();

    // The template and inspector lists, each with its first entry chosen.
    void showChoices(const QStringList &templateNames, const QStringList &inspectors);

private:
    std::function<void()> m_writeReport;
};

} // namespace documents
