#pragma once

#include <QByteArray>
#include <QImage>

#include <string>

#include "lab/core/staged_files.h"
#include "lab/report/plot.h"
#include "lab/report/png_file.h"

// A plot as a standalone SVG document: its size in CSS pixels, title and description.
QByteArray SvgOf(const TPlot& plot);

// A plot drawn on white at scale times its size (rounded to whole pixels).
QImage ImageOf(const TPlot& plot, double scale);

// Stages plots/NAME.svg and plots/NAME.png (at the scale, through the writers); returns the
// SVG. A failure throws EOutputError naming the file's real path (the PNG's may come from the
// writers' Wait).
QByteArray WritePlotFiles(const TPlot& plot, TStagedFiles& files, TPngWriters& pngs,
                          const std::string& name, double pngScale);
