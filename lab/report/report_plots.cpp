/*
 * Turns a study into the plots and labels that the report prints. MakePlots drives the work: it
 * collects the tables in use, has the panels drawn for the optimum and again for each further
 * target, and then makes an atlas for the first few tables. The label functions translate the
 * study's stored words and fall back to the stored text when they don't know it. TSettingNames
 * decides once, from the whole study, which parameters a name has to mention, and then names one
 * setting after another by that choice.
 */
#include "lab/report/report_plots.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "lab/report/effect_axes.h"
#include "lab/report/html_text.h"
#include "lab/report/number_format.h"

namespace {

QString Integer(std::int64_t value, TLanguage language) {
    return QString::fromStdString(FormatInteger(value, language));
}

// The rates are whole percents, while the formatter gets a fraction: 80 is passed on as 0.8.
QString Percent(std::int64_t value, TLanguage language) {
    return QString::fromStdString(FormatPercent(static_cast<double>(value) / 100.0, 0, language));
}

// Comparing with the first setting is enough: if none differs from it, they are all equal. An
// empty study gives false, because front() is reached only inside the loop.
template <typename T>
bool Varies(const TStudy& study, T TStudySetting::*field) {
    for (const TSettingResults& results : study.Settings) {
        if (results.Setting.*field != study.Settings.front().Setting.*field) {
            return true;
        }
    }
    return false;
}

// The atlas of a table beyond 16 items: the selections its settings visited most; none when
// visits.csv lists none of them.
std::optional<TAtlasFigure> MostVisitedAtlas(const TStudy& study, const TInstance& instance,
                                             TLanguage language) {
    // Not const, because the points are moved into the plot below. Their number goes into the
    // title before that.
    TMostVisitedPoints most = MostVisitedPointsOf(study, instance);
    if (most.Points.empty()) {
        return std::nullopt;
    }
    const TNumbers numbers(language);
    const QString all = numbers.PowerOfTwo(ItemsOf(instance));
    const QString table = TableName(instance.Table);
    const QString capacity = Integer(instance.Capacity, language);
    // A single point needs a sentence of its own, as the German plural form has a number in it and
    // this one has not.
    const QString title =
        most.Points.size() == 1
            ? QCoreApplication::translate("rucksack-lab",
                                          "Die meistbesuchte von %1 Auswahlen: %2, Kapazität %3")
                  .arg(all, table, capacity)
            : QCoreApplication::translate(
                  "rucksack-lab", "Die %1 meistbesuchten von %2 Auswahlen: %3, Kapazität %4")
                  .arg(numbers.Integer(static_cast<std::int64_t>(most.Points.size())), all, table,
                       capacity);
    // Only Points has been moved from by now; Share is a separate member and still holds its
    // figures when it is read as the last initializer.
    TAtlasFigure atlas{&instance, std::string(),
                       std::make_unique<TAtlasPlot>(title, instance.Capacity, instance.Optimum,
                                                    std::move(most.Points), language),
                       most.Share};
    return atlas;
}

}  // namespace

QString TableName(const std::string& table) {
    if (table == "default") {
        return QCoreApplication::translate("rucksack-lab", "Starttabelle");
    }
    // rfind with position 0 tests for the prefix alone. The 7 is the length of "random:", so
    // "random:42" becomes "Zufallstabelle 42".
    if (table.rfind("random:", 0) == 0) {
        return QCoreApplication::translate("rucksack-lab", "Zufallstabelle %1")
            .arg(QString::fromStdString(table.substr(7)));
    }
    return QString::fromStdString(table);
}

// Shows a target with as many decimals as its text carries, so that close targets stay distinct on
// the page. Text that ParseTarget rejects is shown as it stands.
QString TargetLabel(const std::string& text, const TNumbers& numbers) {
    const std::optional<TTarget> target = ParseTarget(text);
    if (!target) {
        return QString::fromStdString(text);
    }
    const std::size_t point = text.find('.');
    // Two digits after the point are used up by the step to percent, and only the rest become
    // decimals. "0.995" has 5 characters with the point at 1, so 5 - 1 - 3 = 1 decimal: 99.5 %.
    // "0.99" gives 0, and "0.9" would give -1, which max() lifts to 0.
    const int decimals =
        point == std::string::npos ? 0 : std::max(0, static_cast<int>(text.size() - point) - 3);
    return numbers.Percent(
        static_cast<double>(target->Numerator) / static_cast<double>(target->Denominator),
        decimals);
}

