#include "lab/report/xlsx_book.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <xlsxwriter.h>

#include "lab/core/output_file.h"

namespace {

// Columns fit their widest cell, within reason: a long text is cut off rather than the column.
constexpr std::size_t NarrowestColumn = 6;
constexpr std::size_t WidestColumn = 48;

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Standard error silenced for a while: the library prints its own lines about a failure,
// which the lab reports in one line of its own.
class TQuietStandardError {
  public:
    template <class Work>
    auto Around(Work work) {
        std::fflush(stderr);
        const int saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        auto result = work();
        const int reason = errno;  // the work's, kept through the restoring below
        std::fflush(stderr);
        if (saved >= 0 && null >= 0) {
            dup2(saved, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
        if (saved >= 0) {
            close(saved);
        }
        errno = reason;
        return result;
    }
};

}  // namespace

TXlsxSheet::TXlsxSheet(lxw_worksheet* sheet, lxw_format* header, std::filesystem::path file)
    : sheet_(sheet), header_(header), file_(std::move(file)) {}

void TXlsxSheet::Check(int error) const {
    if (error != LXW_NO_ERROR) {
        throw EOutputError(file_, lxw_strerror(static_cast<lxw_error>(error)));
    }
}

void TXlsxSheet::Widen(std::size_t characters) {
    if (widths_.size() <= static_cast<std::size_t>(column_)) {
        widths_.resize(static_cast<std::size_t>(column_) + 1, 0);
    }
    std::size_t& width = widths_[static_cast<std::size_t>(column_)];
    width = std::max(width, characters);
}

void TXlsxSheet::Text(const std::string& text) {
    Widen(Characters(text));
    Check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row_),
                                 static_cast<lxw_col_t>(column_), text.c_str(),
                                 row_ == 0 ? header_ : nullptr));
    ++column_;
}

void TXlsxSheet::Number(double number) {
    // As a spreadsheet shows it at most: 15 significant digits (as "%.15g" writes it, without
    // the cost of formatting a text for each of a million cells).
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                       std::chars_format::general, 15);
    Widen(static_cast<std::size_t>(written.ptr - digits.data()));
    Check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row_),
                                 static_cast<lxw_col_t>(column_), number, nullptr));
    ++column_;
}

void TXlsxSheet::EmptyWithNote(const std::string& note) {
    Check(worksheet_write_comment(sheet_, static_cast<lxw_row_t>(row_),
                                  static_cast<lxw_col_t>(column_), note.c_str()));
    ++column_;
}

void TXlsxSheet::Empty() {
    ++column_;
}

void TXlsxSheet::Next() {
    ++row_;
    column_ = 0;
}

void TXlsxSheet::Line(const std::string& text) {
    Check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row_), 0, text.c_str(), nullptr));
    Next();
}

void TXlsxSheet::Finish() {
    worksheet_freeze_panes(sheet_, 1, 0);
    for (std::size_t c = 0; c < widths_.size(); ++c) {
        // A character of the default font is about one unit; a little room for the filter
        // arrow and the bold header.
        const std::size_t width = std::clamp(widths_[c] + 2, NarrowestColumn, WidestColumn);
        Check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                   static_cast<double>(width), nullptr));
    }
}

TXlsxBook::TCNumbers::TCNumbers()
    : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), previous_(nullptr) {
    if (c_ == nullptr) {
        throw std::runtime_error("cannot make the C locale for numbers");
    }
    previous_ = uselocale(c_);
}

TXlsxBook::TCNumbers::~TCNumbers() {
    uselocale(previous_);
    freelocale(c_);
}

TXlsxBook::TXlsxBook(const std::filesystem::path& file, const std::filesystem::path& shownAs,
                     std::time_t created)
    : file_(file), shownAs_(shownAs), temporary_(file.parent_path().string()) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = temporary_.data();
    options.use_zip64 = LXW_TRUE;  // a sheet of a million rows may outgrow 4 GiB
    book_ = workbook_new_opt(file_.string().c_str(), &options);
    if (book_ == nullptr) {
        throw EOutputError(shownAs_, std::strerror(errno));
    }
    lxw_doc_properties properties{};
    properties.created = created;
    workbook_set_properties(book_, &properties);
    header_ = workbook_add_format(book_);
    format_set_bold(header_);
}

TXlsxBook::~TXlsxBook() {
    if (book_ != nullptr) {
        // Not written: the file is thrown away with the temporary folder it is in.
        workbook_close(book_);
    }
}

TXlsxSheet& TXlsxBook::AddSheet(const std::string& name) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, name.c_str());
    if (sheet == nullptr) {
        throw EOutputError(shownAs_, "cannot add the sheet " + name);
    }
    sheets_.push_back(std::unique_ptr<TXlsxSheet>(new TXlsxSheet(sheet, header_, shownAs_)));
    return *sheets_.back();
}

void TXlsxBook::Close() {
    for (const std::unique_ptr<TXlsxSheet>& sheet : sheets_) {
        sheet->Finish();
    }
    lxw_workbook* book = book_;
    book_ = nullptr;
    errno = 0;
    const lxw_error error = TQuietStandardError().Around([book] { return workbook_close(book); });
    const int reason = errno;
    if (error != LXW_NO_ERROR) {
        // The system's reason where there is one (a full disk), the library's else.
        throw EOutputError(shownAs_, reason != 0 ? std::strerror(reason) : lxw_strerror(error));
    }
}
