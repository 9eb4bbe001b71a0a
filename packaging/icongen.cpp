// Renders an SVG icon as a square PNG of the given size: the hicolor icons of the package.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Three arguments are expected: the SVG, the edge length and the PNG path. Wrong usage exits
    // with 2, every other failure with 1.
    if (argc != 4) {
        std::fputs("Aufruf: sepiro_icongen ICON.svg GRÖSSE ZIEL.png\n", stderr);
        return 2;
    }
    // This must be set before `QGuiApplication` exists so that it runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    // A non-number gives 0, which the range check 1 to 1024 rejects.
    const int size = QByteArray(argv[2]).toInt();
    if (!renderer.isValid() || size <= 0 || size > 1024) {
        std::fprintf(stderr, "%s ist kein lesbares SVG-Symbol oder %s keine Größe.\n", argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The image memory starts uninitialized; the transparent fill stays wherever the SVG draws
    // nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", argv[3]);
        return 1;
    }
    return 0;
}
