/*
 * Turns structured errors about tables, table files, exact solving and published optima into
 * German sentences. The overloads of Describe pick the sentence by error type and then by kind. A
 * table error that wraps a file error passes it on together with the path, and the file overload
 * leaves the kinds it does not handle to the JSON helper; faults in generated tables have a helper
 * as well. Nothing is stored between calls. Where a switch finds no matching kind, the result is
 * just the file, argument or table name.
 */
#include "lab/cli/messages.h"
#include "lab/cli/text.h"
#include "lab/core/generated_tables.h"

// The sentences for tables, table files and their exact solution.

namespace {

// Numbers become strings before they reach arg(), because its form with several strings fills the
// placeholders in one pass. A file name containing %2 is therefore left as it is. A bare integer
// as second argument would be taken as a field width instead.
QString N(std::int64_t number) {
    return QString::number(number);
}

// "1 Zelle", "2 Zellen": the count with its word.
QString Cells(std::size_t count) {
    // Only exactly 1 takes the singular; 0 gives "0 Zellen".
    return count == 1 ? QCoreApplication::translate("rucksack-lab", "1 Zelle")
                      : QCoreApplication::translate("rucksack-lab", "%1 Zellen")
                            .arg(N(static_cast<std::int64_t>(count)));
}

// Follows the same rule as Cells: 1 gives "1 Zeile", while 0 and 2 take the plural.
QString Lines(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("rucksack-lab", "1 Zeile")
                      : QCoreApplication::translate("rucksack-lab", "%1 Zeilen")
                            .arg(N(static_cast<std::int64_t>(count)));
}

// For counts and indexes shown without a word; the cast makes the change from unsigned to signed
// explicit.
QString Size(std::size_t count) {
    return N(static_cast<std::int64_t>(count));
}

// Takes over from the file overload of Describe for the JSON kinds. The file name arrives already
// passed through Shown, so it must not be put through it again here.
QString DescribeJson(const ETableFileError& error, const QString& file) {
    using EKind = ETableFileError::EKind;
    switch (error.Kind) {
        case EKind::JsonSyntax:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1, Zeile %2, Spalte %3: kein gültiges JSON")
                .arg(file, N(error.Line), N(error.Column));
        case EKind::JsonNotObject:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1: erwartet wird ein JSON-Objekt {\"weights\": [...], \"values\": [...]}")
                .arg(file);
        case EKind::JsonMissing:
            return QCoreApplication::translate("rucksack-lab", "%1: der Schlüssel \"%2\" fehlt")
                .arg(file, Q(error.Key));
        case EKind::JsonDuplicate:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1, Zeile %2: der Schlüssel \"%3\" steht zweimal")
                .arg(file, N(error.Line), Q(error.Key));
        case EKind::JsonNotList:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1, Zeile %2: \"%3\" ist keine Liste")
                .arg(file, N(error.Line), Q(error.Key));
        case EKind::JsonNotNumber:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1, Zeile %2: \"%3\" ist keine Zahl")
                .arg(file, N(error.Line), Q(error.Key));
        // Covers both an empty list and one that is too long, which is why the sentence gives the
        // whole range. The upper end comes from MaxTableItems and follows a change of that
        // constant.
        case EKind::JsonLength:
            return QCoreApplication::translate(
                       "rucksack-lab", "%1, Zeile %2: \"%3\" hat %4 Einträge statt 1 bis %5")
                .arg(file, N(error.Line), Q(error.Key), Size(error.Count), N(MaxTableItems));
        // Count belongs to "values" and Expected to "weights": 3 and 4 read as "values" having 3
        // entries and "weights" 4. Swapping them would blame the wrong list. The mismatch concerns
        // two keys, so no line is given.
        case EKind::JsonLengths:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1: \"values\" hat %2 Einträge, \"weights\" %3; "
                                               "erwartet werden gleich viele")
                .arg(file, Size(error.Count), Size(error.Expected));
        // Key and Index together name the entry, so "weights" and 2 show as weights[2].
        case EKind::JsonNested:
            return QCoreApplication::translate(
                       "rucksack-lab", "%1, Zeile %2: %3[%4] ist eine Liste oder ein Objekt")
                .arg(file, N(error.Line), Q(error.Key), Size(error.Index));
        // Ends the chain of the two file switches. A kind added to the enumeration without a
        // sentence in either of them lands here and yields the bare file name.
        default:
            return file;
    }
}

