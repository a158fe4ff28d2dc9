#pragma once

#include <algorithm>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <thread>

// How many of the machine's cores a benchmark had to itself: the whole machine's busy time
// (from /proc/stat) less this program's own over the benchmark's wall time is what other
// work took. Thread benchmarks mean something only where enough cores were left idle.
namespace bench {

struct TLoad {
    double OthersBusy = 0;  // core-seconds other programs took
    double Wall = 0;        // seconds
};

inline std::map<std::string, TLoad>& Loads() {
    static std::map<std::string, TLoad> loads;
    return loads;
}

// Core-seconds the whole machine has been busy since start-up; negative when unknown.
inline double MachineBusy() {
    std::ifstream in("/proc/stat");
    std::string cpu;
    double user = 0, nice = 0, system = 0, idle = 0, wait = 0, irq = 0, softirq = 0, steal = 0;
    if (!(in >> cpu >> user >> nice >> system >> idle >> wait >> irq >> softirq >> steal) ||
        cpu != "cpu") {
        return -1;
    }
    return (user + nice + system + irq + softirq + steal) / 100.0;  // in USER_HZ, 100 a second
}

inline double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Adds the load of its lifetime to the benchmark's name.
class TLoadWatch {
  public:
    explicit TLoadWatch(std::string name)
        : name_(std::move(name)),
          busy_(MachineBusy()),
          own_(Seconds(CLOCK_PROCESS_CPUTIME_ID)),
          wall_(Seconds(CLOCK_MONOTONIC)) {}
    TLoadWatch(const TLoadWatch&) = delete;
    TLoadWatch& operator=(const TLoadWatch&) = delete;
    ~TLoadWatch() {
        const double busy = MachineBusy();
        if (busy < 0 || busy_ < 0) {
            return;
        }
        TLoad& load = Loads()[name_];
        load.OthersBusy += (busy - busy_) - (Seconds(CLOCK_PROCESS_CPUTIME_ID) - own_);
        load.Wall += Seconds(CLOCK_MONOTONIC) - wall_;
    }

  private:
    std::string name_;
    double busy_, own_, wall_;
};

inline unsigned Cores() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// The cores that other work left idle on average while the named benchmarks ran; none when
// it is unknown.
inline std::optional<double> IdleCores(std::initializer_list<std::string> names) {
    double busy = 0, wall = 0;
    for (const std::string& name : names) {
        const auto found = Loads().find(name);
        if (found == Loads().end()) {
            return std::nullopt;
        }
        busy += found->second.OthersBusy;
        wall += found->second.Wall;
    }
    if (wall <= 0) {
        return std::nullopt;
    }
    return std::max(0.0, static_cast<double>(Cores()) - std::max(0.0, busy) / wall);
}

}  // namespace bench
