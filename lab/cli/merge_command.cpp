/*
 * Declares the merge command and runs it. Merge first parses the option texts and checks shards,
 * report choices and target, and only then lets WriteFolder make the temporary folder, in which
 * the shards are joined and the report is written. Bad input found by these checks thus ends the
 * command before anything is created.
 */
#include <memory>

#include "lab/cli/commands.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/core/merge.h"
#include "lab/core/output_folder.h"
#include "lab/core/study_files.h"

namespace {

struct TMergeCommandOptions {
    std::vector<std::string> Shards;
    // Kept as text, like the other numbers on the command line, and turned into a number by
    // Integer in Merge.
    std::string Verify = "1";
    TFolderOptions Folder;
    TReportChoices Report;
};

int Merge(const TMergeCommandOptions& options, const TLabContext& context) {
    std::vector<std::filesystem::path> shards(options.Shards.begin(), options.Shards.end());
    const EProgressMode progressMode = ProgressOf(options.Folder);
    const std::int64_t verify = Integer(options.Verify, "--verify");
    // 0 is allowed; only negative counts are refused.
    if (verify < 0) {
        throw EUsage(QCoreApplication::translate("rucksack-lab",
                                                 "--verify %1: erlaubt sind 0 und mehr Läufe")
                         .arg(verify));
    }
    // Each shard's files are checked on their own before CheckShards looks at the shards together.
    for (const std::filesystem::path& shard : shards) {
        CheckStudyFiles(shard);
    }
    CheckShards(shards);
    CheckReportChoices(options.Report);
    // Comes before the check of the target folder, so that an --out naming a shard gets its own
    // message even with --force.
    CheckNotAnInput(options.Folder.Out, shards);
    CheckOutputFolder(options.Folder.Out, options.Folder.Force);

    WriteFolder(options.Folder,
                [&](const std::filesystem::path& temporary, const std::atomic<bool>& cancel) {
                    TProgress progress(progressMode);
                    TMergeOptions merge;
                    merge.CommandLine = context.CommandLine;
                    merge.Verify = verify;
                    // Points to the flag that the signals raise, so that a long merge can stop
                    // early; WriteFolder then discards the temporary folder.
                    merge.Cancel = &cancel;
                    merge.Progress = [&](std::int64_t done, std::int64_t total) {
                        progress.Update(done, total);
                    };
                    MergeShards(shards, temporary, merge);
                    progress.Clear();
                    // The whole study's report, as run writes it.
                    WriteStudyReport(temporary, options.Report);
                });
    // Uses the final path, since the temporary one is gone after the commit; an interrupted merge
    // does not get this far.
    OpenReport(options.Folder.Out, options.Report);
    return 0;
}

}  // namespace

TCommand AddMergeCommand(CLI::App& app, const TLabContext& context) {
    // Shared, because the parser writes into these fields after this function has returned; the
    // lambda below holds the object alive. The context is captured by reference and must outlive
    // the command.
    auto options = std::make_shared<TMergeCommandOptions>();
    CLI::App* command = app.add_subcommand(
        "merge", Utf8(QCoreApplication::translate(
                     "rucksack-lab",
                     "Fügt die Ordner aller Teile einer Studie (run --shard K/N) zu dem Ordner "
                     "zusammen, den die ganze Studie schreibt, Byte für Byte")));
    // Not marked as required, so a call without folders passes the parser and reaches Merge with
    // an empty list.
    command
        ->add_option("shards", options->Shards,
                     Utf8(QCoreApplication::translate("rucksack-lab",
                                                      "Die Ordner der Teile, in beliebiger Folge")))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ORDNER...")));
    AddNumberOption(*command, "--verify", options->Verify,
                    QCoreApplication::translate(
                        "rucksack-lab",
                        "Läufe je Teil, die noch einmal gerechnet und ganz verglichen werden, "
                        "aus der Saat gewählt (1)"));
    AddFolderOptions(*command, options->Folder);
    AddReportOptions(*command, options->Report);
    return {command, [options, &context] { return Merge(*options, context); }};
}
