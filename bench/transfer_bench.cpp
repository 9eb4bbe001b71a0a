// The transfer copy against a plain recursive copy of the same project folder
// (40 photo files of 512 KB), with and without flushing it to the drive, and the
// desktop query the info window makes on opening.
#include "core/platform.h"
#include "core/scriptedui.h"
#include "utilities/transfer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString projectFolder(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath(QStringLiteral("Projekt.fai"));
    QDir().mkpath(folder);
    const QByteArray photo(512 * 1024, 'j');
    for (int i = 1; i <= 20; ++i) {
        for (const char *prefix : {"Print_", "Full_"}) {
            QFile file(folder +
                       QStringLiteral("/%1%2.jpg").arg(QLatin1String(prefix)).arg(i, 4, 10, QChar(u'0')));
            if (file.open(QIODevice::WriteOnly))
                file.write(photo);
        }
    }
    return folder;
}

void treeCopy(benchmark::State &state)
{
    QTemporaryDir source;
    QTemporaryDir target;
    const QString folder = projectFolder(source);
    core::ScriptedUi ui;
    for (auto _ : state) {
        utilities::transfer::TreeCopy copy(ui, QStringLiteral("Kopie"));
        copy.plan(folder);
        copy.start();
        benchmark::DoNotOptimize(copy.copyFolder(folder, target.filePath(QStringLiteral("Projekt.fai"))));
    }
}
BENCHMARK(treeCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void plainCopy(benchmark::State &state, bool synced)
{
    QTemporaryDir source;
    QTemporaryDir target;
    const QString folder = projectFolder(source);
    const std::filesystem::path to = target.filePath(QStringLiteral("Projekt.fai")).toStdString();
    for (auto _ : state) {
        std::filesystem::remove_all(to);
        std::filesystem::copy(folder.toStdString(), to, std::filesystem::copy_options::recursive);
        // The durable variant: the data on the drive before anyone pulls it out.
        if (synced) {
            const int fd = ::open(to.c_str(), O_RDONLY | O_DIRECTORY);
            ::syncfs(fd);
            ::close(fd);
        }
    }
}
BENCHMARK_CAPTURE(plainCopy, cached, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(plainCopy, synced, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void docxApplicationQuery(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(core::platform::docxApplication());
}
BENCHMARK(docxApplicationQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
