#include "lab/core/output_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "lab/core/study_files.h"

namespace fs = std::filesystem;

namespace {

using EKind = EOutputFolderError::EKind;

// "out/" names the folder "out", like "out".
fs::path Normalised(fs::path target) {
    while (!target.empty() && !target.has_filename() && target.has_relative_path()) {
        target = target.parent_path();
    }
    return target;
}

fs::path Parent(const fs::path& target) {
    const fs::path parent = fs::absolute(target).parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

bool IsEmptyFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && fs::is_empty(folder, error) && !error;
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace

bool IsLabFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error) || !fs::is_regular_file(folder / "meta.json", error)) {
        return false;
    }
    try {
        CheckInputFile(folder / "meta.json", MetaBound);
    } catch (const EStudyFileError&) {
        return false;
    }
    std::ifstream file(folder / "meta.json");
    const nlohmann::json meta = nlohmann::json::parse(file, nullptr, false);
    return meta.is_object() && meta.value("program", "") == "rucksack-lab";
}

void CheckOutputFolder(const fs::path& given, bool force) {
    const fs::path target = Normalised(given);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (fs::exists(status)) {
        if (!force) {
            throw EOutputFolderError(EKind::Exists, target);
        }
        if (fs::is_symlink(status) || !(IsLabFolder(target) || IsEmptyFolder(target))) {
            throw EOutputFolderError(EKind::NotReplaced, target);
        }
    }
    const fs::path parent = Parent(target);
    if (!fs::is_directory(parent, error)) {
        throw EOutputFolderError(EKind::NoParent, parent);
    }
    if (::access(parent.c_str(), W_OK | X_OK) != 0) {
        throw EOutputFolderError(EKind::NotWritable, parent, std::strerror(errno));
    }
}

void CheckNotAnInput(const fs::path& target, const std::vector<fs::path>& inputs) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(Normalised(target)), error);
    if (error) {
        return;
    }
    for (const fs::path& input : inputs) {
        const fs::path folder = fs::weakly_canonical(fs::absolute(input), error);
        if (error) {
            continue;
        }
        if (folder == resolved) {
            throw EOutputFolderError(EKind::IsInput, target, input.string());
        }
        // Is the target a folder above the input?
        const auto [end, at] =
            std::mismatch(resolved.begin(), resolved.end(), folder.begin(), folder.end());
        if (end == resolved.end()) {
            throw EOutputFolderError(EKind::HoldsInput, target, input.string());
        }
    }
}

TOutputFolder::TOutputFolder(fs::path target, bool force)
    : target_(Normalised(std::move(target))), force_(force) {
    CheckOutputFolder(target_, force_);
    // Hidden, beside the target, so that the last rename stays within one file system.
    // Built by appending: GCC 12's optimiser mistakes the sum of strings for overlapping copies.
    std::string prefix = ".";
    prefix += fs::absolute(target_).filename().string();
    prefix += ".tmp-";
    leftovers_ = RemoveLeftovers(Parent(target_), prefix);
    std::string pattern = (Parent(target_) / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw EOutputFolderError(EKind::NotWritable, Parent(target_), std::strerror(errno));
    }
    temporary_ = pattern;
    // mkdtemp makes a folder for its owner alone; the study's folder is an ordinary one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(temporary_.c_str(), 0777 & ~mask);
    MarkOwner(temporary_);
}

TOutputFolder::~TOutputFolder() {
    Discard();
}

void TOutputFolder::Discard() {
    if (!done_) {
        done_ = true;
        RemoveQuietly(temporary_);
    }
}

void TOutputFolder::Commit() {
    // The target is checked again: it may have appeared while the study ran.
    CheckOutputFolder(target_, force_);
    UnmarkOwner(temporary_);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(target_, error))) {
        if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
            throw EOutputFolderError(EKind::NotWritable, target_, std::strerror(errno));
        }
        done_ = true;
        return;
    }
    // Swap both in one step, so that the target's name never stands empty; the old folder
    // then carries the temporary name and is removed.
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) ==
        0) {
        done_ = true;
        MarkOwner(temporary_);  // should this process die while it removes the old folder
        RemoveQuietly(temporary_);
        return;
    }
    // A file system without the exchange: the old folder aside first, then the new in place.
    const fs::path aside = temporary_.string() + ".old";
    if (std::rename(target_.c_str(), aside.c_str()) != 0) {
        throw EOutputFolderError(EKind::NotWritable, target_, std::strerror(errno));
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::rename(aside.c_str(), target_.c_str());  // the old folder back in its place
        throw EOutputFolderError(EKind::NotWritable, target_, reason);
    }
    done_ = true;
    MarkOwner(aside);
    RemoveQuietly(aside);
}
