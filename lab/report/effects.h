#pragma once

#include <QString>

#include <vector>

#include "lab/report/effect_axes.h"

// What the effects view shows of each varied parameter: for each of its values the hit rate
// and the expected running time over the settings with that value (over the tables and all
// else that varies), and blind guessing on the same scales.

// The middle of a figure over settings: median and 25–75 % range (type 7). ERT is infinite
// where the quantile falls on settings without a hit; NaN without settings.
struct TSpread {
    double Q25, Median, Q75;
};

struct TEffectValue {
    QString Label;
    std::size_t Settings = 0;
    TSpread HitRate, Ert;
    TSpread BlindChance;  // of hitting with as many evaluations as a run has
    TSpread BlindErt;     // guesses until the first optimal one: selections / optimal ones
    TSpread Everything;   // trying every selection of the settings' tables: 2^n
};

struct TEffect {
    const TEffectAxis* Axis;
    std::vector<TEffectValue> Values;
};

// One entry per varied parameter, in the table of axes' order; none for a study of one
// setting.
std::vector<TEffect> Effects(const TStudy& study, TLanguage language);

// The median and quartiles of values, infinite ones counted as larger than all others.
TSpread SpreadOf(std::vector<double> values);
