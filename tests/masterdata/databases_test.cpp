/*
 * Exercises the client and product databases directly against SQLite files in a per-test temporary
 * folder. The tests cover the schema made for a new file and files written by the Windows program
 * with text in the Windows-1252 code page. They also cover quoting of odd names, deletes that
 * remove dependent rows, error messages for locked and broken files, and CSV export and import.
 * RawDb opens the same file as a separate connection, either to read rows or to hold a lock, so
 * checks see what is stored rather than what the classes return. Two standalone tests cover the
 * CSV cell writer and the PDF file name builder.
 */
#include "masterdata/clientdatabase.h"
#include "masterdata/csv.h"
#include "masterdata/productdatabase.h"
#include "masterdata/sqlitedb.h"
#include "rawdb.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// dir is declared before the two databases so the folder exists when their initialisers call
// file(); the folder and its files go away with the fixture.
class Databases : public ::testing::Test {
protected:
    QString file(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A client with two operators, a location of its own and one per operator.
    qint64 clientWithEverything(const ClientDatabase &db, const QString &name)
    {
        // Only the firm name is filled in. Each call adds one client, two operators and three
        // locations: the client's own plus one per operator.
        const qint64 client = db.addClient({0, name, {}, {}, {}, {}, {}});
        db.addClientLocation(client, name + QStringLiteral(" Lager"));
        for (const char *op : {"Kantine", "Bistro"}) {
            const qint64 id = db.addOperator(client, {0, QString::fromLatin1(op), {}, {}, {}, {}, {}});
            db.addOperatorLocation(id, name + u' ' + QString::fromLatin1(op) + QStringLiteral(" Küche"));
        }
        return client;
    }

    QTemporaryDir dir;
    ClientDatabase clients{file("AuftraggeberFA.db")};
    ProductDatabase products{file("AbscheiderFA.db")};
};

// A fresh file gets the three client tables, two indexes and the product tables. The Daten2
// statement is compared character for character, spacing included, so new files match the ones the
// Windows program writes.
TEST_F(Databases, NewFileGetsTheTablesAndIndexesOfTheWindowsProgram)
{
    // Listing from a file that does not exist yet leaves it with the full schema, as the
    // sqlite_master rows below show.
    EXPECT_TRUE(clients.clients().empty());
    EXPECT_TRUE(products.manufacturers().empty());
    RawDb client(clients.path());
    EXPECT_EQ(client.rows("SELECT type, name FROM sqlite_master ORDER BY name"),
              (QList<QByteArray>{"index|AuftraggeberFirma", "index|BetreiberFirma", "table|Daten",
                                 "table|Daten2", "table|Daten3"}));
    EXPECT_EQ(client.rows("SELECT sql FROM sqlite_master WHERE name='Daten2'"),
              QList<QByteArray>{
                  "CREATE TABLE Daten2 ([ID] INTEGER PRIMARY KEY,[Firma] VARCHAR (255),[Name] VARCHAR "
                  "(255),[Strasse] VARCHAR (255), [PLZ] VARCHAR (255), [Stadt] VARCHAR (255),[Telefon]"
                  "VARCHAR (255), [Auftraggeber_ID] INTEGER NULL)"});
    RawDb product(products.path());
    EXPECT_EQ(product.rows("SELECT type, name FROM sqlite_master ORDER BY name"),
              (QList<QByteArray>{"table|HerstellerDaten", "index|HerstellerIndex", "table|NSDaten",
                                 "index|TypenIndex", "table|TypenbezeichnungDaten"}));
}

// Starts from an old file holding only the Daten table and one row, both written byte for byte as
// the Windows program would.
TEST_F(Databases, FilesWrittenByTheWindowsProgramOpenAndList)
{
    {
        // The Windows program's own statements, its values in the ANSI code page.
        RawDb raw(clients.path());
        ASSERT_TRUE(
            raw.exec("CREATE TABLE Daten ([ID] INTEGER PRIMARY KEY,[Firma] VARCHAR (255),[Name] VARCHAR "
                     "(255),[Strasse] VARCHAR (255), [PLZ] VARCHAR (255), [Stadt] VARCHAR (255),[Telefon]"
                     "VARCHAR (255));"));
        // Literals are split after a hex escape because an escape swallows every following hex
        // digit, so "c" or "e" right after it would become part of the byte.
        ASSERT_TRUE(raw.exec("INSERT INTO Daten(Firma,Name,Strasse,PLZ, Stadt, Telefon) VALUES ('B\xe4"
                             "ckerei Gr\xfc\xdf','Frau \xd6z','Hauptstra\xdf"
                             "e 1','12345','K\xf6ln','0221');"));
        RawDb product(products.path());
        ASSERT_TRUE(
            product.exec("CREATE TABLE HerstellerDaten ([ID] INTEGER PRIMARY KEY,[Hersteller] VARCHAR "
                         "(255));INSERT INTO HerstellerDaten(Hersteller) VALUES ('St\xe4hler');"));
    }
    const std::vector<NamedRow> rows = clients.clients();
    ASSERT_EQ(rows.size(), 1u);
    // The raw code-page bytes are read back as the readable German names.
    EXPECT_EQ(rows[0].name, QStringLiteral("Bäckerei Grüß"));
    const Company c = clients.client(rows[0].id).value();
    EXPECT_EQ(
        QStringList({c.Name, c.Strasse, c.Stadt}),
        QStringList({QStringLiteral("Frau Öz"), QStringLiteral("Hauptstraße 1"), QStringLiteral("Köln")}));
    ASSERT_EQ(products.manufacturers().size(), 1u);
    EXPECT_EQ(products.manufacturers()[0].name, QStringLiteral("Stähler"));
    // The missing tables were added beside the old one.
    EXPECT_EQ(RawDb(clients.path()).rows("SELECT count(*) FROM sqlite_master WHERE type='table'"),
              QList<QByteArray>{"3"});
}

// Text is written as single Windows-1252 bytes, euro sign included, and read back unchanged. A
// character the code page lacks, such as Ł, makes addClient throw a DatabaseError that quotes it,
// and nothing is stored, so the count stays at 1.
TEST_F(Databases, TextIsStoredAsWindows1252AndACharacterItCannotHoldIsRefused)
{
    const qint64 id =
        clients.addClient({0, QStringLiteral("Fleischerei Weiß"), QStringLiteral("Ähre €"), {}, {}, {}, {}});
    EXPECT_EQ(RawDb(clients.path()).rows("SELECT Firma, Name FROM Daten"),
              QList<QByteArray>{"Fleischerei Wei\xdf|\xc4hre \x80"});
    EXPECT_EQ(clients.client(id)->Name, QStringLiteral("Ähre €"));

    try {
        clients.addClient({0, QStringLiteral("Łódź Bistro"), {}, {}, {}, {}, {}});
        FAIL() << "expected a refusal";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"Ł\""))) << e.message().toStdString();
    }
    EXPECT_EQ(clients.clients().size(), 1u);
}

