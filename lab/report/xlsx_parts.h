#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "lab/report/xlsx_sheet.h"

// The parts of a workbook around its sheets, as the xlsx format (Office Open XML) lays them
// out: the package's content types and relations, the book with its sheets' names, the styles
// (the bold header, and the notes' font where there are notes), the theme, the workbook's
// properties, and for each sheet with notes its notes and their drawing. A style only where a
// cell uses it, as a spreadsheet writes the styles.

// sheets: how many; notes: how many of them have notes.
std::string XlsxContentTypes(int sheets, int notes);
std::string XlsxPackageRelations();
std::string XlsxBookRelations(int sheets);
std::string XlsxBook(const std::vector<std::string>& names);
// bold: whether a header cell is bold anywhere; notes: whether there are notes.
std::string XlsxStyles(bool bold, bool notes);
const char* XlsxTheme();
std::string XlsxCoreProperties(std::time_t created);
std::string XlsxAppProperties(const std::vector<std::string>& names);

// For the sheet with the drawing-th notes (from 1): its relations to them.
std::string XlsxSheetRelations(int drawing);
std::string XlsxNotes(const std::vector<TXlsxSheet::TNote>& notes);
// The notes' hidden boxes, numbered from the first of the blocks of 1024 shapes they are
// given (from 1; XlsxShapeBlocks of them).
std::string XlsxNoteDrawing(const TXlsxSheet& sheet, int firstBlock);
int XlsxShapeBlocks(std::size_t notes);
