/*
 * Puts the lab's typed errors and its notices about leftovers into sentences for standard error.
 * An error with a Kind is told by a switch that picks the sentence and fills in the fields that
 * this Kind uses; main prints the result and chooses the exit code. The German text in the code is
 * also the key of its translation, looked up at the time of the call, so rewording it here without
 * the translation files loses the translated sentence.
 */
#include "lab/cli/messages.h"

#include "knapsack/shared_texts.h"
#include "lab/cli/text.h"
#include "lab/core/study_meta.h"

#include <cstdio>

namespace {

// Paths enter a sentence the same way as words from the command line, through Shown.
QString P(const std::filesystem::path& path) {
    return Shown(path.string());
}

// Plain decimal digits without grouping in every locale, so 1048576 can be typed back as it
// stands. Callers cast other integer types to the signed 64 bits themselves.
QString N(std::int64_t number) {
    return QString::number(number);
}

}  // namespace

// One sentence for both errors about the population size, so that EStudyError and
// EPopulationSizeError read alike.
QString PopulationSizeSentence() {
    return QCoreApplication::translate("rucksack-lab", PopulationSizeMessage);
}

// The fields change their meaning with the Kind: Value is mostly the refused number, but the
// population for Draws; Count is the population for Elitism and Tournament, but the N of K/N for
// Shard.
QString Describe(const EStudyError& error) {
    using EKind = EStudyError::EKind;
    switch (error.Kind) {
        // List holds the option's name without its dashes, which the sentence adds: "table" is
        // shown as --table.
        case EKind::EmptyList:
            return QCoreApplication::translate("rucksack-lab", "--%1: die Liste ist leer")
                .arg(Q(error.List));
        case EKind::Population:
            return QCoreApplication::translate("rucksack-lab", "%1 (--population %2)")
                .arg(PopulationSizeSentence(), N(error.Value));
        case EKind::Runs:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "--runs %1: erlaubt sind 0 bis 4096 Läufe (die 2^32 Zustände des "
                       "Generators fassen 4096 Abschnitte zu 2^20 + 1 Zufallszahlen, einen je "
                       "Lauf)")
                .arg(N(error.Value));
        // The limit, 2^20 = 1048576, is written out in the sentence, so a change of the limit has
        // to be made here and in the translations too.
        case EKind::Generations:
            return QCoreApplication::translate(
                       "rucksack-lab", "--generations %1: erlaubt sind 0 bis 1048576 Generationen")
                .arg(N(error.Value));
        // For --elitism 30 with --population 20, Value is 30 and Count is 20; both are shown,
        // since either one can be changed to mend the call.
        case EKind::Elitism:
            return QCoreApplication::translate("rucksack-lab",
                                               "--elitism %1: erlaubt sind 0 bis zur Größe der "
                                               "Generation (--population %2)")
                .arg(N(error.Value), N(error.Count));
        // With a population of 20, tournament:2 to tournament:20 are accepted; 1 and 21 lie
        // outside.
        case EKind::Tournament:
            return QCoreApplication::translate("rucksack-lab",
                                               "--selection tournament:%1: ein Turnier hat 2 bis "
                                               "so viele Teilnehmer, wie die Generation groß ist "
                                               "(--population %2)")
                .arg(N(error.Value), N(error.Count));
        case EKind::Draws:
            // Operators is filled when the chosen operators are to be named along with the
            // population; otherwise the shorter sentence below is used.
            if (!error.Operators.empty()) {
                // Places are filled by number, not by position: %4, the operators, stands second
                // in the text but is the fourth argument. The budget is 1048576 - 4096 = 1044480.
                return QCoreApplication::translate(
                           "rucksack-lab",
                           "Ein Lauf mit Population %1 und %4 über %2 Generationen kann bis zu %3 "
                           "Zufallszahlen ziehen, jeder Lauf hat aber nur 2^20 - 4096 = 1044480 "
                           "für sich: weniger Generationen, eine kleinere Population oder kleinere "
                           "Turniere wählen")
                    .arg(N(error.Value), N(error.Generations),
                         N(static_cast<std::int64_t>(error.Draws)), Q(error.Operators));
            }
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "Ein Lauf mit Population %1 über %2 Generationen kann bis zu %3 "
                       "Zufallszahlen ziehen, jeder Lauf hat aber nur 2^20 - 4096 = 1044480 für "
                       "sich: "
                       "weniger Generationen oder eine kleinere Population wählen")
                .arg(N(error.Value), N(error.Generations),
                     N(static_cast<std::int64_t>(error.Draws)));
        // Draws carries the number of values to be held here, not random numbers; the limit of
        // 2^27 is 134217728.
        case EKind::Quantiles:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "Für die Quantile je Generation wären %1 Werte einer Einstellung zu "
                       "halten, mehr als 2^27; --per-generation all schreibt jede Generation "
                       "jedes Laufs als eigene Zeile")
                .arg(N(static_cast<std::int64_t>(error.Draws)));
        // K counts from 0: with N = 3 the parts are 0/3, 1/3 and 2/3, and 3/3 is refused.
        case EKind::Shard:
            return QCoreApplication::translate("rucksack-lab",
                                               "--shard %1/%2: K/N mit N ab 1 und K von 0 bis N-1")
                .arg(N(error.Value), N(error.Count));
        // The count includes the optimum itself, and the limit comes from MaxTargets, so this
        // sentence follows the constant.
        case EKind::Targets:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "--targets: %1 Ziele mit dem Optimum; erlaubt sind höchstens %2")
                .arg(N(error.Value), N(static_cast<std::int64_t>(MaxTargets)));
        case EKind::Repeated:
            // The same table can be given under two different names, so both are shown; in the
            // other lists the repeated value is enough.
            if (error.List == "table") {
                return QCoreApplication::translate(
                           "rucksack-lab",
                           "--table: %1 ist dieselbe Tabelle wie %2; jede Tabelle steht einmal")
                    .arg(Shown(error.Text), Shown(error.First));
            }
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "--%1: %2 steht zweimal in der Liste; jeder Wert steht einmal")
                .arg(Q(error.List), Shown(error.Text));
    }
    // Reached only by a Kind without a case above. The switch has no default, so that compilers
    // can warn when a new Kind is left out.
    return Q(error.List);
}