// Names containing a double quote, an apostrophe, or SQL text are stored as plain data, found by
// exact name, renamed and deleted. Later loop rounds and the final count query still work on the
// same tables.
TEST_F(Databases, NamesWithQuotesAreStoredFoundAndDeletedLikeAnyOther)
{
    for (const char *name : {"Müller \"Grill\" GmbH", "O'Neill", "x\"); DROP TABLE Daten; --"}) {
        const QString firma = QString::fromUtf8(name);
        const qint64 id = clients.addClient({0, firma, {}, {}, {}, {}, {}});
        EXPECT_EQ(clients.clientByName(firma), id) << name;
        const qint64 op = clients.addOperator(id, {0, firma, {}, {}, {}, {}, {}});
        EXPECT_EQ(clients.operatorByName(id, firma), op) << name;
        // add returns the ids of the rows it touched; hersteller is the manufacturer's id, which
        // change then renames to the name plus "2".
        const qint64 maker = products.add(firma, firma, {firma, {}, {}, {}, {}, {}}).hersteller;
        products.change(maker, firma + u'2', std::nullopt, {}, std::nullopt, {});
        EXPECT_EQ(products.manufacturer(maker), firma + u'2') << name;
        // Deleting the client also removes its operator, which the final Daten2 count of 0
        // confirms after all three rounds.
        clients.deleteClient(id);
        EXPECT_FALSE(clients.clientByName(firma)) << name;
    }
    EXPECT_EQ(RawDb(clients.path()).rows("SELECT count(*) FROM Daten2"), QList<QByteArray>{"0"});
}

