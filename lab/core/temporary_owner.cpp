#include "lab/core/temporary_owner.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TOwner {
    std::int64_t Pid = 0;
    std::string Start;  // field 22 of /proc/PID/stat: clock ticks from boot to its start
    std::string Boot;   // the kernel's id of this boot
};

std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The start time of a running process, or "" when there is none with that id.
std::string StartOf(std::int64_t pid) {
    const std::string stat = FirstLine(fs::path("/proc") / std::to_string(pid) / "stat");
    // The command name in parentheses may hold spaces; the fields after it do not.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return "";
    }
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    return field;
}

std::string BootId() {
    return FirstLine("/proc/sys/kernel/random/boot_id");
}

bool ReadOwner(const fs::path& folder, TOwner& owner) {
    std::error_code error;
    const fs::path marker = folder / OwnerMarkerName;
    if (!fs::is_regular_file(fs::symlink_status(marker, error)) ||
        fs::file_size(marker, error) > 256) {
        return false;
    }
    std::ifstream in(marker);
    std::string program;
    return static_cast<bool>(in >> program >> owner.Pid >> owner.Start >> owner.Boot) &&
           program == "rucksack-lab" && owner.Pid > 0 && !owner.Start.empty();
}

// Gone when no process of that id runs since the same start in the same boot. Without a
// readable /proc nothing counts as gone.
bool OwnerGone(const TOwner& owner) {
    const std::string boot = BootId();
    if (boot.empty() || StartOf(static_cast<std::int64_t>(::getpid())).empty()) {
        return false;
    }
    return owner.Boot != boot || StartOf(owner.Pid) != owner.Start;
}

}  // namespace

bool MarkOwner(const fs::path& folder) {
    const std::int64_t pid = ::getpid();
    const std::string start = StartOf(pid);
    const std::string boot = BootId();
    if (start.empty() || boot.empty()) {
        return false;
    }
    std::ofstream out(folder / OwnerMarkerName, std::ios::binary | std::ios::trunc);
    out << "rucksack-lab " << pid << ' ' << start << ' ' << boot << '\n';
    out.close();
    return static_cast<bool>(out);
}

void UnmarkOwner(const fs::path& folder) {
    std::error_code ignored;
    fs::remove(folder / OwnerMarkerName, ignored);
}

std::vector<TLeftover> RemoveLeftovers(const fs::path& parent, const std::string& prefix) {
    std::vector<TLeftover> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, error)) {
        TOwner owner;
        std::error_code ignored;
        if (entry.path().filename().string().rfind(prefix, 0) == 0 &&
            fs::is_directory(entry.symlink_status(ignored)) && ReadOwner(entry.path(), owner) &&
            OwnerGone(owner)) {
            found.push_back({entry.path(), owner.Pid});
        }
    }
    std::vector<TLeftover> removed;
    for (const TLeftover& leftover : found) {
        std::error_code failed;
        fs::remove_all(leftover.Path, failed);
        if (!failed) {
            removed.push_back(leftover);
        }
    }
    return removed;
}
