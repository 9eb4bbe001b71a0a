/*
 * Declares the main window's header form as named controls grouped into client, operator, location
 * and date, inspection order and rules, and remarks, plus the open and save dialog settings of the
 * project commands. Each control is built with this form and an object name in declaration order,
 * so all of them exist before the constructor body labels them. mainCaption() feeds both the base
 * form's caption and showProjectName(). The starting Standortedit text is the string that
 * StandorteditEnter() looks for.
 */
#pragma once

#include "inspection/inspectionform.h"

namespace areas {

// The main window's inspection data: client, operator, location and date, what was
// inspected under which rules and why, the kind of business and the remarks. The
// project file, the documents and the client database read and write it; the main
// window adds its overview, button bar and menu.
class Projektkopf : public inspection::InspectionForm {
public:
    Projektkopf(core::Ui &ui, inspection::Inspection &inspection);

    static QString mainCaption()
    {
        // Static, so the constructor can call it in the base-class initializer before the form's
        // members exist.
        return QStringLiteral("Sepiro 4040 - Generalinspektion nach DIN 4040-100");
    }

    // ---- Client
    core::TextField AuftraggeberFirmaEdit{this, QStringLiteral("AuftraggeberFirmaEdit")};
    core::TextField AuftraggeberAnsprechpartnerEdit{this, QStringLiteral("AuftraggeberAnsprechpartnerEdit")};
    core::TextField AuftraggeberStrasseEdit{this, QStringLiteral("AuftraggeberStrasseEdit")};
    core::TextField AuftraggeberPLZEdit{this, QStringLiteral("AuftraggeberPLZEdit")};
    core::TextField AuftraggeberOrtEdit{this, QStringLiteral("AuftraggeberOrtEdit")};
    core::TextField AuftraggeberTelefonEdit{this, QStringLiteral("AuftraggeberTelefonEdit")};
    // The object name spells Prüfung with ü while the member name does not; anything looking the
    // control up by object name must use the ü spelling.
    core::TextField PruefunganwesendEdit{this, QStringLiteral("PrüfunganwesendEdit")};
    core::Button Button3{this, QStringLiteral("Button3")};
    core::Button Button2{this, QStringLiteral("Button2")};

    // ---- Operator
    core::TextField BetreiberFirmaEdit{this, QStringLiteral("BetreiberFirmaEdit")};
    core::TextField BetreiberAnsprechpartnerEdit{this, QStringLiteral("BetreiberAnsprechpartnerEdit")};
    core::TextField BetreiberStrasseEdit{this, QStringLiteral("BetreiberStrasseEdit")};
    core::TextField BetreiberPLZEdit{this, QStringLiteral("BetreiberPLZEdit")};
    core::TextField BetreiberOrtEdit{this, QStringLiteral("BetreiberOrtEdit")};
    core::TextField BetreiberTelefonEdit{this, QStringLiteral("BetreiberTelefonEdit")};
    core::Button Button4{this, QStringLiteral("Button4")};

    // ---- Location and date
    core::Panel StandortPanel{this, QStringLiteral("StandortPanel")};
    core::DatePicker DatumEdit{this, QStringLiteral("DatumEdit")};
    // This starting text is the exact string StandorteditEnter() compares against.
    core::TextField Standortedit{this, QStringLiteral("Standortedit"),
                                 QStringLiteral("z.B.: Wareneingang - Fleischerei")};
    // Report numbers start at "01".
    core::TextField Berichtnummeredit{this, QStringLiteral("Berichtnummeredit"), QStringLiteral("01")};
    core::Button Button5{this, QStringLiteral("Button5")};

    // ---- Inspection order, rules, reason, kind of business, remarks
    core::Panel PruefauftragPanel{this, QStringLiteral("PruefauftragPanel"), QStringLiteral("Prüfauftrag")};
    core::CheckBox TechnischePruefungCheckBox{this, QStringLiteral("TechnischePruefungCheckBox"),
                                              QStringLiteral("Technische Prüfung")};
    core::CheckBox OrdnungspruefungCheckBox{this, QStringLiteral("OrdnungspruefungCheckBox"),
                                            QStringLiteral("Ordnungsprüfung")};
    core::CheckBox TeilpruefungCheckBox{this, QStringLiteral("TeilpruefungCheckBox"),
                                        QStringLiteral("Teilprüfung")};
    core::Panel VorschriftPanel{this, QStringLiteral("VorschriftPanel"), QStringLiteral("Prüfvorschrift")};
    core::CheckBox Vorschrift100{this, QStringLiteral("Vorschrift100"),
                                 QStringLiteral("DIN 4040-100 mit DIN EN 1825 -1 und 2"), true};
    core::CheckBox Vorschrift1610{this, QStringLiteral("Vorschrift1610"), QStringLiteral("DIN EN 1610")};
    core::CheckBox VorschriftM143{this, QStringLiteral("VorschriftM143"), QStringLiteral("ATV-M 143-6")};
    core::CheckedTextField VorschriftSonstige{this, QStringLiteral("VorschriftSonstige"),
                                              QStringLiteral("Sonstige")};
    core::Panel PruefanlassPanel{this, QStringLiteral("PruefanlassPanel"),
                                 QStringLiteral("Prüfanlass / Prüfgrund")};
    // Four reasons; the constructor preselects index 0.
    core::ChoiceList PruefungskriterienRadioGroup{
        this,
        QStringLiteral("PruefungskriterienRadioGroup"),
        {QStringLiteral("Prüfung vor Inbetriebnahme (Abnahme nach Neubau/Sanierung)"),
         QStringLiteral("Wiederkehrende Prüfung"), QStringLiteral("Nachprüfung"),
         QStringLiteral("Prüfung bestehender Anlagen")}};
    core::Panel BetriebPanel{this, QStringLiteral("BetriebPanel"), QStringLiteral("Art des Betriebes")};
    core::ChoiceList BetreiberBetriebComboBox{this, QStringLiteral("BetreiberBetriebComboBox"), {}, true};
    core::Label HinweiseLabel{this, QStringLiteral("HinweiseLabel"),
                              QStringLiteral("Hinweise und Bemerkungen zur Anlage")};
    // The constructor caps it at 250 characters.
    core::Memo HinweiseMemo{this, QStringLiteral("HinweiseMemo")};
    // The constructor hides it.
    core::Label Label28{this, QStringLiteral("Label28"), QStringLiteral("Prüftermin in 5 Jahren")};
    // ---- File dialogs of the project commands (filter in "Name|*.ext" form)
    struct FileDialog {
        QString title;
        QString filter;
        // True only for SaveDialog1.
        bool confirmOverwrite;
    };
    // Open and save share the *.fai filter; only the save dialog has a title and sets
    // confirmOverwrite.
    const FileDialog OpenDialog1{QString(), QStringLiteral("Sepiro4040 Dateien|*.fai"), false};
    const FileDialog SaveDialog1{QStringLiteral("Anlage Speichern"),
                                 QStringLiteral("Sepiro4040 Dateien|*.fai"), true};

    // Clears the location's example text when the field is entered.
    void StandorteditEnter();
    // The caption names the open project file.
    void showProjectName(const QString &fileName);
};

} // namespace areas
