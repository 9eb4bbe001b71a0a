/*
 * Lets the user browse three linked lists (clients, the shown client's operators, and the
 * locations of the shown operator or else of the shown client) and copy the selection into the
 * header fields of areas::Projektkopf. Each handler opens a fresh ClientDatabase through
 * database() inside guarded(ui(), ...). m_shownClient and m_shownOperator record whose rows the
 * second and third lists hold, so the delete handlers and showLocations can refill the right list.
 * FormShow resets this state on each opening. The three add methods, started from the main
 * window's buttons, read the header and insert rows that are found again by the client's and
 * operator's Firma names.
 */
#include "masterdata/auftraggebersqlform.h"

#include "areas/projektkopf.h"
#include "masterdata/guarded.h"

#include <QFileInfo>

#include <array>

namespace masterdata {

namespace {

using masterdata::Company;
using masterdata::guarded;

// Shared by sButton2Click and sButton1Click. NoClientRow is shared by the operator and location
// add methods when the header's client Firma has no row.
const QString NoClientChosen = QStringLiteral("Bitte wählen Sie zuerst einen Auftraggeber aus der Liste.");
const QString NoClientRow = QStringLiteral("Es existiert noch kein Datensatz mit dem obigen Auftraggeber");

// The six header fields of the client or of the operator, in the columns' order.
std::array<core::TextField *, 6> clientFields(areas::Projektkopf &f)
{
    return {&f.AuftraggeberFirmaEdit,   &f.AuftraggeberAnsprechpartnerEdit,
            &f.AuftraggeberStrasseEdit, &f.AuftraggeberPLZEdit,
            &f.AuftraggeberOrtEdit,     &f.AuftraggeberTelefonEdit};
}

// Same order as clientFields (0 Firma, 1 Ansprechpartner, 2 Straße, 3 PLZ, 4 Ort, 5 Telefon), so
// fromFields and toFields index both arrays the same way.
std::array<core::TextField *, 6> operatorFields(areas::Projektkopf &f)
{
    return {&f.BetreiberFirmaEdit,   &f.BetreiberAnsprechpartnerEdit,
            &f.BetreiberStrasseEdit, &f.BetreiberPLZEdit,
            &f.BetreiberOrtEdit,     &f.BetreiberTelefonEdit};
}

// The id is 0 because the row has no key yet; insertClient and insertOperator leave the ID column
// out, so the table assigns it.
Company fromFields(const std::array<core::TextField *, 6> &fields)
{
    return {0,
            fields[0]->text(),
            fields[1]->text(),
            fields[2]->text(),
            fields[3]->text(),
            fields[4]->text(),
            fields[5]->text()};
}

void toFields(const Company &c, const std::array<core::TextField *, 6> &fields)
{
    // Company member order matching the field arrays; Stadt fills the Ort field and Name fills
    // Ansprechpartner.
    const QString values[] = {c.Firma, c.Name, c.Strasse, c.PLZ, c.Stadt, c.Telefon};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(values[i]);
}

} // namespace

TAuftraggeberSQLForm::TAuftraggeberSQLForm(core::Ui &ui, inspection::Inspection &state,
                                           areas::Projektkopf &kopf)
    : inspection::InspectionForm(ui, state, QStringLiteral("TAuftraggeberSQLForm"),
                                 QStringLiteral("Auftraggeber Auswählen"))
    , m_kopf(kopf)
{
    // Labels are converted with fromUtf8 because some, such as "Straße", are not ASCII.
    const std::pair<core::Control *, const char *> labels[] = {
        {&ListBox1, "Auftraggeber Liste"},
        {&ListBox2, "Betreiber Liste"},
        {&ListBox3, "Anlagenstandort Liste"},
        {&Suche1Edit, "Suchen"},
        {&Suche2Edit, "Suchen"},
        {&Suche3Edit, "Suchen"},
        {&Label1, "Nr."},
        {&Label2, "Firma"},
        {&Label3, "Ansprechpartner"},
        {&Label4, "Straße"},
        {&Label5, "PLZ"},
        {&Label6, "Ort"},
        {&Label7, "Telefon"},
        {&Label13, "Straße"},
        {&Label14, "PLZ"},
        {&Label15, "Ort"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));
    HinweisLabel.setCaption(
        QStringLiteral("Neue Einträge fügen Sie im Hauptfenster mit den Schaltflächen neben "
                       "Auftraggeber, Betreiber und Anlagenstandort hinzu."));
    Suche1Edit.setHint(QStringLiteral("Auftraggeber suchen"));
    Suche2Edit.setHint(QStringLiteral("Betreiber suchen"));
    Suche3Edit.setHint(QStringLiteral("Standort suchen"));
    sButton5.setHint(QStringLiteral("Datenbank verlassen"));
    ImportButton.setHint(
        QStringLiteral("Auftraggeber, Betreiber und Standorte aus einer CSV-Datei hinzufügen"));
    ExportButton.setHint(
        QStringLiteral("Alle Auftraggeber, Betreiber und Standorte als CSV-Datei speichern"));
    // Both detail panels stay hidden until a click on a client or operator fills them.
    sPanel1.setVisible(false);
    sPanel2.setVisible(false);

    // ListBox3 gets no handler. A location's selection is only read when sButton2Click or
    // sButton3Click runs.
    ListBox1.onClick = [this] { ListBox1Click(); };
    ListBox2.onClick = [this] { ListBox2Click(); };
    sButton1.onClick = [this] { sButton1Click(); };
    sButton2.onClick = [this] { sButton2Click(); };
    sButton3.onClick = [this] { sButton3Click(); };
    sButton4.onClick = [this] { sButton4Click(); };
    sButton5.onClick = [this] { sButton5Click(); };
    ImportButton.onClick = [this] { ImportButtonClick(); };
    ExportButton.onClick = [this] { ExportButtonClick(); };
}

void TAuftraggeberSQLForm::FormShow()
{
    // Lists of an earlier visit would belong to a client no longer chosen.
    m_operators.clear();
    m_locations.clear();
    // Without these resets, a delete would make showLocations refill the list from a key belonging
    // to the earlier visit.
    m_shownClient.reset();
    m_shownOperator.reset();
    sPanel1.setVisible(false);
    sPanel2.setVisible(false);
    // The client list is reread on every opening, so rows added through the main window's add
    // buttons show up.
    showClients();
}

void TAuftraggeberSQLForm::showClients()
{
    guarded(ui(), [this] { m_clients.setRows(database().clients()); });
}

void TAuftraggeberSQLForm::showClientDetails(const Company &client)
{
    Label1.setCaption(QString::number(client.id));
    Label2.setCaption(client.Firma);
    Label3.setCaption(client.Name);
    Label4.setCaption(client.Strasse);
    Label5.setCaption(client.PLZ);
    Label6.setCaption(client.Stadt);
    Label7.setCaption(client.Telefon);
}

// With no selection the click does nothing, and the panels and lists keep their previous state.
void TAuftraggeberSQLForm::ListBox1Click()
{
    const std::optional<qint64> id = m_clients.selectedId();
    if (!id)
        return;
    sPanel1.setVisible(true);
    // The operator panel is hidden because it showed an operator of the previously chosen client.
    sPanel2.setVisible(false);
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        const std::optional<Company> client = db.client(*id);
        // m_shownOperator is reset together with the client change, so the third list shows the
        // client's own locations (Auftraggeber_ID) and not an operator's.
        m_shownClient = id;
        m_shownOperator.reset();
        // A missing row shows a default Company, which gives id "0" and empty captions, while the
        // lists still load for that id.
        showClientDetails(client.value_or(Company{}));
        m_operators.setRows(db.operatorsOf(*id));
        m_locations.setRows(db.locationsOfClient(*id));
    });
}

