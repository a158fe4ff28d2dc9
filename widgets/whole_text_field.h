#pragma once

class QLineEdit;

// Keeps the number in a field readable whole: whenever its text changes or the field is
// resized, the field takes the fitting font (widgets/fitting_font.h) of the font it has
// now. A text that fits keeps that font.
void KeepTextWhole(QLineEdit& field);
