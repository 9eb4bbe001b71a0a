/*
 * A command-line tool that renders one template source to a PDF with a given title through
 * referencePdf. The QGuiApplication must exist before rendering, because the layout needs it. The
 * result is written through QSaveFile, and an empty PDF counts as failure. The tool exits with 2
 * on wrong arguments and with 1 on any error.
 */
#include "referencepdf.h"
#include "templatesource.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: sepiro_pdfgen SOURCE.txt TITLE OUT.pdf\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(source.errorString()));
        return 1;
    }
    try {
        const QByteArray pdf =
            templategen::referencePdf(QString::fromUtf8(source.readAll()), QString::fromUtf8(argv[2]));
        QSaveFile out(QString::fromLocal8Bit(argv[3]));
        if (pdf.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() ||
            !out.commit()) {
            std::fprintf(stderr, "%s: %s\n", argv[3],
                         pdf.isEmpty() ? "keine PDF erzeugt" : qPrintable(out.errorString()));
            return 1;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s:%s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