// Detail is the reason for NotWritable but the name of a shard for IsInput and HoldsInput, which
// is why it goes through Q in one case and through Shown in the others.
QString Describe(const EOutputFolderError& error) {
    using EKind = EOutputFolderError::EKind;
    switch (error.Kind) {
        case EKind::Exists:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1 gibt es schon; --force ersetzt den Ordner")
                .arg(P(error.Path));
        // Tells what --force refuses, whereas Exists suggests --force to a caller who did not give
        // it.
        case EKind::NotReplaced:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1 ist weder ein Ordner von rucksack-lab noch leer; --force ersetzt nur "
                       "solche")
                .arg(P(error.Path));
        case EKind::NoParent:
            return QCoreApplication::translate("rucksack-lab",
                                               "Den Ordner %1, in den geschrieben werden soll, "
                                               "gibt es nicht")
                .arg(P(error.Path));
        case EKind::NotWritable:
            return QCoreApplication::translate("rucksack-lab",
                                               "In %1 lässt sich nicht schreiben: %2")
                .arg(P(error.Path), Q(error.Detail));
        case EKind::IsInput:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "--out %1 ist der Teil %2, der gelesen wird; auch --force schreibt nicht "
                       "über ihn (einen anderen Ordner wählen)")
                .arg(P(error.Path), Shown(error.Detail));
        // The shard lies below the target: with --out study and a shard study/part, replacing the
        // target would remove the shard as well.
        case EKind::HoldsInput:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "--out %1 enthält den Teil %2, der gelesen wird; auch --force schreibt "
                       "nicht über ihn (einen anderen Ordner wählen)")
                .arg(P(error.Path), Shown(error.Detail));
    }
    return P(error.Path);
}

// Path names a shard's folder or a single file in it, depending on the Kind; Line and Run are
// shown only where one row can be blamed.
QString Describe(const EMergeError& error) {
    using EKind = EMergeError::EKind;
    switch (error.Kind) {
        case EKind::NoShards:
            return QCoreApplication::translate(
                "rucksack-lab", "merge braucht die Ordner aller Teile einer Studie (--shard K/N)");
        case EKind::NotAShard:
            return QCoreApplication::translate(
                       "rucksack-lab", "%1 ist kein Ordner eines Teils einer Studie (--shard K/N)")
                .arg(P(error.Path));
        case EKind::Unreadable:
            return QCoreApplication::translate("rucksack-lab", "%1 lässt sich nicht lesen: %2")
                .arg(P(error.Path), Q(error.Detail));
        case EKind::OtherStudy:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1 gehört zu einer anderen Studie (anders: %2)")
                .arg(P(error.Path), Q(error.Detail));
        // Index is the number of the part that occurs twice and Path the other folder that has it.
        // Here and for ShardMissing the index is printed unchanged, without adding one.
        case EKind::ShardTwice:
            return QCoreApplication::translate("rucksack-lab",
                                               "Teil %1 ist zweimal angegeben (auch %2)")
                .arg(N(error.Index), P(error.Path));
        case EKind::ShardMissing:
            return QCoreApplication::translate("rucksack-lab", "Teil %1 von %2 fehlt")
                .arg(N(error.Index), N(error.Count));
        case EKind::Broken:
            return QCoreApplication::translate(
                       "rucksack-lab", "%1, Zeile %2: nicht so, wie rucksack-lab es schreibt")
                .arg(P(error.Path), N(error.Line));
        // The inner sentence is completed first and then set after the path as %2, so the part
        // about the schema is translated on its own.
        case EKind::UnknownSchema:
            return QCoreApplication::translate("rucksack-lab", "%1: %2")
                .arg(P(error.Path),
                     QCoreApplication::translate("rucksack-lab",
                                                 "schema_version %1 ist diesem rucksack-lab "
                                                 "unbekannt; es liest nur Studienordner mit "
                                                 "schema_version %2")
                         .arg(Q(error.Detail))
                         .arg(StudySchemaVersion));
        // No checksum is recorded for the file, so there is nothing to compare; Digest below means
        // that one is recorded and does not match.
        case EKind::NoDigest:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1: meta.json des Teils nennt keine Prüfsumme dieser Datei (ein Teil "
                       "einer anderen Version?)")
                .arg(P(error.Path));
        case EKind::Digest:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1 ist nicht mehr, wie der Teil es schrieb: die Prüfsumme in meta.json "
                       "passt nicht (von Hand geändert oder beschädigt)")
                .arg(P(error.Path));
        case EKind::Inconsistent:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1, Zeile %2: Lauf %3 passt nicht zu seiner Einstellung (%4)")
                .arg(P(error.Path), N(error.Line), N(error.Run), Q(error.Detail));
        // Comes from computing a run again, which --verify asks for, while Inconsistent is about a
        // row that does not fit its own setting.
        case EKind::Replayed:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1, Zeile %2: Lauf %3, noch einmal gerechnet, verläuft anders (ein Teil "
                       "einer anderen Version, oder verändert)")
                .arg(P(error.Path), N(error.Line), N(error.Run));
    }
    return P(error.Path);
}