// The kind of a file that is not a regular one, as the core names it.
QString FileKind(const std::string& kind) {
    // The comparison is exact, including case, so these strings must stay the same as the ones the
    // core writes into Detail. An unmatched word still gives a usable phrase, the last one.
    return kind == "directory" ? QCoreApplication::translate("rucksack-lab", "ein Ordner")
           : kind == "FIFO"    ? QCoreApplication::translate("rucksack-lab", "eine benannte Pipe")
           : kind == "socket"  ? QCoreApplication::translate("rucksack-lab", "ein Socket")
           : kind == "character device"
               ? QCoreApplication::translate("rucksack-lab", "ein zeichenorientiertes Gerät")
           : kind == "block device"
               ? QCoreApplication::translate("rucksack-lab", "ein blockorientiertes Gerät")
               : QCoreApplication::translate("rucksack-lab", "eine besondere Datei");
}

// Fault is converted to the enumeration here, so it has meaning only for an error of kind
// Generated, the one case from which this is called. The sentences quote the argument as a whole
// and then name the part that is wrong.
QString GeneratedFault(const ETableError& error) {
    switch (static_cast<EGeneratedFault>(error.Fault)) {
        case EGeneratedFault::Form:
            return QCoreApplication::translate("rucksack-lab",
                                               "'%1': erwartet wird gen:KLASSE:N:R:K")
                .arg(Shown(error.Argument));
        // The braces give the list its own scope; without them the later case labels would jump
        // past its initialization, which C++ does not allow.
        case EGeneratedFault::Class: {
            QString classes;
            for (std::string_view name : GeneratedClasses) {
                // The separator goes in front of a name once the list has content, so two names a
                // and b give "a, b" with no comma at either end.
                classes += (classes.isEmpty() ? "" : ", ") + Q(name);
            }
            return QCoreApplication::translate("rucksack-lab", "'%1': die Klasse ist eine von %2")
                .arg(Shown(error.Argument), classes);
        }
        case EGeneratedFault::Items:
            return QCoreApplication::translate("rucksack-lab",
                                               "'%1': N, die Zahl der Gegenstände, ist 1 bis %2")
                .arg(Shown(error.Argument), N(MaxTableItems));
        case EGeneratedFault::Range:
            return QCoreApplication::translate("rucksack-lab",
                                               "'%1': R, der größte Koeffizient, ist 1 bis %2")
                .arg(Shown(error.Argument), N(MaxGeneratedRange));
        case EGeneratedFault::Instance:
            return QCoreApplication::translate("rucksack-lab",
                                               "'%1': K, die Nummer der Instanz, ist 1 bis %2")
                .arg(Shown(error.Argument), N(GeneratedInstances));
    }
    // Reached when the converted number matches none of the cases; the argument is then shown
    // without an explanation.
    return Shown(error.Argument);
}

}  // namespace

