#pragma once

#include <QImage>

#include <vector>

// The zlib stream of a picture's rows as an 8-bit RGB PNG file holds them: each row a filter
// byte (none) before its R, G, B bytes. A plot is mostly runs of the row above and of the pixel
// to the left; the stream says those as copies of the row above or of the last pixel, found by
// comparing whole pixels, and every other pixel byte by byte, all in deflate's fixed codes.
// Several times faster than a general compressor at its fastest level on a plot, at a larger
// file. The same pixels give the same bytes, on any number of threads (parts of the rows
// coded side by side, their bits joined). Takes a picture of Format_RGB32.
std::vector<unsigned char> CompressedRows(const QImage& rgb32, int threads = 1);
