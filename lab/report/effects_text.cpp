/*
 * Turns a study into two HTML paragraphs of sentences. AnswerHtml picks the best setting, adds a
 * sentence for each ordered parameter from the medians in effects, and closes with how many
 * settings lose to guessing and to trying every selection. The effects must come from the same
 * study, since the counts are taken from the study directly.
 */
#include "lab/report/effects_text.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

#include "lab/report/report_plots.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("rucksack-lab", text);
}

// The setting with the highest hit rate, at equal rates the one with the least work per hit.
const TSettingResults* BestSetting(const TStudy& study) {
    const TSettingResults* best = nullptr;
    for (const TSettingResults& results : study.Settings) {
        const TSummaryFigures& s = results.Summary;
        if (s.Runs == 0) {
            continue;
        }
        if (best == nullptr || s.HitRate > best->Summary.HitRate ||
            (s.HitRate == best->Summary.HitRate &&
             s.ErtEvaluations < best->Summary.ErtEvaluations)) {
            best = &results;
        }
    }
    return best;
}

QString Ert(double value, const TNumbers& numbers) {
    return std::isinf(value)
               ? QCoreApplication::translate("rucksack-lab", "unendlich viele (kein Treffer)")
               : numbers.Decimal(value, 0);
}

QString EffectSentence(const TEffect& effect, const TNumbers& numbers) {
    // Needs at least one value. Only the ends are compared: for 10, 20 and 50 the sentence speaks
    // of 10 and 50, which tells something only on an axis with an order.
    const TEffectValue& first = effect.Values.front();
    const TEffectValue& last = effect.Values.back();
    // One arg call fills all seven places in a single pass, so a mark such as %2 inside a label is
    // not taken for a place.
    return QCoreApplication::translate(
               "rucksack-lab",
               "%1 von %2 bis %3: Die Trefferquote ändert sich im Median über die übrigen "
               "Einstellungen von %4 auf %5, der Aufwand je Treffer (ERT) von %6 auf %7 "
               "Auswertungen.")
        .arg(Tr(effect.Axis->Name), first.Label, last.Label,
             numbers.Percent(first.HitRate.Median, 0), numbers.Percent(last.HitRate.Median, 0),
             Ert(first.Ert.Median, numbers), Ert(last.Ert.Median, numbers));
}

}  // namespace

std::size_t SettingsGuessingBeats(const TStudy& study) {
    std::size_t beaten = 0;
    for (const TSettingResults& results : study.Settings) {
        const TSummaryFigures& s = results.Summary;
        // Guessing has to exceed the upper end of the interval, not just the rate: with a rate of
        // 0.25 and an upper end of 0.35, a chance of 0.30 does not count and one of 0.40 does.
        if (s.Runs > 0 && s.BlindGuessChance > s.HitRateHigh) {
            ++beaten;
        }
    }
    return beaten;
}

QString AnswerHtml(const TStudy& study, const std::vector<TEffect>& effects,
                   const TNumbers& numbers, TLanguage language) {
    const TSettingResults* best = BestSetting(study);
    if (best == nullptr) {
        return QString();
    }
    QStringList sentences;
    const TSummaryFigures& b = best->Summary;
    // The best setting has the highest hit rate, so no hits here means none in the whole study.
    if (b.Hits == 0) {
        sentences << QCoreApplication::translate(
            "rucksack-lab", "In keinem Lauf fand der Algorithmus das Optimum.");
    } else if (study.Settings.size() == 1) {
        sentences << QCoreApplication::translate(
                         "rucksack-lab",
                         "Der Algorithmus fand das Optimum in %1 der Läufe, mit %2 Auswertungen "
                         "je Treffer (ERT).")
                         .arg(numbers.Percent(b.HitRate, 0), Ert(b.ErtEvaluations, numbers));
    } else {
        sentences << QCoreApplication::translate(
                         "rucksack-lab",
                         "Am häufigsten fand der Algorithmus das Optimum mit %1: in %2 der "
                         "Läufe, mit %3 Auswertungen je Treffer (ERT).")
                         .arg(TSettingNames(study, language).Of(best->Setting),
                              numbers.Percent(b.HitRate, 0), Ert(b.ErtEvaluations, numbers));
    }
    for (const TEffect& effect : effects) {
        // EffectSentence reads the front and the back of the list, so this test also keeps it from
        // an empty one.
        if (effect.Values.size() > 1 && effect.Axis->Ordered) {
            sentences << EffectSentence(effect, numbers);
        }
    }
    const auto settings = static_cast<std::int64_t>(study.Settings.size());
    std::int64_t costlier = 0;
    for (const TSettingResults& results : study.Settings) {
        // Each setting is measured against its own table. With ten items 1500 evaluations per hit
        // count as costlier and 1024 do not; an infinite ERT exceeds every 2^n and counts.
        costlier +=
            results.Summary.ErtEvaluations > AllSelectionsOf(*study.InstanceOf(results.Setting))
                ? 1
                : 0;
    }
    QStringList guessing;
    guessing << QCoreApplication::translate(
                    "rucksack-lab",
                    "Blindes Raten mit ebenso vielen Auswertungen schlägt den Algorithmus in %1 "
                    "von %2: Dort liegt seine Chance über dem oberen Ende des 95-%-Intervalls "
                    "der Trefferquote.")
                    .arg(numbers.Integer(static_cast<std::int64_t>(SettingsGuessingBeats(study))),
                         numbers.Counted(settings,
                                         QT_TRANSLATE_NOOP("rucksack-lab", "%1 Einstellung"),
                                         QT_TRANSLATE_NOOP("rucksack-lab", "%1 Einstellungen")));
    const QString ofSettings =
        numbers.Counted(settings, QT_TRANSLATE_NOOP("rucksack-lab", "%1 Einstellung"),
                        QT_TRANSLATE_NOOP("rucksack-lab", "%1 Einstellungen"));
    // Without a common size there is no single number to name, so the other wording speaks of 2^n;
    // costlier holds for both.
    if (const std::optional<int> items = study.CommonItems()) {
        guessing << QCoreApplication::translate(
                        "rucksack-lab",
                        "Alle %1 Auswahlen durchzuprobieren findet das Optimum immer, mit %1 "
                        "Auswertungen; mehr Auswertungen je Treffer braucht der Algorithmus in "
                        "%2 von %3.")
                        .arg(numbers.PowerOfTwo(*items), numbers.Integer(costlier), ofSettings);
    } else {
        guessing << QCoreApplication::translate(
                        "rucksack-lab",
                        "Alle 2^n Auswahlen einer Tabelle von n Gegenständen durchzuprobieren "
                        "findet das Optimum immer, mit 2^n Auswertungen; mehr Auswertungen je "
                        "Treffer als das braucht der Algorithmus in %1 von %2.")
                        .arg(numbers.Integer(costlier), ofSettings);
    }
    // Html gets the finished sentences, names and labels included. Both paragraphs go in through
    // one arg call, so a %2 within the first would not be replaced.
    return QStringLiteral("<p class=\"answer\">%1</p>\n<p class=\"headline\">%2</p>\n")
        .arg(Html(sentences.join(QLatin1Char(' '))), Html(guessing.join(QLatin1Char(' '))));
}
