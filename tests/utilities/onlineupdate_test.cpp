/*
 * Tests the online update: parsing of version strings, the check that fetches a version log and an
 * info text from the configured server, the download of the package with SHA-256 verification and
 * a progress gauge, and the switch for checking at start. The Update fixture runs a local HTTP
 * server, writes its URL into the machine file with the start-up check off, and starts the app.
 * publish() sets up the log and info routes and, optionally, the package route. The log's first
 * line is the version; an optional second line is a sha256sum-style line for the package. Results
 * are read from the scripted UI log's "message:", "show:" and "question:" lines and from files on
 * disk.
 */
#include "app/startenv.h"

#include "core/inifile.h"
#include "fakes/httpserver.h"
#include "qtapp.h"
#include "utilities/onlineupdate.h"
#include "utilities/onlineupdateform.h"
#include "utilities/updateversion.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace app;

namespace {

const QString LogPath = QStringLiteral("/update/Sepiro4040UpdateLog.txt");
const QString InfoPath = QStringLiteral("/update/Sepiro4040UpdateInfoLog.txt");
const QString PackageName = QStringLiteral("Sepiro_4040_Setup_2.1.0.6.deb");

// Builds a line as sha256sum prints it: hex digest, two spaces, file name, newline. Tests append
// it after the version line of the log.
QByteArray checksumLine(const QByteArray &package, const QString &name = PackageName)
{
    return QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + "  " + name.toLatin1() +
           "\n";
}

// A workplace whose machine settings name the local server; the start makes no check of its own.
class Update : public testing::Test {
protected:
    Update()
    {
        env.write(env.userFile(), "[User]\r\nFachkundiger=Erika Muster\r\n");
        setServer(server.url());
        a = &env.start();
        env.ui.clearLog();
    }

    // Rewrites the whole machine file with only the Update section. The default "0" keeps the
    // start in the constructor from checking.
    void setServer(const QString &url, const char *onStart = "0")
    {
        env.write(env.machineFile(),
                  "[Update]\r\nServer=" + url.toUtf8() + "\r\nOnStart=" + onStart + "\r\n");
    }
    void publish(const QByteArray &log, const QByteArray &package = {})
    {
        server.routes[LogPath] = {200, log};
        server.routes[InfoPath] = {200, "Neu: Fotodokumentation"};
        if (!package.isEmpty())
            server.routes[QStringLiteral("/update/") + PackageName] = {200, package, 256 * 1024};
    }
    // The path where the downloaded package is expected, named after server version 2.1.0.6.
    QString downloaded(const QString &ext = QStringLiteral(".deb")) const
    {
        return env.path(QStringLiteral("Documents/Veltrion/Sepiro_4040_Update_2.1.0.6") + ext);
    }
    // What the update left in the folder; the separator catalogue beside it comes from the start-up.
    QStringList veltrionFiles() const
    {
        // Hidden files are listed too, so a leftover partial download would show up.
        QStringList files =
            QDir(env.path(QStringLiteral("Documents/Veltrion"))).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("AbscheiderFA.db"));
        return files;
    }
    utilities::TOnlineUpdateForm &form() { return a->onlineUpdate(); }

    // The server's sockets need the application object first.
    QApplication &qt = application();
    // Members are built in declaration order, so qt exists before the server is constructed.
    LocalHttpServer server;
    StartEnv env;
    App *a = nullptr;
};

const QString Installed = utilities::update::installedVersion(core::platform::programVersion()).dotted();

} // namespace

TEST(UpdateVersion, ServerVersionsInCompactAndDottedForm)
{
    struct Case {
        const char *log;
        const char *dotted; // nullptr: not a version
    };
    for (const Case &c : {Case{"2106", "2.1.0.6"}, Case{"2106\r\n", "2.1.0.6"}, Case{"21012", "2.1.0.12"},
                          Case{"2.1.0.12", "2.1.0.12"}, Case{"10.0.1.3\nabc", "10.0.1.3"},
                          Case{"21a6", nullptr}, Case{"", nullptr}, Case{"2.1", nullptr}}) {
        const auto v = utilities::update::serverVersion(QString::fromLatin1(c.log));
        EXPECT_EQ(v ? v->dotted() : QString(), c.dotted ? QString::fromLatin1(c.dotted) : QString()) << c.log;
    }
    // Comparison is numeric per part, so build 9 ranks below build 12.
    EXPECT_LT(utilities::update::installedVersion(QStringLiteral("2.1.0.9")),
              *utilities::update::serverVersion(QStringLiteral("2.1.0.12")));
    EXPECT_EQ(utilities::update::installedVersion(QStringLiteral("2.1.0")).dotted(),
              QStringLiteral("2.1.0.0"));
}

