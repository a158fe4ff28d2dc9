// Turns the item drawings into the window's pictures: for each SVG a plain 77 x 77 picture
// with a black frame and its crossed-out variant, 24 bits a pixel. Writes them as raw pixel
// rows into a C++ source that the program is built with (ItemPicturePixels), and the same
// pictures as uncompressed 24-bit BMP files next to it, for the tests and for looking at.
//   picture_maker OUTPUT_DIR DRAWING.svg...   (writes item_pictures.cpp and NN_name*.bmp)
#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "crossed_out.h"
#include "pixel_source.h"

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
    std::vector<std::pair<QString, QImage>> pictures;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString stem = QFileInfo(arguments.at(i)).completeBaseName();
        QImage plain;
        if (!Render(arguments.at(i), plain)) {
            std::fprintf(stderr, "picture_maker: cannot read %s\n", qPrintable(arguments.at(i)));
            return 1;
        }
        // 24 bits a pixel: the drawing is opaque, so nothing is lost.
        pictures.emplace_back(stem, plain.convertToFormat(QImage::Format_RGB888));
        pictures.emplace_back(stem + "_durchgestrichen",
                              CrossedOut(plain).convertToFormat(QImage::Format_RGB888));
    }
    for (const auto& [name, picture] : pictures) {
        // Qt writes a 24-bit picture as an uncompressed BI_RGB bitmap.
        if (!picture.save(output.filePath(name + ".bmp"), "BMP")) {
            std::fprintf(stderr, "picture_maker: cannot write into %s\n",
                         qPrintable(output.path()));
            return 1;
        }
    }
    if (!WritePixelSource(output.filePath("item_pictures.cpp"), "ItemPicturePixels", pictures)) {
        std::fprintf(stderr, "picture_maker: cannot write item_pictures.cpp\n");
        return 1;
    }
    return 0;
}
