#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

// For the makers that run at build time: writes a C++ source that defines the span TABLE
// (declared in built_in_pixels.h) over the given pictures, each as its raw pixel rows.
// Takes pictures in Format_RGB888 or Format_ARGB32_Premultiplied; false when it cannot write
// or is given another format.
bool WritePixelSource(const QString& path, const char* table,
                      const std::vector<std::pair<QString, QImage>>& pictures);
