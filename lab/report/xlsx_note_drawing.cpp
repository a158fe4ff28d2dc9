// The drawing of a sheet's notes: each a hidden box of 128 × 74 pixels beside its cell, as a
// spreadsheet places it (right of the cell and a row up, moved in at the sheet's last rows and
// columns), in pixels of the sheet's columns and of rows of the default 20 pixels.

#include <cstdint>

#include "lab/report/xlsx_parts.h"
#include "lab/report/xlsx_text.h"

namespace {

constexpr int BoxWidth = 128, BoxHeight = 74, RowPixels = 20;

struct TCorner {
    std::int64_t Row = 0;
    int Column = 0;
    int X = 0, Y = 0;  // pixels into the cell
};

// The box's top left corner for a note on the cell at row, column.
TCorner Start(std::int64_t row, int column) {
    constexpr std::int64_t last = XlsxSheetRows;
    constexpr int right = XlsxSheetColumns;
    TCorner corner;
    if (row == 0) {
        corner.Row = 0, corner.Y = 2;
    } else if (row >= last - 3) {  // the box would pass the last row
        corner.Row = row - 4, corner.Y = row == last - 1 ? 14 : 16;
    } else {
        corner.Row = row - 1, corner.Y = 10;
    }
    if (column >= right - 3) {  // or the last column
        corner.Column = column - 3, corner.X = 49;
    } else {
        corner.Column = column + 1, corner.X = 15;
    }
    return corner;
}

void AppendPoints(std::string& xml, std::int64_t pixels) {
    AppendNumber(xml, static_cast<double>(pixels) * 0.75);
    xml += "pt";
}

}  // namespace

std::string XlsxNoteDrawing(const TXlsxSheet& sheet, int firstBlock) {
    const auto& notes = sheet.Notes();
    std::string xml =
        "<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:"
        "office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><o:shapelayout "
        "v:ext=\"edit\"><o:idmap v:ext=\"edit\" data=\"";
    for (int block = 0; block < XlsxShapeBlocks(notes.size()); ++block) {
        if (block > 0) {
            xml += ',';
        }
        xml += std::to_string(firstBlock + block);
    }
    xml +=
        "\"/></o:shapelayout><v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" "
        "o:spt=\"202\" path=\"m,l,21600r21600,l21600,xe\"><v:stroke joinstyle=\"miter\"/>"
        "<v:path gradientshapeok=\"t\" o:connecttype=\"rect\"/></v:shapetype>";
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const TXlsxSheet::TNote& note = notes[i];
        const TCorner start = Start(note.Row, note.Column);
        std::int64_t left = start.X;
        for (int c = 0; c < start.Column; ++c) {
            left += sheet.ColumnPixels(c);
        }
        TCorner end = start;
        int width = BoxWidth + start.X, height = BoxHeight + start.Y;
        while (width >= sheet.ColumnPixels(end.Column)) {
            width -= sheet.ColumnPixels(end.Column++);
        }
        end.Row += height / RowPixels;
        xml += "<v:shape id=\"_x0000_s" +
               std::to_string(static_cast<std::int64_t>(firstBlock) * 1024 + 1 +
                              static_cast<std::int64_t>(i)) +
               "\" type=\"#_x0000_t202\" style=\"position:absolute;margin-left:";
        AppendPoints(xml, left);
        xml += ";margin-top:";
        AppendPoints(xml, start.Row * RowPixels + start.Y);
        xml += ";width:96pt;height:55.5pt;z-index:" + std::to_string(i + 1) +
               ";visibility:hidden\" fillcolor=\"#ffffe1\" o:insetmode=\"auto\"><v:fill "
               "color2=\"#ffffe1\"/><v:shadow on=\"t\" color=\"black\" obscured=\"t\"/><v:path "
               "o:connecttype=\"none\"/><v:textbox style=\"mso-direction-alt:auto\"><div "
               "style=\"text-align:left\"></div></v:textbox><x:ClientData ObjectType=\"Note\">"
               "<x:MoveWithCells/><x:SizeWithCells/><x:Anchor>";
        const char* between = "";
        for (const std::int64_t value :
             {std::int64_t{start.Column}, std::int64_t{start.X}, start.Row, std::int64_t{start.Y},
              std::int64_t{end.Column}, std::int64_t{width}, end.Row,
              std::int64_t{height % RowPixels}}) {
            xml += between;
            xml += std::to_string(value);
            between = ", ";
        }
        xml += "</x:Anchor><x:AutoFill>False</x:AutoFill><x:Row>" + std::to_string(note.Row) +
               "</x:Row><x:Column>" + std::to_string(note.Column) +
               "</x:Column></x:ClientData></v:shape>";
    }
    return xml + "</xml>";
}
