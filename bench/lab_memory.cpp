/*
 * Runs the lab's study in a child process and keeps the peak memory which that child prints. The
 * benchmark stores the result in a variable of this file, and the accessor at the end hands it
 * out, so it holds a value only after the benchmark has run and succeeded. A pipe carries the
 * figure back: the child's standard output goes into it, and the parent reads to the end before it
 * collects the exit status.
 */
#include "bench/lab_memory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::optional<double> peak;

// The study through peak_memory, which reports the study's own peak (see there why).
std::optional<double> PeakOfStudy(const char* program) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lab-memory-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would otherwise mix with this study.
    std::filesystem::remove_all(folder);
    std::vector<std::string> words{RUCKSACK_PEAK_MEMORY,
                                   program,
                                   "run",
                                   "--table",
                                   LabMemoryTable,
                                   "--runs",
                                   std::to_string(LabMemoryRuns),
                                   "--generations",
                                   std::to_string(LabMemoryGenerations),
                                   "--population",
                                   std::to_string(LabMemoryPopulation),
                                   "--quiet",
                                   "--out",
                                   folder.string()};
    // These pointers lead into the strings of words, which must stay alive and unchanged until the
    // spawn; the list ends with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    int output[2];
    if (::pipe(output) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, RUCKSACK_PEAK_MEMORY, &actions, nullptr, arguments.data(), environ);
    // The parent's own write end is closed before reading, as the read below would otherwise never
    // meet the end of the pipe.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string printed;
    char buffer[64];
    for (ssize_t got = 0; spawned == 0 && (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    // Waiting first means the child has ended before its folder is removed.
    const pid_t waited = ::waitpid(child, &status, 0);
    std::filesystem::remove_all(folder);
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty()) {
        return std::nullopt;
    }
    // "51200" and a newline give 50.0 MiB, as stod stops at the newline.
    return std::stod(printed) / 1024.0;  // printed in KiB
}

void LabMemory(benchmark::State& state) {
    for (auto _ : state) {
        peak = PeakOfStudy(RUCKSACK_LAB_PROGRAM);
    }
    if (!peak) {
        state.SkipWithError("the lab's program could not run the study");
    }
}
BENCHMARK(LabMemory)
    ->Name(LabMemoryName)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

std::optional<double> LabStudyPeakMebibytes() {
    return peak;
}
