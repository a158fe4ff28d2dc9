#pragma once

#include <clocale>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <locale.h>

// A workbook in the xlsx format, written by libxlsxwriter in its constant-memory mode: each
// sheet's rows go out to a temporary file as they are written, so a sheet is filled row by
// row, top to bottom (several sheets may be filled at once). A book is used by one thread
// only. Every failure throws EOutputError naming the file.

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The rows a sheet holds, its header row included.
inline constexpr std::int64_t XlsxSheetRows = 1048576;

class TXlsxSheet {
  public:
    // Cells of the next row, left to right; Next starts a new row.
    void Text(const std::string& text);
    void Number(double number);
    // An empty cell with a note that shows when the pointer is on it.
    void EmptyWithNote(const std::string& note);
    void Empty();
    void Next();
    // A row of one text that may run on over the next columns, which keep their width.
    void Line(const std::string& text);

    // The first row stays in view while scrolling, each column as wide as its widest cell.
    void Finish();

    std::int64_t Rows() const { return row_; }

  private:
    friend class TXlsxBook;
    TXlsxSheet(lxw_worksheet* sheet, lxw_format* header, std::filesystem::path file);
    void Check(int error) const;
    void Widen(std::size_t characters);

    lxw_worksheet* sheet_;
    lxw_format* header_;
    std::filesystem::path file_;
    std::int64_t row_ = 0;
    int column_ = 0;
    std::vector<std::size_t> widths_;  // in characters, by column
};

class TXlsxBook {
  public:
    // The sheets' temporary files go beside the file; messages name it as shownAs; created:
    // the time the file says it was made.
    TXlsxBook(const std::filesystem::path& file, const std::filesystem::path& shownAs,
              std::time_t created);
    ~TXlsxBook();
    TXlsxBook(const TXlsxBook&) = delete;
    TXlsxBook& operator=(const TXlsxBook&) = delete;

    // A new sheet after the others (a name of at most 31 characters); its first row, written
    // first, is set off as the header.
    TXlsxSheet& AddSheet(const std::string& name);
    // Writes the file; the sheets are finished first.
    void Close();

  private:
    // The library writes numbers with printf, which follows LC_NUMERIC: the book's thread
    // writes in the C locale while the book is open (other threads keep theirs).
    class TCNumbers {
      public:
        TCNumbers();
        ~TCNumbers();
        TCNumbers(const TCNumbers&) = delete;
        TCNumbers& operator=(const TCNumbers&) = delete;

      private:
        locale_t c_, previous_;
    };

    TCNumbers numbers_;
    std::filesystem::path file_, shownAs_;
    std::string temporary_;
    lxw_workbook* book_ = nullptr;
    lxw_format* header_ = nullptr;
    std::vector<std::unique_ptr<TXlsxSheet>> sheets_;
};
