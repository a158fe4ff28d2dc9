// Measures how long a program takes from its start until its first top-level window is mapped
// on the X display, then ends it:   startup_watch PROGRAM [ARGS...]
// Prints the time in microseconds. It watches the X server's own map notifications, so the
// program is measured as it is, with nothing added to it and no polling in between.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Patience = std::chrono::seconds(30);

// The process that made the window, as the toolkit notes it (_NET_WM_PID), or 0.
long WindowPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None) {
        return 0;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = *reinterpret_cast<long*>(data);
        }
        XFree(data);
    }
    return pid;
}

void End(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_watch: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("startup_watch: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("startup_watch: fork");
        return 2;
    }

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() - start < Patience) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) {
                continue;
            }
            const auto shown = Clock::now();
            // A window of another client (there should be none) does not count.
            if (WindowPid(display, event.xmap.window) == child) {
                End(child);
                const auto us =
                    std::chrono::duration_cast<std::chrono::microseconds>(shown - start).count();
                std::printf("%lld\n", static_cast<long long>(us));
                return 0;
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "startup_watch: %s ended without showing a window\n", argv[1]);
            return 1;
        }
        poll(&connection, 1, 100);
    }
    End(child);
    std::fprintf(stderr, "startup_watch: no window of %s within 30 s\n", argv[1]);
    return 1;
}