QString ElitismLabel(std::int64_t elitism) {
    return QCoreApplication::translate("rucksack-lab", "Elite %1").arg(elitism);
}

// Takes "tournament:3" apart into the word and its size, giving "Turnier 3". The size is not
// checked to be a number; it is copied as text.
QString SelectionLabel(const std::string& selection) {
    const std::string tournament = "tournament:";
    if (selection.rfind(tournament, 0) == 0) {
        return QCoreApplication::translate("rucksack-lab", "Turnier %1")
            .arg(QString::fromStdString(selection.substr(tournament.size())));
    }
    if (selection == "rank") {
        return QCoreApplication::translate("rucksack-lab", "Rang");
    }
    if (selection == "roulette") {
        return QCoreApplication::translate("rucksack-lab", "Glücksrad");
    }
    return QString::fromStdString(selection);
}

QString CrossoverOperatorLabel(const std::string& crossover) {
    if (crossover == "one-point") {
        return QCoreApplication::translate("rucksack-lab", "Ein-Punkt");
    }
    if (crossover == "two-point") {
        return QCoreApplication::translate("rucksack-lab", "Zwei-Punkt");
    }
    if (crossover == "uniform") {
        return QCoreApplication::translate("rucksack-lab", "Gleichmäßig");
    }
    return QString::fromStdString(crossover);
}

QString InfeasibleLabel(const std::string& infeasible) {
    if (infeasible == "zero") {
        return QCoreApplication::translate("rucksack-lab", "Zu schwer = 0");
    }
    if (infeasible == "repair") {
        return QCoreApplication::translate("rucksack-lab", "Reparatur");
    }
    return QString::fromStdString(infeasible);
}

QString VariantLabel(const TStudySetting& setting) {
    return QStringList{ElitismLabel(setting.Elitism), SelectionLabel(setting.ParentSelection),
                       CrossoverOperatorLabel(setting.CrossoverOperator),
                       InfeasibleLabel(setting.Infeasible)}
        .join(QStringLiteral(" · "));
}

bool NamesVariants(const TStudy& study) {
    // A default-constructed setting stands for the window's algorithm. Changing the defaults of
    // TStudySetting therefore changes which studies count as having variants, here and in
    // TSettingNames.
    const TStudySetting window;
    return std::any_of(study.Settings.begin(), study.Settings.end(), [&](const auto& results) {
        const TStudySetting& s = results.Setting;
        return s.Elitism != window.Elitism || s.ParentSelection != window.ParentSelection ||
               s.CrossoverOperator != window.CrossoverOperator || s.Infeasible != window.Infeasible;
    });
}

// Fixes the parts of a name for the whole study. Names made by one object are comparable with each
// other; a setting named by an object built from another study may lack the part that sets it
// apart.
TSettingNames::TSettingNames(const TStudy& study, TLanguage language) : language_(language) {
    const bool any = !study.Settings.empty();
    table_ = any && Varies(study, &TStudySetting::Table);
    capacity_ = any && Varies(study, &TStudySetting::Capacity);
    population_ = any && Varies(study, &TStudySetting::Population);
    mutation_ = any && Varies(study, &TStudySetting::Mutation);
    crossover_ = any && Varies(study, &TStudySetting::Crossover);
    elitism_ = any && Varies(study, &TStudySetting::Elitism);
    selection_ = any && Varies(study, &TStudySetting::ParentSelection);
    crossoverOperator_ = any && Varies(study, &TStudySetting::CrossoverOperator);
    infeasible_ = any && Varies(study, &TStudySetting::Infeasible);
    // A study of one setting is named by its parameters, and by its variant where that is
    // not the window's algorithm.
    if (!table_ && !capacity_ && !population_ && !mutation_ && !crossover_ && !elitism_ &&
        !selection_ && !crossoverOperator_ && !infeasible_) {
        // Nothing varies, so every name would come out empty. The three parameters of the
        // algorithm are named instead; table and capacity stay out.
        population_ = mutation_ = crossover_ = true;
        // An empty study has no front() to read; its variant flags stay false.
        if (any) {
            const TStudySetting window;
            const TStudySetting& only = study.Settings.front().Setting;
            elitism_ = only.Elitism != window.Elitism;
            selection_ = only.ParentSelection != window.ParentSelection;
            crossoverOperator_ = only.CrossoverOperator != window.CrossoverOperator;
            infeasible_ = only.Infeasible != window.Infeasible;
        }
    }
}

