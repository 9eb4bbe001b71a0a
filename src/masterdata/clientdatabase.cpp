/*
 * Stores clients in table Daten, operators in Daten2 (linked by Auftraggeber_ID) and locations in
 * Daten3. Each location row is linked to a client through Auftraggeber_ID or to an operator
 * through Betreiber_ID. Every public method opens the file anew through Open, which first creates
 * any missing tables, so each call works on a new or empty file. Single inserts and the whole CSV
 * import each run in one transaction. The import throws on the first bad record, before commit.
 * Export lists each client, then its locations, then its operators, each operator followed by its
 * locations, so a re-import finds every owner above its rows.
 */
#include "masterdata/clientdatabase.h"

#include "masterdata/csv.h"
#include "masterdata/sqlitedb.h"

namespace masterdata {

namespace {

// The tables as the Windows installations create them, so files move both ways.
void createMissingTables(Database &db)
{
    // Each table is checked on its own, so a file with only some of them gets the rest. When all
    // three exist, no transaction is opened.
    const bool clients = db.hasTable("Daten");
    const bool operators = db.hasTable("Daten2");
    const bool locations = db.hasTable("Daten3");
    if (clients && operators && locations)
        return;
    Transaction transaction(db);
    if (!clients) {
        db.exec("CREATE TABLE Daten ([ID] INTEGER PRIMARY KEY,[Firma] VARCHAR (255),"
                "[Name] VARCHAR (255),[Strasse] VARCHAR (255), [PLZ] VARCHAR (255), [Stadt] VARCHAR (255),"
                "[Telefon]VARCHAR (255));");
        // The Firma indexes serve the lookups by name in clientByName, operatorByName and the
        // import.
        db.exec("CREATE INDEX AuftraggeberFirma ON [Daten]([Firma]);");
    }
    if (!operators) {
        db.exec("CREATE TABLE Daten2 ([ID] INTEGER PRIMARY KEY,[Firma] VARCHAR (255),"
                "[Name] VARCHAR (255),[Strasse] VARCHAR (255), [PLZ] VARCHAR (255), [Stadt] VARCHAR (255),"
                "[Telefon]VARCHAR (255), [Auftraggeber_ID] INTEGER NULL);");
        db.exec("CREATE INDEX BetreiberFirma ON [Daten2]([Firma]);");
    }
    // Both owner columns are nullable. The inserts below fill exactly one of them per location.
    if (!locations)
        db.exec("CREATE TABLE Daten3 ([ID] INTEGER PRIMARY KEY,[Standort] VARCHAR (255),"
                "[Auftraggeber_ID] INTEGER NULL,[Betreiber_ID] INTEGER NULL);");
    transaction.commit();
}

// Constructing it opens the file and ensures the tables. Each public method holds one Open for its
// whole duration.
struct Open {
    explicit Open(const QString &path)
        : db(path)
    {
        createMissingTables(db);
    }
    Database db;
};

// Reads only the first row and returns nullopt when there is none. The SQL must select ID, Firma,
// Name, Strasse, PLZ, Stadt, Telefon in that order.
std::optional<Company> company(Database &db, const char *sql, qint64 id)
{
    Statement query = db.prepare(sql);
    query.bind(1, id);
    if (!query.step())
        return std::nullopt;
    return Company{query.integer(0), query.text(1), query.text(2), query.text(3),
                   query.text(4),    query.text(5), query.text(6)};
}

void bindCompany(Statement &insert, const Company &c)
{
    // Parameters 1 to 6 follow the column lists of both INSERTs. ID is left out, so the INTEGER
    // PRIMARY KEY assigns it.
    insert.bind(1, c.Firma)
        .bind(2, c.Name)
        .bind(3, c.Strasse)
        .bind(4, c.PLZ)
        .bind(5, c.Stadt)
        .bind(6, c.Telefon);
}

qint64 insertClient(Database &db, const Company &c)
{
    Statement insert =
        db.prepare("INSERT INTO Daten(Firma,Name,Strasse,PLZ, Stadt, Telefon) VALUES (?,?,?,?,?,?)");
    bindCompany(insert, c);
    insert.run();
    return db.lastInsertId();
}

qint64 insertOperator(Database &db, qint64 clientId, const Company &c)
{
    Statement insert = db.prepare(
        "INSERT INTO Daten2(Firma,Name,Strasse,PLZ, Stadt, Telefon, Auftraggeber_ID) VALUES (?,?,?,?,?,?,?)");
    bindCompany(insert, c);
    insert.bind(7, clientId).run();
    return db.lastInsertId();
}

// The given SQL chooses the owner column. Both constants below take Standort as parameter 1 and
// the owner key as parameter 2.
qint64 insertLocation(Database &db, const char *ownerColumnSql, qint64 owner, const QString &standort)
{
    Statement insert = db.prepare(ownerColumnSql);
    insert.bind(1, standort).bind(2, owner).run();
    return db.lastInsertId();
}

constexpr const char *ClientLocationInsert = "INSERT INTO Daten3(Standort,Auftraggeber_ID) VALUES (?,?)";
constexpr const char *OperatorLocationInsert = "INSERT INTO Daten3(Standort,Betreiber_ID) VALUES (?,?)";

const QStringList &csvHeader()
{
    // Nine columns: 0 is the kind, 1 to 6 the company fields, 7 the owning client's Firma and 8
    // the owning operator's Firma. The same list describes both the exported and the imported
    // file.
    static const QStringList header = {
        QStringLiteral("Art"),     QStringLiteral("Firma"),        QStringLiteral("Ansprechpartner"),
        QStringLiteral("Straße"),  QStringLiteral("PLZ"),          QStringLiteral("Ort"),
        QStringLiteral("Telefon"), QStringLiteral("Auftraggeber"), QStringLiteral("Betreiber")};
    return header;
}

} // namespace

void ClientDatabase::ensureSchema() const
{
    // Opening alone creates the missing tables.
    Open open(m_path);
}

std::vector<NamedRow> ClientDatabase::clients() const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, Firma FROM Daten");
}

