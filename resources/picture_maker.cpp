// Turns the item drawings into the window's pictures: for each SVG a plain 77 x 77 bitmap
// with a black frame and its crossed-out variant, both uncompressed 24-bit BMP files, and a
// Qt resource file that lists them under ":/pictures/".
//   picture_maker OUTPUT_DIR DRAWING.svg...
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include "crossed_out.h"

namespace {

constexpr int PictureSize = 77;

bool Render(const QString& drawing, QImage& picture) {
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        return false;
    }
    picture = QImage(PictureSize, PictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, PictureSize, PictureSize));
    painter.end();
    DrawFrame(picture);
    return true;
}

bool SaveBitmap(const QImage& picture, const QString& path) {
    // Qt writes a 24-bit picture as an uncompressed BI_RGB bitmap.
    return picture.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: picture_maker OUTPUT_DIR DRAWING.svg...\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    QString resources;
    QTextStream list(&resources);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString stem = QFileInfo(arguments.at(i)).completeBaseName();
        QImage plain;
        if (!Render(arguments.at(i), plain)) {
            std::fprintf(stderr, "picture_maker: cannot read %s\n", qPrintable(arguments.at(i)));
            return 1;
        }
        const QString plainName = stem + ".bmp";
        const QString crossedName = stem + "_durchgestrichen.bmp";
        if (!SaveBitmap(plain, output.filePath(plainName)) ||
            !SaveBitmap(CrossedOut(plain), output.filePath(crossedName))) {
            std::fprintf(stderr, "picture_maker: cannot write into %s\n",
                         qPrintable(output.path()));
            return 1;
        }
        list << "  <file>" << plainName << "</file>\n  <file>" << crossedName << "</file>\n";
    }
    list << "</qresource>\n</RCC>\n";
    list.flush();
    QFile qrc(output.filePath("pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        qrc.write(resources.toUtf8()) < 0) {
        std::fprintf(stderr, "picture_maker: cannot write pictures.qrc\n");
        return 1;
    }
    return 0;
}
