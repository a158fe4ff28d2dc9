#pragma once

#include <cstddef>
#include <cstdint>

#include "lab/report/atlas_plot.h"
#include "lab/report/study.h"

// What the atlas of a table beyond MostListedItems items holds of the study's visits.
struct TVisitShare {
    std::int64_t ShownVisits = 0;  // the visits of the selections shown, as visits.csv lists them
    std::int64_t AllVisits = 0;    // of every setting on the table, its others included
    std::size_t Settings = 0;      // the settings on the table
    bool AnyOthers = false;        // whether a setting counts visits in its row others
};

// The selections a study's populations visited most on a table beyond MostListedItems items:
// the listed counts of the table's settings added by key, the MostVisitedRows greatest kept
// (equal counts by ascending key), most visited first; a selection listed without a visit is
// none of them. Each point holds its key, weight, value (over the capacity too) and visits,
// and is optimal when it is worth the optimum within the capacity.
struct TMostVisitedPoints {
    TAtlasCloud Points;
    TVisitShare Share;
};
TMostVisitedPoints MostVisitedPointsOf(const TStudy& study, const TInstance& instance);