std::optional<Company> ClientDatabase::client(qint64 id) const
{
    Open open(m_path);
    return company(open.db, "SELECT ID, Firma, Name, Strasse, PLZ, Stadt, Telefon FROM Daten WHERE ID=?", id);
}

std::optional<qint64> ClientDatabase::clientByName(const QString &firma) const
{
    Open open(m_path);
    // Firma is not unique in the schema. With duplicates, ORDER BY ID makes the oldest row win,
    // and the import uses the same rule.
    Statement query = open.db.prepare("SELECT ID FROM Daten WHERE Firma=? ORDER BY ID");
    query.bind(1, firma);
    return query.firstInteger();
}

std::vector<NamedRow> ClientDatabase::operatorsOf(qint64 clientId) const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, Firma FROM Daten2 WHERE Auftraggeber_ID=?", clientId);
}

std::optional<Company> ClientDatabase::operatorRow(qint64 id) const
{
    Open open(m_path);
    return company(open.db, "SELECT ID, Firma, Name, Strasse, PLZ, Stadt, Telefon FROM Daten2 WHERE ID=?",
                   id);
}

std::optional<qint64> ClientDatabase::operatorByName(qint64 clientId, const QString &firma) const
{
    Open open(m_path);
    Statement query =
        open.db.prepare("SELECT ID FROM Daten2 WHERE Auftraggeber_ID=? AND Firma=? ORDER BY ID");
    query.bind(1, clientId).bind(2, firma);
    return query.firstInteger();
}

std::vector<NamedRow> ClientDatabase::locationsOfClient(qint64 clientId) const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, Standort FROM Daten3 WHERE Auftraggeber_ID=?", clientId);
}

std::vector<NamedRow> ClientDatabase::locationsOfOperator(qint64 operatorId) const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, Standort FROM Daten3 WHERE Betreiber_ID=?", operatorId);
}

std::optional<QString> ClientDatabase::location(qint64 id) const
{
    Open open(m_path);
    Statement query = open.db.prepare("SELECT Standort FROM Daten3 WHERE ID=?");
    return query.bind(1, id).firstText();
}