// The error holds the position and the counts but the path comes separately, so the caller must
// pass the path of the file the error arose in. What Count and Expected measure depends on the
// kind.
QString Describe(const ETableFileError& error, const std::string& path) {
    using EKind = ETableFileError::EKind;
    const QString file = Shown(path);
    switch (error.Kind) {
        // Count is the number of lines here, not of items.
        case EKind::NoItems:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1: %2, keine davon mit Gegenständen; erwartet werden 1 bis %3")
                .arg(file, Lines(error.Count), N(MaxTableItems));
        case EKind::TooManyItems:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1: %2 Gegenstände; eine Tabelle hat 1 bis %3")
                .arg(file, Size(error.Count), N(MaxTableItems));
        // Count is what the line has and Expected what it should have. Each picks its own
        // singular, so 1 and 2 read "1 Zelle statt 2 Zellen".
        case EKind::CellCount:
            return QCoreApplication::translate("rucksack-lab", "%1, Zeile %2: %3 statt %4")
                .arg(file, N(error.Line), Cells(error.Count), Cells(error.Expected));
        // Count holds the number of values and Expected the number of weights, in the order the
        // sentence names them.
        case EKind::RowLengths:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1, Zeile %2: %3 Nutzen zu %4 Gewichten")
                .arg(file, N(error.Line), Size(error.Count), Size(error.Expected));
        // Rows 3,5 and 4,6 could be items of weight 3 with value 5 and weight 4 with value 6, or
        // weights 3 and 5 over values 4 and 6. A third item makes the shape three by two or two by
        // three, which settles it.
        case EKind::Layouts:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1, ab Zeile %2: zwei mal zwei Zahlen passen zu zwei Formen, zwei Zeilen "
                       "Gewicht und Nutzen oder eine Zeile der Gewichte und eine der Nutzen; "
                       "eindeutig wird es mit einem dritten Gegenstand")
                .arg(file, N(error.Line));
        case EKind::RefusedText:
            // A key means that the refused text sits in a named list, so the entry is shown as
            // well as the line. Without a key the line is the only position.
            if (!error.Key.empty()) {
                return QCoreApplication::translate("rucksack-lab", "%1, Zeile %2, %3[%4]: %5")
                    .arg(file, N(error.Line), Q(error.Key), Size(error.Index), Shown(error.Detail));
            }
            return QCoreApplication::translate("rucksack-lab", "%1, Zeile %2: %3")
                .arg(file, N(error.Line), Shown(error.Detail));
        case EKind::NoFormat:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1, Zeile %2: passt zu keinem Format; erwartet wird CSV (Gewicht,Nutzen; "
                       "auch mit ; oder Tabulator), JSON, \"n c\" mit Zeilen \"Nutzen Gewicht\" "
                       "oder Pisingers Blöcke")
                .arg(file, N(error.Line));
        // Count is the number of items found and Expected the number announced in the first line,
        // so 4 and 5 mean that one is missing.
        case EKind::PlainCount:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1: %2 Gegenstände, die erste Zeile sagt %3")
                .arg(file, Size(error.Count), Size(error.Expected));
        case EKind::Field:
            // A key of "-" marks a row of dashes rather than a named field, so it must be tested
            // before the general sentence, which would ask for a number after it.
            if (error.Key == "-") {
                return QCoreApplication::translate(
                           "rucksack-lab",
                           "%1, Zeile %2: erwartet wird eine Zeile aus Strichen (-----)")
                    .arg(file, N(error.Line));
            }
            // A key with a comma already spells out a whole line and is quoted unchanged. A single
            // name gets the placeholder word for its number, so "c" becomes "c ZAHL".
            return QCoreApplication::translate("rucksack-lab", "%1, Zeile %2: erwartet wird \"%3\"")
                .arg(file, N(error.Line),
                     Q(error.Key.find(',') != std::string::npos ? error.Key : error.Key + " ZAHL"));
        // The comma rule is the one used for Field, but the file has run out, so there is no line
        // to name.
        case EKind::Ended:
            return QCoreApplication::translate("rucksack-lab",
                                               "%1: die Datei endet, wo \"%2\" erwartet wird")
                .arg(file,
                     Q(error.Key.find(',') != std::string::npos ? error.Key : error.Key + " ZAHL"));
        // Expected is the number of the item due at this line, not a count.
        case EKind::ItemIndex:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1, Zeile %2: erwartet wird Gegenstand %3 (Nummer,Nutzen,Gewicht,x)")
                .arg(file, N(error.Line), Size(error.Expected));
        case EKind::SelectionBit:
            return QCoreApplication::translate("rucksack-lab", "%1, Zeile %2: x ist 0 oder 1")
                .arg(file, N(error.Line));
        case EKind::NameTwice:
            return QCoreApplication::translate("rucksack-lab", "%1: die Instanz %2 steht zweimal")
                .arg(file, Shown(error.Text));
        // The remaining kinds go to the JSON helper, which has a fallback of its own.
        default:
            return DescribeJson(error, file);
    }
}

