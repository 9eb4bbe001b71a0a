/*
 * Keeps a product catalogue in three tables: manufacturers, their type designations linked by
 * Hersteller_ID, and nominal sizes linked by Typ_ID that also carry Hersteller_ID. Each public
 * method builds an Open, which opens the file at m_path and creates any missing table before a
 * query runs. Changes run in a Transaction that is committed as the last step. addMissing is the
 * shared find-or-create walk down the three levels, used by both add and importCsv. exportCsv
 * writes the same eight columns that importCsv reads.
 */
#include "masterdata/productdatabase.h"

#include "masterdata/csv.h"
#include "masterdata/sqlitedb.h"

namespace masterdata {

namespace {

// The tables as the Windows installations create them, so files move both ways.
void createMissingTables(Database &db)
{
    const bool makers = db.hasTable("HerstellerDaten");
    const bool types = db.hasTable("TypenbezeichnungDaten");
    const bool sizes = db.hasTable("NSDaten");
    // When all three tables exist no transaction is opened, so the usual call costs three lookups.
    if (makers && types && sizes)
        return;
    Transaction transaction(db);
    if (!makers) {
        db.exec("CREATE TABLE HerstellerDaten ([ID] INTEGER PRIMARY KEY,[Hersteller] VARCHAR (255));");
        db.exec("CREATE INDEX HerstellerIndex ON [HerstellerDaten]([Hersteller]);");
    }
    if (!types) {
        db.exec("CREATE TABLE TypenbezeichnungDaten ([ID] INTEGER PRIMARY KEY,[Bezeichnung] VARCHAR (255),"
                "[Hersteller_ID] INTEGER NULL);");
        db.exec("CREATE INDEX TypenIndex ON [TypenbezeichnungDaten]([Bezeichnung]);");
    }
    if (!sizes)
        db.exec(
            "CREATE TABLE NSDaten ([ID] INTEGER PRIMARY KEY,[NS] VARCHAR (255),"
            "[DiBt] VARCHAR (255), [Schicht] VARCHAR (255), [Oel] VARCHAR (255), [DiBtPDF] VARCHAR (255), "
            "[InfoPDF] VARCHAR (255), [Hersteller_ID] INTEGER NULL, [Typ_ID] INTEGER NULL);");
    transaction.commit();
}

struct Open {
    explicit Open(const QString &path)
        : db(path)
    {
        // The tables are created in the constructor, so every method that holds an Open can query
        // all three.
        createMissingTables(db);
    }
    Database db;
};

// Parameter 1 is the owning key and parameter 2 the name. The schema does not keep names unique,
// so ORDER BY ID makes the oldest of several equal rows the answer.
std::optional<qint64> key(Database &db, const char *sql, qint64 owner, const QString &name)
{
    Statement query = db.prepare(sql);
    return query.bind(1, owner).bind(2, name).firstInteger();
}

std::optional<qint64> makerKey(Database &db, const QString &name)
{
    Statement query = db.prepare("SELECT ID FROM HerstellerDaten WHERE Hersteller=? ORDER BY ID");
    return query.bind(1, name).firstInteger();
}

std::optional<qint64> typeKey(Database &db, qint64 maker, const QString &name)
{
    return key(db, "SELECT ID FROM TypenbezeichnungDaten WHERE Hersteller_ID=? AND Bezeichnung=? ORDER BY ID",
               maker, name);
}

std::optional<qint64> sizeKey(Database &db, qint64 type, const QString &ns)
{
    return key(db, "SELECT ID FROM NSDaten WHERE Typ_ID=? AND NS=? ORDER BY ID", type, ns);
}

std::optional<QString> nameOf(Database &db, const char *sql, qint64 id)
{
    Statement query = db.prepare(sql);
    return query.bind(1, id).firstText();
}

void bindSize(Statement &s, const SizeData &d)
{
    // Binds parameters 1 to 6 in the column order every size statement uses; callers bind their
    // keys from 7 on.
    s.bind(1, d.NS).bind(2, d.DiBt).bind(3, d.Schicht).bind(4, d.Oel).bind(5, d.DiBtPDF).bind(6, d.InfoPDF);
}

// Adds what is missing; `addedSize` tells whether a size row was inserted.
ProductKeys addMissing(Database &db, const QString &hersteller, const QString &typ, const SizeData &size,
                       bool *addedSize = nullptr)
{
    // Each level is looked up before it is inserted, so running this twice with the same names
    // adds nothing the second time.
    ProductKeys keys;
    if (const auto found = makerKey(db, hersteller)) {
        keys.hersteller = *found;
    } else {
        Statement insert = db.prepare("INSERT INTO HerstellerDaten(Hersteller) VALUES (?)");
        insert.bind(1, hersteller).run();
        keys.hersteller = db.lastInsertId();
    }
    // An empty type ends the walk after the manufacturer, and an empty size ends it after the
    // type, leaving the lower keys at ProductKeys' defaults. This is how export rows for a
    // manufacturer without types, or a type without sizes, come back.
    if (typ.isEmpty())
        return keys;
    if (const auto found = typeKey(db, keys.hersteller, typ)) {
        keys.typ = *found;
    } else {
        Statement insert =
            db.prepare("INSERT INTO TypenbezeichnungDaten(Bezeichnung, Hersteller_ID) VALUES (?, ?)");
        insert.bind(1, typ).bind(2, keys.hersteller).run();
        keys.typ = db.lastInsertId();
    }
    if (size.NS.isEmpty())
        return keys;
    // A size found by name is kept as it is; the caller's other size fields are not written over
    // it.
    if (const auto found = sizeKey(db, keys.typ, size.NS)) {
        keys.size = *found;
        return keys;
    }
    Statement insert = db.prepare("INSERT INTO NSDaten(NS, DiBt, Schicht, Oel, DiBtPDF, InfoPDF, Typ_ID, "
                                  "Hersteller_ID) VALUES (?,?,?,?,?,?,?,?)");
    bindSize(insert, size);
    insert.bind(7, keys.typ).bind(8, keys.hersteller).run();
    keys.size = db.lastInsertId();
    // addedSize is only ever set to true, so the caller must start it at false.
    if (addedSize)
        *addedSize = true;
    return keys;
}

const QStringList &csvHeader()
{
    // The column order is the one exportCsv writes and importCsv reads by index 0 to 7.
    static const QStringList header = {
        QStringLiteral("Hersteller"),        QStringLiteral("Typenbezeichnung"),
        QStringLiteral("Nenngröße"),         QStringLiteral("DiBt-Zulassung"),
        QStringLiteral("Schichtdicke (mm)"), QStringLiteral("Fettspeicher (l)"),
        QStringLiteral("Zulassung PDF"),     QStringLiteral("Infoblatt PDF")};
    return header;
}

bool isPlainFileName(const QString &name)
{
    // An empty name passes, since empty PDF columns are allowed; "sub/x.pdf" and ".." do not.
    return !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
}

} // namespace

QString pdfFileName(const QString &hersteller, const QString &typ, const QString &ns, const QString &suffix)
{
    // For example "A/B", "T1", "100" and "Info" give "A-B_T1_100_Info.pdf". Control characters and
    // characters Windows forbids in file names all become '-'.
    QString name = hersteller + u'_' + typ + u'_' + ns + u'_' + suffix + QStringLiteral(".pdf");
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return name;
}

void ProductDatabase::ensureSchema() const
{
    Open open(m_path);
}

std::vector<NamedRow> ProductDatabase::manufacturers() const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, Hersteller FROM HerstellerDaten");
}