// Mensa's three locations go with it: its own and one under each operator. Hotel's three remain in
// insertion order, and Daten2 keeps Hotel's two operators.
TEST_F(Databases, DeletingAClientDeletesTheLocationsOfAllItsOperators)
{
    const qint64 gone = clientWithEverything(clients, QStringLiteral("Mensa"));
    clientWithEverything(clients, QStringLiteral("Hotel"));
    clients.deleteClient(gone);
    RawDb raw(clients.path());
    EXPECT_EQ(raw.rows("SELECT Standort FROM Daten3 ORDER BY ID"), (QList<QByteArray>{"Hotel Lager",
                                                                                      "Hotel Kantine K\xfc"
                                                                                      "che",
                                                                                      "Hotel Bistro K\xfc"
                                                                                      "che"}));
    EXPECT_EQ(raw.rows("SELECT count(*) FROM Daten2"), QList<QByteArray>{"2"});
}

// Acme gets two types with two sizes each, four sizes in all; Andere gets one type with one size.
// Deleting Acme leaves exactly Andere's one type and one size.
TEST_F(Databases, DeletingAManufacturerDeletesTheSizesOfAllItsTypes)
{
    for (const char *type : {"Fett 1", "Fett 2"})
        for (const char *ns : {"4", "10"})
            products.add(QStringLiteral("Acme"), QString::fromLatin1(type),
                         {QString::fromLatin1(ns), {}, {}, {}, {}, {}});
    products.add(QStringLiteral("Andere"), QStringLiteral("Fett 1"),
                 {QStringLiteral("4"), {}, {}, {}, {}, {}});
    products.deleteManufacturer(*products.manufacturerByName(QStringLiteral("Acme")));
    RawDb raw(products.path());
    EXPECT_EQ(raw.rows("SELECT count(*) FROM TypenbezeichnungDaten"), QList<QByteArray>{"1"});
    EXPECT_EQ(raw.rows("SELECT count(*) FROM NSDaten"), QList<QByteArray>{"1"});
}

TEST_F(Databases, ALockedOrBrokenFileIsReportedByNameAndLeftAsItWas)
{
    // The schema is created before the other connection takes the lock, so the insert is the write
    // that meets the lock.
    clients.ensureSchema();
    {
        RawDb other(clients.path());
        // An exclusive transaction on another connection blocks writes. The error must name the
        // file and the other program, and afterwards the list is still empty.
        ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
        try {
            clients.addClient({0, QStringLiteral("Mensa"), {}, {}, {}, {}, {}});
            FAIL() << "expected the lock to be reported";
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(clients.path())) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("anderen Programm")));
        }
    }
    EXPECT_TRUE(clients.clients().empty());

    QFile broken(file("kaputt.db"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' lack the SQLite file header, so even a plain listing fails with the exact
    // "not a readable database" message naming the file.
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    try {
        ClientDatabase(broken.fileName()).clients();
        FAIL() << "expected the broken file to be reported";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Die Datei \"%1\" ist keine lesbare Datenbank oder beschädigt.")
                                   .arg(broken.fileName()));
    }
}

