/*
 * Renders a plot either as SVG text or as a pixel image and passes the result on to be written.
 * Both forms come from the same Draw call over a white ground. A raster can be split into bands of
 * rows that share one pixel buffer, each task painting its own rows.
 */
#include "lab/report/plot_output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "lab/report/png_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "lab/core/output_file.h"
#include "lab/report/workers.h"

QByteArray SvgOf(const TPlot& plot) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSizeF size = plot.Size();
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    // At 96 units per inch one plot unit is one CSS pixel: a width of 960 comes out as 254 mm,
    // which is 960 px.
    generator.setResolution(96);
    // Title and description go into the SVG as they are given.
    generator.setTitle(plot.Title().toHtmlEscaped());
    generator.setDescription(
        QCoreApplication::translate("rucksack-lab", "Rucksack-Labor: Bericht einer Studie")
            .toHtmlEscaped());
    {
        // The painter lives in its own scope because the generator writes the document out when
        // painting ends; the buffer may be read only after that.
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        plot.Draw(painter);
    }
    // Where Liberation Sans is missing, the face it stands in for, or any sans-serif one.
    QByteArray svg = buffer.data();
    return svg.replace("font-family=\"Liberation Sans\"",
                       "font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\"");
}

namespace {

QSize PixelsOf(const TPlot& plot, double scale) {
    const QSizeF size = plot.Size();
    return {static_cast<int>(std::lround(size.width() * scale)),
            static_cast<int>(std::lround(size.height() * scale))};
}

// Rows of the plot drawn onto image (white), whose first row is the plot's row `top`: the
// painter is moved by whole pixels only.
void DrawRows(const TPlot& plot, double scale, QImage& image, int top) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Set before the scaling, so the shift counts in image pixels: a point at y lands on row y *
    // scale - top.
    painter.translate(0, -top);
    painter.scale(scale, scale);
    plot.Draw(painter);
}

}  // namespace

QImage ImageOf(const TPlot& plot, double scale) {
    QImage image(PixelsOf(plot, scale), QImage::Format_RGB32);
    DrawRows(plot, scale, image, 0);
    return image;
}

QImage ImageOf(const TPlot& plot, double scale, int bands) {
    const QSize size = PixelsOf(plot, scale);
    // No more bands than rows, so none is empty; the inner max keeps the upper bound at 1 for an
    // image of no height.
    bands = std::clamp(bands, 1, std::max(size.height(), 1));
    if (bands == 1) {
        return ImageOf(plot, scale);
    }
    QImage image(size, QImage::Format_RGB32);
    // Taken once, before any task starts, as bits() may detach the image's data.
    uchar* const pixels = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    TWorkers workers(bands);
    for (int band = 0; band < bands; ++band) {
        // Each band ends where the next begins, so no row is missed or drawn twice: 10 rows in 4
        // bands split at 0, 2, 5, 7 and 10.
        const int top = size.height() * band / bands;
        const int bottom = size.height() * (band + 1) / bands;
        workers.Run([&plot, scale, pixels, rowBytes, width = size.width(), top, bottom] {
            // The band's rows of the image, drawn in place.
            QImage rows(pixels + top * rowBytes, width, bottom - top, rowBytes,
                        QImage::Format_RGB32);
            DrawRows(plot, scale, rows, top);
        });
    }
    // The tasks write into image's memory through a bare pointer, so all must be done before it is
    // returned.
    workers.Wait();
    return image;
}

QByteArray WritePlotSvg(const TPlot& plot, const TStagedFiles& files,
                        const std::filesystem::path& svg) {
    QByteArray bytes = SvgOf(plot);
    files.Prepare(svg, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return bytes;
}

void WritePlotPng(const TPlot& plot, double scale, const std::filesystem::path& file,
                  const std::filesystem::path& shown, int bands) {
    try {
        WritePng(ImageOf(plot, scale, bands), file, bands);
    } catch (const EOutputError& error) {
        // Keeps the reason but swaps the path written to for the one the caller wants named.
        throw EOutputError(shown, error.Detail);
    }
}