std::optional<qint64> ProductDatabase::manufacturerByName(const QString &name) const
{
    Open open(m_path);
    return makerKey(open.db, name);
}

std::optional<QString> ProductDatabase::manufacturer(qint64 id) const
{
    Open open(m_path);
    return nameOf(open.db, "SELECT Hersteller FROM HerstellerDaten WHERE ID=?", id);
}

std::vector<NamedRow> ProductDatabase::typesOf(qint64 herstellerId) const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, Bezeichnung FROM TypenbezeichnungDaten WHERE Hersteller_ID=?",
                     herstellerId);
}

std::optional<qint64> ProductDatabase::typeByName(qint64 herstellerId, const QString &name) const
{
    Open open(m_path);
    return typeKey(open.db, herstellerId, name);
}

std::optional<QString> ProductDatabase::type(qint64 id) const
{
    Open open(m_path);
    return nameOf(open.db, "SELECT Bezeichnung FROM TypenbezeichnungDaten WHERE ID=?", id);
}

std::vector<NamedRow> ProductDatabase::sizesOf(qint64 typId) const
{
    Open open(m_path);
    return namedRows(open.db, "SELECT ID, NS FROM NSDaten WHERE Typ_ID=? ORDER BY ID", typId);
}

std::optional<qint64> ProductDatabase::sizeByName(qint64 typId, const QString &ns) const
{
    Open open(m_path);
    return sizeKey(open.db, typId, ns);
}

std::optional<Size> ProductDatabase::size(qint64 id) const
{
    Open open(m_path);
    Statement query =
        open.db.prepare("SELECT NS, DiBt, Schicht, Oel, DiBtPDF, InfoPDF FROM NSDaten WHERE ID=?");
    query.bind(1, id);
    // No row with that key gives nullopt.
    if (!query.step())
        return std::nullopt;
    return Size{id,
                {query.text(0), query.text(1), query.text(2), query.text(3), query.text(4), query.text(5)}};
}

ProductKeys ProductDatabase::add(const QString &hersteller, const QString &typ, const SizeData &size) const
{
    Open open(m_path);
    Transaction transaction(open.db);
    const ProductKeys keys = addMissing(open.db, hersteller, typ, size);
    transaction.commit();
    return keys;
}

