/*
 * Gathers the effort of finding the optimum, and the targets below it, for tables of different
 * size, and renders it as an HTML table. WallData makes one column per instance, sorted by number
 * of items, and one series per combination of population, mutation, crossover and target. Infinity
 * stands for a missing or unreached figure throughout, so the comparisons that find a crossing
 * need no special case and the table can put words in its place. Target 0 is the optimum; the
 * vectors for the other targets start at target 1 and are read with an offset of one.
 */
#include "lab/report/wall_data.h"

#include <QCoreApplication>

#include "lab/report/report_plots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

QString Seconds(double seconds, const TNumbers& numbers) {
    return QCoreApplication::translate("rucksack-lab", "%1 s").arg(Magnitude(seconds, numbers));
}

using TGaKey = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::size_t>;

}  // namespace

// Expects a value that is not negative, as the last branch takes its logarithm. From 1 to below a
// million it gives whole numbers, from 0.001 to below 1 a short decimal, and outside of that a
// mantissa with one decimal and a power of ten.
QString Magnitude(double value, const TNumbers& numbers) {
    if (!std::isfinite(value)) {
        return QStringLiteral("–");
    }
    if (value >= 1 && value < 1e6) {
        return numbers.Integer(std::llround(value));
    }
    if (value >= 0.001 && value < 1) {
        return numbers.Shortest(value, 3);
    }
    // Zero has to leave here, since its logarithm is minus infinity and could not become an
    // exponent.
    if (value == 0) {
        return numbers.Integer(0);
    }
    // Rounding down, not towards zero, keeps the mantissa at 1 or more for small values: 0.00025
    // has the logarithm -3.6, so exponent -4 and mantissa 2.5.
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = value / std::pow(10.0, exponent);
    // For 9970000 the mantissa 9.97 would print as 10.0 with exponent 6; it becomes 0.997, printed
    // as 1.0, with exponent 7.
    if (std::round(mantissa * 10) >= 100) {  // 9.96 rounds to 10.0
        mantissa /= 10;
        ++exponent;
    }
    return numbers.Decimal(mantissa, 1) + QStringLiteral("·") + PowerOfTen(exponent);
}

// Target 1 reads entry 0, and a target past the end throws from at(). With 1024 selections of
// which 4 reach the target, 256 draws are expected; with none reaching it, infinitely many.
double TWallColumn::BlindGuessAt(std::size_t target) const {
    if (target == 0) {
        return BlindGuess();
    }
    const double reaching = TargetSelections.at(target - 1);
    return reaching > 0 ? AllSelections / reaching : INFINITY;
}

// Strictly less, so a tie is no crossing. An infinite ERT never passes, while a finite one passes
// against an infinite guess. The series needs an entry for each column.
std::optional<std::size_t> TWallData::CrossingOf(const TWallSeries& series) const {
    for (std::size_t c = 0; c < Columns.size(); ++c) {
        if (series.Ert[c] < Columns[c].BlindGuessAt(series.Target)) {
            return c;
        }
    }
    return std::nullopt;
}

// The pair is column, then setting. Among settings crossing at the same column the first one
// stays: crossings at columns 3, 2 and 2 give column 2 and setting 1.
std::optional<std::pair<std::size_t, std::size_t>> TWallData::FirstCrossing() const {
    std::optional<std::pair<std::size_t, std::size_t>> first;
    for (std::size_t s = 0; s < Settings.size(); ++s) {
        const auto crossing = CrossingOf(Settings[s]);
        if (crossing && (!first || *crossing < first->first)) {
            first = std::make_pair(*crossing, s);
        }
    }
    return first;
}

