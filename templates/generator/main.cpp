/*
 * A command-line tool that turns a template source text into .docx output. It writes either one
 * document at a given path or, with --sketches, one document per sketch location in the settings,
 * each built for the sketch row with the matching key. The source file's folder is passed to
 * buildTemplate alongside the text. The exit status is 0 on success and 1 on any read, build or
 * write failure, including a thrown std::exception. Wrong arguments give 2.
 */
#include "core/settings.h"
#include "templatesource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

bool write(const QString &path, const QByteArray &docx)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an existing file untouched. A short write also counts as failure.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(docx) != docx.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

// Every sketch template from one page source, named as the settings' default locations.
bool writeSketches(const QString &source, const QString &sourceFolder, const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: Ordner kann nicht angelegt werden\n", qPrintable(folder));
        return false;
    }
    // A location whose key has no sketch row aborts the whole run. If several rows share a key,
    // the last one is used.
    for (const auto &location : core::settings::SketchLocations) {
        const documents::sketch::Row *row = nullptr;
        for (const documents::sketch::Row &candidate : documents::sketch::rows())
            if (qstrcmp(candidate.key, location.key) == 0)
                row = &candidate;
        if (!row) {
            std::fprintf(stderr, "Skizze %s: keine Kombination\n", location.key);
            return false;
        }
        // The output keeps the location's file name up to its last dot and takes a .docx
        // extension, e.g. "vorlagen/Plan.dotx" becomes "Plan.docx".
        const QString name =
            QFileInfo(QString::fromLatin1(location.file)).completeBaseName() + QStringLiteral(".docx");
        if (!write(QDir(folder).filePath(name), templategen::buildTemplate(source, sourceFolder, row)))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // --sketches is recognised only as the first of exactly three arguments; anything other than
    // that or two plain arguments prints the usage.
    const bool sketches = argc == 4 && qstrcmp(argv[1], "--sketches") == 0;
    if (argc != 3 && !sketches) {
        std::fprintf(stderr, "usage: sepiro_templategen SOURCE.txt OUT.docx\n"
                             "       sepiro_templategen --sketches SOURCE.txt OUTFOLDER\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[sketches ? 2 : 1]);
    const QString target = QString::fromLocal8Bit(argv[sketches ? 3 : 2]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), qPrintable(source.errorString()));
        return 1;
    }
    try {
        const QString text = QString::fromUtf8(source.readAll());
        // Relative to this absolute folder, not to the working directory.
        const QString folder = QFileInfo(sourcePath).absolutePath();
        if (sketches)
            return writeSketches(text, folder, target) ? 0 : 1;
        return write(target, templategen::buildTemplate(text, folder)) ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s:%s\n", qPrintable(sourcePath), error.what());
        return 1;
    }
}