void ProductDatabase::change(qint64 herstellerId, const QString &hersteller, std::optional<qint64> typId,
                             const QString &typ, std::optional<qint64> sizeId, const SizeData &size) const
{
    Open open(m_path);
    Database &db = open.db;
    Transaction transaction(db);
    // This only updates rows: the manufacturer always, the type and size only when their keys are
    // given. A key with no row changes nothing and raises no error.
    Statement maker = db.prepare("UPDATE HerstellerDaten SET Hersteller=? WHERE ID=?");
    maker.bind(1, hersteller).bind(2, herstellerId).run();
    if (typId) {
        Statement type = db.prepare("UPDATE TypenbezeichnungDaten SET Bezeichnung=? WHERE ID=?");
        type.bind(1, typ).bind(2, *typId).run();
    }
    if (sizeId) {
        Statement update =
            db.prepare("UPDATE NSDaten SET NS=?, DiBt=?, Schicht=?, Oel=?, DiBtPDF=?, InfoPDF=? WHERE ID=?");
        bindSize(update, size);
        update.bind(7, *sizeId).run();
    }
    transaction.commit();
}

void ProductDatabase::deleteManufacturer(qint64 id) const
{
    Open open(m_path);
    // ?1 appears twice so the one bound key matches both the direct Hersteller_ID and the types
    // subquery. Sizes go first because the subquery needs the type rows to still exist.
    open.db.execAll({"DELETE FROM NSDaten WHERE Hersteller_ID=?1 OR Typ_ID IN "
                     "(SELECT ID FROM TypenbezeichnungDaten WHERE Hersteller_ID=?1)",
                     "DELETE FROM TypenbezeichnungDaten WHERE Hersteller_ID=?",
                     "DELETE FROM HerstellerDaten WHERE ID=?"},
                    id);
}

void ProductDatabase::deleteType(qint64 id) const
{
    Open open(m_path);
    // Sizes go first, then the type, so no size is left pointing at a removed type.
    open.db.execAll({"DELETE FROM NSDaten WHERE Typ_ID=?", "DELETE FROM TypenbezeichnungDaten WHERE ID=?"},
                    id);
}

void ProductDatabase::deleteSize(qint64 id) const
{
    Open open(m_path);
    open.db.execAll({"DELETE FROM NSDaten WHERE ID=?"}, id);
}

QByteArray ProductDatabase::exportCsv() const
{
    Open open(m_path);
    Database &db = open.db;
    std::vector<QStringList> rows{csvHeader()};
    // Everything is ordered by ID, so the same database always gives the same file.
    for (const NamedRow &maker : namedRows(db, "SELECT ID, Hersteller FROM HerstellerDaten ORDER BY ID")) {
        const std::vector<NamedRow> types = namedRows(
            db, "SELECT ID, Bezeichnung FROM TypenbezeichnungDaten WHERE Hersteller_ID=? ORDER BY ID",
            maker.id);
        // A manufacturer without types still gets a row with only its name, and a type without
        // sizes gets one with manufacturer and type, so both survive an export.
        if (types.empty())
            rows.push_back({maker.name, {}, {}, {}, {}, {}, {}, {}});
        for (const NamedRow &type : types) {
            Statement sizes = db.prepare(
                "SELECT NS, DiBt, Schicht, Oel, DiBtPDF, InfoPDF FROM NSDaten WHERE Typ_ID=? ORDER BY ID");
            sizes.bind(1, type.id);
            bool any = false;
            while (sizes.step()) {
                any = true;
                rows.push_back({maker.name, type.name, sizes.text(0), sizes.text(1), sizes.text(2),
                                sizes.text(3), sizes.text(4), sizes.text(5)});
            }
            if (!any)
                rows.push_back({maker.name, type.name, {}, {}, {}, {}, {}, {}});
        }
    }
    return csv::format(rows);
}

int ProductDatabase::importCsv(const QByteArray &bytes) const
{
    // The whole file is parsed and checked against the header before the database is opened, so a
    // malformed file leaves the database file untouched.
    const std::vector<QStringList> records = csv::records(bytes, csvHeader());
    Open open(m_path);
    Transaction transaction(open.db);
    int added = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QStringList &r = records[i];
        // fail throws, so the commit below is never reached and none of the records added before
        // it are committed.
        const auto fail = [i](const QString &what) {
            throw DatabaseError(
                QStringLiteral("Datensatz %1: %2 Es wurde nichts importiert.").arg(i + 1).arg(what));
        };
        if (r[0].isEmpty())
            fail(QStringLiteral("Die Spalte \"Hersteller\" ist leer."));
        // PDF columns must be bare file names; "../x.pdf", for example, is rejected because it
        // contains a separator.
        if (!isPlainFileName(r[6]) || !isPlainFileName(r[7]))
            fail(QStringLiteral("Ein PDF-Name darf keinen Ordner enthalten."));
        bool addedSize = false;
        addMissing(open.db, r[0], r[1], {r[2], r[3], r[4], r[5], r[6], r[7]}, &addedSize);
        // Only new size rows are counted; new manufacturers or types on their own do not raise the
        // number.
        added += addedSize ? 1 : 0;
    }
    transaction.commit();
    return added;
}

} // namespace masterdata
