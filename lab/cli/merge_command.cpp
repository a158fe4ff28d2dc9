#include <memory>

#include "lab/cli/commands.h"
#include "lab/cli/text.h"
#include "lab/merge.h"
#include "lab/output_folder.h"
#include "lab/study_runner.h"

namespace {

struct TMergeCommandOptions {
    std::vector<std::string> Shards;
    TFolderOptions Folder;
    TReportChoices Report;
};

int Merge(const TMergeCommandOptions& options, const TLabContext& context) {
    std::vector<std::filesystem::path> shards(options.Shards.begin(), options.Shards.end());
    const EProgressMode progressMode = ProgressOf(options.Folder);
    CheckShards(shards);
    CheckReportChoices(options.Report);
    CheckOutputFolder(options.Folder.Out, options.Folder.Force);

    TInterruptWatch interrupt;
    const bool replacing = std::filesystem::exists(options.Folder.Out);
    TOutputFolder folder(options.Folder.Out, options.Folder.Force);
    try {
        TProgress progress(progressMode);
        TMergeOptions merge;
        merge.CommandLine = context.CommandLine;
        merge.Cancel = &interrupt.Flag();
        merge.Progress = [&](std::int64_t done, std::int64_t total) {
            progress.Update(done, total);
        };
        MergeShards(shards, folder.Temporary(), merge);
        progress.Clear();
        // The whole study's report, as run writes it.
        WriteStudyReport(folder.Temporary(), options.Report);
        if (interrupt.Raised()) {
            throw EStudyCancelled();
        }
        folder.Commit();
    } catch (const EStudyCancelled&) {
        folder.Discard();
        EndInterrupted(interrupt, options.Folder.Out, replacing);
    }
    OpenReport(options.Folder.Out, options.Report);
    return 0;
}

}  // namespace

TCommand AddMergeCommand(CLI::App& app, const TLabContext& context) {
    auto options = std::make_shared<TMergeCommandOptions>();
    CLI::App* command = app.add_subcommand(
        "merge", Utf8(QCoreApplication::translate(
                     "rucksack-lab",
                     "Fügt die Ordner aller Teile einer Studie (run --shard K/N) zu dem Ordner "
                     "zusammen, den die ganze Studie schreibt, Byte für Byte")));
    command
        ->add_option("shards", options->Shards,
                     Utf8(QCoreApplication::translate("rucksack-lab",
                                                      "Die Ordner der Teile, in beliebiger Folge")))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ORDNER...")));
    AddFolderOptions(*command, options->Folder);
    AddReportOptions(*command, options->Report);
    return {command, [options, &context] { return Merge(*options, context); }};
}
