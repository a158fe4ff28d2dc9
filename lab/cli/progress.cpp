/*
 * Shows on standard error how far a study has come. ProgressMode settles once between a redrawn
 * bar, plain lines and silence, and Update then drops calls that come too soon after the last one
 * shown. The bar leaves the cursor on its own line, so Clear has to run before anything else is
 * printed there.
 */
#include "lab/cli/progress.h"

#include <cstdio>

#include <unistd.h>

#include <fmt/format.h>

#include "lab/cli/text.h"
#include "lab/report/language.h"
#include "lab/report/number_format.h"

EProgressMode ProgressMode(const std::string& choice, bool quiet) {
    if (quiet || choice == "none") {
        return EProgressMode::None;
    }
    if (choice == "bar") {
        return EProgressMode::Bar;
    }
    if (choice == "lines") {
        return EProgressMode::Lines;
    }
    // Asks about standard error, where the progress goes, so redirecting standard output does not
    // lose the bar.
    return isatty(STDERR_FILENO) ? EProgressMode::Bar : EProgressMode::Lines;
}

TProgress::TProgress(EProgressMode mode) : mode_(mode) {}

// Also runs when an exception unwinds, so no half-drawn bar stands before the error message.
TProgress::~TProgress() {
    Clear();
}

namespace {

QString TimeLeft(double seconds) {
    // Rounds to the nearest second: 59.6 becomes 60 and shows as 1:00, while 3725 shows as
    // 1:02:05.
    const auto whole = static_cast<long long>(seconds + 0.5);
    if (whole >= 3600) {
        return Q(fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60));
    }
    return Q(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

}  // namespace

void TProgress::Update(std::int64_t done, std::int64_t total) {
    if (mode_ == EProgressMode::None || done == lastDone_) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const bool last = done >= total;
    const auto pause = mode_ == EProgressMode::Bar ? std::chrono::milliseconds(100)
                                                   : std::chrono::milliseconds(1000);
    // The first call (lastDone_ still -1) and the last one skip the pause, so the final count is
    // shown however soon it follows.
    if (!last && lastDone_ >= 0 && now - shown_ < pause) {
        return;
    }
    shown_ = now;
    lastDone_ = done;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    const int percent = total > 0 ? static_cast<int>(100 * done / total) : 100;
    QString state =
        QCoreApplication::translate("rucksack-lab", "%1/%2 Läufe (%3 %)")
            .arg(QString::number(done), QString::number(total), QString::number(percent));
    if (done > 0) {
        state += QCoreApplication::translate("rucksack-lab", ", %1 Läufe/s")
                     .arg(Q(FormatDecimal(rate, 1, CurrentLanguage())));
    }
    if (done > 0 && !last) {
        state += QCoreApplication::translate("rucksack-lab", ", noch %1")
                     .arg(TimeLeft(static_cast<double>(total - done) / rate));
    }
    if (mode_ == EProgressMode::Lines) {
        std::fprintf(stderr, "rucksack-lab: %s\n", Utf8(state).c_str());
        return;
    }
    constexpr int width = 30;
    // Integer division rounds down: 50 of 200 runs fill 7 of the 30 places, and the bar is full
    // only at the end.
    const int filled = total > 0 ? static_cast<int>(width * done / total) : width;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(width - filled), '.');
    // The carriage return and the erase sequence wipe the old bar first, as a shorter text would
    // otherwise leave its tail behind.
    std::fprintf(stderr, "\r\x1b[K[%s] %s", bar.c_str(), Utf8(state).c_str());
    std::fflush(stderr);
    drawn_ = true;
}

void TProgress::Clear() {
    if (drawn_) {
        std::fprintf(stderr, "\r\x1b[K");
        std::fflush(stderr);
        drawn_ = false;
    }
}
