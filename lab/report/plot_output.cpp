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

QByteArray WritePlotFiles(const TPlot& plot, TStagedFiles& files, TPngWriters& pngs,
                          const std::string& name, double pngScale) {
    const QByteArray svg = SvgOf(plot);
    const std::filesystem::path plots = "plots";
    files.Write(plots / (name + ".svg"),
                std::string_view(svg.constData(), static_cast<std::size_t>(svg.size())));
    const std::filesystem::path png = plots / (name + ".png");
    // A failure names the path the user knows.
    pngs.Write(ImageOf(plot, pngScale), files.Temporary(png), files.Target(png));
    files.Add(png);
    return svg;
}
