// Filling a report-sized template — 262 text fields, 229 check boxes and 20
// pictures of 320×240 — and writing the .docx into memory. The floor is what any
// zip-based engine pays: unzip every part of the template and zip it again.
// Then twenty 12-megapixel photos fitted into the photo documentation's cells.
#include "documents/docxdocument.h"
#include "templatesource.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <vector>

namespace {

// These counts drive both the template generator in reportTemplate and the fill loops in
// FillAndSave, so the names it writes (Feld0…Feld261, Haken0…Haken228, Bild1…Bild20) match the
// names the benchmark sets.
constexpr int TextFields = 262;
constexpr int CheckBoxes = 229;
constexpr int Pictures = 20;

// Built on the first call and kept in a function-local static, so later calls return the same
// bytes. The first call happens inside a timed loop, so that one iteration also pays for the
// build.
const QByteArray &reportTemplate()
{
    static const QByteArray zip = [] {
        QString source = QStringLiteral("header Prüfbericht [[Kopf]]\n");
        int text = 0, box = 0;
        // Chapters are added until both counts are met. Each row takes one text field while any
        // are left, and up to two check boxes. The 229 boxes use 115 rows and the 262 fields need
        // 262 rows, so there are 11 chapters: ten with 25 rows and a last one with 12.
        for (int chapter = 0; text < TextFields || box < CheckBoxes; ++chapter) {
            source +=
                QStringLiteral("h1 Kapitel %1\ntable 10 50 40\n|! Nr. | Frage | Antwort\n").arg(chapter + 1);
            for (int row = 0; row < 25 && (text < TextFields || box < CheckBoxes); ++row) {
                // The row number is chapter * 25 + row, so numbering runs on across chapters. The
                // same number fills both %1 places.
                source += QStringLiteral("| %1 | Prüfpunkt %1 mit etwas Text |").arg(chapter * 25 + row);
                if (text < TextFields)
                    source += QStringLiteral(" [[Feld%1=Vorgabe|text]]").arg(text++);
                for (int i = 0; i < 2 && box < CheckBoxes; ++i)
                    source += QStringLiteral(" [[ :Haken%1]]").arg(box++);
                source += u'\n';
            }
            // Each chapter's table is closed with "end" before the page break, so every chapter
            // starts a new table on a new page.
            source += QStringLiteral("end\npagebreak\n");
        }
        // Picture names count from 1, which is why FillAndSave asks for Bild(n + 1).
        for (int n = 1; n <= Pictures; ++n)
            source += QStringLiteral("p Foto %1: {{Bild%1}}\n").arg(n);
        return templategen::buildTemplate(source, {});
    }();
    return zip;
}

// Twenty JPEG photos of 320×240 in a folder that lives as long as the program.
const QStringList &photos()
{
    // The folder is a static, so it and its JPEGs last until the program exits. The QStringList
    // only holds paths into it.
    static QTemporaryDir folder;
    static const QStringList files = [] {
        QStringList out;
        for (int n = 1; n <= Pictures; ++n) {
            // Only the red channel depends on n: (x * n) % 256. With n = 2, red wraps twice across
            // the 320 columns, so each of the twenty files has different content.
            QImage image(320, 240, QImage::Format_RGB32);
            // A gradient, so the JPEG is as large as a photo's, not a flat colour's.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * n) % 256, (y * 3) % 256, (x ^ y) % 256));
            out << folder.filePath(QStringLiteral("%1.jpg").arg(n));
            image.save(out.back(), "JPEG", 85);
        }
        return out;
    }();
    return files;
}

// Reads every entry of the archive into memory, adds each one unchanged to a new in-memory archive
// compressed with deflate at `level`, and returns the new archive's bytes.
QByteArray rezip(const QByteArray &bytes, int level)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *in = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    zip_t *archive = zip_open_from_source(in, ZIP_RDONLY, &error);
    zip_source_t *outSource = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close would otherwise free outSource. Keeping an extra reference lets the written bytes
    // be read back after the archive is closed.
    zip_source_keep(outSource);
    zip_t *out = zip_open_from_source(outSource, ZIP_TRUNCATE, &error);
    // zip_source_buffer with freep 0 does not take ownership of the data. The bytes must stay
    // alive until zip_close writes the archive, so every part is held here until then.
    std::vector<QByteArray> parts;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    parts.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        QByteArray &part = parts.emplace_back(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, part.data(), stat.size);
        zip_fclose(file);
        zip_source_t *partSource =
            zip_source_buffer(out, part.constData(), static_cast<zip_uint64_t>(part.size()), 0);
        const zip_int64_t index = zip_file_add(out, stat.name, partSource, ZIP_FL_ENC_UTF_8);
        // The level goes into the compression flags: 9 for the smallest output, 6 for the engine's
        // default.
        zip_set_file_compression(out, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(level));
    }
    // All entries are compressed and written into outSource only here, so this call holds most of
    // the measured work.
    zip_close(out);
    zip_discard(archive);
    // To read back, the source is opened, seeked to its end to learn the size, rewound, and read
    // in one call.
    zip_source_open(outSource);
    zip_source_seek(outSource, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(outSource);
    zip_source_seek(outSource, 0, SEEK_SET);
    QByteArray result(static_cast<qsizetype>(size), Qt::Uninitialized);
    zip_source_read(outSource, result.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(outSource);
    // Drops the reference taken by zip_source_keep.
    zip_source_free(outSource);
    return result;
}

// The floor at zlib level 9 and at the engine's level 6; "bytes" is the size written.
void UnzipAndRezip(benchmark::State &state)
{
    qsizetype size = 0;
    for (auto _ : state)
        size = rezip(reportTemplate(), int(state.range(0))).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(UnzipAndRezip)->Arg(9)->Arg(6)->Unit(benchmark::kMillisecond);

void FillAndSave(benchmark::State &state)
{
    // Names and texts are built before timing, so string formatting is not measured. The texts
    // contain umlauts, XML-special characters and a line break.
    QStringList names, texts;
    for (int n = 0; n < TextFields; ++n) {
        names << QStringLiteral("Feld%1").arg(n);
        texts << QStringLiteral("Antwort %1 mit Umlauten äöü und <Sonderzeichen> &\nzweite Zeile").arg(n);
    }
    const QStringList &files = photos();
    qsizetype size = 0;
    for (auto _ : state) {
        // A fresh Document is parsed from the template in each iteration, so every fill starts
        // from unfilled fields.
        documents::Document document =
            documents::Document::fromBytes(reportTemplate(), QStringLiteral("bench"));
        for (int n = 0; n < TextFields; ++n)
            document.setText(names[n], texts[n]);
        for (int n = 0; n < CheckBoxes; ++n)
            document.setCheckBox(QStringLiteral("Haken%1").arg(n), n % 2 == 0);
        for (int n = 0; n < Pictures; ++n)
            document.insertPicture(QStringLiteral("Bild%1").arg(n + 1), files[n]);
        size = document.toBytes().size();
    }
    state.counters["bytes"] = double(size);
    state.counters["fields"] = TextFields + CheckBoxes;
    state.counters["pictures"] = Pictures;
}
BENCHMARK(FillAndSave)->Unit(benchmark::kMillisecond);

// Twenty 12-megapixel phone photos (4032 x 3024 at 72 dpi, about 3 MB each), made once.
const std::vector<QByteArray> &phonePhotos()
{
    static const std::vector<QByteArray> photos = [] {
        QImage image(4032, 3024, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            // Format_RGB32 stores one QRgb per pixel, so writing scanlines directly avoids a
            // setPixel call for each of the 12 million pixels.
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Gradient plus sensor-like noise, so the JPEG is as large as a camera's.
                const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 27;
                line[x] =
                    qRgb((x / 16 + int(noise)) % 256, (y / 12 + int(noise)) % 256, ((x + y) / 28) % 256);
            }
        }
        std::vector<QByteArray> out;
        for (int n = 0; n < Pictures; ++n) {
            // The marked pixels accumulate across the loop: photo n has pixels 0…n on the first
            // row changed, so each JPEG differs from the ones before it.
            image.setPixel(n, 0, qRgb(n, n, n));
            QByteArray &bytes = out.emplace_back();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG", 90);
        }
        return out;
    }();
    return photos;
}

// The photo documentation's layout: two photos a row in cells of 81 mm by 62 mm.
const QByteArray &photoTemplate()
{
    static const QByteArray zip = [] {
        // Each pass of the loop adds one row holding two pictures and one caption row. With n = 1,
        // 3, …, 19 this gives ten picture rows, Bild1 to Bild20.
        QString source = QStringLiteral("table 50 50\n");
        for (int n = 1; n <= Pictures; n += 2)
            source +=
                QStringLiteral("|@62 | {{Bild%1}} | {{Bild%2}}\n| Foto %1 | Foto %2\n").arg(n).arg(n + 1);
        return templategen::buildTemplate(source + QStringLiteral("end\n"), {});
    }();
    return zip;
}

void TwentyPhonePhotosFitted(benchmark::State &state)
{
    const std::vector<QByteArray> &photos = phonePhotos();
    qsizetype size = 0;
    for (auto _ : state) {
        documents::Document document =
            documents::Document::fromBytes(photoTemplate(), QStringLiteral("bench"));
        for (int n = 0; n < Pictures; ++n)
            document.insertPicture(QStringLiteral("Bild%1").arg(n + 1), photos[std::size_t(n)],
                                   QStringLiteral("%1.jpg").arg(n + 1));
        size = document.toBytes().size();
    }
    // photoBytes, the total JPEG input, can be set beside bytes, the size of the last saved
    // document.
    qsizetype input = 0;
    for (const QByteArray &photo : photos)
        input += photo.size();
    state.counters["photoBytes"] = double(input);
    state.counters["bytes"] = double(size);
}
BENCHMARK(TwentyPhonePhotosFitted)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
