// rucksack-lab: the command-line lab of Rucksack. Exit code 0 on success, 2 for a bad command
// line or bad input (one line on standard error, nothing written), 1 for anything unexpected.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "lab/cli/commands.h"
#include "lab/cli/messages.h"
#include "lab/cli/text.h"
#include "lab/report/language.h"
#include "lab/report/report_application.h"

namespace {

// The part of a message of the option parser after "prefix", or all of it.
std::string After(const std::string& message, const std::string& prefix) {
    // "The following argument was not expected: foo" with the prefix "not expected: " gives "foo".
    const std::size_t at = message.find(prefix);
    return at == std::string::npos ? message : message.substr(at + prefix.size());
}

// The option parser's refusals in our words; it names options and arguments as given.
QString ParseMessage(const CLI::ParseError& error, const std::vector<std::string>& arguments) {
    // The parser's English wording is taken apart by fixed pieces below, so a CLI11 release that
    // rewords its errors changes what is cut out here. An error of none of the three types ends in
    // the general sentence with its whole text.
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        return QCoreApplication::translate("rucksack-lab",
                                           "Unbekannt oder zu viel: %1 (--help zeigt, was es gibt)")
            .arg(Shown(After(what, "not expected: ")));
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        // rfind with position 0 tests only the start of the string. A mistyped command arrives as
        // a missing subcommand: for "rucksack-lab slove" the first argument is "slove", has no
        // leading dash, and is named as no command.
        if (what.rfind("A subcommand", 0) == 0 && arguments.size() > 1 &&
            arguments[1].rfind('-', 0) != 0) {
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "'%1' ist kein Befehl: solve, run, replay, merge oder report")
                .arg(Shown(arguments[1]));
        }
        // Nothing followed the program's name, or an option came first, so there is no word to
        // quote.
        if (what.rfind("A subcommand", 0) == 0) {
            return QCoreApplication::translate(
                "rucksack-lab",
                "Ein Befehl fehlt: solve, run, replay, merge oder report (--help zeigt sie)");
        }
        // Keeps the text up to the first space: "--out is required" becomes "--out". Without a
        // space the whole text is kept.
        return QCoreApplication::translate("rucksack-lab", "%1 fehlt")
            .arg(Shown(what.substr(0, what.find(' '))));
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        // The option's name stands before the colon: "--out: At Most 1 required but received 2"
        // gives "--out", and "At Most" marks the repeated option. Other mismatches are told as a
        // missing value.
        const std::string option = what.substr(0, what.find(':'));
        if (what.find("At Most") != std::string::npos) {
            return QCoreApplication::translate("rucksack-lab", "%1 darf nur einmal stehen")
                .arg(Shown(option));
        }
        return QCoreApplication::translate("rucksack-lab", "%1: der Wert fehlt").arg(Shown(option));
    }
    return QCoreApplication::translate("rucksack-lab", "Fehlerhafter Aufruf: %1").arg(Shown(what));
}

// An option given an empty value, or an empty argument: refused alike for every one (a list
// option says itself that its list is empty).
std::optional<QString> EmptyValue(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options()) {
        // List options are left to their own check, which has a sentence for the empty list.
        if (option->get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll) {
            continue;
        }
        // An option that was not given has no results, so it passes; only an empty string that was
        // really typed, as in --out "", is refused.
        for (const std::string& value : option->results()) {
            if (value.empty() && option->nonpositional()) {
                return QCoreApplication::translate("rucksack-lab", "%1: der Wert ist leer")
                    .arg(Shown(option->get_name(false, false)));
            }
            if (value.empty()) {  // the arguments are folders
                return QCoreApplication::translate("rucksack-lab",
                                                   "'' ist kein Ordner (ein leerer Name)");
            }
        }
    }
    return std::nullopt;
}

// Returns the code it was given, so that a caller can print and leave in one return statement.
int Fail(int code, const QString& message) {
    std::fprintf(stderr, "rucksack-lab: %s\n", Utf8(message).c_str());
    return code;
}

// Must run before options and subcommands are added: the default group holds only for options
// created afterwards, and a subcommand takes over the formatter and the option defaults when it is
// created.
void Labels(CLI::App& app) {
    const auto formatter = app.get_formatter();
    formatter->label("Usage", Utf8(QCoreApplication::translate("rucksack-lab", "Aufruf")));
    formatter->label("OPTIONS", Utf8(QCoreApplication::translate("rucksack-lab", "OPTIONEN")));
    formatter->label("SUBCOMMAND", Utf8(QCoreApplication::translate("rucksack-lab", "BEFEHL")));
    formatter->label("SUBCOMMANDS", Utf8(QCoreApplication::translate("rucksack-lab", "BEFEHLE")));
    formatter->label("Positionals", Utf8(QCoreApplication::translate("rucksack-lab", "Argumente")));
    formatter->label("REQUIRED", Utf8(QCoreApplication::translate("rucksack-lab", "(Pflicht)")));
    formatter->label("TEXT", Utf8(QCoreApplication::translate("rucksack-lab", "TEXT")));
    formatter->column_width(34);
    app.option_defaults()->group(Utf8(QCoreApplication::translate("rucksack-lab", "Optionen")));
}

}  // namespace

