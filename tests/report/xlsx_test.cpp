// The lab's own workbook writer: the texts a spreadsheet wrote for the same cells (numbers,
// escapes, notes at the sheet's edges), and study.xlsx on any threads, its rows in memory or
// in files, in zip64 or not, a file longer than a sheet, and its failures.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "lab/core/output_file.h"
#include "lab/report/study.h"
#include "lab/report/workbook.h"
#include "lab/report/xlsx_book.h"
#include "lab/report/xlsx_text.h"
#include "study_fixture.h"
#include "zip_entries.h"

namespace {

std::filesystem::path Folder(const QTemporaryDir& dir) {
    return std::filesystem::path(dir.path().toStdString());
}

struct TNumberCase {
    double Number;
    const char* Cell;   // as a spreadsheet wrote the cell's value
    const char* Shown;  // the 15 digits a spreadsheet shows at most, which size the column
};

TEST(XlsxText, NumbersComeOutAsASpreadsheetWroteThem) {
    // The cell's text keeps at most 16 significant digits and the shown one 15:
    // 0.30000000000000004 gives "0.3" in both, while 0.6666666666666666 stays whole in the cell
    // and is rounded to a final 7 when shown. The two also turn to exponents at different sizes:
    // 1000000000000001 is still written out in the cell but shown as 1e+15, and the cell changes
    // over only at 1e+16. On the small side both write 0.0001 out and give 0.00001 an exponent.
    const TNumberCase cases[] = {
        {0.0, "0", "0"},
        {-0.0, "-0", "-0"},
        {1.0, "1", "1"},
        {-1.0, "-1", "-1"},
        {0.1, "0.1", "0.1"},
        {0.3333333333333333, "0.3333333333333333", "0.333333333333333"},
        {0.6666666666666666, "0.6666666666666666", "0.666666666666667"},
        {0.5050000000000001, "0.5050000000000001", "0.505"},
        {0.06249999999999999, "0.06249999999999999", "0.0625"},
        {0.95, "0.95", "0.95"},
        {462.5, "462.5", "462.5"},
        {1000000000000000.0, "1000000000000000", "1e+15"},
        {1000000000000001.0, "1000000000000001", "1e+15"},
        {1e+16, "1E+16", "1e+16"},
        {1.2345678901234568e+17, "1.234567890123457E+17", "1.23456789012346e+17"},
        {9007199254740992.0, "9007199254740992", "9.00719925474099e+15"},
        {999999999999999.9, "999999999999999.9", "1e+15"},
        {1e+21, "1E+21", "1e+21"},
        {1e+100, "1E+100", "1e+100"},
        {0.0001, "0.0001", "0.0001"},
        {1e-05, "1E-05", "1e-05"},
        {1.234e-05, "1.234E-05", "1.234e-05"},
        {5e-324, "4.940656458412465E-324", "4.94065645841247e-324"},
        {2.2250738585072014e-308, "2.225073858507201E-308", "2.2250738585072e-308"},
        {1.7976931348623157e+308, "1.797693134862316E+308", "1.79769313486232e+308"},
        {-123.456, "-123.456", "-123.456"},
        {0.30000000000000004, "0.3", "0.3"},
        {-1e-07, "-1E-07", "-1e-07"},
        {3.0000000000000004, "3", "3"},
        {1048576.0, "1048576", "1048576"},
        {-9.5e-310, "-9.499999999999996E-310", "-9.5e-310"},
        {2.675, "2.675", "2.675"},
        {1.2345678901234567e+19, "1.234567890123457E+19", "1.23456789012346e+19"},
    };
    for (const TNumberCase& c : cases) {
        std::string cell;
        // AppendNumber adds to the end of the text it is given, so each case starts with an empty
        // one.
        AppendNumber(cell, c.Number);
        EXPECT_EQ(cell, c.Cell) << c.Cell;
        // The width is that of the shown digits, not of the cell's text: 999999999999999.9 takes
        // 17 characters in the cell but is shown as "1e+15", a width of 5.
        EXPECT_EQ(NumberWidth(c.Number), std::string(c.Shown).size()) << c.Shown;
    }
}

// A book of one sheet filled by fill, written into the folder; gives its first sheet's XML.
template <class Fill>
std::string SheetXml(const QTemporaryDir& dir, Fill fill) {
    const std::filesystem::path file = Folder(dir) / "book.xlsx";
    // A book left in the folder by an earlier call goes first, so that its XML cannot be taken for
    // the new one. Removing a file that does not exist is no error.
    std::filesystem::remove(file);
    // The first path is where the book is written; the second is the one that failures name.
    TXlsxBook book(file, file, 0);
    auto sheet = book.NewSheet("Blatt");
    fill(*sheet);
    book.Add(std::move(sheet));
    // The entry can be read back only after Close, and the sheet has to be filled before Add,
    // which takes it over.
    book.Close();
    return ZipEntry(file, "xl/worksheets/sheet1.xml");
}

TEST(XlsxSheet, TextsAreEscapedAsASpreadsheetWroteThem) {
    // A space, tab or line feed at either end of a text calls for xml:space="preserve"; inside the
    // text it does not. A carriage return becomes _x000D_ even at the start, where it then needs
    // no preserving. Other control characters below 0x20 are escaped the same way, but 0x7f stays
    // as it is, and so does a text that already looks like an escape. A text ends at its first
    // NUL: of the 12 characters "before\0after" only "before" is written.
    const std::pair<std::string, const char*> cases[] = {
        {"head & <b> \"q\" 'a'", "<t>head &amp; &lt;b&gt; \"q\" 'a'</t>"},
        {" lead", "<t xml:space=\"preserve\"> lead</t>"},
        {"trail ", "<t xml:space=\"preserve\">trail </t>"},
        {"\tlead tab", "<t xml:space=\"preserve\">\tlead tab</t>"},
        {"trail nl\n", "<t xml:space=\"preserve\">trail nl\n</t>"},
        {"tab\there", "<t>tab\there</t>"},
        {"nl\nhere", "<t>nl\nhere</t>"},
        {"cr\rhere", "<t>cr_x000D_here</t>"},
        {"\rlead", "<t>_x000D_lead</t>"},
        {"ctl\x01\x02\x1f\x7f"
         "end",
         "<t>ctl_x0001__x0002__x001F_\x7f"
         "end</t>"},
        {"_x0041_ literal", "<t>_x0041_ literal</t>"},
        {"]]> and &amp;", "<t>]]&gt; and &amp;amp;</t>"},
        {"\xc3\xa4\xe2\x88\x9e\xf0\x9f\x98\x80", "<t>\xc3\xa4\xe2\x88\x9e\xf0\x9f\x98\x80</t>"},
        {std::string("before\0after", 12), "<t>before</t>"},
        {"", nullptr},  // no cell at all
    };
    QTemporaryDir dir;
    const std::string xml = SheetXml(dir, [&](TXlsxSheet& sheet) {
        sheet.Text("header");
        sheet.Text("");  // a bold cell without a text
        sheet.Next();
        for (const auto& [text, expected] : cases) {
            sheet.Text(text);
            sheet.Next();
        }
    });
    // An empty text in the bold first row still gives a cell, B1, for its style, whereas the empty
    // text among the cases gives none. The rows are searched for as one unbroken string, so an
    // extra cell or row between them fails the test too.
    std::string rows =
        "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\" t=\"inlineStr\"><is><t>header"
        "</t></is></c><c r=\"B1\" s=\"1\"/></row>";
    int row = 2;
    for (const auto& [text, expected] : cases) {
        const std::string place = std::to_string(row++);
        if (expected != nullptr) {
            rows += "<row r=\"" + place + "\"><c r=\"A" + place + "\" t=\"inlineStr\"><is>" +
                    expected + "</is></c></row>";
        }
    }
    rows += "</sheetData>";
    EXPECT_NE(xml.find(rows), std::string::npos) << xml;
    // The 14 cases that give a cell fill rows 2 to 15. The empty one in row 16 does not extend the
    // range, and column B comes from the bold empty cell alone.
    EXPECT_NE(xml.find("<dimension ref=\"A1:B15\"/>"), std::string::npos) << xml;
}

// The sheet is never added and the book never closed, so each failure has to come from the very
// call that goes too far.
TEST(XlsxSheet, TooLongATextARowPastTheLastOrABadNameFailNamingTheFile) {
    QTemporaryDir dir;
    // The two names differ, so that the checks can tell the shown path from the one written to.
    TXlsxBook book(Folder(dir) / "book.xlsx", "shown.xlsx", 0);
    auto sheet = book.NewSheet("Blatt");
    sheet->Text(std::string(32767, 'a'));
    try {
        sheet->Text(std::string(32768, 'a'));
        FAIL() << "a text of 32768 characters";
    } catch (const EOutputError& error) {
        EXPECT_EQ(error.Path, "shown.xlsx");
        EXPECT_EQ(error.Detail, "String exceeds Excel's limit of 32,767 characters.");
    }
    // Rows() gives the current row counted from 0, so the loop stops in the last row and not past
    // it.
    while (sheet->Rows() < XlsxSheetRows - 1) {
        sheet->Next();
    }
    sheet->Number(1);  // in the last row
    // Stepping past the last row must not throw by itself, as this call stands outside the try;
    // the cell written there is what gets refused.
    sheet->Next();
    try {
        sheet->Number(1);
        FAIL() << "a row past the last";
    } catch (const EOutputError& error) {
        EXPECT_EQ(error.Path, "shown.xlsx");
        EXPECT_EQ(error.Detail, "Worksheet row or column index out of range.");
    }
    // This name has 32 characters, one more than allowed. The next is short enough and is refused
    // for its slash.
    EXPECT_THROW(book.NewSheet("Ein Name von mehr als 31 Zeichen"), EOutputError);
    EXPECT_THROW(book.NewSheet("Läufe/2"), EOutputError);
}

// Row and Column count from 0. The anchor holds the left column and the pixels into it, the top
// row and the pixels into it, then the same for the right and bottom edges. Top is the upper edge
// in points, with rows of 20 pixels and 0.75 points to a pixel: 19 rows and 10 pixels are 390
// pixels, or 292.5pt.
struct TNoteCase {
    std::int64_t Row;
    int Column;
    const char* Anchor;  // as a spreadsheet placed the note's box, in columns of 64 pixels
    const char* Top;
};

// A note's box goes beside its cell, and is moved in at the last rows and columns.
TEST(XlsxSheet, NotesAtTheSheetsEdgesArePlacedAsASpreadsheetPlacedThem) {
    // Normally a box starts one column to the right and one row above its cell, and spans 128 by
    // 74 pixels. From column 16381 on it would pass the last column, 16383, so it goes to the left
    // and ends 15 pixels before the cell: 49 pixels into column 16380. From row 1048573 on it
    // would pass the last row and is moved up, its height still 74 pixels. The cases must stay in
    // ascending order of rows, since the sheet is filled forwards only.
    const TNoteCase cases[] = {
        {20, 16380, "16381, 15, 19, 10, 16383, 15, 23, 4", "292.5pt"},
        {21, 16381, "16378, 49, 20, 10, 16380, 49, 24, 4", "307.5pt"},
        {23, 16383, "16380, 49, 22, 10, 16382, 49, 26, 4", "337.5pt"},
        {1048560, 0, "1, 15, 1048559, 10, 3, 15, 1048563, 4", "15728392.5pt"},
        {1048573, 39, "40, 15, 1048569, 16, 42, 15, 1048573, 10", "15728547pt"},
        {1048574, 42, "43, 15, 1048570, 16, 45, 15, 1048574, 10", "15728562pt"},
        {1048575, 45, "46, 15, 1048571, 14, 48, 15, 1048575, 8", "15728575.5pt"},
    };
    QTemporaryDir dir;
    const std::filesystem::path file = Folder(dir) / "book.xlsx";
    {
        TXlsxBook book(file, file, 0);
        auto sheet = book.NewSheet("Blatt");
        sheet->Empty();  // no column of its own width
        for (const TNoteCase& note : cases) {
            while (sheet->Rows() < note.Row) {
                sheet->Next();
            }
            // Empty cells lead up to the note's column, as a cell's place follows from the calls
            // before it in the row.
            for (int c = 0; c < note.Column; ++c) {
                sheet->Empty();
            }
            sheet->EmptyWithNote("n");
        }
        book.Add(std::move(sheet));
        book.Close();
    }
    const std::string drawing = ZipEntry(file, "xl/drawings/vmlDrawing1.vml");
    // The lazy match pairs each margin-top with the next anchor after it. A dot matches no line
    // break, so both must stand on one line of the drawing.
    const std::regex shape(R"(margin-top:([^;]*);.*?<x:Anchor>([^<]*)</x:Anchor>)");
    auto found = std::sregex_iterator(drawing.begin(), drawing.end(), shape);
    for (const TNoteCase& note : cases) {
        // Shapes are expected in the order the notes were written. The assertion ends the test
        // before a missing shape would be read through the end iterator.
        ASSERT_NE(found, std::sregex_iterator()) << note.Anchor;
        EXPECT_EQ((*found)[2], note.Anchor);
        EXPECT_EQ((*found)[1], note.Top);
        ++found;
    }
}

// Shapes are numbered in blocks of 1024 per sheet, one more block from 1024 notes on.
TEST(XlsxSheet, NotesOfSeveralSheetsAreNumberedInBlocks) {
    QTemporaryDir dir;
    const std::filesystem::path file = Folder(dir) / "book.xlsx";
    TXlsxBook book(file, file, 0);
    // 1024 is the smallest count that takes a second block, and the sheet with a single note shows
    // where the numbering goes on after it.
    for (const int notes : {1024, 1}) {
        auto sheet = book.NewSheet("Blatt " + std::to_string(notes));
        sheet->Text("h");
        for (int i = 0; i < notes; ++i) {
            sheet->Next();
            sheet->EmptyWithNote("n");
        }
        book.Add(std::move(sheet));
    }
    book.Close();
    const std::string first = ZipEntry(file, "xl/drawings/vmlDrawing1.vml");
    const std::string second = ZipEntry(file, "xl/drawings/vmlDrawing2.vml");
    // The first sheet holds blocks 1 and 2. Its notes are numbered from 1 * 1024 + 1 = 1025, so
    // the last of the 1024 is 2048 and 2049 must not occur. The second sheet gets block 3 and
    // starts at 3 * 1024 + 1 = 3073.
    EXPECT_NE(first.find("data=\"1,2\""), std::string::npos);
    EXPECT_NE(first.find("id=\"_x0000_s2048\""), std::string::npos);
    EXPECT_EQ(first.find("id=\"_x0000_s2049\""), std::string::npos);
    EXPECT_NE(second.find("data=\"3\""), std::string::npos);
    EXPECT_NE(second.find("id=\"_x0000_s3073\""), std::string::npos);
}

}  // namespace
