/*
 * Turns the text of command-line options into values and refuses text that does not fit, mostly
 * with an EUsage that names the option. List options pass through Words, which joins repeated
 * options and splits them at commas; IntegerList and TargetList then read its pieces one by one.
 * Numbers go through StrToInt, generator states and the two halves of a shard through
 * ParseGeneratorState. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "lab/cli/options.h"

#include "lab/cli/text.h"
#include "lab/core/tables.h"
#include "runtime/convert.h"
#include "runtime/failure.h"

// Rewraps the converter's own message behind the option's name, since EConvertError does not know
// which option the text came from.
std::int32_t Integer(const std::string& value, const char* option) {
    try {
        return StrToInt(value);
    } catch (const EConvertError& refused) {
        throw EUsage(QCoreApplication::translate("rucksack-lab", "%1: %2")
                         .arg(Q(option), Shown(refused.what())));
    }
}

// Empty pieces stay in the result as soon as one piece has text: "1,,2" gives "1", "" and "2", so
// IntegerList hands the empty one to StrToInt instead of dropping it.
std::vector<std::string> Words(const std::vector<std::string>& values) {
    std::vector<std::string> pieces;
    bool any = false;
    for (const std::string& value : values) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = value.find(',', start);
            // After the last comma find returns npos, and the oversized length makes substr take
            // the rest of the text.
            pieces.push_back(value.substr(start, comma - start));
            any = any || !pieces.back().empty();
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    return any ? pieces : std::vector<std::string>{};
}

std::vector<std::int32_t> IntegerList(const std::vector<std::string>& values, const char* option) {
    std::vector<std::int32_t> numbers;
    for (const std::string& piece : Words(values)) {
        numbers.push_back(Integer(piece, option));
    }
    return numbers;
}

std::uint32_t GeneratorStateOption(const std::string& value, const char* option) {
    if (const auto state = ParseGeneratorState(value)) {
        return *state;
    }
    throw EUsage(QCoreApplication::translate(
                     "rucksack-lab", "%1: '%2' ist kein Generatorzustand von 0 bis 4294967295")
                     .arg(Q(option), Shown(value)));
}

int ThreadCount(const std::string& value) {
    const std::int32_t threads = Integer(value, "--threads");
    if (threads < 1 || threads > MaxThreads) {
        throw EUsage(QCoreApplication::translate("rucksack-lab",
                                                 "--threads %1: erlaubt sind 1 bis %2 Threads")
                         .arg(QString::number(threads), QString::number(MaxThreads)));
    }
    return threads;
}

TShard ShardOption(const std::string& value) {
    const std::size_t slash = value.find('/');
    // Without a slash, substr takes the whole text here; the missing count is what then refuses
    // the value.
    const auto index = ParseGeneratorState(value.substr(0, slash));
    const auto count =
        slash == std::string::npos ? std::nullopt : ParseGeneratorState(value.substr(slash + 1));
    // A generator state may exceed INT32_MAX, so both halves are bounded before the casts below.
    if (!index || !count || *index > INT32_MAX || *count > INT32_MAX) {
        throw EUsage(QCoreApplication::translate(
                         "rucksack-lab", "--shard '%1': erwartet wird K/N, etwa 0/4 (Teil 0 von 4)")
                         .arg(Shown(value)));
    }
    return {static_cast<std::int32_t>(*index), static_cast<std::int32_t>(*count)};
}

std::vector<TTarget> TargetList(const std::vector<std::string>& values) {
    std::vector<TTarget> named;
    const std::vector<std::string> pieces = Words(values);
    // Separates "--targets ," (given, but naming nothing) from an option that was not given, which
    // goes on to StudyTargets with an empty list.
    if (!values.empty() && pieces.empty()) {
        throw EStudyError(EStudyError::EKind::EmptyList, "targets", 0);
    }
    for (const std::string& piece : pieces) {
        const auto target = ParseTarget(piece);
        if (!target) {
            throw EUsage(QCoreApplication::translate(
                             "rucksack-lab",
                             "--targets '%1': erwartet wird ein Anteil des Optimums über 0 bis 1 "
                             "mit Punkt und höchstens %2 Nachkommastellen, etwa 0.99")
                             .arg(Shown(piece))
                             .arg(MaxTargetDecimals));
        }
        named.push_back(*target);
    }
    return StudyTargets(std::move(named));
}

// The comparison is exact, so "DE" does not match "de"; the message lists the allowed words in the
// order given.
std::string Choice(const std::string& value, const char* option,
                   const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (value == word) {
            return value;
        }
    }
    QString allowed;
    for (const std::string& word : words) {
        allowed += (allowed.isEmpty() ? "" : ", ") + Q(word);
    }
    throw EUsage(QCoreApplication::translate("rucksack-lab", "%1 '%2': erlaubt sind %3")
                     .arg(Q(option), Shown(value), allowed));
}
