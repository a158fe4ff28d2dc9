#pragma once

#include <vector>

#include "lab/report/atlas_style.h"

// The figures of report.html, in the page's order; the atlas once per table shown.
// Wall: tables of different sizes, the work of trying all, guessing and the algorithm over n.
enum class EFigureKind { Effects, Convergence, Ecdf, HitRate, Wall, Atlas };

// What the page says beside a figure: its heading, what it shows and how to read it, one
// paragraph per entry, and for a figure that answers the pointer the prompt shown until it
// does. German, marked for the translation in the context "rucksack-lab". A text that names
// the count of all selections of the study's tables holds it as %1 (2^n, e.g. 1.024).
struct TFigureText {
    const char* Heading;
    std::vector<const char*> What;
    std::vector<const char*> How;
    const char* Prompt = nullptr;
};

// sizesDiffer: the texts for a study whose tables have different numbers of items, which
// name 2^n in words; atlas: the texts of an atlas drawn in that style.
const TFigureText& FigureText(EFigureKind kind, bool sizesDiffer = false,
                              EAtlasStyle atlas = EAtlasStyle::Points);
