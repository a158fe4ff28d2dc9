/*
 * Reads a whole zip file into memory and walks it from the first byte, header by header, without
 * using the central directory. Each entry's data is cut out, inflated and checked against its
 * header, with mismatches reported as test failures while the walk goes on. Looking up one entry
 * by name goes through the same walk, so every lookup reads and inflates the entire file again.
 */
#include "zip_entries.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

// Zip numbers are stored lowest byte first, so the loop runs from the last byte down: 50 4B 03 04
// reads as 0x04034b50. A place past the end throws, as at() checks it.
std::uint64_t Field(const std::string& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

std::string Inflated(const std::string& deflated, std::uint64_t size) {
    std::string text(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate data without a zlib header, which is how zip entries
    // hold it.
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = static_cast<uInt>(deflated.size());
    z.next_out = reinterpret_cast<Bytef*>(text.data());
    z.avail_out = static_cast<uInt>(text.size());
    const int result = inflate(&z, Z_FINISH);
    EXPECT_EQ(result, Z_STREAM_END);
    EXPECT_EQ(z.total_out, size);
    inflateEnd(&z);
    return text;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ZipEntries(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string bytes = all.str();
    std::vector<std::pair<std::string, std::string>> entries;
    // A local header has 30 fixed bytes before its name. The walk ends at the first other
    // signature, normally that of the central directory.
    for (std::size_t at = 0; bytes.size() >= at + 30 && Field(bytes, at, 4) == 0x04034b50;) {
        EXPECT_EQ(Field(bytes, at + 8, 2), 8u) << "deflated";
        const auto crc = static_cast<std::uint32_t>(Field(bytes, at + 14, 4));
        std::uint64_t deflated = Field(bytes, at + 18, 4), size = Field(bytes, at + 22, 4);
        const std::size_t name = Field(bytes, at + 26, 2), extra = Field(bytes, at + 28, 2);
        if (deflated == 0xFFFFFFFF) {  // in the zip64 field: the size first, then the deflated
            EXPECT_EQ(Field(bytes, at + 30 + name, 2), 1u);
            // The zip64 field begins with a 2-byte id and a 2-byte length, so its values start 4
            // bytes in.
            size = Field(bytes, at + 30 + name + 4, 8);
            deflated = Field(bytes, at + 30 + name + 12, 8);
        }
        const std::size_t data = at + 30 + name + extra;
        std::string text = Inflated(bytes.substr(data, deflated), size);
        std::string entryName = bytes.substr(at + 30, name);
        EXPECT_EQ(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()), crc)
            << entryName;
        entries.emplace_back(std::move(entryName), std::move(text));
        // The next header must follow the data directly, with no data descriptor between them.
        at = data + deflated;
    }
    EXPECT_FALSE(entries.empty()) << file;
    return entries;
}

std::string ZipEntry(const std::filesystem::path& file, const std::string& name) {
    for (auto& [entry, text] : ZipEntries(file)) {
        if (entry == name) {
            return text;
        }
    }
    return {};
}
