<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>rucksack-lab</name>
    <message>
        <source>nie besucht</source>
        <translation>never visited</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>%1 or more</translation>
    </message>
    <message>
        <source>%1-mal besucht</source>
        <translation>visited %1 times</translation>
    </message>
    <message>
        <source>optimale Auswahl</source>
        <translation>optimal selection</translation>
    </message>
    <message>
        <source>Kapazität</source>
        <translation>capacity</translation>
    </message>
    <message>
        <source>Gewicht der Auswahl</source>
        <translation>weight of the selection</translation>
    </message>
    <message>
        <source>Nutzen der Auswahl</source>
        <translation>value of the selection</translation>
    </message>
    <message>
        <source>Kapazität %1</source>
        <translation>capacity %1</translation>
    </message>
    <message>
        <source>Bestes Individuum über die Generationen</source>
        <translation>Best individual over the generations</translation>
    </message>
    <message>
        <source>Bestes der Population (Median)</source>
        <translation>best of the population (median)</translation>
    </message>
    <message>
        <source>bisher Bestes (Median)</source>
        <translation>best so far (median)</translation>
    </message>
    <message>
        <source>mittlere 50 % der Läufe</source>
        <translation>middle 50% of the runs</translation>
    </message>
    <message>
        <source>mittlere 80 % der Läufe</source>
        <translation>middle 80% of the runs</translation>
    </message>
    <message>
        <source>Optimum (Backtracking)</source>
        <translation>optimum (backtracking)</translation>
    </message>
    <message>
        <source>Generation</source>
        <translation>generation</translation>
    </message>
    <message>
        <source>Nutzen</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Zeile %1: Anführungszeichen nicht geschlossen</source>
        <translation>line %1: quotation mark not closed</translation>
    </message>
    <message>
        <source>die Datei fehlt oder lässt sich nicht lesen</source>
        <translation>the file is missing or cannot be read</translation>
    </message>
    <message>
        <source>die Kopfzeile fehlt</source>
        <translation>the header line is missing</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>die Spalte „%1“ fehlt</source>
        <translation>the column &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>„%1“ in der Spalte „%2“ ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; in the column &quot;%2&quot; is not a whole number</translation>
    </message>
    <message>
        <source>„%1“ in der Spalte „%2“ ist keine Zahl</source>
        <translation>&quot;%1&quot; in the column &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 Felder statt %2 wie in der Kopfzeile</source>
        <translation>%1 fields instead of %2 as in the header line</translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht zu Ende lesen</source>
        <translation>the file cannot be read to its end</translation>
    </message>
    <message>
        <source>Wie schnell das Optimum gefunden wird</source>
        <translation>How fast the optimum is found</translation>
    </message>
    <message>
        <source>alle 1.024 Auswahlen probiert</source>
        <translation>all 1,024 selections tried</translation>
    </message>
    <message>
        <source>ausgewertete Individuen: Größe × (Generation + 1)</source>
        <translation>evaluated individuals: size × (generation + 1)</translation>
    </message>
    <message>
        <source>Anteil der Läufe am Optimum</source>
        <translation>share of runs at the optimum</translation>
    </message>
    <message>
        <source>Trefferquote je Einstellung</source>
        <translation>Hit rate by setting</translation>
    </message>
    <message>
        <source>95-%-Intervall (Wilson)</source>
        <translation>95% interval (Wilson)</translation>
    </message>
    <message>
        <source>blindes Raten mit gleich vielen Auswertungen</source>
        <translation>blind guessing with as many evaluations</translation>
    </message>
    <message>
        <source>Anteil der Läufe</source>
        <translation>share of runs</translation>
    </message>
    <message>
        <source>%1 (%2 bis %3)</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>Gewicht %1, Nutzen %2</source>
        <translation>weight %1, value %2</translation>
    </message>
    <message>
        <source>nichts eingepackt</source>
        <translation>nothing packed</translation>
    </message>
    <message>
        <source>%1: %2-mal besucht</source>
        <translation>%1: visited %2 times</translation>
    </message>
    <message>
        <source> (optimal)</source>
        <translation> (optimal)</translation>
    </message>
    <message>
        <source>Als Bild: %1 oder %2</source>
        <translation>As a picture: %1 or %2</translation>
    </message>
    <message>
        <source>Was zu sehen ist</source>
        <translation>What it shows</translation>
    </message>
    <message>
        <source>Wie man es liest</source>
        <translation>How to read it</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Kapazitäten</source>
        <translation>Capacities</translation>
    </message>
    <message>
        <source>Größen der Generation</source>
        <translation>Population sizes</translation>
    </message>
    <message>
        <source>Mutationsraten</source>
        <translation>Mutation rates</translation>
    </message>
    <message>
        <source>Kreuzungsraten</source>
        <translation>Crossover rates</translation>
    </message>
    <message>
        <source>Läufe je Einstellung</source>
        <translation>Runs per setting</translation>
    </message>
    <message>
        <source>Generationen je Lauf</source>
        <translation>Generations per run</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>%1 (Lauf r beginnt beim Zufallszustand %1, um r × 2^20 Schritte weitergerückt: in jeder Einstellung derselbe Start)</source>
        <translation>%1 (run r starts from the random state %1 advanced by r × 2^20 steps: the same start in every setting)</translation>
    </message>
    <message>
        <source>Die Studie</source>
        <translation>The study</translation>
    </message>
    <message>
        <source>Dieser Befehl hat sie erzeugt:</source>
        <translation>This command made it:</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Mutationsrate</source>
        <translation>Mutation rate</translation>
    </message>
    <message>
        <source>Kreuzungsrate</source>
        <translation>Crossover rate</translation>
    </message>
    <message>
        <source>Läufe</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Treffer</source>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Trefferquote (95-%-Intervall)</source>
        <translation>Hit rate (95% interval)</translation>
    </message>
    <message>
        <source>Generationen bis zum Optimum: Median (Quartile)</source>
        <translation>Generations to the optimum: median (quartiles)</translation>
    </message>
    <message>
        <source>Auswertungen je Treffer (ERT)</source>
        <translation>Evaluations per hit (ERT)</translation>
    </message>
    <message>
        <source>mittlere Lücke zum Optimum</source>
        <translation>Mean gap to the optimum</translation>
    </message>
    <message>
        <source>blindes Raten</source>
        <translation>Blind guessing</translation>
    </message>
    <message>
        <source>Ergebnisse je Einstellung</source>
        <translation>Results by setting</translation>
    </message>
    <message>
        <source>kein Treffer</source>
        <translation>no hit</translation>
    </message>
    <message>
        <source>Ein Treffer ist ein Lauf, dessen Population irgendwann ein Individuum mit dem optimalen Nutzen enthält. Das Intervall ist das 95-%-Intervall nach Wilson. ERT (expected running time) zählt alle ausgewerteten Individuen aller Läufe, gescheiterte mit ihrem ganzen Aufwand, und teilt durch die Zahl der Treffer. Die mittlere Lücke ist der Abstand des besten gefundenen Nutzens zum Optimum, relativ zum Optimum. Blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen eine optimale zu treffen. Quantile nach der linearen Regel (Typ 7, wie R und numpy).</source>
        <translation>A hit is a run whose population at some point holds an individual with the optimal value. The interval is the Wilson 95% interval. ERT (expected running time) counts all evaluated individuals of all runs, failed ones with their whole budget, and divides by the number of hits. The mean gap is the distance of the best value found from the optimum, relative to the optimum. Blind guessing: the chance of hitting an optimal selection with as many selections drawn at random. Quantiles by the linear rule (type 7, as in R and numpy).</translation>
    </message>
    <message>
        <source>ein Lauf je Zeile</source>
        <translation>one run per line</translation>
    </message>
    <message>
        <source>dieselben Läufe als JSON Lines</source>
        <translation>the same runs as JSON Lines</translation>
    </message>
    <message>
        <source>je Einstellung und Generation</source>
        <translation>by setting and generation</translation>
    </message>
    <message>
        <source>je Einstellung, wie die Tabelle oben</source>
        <translation>by setting, as the table above</translation>
    </message>
    <message>
        <source>wie oft jede Auswahl vorkam</source>
        <translation>how often each selection occurred</translation>
    </message>
    <message>
        <source>die Tabellen mit allen Auswahlen und Optima</source>
        <translation>the tables with all selections and optima</translation>
    </message>
    <message>
        <source>Programm, Befehl, Startwert, Zeit</source>
        <translation>program, command, seed, time</translation>
    </message>
    <message>
        <source>Die Daten</source>
        <translation>The data</translation>
    </message>
    <message>
        <source>Alle Dateien haben eine Kopfzeile und Zahlen mit Dezimalpunkt; Tabellenkalkulationen, R und pandas lesen sie ohne Hilfe.</source>
        <translation>All files have a header line and numbers with a decimal point; spreadsheets, R and pandas read them without help.</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Wie oft und wie schnell findet der genetische Algorithmus das wahre Optimum? Diese Studie hat %1 Einstellungen mit zusammen %2 Läufen über je %3 Generationen gerechnet und jedes Ergebnis mit dem Optimum verglichen, das das Backtracking findet.</source>
        <translation>How often and how fast does the genetic algorithm find the true optimum? This study ran %1 settings with %2 runs in all, over %3 generations each, and compared every result with the optimum that the backtracking search finds.</translation>
    </message>
    <message>
        <source>Das Optimum erreichten %1 der Läufe; blindes Raten mit ebenso vielen Auswertungen hätte es mit einer Chance von %2 gefunden.</source>
        <translation>%1 of the runs reached the optimum; blind guessing with as many evaluations would have found it with a chance of %2.</translation>
    </message>
    <message>
        <source>Gezeigt sind die ersten %1 von %2; die Dateien enthalten alle.</source>
        <translation>Shown are the first %1 of %2; the files hold them all.</translation>
    </message>
    <message>
        <source>Die Studie begann %1.</source>
        <translation>The study began %1.</translation>
    </message>
    <message>
        <source>Sie dauerte %1 s.</source>
        <translation>It took %1 s.</translation>
    </message>
    <message>
        <source>Buch</source>
        <translation>book</translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation>bottle</translation>
    </message>
    <message>
        <source>Füller</source>
        <translation>fountain pen</translation>
    </message>
    <message>
        <source>Geldscheine</source>
        <translation>banknotes</translation>
    </message>
    <message>
        <source>Grill</source>
        <translation>grill</translation>
    </message>
    <message>
        <source>Spielkarten</source>
        <translation>playing cards</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>laptop</translation>
    </message>
    <message>
        <source>Messer</source>
        <translation>knife</translation>
    </message>
    <message>
        <source>Schere</source>
        <translation>scissors</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>telephone</translation>
    </message>
    <message>
        <source>Rucksack-Labor: Bericht einer Studie</source>
        <translation>Rucksack Lab: report of a study</translation>
    </message>
    <message>
        <source>Für jede Einstellung zeigt die durchgezogene Linie den Nutzen des besten Individuums der jeweiligen Generation, die gestrichelte den besten bis dahin gefundenen, beide als Median über alle Läufe. Die dunklere Fläche umfasst die mittleren 50 % der Läufe, die hellere die mittleren 80 %. Die gepunktete Linie ist das Optimum.</source>
        <translation>For every setting, the solid line shows the value of the best individual of each generation, the dashed line the best found up to then, both as the median over all runs. The darker band holds the middle 50% of the runs, the lighter one the middle 80%. The dotted line is the optimum.</translation>
    </message>
    <message>
        <source>Die Kurven beginnen bei Generation 0, der Population direkt nach dem Erzeugen.</source>
        <translation>The curves begin at generation 0, the population right after it was made.</translation>
    </message>
    <message>
        <source>Liegt die gestrichelte Linie über der durchgezogenen, hatte die Population schon einmal ein besseres Individuum und hat es wieder verloren: Das beste Individuum wird nicht in die nächste Generation übernommen. Erreicht die gestrichelte Linie die gepunktete, haben mindestens die Hälfte der Läufe das Optimum gefunden.</source>
        <translation>Where the dashed line lies above the solid one, the population once had a better individual and lost it again: the best individual is not carried over into the next generation. Where the dashed line reaches the dotted one, at least half of the runs have found the optimum.</translation>
    </message>
    <message>
        <source>Jede Kurve zeigt für eine Einstellung, welcher Anteil aller Läufe das Optimum schon erreicht hat, abhängig davon, wie viele Individuen bis dahin ausgewertet wurden: Größe der Generation mal Zahl der Generationen, die erste mitgezählt. So lassen sich große und kleine Populationen mit gleichem Aufwand vergleichen. Jede Kurve endet bei der Trefferquote ihrer Einstellung.</source>
        <translation>Each curve shows for one setting which share of all runs has reached the optimum, against how many individuals were evaluated up to then: the population size times the number of generations, the first one counted. So large and small populations can be compared at the same cost. Each curve ends at the hit rate of its setting.</translation>
    </message>
    <message>
        <source>Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen mindestens eine optimale zu treffen. Die senkrechte Linie bei 1.024 markiert den Aufwand, alle Auswahlen durchzuprobieren; das findet das Optimum immer.</source>
        <translation>The black dashed curve is blind guessing: the chance of hitting at least one optimal selection with as many selections drawn at random. The vertical line at 1,024 marks the cost of trying every selection, which always finds the optimum.</translation>
    </message>
    <message>
        <source>Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer findet der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden Ratens, wäre Raten besser gewesen; liegt der Aufwand rechts der Linie bei 1.024, wäre Durchprobieren billiger gewesen. Die waagerechte Achse ist logarithmisch.</source>
        <translation>The further left and higher a curve runs, the faster and more surely the algorithm finds the optimum. Where it lies below the blind-guessing curve, guessing would have done better; where the cost lies right of the line at 1,024, trying every selection would have been cheaper. The horizontal axis is logarithmic.</translation>
    </message>
    <message>
        <source>Der Punkt zeigt für jede Einstellung den Anteil der Läufe, die das Optimum irgendwann erreicht haben; die Striche daneben das 95-%-Intervall nach Wilson. Die Raute ist die Chance des blinden Ratens mit gleich vielen Auswertungen.</source>
        <translation>The dot shows for every setting the share of runs that reached the optimum at some point; the whiskers beside it the Wilson 95% interval. The diamond is the chance of blind guessing with as many evaluations.</translation>
    </message>
    <message>
        <source>Das Intervall sagt, wo die wahre Trefferquote mit großer Sicherheit liegt. Überlappen sich die Intervalle zweier Einstellungen nicht, ist ihr Unterschied kaum Zufall. Mehr Läufe machen die Intervalle enger.</source>
        <translation>The interval tells where the true hit rate lies with high confidence. Where the intervals of two settings do not overlap, their difference is hardly chance. More runs make the intervals narrower.</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine der 1.024 möglichen Auswahlen der zehn Gegenstände, nach ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht). Rechts der gestrichelten Linie ist die Auswahl zu schwer für die Kapazität; der Algorithmus bewertet sie mit 0. Rote Ringe markieren die optimalen Auswahlen. Je dunkler und größer ein Punkt, desto öfter war ein Individuum der Studie genau diese Auswahl.</source>
        <translation>Each point is one of the 1,024 possible selections of the ten items, placed by its total weight (across) and its total value (up). Right of the dashed line a selection is too heavy for the capacity; the algorithm values it at 0. Red rings mark the optimal selections. The darker and larger a point, the more often an individual of the study was exactly this selection.</translation>
    </message>
    <message>
        <source>Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Punkte fern davon zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf einen Punkt, um seine Gegenstände zu sehen.</source>
        <translation>The optimal selections lie at the top, left of the capacity. Dark points far from them show where the search lingered. Point at a point to see its items.</translation>
    </message>
    <message>
        <source>Zeigen Sie auf einen Punkt des Bildes.</source>
        <translation>Point at a point of the picture.</translation>
    </message>
    <message>
        <source>%1: lässt sich nicht schreiben</source>
        <translation>%1: cannot be written</translation>
    </message>
    <message>
        <source>Starttabelle</source>
        <translation>start table</translation>
    </message>
    <message>
        <source>Zufallstabelle %1</source>
        <translation>random table %1</translation>
    </message>
    <message>
        <source>Größe %1</source>
        <translation>size %1</translation>
    </message>
    <message>
        <source>Mutationsrate %1</source>
        <translation>mutation rate %1</translation>
    </message>
    <message>
        <source>Kreuzungsrate %1</source>
        <translation>crossover rate %1</translation>
    </message>
    <message>
        <source>Alle 1.024 Auswahlen: %1, Kapazität %2</source>
        <translation>All 1,024 selections: %1, capacity %2</translation>
    </message>
    <message>
        <source>eine Einstellung, die summary.csv nicht nennt</source>
        <translation>a setting that summary.csv does not name</translation>
    </message>
    <message>
        <source>dieselbe Einstellung steht zweimal da</source>
        <translation>the same setting is there twice</translation>
    </message>
    <message>
        <source>Läufe, Treffer oder Generationen außerhalb ihres Bereichs</source>
        <translation>runs, hits or generations out of their range</translation>
    </message>
    <message>
        <source>Auswahl oder Besuche außerhalb ihres Bereichs</source>
        <translation>selection or visits out of their range</translation>
    </message>
    <message>
        <source>die Tabelle %1 mit der Kapazität %2 fehlt</source>
        <translation>the table %1 with the capacity %2 is missing</translation>
    </message>
    <message>
        <source>blindes Raten, %1 von 1.024 Auswahlen optimal</source>
        <translation>blind guessing, %1 of 1,024 selections optimal</translation>
    </message>
    <message>
        <source>und %1 weitere Auswahlen</source>
        <translation>and %1 more selections</translation>
    </message>
    <message>
        <source>Kommt die Population dem Optimum näher?</source>
        <translation>Does the population come closer to the optimum?</translation>
    </message>
    <message>
        <source>Wie viel Aufwand kostet das Optimum?</source>
        <translation>What does the optimum cost?</translation>
    </message>
    <message>
        <source>Wie oft wird das Optimum gefunden?</source>
        <translation>How often is the optimum found?</translation>
    </message>
    <message>
        <source>Wo sucht der Algorithmus?</source>
        <translation>Where does the algorithm search?</translation>
    </message>
    <message>
        <source>Erstellt mit %1.</source>
        <translation>Made with %1.</translation>
    </message>
</context>
</TS>