void TAuftraggeberSQLForm::ListBox2Click()
{
    const std::optional<qint64> id = m_operators.selectedId();
    if (!id)
        return;
    sPanel2.setVisible(true);
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        // The operator panel shows only street, PLZ and city. Selecting an operator switches the
        // third list to that operator's locations.
        const Company op = db.operatorRow(*id).value_or(Company{});
        Label13.setCaption(op.Strasse);
        Label14.setCaption(op.PLZ);
        Label15.setCaption(op.Stadt);
        m_shownOperator = id;
        m_locations.setRows(db.locationsOfOperator(*id));
    });
}

// Called only from inside the delete handlers' guarded blocks, after they have updated
// m_shownOperator. The operator takes precedence over the client.
void TAuftraggeberSQLForm::showLocations()
{
    const masterdata::ClientDatabase db = database();
    if (m_shownOperator)
        m_locations.setRows(db.locationsOfOperator(*m_shownOperator));
    else if (m_shownClient)
        m_locations.setRows(db.locationsOfClient(*m_shownClient));
    else
        m_locations.clear();
}

void TAuftraggeberSQLForm::sButton2Click()
{
    // Reads the current selection of all three lists, not m_shownClient or m_shownOperator.
    const std::optional<qint64> clientId = m_clients.selectedId();
    if (!clientId) {
        ui().message(NoClientChosen);
        return;
    }
    sPanel1.setVisible(true);
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        const std::optional<Company> client = db.client(*clientId);
        // If the client's row no longer exists, the user is told, the client list is reloaded and
        // the window stays open.
        if (!client) {
            ui().message(QStringLiteral("Dieser Auftraggeber steht nicht mehr in der Datenbank."));
            showClients();
            return;
        }
        // Operator and location are optional. Their header fields are left as they were when
        // nothing is selected in those lists.
        std::optional<Company> op;
        if (const std::optional<qint64> operatorId = m_operators.selectedId())
            op = db.operatorRow(*operatorId);
        std::optional<QString> location;
        if (const std::optional<qint64> locationId = m_locations.selectedId())
            location = db.location(*locationId);

        areas::Projektkopf &main = m_kopf;
        toFields(*client, clientFields(main));
        if (op)
            toFields(*op, operatorFields(main));
        if (location) {
            main.StandorteditEnter();
            main.Standortedit.setText(*location);
        }
        // The window closes only after the header has been filled.
        close();
    });
}

