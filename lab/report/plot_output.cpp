#include "lab/report/plot_output.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "lab/report/png_file.h"

#include <cmath>
#include <string_view>

#include "lab/core/output_file.h"

QByteArray SvgOf(const TPlot& plot) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QSizeF size = plot.Size();
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setResolution(96);
    // Title and description go into the SVG as they are given.
    generator.setTitle(plot.Title().toHtmlEscaped());
    generator.setDescription(
        QCoreApplication::translate("rucksack-lab", "Rucksack-Labor: Bericht einer Studie")
            .toHtmlEscaped());
    {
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

QImage ImageOf(const TPlot& plot, double scale) {
    const QSizeF size = plot.Size();
    QImage image(static_cast<int>(std::lround(size.width() * scale)),
                 static_cast<int>(std::lround(size.height() * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    plot.Draw(painter);
    return image;
}

QByteArray WritePlotSvg(const TPlot& plot, const TStagedFiles& files,
                        const std::filesystem::path& svg) {
    QByteArray bytes = SvgOf(plot);
    files.Prepare(svg, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return bytes;
}

void WritePlotPng(const TPlot& plot, double scale, const std::filesystem::path& file,
                  const std::filesystem::path& shown) {
    try {
        WritePng(ImageOf(plot, scale), file);
    } catch (const EOutputError& error) {
        throw EOutputError(shown, error.Detail);
    }
}