// Each server state is checked both on demand and silently, and only the "message" and "show"
// lines of the log are compared. The silent check stays quiet only for an up-to-date version; HTTP
// errors and invalid versions are reported in both modes.
TEST_F(Update, CheckAnswersEachServerStateOnDemandAndSilently)
{
    struct Case {
        const char *name;
        int logStatus;
        QByteArray log;
        int infoStatus;
        QString onDemand; // the message, or "show" for the update window
        QString silent;   // likewise; empty: nothing at all
    };
    const QString same = utilities::update::installedVersion(core::platform::programVersion()).dotted();
    const QString noConnection =
        QStringLiteral("Es besteht keine Verbindung zum Internet. Bitte überprüfen Sie die Verbindung.");
    const Case cases[] = {
        {"newer", 200, "2106", 200, QStringLiteral("show"), QStringLiteral("show")},
        {"same", 200, same.toLatin1(), 200, QStringLiteral("Kein Update für Sepiro 4040 vorhanden"), {}},
        {"log 404", 404, "", 200, QStringLiteral("Internetverbindung vorhanden?? HTTP-Fehler: 404"),
         QStringLiteral("Internetverbindung vorhanden?? HTTP-Fehler: 404")},
        {"info 500", 200, "2106", 500, QStringLiteral("Internetverbindung vorhanden?? HTTP-Fehler: 500"),
         QStringLiteral("Internetverbindung vorhanden?? HTTP-Fehler: 500")},
        {"no number", 200, "Wartung", 200, QStringLiteral("'Wartung' ist keine gültige Versionsangabe."),
         QStringLiteral("'Wartung' ist keine gültige Versionsangabe.")},
    };
    for (const Case &c : cases) {
        server.routes[LogPath] = {c.logStatus, c.log};
        server.routes[InfoPath] = {c.infoStatus, "Neu: Fotodokumentation"};
        for (const bool onDemand : {true, false}) {
            env.ui.clearLog();
            onDemand ? utilities::onlineupdate::checkOnDemand(a->onlineUpdate())
                     : utilities::onlineupdate::silentCheck(a->onlineUpdate());
            const QString expected = onDemand ? c.onDemand : c.silent;
            const QStringList seen =
                env.ui.log().filter(QRegularExpression(QStringLiteral("^(message|show)")));
            // "show" means the update window opened without any message; an empty expectation
            // means neither appeared.
            if (expected == u"show")
                EXPECT_EQ(seen, QStringList{QStringLiteral("show: TOnlineUpdateForm")}) << c.name;
            else if (expected.isEmpty())
                EXPECT_TRUE(seen.isEmpty()) << c.name;
            else
                EXPECT_EQ(seen, QStringList{QStringLiteral("message: ") + expected}) << c.name << onDemand;
        }
    }
    EXPECT_EQ(form().sEdit1.text(), Installed);
    EXPECT_EQ(form().sEdit2.text(), QStringLiteral("2.1.0.6"));
    EXPECT_EQ(form().Memo1.text(), QStringLiteral("Neu: Fotodokumentation"));
}

