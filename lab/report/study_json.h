#pragma once

#include <filesystem>
#include <vector>

#include "lab/report/study.h"

// The JSON files of a study's folder as the report reads them; each throws EReportInput
// naming the file on a missing or broken one.
std::vector<TInstance> ReadInstances(const std::filesystem::path& file);
TMeta ReadMeta(const std::filesystem::path& file);
