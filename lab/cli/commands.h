#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <QString>

#include "lab/cli/interrupt.h"
#include "lab/cli/progress.h"

// A subcommand: added to the program's options, run when it was chosen; its exit code.
struct TCommand {
    CLI::App* App = nullptr;
    std::function<int()> Run;
};

struct TLabContext {
    std::vector<std::string> CommandLine;  // exactly as given, the program first
};

TCommand AddSolveCommand(CLI::App& app, const TLabContext& context);
TCommand AddRunCommand(CLI::App& app, const TLabContext& context);
TCommand AddReplayCommand(CLI::App& app, const TLabContext& context);
TCommand AddMergeCommand(CLI::App& app, const TLabContext& context);
TCommand AddReportCommand(CLI::App& app, const TLabContext& context);

// The report's options of run and report: its language (de, en, or the environment's) and
// whether to open it in the desktop's browser.
struct TReportChoices {
    std::string Language;
    bool Open = false;
    int Threads = 0;  // that write it; 0: as the cores allow (run's --threads holds here too)
};
void AddReportOptions(CLI::App& command, TReportChoices& choices);
// Throws EUsage for a language that is neither de nor en, before anything is run.
void CheckReportChoices(const TReportChoices& choices);
// Writes plots/ and report.html into the study folder; a broken folder throws EUsage.
void WriteStudyReport(const std::filesystem::path& folder, const TReportChoices& choices);
// Opens the folder's report when asked; without a display says where it lies.
void OpenReport(const std::filesystem::path& folder, const TReportChoices& choices);

// The options every command that writes a folder shares.
struct TFolderOptions {
    std::string Out;
    bool Force = false;
    std::string Progress = "auto";
    bool Quiet = false;
};
void AddFolderOptions(CLI::App& command, TFolderOptions& options);
EProgressMode ProgressOf(const TFolderOptions& options);

// Writes a study folder whole or not at all: runs the body into the temporary folder beside
// options.Out, with a flag that SIGINT and SIGTERM raise, and commits the folder when the body
// ends uninterrupted. When interrupted (the flag raised, or EStudyCancelled thrown) it
// discards the folder, says so and ends the program by the signal.
void WriteFolder(const TFolderOptions& options,
                 const std::function<void(const std::filesystem::path& temporary,
                                          const std::atomic<bool>& cancel)>& body);

// Options that several commands declare alike: the same name, text and placeholder in each.
// One whole number, shown as ZAHL.
CLI::Option* AddNumberOption(CLI::App& command, const char* name, std::string& value,
                             const QString& help);
// --generations of run and replay.
void AddGenerationsOption(CLI::App& command, std::string& generations);
// One --capacity, of solve and replay.
void AddCapacityOption(CLI::App& command, std::string& capacity);
// The placeholder of --table.
std::string TableTypeName();

// The time now as ISO 8601 in UTC, to the second.
std::string IsoTimeNow();

// Says on standard error that the study was interrupted and left nothing, then ends the
// program by the signal.
[[noreturn]] void EndInterrupted(const TInterruptWatch& watch, const std::string& target,
                                 bool replaced);
