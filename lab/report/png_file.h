#pragma once

#include <QImage>

#include <filesystem>

// Writes a picture as an 8-bit RGB PNG, built for speed over size: no row filter and the rows
// coded as copies of the row above and of the last pixel (png_rows.h). Qt's own writer tries
// every filter on every row, which costs more than drawing the plot. The same pixels give the
// same file, on any number of threads. Writes a new file only (never through an existing one);
// throws EOutputError naming the file and the reason when it cannot be written.
void WritePng(const QImage& image, const std::filesystem::path& file, int threads = 1);
