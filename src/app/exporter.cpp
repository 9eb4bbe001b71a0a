/*
 * Runs the command-line document export. `parseExportArguments` fills an `ExportRequest`, and
 * `runExport` then handles each project in turn. For each project, `exportProject` builds a fresh
 * `App` over an `ExportUi`, opens the project as if from the command line, and clicks the main
 * window's menu item chosen by the kind table. The `ExportUi` answers questions, confirms the
 * print dialog through `whileModal`, and catches the path of the document the command would have
 * opened. That document is moved to its target and, for a .pdf target, converted. One result line
 * per project goes to `out`.
 */
#include "app/exporter.h"

#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"
#include "documents/forms/drucken.h"
#include "documents/pdfconversion.h"
#include "project/projectloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace app {

namespace {

// Pairs an export name with a pointer to the `TForm1` menu item that produces it. The pointer is
// applied to each new `App`'s main window.
struct Kind {
    const char *name;
    core::MenuItem TForm1::*command;
};

// This table's order is the order `exportKinds` lists the names in, including in the error for an
// unknown kind.
const Kind Kinds[] = {
    {"bericht", &TForm1::Drucken1},
    {"bemessung", &TForm1::Druckereinrichten1},
    {"fotos", &TForm1::BilderBlatterstellen1},
    {"skizze-fa", &TForm1::AbscheiderSkizzeerstellen1},
    {"skizze-sf", &TForm1::SchlammfangSkizzeerstellen1},
    {"betriebstagebuch", &TForm1::Betriebstagebucherzeugen1},
};

// The match is exact and case-sensitive; an unknown name gives `nullptr`.
const Kind *kindNamed(const QString &name)
{
    for (const Kind &k : Kinds) {
        if (name == QLatin1String(k.name))
            return &k;
    }
    return nullptr;
}

// The Ui of a batch run: messages go to the error stream, every question is answered
// "Nein" (nothing is replaced, restored or saved behind the user's back), the document
// that the menu command would open is remembered instead, and progress is one terminal line.
class ExportUi : public core::ScriptedUi {
public:
    ExportUi(QTextStream &err, bool progressLine)
        : m_err(err)
        , m_progressLine(progressLine)
    {
        // Only message and question lines reach the error stream; every other scripted echo is
        // dropped.
        echo = [this](const QString &line) {
            if (line.startsWith(QStringLiteral("message: ")) || line.startsWith(QStringLiteral("question: ")))
                m_err << line << Qt::endl;
        };
    }

    core::Answer question(const QString &text, const QString &caption, core::Buttons buttons,
                          core::MessageKind kind) override
    {
        // An OK or OKCancel question gets OK and every other button set gets No. This single
        // answer replaces whatever scripted answers were queued.
        answers.assign(1, buttons == core::Buttons::OK || buttons == core::Buttons::OKCancel
                              ? core::Answer::OK
                              : core::Answer::No);
        return ScriptedUi::question(text, caption, buttons, kind);
    }
    bool openWithDefaultApplication(const QString &path) override
    {
        // The path is kept instead of opening anything. Returning true lets the command carry on
        // as if it had been opened.
        m_opened = path;
        return true;
    }
    void progressShow(const QString &caption, const QString &text, int maximum) override
    {
        ScriptedUi::progressShow(caption, text, maximum);
        // A maximum of at least 1 keeps the percentage in `progressSet` from dividing by zero.
        m_maximum = std::max(maximum, 1);
        progressSet(0);
    }
    void progressSet(int position) override
    {
        ScriptedUi::progressSet(position);
        if (m_progressLine) {
            // For example, position 37 of 50 prints " 74 %". The leading `\r` rewrites the same
            // terminal line, and the clamp keeps overshooting positions at 100.
            std::fprintf(stderr, "\r%3d %% %s", std::clamp(position * 100 / m_maximum, 0, 100),
                         m_project.toLocal8Bit().constData());
            std::fflush(stderr);
        }
    }
    void progressHide() override
    {
        ScriptedUi::progressHide();
        if (m_progressLine)
            std::fputs("\n", stderr);
    }

