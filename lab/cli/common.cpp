/*
 * Holds what the commands that write a study folder share: their options, the time stamp and the
 * all-or-nothing write. WriteFolder is the centre: it lets a command's body fill a temporary
 * folder while a TInterruptWatch turns signals into a flag, then either commits the folder or
 * discards it and leaves through EndInterrupted. The option helpers only bind strings; numbers and
 * choices are parsed later, when the command runs.
 */
#include <ctime>

#include "lab/cli/commands.h"
#include "lab/cli/messages.h"
#include "lab/cli/options.h"
#include "lab/cli/text.h"
#include "lab/core/output_folder.h"
#include "lab/core/study_runner.h"

// Each option is bound to a field by reference, so the options object must stay alive and in place
// until the command line is parsed. A field whose option is absent keeps its default.
void AddFolderOptions(CLI::App& command, TFolderOptions& options) {
    command
        .add_option("--out", options.Out,
                    Utf8(QCoreApplication::translate(
                        "rucksack-lab",
                        "Der Ordner, der entsteht: ganz oder gar nicht (erst unter einem "
                        "vorläufigen Namen daneben geschrieben, am Ende umbenannt)")))
        ->required()
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ORDNER")));
    command.add_flag("--force", options.Force,
                     Utf8(QCoreApplication::translate(
                         "rucksack-lab",
                         "Ersetzt einen Ordner, den rucksack-lab früher geschrieben hat "
                         "(und nur einen solchen oder einen leeren)")));
    command
        .add_option("--progress", options.Progress,
                    Utf8(QCoreApplication::translate(
                        "rucksack-lab",
                        "Fortschritt auf der Standardfehlerausgabe: auto (ein Balken im "
                        "Terminal, sonst Zeilen), bar, lines oder none")))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ART")));
    command.add_flag("--quiet", options.Quiet,
                     Utf8(QCoreApplication::translate("rucksack-lab", "Kein Fortschritt")));
}

CLI::Option* AddNumberOption(CLI::App& command, const char* name, std::string& value,
                             const QString& help) {
    return command.add_option(name, value, Utf8(help))
        ->type_name(Utf8(QCoreApplication::translate("rucksack-lab", "ZAHL")));
}

void AddGenerationsOption(CLI::App& command, std::string& generations) {
    AddNumberOption(
        command, "--generations", generations,
        QCoreApplication::translate("rucksack-lab", "Schritte nach der ersten Generation (100)"));
}

void AddCapacityOption(CLI::App& command, std::string& capacity) {
    AddNumberOption(
        command, "--capacity", capacity,
        QCoreApplication::translate(
            "rucksack-lab",
            "Das Maximalgewicht (das der Tabelle, wenn sie eines mitbringt, sonst 20)"));
}

std::string TableTypeName() {
    return Utf8(QCoreApplication::translate("rucksack-lab", "TABELLE"));
}

// The parser stores --progress as plain text; it is held against the four words only here, so a
// command asks for the mode before it starts to write.
EProgressMode ProgressOf(const TFolderOptions& options) {
    return ProgressMode(Choice(options.Progress, "--progress", {"auto", "bar", "lines", "none"}),
                        options.Quiet);
}

void WriteFolder(const TFolderOptions& options,
                 const std::function<void(const std::filesystem::path& temporary,
                                          const std::atomic<bool>& cancel)>& body) {
    // Comes before the folder, so that a signal during the folder's creation already only raises
    // the flag; being declared first, it is also destroyed last.
    TInterruptWatch interrupt;
    // Asked before the folder work begins, because it decides whether the interrupt message says
    // that the target stays as it was or that it was not created.
    const bool replacing = std::filesystem::exists(options.Out);
    TOutputFolder folder(options.Out, options.Force);
    TellLeftovers(folder.Leftovers());
    try {
        body(folder.Temporary(), interrupt.Flag());
        // A body may return normally although the flag is up. Throwing here sends that case down
        // the same path as a cancelled study, so Commit is not reached.
        if (interrupt.Raised()) {
            throw EStudyCancelled();
        }
        folder.Commit();
    } catch (const EStudyCancelled&) {
        // EndInterrupted never returns and death by a signal runs no destructors, so the temporary
        // folder must be discarded before it.
        folder.Discard();
        EndInterrupted(interrupt, options.Out, replacing);
    }
}

std::string IsoTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // The result has 20 characters, as in 2001-02-03T04:05:06Z, and fits the buffer with its
    // terminating null.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void EndInterrupted(const TInterruptWatch& watch, const std::string& target, bool replaced) {
    const QString sentence =
        replaced
            ? QCoreApplication::translate(
                  "rucksack-lab", "abgebrochen (%1): %2 bleibt, wie es war; nichts geschrieben")
            : QCoreApplication::translate(
                  "rucksack-lab", "abgebrochen (%1): %2 wurde nicht angelegt; nichts geschrieben");
    // Both places are filled by one arg call, in one pass, so a target whose name contains %2 is
    // not filled in again.
    std::fprintf(stderr, "rucksack-lab: %s\n",
                 Utf8(sentence.arg(Q(watch.SignalName()), Shown(target))).c_str());
    std::fflush(stderr);
    watch.Die();
}
