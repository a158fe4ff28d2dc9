/*
 * Writes the report of a study folder and opens it on request, both for the report command and for
 * other commands that bring a TReportChoices. The steps have an order: CheckReportChoices refuses
 * a bad language before any work, WriteStudyReport creates the files, and OpenReport needs the
 * finished report.html. The report command puts CheckWholeStudy in between, so that the folder of
 * a shard is not taken for a whole study.
 */
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QThreadPool>

#include "lab/cli/commands.h"
#include "lab/cli/messages.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/core/study_files.h"
#include "lab/report/language.h"
#include "lab/report/report.h"
#include "lab/report/report_application.h"

void AddReportOptions(CLI::App& command, TReportChoices& choices) {
    command
        .add_option(
            "--lang", choices.Language,
            Utf8(QCoreApplication::translate(
                "rucksack-lab", "Sprache des Berichts: de oder en (die der Umgebung, sonst de)")))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "SPRACHE")));
    command.add_flag("--open", choices.Open,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "Öffnet den Bericht im Browser des Desktops, wenn es eine Anzeige gibt")));
}

// Choice is called for its exception alone and its result is dropped. That lets a command refuse a
// wrong --lang before a long computation, although WriteStudyReport reads the value again.
void CheckReportChoices(const TReportChoices& choices) {
    if (!choices.Language.empty()) {
        Choice(choices.Language, "--lang", {"de", "en"});
    }
}

void WriteStudyReport(const std::filesystem::path& folder, const TReportChoices& choices) {
    // The option wins over the environment; it is checked here too, so a caller that skipped
    // CheckReportChoices still gets the EUsage.
    const std::string language = choices.Language.empty()
                                     ? CodeOfLanguage(LanguageOfEnvironment())
                                     : Choice(choices.Language, "--lang", {"de", "en"});
    try {
        TReportOptions options{language};
        options.Threads = choices.Threads;
        // 0 means that no number was chosen and leaves Qt's pool as it is. Otherwise the limit
        // holds for the whole process, also after this function returns.
        if (choices.Threads > 0) {
            // Qt converts large images on threads of its own pool.
            QThreadPool::globalInstance()->setMaxThreadCount(choices.Threads);
        }
        // Leftovers are told one by one as the callback receives them, hence the list of a single
        // element.
        WriteReport(folder, options, [](const TLeftover& leftover) { TellLeftovers({leftover}); });
    } catch (const EReportInput& error) {
        throw EUsage(Q(error.what()));
    }
}

namespace {

// A shard's report would show a part of the runs as if they were the study.
void CheckWholeStudy(const std::filesystem::path& folder, bool shardReport) {
    // A count of 1 stands for a whole study. A folder made with --shard 0/4 has the count 4 and is
    // refused unless --shard-report was given.
    const TFolderShard shard = ShardOfFolder(folder);
    if (shard.Count > 1 && !shardReport) {
        throw EUsage(QCoreApplication::translate(
                         "rucksack-lab",
                         "%1 ist der Teil %2/%3 einer Studie (run --shard %2/%3) mit nur jedem "
                         "%3. Lauf: merge fügt die Teile zur ganzen Studie zusammen, "
                         "--shard-report schreibt den Bericht des Teils trotzdem")
                         .arg(Shown(folder.string()), QString::number(shard.Index),
                              QString::number(shard.Count)));
    }
}

}  // namespace

void OpenReport(const std::filesystem::path& folder, const TReportChoices& choices) {
    // The name has to match the file that WriteReport puts into the folder.
    const std::filesystem::path report = folder / "report.html";
    // Without --open no browser is tried. A browser that cannot be opened gives a message with the
    // path and no exception, since the report itself has been written.
    if (choices.Open && !OpenInBrowser(report)) {
        std::fprintf(
            stderr, "rucksack-lab: %s\n",
            Utf8(QCoreApplication::translate(
                     "rucksack-lab", "Keine Anzeige für einen Browser; der Bericht liegt in %1")
                     .arg(Shown(report.string())))
                .c_str());
    }
}

TCommand AddReportCommand(CLI::App& app, const TLabContext&) {
    struct TOptions {
        std::string Folder;
        bool ShardReport = false;
        TReportChoices Report;
    };
    // Shared with the callback below, because the parser fills the options after this function has
    // returned.
    auto options = std::make_shared<TOptions>();
    CLI::App* command = app.add_subcommand(
        "report", Utf8(QCoreApplication::translate(
                      "rucksack-lab",
                      "Schreibt die Bilder und report.html eines Studienordners (neu), etwa nach "
                      "merge oder in der anderen Sprache")));
    command
        ->add_option("folder", options->Folder,
                     Utf8(QCoreApplication::translate("rucksack-lab",
                                                      "Der Ordner einer Studie (run, merge)")))
        ->required()
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ORDNER")));
    AddReportOptions(*command, options->Report);
    command->add_flag("--shard-report", options->ShardReport,
                      Utf8(QCoreApplication::translate(
                          "rucksack-lab",
                          "Schreibt auch für den Ordner eines Teils (run --shard K/N) einen "
                          "Bericht, über nur dessen Läufe")));
    // Both checks come before the writing, so a refused language or shard folder leaves the
    // existing report untouched.
    return {command, [options] {
                CheckReportChoices(options->Report);
                CheckWholeStudy(options->Folder, options->ShardReport);
                WriteStudyReport(options->Folder, options->Report);
                OpenReport(options->Folder, options->Report);
                return 0;
            }};
}