// Names with a quote and a semicolon, a type with a semicolon and a decimal comma all have to
// survive export, import into a fresh file, and export again byte for byte. A second import of the
// same data adds nothing and leaves the export unchanged.
TEST_F(Databases, CsvRoundTripKeepsEverythingAndAddsNothingTwice)
{
    clientWithEverything(clients, QStringLiteral("Müller \"Grill\"; Söhne"));
    clients.addClient({0, QStringLiteral("O'Neill"), QStringLiteral("Herr O'Neill"), QStringLiteral("Weg 2"),
                       QStringLiteral("01234"), QStringLiteral("Göttingen"), QStringLiteral("0551 / 1")});
    products.add(QStringLiteral("Acme"), QStringLiteral("Fett; 1"),
                 {QStringLiteral("10"),
                  QStringLiteral("Z-54.1-1"),
                  QStringLiteral("3,5"),
                  QStringLiteral("400"),
                  QStringLiteral("Acme_Fett- 1_10_DiBt.pdf"),
                  {}});
    products.add(QStringLiteral("Nur Hersteller"), {}, {});

    const QByteArray clientCsv = clients.exportCsv();
    const QByteArray productCsv = products.exportCsv();
    // The export begins with the three-byte UTF-8 byte order mark, followed by the header row in
    // UTF-8.
    EXPECT_TRUE(clientCsv.startsWith("\xEF\xBB\xBF"
                                     "Art;Firma;Ansprechpartner;Stra\xC3\x9F"
                                     "e;PLZ;Ort;Telefon;"));
    ClientDatabase copy(file("kopie.db"));
    const ClientDatabase::ImportCount count = copy.importCsv(clientCsv);
    // Two clients (the one from clientWithEverything and O'Neill), two operators and three
    // locations, as built by the helper.
    EXPECT_EQ((std::array{count.clients, count.operators, count.locations}), (std::array{2, 2, 3}));
    EXPECT_EQ(copy.exportCsv(), clientCsv);
    ProductDatabase productCopy(file("katalog.db"));
    EXPECT_EQ(productCopy.importCsv(productCsv), 1);
    EXPECT_EQ(productCopy.exportCsv(), productCsv);

    const ClientDatabase::ImportCount again = copy.importCsv(clientCsv);
    EXPECT_EQ((std::array{again.clients, again.operators, again.locations}), (std::array{0, 0, 0}));
    EXPECT_EQ(productCopy.importCsv(productCsv), 0);
    EXPECT_EQ(copy.exportCsv(), clientCsv);
}

// Each faulty file throws a DatabaseError with the expected fragment and leaves the database
// empty, so a bad record anywhere stops the whole import. Structural errors found while parsing
// cite "Zeile" (line, header counted as 1); content errors cite "Datensatz" (record). In case two,
// record 2 is the Betreiber row naming the unknown client "Fehlt".
TEST_F(Databases, AFaultyCsvImportsNothingAndNamesTheRecord)
{
    struct Case {
        const char *csv;
        const char *error;
    };
    const Case cases[] = {
        {"Firma;Ort\r\n", "erwarteten Kopfzeile"},
        {"Art;Firma;Ansprechpartner;Straße;PLZ;Ort;Telefon;Auftraggeber;Betreiber\r\n"
         "Auftraggeber;Mensa;;;;;;;\r\nBetreiber;Kantine;;;;;;Fehlt;\r\n",
         "Datensatz 2: Der Auftraggeber \"Fehlt\""},
        {"Art;Firma;Ansprechpartner;Straße;PLZ;Ort;Telefon;Auftraggeber;Betreiber\r\n"
         "Auftraggeber;\"Mensa;;;;;;;\r\n",
         "Zeile 2: Ein Anführungszeichen"},
        {"Art;Firma;Ansprechpartner;Straße;PLZ;Ort;Telefon;Auftraggeber;Betreiber\r\n"
         "Auftraggeber;Mensa;;;;;;;\r\nKunde;X;;;;;;Mensa;\r\n",
         "Datensatz 2: Die Art \"Kunde\""},
        {"Art;Firma;Ansprechpartner;Straße;PLZ;Ort;Telefon;Auftraggeber;Betreiber\r\n"
         "Auftraggeber;Me\"nsa;;;;;;;\r\n",
         "Zeile 2: Ein Anführungszeichen steht mitten im Feld"},
        {"Art;Firma;Ansprechpartner;Straße;PLZ;Ort;Telefon;Auftraggeber;Betreiber\r\n"
         "Auftraggeber;\"Mensa\" GmbH;;;;;;;\r\n",
         "Zeile 2: Nach einem schließenden Anführungszeichen"},
    };
    for (const Case &c : cases) {
        try {
            clients.importCsv(QByteArray(c.csv));
            // ADD_FAILURE rather than FAIL so the loop goes on to the emptiness check and the
            // remaining cases.
            ADD_FAILURE() << c.csv;
        } catch (const DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.error))) << e.message().toStdString();
        }
        EXPECT_TRUE(clients.clients().empty()) << c.csv;
    }
    try {
        // A PDF name containing a folder path is refused with a message about folders, and no
        // manufacturer is stored.
        products.importCsv(
            "Hersteller;Typenbezeichnung;Nenngröße;DiBt-Zulassung;Schichtdicke (mm);"
            "Fettspeicher (l);Zulassung PDF;Infoblatt PDF\r\nAcme;T;10;;;;../../etc/passwd;\r\n");
        ADD_FAILURE() << "a PDF name with a folder was accepted";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Ordner")));
    }
    EXPECT_TRUE(products.manufacturers().empty());
}

