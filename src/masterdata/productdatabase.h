#pragma once

#include "masterdata/namedrows.h"

#include <QString>

#include <optional>
#include <vector>

namespace masterdata {

// The data of one nominal size; the PDF names are file names in the PDF folder.
struct SizeData {
    QString NS, DiBt, Schicht, Oel, DiBtPDF, InfoPDF;
};

struct Size {
    qint64 id = 0;
    SizeData data;
};

// Keys of what an addition found or created; 0 where nothing is.
struct ProductKeys {
    qint64 hersteller = 0;
    qint64 typ = 0;
    qint64 size = 0;
};

// The separator catalogue: manufacturers, their types and the nominal sizes of
// each type. Every call opens the file, creates missing tables and closes it;
// a change runs in one transaction. Errors throw DatabaseError.
class ProductDatabase {
public:
    explicit ProductDatabase(QString path)
        : m_path(std::move(path))
    {}
    const QString &path() const { return m_path; }

    void ensureSchema() const;

    std::vector<NamedRow> manufacturers() const;
    std::optional<qint64> manufacturerByName(const QString &name) const;
    std::optional<QString> manufacturer(qint64 id) const;
    std::vector<NamedRow> typesOf(qint64 herstellerId) const;
    std::optional<qint64> typeByName(qint64 herstellerId, const QString &name) const;
    std::optional<QString> type(qint64 id) const;
    // In the order they were added.
    std::vector<NamedRow> sizesOf(qint64 typId) const;
    std::optional<qint64> sizeByName(qint64 typId, const QString &ns) const;
    std::optional<Size> size(qint64 id) const;

    // Adds what is missing of manufacturer, type (when named) and size (when named).
    ProductKeys add(const QString &hersteller, const QString &typ, const SizeData &size) const;
    // Renames manufacturer and type and rewrites the size, where given.
    void change(qint64 herstellerId, const QString &hersteller, std::optional<qint64> typId,
                const QString &typ, std::optional<qint64> sizeId, const SizeData &size) const;

    // With every type and size of it.
    void deleteManufacturer(qint64 id) const;
    // With every size of it.
    void deleteType(qint64 id) const;
    void deleteSize(qint64 id) const;

    // One line per size (a type without sizes, a manufacturer without types get one line too).
    QByteArray exportCsv() const;
    // Adds the manufacturers, types and sizes the database does not hold; all or nothing.
    // Returns the number of sizes added.
    int importCsv(const QByteArray &csv) const;

private:
    QString m_path;
};

// The file name a size's PDF gets in the PDF folder: manufacturer_type_size_<suffix>.pdf,
// with every character a file name cannot hold on either system replaced.
QString pdfFileName(const QString &hersteller, const QString &typ, const QString &ns, const QString &suffix);

} // namespace masterdata
