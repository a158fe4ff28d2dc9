/*
 * Holds the German explanations of the report's figures and picks the one that fits. A text
 * consists of a heading, paragraphs on what the figure shows, paragraphs on how to read it and,
 * for the atlas, a closing hint. QT_TRANSLATE_NOOP only marks a string and leaves it unchanged, so
 * the user of a text still has to translate it under "rucksack-lab" and to fill in %1. FigureText
 * chooses by the kind of figure, then by differing table sizes or by the atlas style.
 */
#include "lab/report/figure_texts.h"

#include <QtGlobal>

namespace {

// Texts that name the count of all selections hold it as %1 (1.024 for ten items); beside
// them, their words for tables of different sizes.

const char* const EffectsHeading =
    QT_TRANSLATE_NOOP("rucksack-lab", "Was bewirken die Parameter, und wie viel?");
// Both texts of the effects figure use this paragraph, so it must hold for equal and for differing
// table sizes. Its colours are those of GaColour and BarColour in effects_plot.cpp and have to
// change with them. For hit rates of 10, 20, 30, 40 and 50 % the dot stands at 30 % and the bar
// runs from 20 to 40 %.
const char* const EffectsWhat = QT_TRANSLATE_NOOP(
    "rucksack-lab",
    "Für jeden Parameter, den die Studie verändert, zeigt eine Zeile links die "
    "Trefferquote und rechts die Auswertungen je Treffer (ERT, logarithmisch), für jeden "
    "seiner Werte: Der blaue Punkt ist der Median über alle Einstellungen mit diesem Wert "
    "(über die Tabellen und alles andere, was die Studie verändert), der hellblaue Balken "
    "umfasst deren mittlere 50 %.");
// A hit rate rising from 20 to 40 % while the ERT falls from 5000 to 4000 speaks for the larger
// value; if the ERT rose to 9000, the extra hits would be bought with more work. The hollow dot is
// the white one DrawRow paints for an infinite median.
const char* const EffectsHow = QT_TRANSLATE_NOOP(
    "rucksack-lab",
    "Steigt links der Punkt mit dem Parameter, ohne dass er rechts steigt, lohnt der "
    "größere Wert. Liegt die Raute links über dem Punkt oder rechts darunter, wäre Raten "
    "besser gewesen; liegt der Punkt rechts über der gepunkteten Linie, wäre "
    "Durchprobieren billiger gewesen. Ein hohler Punkt am oberen Rand: im Median kein "
    "Treffer. Jede Einstellung steht in der Tabelle unten.");

// For tables of one size. Only the second paragraph holds %1, the shared first one does not.
const TFigureText EffectsText{
    EffectsHeading,
    {EffectsWhat,
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Die orangerote Raute und ihr hellroter Balken zeigen dasselbe für blindes Raten mit "
         "ebenso vielen Auswertungen; rechts ist das die mittlere Zahl der Versuche bis zur "
         "ersten optimalen Auswahl. Die gepunktete Linie bei %1 ist der Aufwand, alle "
         "Auswahlen durchzuprobieren; das findet das Optimum immer.")},
    {EffectsHow}};

// For tables of several sizes, where the plot draws a line at each value in place of one across
// the panel. No single count fits them all, so there is no %1 to fill.
const TFigureText EffectsTextOfSizes{
    EffectsHeading,
    {EffectsWhat,
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Die orangerote Raute und ihr hellroter Balken zeigen dasselbe für blindes Raten mit "
         "ebenso vielen Auswertungen; rechts ist das die mittlere Zahl der Versuche bis zur "
         "ersten optimalen Auswahl. Die gepunktete Linie über jedem Wert ist der Aufwand, alle "
         "2^n Auswahlen einer Tabelle von n Gegenständen durchzuprobieren, im Median über "
         "seine Einstellungen; das findet das Optimum immer.")},
    {EffectsHow}};

