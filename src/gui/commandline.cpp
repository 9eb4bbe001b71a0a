/*
 * Dispatches the program's command line to one of its modes: version, help, filling a document
 * template, exporting project documents, running a script, saving a window as a PNG, or starting
 * the interactive main window. runCommandLine checks the option and its argument count before any
 * QApplication exists, so bad input ends with status 2 and the usage text. --fill needs only a
 * QCoreApplication. The script and export modes, and any mode started with no display, switch Qt
 * to the offscreen platform before the QApplication is built. Each window mode builds its own App
 * over a user-interface object (scripted in batch, QtUi interactively) and applies the user's look
 * before anything is drawn.
 */
#include "gui/commandline.h"

#include "app/app.h"
#include "app/exporter.h"
#include "app/form1.h"
#include "app/scriptdriver.h"
#include "core/platform.h"
#include "core/scriptedui.h"
#include "documents/fill.h"
#include "gui/formview.h"
#include "gui/looks.h"
#include "gui/mainwindow.h"
#include "gui/qtui.h"
#include "project/autosave.h"
#include "utilities/einstellungenform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace gui {

namespace {

// Printed for --help and after every argument error, following the error message.
const char *const Usage = R"(Aufruf: sepiro4040 [PROJEKT.fai]
       sepiro4040 --version
       sepiro4040 --help
       sepiro4040 --screenshot KLASSE DATEI.png [BREITExHÖHE]
       sepiro4040 --run-script SKRIPT
       sepiro4040 --fill VORLAGE.docx WERTE.txt ERGEBNIS.docx
       sepiro4040 --export ART PROJEKT.fai ZIEL.docx|ZIEL.pdf [OPTIONEN]
       sepiro4040 --export ART PROJEKT.fai ... --ziel ORDNER [--pdf] [OPTIONEN]

Ohne Option startet das Programm mit seinem Hauptfenster; eine vorhandene
Projektdatei als erstes Argument wird am Ende des Starts geöffnet.

  --version                 Programmversion ausgeben
  --help                    diese Hilfe
  --screenshot KLASSE DATEI Programm ohne Fenster starten, das Fenster der
                            Formularklasse (z. B. TForm1) als PNG speichern,
                            in der Größe BREITExHÖHE (Vorgabe 1366x768)
  --run-script SKRIPT       Szenario ohne Fenster gegen die Formulare ausführen:
                              set FORMULAR.FELD TEXT    Text eingeben
                              select FORMULAR.FELD N    Eintrag N wählen (-1: keiner)
                              check FORMULAR.FELD 1|0   Häkchen setzen/entfernen
                              click FORMULAR.FELD       Schaltfläche/Menüpunkt
                              answer Yes|No|Cancel|OK   Antwort auf die nächste Frage
                              file [PFAD]               Antwort auf den nächsten Dateidialog
                              print FORMULAR.FELD       Zustand eines Feldes ausgeben
                              dump                      alle Felder und Programmwerte
                              screenshot FORMULAR DATEI.png
                                                        Fenster im jetzigen Zustand als PNG
  --fill VORLAGE WERTE ZIEL Formularfelder einer .docx-Vorlage füllen; je Zeile
                            Name=Text, Name=[x] / Name=[ ], Name=@Bild.jpg,
                            Name=<Dokument.docx oder -Name (Textmarke entfernen)
  --export ART ...          Projekt ohne Fenster öffnen wie "Projekt Öffnen..." und
                            das Dokument erzeugen wie der Menübefehl; ART ist
                            bericht, bemessung, fotos, skizze-fa, skizze-sf oder
                            betriebstagebuch. Ein Ziel auf .pdf wird zusätzlich mit
                            LibreOffice umgewandelt (die .docx bleibt daneben).
                            Mehrere Projekte mit --ziel ORDNER (je Projekt eine
                            Datei, mit --pdf auch als PDF). Für den Prüfbericht:
                            --vorlage 1|2|3, --pruefer NAME, --naechster-termin TEXT,
                            --befristung TEXT. --quiet: keine Fortschrittszeile.
)";

