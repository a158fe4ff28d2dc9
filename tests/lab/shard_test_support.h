#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lab/core/merge.h"
#include "lab/core/sha256.h"
#include "lab/core/study_writer.h"
#include "tests/lab/lab_test_support.h"

// What the tests of shards and their merge share.

// Every file of a study folder but meta.json (which names the very run), by name.
inline std::map<std::string, std::string> StudyFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != "meta.json") {
            files[entry.path().filename().string()] = ReadFile(entry.path());
        }
    }
    return files;
}

// After a hand edit that also set the digests in meta.json anew: what merge reads must still
// hold together.
inline void Rehash(const std::filesystem::path& shard) {
    nlohmann::json meta = nlohmann::json::parse(ReadFile(shard / "meta.json"));
    for (auto& [name, digest] : meta[ShardDigestsKey].items()) {
        digest = Sha256OfFile(shard / name);
    }
    std::ofstream(shard / "meta.json", std::ios::binary) << meta.dump(2);
}

// How merge refuses the shards into the folder; a failure of the test where it merges them.
inline EMergeError MergeRefusal(const std::vector<std::filesystem::path>& shards,
                                const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    try {
        MergeShards(shards, folder, {});
    } catch (const EMergeError& error) {
        return error;
    }
    ADD_FAILURE() << "accepted";
    return EMergeError(EMergeError::EKind::NoShards);
}
