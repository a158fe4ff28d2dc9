#pragma once

#include <functional>

class QKeyEvent;
class QLineEdit;

// The keys of undo and redo, as in every spreadsheet: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, whatever the desktop's own key scheme says.
enum class TUndoKey { None, Undo, Redo };
TUndoKey UndoKeyOf(const QKeyEvent& key);

// The field takes the undo keys itself, so that no shortcut of the window sees them: they
// act on its text as a field's do. Where the field has nothing left to undo or redo,
// `beyond` (when given) gets the key: the field's text is part of something larger.
void UndoInField(QLineEdit& field, std::function<void(TUndoKey)> beyond = {});
