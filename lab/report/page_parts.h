#pragma once

#include <QString>

#include <cstddef>
#include <filesystem>

#include "lab/report/html_text.h"
#include "lab/report/study.h"

// The parts of report.html that frame it: the data files, notes on what is left out, the
// footer; each as HTML in the report's language.

// The data files that the folder holds, linked.
QString FilesSection(const std::filesystem::path& folder);

// A note that only the first `shown` of `all` are drawn; nothing when all are.
QString NotAllShown(std::size_t shown, std::size_t all, const TNumbers& numbers);

// The footer's line: program, version, when the study began and how long it took.
QString FooterHtml(const TStudy& study, const TNumbers& numbers);
