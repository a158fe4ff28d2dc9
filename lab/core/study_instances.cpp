/*
 * Carries problem instances between the lab's own form, the form a study keeps and JSON text. On
 * the way out StudyInstanceOf expands selection keys into item lists and InstancesJson writes
 * them. On the way in ReadInstanceJson gathers the fields and the listed lines, and
 * CheckedInstance puts the lines in key order and has CheckSelections recompute their figures. A
 * selection's key is also its index in Selections, and item numbers start at 1 while the weights
 * and values are indexed from 0. Content that fails a check throws std::out_of_range; a missing
 * JSON field throws the JSON library's own exception.
 */
#include "lab/core/study_instances.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "lab/core/output_format.h"

namespace {

using nlohmann::json;

TOrderedJson Items(const std::vector<int>& items) {
    return TOrderedJson(items);
}

// Reads the numbers without testing their range, so CheckItems has to run before SumOver uses them
// as indexes.
std::vector<int> ReadItems(const json& list) {
    std::vector<int> items;
    for (const json& item : list) {
        items.push_back(item.get<int>());
    }
    return items;
}

// Guards the index item - 1 in SumOver: of a table of 3 items, 1 to 3 pass while 0 and 4 throw.
// The test for less than 1 comes first, so that a negative number is never cast to a huge unsigned
// one.
void CheckItems(const std::vector<int>& items, std::size_t count) {
    for (const int number : items) {
        if (number < 1 || static_cast<std::size_t>(number) > count) {
            throw std::out_of_range("item number outside the table");
        }
    }
}

// Does not test the item numbers; they must have passed CheckItems or come from a key. Items 1 and
// 3 over the numbers 5, 7, 9 give 14.
std::int64_t SumOver(const std::vector<int>& items, const std::vector<std::int64_t>& numbers) {
    std::int64_t sum = 0;
    for (int item : items) {
        sum += numbers[static_cast<std::size_t>(item - 1)];
    }
    return sum;
}

// What the algorithm sees of a selection: its value, or 0 over the capacity.
std::int64_t FitnessOf(std::int64_t weight, std::int64_t value, std::int64_t capacity) {
    // A weight equal to the capacity still fits.
    return weight <= capacity ? value : 0;
}

// Nothing of a selection is taken on trust: its items are its key's, its weight and value
// their sums, its fitness the rule's, and the optimum the best fitness of them, that of every
// selection listed as optimal.
void CheckSelections(TStudyInstance& instance, const std::vector<bool>& fitnessGiven) {
    const std::size_t n = instance.Weights.size();
    // With no selections listed there is nothing to take a maximum of, so best starts as the
    // optimum itself and the comparison after the loop passes; the optimal selections are then
    // what the optimum is held against.
    std::int64_t best = instance.Selections.empty() ? instance.Optimum : 0;
    for (std::size_t key = 0; key < instance.Selections.size(); ++key) {
        TStudySelection& selection = instance.Selections[key];
        const std::int64_t value = SumOver(selection.Items, instance.Values);
        const std::int64_t fitness = FitnessOf(selection.Weight, value, instance.Capacity);
        // A file written before the fitness was listed held it in "value".
        const bool valueHeldFitness = !fitnessGiven[key];
        // In a file without fitness, a selection of weight 12 and value 30 at capacity 10 has 0 in
        // "value". It is compared with the fitness 0, and passes. The items must also stand in the
        // order in which ItemsOfKey gives them, since the lists are compared element by element.
        if (selection.Items != ItemsOfKey(key, static_cast<int>(n)) ||
            selection.Weight != SumOver(selection.Items, instance.Weights) ||
            selection.Value != (valueHeldFitness ? fitness : value) ||
            (!valueHeldFitness && selection.Fitness != fitness)) {
            throw std::out_of_range(
                "a selection whose items, weight, value or fitness are not its key's");
        }
        // Brings both kinds of file to one form: the overweight selection above is kept with value
        // 30 and fitness 0, whichever way it was written.
        selection.Value = value;
        selection.Fitness = fitness;
        best = key == 0 ? fitness : std::max(best, fitness);
    }
    if (best != instance.Optimum) {
        throw std::out_of_range("an optimum other than the best selection's value");
    }
    for (const std::vector<int>& optimal : instance.OptimalSelections) {
        // An overweight selection has fitness 0 here, so it can pass as optimal only where the
        // optimum is 0 as well.
        if (FitnessOf(SumOver(optimal, instance.Weights), SumOver(optimal, instance.Values),
                      instance.Capacity) != instance.Optimum) {
            throw std::out_of_range("an optimal selection of a fitness other than the optimum");
        }
    }
}

}  // namespace

