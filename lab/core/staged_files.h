#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "lab/core/temporary_owner.h"

// Files that replace some of a folder's files together, or not at all: the report's
// report.html and plots/ in a study folder. They are written into a hidden temporary folder
// inside the folder (marked with its owner), and Commit swaps each into place, an existing
// file in one step; should a step fail, the steps done are undone, so that the folder is as
// it was. No path of the folder is ever opened for writing, so a symbolic link there is
// never followed: one in the place of a top-level entry is refused, one further down
// replaced like a file. Every failure throws EOutputError naming the file's real path.
class TStagedFiles {
  public:
    // entries: the top-level names the files go under ("report.html", "plots"). Refuses
    // (EOutputError) one that is a link, and removes the leftovers of killed writers.
    TStagedFiles(std::filesystem::path folder, std::vector<std::string> entries);
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles&) = delete;
    TStagedFiles& operator=(const TStagedFiles&) = delete;

    const std::vector<TLeftover>& Leftovers() const { return leftovers_; }

    // The real path and the temporary one of a file, by its path in the folder.
    std::filesystem::path Target(const std::filesystem::path& relative) const;
    std::filesystem::path Temporary(const std::filesystem::path& relative) const;

    // Writes a file of the folder (its path in the folder) into the temporary folder.
    void Write(const std::filesystem::path& relative, std::string_view bytes);
    // The same without announcing it: until Add, the commit leaves it out. Safe on several
    // threads at once, each with its own file.
    void Prepare(const std::filesystem::path& relative, std::string_view bytes) const;
    // Announces a file that was written to Temporary(relative) by Prepare or by other means;
    // the files go in place in the order announced.
    void Add(const std::filesystem::path& relative);

    // Puts every written file in its place; then moves away those of obsolete that were not
    // written (relative paths), and removes the temporary folder with the old files.
    void Commit(const std::vector<std::filesystem::path>& obsolete);

  private:
    struct TStep;
    void Undo(std::vector<TStep>& steps);

    std::filesystem::path folder_;
    std::vector<std::string> entries_;
    std::filesystem::path temporary_;
    std::vector<std::filesystem::path> files_;
    std::vector<TLeftover> leftovers_;
};
