#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lab/core/item_list.h"

// A selection of a table of n items in the files: its key (bit i - 1 for item i) as
// ceil(n / 4) lower-case hexadecimal digits, the most significant first, and its item numbers.

std::string SelectionKeyText(TSelectionBits key, int items);
// The key the text names, or none for a text that is no key of a table of that many items
// (other digits, another length, a bit beyond the last item).
std::optional<TSelectionBits> SelectionKeyOfText(std::string_view text, int items);

// The numbers of the items packed, ascending, by single spaces ("1 4 17"); "" for none.
std::string ItemNumbersText(TSelectionBits key, int items);
