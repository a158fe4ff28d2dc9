#pragma once

#include <atomic>

// While it lives, SIGINT and SIGTERM only raise a flag, which long work checks, so that it
// can leave nothing half-written behind; then Die ends the program by that signal as usual.
class TInterruptWatch {
  public:
    TInterruptWatch();
    ~TInterruptWatch();
    TInterruptWatch(const TInterruptWatch&) = delete;
    TInterruptWatch& operator=(const TInterruptWatch&) = delete;

    const std::atomic<bool>& Flag() const;
    bool Raised() const { return Flag().load(); }
    const char* SignalName() const;

    // The signal's own ending: default action restored, the signal raised again.
    [[noreturn]] void Die() const;
};
