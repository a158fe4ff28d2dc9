/*
 * Finds out which parameters differ between a study's settings and sorts the settings into panels
 * and curves accordingly. The table in EffectAxes() drives everything: ValuesOf collects one
 * axis's values, VariedAxes keeps the axes with more than one, and GroupSettings picks one of
 * these for the curves and splits the panels by the rest. Values are told apart by their label in
 * the given language, not by the number behind it. The results point into the study and the table,
 * so the study has to outlive them and stay unchanged.
 */
#include "lab/report/effect_axes.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "lab/report/number_format.h"
#include "lab/report/report_plots.h"

namespace {

QString Integer(std::int64_t value, TLanguage language) {
    return QString::fromStdString(FormatInteger(value, language));
}

// The settings hold whole percentages, while the formatter is given a fraction: 5 becomes 0.05.
QString Percent(std::int64_t value, TLanguage language) {
    return QString::fromStdString(FormatPercent(static_cast<double>(value) / 100.0, 0, language));
}

}  // namespace

// Built once and never changed, so pointers to its entries stay valid and can be compared to
// recognise an axis. The order counts: GroupSettings takes the first suitable entry for the
// curves. Entries that leave out the last two flags are ordered and may be curves.
const std::vector<TEffectAxis>& EffectAxes() {
    static const std::vector<TEffectAxis> axes = {
        {QT_TRANSLATE_NOOP("rucksack-lab", "Kapazität"),
         QT_TRANSLATE_NOOP("rucksack-lab", "Kapazität %1"),
         [](const TStudySetting& s, TLanguage l) { return Integer(s.Capacity, l); },
         [](const TStudySetting& s) { return static_cast<double>(s.Capacity); }, true, false},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Größe der Generation"),
         QT_TRANSLATE_NOOP("rucksack-lab", "Größe %1"),
         [](const TStudySetting& s, TLanguage l) { return Integer(s.Population, l); },
         [](const TStudySetting& s) { return static_cast<double>(s.Population); }},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Mutationsrate"),
         QT_TRANSLATE_NOOP("rucksack-lab", "Mutationsrate %1"),
         [](const TStudySetting& s, TLanguage l) { return Percent(s.Mutation, l); },
         [](const TStudySetting& s) { return static_cast<double>(s.Mutation); }},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Kreuzungsrate"),
         QT_TRANSLATE_NOOP("rucksack-lab", "Kreuzungsrate %1"),
         [](const TStudySetting& s, TLanguage l) { return Percent(s.Crossover, l); },
         [](const TStudySetting& s) { return static_cast<double>(s.Crossover); }},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Elite"), QT_TRANSLATE_NOOP("rucksack-lab", "Elite %1"),
         [](const TStudySetting& s, TLanguage l) { return Integer(s.Elitism, l); },
         [](const TStudySetting& s) { return static_cast<double>(s.Elitism); }},
        // The variants' words have no order: in the order the study names them.
        {QT_TRANSLATE_NOOP("rucksack-lab", "Auswahl der Eltern"),
         QT_TRANSLATE_NOOP("rucksack-lab", "%1"),
         [](const TStudySetting& s, TLanguage) { return SelectionLabel(s.ParentSelection); },
         [](const TStudySetting&) { return 0.0; }, false},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Kreuzungsoperator"),
         QT_TRANSLATE_NOOP("rucksack-lab", "%1"),
         [](const TStudySetting& s, TLanguage) {
             return CrossoverOperatorLabel(s.CrossoverOperator);
         },
         [](const TStudySetting&) { return 0.0; }, false},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Zu schwere Auswahl"),
         QT_TRANSLATE_NOOP("rucksack-lab", "%1"),
         [](const TStudySetting& s, TLanguage) { return InfeasibleLabel(s.Infeasible); },
         [](const TStudySetting&) { return 0.0; }, false},
        {QT_TRANSLATE_NOOP("rucksack-lab", "Tabelle"), QT_TRANSLATE_NOOP("rucksack-lab", "%1"),
         [](const TStudySetting& s, TLanguage) { return TableName(s.Table); },
         [](const TStudySetting&) { return 0.0; }, false, false},
    };
    return axes;
}

