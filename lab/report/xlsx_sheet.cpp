#include "lab/report/xlsx_sheet.h"

#include <algorithm>

#include "lab/core/output_file.h"
#include "lab/report/xlsx_text.h"

namespace {

// Columns fit their widest cell, within reason: a long text is cut off rather than the column.
constexpr std::size_t NarrowestColumn = 6;
constexpr std::size_t WidestColumn = 48;
// The longest text of a cell or a note, in characters.
constexpr std::size_t LongestText = 32767;
// The rows are deflated in pieces of about this many bytes.
constexpr std::size_t Piece = std::size_t{1} << 16;

// What a C string of the text holds: up to a NUL.
std::string_view UpToNul(const std::string& text) {
    return std::string_view(text).substr(0, text.find('\0'));
}

// A column's width in characters as the file holds it: with the room a spreadsheet adds for
// the margins (5 pixels of a 7-pixel digit, in 256ths of a digit).
std::size_t Width(std::size_t characters) {
    return std::clamp(characters + 2, NarrowestColumn, WidestColumn);
}

}  // namespace

TXlsxSheet::TXlsxSheet(std::string name, const std::filesystem::path& folder,
                       const std::filesystem::path& shownAs, std::size_t inMemory)
    : name_(std::move(name)),
      shownAs_(shownAs),
      inMemory_(inMemory),
      body_(folder, inMemory, shownAs) {}

void TXlsxSheet::Check(std::size_t characters) const {
    if (row_ >= XlsxSheetRows || column_ >= XlsxSheetColumns) {
        throw EOutputError(shownAs_, "Worksheet row or column index out of range.");
    }
    if (characters > LongestText) {
        throw EOutputError(shownAs_, "String exceeds Excel's limit of 32,767 characters.");
    }
}

void TXlsxSheet::Widen(std::size_t characters) {
    if (widths_.size() <= static_cast<std::size_t>(column_)) {
        widths_.resize(static_cast<std::size_t>(column_) + 1, 0);
    }
    std::size_t& width = widths_[static_cast<std::size_t>(column_)];
    width = std::max(width, characters);
}

void TXlsxSheet::Touch(std::int64_t row, int column) {
    top_ = top_ < 0 ? row : std::min(top_, row);
    bottom_ = std::max(bottom_, row);
    left_ = left_ < 0 ? column : std::min(left_, column);
    right_ = std::max(right_, column);
}

// Opens the cell at the current place: <c r="B2" attributes.
void TXlsxSheet::Cell(const char* attributes) {
    if (!dataOpen_) {
        xml_ += '>';  // of <sheetData
        dataOpen_ = true;
    }
    if (!rowOpen_) {
        rowNumber_.clear();
        AppendRowNumber(rowNumber_, row_);
        xml_ += "<row r=\"";
        xml_ += rowNumber_;
        xml_ += "\">";
        rowOpen_ = true;
    }
    while (letters_.size() <= static_cast<std::size_t>(column_)) {
        letters_.push_back(ColumnLetters(static_cast<int>(letters_.size())));
    }
    xml_ += "<c r=\"";
    xml_ += letters_[static_cast<std::size_t>(column_)];
    xml_ += rowNumber_;
    xml_ += '"';
    xml_ += attributes;
    Touch(row_, column_);
}

void TXlsxSheet::Text(const std::string& text) {
    Widen(Characters(text));
    const std::string_view cell = UpToNul(text);
    Check(Characters(cell));
    if (!cell.empty() || row_ == 0) {
        bold_ = bold_ || row_ == 0;
        Cell(row_ == 0 ? " s=\"1\"" : "");
        if (cell.empty()) {
            xml_ += "/>";
        } else {
            xml_ += KeepsSpace(cell) ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                     : " t=\"inlineStr\"><is><t>";
            AppendCellText(xml_, cell);
            xml_ += "</t></is></c>";
        }
    }
    ++column_;
}

