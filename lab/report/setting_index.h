#pragma once

#include <map>
#include <vector>

#include "lab/report/csv_reader.h"
#include "lab/report/study.h"

// Finds a row's setting among those summary.csv names; a row of any other is refused.
class TSettingIndex {
  public:
    explicit TSettingIndex(std::vector<TSettingResults>& settings);

    // The files list each setting's rows together: the setting found last is tried first.
    TSettingResults& Find(const TCsvLine& line, const TStudySetting& setting) const;

  private:
    std::vector<TSettingResults>& settings_;
    std::map<TStudySetting, std::size_t> index_;
    mutable TSettingResults* last_ = nullptr;
};
