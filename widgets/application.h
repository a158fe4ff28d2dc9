#pragma once

// Before the QApplication exists: one layout pixel is one screen pixel, whatever the
// screen's dots per inch, so the window keeps the layout it was designed with. Until
// SetUpApplication, the toolkit's messages are held back; where the application cannot
// start because there is no display to show the window on, the program says so in one
// German line on stderr and ends with exit code 1 (DisplayMissingMessage).
void PrepareApplication();

// After: the Fusion style with its own palette on every desktop, "Arial" resolving to the
// Arial-metric face, and the form font as the application's font (the failure box too).
// The messages held back are passed on.
void SetUpApplication();

inline constexpr const char* DisplayMissingMessage =
    "rucksack: Keine grafische Anzeige erreichbar – das Programm braucht eine laufende "
    "Arbeitsoberfläche (ist DISPLAY gesetzt?).";
