// Filling a report-sized template: 450 text fields and 50 check boxes over
// tables on about twenty pages, then writing the .docx into memory. The baseline
// opens and writes the same template without filling it.
#include "documents/docxdocument.h"
#include "templatesource.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int TextFields = 450;
constexpr int CheckBoxes = 50;

const QByteArray &reportTemplate()
{
    static const QByteArray zip = [] {
        QString source = QStringLiteral("header Prüfbericht [[Kopf]]\n");
        for (int chapter = 0; chapter < TextFields / 25; ++chapter) {
            source += QStringLiteral("h1 Kapitel %1\ntable 10 50 40\n|! Nr. | Frage | Antwort\n").arg(chapter + 1);
            for (int row = 0; row < 25; ++row) {
                const int n = chapter * 25 + row;
                source += QStringLiteral("| %1 | Prüfpunkt %1 mit etwas Text | [[Feld%1=Vorgabe|text]]").arg(n);
                source += n < CheckBoxes ? QStringLiteral(" [[ :Haken%1]]\n").arg(n) : QStringLiteral("\n");
            }
            source += QStringLiteral("end\npagebreak\n");
        }
        return templategen::buildTemplate(source, {});
    }();
    return zip;
}

void OpenAndSave(benchmark::State &state)
{
    for (auto _ : state) {
        documents::Document document = documents::Document::fromBytes(reportTemplate(), QStringLiteral("bench"));
        benchmark::DoNotOptimize(document.toBytes());
    }
}
BENCHMARK(OpenAndSave)->Unit(benchmark::kMillisecond);

void Fill500FieldsAndSave(benchmark::State &state)
{
    QStringList names, texts;
    for (int n = 0; n < TextFields; ++n) {
        names << QStringLiteral("Feld%1").arg(n);
        texts << QStringLiteral("Antwort %1 mit Umlauten äöü und <Sonderzeichen> &\nzweite Zeile").arg(n);
    }
    for (auto _ : state) {
        documents::Document document = documents::Document::fromBytes(reportTemplate(), QStringLiteral("bench"));
        for (int n = 0; n < TextFields; ++n)
            document.setText(names[n], texts[n]);
        for (int n = 0; n < CheckBoxes; ++n)
            document.setCheckBox(QStringLiteral("Haken%1").arg(n), n % 2 == 0);
        benchmark::DoNotOptimize(document.toBytes());
    }
    state.counters["fields"] = TextFields + CheckBoxes;
}
BENCHMARK(Fill500FieldsAndSave)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
