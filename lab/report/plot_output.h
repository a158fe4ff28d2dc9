#pragma once

#include <QByteArray>
#include <QImage>

#include <filesystem>

#include "lab/report/plot.h"

// A plot as a standalone SVG document: its size in CSS pixels, title and description.
QByteArray SvgOf(const TPlot& plot);

// A plot drawn on white at scale times its size (rounded to whole pixels).
QImage ImageOf(const TPlot& plot, double scale);

// Writes NAME.svg and NAME.png (at the scale) into the folder; returns the SVG.
QByteArray WritePlotFiles(const TPlot& plot, const std::filesystem::path& folder,
                          const std::string& name, double pngScale);

// Writes bytes to a file; a failure throws std::runtime_error naming the file.
void WriteFile(const std::filesystem::path& file, const QByteArray& bytes);
