#pragma once

#include "inspection/inspectionform.h"
#include "masterdata/clientdatabase.h"
#include "masterdata/namedrows.h"

#include <optional>

namespace areas {
class Projektkopf;
}

namespace masterdata {

// The client database window: browses clients, their operators and locations,
// hands the chosen ones to the main window's header, deletes them, and adds what
// the header holds (the main window's add buttons).
class TAuftraggeberSQLForm : public inspection::InspectionForm {
public:
    // Fills and reads the client, operator and location of the main window's inspection data.
    TAuftraggeberSQLForm(core::Ui &ui, inspection::Inspection &state, areas::Projektkopf &kopf);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"), QStringLiteral("Auftraggeber Datenbank")};
    core::Label HinweisLabel{this, QStringLiteral("HinweisLabel")};
    core::TextField Suche1Edit{this, QStringLiteral("Suche1Edit")};
    core::ListBox ListBox1{this, QStringLiteral("ListBox1")};
    core::TextField Suche2Edit{this, QStringLiteral("Suche2Edit")};
    core::ListBox ListBox2{this, QStringLiteral("ListBox2")};
    core::TextField Suche3Edit{this, QStringLiteral("Suche3Edit")};
    core::ListBox ListBox3{this, QStringLiteral("ListBox3")};

    core::Panel sPanel1{this, QStringLiteral("sPanel1"), QStringLiteral("Auftraggeber")};
    core::Label Label1{this, QStringLiteral("Label1")};
    core::Label Label2{this, QStringLiteral("Label2")};
    core::Label Label3{this, QStringLiteral("Label3")};
    core::Label Label4{this, QStringLiteral("Label4")};
    core::Label Label5{this, QStringLiteral("Label5")};
    core::Label Label6{this, QStringLiteral("Label6")};
    core::Label Label7{this, QStringLiteral("Label7")};
    core::Panel sPanel2{this, QStringLiteral("sPanel2"), QStringLiteral("Betreiber")};
    core::Label Label13{this, QStringLiteral("Label13")};
    core::Label Label14{this, QStringLiteral("Label14")};
    core::Label Label15{this, QStringLiteral("Label15")};

    core::Button sButton1{this, QStringLiteral("sButton1"), QStringLiteral("Auftraggeber löschen")};
    core::Button sButton4{this, QStringLiteral("sButton4"), QStringLiteral("Betreiber löschen")};
    core::Button sButton3{this, QStringLiteral("sButton3"), QStringLiteral("Standort löschen")};
    core::Button ImportButton{this, QStringLiteral("ImportButton"), QStringLiteral("CSV importieren...")};
    core::Button ExportButton{this, QStringLiteral("ExportButton"), QStringLiteral("CSV exportieren...")};
    core::Button sButton2{this, QStringLiteral("sButton2"), QStringLiteral("Auswahl übernehmen")};
    core::Button sButton5{this, QStringLiteral("sButton5"), QStringLiteral("Schließen")};

    void ListBox1Click();
    void ListBox2Click();
    // Take over into the main window's header (also a double click on a client).
    void sButton2Click();
    void sButton1Click();
    void sButton4Click();
    void sButton3Click();
    void sButton5Click() { close(); }
    void ImportButtonClick();
    void ExportButtonClick();

    // The main window's add buttons: client, operator, location from the header.
    void Datensatzerstellen();
    void BetreiberDatensatzerstellen();
    void StandortDAtensatzerstellen();

    // The database file, set at start.
    QString DatabaseFile;
    masterdata::ClientDatabase database() const { return masterdata::ClientDatabase(DatabaseFile); }

protected:
    void FormShow() override;

private:
    areas::Projektkopf &m_kopf;
    void showClients();
    void showClientDetails(const masterdata::Company &client);
    // The locations of the chosen operator, else of the chosen client.
    void showLocations();
    bool confirmed(const QString &question);

    masterdata::FilteredList m_clients{ListBox1, Suche1Edit, true};
    masterdata::FilteredList m_operators{ListBox2, Suche2Edit, true};
    masterdata::FilteredList m_locations{ListBox3, Suche3Edit, true};
    // Whose operators and locations the lists show.
    std::optional<qint64> m_shownClient;
    std::optional<qint64> m_shownOperator;
};

} // namespace masterdata
