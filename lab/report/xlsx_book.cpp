/*
 * Collects filled sheets and writes them as one zip file. NewSheet makes a sheet without recording
 * it, Add takes it over and fixes its place, and Close finishes the sheets, learns from them what
 * the other parts must hold, and writes part after part. TPartsOfBook deflates into one buffer
 * that each part reuses.
 */
#include "lab/report/xlsx_book.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "lab/core/output_file.h"
#include "lab/report/xlsx_parts.h"
#include "lab/report/xlsx_text.h"

namespace {

// The same name in another case is the same sheet to a spreadsheet.
std::string Folded(std::string name) {
    // tolower is undefined for negative values, which a plain char can have in UTF-8 text, hence
    // the unsigned char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The parts around the sheets, each deflated whole in memory, and the sheets' heads, each
// deflated by a stream that ends on a byte and put before the sheet's rows.
class TPartsOfBook {
  public:
    TPartsOfBook(TZipWriter& zip, const std::filesystem::path& shownAs)
        : zip_(zip),
          bytes_({}, std::numeric_limits<std::size_t>::max(), shownAs),
          deflater_(&bytes_) {}

    void Add(const std::string& name, std::string_view text) {
        bytes_.Clear();
        zip_.Add(name, whole_.Deflate(text, bytes_), text.size(), {&bytes_});
    }
    // Head and rows are deflated apart yet must read as one stream: the head is flushed, not
    // finished, so the rows' bytes can follow it directly. The checksum and length are those of
    // both texts together, in that order.
    void AddSheet(const std::string& name, std::string_view head, const TXlsxSheet& sheet) {
        bytes_.Clear();
        deflater_.Restart(&bytes_);
        deflater_.Add(head);
        deflater_.Flush();
        zip_.Add(name, CombinedCrc(deflater_.Crc(), sheet.Crc(), sheet.TextSize()),
                 deflater_.TextSize() + sheet.TextSize(), {&bytes_, &sheet.Deflated()});
    }

  private:
    TZipWriter& zip_;
    TPartBytes bytes_;
    TWholeDeflater whole_;
    TDeflater deflater_;  // for the heads, which go before more
};

}  // namespace

TXlsxBook::TXlsxBook(std::filesystem::path file, std::filesystem::path shownAs, std::time_t created,
                     const TXlsxLimits& limits)
    : file_(std::move(file)), shownAs_(std::move(shownAs)), created_(created), limits_(limits) {}

std::unique_ptr<TXlsxSheet> TXlsxBook::NewSheet(const std::string& name) const {
    // Checked here so that a bad name fails before any rows are filled; the length counts
    // characters, not bytes.
    if (name.empty() || Characters(name) > 31 ||
        name.find_first_of("[]:*?/\\") != std::string::npos || name.front() == '\'' ||
        name.back() == '\'') {
        throw EOutputError(shownAs_, "cannot add the sheet " + name);
    }
    return std::make_unique<TXlsxSheet>(name, file_.parent_path(), shownAs_, limits_.InMemory);
}

void TXlsxBook::Add(std::unique_ptr<TXlsxSheet> sheet) {
    // "Runs" after "runs" is refused. The sheet was handed over, so it is destroyed when this
    // throws.
    for (const std::unique_ptr<TXlsxSheet>& other : sheets_) {
        if (Folded(other->Name()) == Folded(sheet->Name())) {
            throw EOutputError(shownAs_, "cannot add the sheet " + sheet->Name());
        }
    }
    sheets_.push_back(std::move(sheet));
}

void TXlsxBook::Close() {
    std::vector<std::string> names;
    std::vector<const TXlsxSheet*> noted;  // the sheets with notes
    bool bold = false;
    // Every sheet is finished before the first part is written, as the content types need the
    // number of sheets with notes and the styles need to know of bold cells.
    for (const std::unique_ptr<TXlsxSheet>& sheet : sheets_) {
        sheet->Finish();
        names.push_back(sheet->Name());
        bold = bold || sheet->Bold();
        if (!sheet->Notes().empty()) {
            noted.push_back(sheet.get());
        }
    }
    const int sheets = static_cast<int>(sheets_.size()), notes = static_cast<int>(noted.size());
    TZipWriter zip(file_, shownAs_, limits_.Zip64From);
    TPartsOfBook parts(zip, shownAs_);
    const auto small = [&](const std::string& name, std::string_view text) {
        parts.Add(name, text);
    };
    small("[Content_Types].xml", XlsxContentTypes(sheets, notes));
    small("_rels/.rels", XlsxPackageRelations());
    small("xl/_rels/workbook.xml.rels", XlsxBookRelations(sheets));
    for (int i = 0; i < sheets; ++i) {
        // The sheet's head, known only now, deflated apart and put before its rows.
        const TXlsxSheet& sheet = *sheets_[static_cast<std::size_t>(i)];
        parts.AddSheet("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml", sheet.Head(i == 0),
                       sheet);
    }
    small("xl/workbook.xml", XlsxBook(names));
    // Runs on across the drawings, each starting after the blocks counted for the notes of the
    // sheets before it.
    int block = 1;
    for (int i = 0; i < notes; ++i) {
        const TXlsxSheet& sheet = *noted[static_cast<std::size_t>(i)];
        small("xl/drawings/vmlDrawing" + std::to_string(i + 1) + ".vml",
              XlsxNoteDrawing(sheet, block));
        block += XlsxShapeBlocks(sheet.Notes().size());
    }
    for (int i = 0; i < notes; ++i) {
        small("xl/comments" + std::to_string(i + 1) + ".xml",
              XlsxNotes(noted[static_cast<std::size_t>(i)]->Notes()));
    }
    small("xl/theme/theme1.xml", XlsxTheme());
    small("xl/styles.xml", XlsxStyles(bold, notes > 0));
    // Drawings are numbered by sheets with notes, not by all sheets: if sheets 1 and 3 have notes,
    // sheet 3 is related to number 2. This agrees with the loops above because noted keeps the
    // sheets' order.
    for (int i = 0, drawing = 0; i < sheets; ++i) {
        if (!sheets_[static_cast<std::size_t>(i)]->Notes().empty()) {
            small("xl/worksheets/_rels/sheet" + std::to_string(i + 1) + ".xml.rels",
                  XlsxSheetRelations(++drawing));
        }
    }
    small("docProps/core.xml", XlsxCoreProperties(created_));
    small("docProps/app.xml", XlsxAppProperties(names));
    zip.Close();
}
