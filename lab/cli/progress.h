#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Progress on standard error: a bar redrawn in place on a terminal (at most ten times a
// second), plain lines elsewhere (at most one a second), or nothing.
enum class EProgressMode { Bar, Lines, None };

// "auto" is a bar on a terminal and lines elsewhere; quiet is none.
EProgressMode ProgressMode(const std::string& choice, bool quiet);

class TProgress {
  public:
    explicit TProgress(EProgressMode mode);
    ~TProgress();

    void Update(std::int64_t done, std::int64_t total);
    // Takes the bar off the line, so that a message can follow.
    void Clear();

  private:
    EProgressMode mode_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown_{};
    bool drawn_ = false;
    std::int64_t lastDone_ = -1;
};