// Joins the chosen parts in a fixed order, table first and variant last. If only capacity and
// population vary, a name reads "Kapazität 50 · Größe 100".
QString TSettingNames::Of(const TStudySetting& setting) const {
    QStringList parts;
    if (table_) {
        parts << TableName(setting.Table);
    }
    if (capacity_) {
        parts << QCoreApplication::translate("rucksack-lab", "Kapazität %1")
                     .arg(Integer(setting.Capacity, language_));
    }
    if (population_) {
        parts << QCoreApplication::translate("rucksack-lab", "Größe %1")
                     .arg(Integer(setting.Population, language_));
    }
    if (mutation_) {
        parts << QCoreApplication::translate("rucksack-lab", "Mutationsrate %1")
                     .arg(Percent(setting.Mutation, language_));
    }
    if (crossover_) {
        parts << QCoreApplication::translate("rucksack-lab", "Kreuzungsrate %1")
                     .arg(Percent(setting.Crossover, language_));
    }
    if (elitism_) {
        parts << ElitismLabel(setting.Elitism);
    }
    if (selection_) {
        parts << SelectionLabel(setting.ParentSelection);
    }
    if (crossoverOperator_) {
        parts << CrossoverOperatorLabel(setting.CrossoverOperator);
    }
    if (infeasible_) {
        parts << InfeasibleLabel(setting.Infeasible);
    }
    return parts.join(QStringLiteral(" · "));
}

// Builds one point per selection, with the selection's key as its index. The later steps rely on
// this: optimal selections and visit counts are both entered by key.
TAtlasCloud AtlasCloud(const TStudy& study, const TInstance& instance) {
    TAtlasCloud points(instance.Selections.size());
    for (std::size_t key = 0; key < points.size(); ++key) {
        const TSelectionFigures& selection = instance.Selections[key];
        points[key].Key = key;
        points[key].Weight = selection.Weight;
        // At its real value; over the capacity the algorithm sees 0 (its fitness), and the
        // atlas draws it apart.
        points[key].Value = selection.Value;
        // Strictly greater: a selection that weighs exactly the capacity still fits.
        points[key].OverCapacity = selection.Weight > instance.Capacity;
    }
    // Several selections can share the optimal value, and each of them is marked. A key outside
    // the listed selections is skipped, which also covers a table whose selections are not listed.
    for (const std::vector<int>& optimal : instance.OptimalSelections) {
        const auto key = static_cast<std::size_t>(KeyOfItems(optimal));
        if (key < points.size()) {
            points[key].Optimal = true;
        }
    }
    for (const TSettingResults& results : study.Settings) {
        // Settings on the same table and capacity share one atlas, so their visits add up: 5
        // visits in one setting and 7 in another make 12. Table and capacity must both match,
        // because the capacity decides which selections are too heavy.
        if (results.Setting.Table == instance.Table &&
            results.Setting.Capacity == instance.Capacity) {
            // Visits may be shorter than the list of selections, or empty; points past its end
            // gain nothing from this setting.
            for (std::size_t key = 0; key < points.size() && key < results.Visits.size(); ++key) {
                points[key].Visits += results.Visits[key];
            }
        }
    }
    return points;
}

TAtlasPoints AtlasPoints(const TStudy& study, const TInstance& instance) {
    const TAtlasCloud cloud = AtlasCloud(study, instance);
    TAtlasPoints points;
    // TAtlasPoints has its own size, whatever the table's. Bounding the copy by the smaller of the
    // two keeps it inside both containers.
    std::copy_n(cloud.begin(), std::min(cloud.size(), points.size()), points.begin());
    return points;
}

