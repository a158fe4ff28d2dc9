#pragma once

#include <QString>

#include <cstddef>
#include <filesystem>
#include <vector>

#include "lab/report/html_text.h"
#include "lab/report/page_parts.h"
#include "lab/report/study.h"

// The parts of report.html around its figures, each as HTML in the report's language.

// The lead: what the study computed and how often the optimum was found, in two sentences.
QString Lead(const TStudy& study, const TNumbers& numbers);

// The study's settings and the command that made it.
QString StudySection(const TStudy& study, const TNumbers& numbers);

// The table of results, one row per setting, with a note on what each figure means; each row
// ends with its figureLinks (HTML, by setting), to where the figures draw it.
QString SummarySection(const TStudy& study, const TNumbers& numbers,
                       const std::vector<QString>& figureLinks);
