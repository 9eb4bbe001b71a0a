// The database windows' lists with inspector-sized data: 10 000 clients and a
// type with 5 000 nominal sizes. Each list fill (open, query, decode, sort, show)
// and each search keystroke is measured against a plain SELECT of the same rows.
#include "core/form.h"
#include "core/scriptedui.h"
#include "gui/binder.h"
#include "masterdata/clientdatabase.h"
#include "masterdata/productdatabase.h"
#include "masterdata/sqlitedb.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

using namespace masterdata;

constexpr int Clients = 10000;
constexpr int Sizes = 5000;

// Names with umlauts and quotes in varied order, as real client lists have them.
QString clientName(int i)
{
    // The two word indices step by 7 and 3 modulo 10. For i = 1 this gives words[7] and words[3]
    // plus the number 7919, which is "Öztürk Hotel 7919".
    static const char *const words[] = {"Bäckerei", "Müller",      "Gaststätte", "Hotel",        "Mensa",
                                        "Kantine",  "Fleischerei", "Öztürk",     "Café \"Süd\"", "O'Neill"};
    return QString::fromUtf8(words[(i * 7) % 10]) + u' ' + QString::fromUtf8(words[(i * 3) % 10]) + u' ' +
           QString::number((i * 7919) % 100000);
}

struct Data {
    // Creates both database files once in the temporary folder. The Daten and NSDaten tables are
    // filled inside one transaction each, committed after the last insert.
    Data()
    {
        Database clientDb(clientFile());
        // ensureSchema runs before the prepare below, so the Daten table exists when the INSERT is
        // compiled.
        ClientDatabase(clientFile()).ensureSchema();
        {
            Transaction t(clientDb);
            Statement insert =
                clientDb.prepare("INSERT INTO Daten(Firma,Name,Strasse,PLZ, Stadt, Telefon) "
                                 "VALUES (?,'Herr Meier','Hauptstraße 1','50667','Köln','0221')");
            for (int i = 0; i < Clients; ++i) {
                // Only Firma is bound; the other columns are literals in the SQL. reset lets the
                // same statement run again with the next name.
                insert.bind(1, clientName(i)).run();
                insert.reset();
            }
            t.commit();
        }
        const ProductDatabase products(productFile());
        // The type's id becomes the Typ_ID of every size row, and the size queries below filter on
        // it.
        typeId = products.add(QStringLiteral("Stähler"), QStringLiteral("Fett Groß"), {}).typ;
        Database productDb(productFile());
        Transaction t(productDb);
        Statement insert = productDb.prepare(
            "INSERT INTO NSDaten(NS, DiBt, Schicht, Oel, DiBtPDF, InfoPDF, Typ_ID, Hersteller_ID) "
            "VALUES (?,'Z-54.6-1','3','400','','',?,1)");
        for (int i = 0; i < Sizes; ++i) {
            // Sizes are stored as text, "1" to "5000".
            insert.bind(1, QString::number(i + 1)).bind(2, typeId).run();
            insert.reset();
        }
        t.commit();
    }
    QString clientFile() const { return dir.filePath(QStringLiteral("AuftraggeberFA.db")); }
    QString productFile() const { return dir.filePath(QStringLiteral("AbscheiderFA.db")); }

    // clientFile and productFile use dir, which is already built when the constructor body runs,
    // because members are initialized before the body.
    QTemporaryDir dir;
    qint64 typeId = 0;
};

Data &data()
{
    // A function-local static, so the data is made once on the first call and shared by every
    // benchmark.
    static Data d;
    return d;
}

// The baseline: open, one SELECT of the same rows, step through them, close.
void plainSelect(benchmark::State &state, const QString &file, const char *sql)
{
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        qint64 bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            bytes += sqlite3_column_int64(stmt, 0) + sqlite3_column_bytes(stmt, 1);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        benchmark::DoNotOptimize(bytes);
    }
}

void plainSelectClients(benchmark::State &state)
{
    plainSelect(state, data().clientFile(), "SELECT ID, Firma FROM Daten");
}
BENCHMARK(plainSelectClients)->Unit(benchmark::kMillisecond);

void plainSelectSizes(benchmark::State &state)
{
    // The type id is written into the SQL text itself, so plainSelect needs no binding.
    const QByteArray sql = "SELECT ID, NS FROM NSDaten WHERE Typ_ID=" + QByteArray::number(data().typeId);
    plainSelect(state, data().productFile(), sql.constData());
}
BENCHMARK(plainSelectSizes)->Unit(benchmark::kMillisecond);

// A bare form with a list box and a search field. FilteredList ties the two together, so each
// benchmark can run without the real window.
struct ListWindow {
    core::ScriptedUi ui;
    core::Form form{ui, QStringLiteral("TListe"), QString()};
    core::ListBox list{&form, QStringLiteral("ListBox1")};
    core::TextField search{&form, QStringLiteral("Suche1Edit")};
};

void fillClientList(benchmark::State &state)
{
    ListWindow w;
    FilteredList list(w.list, w.search, true);
    const ClientDatabase db(data().clientFile());
    // Each iteration queries all clients and replaces the list. Eintraege reports how many items
    // the list box shows after the last fill.
    for (auto _ : state)
        list.setRows(db.clients());
    state.counters["Eintraege"] = static_cast<double>(w.list.items().size());
}
BENCHMARK(fillClientList)->Unit(benchmark::kMillisecond);

void fillSizeList(benchmark::State &state)
{
    ListWindow w;
    FilteredList list(w.list, w.search, false);
    const ProductDatabase db(data().productFile());
    for (auto _ : state)
        list.setRows(db.sizesOf(data().typeId));
    state.counters["Eintraege"] = static_cast<double>(w.list.items().size());
}
BENCHMARK(fillSizeList)->Unit(benchmark::kMillisecond);

// One keystroke in the search field over the full client list, alternating a narrowing and a clearing.
void filterClientList(benchmark::State &state)
{
    ListWindow w;
    FilteredList list(w.list, w.search, true);
    // Rows are loaded once before timing, so the loop measures only the effect of the search text
    // changing.
    list.setRows(ClientDatabase(data().clientFile()).clients());
    bool narrow = true;
    for (auto _ : state) {
        // Alternating between "mül" and an empty text makes every iteration change the text.
        w.search.setText(narrow ? QStringLiteral("mül") : QString());
        narrow = !narrow;
    }
}
BENCHMARK(filterClientList)->Unit(benchmark::kMillisecond);

// The whole way to the screen: the list widget bound to the list box replaces its 10 000 names.
void fillClientListWidget(benchmark::State &state)
{
    // The platform must be set before the QApplication is built. argc and argv are statics because
    // QApplication keeps using them, and the application itself is static so only one exists in
    // the process.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "sepiro_masterdata_bench";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    ListWindow w;
    std::unique_ptr<QWidget> widget(gui::makeWidget(w.list, nullptr));
    FilteredList list(w.list, w.search, true);
    const ClientDatabase db(data().clientFile());
    for (auto _ : state) {
        // Emptying the list first means each iteration fills the bound widget from nothing.
        list.setRows({});
        list.setRows(db.clients());
    }
}
BENCHMARK(fillClientListWidget)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