std::optional<TWallData> WallData(const TStudy& study, TLanguage language) {
    // Counts distinct sizes, not instances: one table with two capacities is still a single size
    // and gives no data.
    std::set<std::size_t> sizes;
    for (const TInstance& instance : study.Instances) {
        sizes.insert(instance.Weights.size());
    }
    if (sizes.size() < 2) {
        return std::nullopt;
    }
    TWallData data;
    // Pointers into the study, because settings are matched to their columns by address further
    // down. The position here is also the position in data.Columns.
    std::vector<const TInstance*> instances;
    for (const TInstance& instance : study.Instances) {
        instances.push_back(&instance);
    }
    // Stable, so instances with equally many items keep the study's order.
    std::stable_sort(instances.begin(), instances.end(), [](const auto* a, const auto* b) {
        return a->Weights.size() < b->Weights.size();
    });
    for (const TInstance* instance : instances) {
        TWallColumn column;
        column.Items = ItemsOf(*instance);
        column.Table = QString::fromStdString(instance->Table);
        column.AllSelections = AllSelectionsOf(*instance);
        // At least 1, as BlindGuess divides by it.
        column.OptimalSelections =
            static_cast<double>(std::max<std::uint64_t>(study.OptimalSelectionsOf(*instance), 1));
        for (const TSolveTiming& timing : study.Meta.SolveTimings) {
            if (timing.Table == instance->Table && timing.Capacity == instance->Capacity) {
                column.Timing = timing;
            }
        }
        data.Columns.push_back(std::move(column));
    }
    const TNumbers numbers(language);
    // Without named targets there is one round per setting, for the optimum alone, and the
    // per-target vectors stay empty.
    const std::size_t targets = NamesTargets(study.Meta.Targets) ? study.Meta.Targets.size() : 1;
    for (std::size_t k = 1; k < targets; ++k) {
        data.Targets.push_back(TargetLabel(study.Meta.Targets[k].Text, numbers));
    }
    // The 0 set here makes BlindGuessAt infinite for a target that no setting fills in below.
    for (TWallColumn& column : data.Columns) {
        column.TargetSelections.assign(targets - 1, 0);
        column.TargetEstimated.assign(targets - 1, false);
    }
    // Holds places in data.Settings instead of pointers, which would dangle when that vector
    // grows.
    std::map<TGaKey, std::size_t> seriesOf;
    for (const TSettingResults& results : study.Settings) {
        const TStudySetting& s = results.Setting;
        const TInstance* instance = study.InstanceOf(s);
        // An instance that is not found gives the place one past the last column, which the check
        // before the figures are stored leaves out.
        const auto column = static_cast<std::size_t>(
            std::find(instances.begin(), instances.end(), instance) - instances.begin());
        // Each setting at each target is a series of its own.
        for (std::size_t k = 0; k < targets; ++k) {
            const TGaKey key{s.Population, s.Mutation, s.Crossover, k};
            if (!seriesOf.contains(key)) {
                // Taken before the push_back below, so the size is the place the new series will
                // get.
                seriesOf[key] = data.Settings.size();
                // The rates are stored in hundredths: a mutation of 5 goes to Percent as 0.05.
                QString label =
                    QCoreApplication::translate("rucksack-lab",
                                                "Größe %1, Mutation %2, Kreuzung %3")
                        .arg(numbers.Integer(s.Population),
                             numbers.Percent(static_cast<double>(s.Mutation) / 100.0, 0),
                             numbers.Percent(static_cast<double>(s.Crossover) / 100.0, 0));
                if (k > 0) {
                    label = QCoreApplication::translate("rucksack-lab", "%1, Ziel %2")
                                .arg(label, data.Targets[k - 1]);
                }
                // Starts at infinity in every column, so a table this setting has no results for
                // is treated like one without a hit.
                data.Settings.push_back(
                    {label, std::vector<double>(data.Columns.size(), INFINITY), k});
            }
            if (column < data.Columns.size()) {
                const TSummaryFigures& summary = SummaryAt(results, k);
                data.Settings[seriesOf[key]].Ert[column] = summary.ErtEvaluations;
                if (k > 0) {
                    // Each setting of this column writes the same places, and the last one read
                    // stays.
                    data.Columns[column].TargetSelections[k - 1] = summary.TargetSelections;
                    data.Columns[column].TargetEstimated[k - 1] = summary.BlindGuessEstimated;
                }
            }
        }
    }
    return data;
}