void TXlsxSheet::Number(double number) {
    Widen(NumberWidth(number));
    Check(0);
    Cell("><v>");
    AppendNumber(xml_, number);
    xml_ += "</v></c>";
    ++column_;
}

void TXlsxSheet::EmptyWithNote(const std::string& note) {
    const std::string_view text = UpToNul(note);
    Check(Characters(text));
    notes_.push_back({row_, column_, std::string(text)});
    Touch(row_, column_);
    ++column_;
}

void TXlsxSheet::Next() {
    if (rowOpen_) {
        xml_ += "</row>";
        rowOpen_ = false;
    }
    ++row_;
    column_ = 0;
    if (xml_.size() >= Piece) {
        Send();
    }
}

void TXlsxSheet::Line(const std::string& text) {
    const std::string_view cell = UpToNul(text);
    column_ = 0;
    Check(Characters(cell));
    if (!cell.empty()) {
        Cell(KeepsSpace(cell) ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                              : " t=\"inlineStr\"><is><t>");
        AppendCellText(xml_, cell);
        xml_ += "</t></is></c>";
    }
    Next();
}

void TXlsxSheet::Send() {
    if (stream_ == nullptr && xml_.size() <= inMemory_) {
        return;
    }
    if (stream_ == nullptr) {
        stream_ = std::make_unique<TDeflater>(&body_);
    }
    stream_->Add(xml_);
    xml_.clear();
}

void TXlsxSheet::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    if (rowOpen_) {
        xml_ += "</row>";
        rowOpen_ = false;
    }
    if (dataOpen_ || !notes_.empty()) {
        xml_ += dataOpen_ ? "</sheetData>" : "></sheetData>";
    } else {
        xml_ += "/>";
    }
    xml_ +=
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
        "footer=\"0.3\"/>";
    if (!notes_.empty()) {
        xml_ += "<legacyDrawing r:id=\"rId1\"/>";
        std::stable_sort(notes_.begin(), notes_.end(), [](const TNote& a, const TNote& b) {
            return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
        });
    }
    xml_ += "</worksheet>";
    Send();
    if (stream_ != nullptr) {
        stream_->Add(xml_);
        stream_->Finish();
        crc_ = stream_->Crc();
        textSize_ = stream_->TextSize();
        stream_.reset();
    } else {
        // One deflater for each thread: making one costs about as much as deflating a sheet.
        thread_local TWholeDeflater whole;
        crc_ = whole.Deflate(xml_, body_);
        textSize_ = xml_.size();
    }
    xml_ = {};
}

std::string TXlsxSheet::Head(bool first) const {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<dimension ref=\"";
    if (top_ < 0) {
        xml += "A1";
    } else {
        AppendCellReference(xml, top_, left_);
        if (bottom_ != top_ || right_ != left_) {
            xml += ':';
            AppendCellReference(xml, bottom_, right_);
        }
    }
    xml += first ? "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
                 : "\"/><sheetViews><sheetView workbookViewId=\"0\">";
    xml +=
        "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
        "<selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
        "<sheetFormatPr defaultRowHeight=\"15\"/>";
    if (!widths_.empty()) {
        xml += "<cols>";
        for (std::size_t c = 0; c < widths_.size(); ++c) {
            const std::string place = std::to_string(c + 1);
            // 182/256 of a digit: the margins' 5 pixels of a 7-pixel digit, in 256ths.
            xml += "<col min=\"" + place + "\" max=\"" + place + "\" width=\"" +
                   std::to_string(Width(widths_[c])) + ".7109375\" customWidth=\"1\"/>";
        }
        xml += "</cols>";
    }
    return xml + "<sheetData";
}

int TXlsxSheet::ColumnPixels(int column) const {
    // A digit of the default font is 7 pixels wide, the margins 5; a column of the default
    // width 64 pixels.
    return static_cast<std::size_t>(column) < widths_.size()
               ? static_cast<int>(7 * Width(widths_[static_cast<std::size_t>(column)]) + 5)
               : 64;
}
