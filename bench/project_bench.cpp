// Saving and opening a project with twenty 12-megapixel photos. Baselines: copying
// the photos' bytes into a folder (saving), reading them back (opening).
#include "app/app.h"
#include "app/form1.h"
#include "areas/bilderform.h"
#include "areas/zustandform.h"
#include "core/scriptedui.h"
#include "core/textfile.h"
#include "project/projectloader.h"
#include "project/projectsave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int Photos = 20;

// A camera-like picture: 4000 x 3000 with enough detail to compress like a phone photo (about 4 MB).
const QByteArray &photo()
{
    // One JPEG at quality 90, made once and used for all twenty photo slots.
    static const QByteArray bytes = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator random(4040);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x / 7 + y / 5) & 0xFF, (x * y / 97) & 0xFF, random.bounded(6) + 96);
        }
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.write(image);
        return out;
    }();
    return bytes;
}

// Returns the VmRSS value in kB. For "VmRSS:   123456 kB", mid(6).trimmed() gives "123456 kB",
// whose first word becomes 123456. Returns 0 if the file cannot be read or has no such line.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// The temporary folder holds the project file, the settings and the photo folder. prepare must be
// called on every App before it saves or opens, so that all of them use the same folders.
struct Home {
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("Projekt.fai")); }
    void prepare(app::App &app) const
    {
        app.inspection().context.SettingsFolder = dir.filePath(QStringLiteral("settings/"));
        app.inspection().context.PhotoFolder = dir.filePath(QStringLiteral("Fotos/"));
    }
    // Saves what a fresh program holds after `fill` as the project file.
    void save(benchmark::State &state, const std::function<void(app::App &)> &fill) const
    {
        // A fresh App for each save, destroyed on return, so nothing from the save stays in memory
        // for the timed opens.
        core::ScriptedUi ui;
        app::App app(ui);
        prepare(app);
        fill(app);
        // The file is queued in ui.files before the save command runs, so the save writes to this
        // path.
        ui.files.push_back(file());
        if (!project::Speichern1Click(app.sources(), false))
            state.SkipWithError(qPrintable(ui.log().join(u'\n')));
    }
    // Opens the project file as "Projekt Öffnen..." does.
    void open(app::App &app, core::ScriptedUi &ui) const
    {
        prepare(app);
        ui.files.push_back(file());
        project::Laden1Click(app.sources());
    }
};

// A saved project with twenty photos, ready to be saved again unchanged.
void saveUnchanged(benchmark::State &state)
{
    Home home;
    core::ScriptedUi ui;
    app::App app(ui);
    home.prepare(app);
    // The first save, with false, writes the project. The timed saves pass true and repeat it with
    // nothing changed.
    for (int n = 1; n <= Photos; ++n)
        app.bilder().loadPhoto(n, photo(), QStringLiteral("photo.jpg"));
    ui.files.push_back(home.file());
    if (!project::Speichern1Click(app.sources(), false))
        state.SkipWithError(qPrintable(ui.log().join(u'\n')));
    for (auto _ : state)
        benchmark::DoNotOptimize(project::Speichern1Click(app.sources(), true));
    // Counts every photo's bytes once per iteration, so the rate can be compared with
    // copyPhotoBytes.
    state.SetBytesProcessed(state.iterations() * Photos * photo().size());
}
BENCHMARK(saveUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void copyPhotoBytes(benchmark::State &state)
{
    Home home;
    for (auto _ : state) {
        // The floor for saving: the same twenty photos written with writeFileAtomically.
        for (int n = 1; n <= Photos; ++n)
            core::writeFileAtomically(home.dir.filePath(QStringLiteral("Full_%1.jpg").arg(n)), photo());
    }
    state.SetBytesProcessed(state.iterations() * Photos * photo().size());
}
BENCHMARK(copyPhotoBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening in a fresh program until the main window is usable; resident memory reported.
void openProject(benchmark::State &state)
{
    Home home;
    // Saved once before timing. Each iteration then opens the project in a fresh App.
    home.save(state, [](app::App &app) {
        for (int n = 1; n <= Photos; ++n)
            app.bilder().loadPhoto(n, photo(), QStringLiteral("photo.jpg"));
    });
    long peak = 0;
    for (auto _ : state) {
        core::ScriptedUi ui;
        app::App app(ui);
        home.open(app, ui);
        // Peak of VmRSS after each open, in kB, reported as MB by dividing by 1024.
        peak = std::max(peak, residentKb());
    }
    state.counters["resident_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["photo_MB"] = static_cast<double>(photo().size()) / (1024.0 * 1024.0);
}
BENCHMARK(openProject)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Saving and opening a project whose first condition list holds state.range(0) remembered texts.
void conditionListItems(benchmark::State &state)
{
    Home home;
    const int items = static_cast<int>(state.range(0));
    int expected = 0;
    home.save(state, [&](app::App &app) {
        core::ChoiceList &list = app.zustand().freeTextList(1);
        for (int i = 0; i < items; ++i)
            list.addItem(QStringLiteral("Riss in der Wand, Stelle %1").arg(i));
        // expected is the list's count after the loop, so it includes any items the list held
        // before.
        expected = list.count();
    });
    for (auto _ : state) {
        core::ScriptedUi ui;
        app::App app(ui);
        home.open(app, ui);
        if (app.zustand().freeTextList(1).count() != expected)
            state.SkipWithError("die Liste wurde nicht ganz gelesen");
        // Each iteration saves after opening, so the time covers both reading and writing the
        // list.
        benchmark::DoNotOptimize(project::Speichern1Click(app.sources(), true));
    }
    state.SetItemsProcessed(state.iterations() * items);
}
// One iteration per size, since a single open and save of 100 000 items is already a long run.
BENCHMARK(conditionListItems)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void readPhotoBytes(benchmark::State &state)
{
    Home home;
    // The files are written before timing, so the loop measures only reading them.
    for (int n = 1; n <= Photos; ++n)
        core::writeFileAtomically(home.dir.filePath(QStringLiteral("Full_%1.jpg").arg(n)), photo());
    for (auto _ : state) {
        for (int n = 1; n <= Photos; ++n) {
            QFile f(home.dir.filePath(QStringLiteral("Full_%1.jpg").arg(n)));
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll());
        }
    }
}
BENCHMARK(readPhotoBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The Qt application object exists before any benchmark runs and lasts until main returns.
    QCoreApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