TStudyInstance StudyInstanceOf(const TLabInstance& instance) {
    TStudyInstance study;
    study.Table = instance.Table;
    study.Capacity = instance.Capacity;
    const int n = instance.ItemCount();
    study.Weights.assign(instance.Items.Weights.begin(), instance.Items.Weights.end());
    study.Values.assign(instance.Items.Values.begin(), instance.Items.Values.end());
    study.Optimum = instance.Optimum;
    study.BacktrackingSelection = ItemsOfKey(instance.BacktrackKey, n);
    for (int key : instance.OptimalKeys) {
        study.OptimalSelections.push_back(ItemsOfKey(static_cast<TSelectionBits>(key), n));
    }
    // Every selection where the instance lists them (up to MostListedItems items).
    for (std::size_t key = 0; key < instance.Values.size(); ++key) {
        // The instance's own number for the key goes in as the fitness, and the value is summed
        // anew from the items, so that a selection over the capacity keeps its real value beside
        // its fitness.
        std::vector<int> items = ItemsOfKey(key, n);
        std::int64_t value = 0;
        for (int item : items) {
            value += instance.Items.Values[static_cast<std::size_t>(item - 1)];
        }
        study.Selections.push_back(
            {std::move(items), instance.Weights[key], value, instance.Values[key]});
    }
    return study;
}

std::string InstancesJson(const std::vector<TStudyInstance>& instances) {
    std::string text = "{\"instances\": [";
    for (std::size_t i = 0; i < instances.size(); ++i) {
        const TStudyInstance& instance = instances[i];
        TOrderedJson optima = TOrderedJson::array();
        for (const std::vector<int>& optimal : instance.OptimalSelections) {
            optima.push_back(Items(optimal));
        }
        // The separator goes before each entry and not after it, so no comma trails the last one,
        // and an empty list still gives valid JSON.
        text += i == 0 ? "\n" : ",\n";
        text +=
            "  {\"table\": " + JsonLine(instance.Table) +
            ", \"capacity\": " + CsvInteger(instance.Capacity) +
            ",\n   \"weights\": " + JsonLine(instance.Weights) +
            ",\n   \"values\": " + JsonLine(instance.Values) +
            ",\n   \"optimum\": " + CsvInteger(instance.Optimum) +
            ",\n   \"backtracking_selection\": " + JsonLine(Items(instance.BacktrackingSelection)) +
            ",\n   \"optimal_selections\": " + JsonLine(optima) + ",\n   \"selections\": [";
        // Up to 65,536 lines of whole numbers only, written straight as a compact JSON
        // object of these keys in this order would be dumped.
        for (std::size_t key = 0; key < instance.Selections.size(); ++key) {
            const TStudySelection& selection = instance.Selections[key];
            // The doubled braces are fmt's way of writing a single one. A selection without items
            // joins to nothing and gives "items":[].
            fmt::format_to(std::back_inserter(text),
                           "{}{{\"key\":{},\"items\":[{}],\"weight\":{},\"value\":{},"
                           "\"fitness\":{}}}",
                           key == 0 ? "\n    " : ",\n    ", key, fmt::join(selection.Items, ","),
                           selection.Weight, selection.Value, selection.Fitness);
        }
        text += "\n  ]}";
    }
    return text + "\n]}\n";
}

// Goes through the study's form, so that both overloads write the same layout. All converted
// instances are held at once before the text is built.
std::string InstancesJson(const std::vector<TLabInstance>& instances) {
    std::vector<TStudyInstance> study;
    for (const TLabInstance& instance : instances) {
        study.push_back(StudyInstanceOf(instance));
    }
    return InstancesJson(study);
}