QString Describe(const EOutputError& error) {
    // A symbolic link is told apart by a flag instead of a Kind; its sentence says what to do and
    // leaves Detail out.
    if (error.Link) {
        return QCoreApplication::translate(
                   "rucksack-lab",
                   "%1 ist ein symbolischer Verweis; rucksack-lab schreibt nicht durch einen "
                   "hindurch (den Verweis entfernen, dann noch einmal)")
            .arg(P(error.Path));
    }
    return QCoreApplication::translate("rucksack-lab", "%1 ließ sich nicht schreiben: %2")
        .arg(P(error.Path), Q(error.Detail));
}

// Same form as EKind::Population above, but the number comes from Size().
QString Describe(const EPopulationSizeError& error) {
    return QCoreApplication::translate("rucksack-lab", "%1 (--population %2)")
        .arg(PopulationSizeSentence(), N(error.Size()));
}

QString Describe(const TLeftover& leftover) {
    return QCoreApplication::translate(
               "rucksack-lab",
               "%1 entfernt: vorläufiger Ordner eines abgebrochenen Laufs (Prozess %2 läuft "
               "nicht mehr)")
        .arg(P(leftover.Path), N(leftover.Owner));
}

// Prints at once instead of returning text, because a removed leftover is a notice and the command
// goes on; an empty list prints nothing.
void TellLeftovers(const std::vector<TLeftover>& leftovers) {
    for (const TLeftover& leftover : leftovers) {
        std::fprintf(stderr, "rucksack-lab: %s\n", Utf8(Describe(leftover)).c_str());
    }
}

QString Describe(const EStudyFileError& error) {
    using EKind = EStudyFileError::EKind;
    switch (error.Kind) {
        case EKind::NotRegular: {
            // What is a fixed English word here and is translated through this chain; a word not
            // in it becomes "etwas anderes". For Unreadable below, the same field holds the reason
            // and is shown as it is.
            const QString what =
                error.What == "folder" ? QCoreApplication::translate("rucksack-lab", "ein Ordner")
                : error.What == "fifo"
                    ? QCoreApplication::translate("rucksack-lab", "eine benannte Pipe")
                : error.What == "device" ? QCoreApplication::translate("rucksack-lab", "ein Gerät")
                : error.What == "socket"
                    ? QCoreApplication::translate("rucksack-lab", "ein Socket")
                    : QCoreApplication::translate("rucksack-lab", "etwas anderes");
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1 ist keine gewöhnliche Datei, sondern %2; rucksack-lab liest nur "
                       "gewöhnliche Dateien")
                .arg(P(error.Path), what);
        }
        // Size is what the file has, Bound the most that a study of this plan writes there; the
        // file is refused for its size without being read.
        case EKind::TooLarge:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1 hat %2 Bytes, mehr als die %3, die eine Studie dieses Plans dort "
                       "höchstens schreibt; nicht gelesen")
                .arg(P(error.Path), N(static_cast<std::int64_t>(error.Size)),
                     N(static_cast<std::int64_t>(error.Bound)));
        case EKind::Unreadable:
            return QCoreApplication::translate("rucksack-lab", "%1 lässt sich nicht lesen: %2")
                .arg(P(error.Path), Q(error.What));
    }
    return P(error.Path);
}
