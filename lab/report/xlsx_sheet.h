#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lab/report/deflated_part.h"

// The rows and columns a sheet of the xlsx format holds.
inline constexpr std::int64_t XlsxSheetRows = 1048576;
inline constexpr int XlsxSheetColumns = 16384;

// A sheet of a workbook (xlsx_book.h), filled row by row, top to bottom. Its rows are kept as
// text up to a size and deflated whole at the end; beyond, they are deflated as they are
// filled, so that a sheet of a million rows needs little memory for its rows. Its first row is set
// off as the header (bold); once finished, the first row stays in view while scrolling and
// each column is as wide as its widest cell. A sheet is filled by one thread; sheets are
// independent of each other. Every failure throws EOutputError naming shownAs.
class TXlsxSheet {
  public:
    // The rows' text is kept up to inMemory bytes, and their deflated bytes up to as many
    // (beyond, they go into a file in folder).
    TXlsxSheet(std::string name, const std::filesystem::path& folder,
               const std::filesystem::path& shownAs, std::size_t inMemory);

    // Cells of the next row, left to right; Next starts a new row.
    void Text(const std::string& text);
    void Number(double number);
    // An empty cell with a note that shows when the pointer is on it.
    void EmptyWithNote(const std::string& note);
    void Empty() { ++column_; }
    void Next();
    // A row of one text that may run on over the next columns, which keep their width.
    void Line(const std::string& text);
    // Ends the rows (once; nothing may follow).
    void Finish();

    std::int64_t Rows() const { return row_; }
    const std::string& Name() const { return name_; }

    // For the book, once finished: the XML before the rows (first: the sheet shown on opening),
    // then Rows(), which end the sheet.
    struct TNote {
        std::int64_t Row = 0;
        int Column = 0;
        std::string Text;
    };
    std::string Head(bool first) const;
    const TPartBytes& Deflated() const { return body_; }
    std::uint32_t Crc() const { return crc_; }
    std::uint64_t TextSize() const { return textSize_; }
    // The notes by row and column; a column's width on the screen.
    const std::vector<TNote>& Notes() const { return notes_; }
    int ColumnPixels(int column) const;
    bool Bold() const { return bold_; }  // whether a header cell is

  private:
    void Check(std::size_t characters) const;
    void Widen(std::size_t characters);
    void Cell(const char* attributes);
    void Touch(std::int64_t row, int column);
    void Send();

    std::string name_;
    std::filesystem::path shownAs_;
    std::size_t inMemory_;
    TPartBytes body_;
    std::unique_ptr<TDeflater> stream_;  // once the rows outgrow inMemory_
    std::string xml_;                    // not yet deflated
    std::uint32_t crc_ = 0;
    std::uint64_t textSize_ = 0;
    std::string rowNumber_;             // of the row being written
    std::vector<std::string> letters_;  // of the columns so far
    std::int64_t row_ = 0;
    int column_ = 0;
    bool rowOpen_ = false, dataOpen_ = false, finished_ = false, bold_ = false;
    std::int64_t top_ = -1, bottom_ = -1;  // the rows and columns in use
    int left_ = -1, right_ = -1;
    std::vector<std::size_t> widths_;  // in characters, by column
    std::vector<TNote> notes_;
};