// A file with no byte order mark, whose header and fields are in the ANSI code page, is still
// read, and the umlauts come back intact.
TEST_F(Databases, CsvFromASpreadsheetSavedInTheAnsiCodePageIsRead)
{
    const ClientDatabase::ImportCount count = clients.importCsv("Art;Firma;Ansprechpartner;Stra\xdf"
                                                                "e;PLZ;Ort;Telefon;Auftraggeber;Betreiber\r\n"
                                                                "Auftraggeber;B\xe4"
                                                                "ckerei;;;;K\xf6ln;;;\r\n");
    EXPECT_EQ(count.clients, 1);
    EXPECT_EQ(clients.clients().at(0).name, QStringLiteral("Bäckerei"));
}

// Cells that a spreadsheet would take as formulas must not start with =, +, -, @ or a tab once
// written, yet parsing has to return every text unchanged. That includes texts that already start
// with apostrophes, and the empty text.
TEST(Csv, FormulaLikeTextsAreDefusedForSpreadsheetsAndComeBackUnchanged)
{
    const QStringList texts = {QStringLiteral("=HYPERLINK(\"http://x\";\"klick\")"),
                               QStringLiteral("+49 711 123"),
                               QStringLiteral("-Bau GmbH"),
                               QStringLiteral("@SUMME(A1)"),
                               QStringLiteral("\tTab"),
                               QStringLiteral("'=schon mit Apostroph"),
                               QStringLiteral("''-zwei"),
                               QStringLiteral("'nur Apostroph"),
                               QStringLiteral("Mall 3-4"),
                               QString()};
    const QByteArray bytes = masterdata::csv::format({texts});
    // mid(3) skips the byte order mark that format writes first.
    const QString written = QString::fromUtf8(bytes.mid(3));
    for (const QString &cell : written.trimmed().split(u';')) {
        // Only the first character after an optional opening quote is checked; an empty piece
        // passes.
        const QString bare = cell.startsWith(u'"') ? cell.mid(1) : cell;
        EXPECT_FALSE(QStringLiteral("=+-@\t").contains(bare.left(1)) && !bare.isEmpty())
            << cell.toStdString();
    }
    const std::vector<QStringList> read = masterdata::csv::parse(bytes);
    ASSERT_EQ(read.size(), 1u);
    // Exactly one row is read back, equal to the input texts in order.
    EXPECT_EQ(read.front(), texts);
}

// The name is built as maker, type, size and suffix joined by underscores, plus ".pdf". Slashes,
// backslashes and colons become '-', so "A/B", "..\..\x" and "1:2" turn into "A-B", "..-..-x" and
// "1-2". Dots remain, but with no separator left the name cannot point into another folder.
TEST(PdfFileName, NeverLeavesThePdfFolder)
{
    struct Case {
        const char *maker, *type, *ns, *suffix, *expected;
    };
    for (const Case &c : {Case{"Acme", "Fett 1", "10", "DiBt", "Acme_Fett 1_10_DiBt.pdf"},
                          Case{"A/B", "..\\..\\x", "1:2", "Info", "A-B_..-..-x_1-2_Info.pdf"},
                          Case{"..", "..", "..", "DiBt", ".._.._.._DiBt.pdf"}}) {
        const QString name = pdfFileName(QString::fromUtf8(c.maker), QString::fromUtf8(c.type),
                                         QString::fromUtf8(c.ns), QString::fromUtf8(c.suffix));
        EXPECT_EQ(name, QString::fromUtf8(c.expected));
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\'));
    }
}

} // namespace
