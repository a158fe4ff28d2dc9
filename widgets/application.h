#pragma once

// Before the QApplication exists: one layout pixel is one screen pixel, whatever the
// screen's dots per inch, so the window keeps the layout it was designed with.
void PrepareApplication();

// After: the Fusion style with its own palette on every desktop, "Arial" resolving to the
// Arial-metric face, and the form font as the application's font (the failure box too).
void SetUpApplication();