// Fits every study, as it names no count of selections. The claim about half the runs rests on the
// median: with 20 runs it is the mean of the 10th and 11th value, and since none can exceed the
// optimum, both must equal it, so at least 11 runs have found it. The last sentence holds only
// while the algorithm does not carry its best individual over; if it did, the dashed line could
// not rise above the solid one.
const TFigureText ConvergenceText{
    QT_TRANSLATE_NOOP("rucksack-lab", "Kommt die Population dem Optimum näher?"),
    {QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Jede Tafel zeigt eine Tabelle (oder Einstellungen, die sich nur in der Größe der "
         "Generation oder einer Rate unterscheiden), jede Kurve darin eine Einstellung: den "
         "Nutzen des besten bis dahin gefundenen Individuums als Median über alle Läufe, die "
         "Fläche in ihrer Farbe umfasst die mittleren 50 % der Läufe. Die gepunktete Linie ist "
         "das Optimum."),
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Zeigt eine Tafel nur eine Einstellung, ist die durchgezogene Linie der Nutzen des "
         "besten Individuums der jeweiligen Generation, die gestrichelte der des besten bis "
         "dahin gefundenen; die dunklere Fläche umfasst die mittleren 50 % der Läufe, die "
         "hellere die mittleren 80 %."),
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Die Kurven beginnen bei Generation 0, der Population direkt nach dem Erzeugen.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Erreicht eine Kurve des bisher Besten die gepunktete Linie, haben mindestens die "
        "Hälfte der Läufe ihrer Einstellung das Optimum gefunden. Liegt in einer Tafel einer "
        "Einstellung die gestrichelte Linie über der durchgezogenen, hatte die Population "
        "schon einmal ein besseres Individuum und hat es wieder verloren: Das beste Individuum "
        "wird nicht in die nächste Generation übernommen.")}};

const char* const EcdfHeading =
    QT_TRANSLATE_NOOP("rucksack-lab", "Wie viel Aufwand kostet das Optimum?");
// Shared by both texts of this figure. The effort includes the first generation: 50 individuals
// over generations 0 to 19 make 50 * 20 = 1000 evaluations. If 30 of 100 runs reach the optimum,
// the curve climbs to 30 % and ends there.
const char* const EcdfWhat = QT_TRANSLATE_NOOP(
    "rucksack-lab",
    "Jede Kurve zeigt für eine Einstellung, welcher Anteil aller Läufe das Optimum "
    "schon erreicht hat, abhängig davon, wie viele Individuen bis dahin ausgewertet "
    "wurden: Größe der Generation mal Zahl der Generationen, die erste mitgezählt. So "
    "lassen sich große und kleine Populationen mit gleichem Aufwand vergleichen. Jede "
    "Kurve endet bei der Trefferquote ihrer Einstellung.");

// %1 occurs in the second paragraph and again in the reading advice, so it has to be filled in
// both lists.
const TFigureText EcdfText{
    EcdfHeading,
    {EcdfWhat,
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen "
         "zufällig gezogenen Auswahlen mindestens eine optimale zu treffen. Die senkrechte "
         "Linie bei %1 markiert den Aufwand, alle Auswahlen durchzuprobieren; das "
         "findet das Optimum immer.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer "
        "findet der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden "
        "Ratens, wäre Raten besser gewesen; liegt der Aufwand rechts der Linie bei %1, "
        "wäre Durchprobieren billiger gewesen. Die waagerechte Achse ist logarithmisch.")}};

// Each panel has its own table here, and with it its own guessing curve and its own line at 2^n.
// The wording therefore says which panel is meant and holds no %1.
const TFigureText EcdfTextOfSizes{
    EcdfHeading,
    {EcdfWhat,
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen "
         "zufällig gezogenen Auswahlen einer Tafel mindestens eine optimale zu treffen. Die "
         "senkrechte Linie bei 2^n markiert den Aufwand, alle Auswahlen einer Tabelle von n "
         "Gegenständen durchzuprobieren; das findet das Optimum immer. Jede Tafel zeigt eine "
         "Tabelle.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer "
        "findet der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden "
        "Ratens ihrer Tafel, wäre Raten besser gewesen; liegt der Aufwand rechts der "
        "senkrechten Linie ihrer Tafel, wäre Durchprobieren billiger gewesen. Die waagerechte "
        "Achse ist logarithmisch.")}};

// Names no table size and so fits every study. More runs narrow the interval: at a rate of 50 %
// Wilson's formula gives about 24 to 76 % for 10 runs and about 40 to 60 % for 100.
const TFigureText HitRateText{
    QT_TRANSLATE_NOOP("rucksack-lab", "Wie oft wird das Optimum gefunden?"),
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Der Punkt zeigt für jede Einstellung den Anteil der Läufe, die das Optimum "
        "irgendwann erreicht haben; die Striche daneben das 95-%-Intervall nach Wilson. "
        "Die Raute ist die Chance des blinden Ratens mit gleich vielen Auswertungen.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Das Intervall sagt, wo die wahre Trefferquote mit großer Sicherheit liegt. "
        "Überlappen sich die Intervalle zweier Einstellungen nicht, ist ihr Unterschied "
        "kaum Zufall. Mehr Läufe machen die Intervalle enger.")}};

