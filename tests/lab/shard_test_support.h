#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// The shards of the plan, each written by write into folders shard0, shard1, ... of the folder.
inline std::vector<std::filesystem::path> ShardFolders(
    const TStudyPlan& plan, std::int32_t count, const std::filesystem::path& folder,
    const std::function<void(const TStudyPlan&, const std::filesystem::path&)>& write) {
    std::vector<std::filesystem::path> folders;
    for (std::int32_t index = 0; index < count; ++index) {
        TStudyPlan shard = plan;
        shard.Shard = {index, count};
        folders.push_back(folder / ("shard" + std::to_string(index)));
        write(shard, folders.back());
    }
    return folders;
}