    void setProject(const QString &name) { m_project = name; }
    // The path is handed out and cleared, so each command's result is read fresh.
    QString takeOpened() { return std::exchange(m_opened, QString()); }

private:
    QTextStream &m_err;
    bool m_progressLine;
    int m_maximum = 1;
    QString m_project;
    QString m_opened;
};

// Puts the written document at its target: a temporary name beside it, then renamed.
bool moveInto(const QString &written, const QString &target, QString *error)
{
    const QString partial = target + QStringLiteral(".part");
    // A leftover .part from an earlier run would make the rename fail, so it is removed first.
    QFile::remove(partial);
    // Renaming is tried first; copying covers the case where the rename fails, for example across
    // file systems.
    const bool copied = QFile::rename(written, partial) || QFile::copy(written, partial);
    // `QFile::rename` does not overwrite, so an existing target is removed first. On any failure
    // the .part is removed and the written file stays where it was.
    if (!copied || (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        *error = QStringLiteral("Das Dokument kann nicht nach \"%1\" geschrieben werden.").arg(target);
        return false;
    }
    QFile::remove(written);
    return true;
}

void applyReportChoices(const ExportRequest &r, documents::TDrucken &dialog)
{
    // `--vorlage` 1 to 3 maps to combo box index 0 to 2.
    if (r.vorlage)
        dialog.ComboBox1.setIndex(*r.vorlage - 1);
    if (r.pruefer)
        dialog.ComboBox2.setText(*r.pruefer);
    if (r.naechsterTermin)
        dialog.ComboBox3.setText(*r.naechsterTermin);
    if (r.befristung)
        dialog.BefristungComboBox.setText(*r.befristung);
}

// One project: a fresh program state, the project opened, the menu command run.
QString exportProject(const ExportRequest &r, const Kind &kind, const QString &project, const QString &target,
                      ExportUi &ui)
{
    const QFileInfo file(project);
    if (!file.isFile())
        return QStringLiteral("Die Projektdatei \"%1\" gibt es nicht.").arg(project);
    // A new `App` per project keeps one project's state from carrying over into the next.
    App app(ui);
    app.form1().FormResize(1366);
    app.form1().shown();
    inspection::Context &ctx = app.inspection().context;
    // The batch run converts by its own target's name, not by the user's menu setting.
    ctx.AlsoSavePdf = false;
    ctx.OpenFromCommandLine = true;
    ctx.CommandLineFile = file.absoluteFilePath();
    app.form1().Laden1Click();
    // Success of the load is judged only by the opened project's file name matching the requested
    // one.
    if (ctx.ProjectFileName != file.fileName())
        return QStringLiteral("Das Projekt konnte nicht geöffnet werden.");

    core::MenuItem &command = app.form1().*kind.command;
    if (!command.enabled())
        return QStringLiteral("\"%1\" ist für dieses Projekt nicht verfügbar.").arg(command.caption());
    // This fires for every modal window, but it acts only on the print dialog: it fills in the
    // request's choices and confirms.
    ui.whileModal = [&r, &app](core::Form &form) {
        if (&form != &app.drucken())
            return;
        applyReportChoices(r, app.drucken());
        app.drucken().Button1.userClick();
    };
    // This drops any earlier path, so a stale one cannot pass for this command's output.
    ui.takeOpened();
    command.userClick();
    const QString written = ui.takeOpened();
    if (written.isEmpty() || !QFileInfo(written).isFile())
        return QStringLiteral("Es wurde kein Dokument erzeugt.");

    const bool pdf = target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    // For a PDF target the .docx is written beside it under the same base name, for example
    // "out/a.pdf" gives "out/a.docx". It is then converted, and the .docx stays.
    const QString docx = pdf ? target.left(target.size() - 4) + QStringLiteral(".docx") : target;
    QString error;
    QDir().mkpath(QFileInfo(docx).absolutePath());
    if (!moveInto(written, docx, &error))
        return error;
    if (pdf && documents::convertToPdf(docx, &error).isEmpty())
        return error;
    return {};
}

QString targetFor(const ExportRequest &r, const QString &project)
{
    if (!r.targetIsFolder)
        return r.target;
    // `completeBaseName` strips only the last suffix, so project "/p/Haus.fai" with kind "bericht"
    // and `--pdf` gives "Haus_bericht.pdf" in the target folder.
    const QString base = QFileInfo(project).completeBaseName() + u'_' + r.kind;
    return QDir(r.target).filePath(base + (r.pdfInFolder ? QStringLiteral(".pdf") : QStringLiteral(".docx")));
}

} // namespace

QStringList exportKinds()
{
    QStringList out;
    for (const Kind &k : Kinds)
        out << QLatin1String(k.name);
    return out;
}

QString parseExportArguments(const QStringList &arguments, ExportRequest &request)
{
    QStringList positional;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        // Takes the next argument as the option's value and advances `i` past it. It returns false
        // when the option is the last argument.
        const auto value = [&](std::optional<QString> &into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments[++i];
            return true;
        };
        std::optional<QString> text;
        if (a == u"--quiet") {
            request.quiet = true;
        } else if (a == u"--pdf") {
            request.pdfInFolder = true;
        } else if (a == u"--ziel") {
            if (!value(text))
                return QStringLiteral("--ziel braucht einen Ordner.");
            request.target = *text;
            request.targetIsFolder = true;
        } else if (a == u"--vorlage") {
            bool ok = false;
            // A missing value leaves `ok` false, so it fails the same check as a number outside 1
            // to 3.
            const int n = value(text) ? text->toInt(&ok) : 0;
            if (!ok || n < 1 || n > 3)
                return QStringLiteral("--vorlage braucht 1, 2 oder 3.");
            request.vorlage = n;
        } else if (a == u"--pruefer") {
            if (!value(request.pruefer))
                return QStringLiteral("--pruefer braucht einen Namen.");
        } else if (a == u"--naechster-termin") {
            if (!value(request.naechsterTermin))
                return QStringLiteral("--naechster-termin braucht einen Text.");
        } else if (a == u"--befristung") {
            if (!value(request.befristung))
                return QStringLiteral("--befristung braucht einen Text.");
        } else if (a.startsWith(QStringLiteral("--"))) {
            return QStringLiteral("Unbekannte Option \"%1\".").arg(a);
        } else {
            positional << a;
        }
    }
    // Options and positionals may be mixed. The first positional is the kind; without `--ziel`
    // exactly a project and a target must follow, and with `--ziel` every other positional is a
    // project.
    if (positional.isEmpty() || !kindNamed(positional.first()))
        return QStringLiteral("Art fehlt oder ist unbekannt; möglich sind: %1.")
            .arg(exportKinds().join(u", "));
    request.kind = positional.takeFirst();
    if (!request.targetIsFolder) {
        if (positional.size() != 2)
            return QStringLiteral(
                "Erwartet: --export ART PROJEKT.fai ZIEL, oder mehrere Projekte mit --ziel ORDNER.");
        request.target = positional.takeLast();
    }
    if (positional.isEmpty())
        return QStringLiteral("Es ist keine Projektdatei angegeben.");
    request.projects = positional;
    return {};
}

int runExport(const ExportRequest &r, QTextStream &out, QTextStream &err)
{
    // This gives 2 for an unknown kind and 1 if the target folder cannot be made or any project
    // failed. A failing project does not stop the ones after it.
    const Kind *kind = kindNamed(r.kind);
    if (!kind)
        return 2;
    if (r.targetIsFolder && !QDir().mkpath(r.target)) {
        err << QStringLiteral("Der Zielordner \"%1\" kann nicht angelegt werden.").arg(r.target) << Qt::endl;
        return 1;
    }
    // The percentage line is drawn only when not quiet and the error stream is a terminal.
    ExportUi ui(err, !r.quiet && isatty(fileno(stderr)));
    int failed = 0;
    for (const QString &project : r.projects) {
        const QString target = targetFor(r, project);
        ui.setProject(QFileInfo(project).fileName());
        const QString error = exportProject(r, *kind, project, target, ui);
        if (error.isEmpty()) {
            out << QStringLiteral("OK      %1 -> %2").arg(project, target) << Qt::endl;
        } else {
            ++failed;
            out << QStringLiteral("FEHLER  %1: %2").arg(project, error) << Qt::endl;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace app
