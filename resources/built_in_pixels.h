#pragma once

#include <span>

#include <QImage>

// A picture built into the program as its raw pixel rows, written at build time from the
// artwork (picture_maker, icon_maker): the program decodes no image file at run time.
struct TBuiltInPixels {
    const char* Name;
    int Width;
    int Height;
    int BytesPerLine;       // each row padded to whole 32-bit words with zeros
    QImage::Format Format;  // Format_RGB888 (24 bits a pixel) or Format_ARGB32_Premultiplied
    const unsigned char* Bytes;
};

// The twenty item pictures, in the order of their drawings: for each drawing NN_name the
// plain "NN_name" and then "NN_name_durchgestrichen"; 77 x 77 pixels of 24 bits, uncompressed.
extern const std::span<const TBuiltInPixels> ItemPicturePixels;

// The program's icon in the sizes it is drawn in, smallest first ("rucksack_SIZE"): the pixels
// of the installed icon files, premultiplied by their alpha as a pixmap holds them.
extern const std::span<const TBuiltInPixels> ProgramIconPixels;
