#pragma once

#include <functional>

#include "widgets/spreadsheet_text.h"

class QLineEdit;

// Takes the cells of a pasted text that is more than a single value; false leaves the text
// to the field.
using TBlockTaker = std::function<bool(const TCellRows& rows)>;

// Makes every way of pasting into the field paste like a spreadsheet: Ctrl+V and the other
// paste keys, the middle mouse button and "Paste" in the context menu. The field takes
// PastedIntoField of the text, unless `takeBlock` takes a block of cells first.
void PasteLikeASpreadsheet(QLineEdit& field, TBlockTaker takeBlock = {});
