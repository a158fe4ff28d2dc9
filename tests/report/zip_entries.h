#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The entries of a zip file of deflated entries in the order it holds them, each inflated, read
// by their local headers (zip64 sizes included); an entry whose CRC-32 or size does not match
// is a test failure.
std::vector<std::pair<std::string, std::string>> ZipEntries(const std::filesystem::path& file);
// One entry's text, empty when there is none of the name.
std::string ZipEntry(const std::filesystem::path& file, const std::string& name);
