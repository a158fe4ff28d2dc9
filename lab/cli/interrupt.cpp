/*
 * Turns SIGINT and SIGTERM into a process-wide flag that long work polls, and later ends the
 * process by the caught signal.
 */
#include "lab/cli/interrupt.h"

#include <csignal>
#include <cstdlib>

namespace {

std::atomic<bool> raised{false};
volatile std::sig_atomic_t caught = 0;

extern "C" void Catch(int signal) {
    // Stored before the flag, so that whoever sees the flag can name the signal.
    caught = signal;
    raised.store(true);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

TInterruptWatch::TInterruptWatch() {
    Handle(SIGINT, Catch);
    Handle(SIGTERM, Catch);
}

TInterruptWatch::~TInterruptWatch() {
    Handle(SIGINT, SIG_DFL);
    Handle(SIGTERM, SIG_DFL);
}

const std::atomic<bool>& TInterruptWatch::Flag() const {
    return raised;
}

const char* TInterruptWatch::SignalName() const {
    return caught == SIGTERM ? "SIGTERM" : "SIGINT";
}

void TInterruptWatch::Die() const {
    const int signal = caught == 0 ? SIGINT : static_cast<int>(caught);
    Handle(signal, SIG_DFL);
    std::raise(signal);
    // Reached only if raise returns; SIGINT, signal 2, then gives 130.
    std::_Exit(128 + signal);
}
