#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Combines the folders of all shards of one study into the folder the study writes without
// shards: the same bytes in every file but meta.json, which names the merge and the shards.
class EMergeError : public std::exception {
  public:
    enum class EKind {
        NoShards,       // no folder given
        NotAShard,      // Path holds no meta.json of a shard of the lab
        Unreadable,     // Path cannot be read (Detail: the reason)
        OtherStudy,     // Path belongs to another study than the first shard (Detail: the key)
        ShardTwice,     // shard Index given twice (the second at Path)
        ShardMissing,   // shard Index not given
        Broken,         // Path, line Line, does not hold what the shard wrote
        UnknownSchema,  // Path names a layout of the files this program does not read (Detail)
        NoDigest,       // the shard's meta.json names no digest of the file Path
        Digest,         // the file Path does not match its digest in the shard's meta.json
        Inconsistent,   // Path, line Line: run Run breaks its setting's rule (Detail: the column)
        Replayed,       // Path, line Line: run Run, run again, gives another record
    };
    EMergeError(EKind kind, std::filesystem::path path = {}, std::string detail = {})
        : Kind(kind), Path(std::move(path)), Detail(std::move(detail)) {}
    const char* what() const noexcept override { return "shards refused"; }

    EKind Kind;
    std::filesystem::path Path;
    std::string Detail;
    std::int64_t Index = 0;
    std::int64_t Count = 0;
    std::int64_t Line = 0;
    std::int64_t Run = 0;
};

struct TMergeOptions {
    std::vector<std::string> CommandLine;
    // Runs of every shard run again and compared whole with what the shard holds, chosen
    // from the study's seed.
    std::int64_t Verify = 1;
    std::function<void(std::int64_t done, std::int64_t total)> Progress;
    const std::atomic<bool>* Cancel = nullptr;
};

// Checks the shards (all of one study, each once, every data file matching its digest in the
// shard's meta.json, every run consistent with its setting, Verify runs of each replayed)
// and writes the merged study into folder,
// which must exist and be empty (the caller's temporary folder). Throws EMergeError, and
// EStudyCancelled when Cancel is set.
void MergeShards(const std::vector<std::filesystem::path>& shards,
                 const std::filesystem::path& folder, const TMergeOptions& options);

// Checks, without writing anything, that the folders are the shards of one study.
void CheckShards(const std::vector<std::filesystem::path>& shards);
