/*
 * Writes the circles that give an atlas its hover texts, and the note below an atlas of the most
 * visited selections. Selections are grouped by weight and value, since equal pairs land on one
 * spot; unless the atlas is drawn point by point, the groups may be thinned out, and every group
 * left becomes one circle with its selections in the title. A selection is handled as its index in
 * the plot's point cloud. Words and numbers pass through Html before they enter the markup, the
 * layer's in parts, the note's as a whole.
 */
#include "lab/report/atlas_hits.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "knapsack/shared_texts.h"
#include "lab/core/instance.h"

namespace {

// A crowded place names only so many of its selections.
constexpr std::size_t MostNamedSelections = 8;
// A density-shaded atlas, or one of the most visited selections, has a target for so many
// places at most: those of the optima and the most visited ones, so that the page stays small.
constexpr std::size_t MostDenseTargets = 400;

using TPositions = std::map<std::pair<std::int64_t, std::int64_t>, std::vector<int>>;

// The places worth a target of a density-shaded atlas or one of the most visited selections.
void KeepTargets(TPositions& byPosition, const TAtlasCloud& points) {
    // Up to 400 places stay as they are. The lists in the map hold indices into points, so both
    // must come from the same cloud.
    if (byPosition.size() <= MostDenseTargets) {
        return;
    }
    // What a place is ranked by: whether one of its selections is optimal, and the visits of all
    // of them together. The position is copied because it is the key by which the place is erased
    // later.
    struct TRank {
        bool Optimal;
        std::int64_t Visits;
        std::pair<std::int64_t, std::int64_t> Position;
    };
    std::vector<TRank> ranks;
    for (const auto& [position, keys] : byPosition) {
        TRank rank{false, 0, position};
        for (int key : keys) {
            rank.Optimal = rank.Optimal || points[static_cast<std::size_t>(key)].Optimal;
            rank.Visits += points[static_cast<std::size_t>(key)].Visits;
        }
        ranks.push_back(rank);
    }
    // An optimal place comes before any other whatever its visits, so it is the last to go. Ties
    // keep the map's order, by ascending weight and then value, so the same points give the same
    // targets again.
    std::stable_sort(ranks.begin(), ranks.end(), [](const TRank& a, const TRank& b) {
        return a.Optimal != b.Optimal ? a.Optimal : a.Visits > b.Visits;
    });
    // With 450 places, ranks 400 to 449 are erased. The map's own order is untouched, so the
    // circles are still written by ascending weight.
    for (std::size_t i = MostDenseTargets; i < ranks.size(); ++i) {
        byPosition.erase(ranks[i].Position);
    }
}

}  // namespace

// The atlas's hover layer: points that lie on each other share one target, which names all
// of their selections.
QString AtlasHits(const TAtlasFigure& figure, const TNumbers& numbers) {
    const TAtlasCloud& points = figure.Plot->Points();
    TPositions byPosition;
    // Here key is the index in the cloud, as Position expects it, not the point's Key, from which
    // ItemsOfKey reads the items.
    for (std::size_t key = 0; key < points.size(); ++key) {
        const TAtlasPoint& p = points[key];
        byPosition[{p.Weight, p.Value}].push_back(static_cast<int>(key));
    }
    if (figure.Plot->Style() != EAtlasStyle::Points) {
        KeepTargets(byPosition, points);
    }
    const int items = ItemsOf(*figure.Instance);
    const double radius = std::max(4.0, figure.Plot->RingRadius() - 1);
    // The words of every place translated and escaped once, and the items' names once, not at
    // every place: the escaped text of a place is that of its parts put together.
    const QString place =
        Html(QCoreApplication::translate("rucksack-lab", "Gewicht %1, Nutzen %2"));
    const QString tooHeavy = Html(QCoreApplication::translate(
        "rucksack-lab", "zu schwer für die Kapazität: der Algorithmus bewertet sie mit 0"));
    const QString nothing = Html(QCoreApplication::translate("rucksack-lab", "nichts eingepackt"));
    const QString visited = Html(QCoreApplication::translate("rucksack-lab", "%1: %2-mal besucht"));
    const QString optimal = Html(QCoreApplication::translate("rucksack-lab", " (optimal)"));
    const QString others =
        Html(QCoreApplication::translate("rucksack-lab", "und %1 weitere Auswahlen"));
    std::vector<QString> itemNames(static_cast<std::size_t>(items) + 1);
    for (int item = 1; item <= items; ++item) {
        itemNames[static_cast<std::size_t>(item)] = Html(ItemName(item));
    }
    const auto count = [&numbers](std::int64_t number) { return Html(numbers.Integer(number)); };
    const QString radiusText = QString::number(radius, 'f', 1);
    QString layer = QStringLiteral("<g class=\"hits\">");
    for (const auto& [position, keys] : byPosition) {
        QStringList lines;
        lines << place.arg(count(position.first), count(position.second));
        if (points[static_cast<std::size_t>(keys.front())].OverCapacity) {
            lines << tooHeavy;
        }
        // The most visited first; a crowded place names only a few.
        std::vector<int> shown = keys;
        // Equal visits keep the cloud's order, so the choice of the named ones does not vary
        // between runs.
        std::stable_sort(shown.begin(), shown.end(), [&points](int a, int b) {
            return points[static_cast<std::size_t>(a)].Visits >
                   points[static_cast<std::size_t>(b)].Visits;
        });
        // Eleven selections give more = 3 and eight named ones; up to eight give 0, and the resize
        // changes nothing. The sizes are unsigned, so the subtraction is done only beyond eight.
        const std::size_t more =
            shown.size() > MostNamedSelections ? shown.size() - MostNamedSelections : 0;
        shown.resize(shown.size() - more);
        for (int key : shown) {
            QStringList names;
            for (int item : ItemsOfKey(points[static_cast<std::size_t>(key)].Key, items)) {
                names << itemNames[static_cast<std::size_t>(item)];
            }
            const QString packed = names.isEmpty() ? nothing : names.join(QStringLiteral(", "));
            // Both values go in with one call of arg: a percent sign within the names is then not
            // taken for the second placeholder.
            QString line = visited.arg(packed, count(points[static_cast<std::size_t>(key)].Visits));
            if (points[static_cast<std::size_t>(key)].Optimal) {
                line += optimal;
            }
            lines << line;
        }
        if (more > 0) {
            lines << others.arg(count(static_cast<std::int64_t>(more)));
        }
        const QPointF centre = figure.Plot->Position(keys.front());
        // QString::number writes a decimal point whatever the locale, as SVG attributes need it.
        layer += QStringLiteral("<circle cx=\"") + QString::number(centre.x(), 'f', 2) +
                 QStringLiteral("\" cy=\"") + QString::number(centre.y(), 'f', 2) +
                 QStringLiteral("\" r=\"") + radiusText + QStringLiteral("\"><title>") +
                 lines.join(QLatin1Char('\n')) + QStringLiteral("</title></circle>");
    }
    layer += QStringLiteral("</g>");
    return layer;
}