// One text for two charts, evaluations above and seconds below. The mean of 2^n / k tries is that
// of independent draws that may repeat: 1024 / 4 = 256. Limits stand here as fixed words, such as
// the 2^24 = 16,777,216 measured selections and the 40 items of meeting in the middle, with two
// halves of 2^20 = 1,048,576 selections; whoever changes a limit has to change this text too.
// Doubling with each item means that ten more items cost 1024 times the work.
const TFigureText WallText{
    QT_TRANSLATE_NOOP("rucksack-lab", "Warum nicht alles ausprobieren?"),
    {QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Oben steht für jede Tabellengröße n, wie viele Auswahlen bis zum Optimum ausgewertet "
         "werden: alle 2^n durchzuprobieren findet es sicher; blindes Raten braucht im Mittel "
         "2^n / k Versuche, wenn k Auswahlen optimal sind; für jede Einstellung des genetischen "
         "Algorithmus steht der erwartete Aufwand (ERT). Hat keiner ihrer Läufe das Optimum "
         "erreicht, steht dort ein offener Ring am oberen Rand: kein Treffer. Die senkrechte "
         "Achse ist logarithmisch, jede Marke das Zehnfache der vorigen."),
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Unten stehen Sekunden auf dem Rechner, auf dem die Studie lief: das Durchprobieren "
         "aller Auswahlen, gemessen bis 2^24 Auswahlen und darüber aus der gemessenen "
         "Geschwindigkeit hochgerechnet (gestrichelt), und die dynamische Programmierung, die "
         "das Optimum exakt berechnet. Die Zeiten stehen in meta.json und sind bei jeder "
         "Messung etwas anders.")},
    {QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Wo die Linie einer Einstellung unter die gestrichelte des Ratens sinkt, beginnt der "
         "genetische Algorithmus das Raten zu schlagen; die gepunktete senkrechte Linie "
         "markiert die erste solche Größe. Das Durchprobieren verdoppelt seinen Aufwand mit "
         "jedem weiteren Gegenstand: Bei 50 Gegenständen wären es Jahre."),
     QT_TRANSLATE_NOOP(
         "rucksack-lab",
         "Die dynamische Programmierung gewinnt auf diesen Tabellen trotzdem: Ihre Arbeit "
         "wächst mit n mal der Kapazität, nicht mit 2^n, und bei kleinen Gewichten ist diese "
         "Tabelle klein. Bei großen Gewichten (etwa gen:uncorrelated:40:10000000:50) wird sie "
         "zu groß für den Speicher; dann bleiben nur das Treffen in der Mitte, das zwei Hälften "
         "zu je 2^(n/2) Auswahlen vergleicht und bis 40 Gegenstände reicht, oder eben der "
         "genetische Algorithmus, der das Optimum nicht garantiert.")}};

// Written for tables of ten items alone: 1.024 is 2^10 with the German thousands point and is part
// of the text, not a %1. To the right of the dashed line height and rating differ, which the text
// has to explain: a selection is plotted at its true value but rated 0. The last string is a hint
// that the texts of the other kinds leave out.
const TFigureText AtlasText{
    QT_TRANSLATE_NOOP("rucksack-lab", "Wo sucht der Algorithmus?"),
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Jeder Punkt ist eine der 1.024 möglichen Auswahlen der zehn Gegenstände, nach "
        "ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht). Rechts der "
        "gestrichelten Linie ist die Auswahl zu schwer für die Kapazität: Sie steht bei ihrem "
        "wahren Nutzen als grauer Ring, doch der Algorithmus bewertet sie mit 0. Orangerote "
        "Ringe markieren die optimalen Auswahlen. Je dunkler das Blau (oder das Grau) und je "
        "größer ein Punkt, desto öfter war ein Individuum der Studie genau diese Auswahl; "
        "hellgraue Punkte wurden nie besucht.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Punkte fern "
        "davon zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf einen Punkt, um "
        "seine Gegenstände zu sehen.")},
    QT_TRANSLATE_NOOP("rucksack-lab", "Zeigen Sie auf einen Punkt des Bildes.")};

