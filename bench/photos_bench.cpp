// Loading twenty 12-megapixel phone photos into the photo slots, against decoding
// them whole with Qt. The photos are made here, once, in a temporary folder.
#include "app/app.h"
#include "areas/bilderform.h"
#include "core/scriptedui.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>

namespace {

constexpr int PhotoCount = 20;
// Sensor-like noise; it gives the JPEGs the size of real phone photos (about 4 MB).
constexpr int NoiseLevel = 16;

// Megabytes resident now, and at most so far.
double residentMB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

double peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

qint64 totalBytes = 0;

// Twenty 4000x3000 JPEGs, made once.
const QStringList &photoFiles()
{
    static QTemporaryDir dir;
    static QStringList files;
    if (!files.isEmpty())
        return files;
    QImage base(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator random(4040);
    for (int y = 0; y < base.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(base.scanLine(y));
        for (int x = 0; x < base.width(); ++x) {
            const int noise = static_cast<int>(random.bounded(NoiseLevel));
            line[x] = qRgb((x / 16 + noise) & 0xFF, (y / 12 + noise) & 0xFF, ((x + y) / 28 + noise) & 0xFF);
        }
    }
    for (int i = 1; i <= PhotoCount; ++i) {
        QImage photo = base;
        QPainter(&photo).fillRect(i * 150, i * 100, 600, 400, QColor::fromHsv(i * 17, 200, 200));
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        photo.save(path, "JPEG", 90);
        files << path;
        totalBytes += QFileInfo(path).size();
    }
    return files;
}

void loadIntoSlots(benchmark::State &state)
{
    const QStringList &files = photoFiles();
    const double before = residentMB();
    core::ScriptedUi ui;
    app::App app(ui);
    for (auto _ : state) {
        for (int i = 0; i < PhotoCount; ++i)
            benchmark::DoNotOptimize(app.bilder().loadPhoto(i + 1, files[i]));
    }
    state.counters["rss_with_photos_MB"] = residentMB();
    state.counters["rss_before_photos_MB"] = before;
    state.counters["peak_MB"] = peakMB();
    state.counters["files_MB"] = static_cast<double>(totalBytes) / (1024.0 * 1024.0);
}
BENCHMARK(loadIntoSlots)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: every photo decoded whole, as a bitmap per slot would need.
void decodeFullSize(benchmark::State &state)
{
    const QStringList &files = photoFiles();
    for (auto _ : state) {
        for (const QString &file : files) {
            QImageReader reader(file);
            reader.setAutoTransform(true);
            benchmark::DoNotOptimize(reader.read());
        }
    }
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(decodeFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
