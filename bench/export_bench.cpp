// The report as a batch command: `sepiro4040 --export bericht` of a saved project with
// twenty photos as a whole process, against the same project opened and its report made
// in-process by the menu command (the work without process and Qt start). And the PDF
// export against a bare LibreOffice conversion of the same .docx.
#include "app/app.h"
#include "app/form1.h"
#include "areas/abscheideranlageform.h"
#include "areas/bilderform.h"
#include "core/scriptedui.h"
#include "documents/docxpackage.h"
#include "documents/forms/drucken.h"
#include "documents/pdfconversion.h"
#include "project/projectsave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Photos = 20;

// A home folder of its own with a saved project of twenty print-size photos; this
// process and the programs it starts use it.
struct Home {
    QTemporaryDir dir;
    QString project = dir.filePath(QStringLiteral("Kantine.fai"));
    QString error;

    Home()
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral(".local/share")).toUtf8());
        qputenv("SEPIRO_PROGRAM_FOLDER", SEPIRO_STAGE_DIR);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        core::ScriptedUi ui;
        app::App app(ui);
        app.form1().shown();
        app.form1().AuftraggeberFirmaEdit.setText(QStringLiteral("Stadtwerke Nord GmbH"));
        app.abscheideranlage().AnordnungRadioGroup.setIndex(0);
        QImage image(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x / 7) % 256, (y / 5) % 256, (x ^ y) % 256));
        for (int n = 1; n <= Photos; ++n) {
            image.setPixel(n, 0, qRgb(n, n, n));
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG", 85);
            app.bilder().loadPhoto(n, jpeg, QStringLiteral("foto%1.jpg").arg(n));
        }
        ui.files.push_back(project);
        if (!project::Speichern1Click(app.sources(), false))
            error = ui.log().join(u'\n');
    }

    QString out(const QString &name) const { return dir.filePath(QStringLiteral("out/") + name); }
};

Home &home()
{
    static Home h;
    return h;
}

// Runs a program to its end; the exit code, or -1 when it did not start or crashed.
int run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(-1))
        return -1;
    *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool exportReport(benchmark::State &state, const QString &target)
{
    QString output;
    const int code = run(QStringLiteral(SEPIRO_BINARY),
                         {QStringLiteral("--export"), QStringLiteral("bericht"), home().project, target,
                          QStringLiteral("--quiet")},
                         &output);
    if (code != 0)
        state.SkipWithError(qPrintable(output));
    return code == 0;
}

bool ready(benchmark::State &state, bool needsLibreOffice)
{
    if (!home().error.isEmpty()) {
        state.SkipWithError(qPrintable(home().error));
        return false;
    }
    if (needsLibreOffice && documents::libreOfficeProgram().isEmpty()) {
        state.SkipWithError("LibreOffice (soffice) is not installed");
        return false;
    }
    return true;
}

void ExportReportProcess(benchmark::State &state)
{
    if (!ready(state, false))
        return;
    for (auto _ : state) {
        if (!exportReport(state, home().out(QStringLiteral("Bericht.docx"))))
            break;
    }
    const QString report = home().out(QStringLiteral("Bericht.docx"));
    state.counters["bytes"] = double(QFileInfo(report).size());
    // The photos made it into the report: one media part each, besides the template's own.
    int media = 0;
    for (const std::string &part : documents::DocxPackage::load(report).partNames())
        media += part.rfind("word/media/", 0) == 0 ? 1 : 0;
    state.counters["media"] = media;
}
BENCHMARK(ExportReportProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What the export does inside its process: a fresh program, the project opened, the menu command.
void ReportInProcess(benchmark::State &state)
{
    if (!ready(state, false))
        return;
    for (auto _ : state) {
        core::ScriptedUi ui;
        app::App app(ui);
        app.form1().shown();
        ui.files.push_back(home().project);
        app.form1().Laden1.userClick();
        ui.whileModal = [&app](core::Form &) { app.drucken().Button1.userClick(); };
        app.form1().Drucken1.userClick();
        const QStringList opened = ui.log().filter(QStringLiteral("open: "));
        if (opened.size() != 1) {
            state.SkipWithError(qPrintable(ui.log().join(u'\n')));
            break;
        }
        QFile::remove(opened.front().mid(6));
    }
}
BENCHMARK(ReportInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void ExportReportPdfProcess(benchmark::State &state)
{
    if (!ready(state, true))
        return;
    for (auto _ : state) {
        if (!exportReport(state, home().out(QStringLiteral("Bericht.pdf"))))
            break;
    }
}
BENCHMARK(ExportReportPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The conversion alone as a user would type it, with LibreOffice's own profile in the home folder.
void BareSofficeConversion(benchmark::State &state)
{
    if (!ready(state, true))
        return;
    const QString docx = home().out(QStringLiteral("Bare.docx"));
    if (!exportReport(state, docx))
        return;
    QTemporaryDir pdfs;
    for (auto _ : state) {
        QString output;
        if (run(documents::libreOfficeProgram(),
                {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                 QStringLiteral("--outdir"), pdfs.path(), docx},
                &output) != 0 ||
            !QFile::exists(pdfs.filePath(QStringLiteral("Bare.pdf")))) {
            state.SkipWithError(qPrintable(output));
            break;
        }
    }
}
BENCHMARK(BareSofficeConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