// Set and non-empty X11 or Wayland variable; without either, runCommandLine picks the offscreen
// platform for every mode, so a screenshot still works on a machine with no display.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The observer captures the settings form by reference, and that form lives inside app, so the
// hook is valid only as long as app is.
void applyLooks(app::App &app)
{
    utilities::TEinstellungenForm &prefs = app.einstellungen();
    prefs.setStyleObserver([&prefs] { applyLook(prefs.styleSheet()); });
}

// Lets the window lay itself out and finish what it draws in the background (PDF pages).
void settle()
{
    // Roughly 600 ms of pumping events in slices of at most 50 ms with a 20 ms pause after each,
    // so deferred layouts and background rendering get time to run before the window is grabbed.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// Draws the window of `form` as it is now into a PNG file; an error text, empty on success.
QString drawWindow(app::App &app, core::Form &form, QSize size, const QString &target)
{
    QPixmap picture;
    // The main form is drawn as the real MainWindow at exactly the requested size; every other
    // form goes through its FormDialog.
    if (&form == &app.form1()) {
        MainWindow window(app);
        window.resize(size);
        window.show();
        settle();
        picture = window.grab();
    } else {
        FormDialog dialog(form);
        dialog.adjustSize();
        // The dialog's wish is kept between 480x240 and the requested size: a hint of 400x900
        // becomes 480x900, then bounded by 1366x768 gives 480x768.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(480, 240)).boundedTo(size));
        dialog.show();
        settle();
        picture = dialog.grab();
    }
    // Returns an error text rather than printing it, so the script driver and the screenshot mode
    // each report it their own way.
    if (!picture.save(target, "PNG"))
        return QStringLiteral("Das Bild \"%1\" kann nicht gespeichert werden.").arg(target);
    return {};
}

// Exit status 2 when the script cannot be read, otherwise the status ScriptDriver::run returns for
// its lines.
int runScript(const QString &path)
{
    QFile file(path);
    QTextStream err(stderr);
    if (!file.open(QIODevice::ReadOnly)) {
        err << QStringLiteral("Das Skript \"%1\" kann nicht gelesen werden.").arg(path) << Qt::endl;
        return 2;
    }
    // The whole file is decoded as UTF-8 and split only on line feeds, so a carriage return from
    // Windows line ends stays at the end of each line.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    core::ScriptedUi ui;
    QTextStream out(stdout);
    // Questions and file dialogs of the App go to the scripted ui instead of real windows.
    app::App app(ui);
    // Its screenshots show the look the user chose, as the program does.
    applyLooks(app);
    app::ScriptDriver driver(app, ui, out, err);
    // Script screenshots are always drawn at 1366x768, whatever the script.
    driver.screenshot = [&app](core::Form &form, const QString &target) {
        return drawWindow(app, form, QSize(1366, 768), target);
    };
    ui.echo = [&out](const QString &line) { out << line << Qt::endl; };
    // The main form is given the same 1366 width the screenshots use, then its show handler runs,
    // both before the first script line, as when the window opens.
    app.form1().FormResize(1366);
    app.form1().shown();
    return driver.run(lines);
}

// Exit status 2 for an unknown form class, 1 when the picture cannot be saved, 0 on success; all
// messages go to stderr.
int screenshot(const QString &className, const QString &target, QSize size)
{
    core::ScriptedUi ui;
    QTextStream err(stderr);
    // What the program would show the user is echoed to stderr, so stdout carries nothing.
    ui.echo = [&err](const QString &line) { err << line << Qt::endl; };
    app::App app(ui);
    applyLooks(app);
    // The main form is always shown first, as at a normal start, before the requested window is
    // looked up.
    app.form1().shown();
    // Looked up by its class name, such as TForm1; null when no form has that class.
    core::Form *form = app.form(className);
    if (!form) {
        err << QStringLiteral("Unbekannte Formularklasse \"%1\".").arg(className) << Qt::endl;
        return 2;
    }
    // The window as the user meets it: its show handler fills it first.
    if (form != &app.form1())
        form->shown();
    const QString error = drawWindow(app, *form, size, target);
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    err << QStringLiteral("Bildschirmfoto gespeichert: %1").arg(target) << Qt::endl;
    return 0;
}

// The arguments are passed on to the App; this call returns only when the event loop ends.
int runInteractive(const QStringList &arguments)
{
    QtUi ui;
    app::App app(ui, {arguments});
    applyLooks(app);
    MainWindow window(app);
    ui.setMainWindow(&window);
    window.showMaximized();
    // The timer lives in this frame until exec returns, so the lambda's reference to app stays
    // valid while it fires.
    QTimer autosave;
    autosave.callOnTimeout([&app] { project::autosave(app.sources()); });
    // Recovery copies only of what the inspector entered: start-up's own questions come first.
    QTimer::singleShot(0, &window, [&app, &autosave] {
        app.form1().shown();
        autosave.start(project::AutosaveIntervalMs);
    });
    return QApplication::exec();
}

} // namespace

