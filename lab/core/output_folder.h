#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "lab/core/temporary_owner.h"

// The output folder of a study appears whole or not at all: everything is written into a
// temporary folder beside the target, which is renamed to the target's name at the end. An
// existing target is replaced only when asked (force), and only when it is a folder the lab
// wrote before (it holds a meta.json of the lab) or an empty folder: force never deletes
// anything else.
class EOutputFolderError : public std::exception {
  public:
    enum class EKind {
        Exists,       // the target exists and force was not given
        NotReplaced,  // force, but the target is not a folder of the lab nor empty
        NoParent,     // the folder it would be in does not exist or is no folder
        NotWritable,  // the folder it would be in cannot be written (Detail: the reason)
        IsInput,      // the target is one of the inputs (Detail: that input as given)
        HoldsInput,   // the target holds one of the inputs (Detail: that input as given)
    };
    EOutputFolderError(EKind kind, std::filesystem::path path, std::string detail = "")
        : Kind(kind), Path(std::move(path)), Detail(std::move(detail)) {}
    const char* what() const noexcept override { return "output folder refused"; }

    EKind Kind;
    std::filesystem::path Path;
    std::string Detail;
};

// Checks, without creating anything, that the target can be written as asked.
void CheckOutputFolder(const std::filesystem::path& target, bool force);

// Refuses a target that is one of the folders read to write it, or holds one, paths compared
// after resolving links, "." and "..": replacing it would destroy the input.
void CheckNotAnInput(const std::filesystem::path& target,
                     const std::vector<std::filesystem::path>& inputs);

class TOutputFolder {
  public:
    // Checks the target, removes the leftovers of killed runs for the same target (their
    // temporary folders, whose owner is gone) and makes the temporary folder beside it, with
    // the marker of its owner.
    TOutputFolder(std::filesystem::path target, bool force);
    // Removes the temporary folder with everything in it, unless committed.
    ~TOutputFolder();
    TOutputFolder(const TOutputFolder&) = delete;
    TOutputFolder& operator=(const TOutputFolder&) = delete;

    const std::filesystem::path& Temporary() const { return temporary_; }
    const std::vector<TLeftover>& Leftovers() const { return leftovers_; }

    // Puts the temporary folder in the target's place (replacing the old one with force).
    void Commit();

    // Removes the temporary folder now; what a signal handler's caller does on the way out.
    void Discard();

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool force_;
    bool done_ = false;
    std::vector<TLeftover> leftovers_;
};

// True when the folder holds a meta.json written by rucksack-lab.
bool IsLabFolder(const std::filesystem::path& folder);
