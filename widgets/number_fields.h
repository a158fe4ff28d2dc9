#pragma once

#include <initializer_list>

class QLineEdit;

// The window's one-line number fields as the user meets them: a text of any length kept
// whole, a number always readable whole, the focus ring while focused, and paste like a
// spreadsheet.
void SetUpNumberFields(std::initializer_list<QLineEdit*> fields);