qint64 ClientDatabase::addClient(const Company &client) const
{
    Open open(m_path);
    Transaction transaction(open.db);
    const qint64 id = insertClient(open.db, client);
    transaction.commit();
    return id;
}

qint64 ClientDatabase::addOperator(qint64 clientId, const Company &op) const
{
    Open open(m_path);
    Transaction transaction(open.db);
    const qint64 id = insertOperator(open.db, clientId, op);
    transaction.commit();
    return id;
}

qint64 ClientDatabase::addClientLocation(qint64 clientId, const QString &standort) const
{
    Open open(m_path);
    Transaction transaction(open.db);
    const qint64 id = insertLocation(open.db, ClientLocationInsert, clientId, standort);
    transaction.commit();
    return id;
}

qint64 ClientDatabase::addOperatorLocation(qint64 operatorId, const QString &standort) const
{
    Open open(m_path);
    Transaction transaction(open.db);
    const qint64 id = insertLocation(open.db, OperatorLocationInsert, operatorId, standort);
    transaction.commit();
    return id;
}

// Order matters: operator locations are deleted first, because the subquery needs the client's
// Daten2 rows to still exist. Then the client's own locations, its operators and finally the
// client itself are removed. Each statement has one parameter, bound to id.
void ClientDatabase::deleteClient(qint64 id) const
{
    Open open(m_path);
    open.db.execAll(
        {"DELETE FROM Daten3 WHERE Betreiber_ID IN (SELECT ID FROM Daten2 WHERE Auftraggeber_ID=?)",
         "DELETE FROM Daten3 WHERE Auftraggeber_ID=?", "DELETE FROM Daten2 WHERE Auftraggeber_ID=?",
         "DELETE FROM Daten WHERE ID=?"},
        id);
}

void ClientDatabase::deleteOperator(qint64 id) const
{
    Open open(m_path);
    // The operator's locations go first so that no Daten3 row keeps a Betreiber_ID without an
    // operator.
    open.db.execAll({"DELETE FROM Daten3 WHERE Betreiber_ID=?", "DELETE FROM Daten2 WHERE ID=?"}, id);
}

void ClientDatabase::deleteLocation(qint64 id) const
{
    Open open(m_path);
    open.db.execAll({"DELETE FROM Daten3 WHERE ID=?"}, id);
}

QByteArray ClientDatabase::exportCsv() const
{
    Open open(m_path);
    std::vector<QStringList> rows{csvHeader()};
    // Columns 1 to 6 of the query become Firma to Telefon. Column 7 names the owning client, and
    // column 8 stays empty for companies.
    const auto companyRow = [](const char *kind, Statement &q, const QString &owner) {
        return QStringList{QString::fromUtf8(kind),
                           q.text(1),
                           q.text(2),
                           q.text(3),
                           q.text(4),
                           q.text(5),
                           q.text(6),
                           owner,
                           QString()};
    };
    Statement clients =
        open.db.prepare("SELECT ID, Firma, Name, Strasse, PLZ, Stadt, Telefon FROM Daten ORDER BY ID");
    // Example: client A with location L1 and operator B with location L2 gives rows Auftraggeber
    // A; Standort L1 (A, no operator); Betreiber B (A); Standort L2 (A, B). A location's name goes
    // into the Firma column.
    while (clients.step()) {
        const qint64 clientId = clients.integer(0);
        const QString client = clients.text(1);
        rows.push_back(companyRow("Auftraggeber", clients, QString()));
        for (const NamedRow &location : namedRows(
                 open.db, "SELECT ID, Standort FROM Daten3 WHERE Auftraggeber_ID=? ORDER BY ID", clientId))
            rows.push_back({QStringLiteral("Standort"), location.name, {}, {}, {}, {}, {}, client, {}});
        Statement operators = open.db.prepare("SELECT ID, Firma, Name, Strasse, PLZ, Stadt, Telefon FROM "
                                              "Daten2 WHERE Auftraggeber_ID=? ORDER BY ID");
        operators.bind(1, clientId);
        while (operators.step()) {
            const QString op = operators.text(1);
            rows.push_back(companyRow("Betreiber", operators, client));
            for (const NamedRow &location :
                 namedRows(open.db, "SELECT ID, Standort FROM Daten3 WHERE Betreiber_ID=? ORDER BY ID",
                           operators.integer(0)))
                rows.push_back({QStringLiteral("Standort"), location.name, {}, {}, {}, {}, {}, client, op});
        }
    }
    return csv::format(rows);
}

