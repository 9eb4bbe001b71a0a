// Start-up cost: creating every window, and the whole first show of the main
// window (settings files, folders, lists) in a prepared home folder.
#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void createWindows(benchmark::State &state)
{
    for (auto _ : state) {
        core::ScriptedUi ui;
        app::App app(ui);
        benchmark::DoNotOptimize(app.forms().size());
    }
}
BENCHMARK(createWindows)->Unit(benchmark::kMicrosecond);

void firstShow(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("SEPIRO_PROGRAM_FOLDER", SEPIRO_STAGE_DIR);
    for (auto _ : state) {
        core::ScriptedUi ui;
        app::App app(ui);
        app.form1().shown();
        benchmark::DoNotOptimize(app.inspection().context.TemplatesFolder);
    }
}
BENCHMARK(firstShow)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
