#pragma once

#include "masterdata/namedrows.h"

#include <QString>

#include <optional>
#include <vector>

namespace masterdata {

// A client ("Daten") or operator ("Daten2") row.
struct Company {
    qint64 id = 0;
    QString Firma, Name, Strasse, PLZ, Stadt, Telefon;
};

// The client, operator and location database. Every call opens the file, creates
// missing tables and closes it again; a change runs in one transaction. Errors
// throw DatabaseError.
class ClientDatabase {
public:
    explicit ClientDatabase(QString path)
        : m_path(std::move(path))
    {}
    const QString &path() const { return m_path; }

    // Creates what is missing of the three tables and their indexes.
    void ensureSchema() const;

    std::vector<NamedRow> clients() const;
    std::optional<Company> client(qint64 id) const;
    std::optional<qint64> clientByName(const QString &firma) const;
    std::vector<NamedRow> operatorsOf(qint64 clientId) const;
    std::optional<Company> operatorRow(qint64 id) const;
    std::optional<qint64> operatorByName(qint64 clientId, const QString &firma) const;
    std::vector<NamedRow> locationsOfClient(qint64 clientId) const;
    std::vector<NamedRow> locationsOfOperator(qint64 operatorId) const;
    std::optional<QString> location(qint64 id) const;

    qint64 addClient(const Company &client) const;
    qint64 addOperator(qint64 clientId, const Company &op) const;
    qint64 addClientLocation(qint64 clientId, const QString &standort) const;
    qint64 addOperatorLocation(qint64 operatorId, const QString &standort) const;

    // The client with all its operators and every location of either.
    void deleteClient(qint64 id) const;
    // The operator with its locations.
    void deleteOperator(qint64 id) const;
    void deleteLocation(qint64 id) const;

    struct ImportCount {
        int clients = 0, operators = 0, locations = 0;
    };
    // Semicolon-separated UTF-8 text with a header row: one line per client, operator and location.
    QByteArray exportCsv() const;
    // Adds what the text holds and the database does not; all or nothing.
    ImportCount importCsv(const QByteArray &csv) const;

private:
    QString m_path;
};

} // namespace masterdata
