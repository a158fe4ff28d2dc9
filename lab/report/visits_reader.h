#pragma once

#include <filesystem>

#include "lab/report/setting_index.h"
#include "lab/report/study.h"

// visits.csv into its settings' results, in either shape (EVisitShape, by its header): every
// selection of a table up to MostListedItems items by key into Visits; beyond, the most
// visited ones the file lists into MostVisited and its row OthersKey into OtherVisits. A key
// that is no selection of the setting's table, a count below 0, a row whose items, weight or
// value are not its key's, or a row of a setting summary.csv lacks is refused (EReportInput,
// naming the line). The instances must be read.
void ReadVisits(const std::filesystem::path& file, const TSettingIndex& index, const TStudy& study);
