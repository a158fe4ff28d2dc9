#include <gtest/gtest.h>

#include <zlib.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "lab/report/png_file.h"
#include "lab/report/png_rows.h"

namespace {

struct TPictureCase {
    std::string Name;
    std::function<QImage()> Make;
};

QImage Blank(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel its own colour: nothing to copy.
QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, static_cast<QRgb>(random()) | 0xFF000000u);
        }
    }
    return image;
}

// Runs of every length from one pixel to past the longest copy, some rows repeating the one
// above in part or whole, of few colours so that runs of a row and of the row above meet.
QImage Runs(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(11);
    const std::vector<QRgb> colours = {0xFFFFFFFFu, 0xFF1F77B4u, 0xFFFF7F0Eu, 0xFF000000u};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* above =
            y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : nullptr;
        for (int x = 0; x < width;) {
            const int run = 1 + static_cast<int>(random() % 120);
            const bool copyAbove = above != nullptr && random() % 2 == 0;
            const QRgb colour = colours[random() % colours.size()];
            for (int i = 0; i < run && x < width; ++i, ++x) {
                row[x] = copyAbove ? above[x] : colour;
            }
        }
    }
    return image;
}

// What a plot is made of: a frame, thin lines at any slope, a dashed line, a filled circle and
// text, all antialiased, on white.
QImage Drawn() {
    QImage image = Blank(420, 260, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRect(QRectF(10.5, 10.5, 400, 240));
    painter.setPen(QPen(QColor(31, 119, 180), 1.5));
    painter.drawLine(QPointF(20, 240), QPointF(400, 30));
    painter.setPen(QPen(QColor(255, 127, 14), 2, Qt::DashLine));
    painter.drawLine(QPointF(20, 120), QPointF(400, 121));
    painter.setBrush(QColor(44, 160, 44, 128));
    painter.drawEllipse(QPointF(200, 130), 40, 25);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(30, 40), QStringLiteral("Generationen bis zum Optimum"));
    return image;
}

std::vector<TPictureCase> Pictures() {
    return {
        {"one black pixel", [] { return Blank(1, 1, Qt::black); }},
        {"white", [] { return Blank(640, 48, Qt::white); }},
        {"noise", [] { return Noise(97, 31); }},
        {"runs", [] { return Runs(1320, 64); }},
        {"drawn", [] { return Drawn(); }},
        // A row longer than the farthest copy deflate can say: the row above is out of reach.
        {"wide", [] { return Runs(11200, 3); }},
        {"one column", [] { return Runs(1, 300); }},
        {"narrower than the longest copy", [] { return Runs(40, 200); }},
    };
}

// The rows as the file holds them: a filter byte (none), then R, G, B of each pixel.
std::vector<unsigned char> FileRows(const QImage& image) {
    std::vector<unsigned char> rows;
    for (int y = 0; y < image.height(); ++y) {
        rows.push_back(0);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            rows.insert(rows.end(), {static_cast<unsigned char>(qRed(pixel)),
                                     static_cast<unsigned char>(qGreen(pixel)),
                                     static_cast<unsigned char>(qBlue(pixel))});
        }
    }
    return rows;
}

// zlib, which checks the stream's every code and its checksum, reads back exactly the rows.
TEST(ReportPng, TheCompressedRowsAreAZlibStreamOfExactlyTheRows) {
    for (const TPictureCase& picture : Pictures()) {
        SCOPED_TRACE(picture.Name);
        const QImage image = picture.Make();
        const std::vector<unsigned char> expected = FileRows(image);
        const std::vector<unsigned char> stream = CompressedRows(image);
        std::vector<unsigned char> read(expected.size() + 1);
        uLongf readSize = read.size();
        ASSERT_EQ(uncompress(read.data(), &readSize, stream.data(), stream.size()), Z_OK);
        read.resize(readSize);
        EXPECT_TRUE(read == expected);
    }
}

// Coded in parts on several threads, the rows give the very bytes of one coder, whatever
// the parts (a picture of fewer rows than a part's fewest is coded whole).
TEST(ReportPng, PartsOnThreadsGiveTheBytesOfOneCoder) {
    for (const TPictureCase& picture : Pictures()) {
        SCOPED_TRACE(picture.Name);
        const QImage image = picture.Make();
        const std::vector<unsigned char> whole = CompressedRows(image);
        for (const int threads : {2, 3, 5, 16}) {
            SCOPED_TRACE(threads);
            EXPECT_TRUE(CompressedRows(image, threads) == whole);
        }
    }
}

// The file as a PNG reader meets it: the same size and every pixel the same.
TEST(ReportPng, APngReaderGetsBackEveryPixel) {
    const QTemporaryDir dir;
    for (const TPictureCase& picture : Pictures()) {
        SCOPED_TRACE(picture.Name);
        const QImage image = picture.Make();
        const std::filesystem::path file =
            std::filesystem::path(dir.path().toStdString()) / (picture.Name + ".png");
        WritePng(image, file);
        const QImage read = QImage(QString::fromStdString(file.string()), "PNG")
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(read.size(), image.size());
        EXPECT_TRUE(read == image);
    }
}

// Runs of the row above and of the last pixel are said as copies, not byte by byte: a white
// picture takes under a hundredth of its rows, rows of colours in runs under a tenth.
TEST(ReportPng, RunsAreSaidAsCopies) {
    const struct {
        QImage Image;
        std::size_t Fraction;
    } cases[] = {{Blank(1320, 900, Qt::white), 100}, {Runs(1320, 300), 10}};
    for (const auto& [image, fraction] : cases) {
        EXPECT_LT(CompressedRows(image).size() * fraction, FileRows(image).size());
    }
}

}  // namespace