std::vector<TAxisValue> ValuesOf(const TStudy& study, const TEffectAxis& axis, TLanguage language) {
    std::vector<TAxisValue> values;
    std::vector<double> orders;
    for (const TSettingResults& results : study.Settings) {
        const QString label = axis.Label(results.Setting, language);
        auto found = std::find_if(values.begin(), values.end(),
                                  [&](const TAxisValue& v) { return v.Label == label; });
        // The first setting with a label opens its value and fixes its sort key; later ones only
        // join it.
        if (found == values.end()) {
            values.push_back({label, {}});
            orders.push_back(axis.Order(results.Setting));
            found = values.end() - 1;
        }
        found->Settings.push_back(&results);
    }
    std::vector<std::size_t> places(values.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i] = i;
    }
    // Sorts indices, so that values and orders stay matched. Populations met as 100, 50, 200 give
    // places 1, 0, 2 and so 50, 100, 200. Being stable, the sort leaves values with equal keys,
    // such as the variants' 0.0, in the order the study first names them.
    std::stable_sort(places.begin(), places.end(),
                     [&](std::size_t a, std::size_t b) { return orders[a] < orders[b]; });
    std::vector<TAxisValue> sorted;
    for (std::size_t place : places) {
        sorted.push_back(std::move(values[place]));
    }
    return sorted;
}

// An empty study, or one with a single setting, varies nothing and gives an empty list.
std::vector<const TEffectAxis*> VariedAxes(const TStudy& study, TLanguage language) {
    std::vector<const TEffectAxis*> varied;
    for (const TEffectAxis& axis : EffectAxes()) {
        if (ValuesOf(study, axis, language).size() > 1) {
            varied.push_back(&axis);
        }
    }
    return varied;
}

TSettingGroups GroupSettings(const TStudy& study, TLanguage language) {
    TSettingGroups groups;
    const std::vector<const TEffectAxis*> varied = VariedAxes(study, language);
    // If capacity and mutation rate both vary, the rate becomes the curves, because the capacity's
    // entry does not allow it, and each capacity gets a panel of its own.
    for (const TEffectAxis* axis : varied) {
        if (axis->Curves) {
            groups.Curve = axis;
            break;
        }
    }
    std::vector<QString> curveValues;
    if (groups.Curve != nullptr) {
        // A value's position here is its series number, and CurveLabels is filled in the same
        // order.
        for (const TAxisValue& value : ValuesOf(study, *groups.Curve, language)) {
            curveValues.push_back(value.Label);
            groups.CurveLabels.push_back(
                QCoreApplication::translate("rucksack-lab", groups.Curve->ValueName)
                    .arg(value.Label));
        }
    }
    std::vector<QString> keys;
    for (const TSettingResults& results : study.Settings) {
        QStringList key, label;
        // The key takes in all axes but the curves' own, while the label names only the varied
        // ones, since the others read the same in every panel.
        for (const TEffectAxis& axis : EffectAxes()) {
            if (&axis == groups.Curve) {
                continue;
            }
            const QString value = axis.Label(results.Setting, language);
            key << value;
            if (std::find(varied.begin(), varied.end(), &axis) != varied.end()) {
                label << QCoreApplication::translate("rucksack-lab", axis.ValueName).arg(value);
            }
        }
        // The separator keeps neighbouring values apart: without it, "1" and "23" would give the
        // same key as "12" and "3".
        const QString joined = key.join(QChar(0x1f));
        auto found = std::find(keys.begin(), keys.end(), joined);
        if (found == keys.end()) {
            keys.push_back(joined);
            // keys and Groups grow together, so a key's index is also its group's index.
            groups.Groups.push_back({label.join(QStringLiteral(" · ")), {}});
            found = keys.end() - 1;
        }
        std::size_t series = 0;
        if (groups.Curve != nullptr) {
            const QString value = groups.Curve->Label(results.Setting, language);
            // The search finds its value, because curveValues was made from the same settings,
            // with the same label function and language. Without a curve axis, the series stays 0.
            series = static_cast<std::size_t>(
                std::find(curveValues.begin(), curveValues.end(), value) - curveValues.begin());
        }
        groups.Groups[static_cast<std::size_t>(found - keys.begin())].Members.push_back(
            {series, &results});
    }
    return groups;
}
