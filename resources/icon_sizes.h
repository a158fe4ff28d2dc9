#pragma once

#include <array>

#include <QString>

// The sizes the program's icon is drawn in, and the names of the files it is kept in.
inline constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};

inline QString IconFileName(int size) {
    return QStringLiteral("rucksack_%1.png").arg(size);
}
