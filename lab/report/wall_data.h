#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "lab/core/solve_timing.h"
#include "lab/report/html_text.h"
#include "lab/report/study.h"

// "Warum nicht alles ausprobieren?": for a study whose tables differ in size, the work to the
// optimum over the number of items n, of trying everything, of blind guessing and of each
// setting of the genetic algorithm, with the seconds of the two plain exact ways.

struct TWallColumn {
    int Items = 0;
    QString Table;                 // the table's name, for the page's table
    double AllSelections = 0;      // 2^n
    double OptimalSelections = 1;  // k
    double BlindGuess() const { return AllSelections / OptimalSelections; }  // expected draws
    std::optional<TSolveTiming> Timing;  // none from a folder written before it was measured
    // The selections reaching each target below the optimum (by its place - 1), and whether
    // they are estimated.
    std::vector<double> TargetSelections;
    std::vector<bool> TargetEstimated;
    // Expected draws of blind guessing to the target at that place (0: the optimum).
    double BlindGuessAt(std::size_t target) const;
};

struct TWallSeries {
    QString Label;
    std::vector<double> Ert;  // per column, evaluated selections; +inf: no run hit
    std::size_t Target = 0;   // its place among the study's targets (0: the optimum)
};

struct TWallData {
    std::vector<TWallColumn> Columns;  // by n, ascending
    std::vector<TWallSeries> Settings;
    std::vector<QString> Targets;  // the targets below the optimum, as the page names them

    // The first column at which a setting needs fewer evaluations than blind guessing, where
    // it did not at the column before (or at the first column). None if it never does.
    std::optional<std::size_t> CrossingOf(const TWallSeries& series) const;
    // The earliest crossing of all settings, with the setting it belongs to.
    std::optional<std::pair<std::size_t, std::size_t>> FirstCrossing() const;
};

// None unless the study's tables differ in their number of items. One column per table and
// capacity; the settings grouped by population, mutation and crossover rate.
std::optional<TWallData> WallData(const TStudy& study, TLanguage language);

// A count or a time in seconds for the page and the plot: digits up to a million, beyond
// that a mantissa times a power of ten ("1,1·10¹⁵").
QString Magnitude(double value, const TNumbers& numbers);

// The page's table of the same figures, as HTML.
QString WallTable(const TWallData& data, const TNumbers& numbers);
