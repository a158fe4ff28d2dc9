/*
 * Maps a row's setting to its results by remembering positions in the caller's vector, so that
 * vector must not grow or be reordered while the index is in use.
 */
#include "lab/report/setting_index.h"

#include <QCoreApplication>

TSettingIndex::TSettingIndex(std::vector<TSettingResults>& settings) : settings_(settings) {
    for (std::size_t i = 0; i < settings.size(); ++i) {
        index_.emplace(settings[i].Setting, i);
    }
}

TSettingResults& TSettingIndex::Find(const TCsvLine& line, const TStudySetting& setting) const {
    if (last_ != nullptr && last_->Setting == setting) {
        return *last_;
    }
    const auto found = index_.find(setting);
    // The code below dereferences found, so Fail has to leave by an exception.
    if (found == index_.end()) {
        line.Fail(QCoreApplication::translate("rucksack-lab",
                                              "eine Einstellung, die summary.csv nicht nennt")
                      .toStdString());
    }
    last_ = &settings_[found->second];
    return *last_;
}