// Fills the plots in the order in which they depend on each other: the list of tables is needed
// again for the atlases at the end, and the names serve the panels of every target.
TReportPlots MakePlots(const TStudy& study, TLanguage language) {
    TReportPlots plots;
    plots.EffectFigures = Effects(study, language);
    if (!plots.EffectFigures.empty()) {
        // The plot gets the figures while the report keeps its own list of them; an empty list
        // leaves the pointer null, and users of Effects have to check for that.
        plots.Effects = std::make_unique<TEffectsPlot>(plots.EffectFigures, language);
    }
    const TSettingNames names(study, language);
    std::vector<const TInstance*> instances;
    for (const TSettingResults& results : study.Settings) {
        const TInstance* instance = study.InstanceOf(results.Setting);
        // Compares addresses, not contents, so InstanceOf has to give the same object for settings
        // of one table and capacity. The list keeps the order of first use, which also numbers the
        // atlases.
        if (std::find(instances.begin(), instances.end(), instance) == instances.end()) {
            instances.push_back(instance);
        }
    }
    plots.InstancesWithSettings = instances.size();
    // Small multiples: a panel per group, a curve per setting of the group; every group in
    // one of the parts.
    std::vector<TPanelFigures> parts =
        PanelFigures(study, GroupSettings(study, language), names, language);
    plots.Convergence = std::move(parts.front().Convergence);
    plots.Ecdf = std::move(parts.front().Ecdf);
    plots.HitRate = std::move(parts.front().HitRate);
    plots.Marks = std::move(parts.front().Marks);
    plots.SettingsShown = parts.front().Settings;
    // The first part has been emptied by the moves above, so the rest starts at the second. With a
    // single part the range is empty and More stays so.
    std::move(parts.begin() + 1, parts.end(), std::back_inserter(plots.More));
    // Each target below the optimum: its ECDF and hit rates, of the first part's groups.
    const TNumbers numbers(language);
    // Starts at 1 because entry 0 is the optimum, whose panels are the ones above. With one target
    // or none the loop does not run.
    for (std::size_t k = 1; k < study.Meta.Targets.size(); ++k) {
        const std::string& text = study.Meta.Targets[k].Text;
        std::vector<TPanelFigures> at =
            PanelFigures(study, GroupSettings(study, language), names, language, k);
        // The reference holds until Targets grows again, which happens only in the next round.
        TTargetPlots& target = plots.Targets.emplace_back();
        target.Text = text;
        target.Ecdf = std::move(at.front().Ecdf);
        target.Ecdf->SetTarget(TargetLabel(text, numbers));
        target.HitRate = std::move(at.front().HitRate);
        target.HitRate->SetTarget(TargetLabel(text, numbers));
    }
    if (auto wall = WallData(study, language)) {
        plots.Wall = std::make_unique<TWallPlot>(std::move(*wall), language);
    }
    // The limit counts tables, not atlases: a table that gets no atlas below still uses up one of
    // the MostAtlases places.
    for (std::size_t i = 0; i < instances.size() && i < MostAtlases; ++i) {
        const TInstance& instance = *instances[i];
        const int items = ItemsOf(instance);
        // Numbered by the table's position, so a skipped table leaves a gap: when the second one
        // is skipped, the files are atlas and atlas-3.
        const std::string name = i == 0 ? std::string("atlas") : "atlas-" + std::to_string(i + 1);
        // Beyond MostListedItems not every selection is listed, so the atlas shows only those
        // visited most. Without any such visits there is no atlas, and the table is passed over.
        if (items > MostListedItems) {
            if (std::optional<TAtlasFigure> atlas = MostVisitedAtlas(study, instance, language)) {
                atlas->Name = name;
                plots.Atlases.push_back(std::move(*atlas));
            }
            continue;
        }
        if (items < TableItemCount || instance.Selections.empty()) {
            continue;  // every selection is listed, and drawn, from ten items up to 16
        }
        const QString title =
            QCoreApplication::translate("rucksack-lab", "Alle %1 Auswahlen: %2, Kapazität %3")
                .arg(TNumbers(language).PowerOfTwo(items), TableName(instance.Table),
                     Integer(instance.Capacity, language));
        // The type of the points picks the constructor: the fixed TAtlasPoints for a table of
        // TableItemCount items, the growing TAtlasCloud for larger ones.
        std::unique_ptr<TAtlasPlot> plot =
            items == TableItemCount
                ? std::make_unique<TAtlasPlot>(title, instance.Capacity,
                                               AtlasPoints(study, instance), language)
                : std::make_unique<TAtlasPlot>(title, instance.Capacity,
                                               AtlasCloud(study, instance), language);
        // Share is left at its default, as this atlas shows all selections and not a part of them.
        plots.Atlases.push_back({&instance, name, std::move(plot)});
    }
    return plots;
}