// The head and the rows are built separately and must keep the same order: four fixed columns, one
// per target, one per series, then three for the exact ways.
QString WallTable(const TWallData& data, const TNumbers& numbers) {
    QString head =
        QStringLiteral(
            "<th scope=\"col\">%1</th><th scope=\"col\">%2</th>"
            "<th scope=\"col\">%3</th><th scope=\"col\">%4</th>")
            .arg(Html(QCoreApplication::translate("rucksack-lab", "Tabelle")),
                 Html(QCoreApplication::translate("rucksack-lab", "Gegenstände n")),
                 Html(QCoreApplication::translate("rucksack-lab", "alle Auswahlen 2^n")),
                 Html(QCoreApplication::translate("rucksack-lab", "blindes Raten 2^n / k")));
    for (const QString& target : data.Targets) {
        head += QStringLiteral("<th scope=\"col\">%1</th>")
                    .arg(Html(QCoreApplication::translate("rucksack-lab", "blindes Raten, Ziel %1")
                                  .arg(target)));
    }
    for (const TWallSeries& series : data.Settings) {
        head +=
            QStringLiteral("<th scope=\"col\">%1</th>")
                .arg(Html(QCoreApplication::translate("rucksack-lab", "ERT %1").arg(series.Label)));
    }
    head +=
        QStringLiteral(
            "<th scope=\"col\">%1</th><th scope=\"col\">%2</th>"
            "<th scope=\"col\">%3</th>")
            .arg(Html(QCoreApplication::translate("rucksack-lab", "alles ausprobieren")),
                 Html(QCoreApplication::translate("rucksack-lab", "dynamische Programmierung")),
                 Html(QCoreApplication::translate("rucksack-lab", "ihre Tabelle n × Gewichte")));
    QString rows;
    for (std::size_t c = 0; c < data.Columns.size(); ++c) {
        const TWallColumn& column = data.Columns[c];
        QString row = QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>%4</td>")
                          .arg(Html(column.Table), numbers.Integer(column.Items),
                               Magnitude(column.AllSelections, numbers),
                               Magnitude(column.BlindGuess(), numbers));
        for (std::size_t k = 1; k <= data.Targets.size(); ++k) {
            // An estimate beyond 26 items is marked as such.
            const double guess = column.BlindGuessAt(k);
            // The target's guess is infinite when no selection reaches it, and the cell then holds
            // a text instead of a number.
            row += QStringLiteral("<td>%1%2</td>")
                       .arg(column.TargetEstimated[k - 1] ? QStringLiteral("≈ ") : QString(),
                            std::isfinite(guess)
                                ? Magnitude(guess, numbers)
                                : Html(QCoreApplication::translate(
                                      "rucksack-lab", "keine der 10⁸ gezogenen Auswahlen")));
        }
        for (const TWallSeries& series : data.Settings) {
            row +=
                QStringLiteral("<td>%1</td>")
                    .arg(std::isfinite(series.Ert[c])
                             ? Magnitude(series.Ert[c], numbers)
                             : Html(QCoreApplication::translate("rucksack-lab", "kein Treffer")));
        }
        if (column.Timing) {
            const TSolveTiming& t = *column.Timing;
            QString walk = Seconds(t.ExhaustiveSeconds(), numbers);
            // An extrapolated time is shown with the number of items whose selections were really
            // walked, so it is not taken for a measurement.
            if (t.Extrapolated()) {
                walk = Html(QCoreApplication::translate("rucksack-lab",
                                                        "%1 (hochgerechnet aus 2^%2 Auswahlen)")
                                .arg(walk, numbers.Integer(t.WalkedItems)));
            }
            row +=
                QStringLiteral("<td>%1</td><td>%2</td><td>%3</td>")
                    .arg(walk,
                         t.TableSeconds
                             ? Seconds(*t.TableSeconds, numbers)
                             : Html(QCoreApplication::translate("rucksack-lab", "Tabelle zu groß")),
                         Magnitude(static_cast<double>(t.TableCells), numbers));
        } else {
            // Three cells, as many as the branch above writes, or the row would be shorter than
            // the head.
            row += QStringLiteral("<td>–</td><td>–</td><td>–</td>");
        }
        rows += QStringLiteral("<tr>%1</tr>\n").arg(row);
    }
    // Both parts go in with one arg call. Chained calls would also replace a place marker that
    // happened to stand in the head's text.
    return QStringLiteral(
               "<div class=\"table-scroll\"><table class=\"wall\">\n<thead><tr>%1</tr>"
               "</thead>\n<tbody>\n%2</tbody>\n</table></div>\n")
        .arg(head, rows);
}
