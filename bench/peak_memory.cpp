// Runs a command, its output thrown away, and prints the peak resident size of its process in
// KiB; exits with the command's exit code (127 when it cannot be started).
//   peak_memory PROGRAM [ARGUMENT...]
//
// The kernel counts in a process's peak the image it was forked from, until it starts its
// program. A large program (a benchmark that has already run much) that starts the command
// itself would therefore see its own size; it starts this small program, which forks the
// command from its own small image.

#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: peak_memory PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return 127;
    }
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_WRONLY);
        if (nothing >= 0) {
            ::dup2(nothing, STDOUT_FILENO);
            ::dup2(nothing, STDERR_FILENO);
        }
        ::execv(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) {
        return 127;
    }
    std::printf("%ld\n", usage.ru_maxrss);
    return WEXITSTATUS(status);
}