// Argument is what the user typed and Path the file it led to, so the sentences about the form of
// an argument use the first and those about a file the second. Detail changes its meaning with the
// kind: a reason for Unreadable, a file type for NotRegular, an instance name for NoInstance.
QString Describe(const ETableError& error) {
    using EKind = ETableError::EKind;
    switch (error.Kind) {
        case EKind::Unknown:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "'%1' ist keine Tabelle: erlaubt sind default, random:N, press:K, "
                       "gen:KLASSE:N:R:K und file:PFAD")
                .arg(Shown(error.Argument));
        // The upper bound is the largest unsigned 32-bit number, written out in the sentence. It
        // does not follow a change in the parser. States start at 0, the clicks of the next case
        // at 1.
        case EKind::RandomState:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "'%1': nach random: steht ein Generatorzustand von 0 bis 4294967295")
                .arg(Shown(error.Argument));
        case EKind::Press:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "'%1': nach press: steht die Zahl der Klicks auf Zufallsbelegung, 1 bis "
                       "4294967295")
                .arg(Shown(error.Argument));
        case EKind::Generated:
            return GeneratedFault(error);
        case EKind::EmptyPath:
            return QCoreApplication::translate("rucksack-lab", "'file:' nennt keine Tabellendatei");
        case EKind::Missing:
            return QCoreApplication::translate("rucksack-lab", "Die Tabellendatei %1 gibt es nicht")
                .arg(Shown(error.Path));
        case EKind::Unreadable:
            return QCoreApplication::translate("rucksack-lab",
                                               "Die Tabellendatei %1 lässt sich nicht lesen: %2")
                .arg(Shown(error.Path), Q(error.Detail));
        case EKind::NotRegular:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "Die Tabellendatei %1 ist %2, keine gewöhnliche Datei; gelesen werden nur "
                       "gewöhnliche Dateien")
                .arg(Shown(error.Path), FileKind(error.Detail));
        // The size is part of the translated text, so a different limit needs a new sentence and
        // new translations.
        case EKind::TooLarge:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "Die Tabellendatei %1 ist größer als 1 MiB, also keine Tabelle")
                .arg(Shown(error.Path));
        // The nested error carries the details but not the path, so both are handed to the file
        // overload.
        case EKind::File:
            return Describe(error.FileError, error.Path);
        case EKind::NoInstance:
            return QCoreApplication::translate("rucksack-lab", "%1 enthält keine Instanz %2")
                .arg(Shown(error.Path), Shown(error.Detail));
        // For callers that need a single table; Count tells how many the argument stands for.
        case EKind::Several:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "'%1' nennt %2 Tabellen; hier wird eine gebraucht, etwa file:PFAD#NAME")
                .arg(Shown(error.Argument), Size(error.Count));
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new kind. This line covers values outside the cases.
    return Shown(error.Argument);
}

// Either limit is enough for an exact solution, so the sentence gives both the item count and the
// weight range. The range limit is the memory bound divided by the size of an entry: 256 MiB at 16
// bytes each makes 16777216. The quotient is computed, but 16 and 256 are fixed in the text and
// must be kept in step with the constants.
QString Describe(const EExactSolveError& error) {
    return QCoreApplication::translate(
               "rucksack-lab",
               "Die Tabelle hat %1 Gegenstände und einen Gewichtsbereich von %2: exakt gelöst "
               "werden Tabellen bis %3 Gegenstände oder mit einem Bereich bis %4 (Tabelle zu je "
               "16 Bytes in 256 MiB)")
        .arg(N(error.Items), N(static_cast<std::int64_t>(error.Range)), N(MaxHalvesItems),
             N(static_cast<std::int64_t>(MaxWeightTableBytes / WeightTableEntryBytes)));
}

// Found is a different quantity in each case, so the number has to be read together with the kind.
QString Describe(const EPublishedOptimumError& error) {
    using EKind = EPublishedOptimumError::EKind;
    const QString table = Shown(error.Table);
    switch (error.Kind) {
        // Found is the weight of the published selection and is set against the capacity, not
        // against the published value.
        case EKind::SelectionOver:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1: die veröffentlichte optimale Auswahl wiegt %2, mehr als das "
                       "Maximalgewicht %3; die Datei oder das Labor irrt")
                .arg(table, N(error.Found), N(error.Capacity));
        // Found is the value the published selection adds up to, which disagrees with the value
        // published beside it.
        case EKind::SelectionValue:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1: die veröffentlichte optimale Auswahl hat den Nutzen %2, veröffentlicht "
                       "ist %3; die Datei oder das Labor irrt")
                .arg(table, N(error.Found), N(error.Published));
        // Here Found is the optimum computed by the solver, so the published selection plays no
        // part in the sentence.
        case EKind::Optimum:
            return QCoreApplication::translate(
                       "rucksack-lab",
                       "%1: das Labor findet das Optimum %2, veröffentlicht ist %3; die Datei oder "
                       "das Labor irrt")
                .arg(table, N(error.Found), N(error.Published));
    }
    return table;
}