// A closed port, a plain http URL and no server at all are each silent in the background check and
// give exactly one message on demand.
TEST_F(Update, NoServerOrAnUnsafeOneIsReportedOnlyOnDemand)
{
    struct Case {
        QString url;
        QString message;
    };
    for (const Case &c :
         {Case{LocalHttpServer::closedUrl(),
               QStringLiteral(
                   "Es besteht keine Verbindung zum Internet. Bitte überprüfen Sie die Verbindung.")},
          Case{QStringLiteral("http://updates.example.org"), QStringLiteral("Updates werden nur über HTTPS")},
          Case{QString(), QStringLiteral("Es ist kein Update-Server eingestellt")}}) {
        setServer(c.url);
        env.ui.clearLog();
        utilities::onlineupdate::silentCheck(a->onlineUpdate());
        EXPECT_TRUE(env.ui.log().filter(QStringLiteral("message:")).isEmpty()) << c.url.toStdString();
        utilities::onlineupdate::checkOnDemand(a->onlineUpdate());
        ASSERT_EQ(env.ui.messages().size(), 1) << c.url.toStdString();
        EXPECT_TRUE(env.ui.messages().first().startsWith(c.message)) << c.url.toStdString();
    }
    // None of the cases may send a request to the local server.
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(Update, DownloadWithMatchingChecksumDrivesTheGaugeAndIsInstalledLater)
{
    // A 3 MB package is large enough for the observer to see gauge positions strictly between 0
    // and 100.
    const QByteArray package(3 * 1024 * 1024, 'p');
    publish("2106\n" + checksumLine(package), package);
    std::vector<int> positions;
    form().setProgressObserver([&] { positions.push_back(form().progress()); });
    // The install question that follows the download is answered No, so the package stays for the
    // menu entry.
    env.ui.answers = {core::Answer::No};
    // While the update window is shown modally, its download button is clicked, so the download
    // runs inside checkOnDemand.
    env.ui.whileModal = [&](core::Form &shown) {
        if (&shown == &form())
            form().sButton1.userClick();
    };
    utilities::onlineupdate::checkOnDemand(a->onlineUpdate());

    EXPECT_EQ(StartEnv::read(downloaded()), package);
    // Only the finished package is left in the folder.
    EXPECT_EQ(veltrionFiles(), QStringList{QFileInfo(downloaded()).fileName()});
    EXPECT_EQ(form().progress(), 100);
    EXPECT_TRUE(std::any_of(positions.begin(), positions.end(), [](int p) { return p > 0 && p < 100; }));
    EXPECT_EQ(form().sButton2.caption(), QStringLiteral("Fertig"));
    // A kept package enables the install entry in the main menu.
    EXPECT_TRUE(a->form1().UpdateInstallieren1.enabled());
    EXPECT_TRUE(env.ui.log().contains(QStringLiteral("question: ") +
                                      utilities::TOnlineUpdateForm::installQuestion() +
                                      QStringLiteral(" -> No")));

    // Opened again: nothing more to download; the menu installs the package and ends the program.
    env.ui.whileModal = nullptr;
    form().shown();
    // With the package already downloaded, the window offers no second download and points to the
    // menu entry instead.
    EXPECT_FALSE(form().sButton1.enabled());
    EXPECT_EQ(
        form().Label1.caption(),
        QStringLiteral("Installieren Sie das Update über den Menüpunkt \"Hilfe->Update installieren\""));
    form().close();
    env.ui.answers = {core::Answer::Yes};
    // Answering Yes opens the package, marks the context to close without asking, and requests the
    // main window to close.
    a->form1().UpdateInstallieren1.userClick();
    EXPECT_TRUE(env.ui.log().contains(QStringLiteral("open: ") + downloaded()));
    EXPECT_TRUE(a->inspection().context.CloseWithoutAsking);
    EXPECT_TRUE(a->form1().closeRequested());
}

// A checksum mismatch and a 404 each give one message, leave no file, ask no install question and
// keep the menu entry disabled.
TEST_F(Update, APackageThatFailsOrDoesNotMatchIsNeverKeptOrOffered)
{
    const QByteArray package(64 * 1024, 'p');
    struct Case {
        const char *name;
        QByteArray log;
        bool served;
        QString message;
    };
    for (const Case &c : {Case{"checksum mismatch", "2106\n" + checksumLine("anderes Paket"), true,
                               QStringLiteral("Die Prüfsumme des geladenen Updates stimmt nicht")},
                          Case{"404", "2106\n" + checksumLine(package), false,
                               QStringLiteral("Das Update konnte nicht geladen werden: HTTP-Fehler: 404")}}) {
        // Routes are cleared each round, so the 404 case really has no package route.
        server.routes.clear();
        publish(c.log, c.served ? package : QByteArray());
        env.ui.clearLog();
        env.ui.whileModal = [&](core::Form &) { form().sButton1.userClick(); };
        utilities::onlineupdate::checkOnDemand(a->onlineUpdate());
        ASSERT_EQ(env.ui.messages().size(), 1) << c.name;
        EXPECT_TRUE(env.ui.messages().first().startsWith(c.message)) << c.name;
        EXPECT_TRUE(veltrionFiles().isEmpty()) << c.name;
        EXPECT_TRUE(env.ui.log().filter(QStringLiteral("question:")).isEmpty()) << c.name;
        EXPECT_TRUE(form().sButton2.enabled()) << c.name;
        EXPECT_FALSE(a->form1().UpdateInstallieren1.enabled()) << c.name;
    }

    // Without a checksum line there is nothing to download.
    publish("2106\n", package);
    env.ui.whileModal = nullptr;
    utilities::onlineupdate::checkOnDemand(a->onlineUpdate());
    // Without a checksum line, the download button stays disabled.
    EXPECT_FALSE(form().sButton1.enabled());
}

TEST_F(Update, UncheckingTheBoxStopsTheCheckAtTheNextStart)
{
    publish("2106\n");
    // With OnStart "1" the new start checks by itself, which costs two requests: the log and the
    // info text.
    setServer(server.url(), "1");
    a = &env.start();
    EXPECT_EQ(server.requests.size(), 2);
    server.requests.clear();

    // Unchecking the box writes OnStart=0 at once, keeps the server entry and clears the context
    // flag.
    form().sCheckBox1.userCheck(false);
    EXPECT_FALSE(a->inspection().context.CheckUpdatesOnStart);
    EXPECT_EQ(core::IniFile(env.machineFile()).value(QStringLiteral("Update"), QStringLiteral("OnStart")),
              QStringLiteral("0"));
    EXPECT_EQ(core::IniFile(env.machineFile()).value(QStringLiteral("Update"), QStringLiteral("Server")),
              server.url());

    // A restart reads OnStart=0 and so sends no request.
    env.start();
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(env.start().onlineUpdate().sCheckBox1.checked());
}