// Accepts the listed lines in any order, since each is stored at the index its key names. The
// steps depend on their order: the item count is bounded before it is used as a shift, and every
// item number is checked before anything is summed.
TStudyInstance CheckedInstance(TStudyInstance instance, std::vector<TListedSelection> listed) {
    const std::size_t n = instance.Weights.size();
    if (n < 1 || n > MaxTableItems || instance.Values.size() != n) {
        throw std::out_of_range("a table of 1 to 50 items, with as many values as weights");
    }
    CheckItems(instance.BacktrackingSelection, n);
    for (const std::vector<int>& optimal : instance.OptimalSelections) {
        CheckItems(optimal, n);
    }
    // Every selection up to MostListedItems items, none beyond.
    const std::size_t count =
        n <= static_cast<std::size_t>(MostListedItems) ? std::size_t{1} << n : 0;
    // For 3 items this makes 8 places, for the keys 0 to 7. For a table too large to be listed it
    // makes none, so that any line at all is refused by the key test below.
    instance.Selections.resize(count);
    std::vector<bool> seen(count, false), fitnessGiven(count, false);
    for (TListedSelection& line : listed) {
        // The order of the tests matters: a negative key is caught before the cast, and a key of
        // count or more before it would index seen.
        if (line.Key < 0 || static_cast<std::uint64_t>(line.Key) >= count ||
            seen[static_cast<std::size_t>(line.Key)]) {
            throw std::out_of_range("selection key outside the table's or twice");
        }
        const auto key = static_cast<std::size_t>(line.Key);
        seen[key] = true;
        fitnessGiven[key] = line.FitnessGiven;
        CheckItems(line.Selection.Items, n);
        instance.Selections[key] = std::move(line.Selection);
    }
    // Keys out of range or given twice have thrown by now, so a place still unseen means that
    // fewer than count lines were listed.
    for (bool present : seen) {
        if (!present) {
            throw std::out_of_range("not every selection listed");
        }
    }
    // Comes last because it needs every selection in its place and sums over item numbers without
    // testing them.
    CheckSelections(instance, fitnessGiven);
    return instance;
}

TStudyInstance ReadInstanceJson(const json& entry) {
    TStudyInstance instance;
    instance.Table = entry.at("table").get<std::string>();
    instance.Capacity = entry.at("capacity").get<std::int64_t>();
    instance.Weights = entry.at("weights").get<std::vector<std::int64_t>>();
    instance.Values = entry.at("values").get<std::vector<std::int64_t>>();
    instance.Optimum = entry.at("optimum").get<std::int64_t>();
    // When the field is absent the list stays empty, which CheckItems accepts.
    if (entry.contains("backtracking_selection")) {  // what the report does not need
        instance.BacktrackingSelection = ReadItems(entry.at("backtracking_selection"));
    }
    for (const json& optimal : entry.at("optimal_selections")) {
        instance.OptimalSelections.push_back(ReadItems(optimal));
    }
    std::vector<TListedSelection> listed;
    for (const json& line : entry.at("selections")) {
        // The reference holds only until the next emplace_back, which may move the elements; it is
        // not used beyond its own round.
        TListedSelection& selection = listed.emplace_back();
        selection.Key = line.at("key").get<std::int64_t>();
        selection.Selection.Items = ReadItems(line.at("items"));
        selection.Selection.Weight = line.at("weight").get<std::int64_t>();
        selection.Selection.Value = line.at("value").get<std::int64_t>();
        // The flag tells a listed fitness of 0 from one that is absent, and so decides what
        // CheckSelections compares "value" with.
        if (line.contains("fitness")) {
            selection.Selection.Fitness = line.at("fitness").get<std::int64_t>();
            selection.FitnessGiven = true;
        }
    }
    return CheckedInstance(std::move(instance), std::move(listed));
}

// Keeps the document's order. One entry that fails throws out of the whole call, so no partial
// list is returned.
std::vector<TStudyInstance> ReadInstancesJson(const json& document) {
    std::vector<TStudyInstance> instances;
    for (const json& entry : document.at("instances")) {
        instances.push_back(ReadInstanceJson(entry));
    }
    return instances;
}
