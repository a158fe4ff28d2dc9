/*
 * Cuts text into lines and cells and turns cells into numbers for the table readers. The pieces
 * are views into the caller's text, which must outlive them. StrToInt alone decides what a number
 * is; its EConvertError becomes an ETableFileError with the line in CellNumber and a plain false
 * in ReadsAsNumber.
 */
#include "lab/core/table_formats/table_text.h"

#include "runtime/convert.h"
#include "runtime/failure.h"

std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // A last line without "\n" leaves end at npos, where end + 1 would wrap to 0 and the loop
        // would not finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    // Empty lines in between stay, so that index + 1 is still the line number in errors.
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::int32_t CellNumber(std::string_view text, int line) {
    try {
        return StrToInt(text);
    } catch (const EConvertError& refused) {
        ETableFileError error(ETableFileError::EKind::RefusedText, line);
        error.Text = refused.Text();
        error.Detail = refused.what();
        throw error;
    }
}

bool ReadsAsNumber(std::string_view text) {
    try {
        StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Empty pieces are kept: "1,,2" gives three cells, "1," gives two and an empty line gives one.
std::vector<std::string_view> SplitCells(std::string_view line, char separator) {
    std::vector<std::string_view> cells;
    for (;;) {
        const std::size_t at = line.find(separator);
        cells.push_back(line.substr(0, at));
        if (at == std::string_view::npos) {
            return cells;
        }
        line.remove_prefix(at + 1);
    }
}

std::vector<std::string_view> SpaceWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

void CheckItemCount(std::size_t items, std::size_t lines) {
    if (items == 0) {
        ETableFileError error(ETableFileError::EKind::NoItems, 0);
        error.Count = lines;
        throw error;
    }
    if (items > static_cast<std::size_t>(MaxTableItems)) {
        ETableFileError error(ETableFileError::EKind::TooManyItems, 0);
        error.Count = items;
        throw error;
    }
}