ClientDatabase::ImportCount ClientDatabase::importCsv(const QByteArray &bytes) const
{
    // The file is parsed against the same header before the database is opened.
    const std::vector<QStringList> records = csv::records(bytes, csvHeader());
    Open open(m_path);
    Database &db = open.db;
    Transaction transaction(db);
    ImportCount count;
    // These lookups run inside the open transaction and see rows inserted by earlier records, so
    // an operator may refer to a client added above it in the file.
    const auto clientKey = [&db](const QString &firma) {
        Statement query = db.prepare("SELECT ID FROM Daten WHERE Firma=? ORDER BY ID");
        query.bind(1, firma);
        return query.firstInteger();
    };
    const auto operatorKey = [&db](qint64 clientId, const QString &firma) {
        Statement query = db.prepare("SELECT ID FROM Daten2 WHERE Auftraggeber_ID=? AND Firma=? ORDER BY ID");
        query.bind(1, clientId).bind(2, firma);
        return query.firstInteger();
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList &r = records[i];
        // Throws before commit, so no record is kept. The number is 1-based: the fourth record
        // reports "Datensatz 4".
        const auto fail = [i](const QString &what) {
            throw DatabaseError(
                QStringLiteral("Datensatz %1: %2 Es wurde nichts importiert.").arg(i + 1).arg(what));
        };
        // Every kind needs column 1. For a location, that column holds the location's name.
        if (r[1].isEmpty())
            fail(QStringLiteral("Die Spalte \"Firma\" ist leer."));
        const Company row{0, r[1], r[2], r[3], r[4], r[5], r[6]};
        // The kind is compared in lower case, so "Auftraggeber" and "AUFTRAGGEBER" both match.
        const QString kind = r[0].toLower();
        if (kind == u"auftraggeber") {
            // An existing client with this Firma is kept unchanged and not counted. The record's
            // other fields are ignored.
            if (!clientKey(row.Firma)) {
                insertClient(db, row);
                ++count.clients;
            }
            continue;
        }
        // Checked before the kind, so an unknown kind with an unknown client reports the client.
        const std::optional<qint64> client = clientKey(r[7]);
        if (!client)
            fail(QStringLiteral("Der Auftraggeber \"%1\" steht weder in der Datenbank noch weiter oben.")
                     .arg(r[7]));
        if (kind == u"betreiber") {
            if (!operatorKey(*client, row.Firma)) {
                insertOperator(db, *client, row);
                ++count.operators;
            }
        } else if (kind == u"standort") {
            std::optional<qint64> op;
            // An empty Betreiber column makes the location belong to the client.
            if (!r[8].isEmpty()) {
                op = operatorKey(*client, r[8]);
                if (!op)
                    fail(QStringLiteral("Der Betreiber \"%1\" steht weder in der Datenbank noch weiter oben.")
                             .arg(r[8]));
            }
            // A location already present for the same owner with exactly the same name is skipped
            // and not counted.
            Statement existing =
                db.prepare(op ? "SELECT ID FROM Daten3 WHERE Betreiber_ID=? AND Standort=?"
                              : "SELECT ID FROM Daten3 WHERE Auftraggeber_ID=? AND Standort=?");
            // The owner key is the operator's when one is named, otherwise the client's. The same
            // choice picks the insert statement below.
            existing.bind(1, op.value_or(*client)).bind(2, row.Firma);
            if (!existing.step()) {
                insertLocation(db, op ? OperatorLocationInsert : ClientLocationInsert, op.value_or(*client),
                               row.Firma);
                ++count.locations;
            }
        } else {
            fail(QStringLiteral("Die Art \"%1\" ist unbekannt (Auftraggeber, Betreiber oder Standort).")
                     .arg(r[0]));
        }
    }
    transaction.commit();
    return count;
}

} // namespace masterdata
