#pragma once

#include <QString>

#include "lab/report/html_text.h"
#include "lab/report/report_plots.h"
#include "lab/report/study.h"

// The atlas's hover layer in report.html: one target per place, which names the items of the
// selections there, the most visited first.
QString AtlasHits(const TAtlasFigure& figure, const TStudy& study, const TNumbers& numbers);

// The name of item 1 to 10 in the report's language, as the window's pictures call it; the
// number for any other item.
QString ItemName(int item);
