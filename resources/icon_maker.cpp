// Turns the program's icon drawing into PNG files of the sizes desktops ask for (installed as
// they are), and writes the same pixels, read back from those files, as raw rows into a C++
// source that the program is built with (ProgramIconPixels): the program needs neither SVG
// nor PNG support at run time.
//   icon_maker OUTPUT_DIR ICON.svg SIZE...   (writes rucksack_SIZE.png and program_icon.cpp)
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "pixel_source.h"

int main(int argc, char** argv) {
    // A build machine need not have a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: icon_maker OUTPUT_DIR ICON.svg SIZE...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon_maker: cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<std::pair<QString, QImage>> icons;
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || size < 1) {
            std::fprintf(stderr, "icon_maker: not a size: %s\n", argv[i]);
            return 2;
        }
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString name = QStringLiteral("rucksack_%1").arg(size);
        const QString file = output.filePath(name + ".png");
        if (!icon.save(file, "PNG")) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", qPrintable(file));
            return 1;
        }
        // Exactly what reading the installed file gives, premultiplied as a pixmap holds it, so
        // that the program converts nothing at start.
        const QImage saved(file);
        if (saved.isNull()) {
            std::fprintf(stderr, "icon_maker: cannot read back %s\n", qPrintable(file));
            return 1;
        }
        icons.emplace_back(name, saved.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    if (!WritePixelSource(output.filePath("program_icon.cpp"), "ProgramIconPixels", icons)) {
        std::fprintf(stderr, "icon_maker: cannot write program_icon.cpp\n");
        return 1;
    }
    return 0;
}
