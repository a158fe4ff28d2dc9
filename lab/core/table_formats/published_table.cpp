/*
 * Splits a text into named instances. ReadPublishedTables alternates SkipBlank and Block on one
 * TBlocks, whose cursor at_ only moves forward. Block needs a SkipBlank that returned true just
 * before it, because it takes its name line without a bounds check. A malformed line or a repeated
 * name throws, so the caller gets all the instances or none.
 */
#include <algorithm>
#include <set>

#include "lab/core/table_formats/table_text.h"

// The multi-instance files of D. Pisinger's published sets: blocks of a name line, "n N",
// "c C", "z Z", "time T", then N lines "index,profit,weight,x" (x: the published optimal
// selection), each block ended by a line of dashes; blank lines may stand between blocks.

namespace {

using EKind = ETableFileError::EKind;

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

// Holds views into the text given to the constructor, so that text must outlive the object; the
// names are copied out into strings.
class TBlocks {
  public:
    explicit TBlocks(std::string_view text) : lines_(TextLines(text)) {}

    bool SkipBlank() {
        while (at_ < lines_.size() && Trimmed(lines_[at_]).empty()) {
            ++at_;
        }
        return at_ < lines_.size();
    }

    TNamedItems Block() {
        TNamedItems block;
        block.Name = std::string(Trimmed(lines_[at_]));
        ++at_;
        const std::int32_t n = Field("n");
        if (n < 1 || n > MaxTableItems) {
            // Field has already stepped past the line with n, so the line to name is one back.
            ETableFileError error(EKind::TooManyItems, Number() - 1);
            error.Count = static_cast<std::size_t>(std::max(n, 0));
            throw error;
        }
        block.Items.Capacity = Field("c");
        TPublishedOptimum published{Field("z"), 0};
        // The time is checked for its name and its two words but not converted, so a text that
        // StrToInt refuses passes here.
        Field("time", false);
        for (std::int32_t i = 0; i < n; ++i) {
            Item(i, block.Items, published.Selection);
        }
        block.Items.Published = published;
        // The last block may end with the text. Otherwise a line of nothing but dashes must stand
        // here, so that a surplus item line is refused and not taken for the name of the next
        // block.
        if (at_ < lines_.size()) {
            const std::string_view dashes = Trimmed(lines_[at_]);
            if (dashes.empty() || dashes.find_first_not_of('-') != std::string_view::npos) {
                Refuse(EKind::Field, "-");
            }
            ++at_;
        }
        return block;
    }

  private:
    int Number() const { return static_cast<int>(at_ + 1); }

    [[noreturn]] void Refuse(EKind kind, const std::string& key) const {
        ETableFileError error(kind, Number());
        error.Key = key;
        throw error;
    }

    [[noreturn]] void Ended(const std::string& key) const {
        ETableFileError error(EKind::Ended, 0);
        error.Key = key;
        throw error;
    }

    // "name N" at the next line; its number read when it is one of ours.
    std::int32_t Field(const std::string& name, bool read = true) {
        if (at_ >= lines_.size()) {
            Ended(name);
        }
        const std::vector<std::string_view> words = SpaceWords(Trimmed(lines_[at_]));
        if (words.size() != 2 || words[0] != name) {
            Refuse(EKind::Field, name);
        }
        // The number is read before at_ moves, so that a refusal names this line.
        const std::int32_t number = read ? CellNumber(words[1], Number()) : 0;
        ++at_;
        return number;
    }

    void Item(std::int32_t i, TItemList& items, TSelectionBits& selection) {
        if (at_ >= lines_.size()) {
            Ended("index,profit,weight,x");
        }
        const std::vector<std::string_view> cells = SplitCells(lines_[at_], ',');
        if (cells.size() != 4) {
            ETableFileError error(EKind::CellCount, Number());
            error.Count = cells.size();
            error.Expected = 4;
            throw error;
        }
        // ReadsAsNumber comes first so that an index which is no number is reported as ItemIndex,
        // not as the RefusedText that CellNumber would throw. The first item, i = 0, must carry
        // index 1.
        if (!ReadsAsNumber(cells[0]) || CellNumber(cells[0], Number()) != i + 1) {
            ETableFileError error(EKind::ItemIndex, Number());
            error.Expected = static_cast<std::size_t>(i + 1);
            throw error;
        }
        items.Values.push_back(CellNumber(cells[1], Number()));
        items.Weights.push_back(CellNumber(cells[2], Number()));
        const std::string_view x = Trimmed(cells[3]);
        if (x != "0" && x != "1") {
            throw ETableFileError(EKind::SelectionBit, Number());
        }
        // Item i owns bit i: x cells of 1, 0, 1 give binary 101, which is 5.
        selection |= x == "1" ? TSelectionBits{1} << i : 0;
        ++at_;
    }

    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<TNamedItems> ReadPublishedTables(std::string_view text) {
    TBlocks blocks(text);
    std::vector<TNamedItems> tables;
    std::set<std::string> names;
    while (blocks.SkipBlank()) {
        TNamedItems block = blocks.Block();
        // insert yields false for a name already seen. Unique names let "PATH#NAME" mean a single
        // instance.
        if (!names.insert(block.Name).second) {
            ETableFileError error(EKind::NameTwice, 0);
            error.Text = block.Name;
            throw error;
        }
        tables.push_back(std::move(block));
    }
    return tables;
}