bool TAuftraggeberSQLForm::confirmed(const QString &question)
{
    // Any answer other than No counts as consent.
    return ui().question(question, {}, core::Buttons::YesNo) != core::Answer::No;
}

void TAuftraggeberSQLForm::sButton1Click()
{
    const std::optional<qint64> id = m_clients.selectedId();
    if (!id) {
        ui().message(NoClientChosen);
        return;
    }
    if (!confirmed(QStringLiteral("Aufraggeber wirklich löschen?")))
        return;
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        // deleteClient also removes the client's operators and all their locations. Both dependent
        // lists, both panels and both keys are therefore cleared before the client list is
        // reloaded.
        db.deleteClient(*id);
        m_shownClient.reset();
        m_shownOperator.reset();
        m_operators.clear();
        m_locations.clear();
        sPanel1.setVisible(false);
        sPanel2.setVisible(false);
        m_clients.setRows(db.clients());
    });
}

void TAuftraggeberSQLForm::sButton4Click()
{
    const std::optional<qint64> id = m_operators.selectedId();
    if (!id) {
        ui().message(QStringLiteral("Bitte wählen Sie zuerst einen Betreiber aus der Liste."));
        return;
    }
    if (!confirmed(QStringLiteral("Betreiber wirklich löschen?")))
        return;
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        db.deleteOperator(*id);
        // The reset must come before showLocations so that the locations fall back to the shown
        // client's list rather than the deleted operator's.
        m_shownOperator.reset();
        sPanel2.setVisible(false);
        if (m_shownClient)
            m_operators.setRows(db.operatorsOf(*m_shownClient));
        else
            m_operators.clear();
        showLocations();
    });
}

void TAuftraggeberSQLForm::sButton3Click()
{
    const std::optional<qint64> id = m_locations.selectedId();
    if (!id) {
        ui().message(QStringLiteral("Bitte wählen Sie zuerst einen Standort aus der Liste."));
        return;
    }
    if (!confirmed(QStringLiteral("Standort wirklich löschen?")))
        return;
    guarded(ui(), [&] {
        // showLocations then refills the list from whichever owner is still shown.
        database().deleteLocation(*id);
        showLocations();
    });
}

