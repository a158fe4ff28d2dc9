#pragma once

#include <QString>

#include <vector>

#include "lab/report/language.h"
#include "lab/report/study.h"

// The parameters a study can vary, one entry each: a new parameter of the settings is one
// more entry in the table of EffectAxes(), and the effects view, the page's first sentences
// and the grouping of the small multiples take it up.
struct TEffectAxis {
    const char* Name;       // as the page names it, marked for the translation
    const char* ValueName;  // a value of it, "%1" for the value, marked likewise
    // The value of a setting as the page writes it, and the order of the values (ascending;
    // equal for all values: in the order the study lists them).
    QString (*Label)(const TStudySetting& setting, TLanguage language);
    double (*Order)(const TStudySetting& setting);
    // Whether its values have an order, so that the answer can say what going from the first
    // to the last changes.
    bool Ordered = true;
    // Whether settings that differ in it alone share their table and optimum, so that they
    // can be curves of one panel.
    bool Curves = true;
};

const std::vector<TEffectAxis>& EffectAxes();

// The settings that share one value of an axis.
struct TAxisValue {
    QString Label;
    std::vector<const TSettingResults*> Settings;
};

// The axis's values in the study, in their order.
std::vector<TAxisValue> ValuesOf(const TStudy& study, const TEffectAxis& axis, TLanguage language);

// The axes whose values differ between the study's settings, in the table's order.
std::vector<const TEffectAxis*> VariedAxes(const TStudy& study, TLanguage language);

// The settings in small multiples: one curve per value of the first varied axis that can be
// curves (Curve; none when no such axis varies: one setting per panel), one panel per group
// of settings that differ in it alone.
struct TSettingGroups {
    const TEffectAxis* Curve = nullptr;
    std::vector<QString> CurveLabels;  // by series, as the legend names them
    struct TGroup {
        QString Label;
        std::vector<std::pair<std::size_t, const TSettingResults*>> Members;  // series, setting
    };
    std::vector<TGroup> Groups;  // in the order of the study's settings
};
TSettingGroups GroupSettings(const TStudy& study, TLanguage language);
