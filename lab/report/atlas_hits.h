#pragma once

#include <QString>

#include "lab/report/html_text.h"
#include "lab/report/report_plots.h"

// The atlas's hover layer in report.html: one target per place, which names the items of the
// selections there, the most visited first; the plot holds the visits of all the table's
// settings.
QString AtlasHits(const TAtlasFigure& figure, const TNumbers& numbers);

// Below the explanation of an atlas of a table beyond 16 items: that it shows the most visited
// of the 2^n selections, the share of all visits they hold and where the others are counted,
// as a paragraph; nothing for any other atlas.
QString AtlasNote(const TAtlasFigure& figure, const TNumbers& numbers);

// The name of item 1 to 10 in the report's language, as the window's pictures call it;
// "Gegenstand 11" and so on beyond.
QString ItemName(int item);
