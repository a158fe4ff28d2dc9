/*
 * Replaces a set of files in a folder together: they are first written to a temporary folder
 * inside it, then renamed into place by Commit, which takes back its steps if one fails. Write
 * stages a file and lists it for Commit; Prepare and Add do the two halves apart. New files wait
 * under "new"; an old one ends up there after an exchange, or under "old" when put aside. The
 * destructor removes the temporary folder with whatever is left in it, so without a Commit the
 * target files stay as they were.
 */
#include "lab/core/staged_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lab/core/output_file.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& shown, int error) {
    throw EOutputError(shown, std::strerror(error));
}

// What stands at a path itself, a link not followed.
fs::file_status StatusOf(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

void RefuseLink(const fs::path& path) {
    if (fs::is_symlink(StatusOf(path))) {
        throw EOutputError(path, "", true);
    }
}

void WriteNew(const fs::path& path, std::string_view bytes, const fs::path& shown) {
    // O_EXCL makes staging the same path twice fail instead of overwriting the first file.
    const int file =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) {
        Fail(shown, errno);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // errno is read before close can change it; a write of 0 bytes sets none, so that case is
        // reported as a full disk.
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(file);
            Fail(shown, error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only on close.
    if (::close(file) != 0) {
        Fail(shown, errno);
    }
}

// root / relative, its folders made; a failure names the real path shown.
fs::path PathIn(const fs::path& root, const fs::path& relative, const fs::path& shown) {
    const fs::path path = root / relative;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        Fail(shown, error.value());
    }
    return path;
}

bool Rename(const fs::path& from, const fs::path& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

}  // namespace

// One step of the commit, undone by its reverse: a file swapped with the old one (which
// then lies at From), a file moved (From to To), or a folder made.
struct TStagedFiles::TStep {
    enum class EKind { Swapped, Moved, MadeFolder } Kind;
    fs::path From;
    fs::path To;
};

TStagedFiles::TStagedFiles(fs::path folder, std::vector<std::string> entries)
    : folder_(std::move(folder)), entries_(std::move(entries)) {
    for (const std::string& entry : entries_) {
        RefuseLink(folder_ / entry);
    }
    // The first entry names the temporary folder, so entries must not be empty. Leftovers are
    // removed before the new folder is made, as it bears the same prefix.
    const std::string prefix = "." + entries_.front() + ".tmp-";
    leftovers_ = RemoveLeftovers(folder_, prefix);
    std::string pattern = (folder_ / (prefix + "XXXXXX")).string();
    // mkdtemp fills in the X's in place, so pattern then holds the folder's real name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail(folder_, errno);
    }
    temporary_ = pattern;
    MarkOwner(temporary_);
}

TStagedFiles::~TStagedFiles() {
    std::error_code ignored;
    fs::remove_all(temporary_, ignored);
}

fs::path TStagedFiles::Target(const fs::path& relative) const {
    return folder_ / relative;
}

fs::path TStagedFiles::Temporary(const fs::path& relative) const {
    return PathIn(temporary_ / "new", relative, Target(relative));
}

void TStagedFiles::Write(const fs::path& relative, std::string_view bytes) {
    Prepare(relative, bytes);
    Add(relative);
}

void TStagedFiles::Prepare(const fs::path& relative, std::string_view bytes) const {
    WriteNew(Temporary(relative), bytes, Target(relative));
}

void TStagedFiles::Add(const fs::path& relative) {
    files_.push_back(relative);
}

void TStagedFiles::Undo(std::vector<TStep>& steps) {
    // Last step first: a made folder can be removed only once the files moved into it are out
    // again, and a file put aside can return only after the new one has left its place.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        switch (step->Kind) {
            case TStep::EKind::Swapped:
                Rename(step->From, step->To, RENAME_EXCHANGE);
                break;
            case TStep::EKind::Moved:
                Rename(step->To, step->From, RENAME_NOREPLACE);
                break;
            case TStep::EKind::MadeFolder:
                ::rmdir(step->To.c_str());
                break;
        }
    }
    steps.clear();
}

void TStagedFiles::Commit(const std::vector<fs::path>& obsolete) {
    std::vector<TStep> steps;
    try {
        // Checked again, since an entry may have become a link after the constructor looked.
        for (const std::string& entry : entries_) {
            RefuseLink(folder_ / entry);
        }
        for (const fs::path& relative : files_) {
            // The folders on the way: real folders, made where missing.
            fs::path within = folder_;
            for (const fs::path& part : relative.parent_path()) {
                within /= part;
                const fs::file_status status = StatusOf(within);
                RefuseLink(within);
                if (!fs::exists(status)) {
                    if (::mkdir(within.c_str(), 0777) != 0) {
                        Fail(within, errno);
                    }
                    // Noted only once done, so that Undo reverses just the steps that took place.
                    steps.push_back({TStep::EKind::MadeFolder, {}, within});
                } else if (!fs::is_directory(status)) {
                    Fail(within, ENOTDIR);
                }
            }
            const fs::path from = temporary_ / "new" / relative;
            const fs::path to = Target(relative);
            const fs::file_status old = StatusOf(to);
            // Refused here because an exchange would swap a folder for the file without complaint.
            if (fs::is_directory(old)) {
                Fail(to, EISDIR);
            }
            if (!fs::exists(old)) {
                // Without replacement, so a file that has appeared since the status was read makes
                // this fail and is not overwritten.
                if (!Rename(from, to, RENAME_NOREPLACE)) {
                    Fail(to, errno);
                }
                steps.push_back({TStep::EKind::Moved, from, to});
            } else if (Rename(from, to, RENAME_EXCHANGE)) {
                steps.push_back({TStep::EKind::Swapped, from, to});
            } else {
                // A file system without the exchange: the old file aside, the new in place.
                const fs::path aside = PathIn(temporary_ / "old", relative, to);
                if (!Rename(to, aside, RENAME_NOREPLACE)) {
                    Fail(to, errno);
                }
                steps.push_back({TStep::EKind::Moved, to, aside});
                if (!Rename(from, to, RENAME_NOREPLACE)) {
                    Fail(to, errno);
                }
                steps.push_back({TStep::EKind::Moved, from, to});
            }
        }
        for (const fs::path& relative : obsolete) {
            const fs::path path = Target(relative);
            // A path just committed is skipped, or its new file would be moved away again; missing
            // paths and folders are left alone.
            if (std::find(files_.begin(), files_.end(), relative) != files_.end() ||
                !fs::exists(StatusOf(path)) || fs::is_directory(StatusOf(path))) {
                continue;
            }
            // Moved, not deleted, so that a later failure can still bring it back.
            const fs::path aside = PathIn(temporary_ / "old", relative, path);
            if (!Rename(path, aside, RENAME_NOREPLACE)) {
                Fail(path, errno);
            }
            steps.push_back({TStep::EKind::Moved, path, aside});
        }
    } catch (...) {
        Undo(steps);
        throw;
    }
}
