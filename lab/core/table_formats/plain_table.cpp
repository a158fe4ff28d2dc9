/*
 * Reads one instance into a TItemList: the first line gives the item count and the capacity, the
 * lines after it fill values and weights in step. The count is compared with the lines present
 * before an item is read, and a refusal leaves as an ETableFileError.
 */
#include "lab/core/table_formats/table_text.h"

// The plain instance format of many published sets: "n c", then n lines "value weight",
// the numbers separated by spaces.

namespace {

using EKind = ETableFileError::EKind;

std::vector<std::string_view> TwoWords(std::string_view line, int number) {
    std::vector<std::string_view> words = SpaceWords(line);
    if (words.size() != 2) {
        ETableFileError error(EKind::CellCount, number);
        error.Count = words.size();
        error.Expected = 2;
        throw error;
    }
    return words;
}

}  // namespace

TItemList ReadPlainTable(std::string_view text) {
    const std::vector<std::string_view> lines = TextLines(text);
    const std::vector<std::string_view> head = TwoWords(lines.front(), 1);
    const std::int32_t n = CellNumber(head[0], 1);
    TItemList items;
    items.Capacity = CellNumber(head[1], 1);
    const std::size_t given = lines.size() - 1;
    // CheckItemCount throws in both cases; a count below 1 goes in as 0, since a negative one
    // would become a huge size_t.
    if (n < 1 || n > MaxTableItems) {
        CheckItemCount(n < 1 ? 0 : static_cast<std::size_t>(n), lines.size());
    }
    if (given != static_cast<std::size_t>(n)) {
        ETableFileError error(EKind::PlainCount,
                              given < static_cast<std::size_t>(n) ? 0 : static_cast<int>(n) + 2);
        error.Count = given;
        error.Expected = static_cast<std::size_t>(n);
        throw error;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const std::vector<std::string_view> words = TwoWords(lines[i], number);
        items.Values.push_back(CellNumber(words[0], number));
        items.Weights.push_back(CellNumber(words[1], number));
    }
    return items;
}
