#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The report tests' scratch folder and its files, read and written whole.

inline std::filesystem::path Folder(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

inline void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
