/*
 * Recognises the form of a table file from its text and passes the text to the reader of that
 * form. The tests run from the most specific to the loosest, and the first match decides. Forms
 * that hold a single table come back as one entry with an empty name.
 */
#include "lab/core/table_file.h"

#include "lab/core/table_formats/table_text.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The formats in the order they are recognised; see table_file.h. Each test looks at the
// shape only; the reader then refuses what does not hold.
enum class EFormat { Json, Published, Spreadsheet, Plain, None };

EFormat FormatOf(std::string_view text, const std::vector<std::string_view>& lines) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && text[first] == '{') {
        return EFormat::Json;
    }
    // Has to come before the separator test, because the item lines of this form contain commas. A
    // second line such as "n 20" is enough.
    if (lines.size() >= 2) {
        const std::vector<std::string_view> words = SpaceWords(lines[1]);
        if (words.size() == 2 && words[0] == "n") {
            return EFormat::Published;
        }
    }
    for (std::string_view line : lines) {
        if (line.find_first_of("\t;,") != std::string_view::npos) {
            return EFormat::Spreadsheet;
        }
    }
    if (!lines.empty()) {
        const std::vector<std::string_view> words = SpaceWords(lines.front());
        // Only the first word is tested here; the second is left to the reader.
        if (words.size() == 2 && ReadsAsNumber(words[0])) {
            return EFormat::Plain;
        }
    }
    return EFormat::None;
}

}  // namespace

std::vector<TNamedItems> ReadTableText(std::string_view text) {
    // substr stops at the end of a short text, so fewer than three bytes simply compare unequal.
    // Left in place, the mark would hide a leading "{" from FormatOf.
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = TextLines(text);
    switch (FormatOf(text, lines)) {
        case EFormat::Json:
            return {{"", ReadJsonTable(text)}};
        case EFormat::Published:
            return ReadPublishedTables(text);
        case EFormat::Spreadsheet:
            return {{"", ReadSpreadsheetTable(text)}};
        case EFormat::Plain:
            return {{"", ReadPlainTable(text)}};
        case EFormat::None:
            break;
    }
    // lines.front() below needs a line, so a text without any goes to the item count check first.
    if (lines.empty()) {
        CheckItemCount(0, 0);
    }
    ETableFileError error(ETableFileError::EKind::NoFormat, 1);
    error.Text = std::string(lines.front());
    throw error;
}