// Here colour belongs to a field, not to one selection, so a blue field can hold selections that
// were never visited. Grey has two meanings the text must keep apart: visits in overweight fields,
// and the number of selections in unvisited ones.
const TFigureText DenseAtlasText{
    QT_TRANSLATE_NOOP("rucksack-lab", "Wo sucht der Algorithmus?"),
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Jede der %1 möglichen Auswahlen der Tabelle liegt bei ihrem Gesamtgewicht "
        "(waagerecht) und ihrem Gesamtnutzen (senkrecht); so viele Punkte lägen aufeinander, "
        "darum fasst das Bild sie in kleine Felder zusammen. Ein Feld ist blau, je dunkler, "
        "desto öfter war ein Individuum der Studie eine seiner Auswahlen; rechts der "
        "gestrichelten Linie sind die Auswahlen zu schwer für die Kapazität, der Algorithmus "
        "bewertet sie mit 0, und ihre besuchten Felder sind grau nach Besuchen. Nie besuchte "
        "Felder sind hellgrau bis grau, dunkler, je mehr Auswahlen darin liegen. Orangerote "
        "Ringe markieren die optimalen Auswahlen.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Felder fern davon "
        "zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf ein Optimum oder eine viel "
        "besuchte Stelle, um ihre Gegenstände zu sehen; die Gegenstände nach den zehn des "
        "Fensters heißen Gegenstand 11, Gegenstand 12 und so fort.")},
    QT_TRANSLATE_NOOP("rucksack-lab", "Zeigen Sie auf einen Punkt des Bildes.")};

// With only the most visited selections shown, the optimum may be absent from the picture, so its
// value gets a line of its own. An overweight selection can lie on or above that line without an
// orange-red ring. %1 is the count of the whole table, not of the points shown.
const TFigureText MostVisitedAtlasText{
    QT_TRANSLATE_NOOP("rucksack-lab", "Wo sucht der Algorithmus?"),
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Von den %1 Auswahlen der Tabelle zeigt das Bild nur die, die die Populationen der "
        "Studie am häufigsten enthielten, jede als Punkt bei ihrem Gesamtgewicht (waagerecht) "
        "und ihrem Gesamtnutzen (senkrecht). Je dunkler das Blau und "
        "je größer ein Punkt, desto öfter war ein Individuum genau diese Auswahl. Rechts der "
        "schwarzen gestrichelten Linie, auf hellgrauem Grund, ist eine Auswahl zu schwer für die "
        "Kapazität: Sie steht bei ihrem wahren Nutzen als grauer Ring, dunkler für mehr Besuche, "
        "doch der Algorithmus bewertet sie mit 0. Die orangerote gepunktete Linie ist der Nutzen "
        "des Optimums; orangerote Ringe markieren gezeigte Auswahlen, die ihn innerhalb der "
        "Kapazität erreichen.")},
    {QT_TRANSLATE_NOOP(
        "rucksack-lab",
        "Je näher die dunklen Punkte links der Kapazität an die orangerote Linie heranreichen, "
        "desto näher kam die Suche dem Optimum; steht kein Ring auf der Linie, ist keine der "
        "gezeigten Auswahlen optimal. Zeigen Sie auf ein Optimum oder eine viel besuchte Stelle, "
        "um ihre Gegenstände zu sehen; die Gegenstände nach den zehn des Fensters heißen "
        "Gegenstand 11, Gegenstand 12 und so fort.")},
    QT_TRANSLATE_NOOP("rucksack-lab", "Zeigen Sie auf einen Punkt des Bildes.")};

}  // namespace

// Returns a reference to one of the constants above, which live until the program ends.
// sizesDiffer counts only for Effects and Ecdf, and atlas only for Atlas; for the other kinds they
// are ignored.
const TFigureText& FigureText(EFigureKind kind, bool sizesDiffer, EAtlasStyle atlas) {
    switch (kind) {
        case EFigureKind::Effects:
            return sizesDiffer ? EffectsTextOfSizes : EffectsText;
        case EFigureKind::Convergence:
            return ConvergenceText;
        case EFigureKind::Ecdf:
            return sizesDiffer ? EcdfTextOfSizes : EcdfText;
        case EFigureKind::HitRate:
            return HitRateText;
        case EFigureKind::Wall:
            return WallText;
        case EFigureKind::Atlas:
            break;
    }
    // Reached through the break of Atlas. Neither switch has a default branch, so a compiler can
    // warn about an enumerator without a case; a new kind without one would end up here and get an
    // atlas text.
    switch (atlas) {
        case EAtlasStyle::Dense:
            return DenseAtlasText;
        case EAtlasStyle::MostVisited:
            return MostVisitedAtlasText;
        case EAtlasStyle::Points:
            break;
    }
    // Serves Points, and any style that has no case above.
    return AtlasText;
}
