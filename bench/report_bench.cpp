// The whole inspection report: every field of the report template written by the
// builder, the photo documentation inserted with twenty print copies, the file saved.
// The floor beside it: the finished report unzipped and zipped again, which any
// zip-based engine pays for the template plus the photos.
#include "app/app.h"
#include "app/form1.h"
#include "areas/abscheideranlageform.h"
#include "areas/bilderform.h"
#include "core/scriptedui.h"
#include "documents/builders/bericht.h"
#include "documents/forms/drucken.h"
#include "documents/wordsession.h"
#include "rezip.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An App whose report has every chapter filled and twenty 1600x1200 photos in the slots.
struct Project {
    core::ScriptedUi ui;
    app::App app{ui};
    QTemporaryDir photos, out;

    Project()
    {
        inspection::Context &ctx = app.inspection().context;
        ctx.TemplatesFolder = QStringLiteral(SEPIRO_STAGE_DIR);
        ctx.PhotoFolder = photos.path() + u'/';
        ctx.ProjectFileName = QStringLiteral("Kantine");
        ctx.DeadlineText = {QStringLiteral("1 Monat"), QStringLiteral("3 Monate"), QStringLiteral("6 Monate"),
                            QStringLiteral("max. 5 Jahre")};
        app.drucken().Berichtsvorlage = QStringLiteral("BerichtSolo.docx");
        app.form1().AuftraggeberFirmaEdit.setText(QStringLiteral("Stadtwerke Nord GmbH"));
        app.abscheideranlage().AnordnungRadioGroup.setIndex(0);
        QImage image(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x / 7) % 256, (y / 5) % 256, (x ^ y) % 256));
        for (int n = 1; n <= inspection::PhotoSlotCount; ++n) {
            const QString name = QStringLiteral("%1.jpg").arg(n, 4, 10, QChar(u'0'));
            image.setPixel(n, 0, qRgb(n, n, n));
            QByteArray jpeg;
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG", 85);
            app.bilder().loadPhoto(n, jpeg, name);
        }
    }

    QString build()
    {
        ui.clearLog();
        documents::WordSession session(ui, out.path());
        documents::builders::SendennachMSWordnurBericht(app.sources(), session);
        return ui.log().filter(QStringLiteral("open: ")).value(0).mid(6);
    }
};

Project &project()
{
    static Project p;
    return p;
}

void WholeReportWithTwentyPhotos(benchmark::State &state)
{
    qint64 size = 0;
    for (auto _ : state) {
        const QString file = project().build();
        size = QFileInfo(file).size();
        QFile::remove(file);
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(WholeReportWithTwentyPhotos)->Unit(benchmark::kMillisecond);

void RezipFinishedReport(benchmark::State &state)
{
    const QString file = project().build();
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QByteArray report = f.readAll();
    f.close();
    QFile::remove(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(rezip(report, 6));
    state.counters["bytes"] = double(report.size());
}
BENCHMARK(RezipFinishedReport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
