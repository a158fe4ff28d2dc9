#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Every temporary folder of the lab names its owner, the process that made it, in a small
// marker file (process id, its start time since boot and the boot's id). A later process
// can then tell the leftover of a killed one, whose owner is gone, from a folder that is
// still being written, and remove only the former.
inline constexpr const char* OwnerMarkerName = ".rucksack-lab-owner";

// Writes this process's marker into the folder; false when it could not be written (the
// folder then counts as no one's and is never removed by another process).
bool MarkOwner(const std::filesystem::path& folder);

// Removes the marker, before the folder takes its final name.
void UnmarkOwner(const std::filesystem::path& folder);

struct TLeftover {
    std::filesystem::path Path;
    std::int64_t Owner = 0;  // the process id its marker names
};

// Removes every folder in parent whose name begins with prefix, that is a folder itself (not
// a link to one) and whose marker names a process that no longer runs; returns what it
// removed. A folder without a readable marker, or of a process still running, stays.
std::vector<TLeftover> RemoveLeftovers(const std::filesystem::path& parent,
                                       const std::string& prefix);
