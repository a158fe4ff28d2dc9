#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "lab/core/instance.h"

// A folder of its own for one test, removed with everything in it at the end.
class TScratchFolder {
  public:
    TScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lab-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~TScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The numbers of a table of the window's ten items.
using TTableColumn = std::array<std::int32_t, TableItemCount>;
struct TTableNumbers {
    TTableColumn Weights{};
    TTableColumn Values{};
};

// A table of ten items by hand, and the ten numbers of a loaded one.
inline TLabTable TableOf(const std::string& name, const TTableNumbers& numbers) {
    TLabTable table{name, name, {}, 0};
    table.Items.Weights.assign(numbers.Weights.begin(), numbers.Weights.end());
    table.Items.Values.assign(numbers.Values.begin(), numbers.Values.end());
    return table;
}

inline TTableNumbers NumbersOf(const TLabTable& table) {
    TTableNumbers numbers;
    for (std::size_t i = 0; i < TableItemCount && i < table.Items.Weights.size(); ++i) {
        numbers.Weights[i] = table.Items.Weights[i];
        numbers.Values[i] = table.Items.Values[i];
    }
    return numbers;
}