void TAuftraggeberSQLForm::ImportButtonClick()
{
    const masterdata::ClientDatabase db = database();
    // The file dialog starts in the database file's folder. The callback receives the chosen
    // file's content.
    masterdata::importCsvFile(ui(), QStringLiteral("Auftraggeber importieren"), QFileInfo(db.path()).path(),
                              [&](const QByteArray &content) {
                                  // The counts cover only newly inserted rows, because importCsv
                                  // skips rows that already exist. An invalid record throws, and
                                  // nothing is imported.
                                  const auto count = db.importCsv(content);
                                  ui().message(QStringLiteral("Hinzugefügt: %1 Auftraggeber, %2 Betreiber, "
                                                              "%3 Standorte.")
                                                   .arg(count.clients)
                                                   .arg(count.operators)
                                                   .arg(count.locations),
                                               {}, core::MessageKind::Information);
                                  // Only the client list is reloaded. The operator and location
                                  // lists keep what they showed before.
                                  m_clients.setRows(db.clients());
                              });
}

void TAuftraggeberSQLForm::ExportButtonClick()
{
    const masterdata::ClientDatabase db = database();
    QByteArray content;
    // The CSV is built inside guarded first. The save dialog appears only when guarded returns
    // true.
    if (guarded(ui(), [&] { content = db.exportCsv(); }))
        masterdata::exportCsvFile(ui(), QStringLiteral("Auftraggeber exportieren"),
                                  QFileInfo(db.path()).path(), content);
}

// ---- The main window's add buttons

void TAuftraggeberSQLForm::Datensatzerstellen()
{
    areas::Projektkopf &main = m_kopf;
    // An empty client name is rejected before the user is asked anything.
    if (main.AuftraggeberFirmaEdit.text().isEmpty()) {
        ui().message(QStringLiteral("Sie haben keinen Firmenname angegeben!"));
        return;
    }
    if (!confirmed(QStringLiteral("Soll der Auftraggeber der Datenbank hinzugefügt werden?")))
        return;
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        // Clients are refused when a row with exactly the same Firma exists, because the operator
        // and location add methods find the client by this name.
        if (db.clientByName(main.AuftraggeberFirmaEdit.text())) {
            ui().message(QStringLiteral("Ein Datensatz mit dieser Firmenbezeichnung existiert bereits!"));
            return;
        }
        // All six header fields are stored as typed, including empty ones.
        db.addClient(fromFields(clientFields(main)));
    });
}

void TAuftraggeberSQLForm::BetreiberDatensatzerstellen()
{
    areas::Projektkopf &main = m_kopf;
    if (main.BetreiberFirmaEdit.text().isEmpty()) {
        ui().message(QStringLiteral("Sie haben keinen Firmenname angegeben!"));
        return;
    }
    if (!confirmed(QStringLiteral("Soll der Betreiber dem Auftraggeber hinzugefügt werden?")))
        return;
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        // clientByName returns the lowest ID among clients with this Firma. The operator is
        // attached to that client.
        const std::optional<qint64> client = db.clientByName(main.AuftraggeberFirmaEdit.text());
        if (!client) {
            ui().message(NoClientRow);
            return;
        }
        db.addOperator(*client, fromFields(operatorFields(main)));
    });
}

void TAuftraggeberSQLForm::StandortDAtensatzerstellen()
{
    areas::Projektkopf &main = m_kopf;
    // StandorteditEnter runs before the location text is read, as in sButton2Click before the text
    // is set.
    main.StandorteditEnter();
    if (main.Standortedit.text().isEmpty()) {
        ui().message(QStringLiteral("Sie haben keinen Standort angegeben!"));
        return;
    }
    if (!confirmed(QStringLiteral(
            "Soll der Anlagenstandort dem Auftraggeber bzw. dem Betreiber hinzugefügt werden?")))
        return;
    guarded(ui(), [&] {
        const masterdata::ClientDatabase db = database();
        const std::optional<qint64> client = db.clientByName(main.AuftraggeberFirmaEdit.text());
        if (!client) {
            ui().message(NoClientRow);
            return;
        }
        const QString standort = main.Standortedit.text();
        // With no operator name in the header, the location belongs to the client. Otherwise it
        // belongs to the client's operator of that name, and nothing is inserted if there is no
        // such operator.
        if (main.BetreiberFirmaEdit.text().isEmpty()) {
            db.addClientLocation(*client, standort);
            return;
        }
        const std::optional<qint64> op = db.operatorByName(*client, main.BetreiberFirmaEdit.text());
        if (!op) {
            ui().message(QStringLiteral("Es existiert noch kein Datensatz mit dem obigen Betreiber"));
            return;
        }
        db.addOperatorLocation(*op, standort);
    });
}

} // namespace masterdata
