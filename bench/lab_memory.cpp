#include "bench/lab_memory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::optional<double> peak;

std::optional<double> PeakOfStudy(const char* program) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lab-memory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::string> words{program,         "run",
                                   "--table",       LabMemoryTable,
                                   "--runs",        std::to_string(LabMemoryRuns),
                                   "--generations", std::to_string(LabMemoryGenerations),
                                   "--population",  std::to_string(LabMemoryPopulation),
                                   "--quiet",       "--out",
                                   folder.string()};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    // Its output is of no interest here; only whether it succeeded.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return std::nullopt;
    }
    int status = 0;
    rusage usage{};
    const pid_t waited = ::wait4(child, &status, 0, &usage);
    std::filesystem::remove_all(folder);
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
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
