// Turns the program's icon drawing into PNG files of the sizes desktops ask for, and a Qt
// resource file that lists them under ":/icons/", so the program needs no SVG support at
// run time.   icon_maker OUTPUT_DIR ICON.svg SIZE...   (writes rucksack_SIZE.png)
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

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
    QFile list(output.filePath(QStringLiteral("icons.qrc")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return 1;
    }
    QTextStream qrc(&list);
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/icons\">\n";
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
        const QString name = QStringLiteral("rucksack_%1.png").arg(size);
        if (!icon.save(output.filePath(name), "PNG")) {
            std::fprintf(stderr, "icon_maker: cannot write %s\n", qPrintable(name));
            return 1;
        }
        qrc << "    <file>" << name << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";
    return 0;
}
