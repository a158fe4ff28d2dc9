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
// The same drawn in bands of rows, each on a thread of its own (up to `bands` threads, this
// one included): the same pixels.
QImage ImageOf(const TPlot& plot, double scale, int bands);

// Prepares the plot's SVG file (its path in the folder) among the files and returns it; Add
// is the caller's. A failure throws EOutputError naming the file's real path. Safe on any
// thread: the plot is only read.
QByteArray WritePlotSvg(const TPlot& plot, const TStagedFiles& files,
                        const std::filesystem::path& svg);

// Draws the plot at the scale (in so many bands, its rows coded in as many parts) and writes
// it to file as a PNG; a failure throws EOutputError naming `shown`, the path the file will
// have. Safe on any thread: the plot is only read.
void WritePlotPng(const TPlot& plot, double scale, const std::filesystem::path& file,
                  const std::filesystem::path& shown, int bands = 1);