// Sets up Qt and the language, declares the commands, parses, then runs the one chosen. Parsing
// has a try block of its own, since its errors need ParseMessage, while errors of a running
// command are turned into sentences by type.
int main(int argc, char** argv) {
    // Qt for the report's plots (offscreen) and for the messages in the environment's language.
    const TReportApplication application(argv[0]);
    // Needed before the first translate call, because help texts are translated once, while the
    // options are being declared.
    UseLanguage(LanguageOfEnvironment());
    // Commands may keep a reference to the context, as merge does, so it has to live until Run has
    // returned. Index 0 is the program, hence arguments[1] in ParseMessage.
    const TLabContext context{std::vector<std::string>(argv, argv + argc)};
    CLI::App app(Utf8(QCoreApplication::translate(
                     "rucksack-lab",
                     "Rucksack-Labor: lässt denselben genetischen Algorithmus wie das Fenster "
                     "viele Male laufen und misst ihn am exakten Optimum")),
                 "rucksack-lab");
    Labels(app);
    app.set_help_flag("-h,--help",
                      Utf8(QCoreApplication::translate("rucksack-lab", "Zeigt diese Hilfe")));
    app.set_version_flag("--version", "rucksack-lab " RUCKSACK_VERSION,
                         Utf8(QCoreApplication::translate("rucksack-lab", "Zeigt die Version")));
    // Exactly one command per call; none at all makes parse throw a RequiredError.
    app.require_subcommand(1);
    app.footer(Utf8(QCoreApplication::translate(
        "rucksack-lab", "BEFEHL --help zeigt die Optionen eines Befehls.")));

    // The braces evaluate from left to right, so the commands are added, and listed in the help,
    // in this order.
    const std::vector<TCommand> commands = {
        AddSolveCommand(app, context), AddRunCommand(app, context), AddReplayCommand(app, context),
        AddMergeCommand(app, context), AddReportCommand(app, context)};
    for (const TCommand& command : commands) {
        command.App->group(Utf8(QCoreApplication::translate("rucksack-lab", "Befehle")));
        // A subcommand inherits the footer on creation; cleared here, or the help of a single
        // command would again point to BEFEHL --help.
        command.App->footer("");
        command.App->set_help_flag(
            "-h,--help", Utf8(QCoreApplication::translate("rucksack-lab", "Zeigt diese Hilfe")));
    }

    try {
        // Fills the strings that the commands bound; no command's work starts before this has
        // succeeded.
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        // Success derives from ParseError and stands for --help and --version, so it has to be
        // caught first; exit prints the text and returns 0.
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        return Fail(2, ParseMessage(error, context.CommandLine));
    }

    try {
        for (const TCommand& command : commands) {
            if (command.App->parsed()) {
                // Checked before Run, so that an empty value is refused before the command does
                // anything.
                if (const std::optional<QString> empty = EmptyValue(*command.App)) {
                    return Fail(2, *empty);
                }
                return command.Run();
            }
        }
        // Gives a line without a command the same sentence as the parser's own refusal, and the
        // code 2.
        return Fail(2, ParseMessage(CLI::RequiredError::Subcommand(1), context.CommandLine));
    } catch (const EUsage& error) {
        // EUsage already carries its finished sentence; the typed errors below carry fields that
        // Describe puts into words.
        return Fail(2, Q(error.what()));
    } catch (const ETableError& error) {
        return Fail(2, Describe(error));
    } catch (const EStudyError& error) {
        return Fail(2, Describe(error));
    } catch (const EExactSolveError& error) {
        return Fail(2, Describe(error));
    } catch (const EPublishedOptimumError& error) {
        return Fail(2, Describe(error));
    } catch (const EPopulationSizeError& error) {
        return Fail(2, Describe(error));
    } catch (const EOutputFolderError& error) {
        return Fail(2, Describe(error));
    } catch (const EMergeError& error) {
        return Fail(2, Describe(error));
    } catch (const EStudyFileError& error) {
        return Fail(2, Describe(error));
    } catch (const EOutputError& error) {
        // Code 1, not 2: writing failed, which is not a fault of the command line or the input.
        return Fail(1, Describe(error));
    } catch (const std::exception& error) {
        // Stays last, since handlers are tried in order and this one would also take any more
        // specific error derived from std::exception.
        return Fail(1, QCoreApplication::translate("rucksack-lab", "Unerwarteter Fehler: %1")
                           .arg(Shown(error.what())));
    }
}