// argv[0] is skipped and the rest decoded in the local 8-bit encoding; with no arguments
// args.value(0) is empty, which leads to the interactive start.
int runCommandLine(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString option = args.value(0);

    // Version, help and fill are handled before any QApplication is built, so they need no
    // display.
    if (option == u"--version") {
        std::printf("sepiro4040 %s\n", core::platform::programVersion().toUtf8().constData());
        return 0;
    }
    if (option == u"--help") {
        std::fputs(Usage, stdout);
        return 0;
    }
    // Only the arguments after --fill are handed on; runFill checks them itself.
    if (option == u"--fill") {
        QCoreApplication application(argc, argv);
        QTextStream err(stderr);
        return documents::runFill(args.mid(1), err);
    }
    // Any other option starting with -- is refused; a first argument without -- is left for the
    // interactive program as a project file.
    const bool batch = option == u"--screenshot" || option == u"--run-script" || option == u"--export";
    if (option.startsWith(u"--") && !batch) {
        std::fprintf(stderr, "Unbekannte Option \"%s\".\n\n%s", option.toLocal8Bit().constData(), Usage);
        return 2;
    }
    // Counting the option itself, --screenshot takes class and file plus an optional size (3 or
    // 4), and --run-script exactly its script (2); export arguments are checked by
    // parseExportArguments.
    if ((option == u"--screenshot" && args.size() != 3 && args.size() != 4) ||
        (option == u"--run-script" && args.size() != 2)) {
        std::fprintf(stderr, "Falsche Anzahl von Argumenten für %s.\n\n%s", option.toLocal8Bit().constData(),
                     Usage);
        return 2;
    }
    // Export arguments are parsed before the QApplication exists, so a wrong call fails fast with
    // the usage text.
    app::ExportRequest exportRequest;
    if (option == u"--export") {
        const QString error = app::parseExportArguments(args.mid(1), exportRequest);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n\n%s", error.toLocal8Bit().constData(), Usage);
            return 2;
        }
    }
    // QT_QPA_PLATFORM is read when the QApplication is built, so it must be set here; --screenshot
    // uses a real display whenever one exists.
    if (option == u"--run-script" || option == u"--export" || !hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sepiro4040"));
    QApplication::setApplicationVersion(core::platform::programVersion());
    // The desktop entry and the icon the package installs; the program's own copy where it runs uninstalled.
    QGuiApplication::setDesktopFileName(QStringLiteral("sepiro4040"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("sepiro4040"), QIcon(QStringLiteral(":/icons/sepiro4040.svg"))));
    // The same platform style everywhere; the looks only change its colours.
    QApplication::setStyle(QStringLiteral("Fusion"));

    if (option == u"--run-script")
        return runScript(args[1]);
    if (option == u"--export") {
        QTextStream out(stdout);
        QTextStream err(stderr);
        return app::runExport(exportRequest, out, err);
    }
    if (option == u"--screenshot") {
        // With no size argument the default 1366x768 is used. Example: 1920x1080 splits into 1920
        // and 1080; a missing part or a non-number reads as 0 and fails the check below, as does
        // anything under 320x240.
        const QStringList wh = args.value(3, QStringLiteral("1366x768")).split(u'x');
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        if (!size.isValid() || size.width() < 320 || size.height() < 240) {
            // args[3] exists here, because the default size always passes the check.
            std::fprintf(stderr, "Ungültige Bildgröße \"%s\" (Beispiel: 1920x1080).\n",
                         args[3].toLocal8Bit().constData());
            return 2;
        }
        return screenshot(args[1], args[2], size);
    }
    // Reached with no arguments or with a first argument that is no option.
    return runInteractive(args);
}

} // namespace gui