QString AtlasNote(const TAtlasFigure& figure, const TNumbers& numbers) {
    if (figure.Plot->Style() != EAtlasStyle::MostVisited) {
        return QString();
    }
    const TVisitShare& share = figure.Share;
    // Without visits the share is 0 instead of a division by zero; 750 shown of 1000 give 0.75.
    const double held = share.AllVisits > 0 ? static_cast<double>(share.ShownVisits) /
                                                  static_cast<double>(share.AllVisits)
                                            : 0.0;
    const QString shown = numbers.Integer(static_cast<std::int64_t>(figure.Plot->Points().size()));
    const QString all = numbers.PowerOfTwo(ItemsOf(*figure.Instance));
    QStringList note;
    note << (share.Settings > 1
                 ? QCoreApplication::translate(
                       "rucksack-lab",
                       "Gezeigt sind die meistbesuchten Auswahlen, %1 von %2, die Besuche aller "
                       "Einstellungen auf dieser Tabelle zusammengezählt.")
                       .arg(shown, all)
                 : QCoreApplication::translate("rucksack-lab",
                                               "Gezeigt sind die meistbesuchten Auswahlen, %1 "
                                               "von %2.")
                       .arg(shown, all));
    // The exact counts are compared, not the rounded share: a share just below one must not read
    // as if nothing had been left out.
    note << (share.ShownVisits == share.AllVisits
                 ? QCoreApplication::translate(
                       "rucksack-lab",
                       "Sie halten alle %1 Besuche: Die Populationen enthielten keine andere "
                       "Auswahl.")
                       .arg(numbers.Integer(share.AllVisits))
                 : QCoreApplication::translate(
                       "rucksack-lab",
                       "Sie halten %1 aller Besuche (%2 von %3); die übrigen galten Auswahlen, "
                       "die das Bild nicht zeigt (visits.csv zählt je Einstellung die nicht "
                       "gelisteten in der Zeile „others“).")
                       .arg(numbers.Percent(held, 1), numbers.Integer(share.ShownVisits),
                            numbers.Integer(share.AllVisits)));
    // A single setting has no other lists to differ from, so this caveat needs several settings as
    // well as AnyOthers.
    if (share.Settings > 1 && share.AnyOthers) {
        note << QCoreApplication::translate(
                    "rucksack-lab",
                    "Jede Einstellung listet nur ihre eigenen %1 meistbesuchten Auswahlen: Wo "
                    "eine Einstellung eine gezeigte Auswahl nicht listet, zählen deren Besuche "
                    "dort unter „others“, nicht bei ihrem Punkt.")
                    .arg(numbers.Integer(static_cast<std::int64_t>(MostVisitedRows)));
    }
    return QStringLiteral("<p class=\"note\">%1</p>").arg(Html(note.join(QLatin1Char(' '))));
}

QString ItemName(int item) {
    // Numbers below 1 take this way too, so the table is read only at indices 0 to ItemCount - 1;
    // item 1 reads entry 0.
    if (item < 1 || item > ItemCount) {
        // Beyond the window's ten items, whose pictures have names.
        return QCoreApplication::translate("rucksack-lab", "Gegenstand %1").arg(item);
    }
    // The text returned is not escaped; AtlasHits does that with Html when it fills its names.
    return QCoreApplication::translate("rucksack-lab",
                                       ItemNames[static_cast<std::size_t>(item - 1)]);
}
