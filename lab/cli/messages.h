#pragma once

#include <QString>

#include "ga/generation.h"
#include "lab/core/exact_solve.h"
#include "lab/core/merge.h"
#include "lab/core/output_file.h"
#include "lab/core/output_folder.h"
#include "lab/core/published_check.h"
#include "lab/core/study_files.h"
#include "lab/core/study_plan.h"
#include "lab/core/tables.h"
#include "lab/core/temporary_owner.h"

// The sentence for each refusal of the core, in one line (those of tables and their solution
// in table_messages.cpp).
QString Describe(const ETableError& error);
QString Describe(const ETableFileError& error, const std::string& path);
QString Describe(const EExactSolveError& error);
QString Describe(const EPublishedOptimumError& error);
QString Describe(const EStudyError& error);
QString Describe(const EOutputFolderError& error);
QString Describe(const EMergeError& error);
QString Describe(const EOutputError& error);
QString Describe(const EPopulationSizeError& error);
QString Describe(const TLeftover& leftover);
QString Describe(const EStudyFileError& error);

// Says on standard error, a line each, which leftovers of killed runs were removed.
void TellLeftovers(const std::vector<TLeftover>& leftovers);

// The window's own words for a population size outside 0 to 200.
QString PopulationSizeSentence();
