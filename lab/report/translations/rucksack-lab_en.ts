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
        <translation>Capacity</translation>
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
        <source>%1 (Lauf r beginnt beim Zufallszustand %1, um r × (2^20 + 1) Schritte weitergerückt: in jeder Einstellung derselbe Start)</source>
        <translation>%1 (run r starts from the random state %1 advanced by r × (2^20 + 1) steps: the same start in every setting)</translation>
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
        <source>Auswertungen je Treffer (ERT)</source>
        <translation>Evaluations per hit (ERT)</translation>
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
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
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
        <source>Die Kurven beginnen bei Generation 0, der Population direkt nach dem Erzeugen.</source>
        <translation>The curves begin at generation 0, the population right after it was made.</translation>
    </message>
    <message>
        <source>Jede Kurve zeigt für eine Einstellung, welcher Anteil aller Läufe das Optimum schon erreicht hat, abhängig davon, wie viele Individuen bis dahin ausgewertet wurden: Größe der Generation mal Zahl der Generationen, die erste mitgezählt. So lassen sich große und kleine Populationen mit gleichem Aufwand vergleichen. Jede Kurve endet bei der Trefferquote ihrer Einstellung.</source>
        <translation>Each curve shows for one setting which share of all runs has reached the optimum, against how many individuals were evaluated up to then: the population size times the number of generations, the first one counted. So large and small populations can be compared at the same cost. Each curve ends at the hit rate of its setting.</translation>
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
        <source>Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Punkte fern davon zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf einen Punkt, um seine Gegenstände zu sehen.</source>
        <translation>The optimal selections lie at the top, left of the capacity. Dark points far from them show where the search lingered. Point at a point to see its items.</translation>
    </message>
    <message>
        <source>Zeigen Sie auf einen Punkt des Bildes.</source>
        <translation>Point at a point of the picture.</translation>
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
    <message>
        <source>Der Ordner, der entsteht: ganz oder gar nicht (erst unter einem vorläufigen Namen daneben geschrieben, am Ende umbenannt)</source>
        <translation>The folder to make: whole or not at all (written under a temporary name beside it first, renamed at the end)</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Ersetzt einen Ordner, den rucksack-lab früher geschrieben hat (und nur einen solchen oder einen leeren)</source>
        <translation>Replaces a folder that rucksack-lab wrote before (and only such a one or an empty one)</translation>
    </message>
    <message>
        <source>Fortschritt auf der Standardfehlerausgabe: auto (ein Balken im Terminal, sonst Zeilen), bar, lines oder none</source>
        <translation>Progress on standard error: auto (a bar on a terminal, lines otherwise), bar, lines or none</translation>
    </message>
    <message>
        <source>ART</source>
        <translation>KIND</translation>
    </message>
    <message>
        <source>Kein Fortschritt</source>
        <translation>No progress</translation>
    </message>
    <message>
        <source>abgebrochen (%1): %2 bleibt, wie es war; nichts geschrieben</source>
        <translation>interrupted (%1): %2 stays as it was; nothing written</translation>
    </message>
    <message>
        <source>abgebrochen (%1): %2 wurde nicht angelegt; nichts geschrieben</source>
        <translation>interrupted (%1): %2 was not made; nothing written</translation>
    </message>
    <message>
        <source>Unbekannt oder zu viel: %1 (--help zeigt, was es gibt)</source>
        <translation>Unknown or too many: %1 (--help shows what there is)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein Befehl: solve, run, replay, merge oder report</source>
        <translation>&apos;%1&apos; is no command: solve, run, replay, merge or report</translation>
    </message>
    <message>
        <source>Ein Befehl fehlt: solve, run, replay, merge oder report (--help zeigt sie)</source>
        <translation>A command is missing: solve, run, replay, merge or report (--help shows them)</translation>
    </message>
    <message>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 darf nur einmal stehen</source>
        <translation>%1 may be given only once</translation>
    </message>
    <message>
        <source>%1: der Wert fehlt</source>
        <translation>%1: the value is missing</translation>
    </message>
    <message>
        <source>Fehlerhafter Aufruf: %1</source>
        <translation>Faulty command line: %1</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>BEFEHLE</source>
        <translation>COMMANDS</translation>
    </message>
    <message>
        <source>Argumente</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe</source>
        <translation>Shows this help</translation>
    </message>
    <message>
        <source>Zeigt die Version</source>
        <translation>Shows the version</translation>
    </message>
    <message>
        <source>BEFEHL --help zeigt die Optionen eines Befehls.</source>
        <translation>COMMAND --help shows the options of a command.</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Unerwarteter Fehler: %1</source>
        <translation>Unexpected failure: %1</translation>
    </message>
    <message>
        <source>Fügt die Ordner aller Teile einer Studie (run --shard K/N) zu dem Ordner zusammen, den die ganze Studie schreibt, Byte für Byte</source>
        <translation>Joins the folders of all parts of a study (run --shard K/N) into the folder that the whole study writes, byte for byte</translation>
    </message>
    <message>
        <source>Die Ordner der Teile, in beliebiger Folge</source>
        <translation>The folders of the parts, in any order</translation>
    </message>
    <message>
        <source>ORDNER...</source>
        <translation>FOLDER...</translation>
    </message>
    <message>
        <source>Die Größe der Generation muss zwischen 0 und 200 liegen</source>
        <translation>The population size must lie between 0 and 200</translation>
    </message>
    <message>
        <source>%1, Zeile %2, %3[%4]: %5</source>
        <translation>%1, line %2, %3[%4]: %5</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1, Zeile %2, Spalte %3: kein gültiges JSON</source>
        <translation>%1, line %2, column %3: not valid JSON</translation>
    </message>
    <message>
        <source>%1: erwartet wird ein JSON-Objekt {&quot;weights&quot;: [...], &quot;values&quot;: [...]}</source>
        <translation>%1: a JSON object {&quot;weights&quot;: [...], &quot;values&quot;: [...]} is expected</translation>
    </message>
    <message>
        <source>%1: der Schlüssel &quot;%2&quot; fehlt</source>
        <translation>%1: the key &quot;%2&quot; is missing</translation>
    </message>
    <message>
        <source>%1, Zeile %2: der Schlüssel &quot;%3&quot; steht zweimal</source>
        <translation>%1, line %2: the key &quot;%3&quot; is there twice</translation>
    </message>
    <message>
        <source>%1, Zeile %2: &quot;%3&quot; ist keine Liste</source>
        <translation>%1, line %2: &quot;%3&quot; is not a list</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3[%4] ist eine Liste oder ein Objekt</source>
        <translation>%1, line %2: %3[%4] is a list or an object</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: nach random: steht ein Generatorzustand von 0 bis 4294967295</source>
        <translation>&apos;%1&apos;: random: is followed by a generator state from 0 to 4294967295</translation>
    </message>
    <message>
        <source>&apos;file:&apos; nennt keine Tabellendatei</source>
        <translation>&apos;file:&apos; names no table file</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 gibt es nicht</source>
        <translation>The table file %1 does not exist</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 lässt sich nicht lesen: %2</source>
        <translation>The table file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist größer als 1 MiB, also keine Tabelle</source>
        <translation>The table file %1 is larger than 1 MiB, so it is no table</translation>
    </message>
    <message>
        <source>--%1: die Liste ist leer</source>
        <translation>--%1: the list is empty</translation>
    </message>
    <message>
        <source>%1 (--population %2)</source>
        <translation>%1 (--population %2)</translation>
    </message>
    <message>
        <source>--runs %1: erlaubt sind 0 bis 4096 Läufe (die 2^32 Zustände des Generators fassen 4096 Abschnitte zu 2^20 + 1 Zufallszahlen, einen je Lauf)</source>
        <translation>--runs %1: 0 to 4096 runs are allowed (the 2^32 states of the generator hold 4096 stretches of 2^20 + 1 random numbers, one per run)</translation>
    </message>
    <message>
        <source>--generations %1: erlaubt sind 0 bis 1048576 Generationen</source>
        <translation>--generations %1: 0 to 1048576 generations are allowed</translation>
    </message>
    <message>
        <source>Ein Lauf mit Population %1 über %2 Generationen kann bis zu %3 Zufallszahlen ziehen, jeder Lauf hat aber nur 2^20 - 4096 = 1044480 für sich: weniger Generationen oder eine kleinere Population wählen</source>
        <translation>A run with population %1 over %2 generations can draw up to %3 random numbers, but every run has only 2^20 - 4096 = 1044480 to itself: choose fewer generations or a smaller population</translation>
    </message>
    <message>
        <source>Für die Quantile je Generation wären %1 Werte einer Einstellung zu halten, mehr als 2^27; --per-generation all schreibt jede Generation jedes Laufs als eigene Zeile</source>
        <translation>The quantiles per generation would have to hold %1 values of one setting, more than 2^27; --per-generation all writes every generation of every run as a line of its own</translation>
    </message>
    <message>
        <source>--shard %1/%2: K/N mit N ab 1 und K von 0 bis N-1</source>
        <translation>--shard %1/%2: K/N with N from 1 and K from 0 to N-1</translation>
    </message>
    <message>
        <source>%1 gibt es schon; --force ersetzt den Ordner</source>
        <translation>%1 exists already; --force replaces the folder</translation>
    </message>
    <message>
        <source>%1 ist weder ein Ordner von rucksack-lab noch leer; --force ersetzt nur solche</source>
        <translation>%1 is neither a folder of rucksack-lab nor empty; --force replaces only such ones</translation>
    </message>
    <message>
        <source>Den Ordner %1, in den geschrieben werden soll, gibt es nicht</source>
        <translation>The folder %1 to write into does not exist</translation>
    </message>
    <message>
        <source>In %1 lässt sich nicht schreiben: %2</source>
        <translation>%1 cannot be written into: %2</translation>
    </message>
    <message>
        <source>merge braucht die Ordner aller Teile einer Studie (--shard K/N)</source>
        <translation>merge needs the folders of all parts of a study (--shard K/N)</translation>
    </message>
    <message>
        <source>%1 ist kein Ordner eines Teils einer Studie (--shard K/N)</source>
        <translation>%1 is no folder of a part of a study (--shard K/N)</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht lesen: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 gehört zu einer anderen Studie (anders: %2)</source>
        <translation>%1 belongs to another study (different: %2)</translation>
    </message>
    <message>
        <source>Teil %1 ist zweimal angegeben (auch %2)</source>
        <translation>Part %1 is given twice (also %2)</translation>
    </message>
    <message>
        <source>Teil %1 von %2 fehlt</source>
        <translation>Part %1 of %2 is missing</translation>
    </message>
    <message>
        <source>%1, Zeile %2: nicht so, wie rucksack-lab es schreibt</source>
        <translation>%1, line %2: not as rucksack-lab writes it</translation>
    </message>
    <message>
        <source>%1 ließ sich nicht schreiben: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; ist kein Generatorzustand von 0 bis 4294967295</source>
        <translation>%1: &apos;%2&apos; is no generator state from 0 to 4294967295</translation>
    </message>
    <message>
        <source>--threads %1: erlaubt sind 1 bis %2 Threads</source>
        <translation>--threads %1: 1 to %2 threads are allowed</translation>
    </message>
    <message>
        <source>--shard &apos;%1&apos;: erwartet wird K/N, etwa 0/4 (Teil 0 von 4)</source>
        <translation>--shard &apos;%1&apos;: K/N is expected, for example 0/4 (part 0 of 4)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos;: erlaubt sind %3</source>
        <translation>%1 &apos;%2&apos;: allowed are %3</translation>
    </message>
    <message>
        <source>%1/%2 Läufe (%3 %)</source>
        <translation>%1/%2 runs (%3%)</translation>
    </message>
    <message>
        <source>, %1 Läufe/s</source>
        <translation>, %1 runs/s</translation>
    </message>
    <message>
        <source>, noch %1</source>
        <translation>, %1 left</translation>
    </message>
    <message>
        <source>--run %1: erlaubt sind die Läufe 0 bis 4095</source>
        <translation>--run %1: runs 0 to 4095 are allowed</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source># Tabelle %1, Maximalgewicht %2, Population %3, Mutation %4, Kreuzung %5, Lauf %6 der Saat %7: Startzustand %8, Optimum %9
</source>
        <translation># Table %1, capacity %2, population %3, mutation %4, crossover %5, run %6 of seed %7: start state %8, optimum %9
</translation>
    </message>
    <message>
        <source>Bester</source>
        <translation>best</translation>
    </message>
    <message>
        <source>Bester bisher</source>
        <translation>best so far</translation>
    </message>
    <message>
        <source>Optimum</source>
        <translation>optimum</translation>
    </message>
    <message>
        <source>Ein Lauf Generation für Generation: derselbe, den das Fenster für Tabelle, Parameter und Startzustand zeigt (Lauf 0 der Saat 0 ist das Fenster nach dem Start)</source>
        <translation>One run generation by generation: the same that the window shows for the table, parameters and start state (run 0 of seed 0 is the window after start-up)</translation>
    </message>
    <message>
        <source>ZAHL</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>TABELLE</source>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>Die Größe der Generation, 0 bis 200 (50)</source>
        <translation>The population size, 0 to 200 (50)</translation>
    </message>
    <message>
        <source>Die Mutationsrate in % (5)</source>
        <translation>The mutation rate in % (5)</translation>
    </message>
    <message>
        <source>Die Kreuzungsrate in % (70)</source>
        <translation>The crossover rate in % (70)</translation>
    </message>
    <message>
        <source>Schritte nach der ersten Generation (100)</source>
        <translation>Steps after the first generation (100)</translation>
    </message>
    <message>
        <source>Die Saat der Studie, 0 bis 4294967295 (0)</source>
        <translation>The seed of the study, 0 to 4294967295 (0)</translation>
    </message>
    <message>
        <source>Der Lauf der Studie, 0 bis 4095; er beginnt beim Zustand der Saat, um Lauf × (2^20 + 1) Schritte weiter (0)</source>
        <translation>The run of the study, 0 to 4095; it starts from the seed&apos;s state advanced by run × (2^20 + 1) steps (0)</translation>
    </message>
    <message>
        <source>CSV: generation,population_best,best_so_far,holds_optimum</source>
        <translation>CSV: generation,population_best,best_so_far,holds_optimum</translation>
    </message>
    <message>
        <source>Sprache des Berichts: de oder en (die der Umgebung, sonst de)</source>
        <translation>Language of the report: de or en (the environment&apos;s, otherwise de)</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Öffnet den Bericht im Browser des Desktops, wenn es eine Anzeige gibt</source>
        <translation>Opens the report in the desktop&apos;s browser when there is a display</translation>
    </message>
    <message>
        <source>Keine Anzeige für einen Browser; der Bericht liegt in %1</source>
        <translation>No display for a browser; the report is in %1</translation>
    </message>
    <message>
        <source>Schreibt die Bilder und report.html eines Studienordners (neu), etwa nach merge oder in der anderen Sprache</source>
        <translation>Writes (again) the pictures and report.html of a study folder, for example after merge or in the other language</translation>
    </message>
    <message>
        <source>Der Ordner einer Studie (run, merge)</source>
        <translation>The folder of a study (run, merge)</translation>
    </message>
    <message>
        <source>Pop.</source>
        <translation>Pop.</translation>
    </message>
    <message>
        <source>Mut.</source>
        <translation>Mut.</translation>
    </message>
    <message>
        <source>Kreuz.</source>
        <translation>Cross.</translation>
    </message>
    <message>
        <source>Quote [95 %]</source>
        <translation>Rate [95%]</translation>
    </message>
    <message>
        <source>ERT</source>
        <translation>ERT</translation>
    </message>
    <message>
        <source>Raten</source>
        <translation>Guess</translation>
    </message>
    <message>
        <source>Eine Studie: jede Einstellung aus Tabellen, Maximalgewichten, Populationen, Mutations- und Kreuzungsraten, jede --runs Mal über --generations Generationen; schreibt einen Ordner und zeigt eine kurze Übersicht</source>
        <translation>A study: every setting of tables, capacities, populations, mutation and crossover rates, each --runs times over --generations generations; writes a folder and shows a short summary</translation>
    </message>
    <message>
        <source>LISTE</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Größen der Generation, je 0 bis 200 (50)</source>
        <translation>Population sizes, each 0 to 200 (50)</translation>
    </message>
    <message>
        <source>Mutationsraten in % (5)</source>
        <translation>Mutation rates in % (5)</translation>
    </message>
    <message>
        <source>Kreuzungsraten in % (70)</source>
        <translation>Crossover rates in % (70)</translation>
    </message>
    <message>
        <source>Läufe je Einstellung, 0 bis 4096 (100)</source>
        <translation>Runs per setting, 0 to 4096 (100)</translation>
    </message>
    <message>
        <source>Lauf r beginnt beim Generatorzustand der Saat, um r × (2^20 + 1) Schritte weiter; Lauf 0 der Saat 0 ist das Fenster nach dem Start (0)</source>
        <translation>Run r starts from the seed&apos;s generator state advanced by r × (2^20 + 1) steps; run 0 of seed 0 is the window after start-up (0)</translation>
    </message>
    <message>
        <source>Threads (so viele, wie der Studie nützen, höchstens alle Kerne); das Ergebnis ist bei jeder Zahl dasselbe</source>
        <translation>Threads (as many as help the study, at most all cores); the result is the same for every number</translation>
    </message>
    <message>
        <source>Nur die Läufe r mit r mod N = K; merge fügt alle N Teile zur ganzen Studie zusammen</source>
        <translation>Only the runs r with r mod N = K; merge joins all N parts into the whole study</translation>
    </message>
    <message>
        <source>generations.csv: quantiles (Quantile über die Läufe) oder all (eine Zeile je Lauf und Generation)</source>
        <translation>generations.csv: quantiles (quantiles over the runs) or all (one line per run and generation)</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tabelle %1, Maximalgewicht %2
</source>
        <translation>Table %1, capacity %2
</translation>
    </message>
    <message>
        <source>Optimaler Nutzen: %1
</source>
        <translation>Optimal value: %1
</translation>
    </message>
    <message>
        <source>Gewicht: %1
</source>
        <translation>Weight: %1
</translation>
    </message>
    <message>
        <source>Auswahl des Backtrackings: %1
</source>
        <translation>Selection of the backtracking: %1
</translation>
    </message>
    <message>
        <source>Alle optimalen Auswahlen (%1):
</source>
        <translation>All optimal selections (%1):
</translation>
    </message>
    <message>
        <source>  %1 (Gewicht %2)
</source>
        <translation>  %1 (weight %2)
</translation>
    </message>
    <message>
        <source>(Pflicht)</source>
        <translation>(required)</translation>
    </message>
    <message>
        <source>%1 ist ein symbolischer Verweis; rucksack-lab schreibt nicht durch einen hindurch (den Verweis entfernen, dann noch einmal)</source>
        <translation>%1 is a symbolic link; rucksack-lab does not write through one (remove the link, then try again)</translation>
    </message>
    <message>
        <source>%1 entfernt: vorläufiger Ordner eines abgebrochenen Laufs (Prozess %2 läuft nicht mehr)</source>
        <translation>%1 removed: temporary folder of an interrupted run (process %2 is no longer running)</translation>
    </message>
    <message>
        <source>--out %1 ist der Teil %2, der gelesen wird; auch --force schreibt nicht über ihn (einen anderen Ordner wählen)</source>
        <translation>--out %1 is the shard %2, which is being read; not even --force writes over it (choose another folder)</translation>
    </message>
    <message>
        <source>--out %1 enthält den Teil %2, der gelesen wird; auch --force schreibt nicht über ihn (einen anderen Ordner wählen)</source>
        <translation>--out %1 holds the shard %2, which is being read; not even --force writes over it (choose another folder)</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine benannte Pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>ein Gerät</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>etwas anderes</source>
        <translation>something else</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei, sondern %2; rucksack-lab liest nur gewöhnliche Dateien</source>
        <translation>%1 is not a regular file but %2; rucksack-lab reads regular files only</translation>
    </message>
    <message>
        <source>%1 hat %2 Bytes, mehr als die %3, die eine Studie dieses Plans dort höchstens schreibt; nicht gelesen</source>
        <translation>%1 has %2 bytes, more than the %3 a study of this plan writes there at most; not read</translation>
    </message>
    <message>
        <source>%1 ist der Teil %2/%3 einer Studie (run --shard %2/%3) mit nur jedem %3. Lauf: merge fügt die Teile zur ganzen Studie zusammen, --shard-report schreibt den Bericht des Teils trotzdem</source>
        <translation>%1 is shard %2/%3 of a study (run --shard %2/%3) with only one run in %3: merge puts the shards together into the whole study, --shard-report writes the shard&apos;s report all the same</translation>
    </message>
    <message>
        <source>Schreibt auch für den Ordner eines Teils (run --shard K/N) einen Bericht, über nur dessen Läufe</source>
        <translation>Writes a report for a shard&apos;s folder too (run --shard K/N), of its runs only</translation>
    </message>
    <message>
        <source>%1: der Wert ist leer</source>
        <translation>%1: the value is empty</translation>
    </message>
    <message>
        <source>&apos;&apos; ist kein Ordner (ein leerer Name)</source>
        <translation>&apos;&apos; is no folder (an empty name)</translation>
    </message>
    <message>
        <source>Das Maximalgewicht (das der Tabelle, wenn sie eines mitbringt, sonst 20)</source>
        <translation>The capacity (the table&apos;s own, if it brings one, otherwise 20)</translation>
    </message>
    <message>
        <source>--table: %1 ist dieselbe Tabelle wie %2; jede Tabelle steht einmal</source>
        <translation>--table: %1 is the same table as %2; each table stands once</translation>
    </message>
    <message>
        <source>--%1: %2 steht zweimal in der Liste; jeder Wert steht einmal</source>
        <translation>--%1: %2 stands twice in the list; each value stands once</translation>
    </message>
    <message>
        <source>default, random:N, press:K, gen:KLASSE:N:R:K oder file:PFAD, eine Tabelle von 1 bis 50 Gegenständen (default); press:K beginnt, wo das Fenster nach K Klicks auf Zufallsbelegung steht</source>
        <translation>default, random:N, press:K, gen:CLASS:N:R:K or file:PATH, a table of 1 to 50 items (default); press:K starts where the window stands after K clicks on Zufallsbelegung</translation>
    </message>
    <message>
        <source>default (die Starttabelle des Fensters), random:N (die Zufallsbelegung aus Generatorzustand N), press:K (nach K Klicks auf Zufallsbelegung), gen:KLASSE:N:R:K oder file:PFAD, je 1 bis 50 Gegenstände; auch mehrmals (default)</source>
        <translation>default (the window&apos;s start table), random:N (the random table from generator state N), press:K (after K clicks on Zufallsbelegung), gen:CLASS:N:R:K or file:PATH, 1 to 50 items each; also several times (default)</translation>
    </message>
    <message>
        <source>Maximalgewichte, durch Kommas getrennt (das der Tabellen, wenn sie eines mitbringen, sonst 20)</source>
        <translation>Capacities, separated by commas (the tables&apos; own, if they bring one, otherwise 20)</translation>
    </message>
    <message>
        <source>Gegenstände: %1
</source>
        <translation>Items: %1
</translation>
    </message>
    <message>
        <source>  … und %1 weitere, die passen (aufgeführt sind die ersten %2)
</source>
        <translation>  … and %1 more that fit (the first %2 are listed)
</translation>
    </message>
    <message>
        <source>  dazu jede der %1 Auswahlen über dem Maximalgewicht: sie alle haben dieselbe Fitness 0, so dass ein Lauf das Optimum sofort trifft
</source>
        <translation>  and each of the %1 selections over the capacity: they all have the same fitness 0, so that a run hits the optimum at once
</translation>
    </message>
    <message>
        <source>Das exakte Optimum einer Tabelle von 1 bis 50 Gegenständen: Nutzen, Gewicht, die Auswahl des Backtrackings, die Zahl der optimalen Auswahlen und bis zu 1000 von ihnen</source>
        <translation>The exact optimum of a table of 1 to 50 items: value, weight, the backtracking&apos;s selection, the number of optimal selections and up to 1000 of them</translation>
    </message>
    <message>
        <source>default (die Starttabelle des Fensters), random:N (die Zufallsbelegung aus Generatorzustand N), press:K (die Tabelle nach K Klicks auf Zufallsbelegung), gen:KLASSE:N:R:K (erzeugt) oder file:PFAD (CSV, JSON, &quot;n c&quot; oder Pisingers Blöcke; jede Instanz der Datei, PFAD#NAME eine)</source>
        <translation>default (the window&apos;s start table), random:N (the random table from generator state N), press:K (the table after K clicks on Zufallsbelegung), gen:CLASS:N:R:K (generated) or file:PATH (CSV, JSON, &quot;n c&quot; or Pisinger&apos;s blocks; every instance of the file, PATH#NAME one)</translation>
    </message>
    <message>
        <source>Je Tabelle eine Zeile JSON mit value, weight, items, optima (Nummern der Gegenstände, ab 1), optima_listed, items_count, count, weights und values</source>
        <translation>One line of JSON per table with value, weight, items, optima (item numbers, from 1), optima_listed, items_count, count, weights and values</translation>
    </message>
    <message>
        <source>1 Zelle</source>
        <translation>1 cell</translation>
    </message>
    <message>
        <source>%1 Zellen</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>1 Zeile</source>
        <translation>1 line</translation>
    </message>
    <message>
        <source>%1 Zeilen</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>%1, Zeile %2: &quot;%3&quot; ist keine Zahl</source>
        <translation>%1, line %2: &quot;%3&quot; is not a number</translation>
    </message>
    <message>
        <source>%1, Zeile %2: &quot;%3&quot; hat %4 Einträge statt 1 bis %5</source>
        <translation>%1, line %2: &quot;%3&quot; has %4 elements instead of 1 to %5</translation>
    </message>
    <message>
        <source>%1: &quot;values&quot; hat %2 Einträge, &quot;weights&quot; %3; erwartet werden gleich viele</source>
        <translation>%1: &quot;values&quot; has %2 elements, &quot;weights&quot; %3; as many are expected</translation>
    </message>
    <message>
        <source>ein zeichenorientiertes Gerät</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>ein blockorientiertes Gerät</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>eine besondere Datei</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: erwartet wird gen:KLASSE:N:R:K</source>
        <translation>&apos;%1&apos;: gen:CLASS:N:R:K is expected</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: die Klasse ist eine von %2</source>
        <translation>&apos;%1&apos;: the class is one of %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: N, die Zahl der Gegenstände, ist 1 bis %2</source>
        <translation>&apos;%1&apos;: N, the number of items, is 1 to %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: R, der größte Koeffizient, ist 1 bis %2</source>
        <translation>&apos;%1&apos;: R, the largest coefficient, is 1 to %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: K, die Nummer der Instanz, ist 1 bis %2</source>
        <translation>&apos;%1&apos;: K, the number of the instance, is 1 to %2</translation>
    </message>
    <message>
        <source>%1: %2, keine davon mit Gegenständen; erwartet werden 1 bis %3</source>
        <translation>%1: %2, none of them with items; 1 to %3 are expected</translation>
    </message>
    <message>
        <source>%1: %2 Gegenstände; eine Tabelle hat 1 bis %3</source>
        <translation>%1: %2 items; a table has 1 to %3</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3 statt %4</source>
        <translation>%1, line %2: %3 instead of %4</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3 Nutzen zu %4 Gewichten</source>
        <translation>%1, line %2: %3 values for %4 weights</translation>
    </message>
    <message>
        <source>%1, ab Zeile %2: zwei mal zwei Zahlen passen zu zwei Formen, zwei Zeilen Gewicht und Nutzen oder eine Zeile der Gewichte und eine der Nutzen; eindeutig wird es mit einem dritten Gegenstand</source>
        <translation>%1, from line %2: two by two numbers fit two layouts, two lines of weight and value or a line of weights and one of values; a third item makes it clear</translation>
    </message>
    <message>
        <source>%1, Zeile %2: passt zu keinem Format; erwartet wird CSV (Gewicht,Nutzen; auch mit ; oder Tabulator), JSON, &quot;n c&quot; mit Zeilen &quot;Nutzen Gewicht&quot; oder Pisingers Blöcke</source>
        <translation>%1, line %2: fits no format; expected is CSV (weight,value; also with ; or tab), JSON, &quot;n c&quot; with lines &quot;value weight&quot;, or Pisinger&apos;s blocks</translation>
    </message>
    <message>
        <source>%1: %2 Gegenstände, die erste Zeile sagt %3</source>
        <translation>%1: %2 items, the first line says %3</translation>
    </message>
    <message>
        <source>%1, Zeile %2: erwartet wird eine Zeile aus Strichen (-----)</source>
        <translation>%1, line %2: a line of dashes (-----) is expected</translation>
    </message>
    <message>
        <source>%1, Zeile %2: erwartet wird &quot;%3&quot;</source>
        <translation>%1, line %2: &quot;%3&quot; is expected</translation>
    </message>
    <message>
        <source>%1: die Datei endet, wo &quot;%2&quot; erwartet wird</source>
        <translation>%1: the file ends where &quot;%2&quot; is expected</translation>
    </message>
    <message>
        <source>%1, Zeile %2: erwartet wird Gegenstand %3 (Nummer,Nutzen,Gewicht,x)</source>
        <translation>%1, line %2: item %3 is expected (number,value,weight,x)</translation>
    </message>
    <message>
        <source>%1, Zeile %2: x ist 0 oder 1</source>
        <translation>%1, line %2: x is 0 or 1</translation>
    </message>
    <message>
        <source>%1: die Instanz %2 steht zweimal</source>
        <translation>%1: the instance %2 stands twice</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine Tabelle: erlaubt sind default, random:N, press:K, gen:KLASSE:N:R:K und file:PFAD</source>
        <translation>&apos;%1&apos; is no table: allowed are default, random:N, press:K, gen:CLASS:N:R:K and file:PATH</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: nach press: steht die Zahl der Klicks auf Zufallsbelegung, 1 bis 4294967295</source>
        <translation>&apos;%1&apos;: press: is followed by the number of clicks on Zufallsbelegung, 1 to 4294967295</translation>
    </message>
    <message>
        <source>Die Tabellendatei %1 ist %2, keine gewöhnliche Datei; gelesen werden nur gewöhnliche Dateien</source>
        <translation>The table file %1 is %2, not a regular file; only regular files are read</translation>
    </message>
    <message>
        <source>%1 enthält keine Instanz %2</source>
        <translation>%1 holds no instance %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nennt %2 Tabellen; hier wird eine gebraucht, etwa file:PFAD#NAME</source>
        <translation>&apos;%1&apos; names %2 tables; one is needed here, for example file:PATH#NAME</translation>
    </message>
    <message>
        <source>Die Tabelle hat %1 Gegenstände und einen Gewichtsbereich von %2: exakt gelöst werden Tabellen bis %3 Gegenstände oder mit einem Bereich bis %4 (Tabelle zu je 16 Bytes in 256 MiB)</source>
        <translation>The table has %1 items and a weight range of %2: solved exactly are tables of up to %3 items or with a range up to %4 (a table of 16 bytes each in 256 MiB)</translation>
    </message>
    <message>
        <source>%1: die veröffentlichte optimale Auswahl wiegt %2, mehr als das Maximalgewicht %3; die Datei oder das Labor irrt</source>
        <translation>%1: the published optimal selection weighs %2, more than the capacity %3; the file or the lab is wrong</translation>
    </message>
    <message>
        <source>%1: die veröffentlichte optimale Auswahl hat den Nutzen %2, veröffentlicht ist %3; die Datei oder das Labor irrt</source>
        <translation>%1: the published optimal selection has the value %2, published is %3; the file or the lab is wrong</translation>
    </message>
    <message>
        <source>%1: das Labor findet das Optimum %2, veröffentlicht ist %3; die Datei oder das Labor irrt</source>
        <translation>%1: the lab finds the optimum %2, published is %3; the file or the lab is wrong</translation>
    </message>
    <message>
        <source>schema_version %1 ist diesem rucksack-lab unbekannt; es liest nur Studienordner mit schema_version %2</source>
        <translation>schema_version %1 is unknown to this rucksack-lab; it reads only study folders with schema_version %2</translation>
    </message>
    <message>
        <source>„%1“ in der Spalte „%2“ ist weder 0 noch 1</source>
        <translation>&quot;%1&quot; in the column &quot;%2&quot; is neither 0 nor 1</translation>
    </message>
    <message>
        <source>--verify %1: erlaubt sind 0 und mehr Läufe</source>
        <translation>--verify %1: 0 runs or more are allowed</translation>
    </message>
    <message>
        <source>Läufe je Teil, die noch einmal gerechnet und ganz verglichen werden, aus der Saat gewählt (1)</source>
        <translation>Runs per shard that are run again and compared whole, chosen from the seed (1)</translation>
    </message>
    <message>
        <source>%1: meta.json des Teils nennt keine Prüfsumme dieser Datei (ein Teil einer anderen Version?)</source>
        <translation>%1: the shard&apos;s meta.json names no digest of this file (a shard of another version?)</translation>
    </message>
    <message>
        <source>%1 ist nicht mehr, wie der Teil es schrieb: die Prüfsumme in meta.json passt nicht (von Hand geändert oder beschädigt)</source>
        <translation>%1 is no longer as the shard wrote it: its digest in meta.json does not match (changed by hand or damaged)</translation>
    </message>
    <message>
        <source>%1, Zeile %2: Lauf %3 passt nicht zu seiner Einstellung (%4)</source>
        <translation>%1, line %2: run %3 does not fit its setting (%4)</translation>
    </message>
    <message>
        <source>%1, Zeile %2: Lauf %3, noch einmal gerechnet, verläuft anders (ein Teil einer anderen Version, oder verändert)</source>
        <translation>%1, line %2: run %3, run again, goes differently (a shard of another version, or changed)</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2: kein gültiges JSON</source>
        <translation>line %1, column %2: not valid JSON</translation>
    </message>
    <message>
        <source>gültiges JSON, aber nicht so, wie rucksack-lab es schreibt</source>
        <translation>valid JSON, but not as rucksack-lab writes it</translation>
    </message>
    <message>
        <source>Rucksack-Labor: lässt denselben genetischen Algorithmus wie das Fenster viele Male laufen und misst ihn am exakten Optimum</source>
        <translation>Rucksack Lab: runs the same genetic algorithm as the window many times and measures it against the exact optimum</translation>
    </message>
    <message>
        <source>%1 [%2; %3]</source>
        <translation>%1 [%2, %3]</translation>
    </message>
    <message>
        <source>zu schwer für die Kapazität: der Algorithmus bewertet sie mit 0</source>
        <translation>too heavy for the capacity: the algorithm rates it 0</translation>
    </message>
    <message>
        <source>zu schwer (mit 0 bewertet), grau nach Besuchen</source>
        <translation>too heavy (rated 0), grey by visits</translation>
    </message>
    <message>
        <source>Bestes der Population</source>
        <translation>best of the population</translation>
    </message>
    <message>
        <source>bisher Bestes</source>
        <translation>best so far</translation>
    </message>
    <message>
        <source>%1: mittlere 50 % der Läufe</source>
        <translation>%1: middle 50% of the runs</translation>
    </message>
    <message>
        <source>%1: mittlere 80 % der Läufe</source>
        <translation>%1: middle 80% of the runs</translation>
    </message>
    <message>
        <source>%1: bisher Bestes (Median)</source>
        <translation>%1: best so far (median)</translation>
    </message>
    <message>
        <source>blindes Raten mit den optimalen Auswahlen der Tabelle</source>
        <translation>blind guessing with the table&apos;s optimal selections</translation>
    </message>
    <message>
        <source>Größe der Generation</source>
        <translation>Population size</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Was jeder Parameter bewirkt</source>
        <translation>What each parameter does</translation>
    </message>
    <message>
        <source>genetischer Algorithmus: Median</source>
        <translation>genetic algorithm: median</translation>
    </message>
    <message>
        <source>mittlere 50 % der Einstellungen</source>
        <translation>middle 50% of the settings</translation>
    </message>
    <message>
        <source>blindes Raten: Median</source>
        <translation>blind guessing: median</translation>
    </message>
    <message>
        <source>blindes Raten: mittlere 50 %</source>
        <translation>blind guessing: middle 50%</translation>
    </message>
    <message>
        <source>Trefferquote</source>
        <translation>hit rate</translation>
    </message>
    <message>
        <source>Auswertungen je Treffer</source>
        <translation>evaluations per hit</translation>
    </message>
    <message>
        <source>%1 Einstellung</source>
        <translation>%1 setting</translation>
    </message>
    <message>
        <source>%1 Einstellungen</source>
        <translation>%1 settings</translation>
    </message>
    <message>
        <source>Was bewirken die Parameter, und wie viel?</source>
        <translation>What do the parameters do, and by how much?</translation>
    </message>
    <message>
        <source>Für jeden Parameter, den die Studie verändert, zeigt eine Zeile links die Trefferquote und rechts die Auswertungen je Treffer (ERT, logarithmisch), für jeden seiner Werte: Der blaue Punkt ist der Median über alle Einstellungen mit diesem Wert (über die Tabellen und alles andere, was die Studie verändert), der hellblaue Balken umfasst deren mittlere 50 %.</source>
        <translation>For each parameter the study varies, a row shows the hit rate on the left and the evaluations per hit (ERT, logarithmic) on the right, for each of its values: the blue dot is the median over all settings with that value (over the tables and everything else the study varies), the light blue bar spans their middle 50%.</translation>
    </message>
    <message>
        <source>Steigt links der Punkt mit dem Parameter, ohne dass er rechts steigt, lohnt der größere Wert. Liegt die Raute links über dem Punkt oder rechts darunter, wäre Raten besser gewesen; liegt der Punkt rechts über der gepunkteten Linie, wäre Durchprobieren billiger gewesen. Ein hohler Punkt am oberen Rand: im Median kein Treffer. Jede Einstellung steht in der Tabelle unten.</source>
        <translation>Where the dot on the left rises with the parameter without rising on the right, the larger value pays. Where the diamond lies above the dot on the left or below it on the right, guessing would have done better; where the dot on the right lies above the dotted line, trying everything would have been cheaper. A hollow dot at the top edge: no hit in the median. Every setting is in the table below.</translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine der 1.024 möglichen Auswahlen der zehn Gegenstände, nach ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht). Rechts der gestrichelten Linie ist die Auswahl zu schwer für die Kapazität: Sie steht bei ihrem wahren Nutzen als grauer Ring, doch der Algorithmus bewertet sie mit 0. Orangerote Ringe markieren die optimalen Auswahlen. Je dunkler das Blau (oder das Grau) und je größer ein Punkt, desto öfter war ein Individuum der Studie genau diese Auswahl; hellgraue Punkte wurden nie besucht.</source>
        <translation>Each point is one of the 1,024 possible selections of the ten items, by its total weight (across) and its total value (up). Right of the dashed line a selection is too heavy for the capacity: it stands at its true value as a grey ring, but the algorithm rates it 0. Vermilion rings mark the optimal selections. The darker the blue (or the grey) and the larger a point, the more often an individual of the study was exactly that selection; light grey points were never visited.</translation>
    </message>
    <message>
        <source>Generationen bis zum Optimum, alle Läufe: Median (Quartile)</source>
        <translation>Generations to the optimum, all runs: median (quartiles)</translation>
    </message>
    <message>
        <source>Generationen bis zum Optimum, nur Läufe mit Treffer: Median (Quartile)</source>
        <translation>Generations to the optimum, runs with a hit only: median (quartiles)</translation>
    </message>
    <message>
        <source>mittlere Lücke des Besten zum Optimum (relativ)</source>
        <translation>Mean gap of the best to the optimum (relative)</translation>
    </message>
    <message>
        <source>Filtern:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Ein Treffer ist ein Lauf, dessen Population irgendwann ein Individuum mit dem optimalen Nutzen enthält. Das Intervall ist das 95-%-Intervall nach Wilson. Generationen bis zum Optimum über alle Läufe zählen die Läufe ohne Treffer als „mehr als G“ (G Generationen je Lauf): Fällt ein Median oder Quartil auf einen solchen Lauf, steht dort „&gt; G“. Die Spalte daneben nimmt nur die Läufe mit Treffer. ERT (expected running time) zählt alle ausgewerteten Individuen aller Läufe, gescheiterte mit ihrem ganzen Aufwand, und teilt durch die Zahl der Treffer. Die mittlere Lücke ist der Abstand des besten gefundenen Nutzens zum Optimum, relativ zum Optimum, gemittelt über die Läufe. Blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen eine optimale zu treffen. Quantile nach der linearen Regel (Typ 7, wie R und numpy). Ein Strich steht für eine Zahl, die es nicht gibt (etwa ohne Individuen).</source>
        <translation>A hit is a run whose population at some point holds an individual with the optimal value. The interval is the 95% Wilson interval. Generations to the optimum over all runs count the runs without a hit as &quot;more than G&quot; (G generations per run): where a median or quartile falls on such a run, it reads &quot;&gt; G&quot;. The column beside it takes the runs with a hit only. ERT (expected running time) counts all evaluated individuals of all runs, failed ones with their whole budget, and divides by the number of hits. The mean gap is the distance of the best value found to the optimum, relative to the optimum, averaged over the runs. Blind guessing: the chance of hitting an optimal selection with as many selections drawn at random. Quantiles by the linear rule (type 7, as in R and numpy). A dash stands for a number that does not exist (such as without individuals).</translation>
    </message>
    <message>
        <source>Wie oft und wie schnell findet der genetische Algorithmus das wahre Optimum? Diese Studie hat %1 mit zusammen %2 über je %3 gerechnet und jedes Ergebnis mit dem Optimum verglichen, das das Backtracking findet.</source>
        <translation>How often and how fast does the genetic algorithm find the true optimum? This study ran %1 with %2 in all, each over %3, and compared every result with the optimum that backtracking finds.</translation>
    </message>
    <message>
        <source>%1 Lauf</source>
        <translation>%1 run</translation>
    </message>
    <message>
        <source>%1 Läufen</source>
        <translation>%1 runs</translation>
    </message>
    <message>
        <source>%1 Generation</source>
        <translation>%1 generation</translation>
    </message>
    <message>
        <source>%1 Generationen</source>
        <translation>%1 generations</translation>
    </message>
    <message>
        <source>unendlich viele (kein Treffer)</source>
        <translation>infinitely many (no hit)</translation>
    </message>
    <message>
        <source>%1 von %2 bis %3: Die Trefferquote ändert sich im Median über die übrigen Einstellungen von %4 auf %5, der Aufwand je Treffer (ERT) von %6 auf %7 Auswertungen.</source>
        <translation>%1 from %2 to %3: the hit rate changes in the median over the other settings from %4 to %5, the work per hit (ERT) from %6 to %7 evaluations.</translation>
    </message>
    <message>
        <source>Der Algorithmus fand das Optimum in %1 der Läufe, mit %2 Auswertungen je Treffer (ERT).</source>
        <translation>The algorithm found the optimum in %1 of the runs, with %2 evaluations per hit (ERT).</translation>
    </message>
    <message>
        <source>Am häufigsten fand der Algorithmus das Optimum mit %1: in %2 der Läufe, mit %3 Auswertungen je Treffer (ERT).</source>
        <translation>The algorithm found the optimum most often with %1: in %2 of the runs, with %3 evaluations per hit (ERT).</translation>
    </message>
    <message>
        <source>Blindes Raten mit ebenso vielen Auswertungen schlägt den Algorithmus in %1 von %2: Dort liegt seine Chance über dem oberen Ende des 95-%-Intervalls der Trefferquote.</source>
        <translation>Blind guessing with as many evaluations beats the algorithm in %1 of %2: there its chance lies above the upper end of the 95% interval of the hit rate.</translation>
    </message>
    <message>
        <source>Alle %1 Auswahlen durchzuprobieren findet das Optimum immer, mit %1 Auswertungen; mehr Auswertungen je Treffer braucht der Algorithmus in %2 von %3.</source>
        <translation>Trying all %1 selections always finds the optimum, with %1 evaluations; the algorithm needs more evaluations per hit in %2 of %3.</translation>
    </message>
    <message>
        <source>Jede Tafel zeigt eine Tabelle (oder Einstellungen, die sich nur in der Größe der Generation oder einer Rate unterscheiden), jede Kurve darin eine Einstellung: den Nutzen des besten bis dahin gefundenen Individuums als Median über alle Läufe, die Fläche in ihrer Farbe umfasst die mittleren 50 % der Läufe. Die gepunktete Linie ist das Optimum.</source>
        <translation>Each panel shows one table (or settings that differ only in the population size or a rate), each curve in it one setting: the value of the best individual found up to then, as the median over all runs; the band in its colour holds the middle 50% of the runs. The dotted line is the optimum.</translation>
    </message>
    <message>
        <source>Zeigt eine Tafel nur eine Einstellung, ist die durchgezogene Linie der Nutzen des besten Individuums der jeweiligen Generation, die gestrichelte der des besten bis dahin gefundenen; die dunklere Fläche umfasst die mittleren 50 % der Läufe, die hellere die mittleren 80 %.</source>
        <translation>Where a panel shows one setting only, the solid line is the value of the best individual of each generation, the dashed one that of the best found up to then; the darker band holds the middle 50% of the runs, the lighter one the middle 80%.</translation>
    </message>
    <message>
        <source>Erreicht eine Kurve des bisher Besten die gepunktete Linie, haben mindestens die Hälfte der Läufe ihrer Einstellung das Optimum gefunden. Liegt in einer Tafel einer Einstellung die gestrichelte Linie über der durchgezogenen, hatte die Population schon einmal ein besseres Individuum und hat es wieder verloren: Das beste Individuum wird nicht in die nächste Generation übernommen.</source>
        <translation>Where a curve of the best so far reaches the dotted line, at least half of its setting&apos;s runs have found the optimum. Where in a panel of one setting the dashed line lies above the solid one, the population once had a better individual and lost it again: the best individual is not carried over into the next generation.</translation>
    </message>
    <message>
        <source>In keinem Lauf fand der Algorithmus das Optimum.</source>
        <translation>The algorithm found the optimum in no run.</translation>
    </message>
    <message>
        <source>dieselben Tabellen für eine Tabellenkalkulation</source>
        <translation>the same tables for a spreadsheet</translation>
    </message>
    <message>
        <source>In einer Tabellenkalkulation study.xlsx öffnen: sie liest es in jeder Sprache richtig. Die CSV-Dateien sind für Programme wie R und pandas: eine Kopfzeile, Kommas zwischen den Feldern, Zahlen mit Dezimalpunkt.</source>
        <translation>In a spreadsheet, open study.xlsx: it reads it right in every language. The CSV files are for programs such as R and pandas: a header line, commas between the fields, numbers with a decimal point.</translation>
    </message>
    <message>
        <source>%1 hat mehr Zeilen, als %2 Blätter fassen, und steht nur in der Datei selbst.</source>
        <translation>%1 has more rows than %2 sheets hold and is only in the file itself.</translation>
    </message>
    <message>
        <source>%1 steht auf den Blättern „%2“ bis „%2 %3“.</source>
        <translation>%1 is on the sheets “%2” to “%2 %3”.</translation>
    </message>
    <message>
        <source>Gewicht %1</source>
        <translation>Weight %1</translation>
    </message>
    <message>
        <source>Nutzen %1</source>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Generationen</source>
        <translation>Generations</translation>
    </message>
    <message>
        <source>Ein leeres Feld mit der Notiz „∞“ steht für unendlich (in den CSV-Dateien „inf“).</source>
        <translation>An empty cell with the note “∞” stands for infinity (“inf” in the CSV files).</translation>
    </message>
    <message>
        <source>Bester der Population</source>
        <comment>column title</comment>
        <translation>Best of the population</translation>
    </message>
    <message>
        <source>Bester bisher</source>
        <comment>column title</comment>
        <translation>Best so far</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <comment>column title</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Kapazität</source>
        <comment>column title</comment>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Populationsgröße</source>
        <comment>column title</comment>
        <translation>Population size</translation>
    </message>
    <message>
        <source>Mutationsrate (%)</source>
        <comment>column title</comment>
        <translation>Mutation rate (%)</translation>
    </message>
    <message>
        <source>Kreuzungsrate (%)</source>
        <comment>column title</comment>
        <translation>Crossover rate (%)</translation>
    </message>
    <message>
        <source>Lauf</source>
        <comment>column title</comment>
        <translation>Run</translation>
    </message>
    <message>
        <source>Startzustand des Generators</source>
        <comment>column title</comment>
        <translation>Generator start state</translation>
    </message>
    <message>
        <source>Optimum</source>
        <comment>column title</comment>
        <translation>Optimum</translation>
    </message>
    <message>
        <source>Generation des Treffers</source>
        <comment>column title</comment>
        <translation>Generation of the hit</translation>
    </message>
    <message>
        <source>Bester der letzten Generation</source>
        <comment>column title</comment>
        <translation>Best of the last generation</translation>
    </message>
    <message>
        <source>Generation</source>
        <comment>column title</comment>
        <translation>Generation</translation>
    </message>
    <message>
        <source>Läufe</source>
        <comment>column title</comment>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Mittlere Fitness</source>
        <comment>column title</comment>
        <translation>Mean fitness</translation>
    </message>
    <message>
        <source>Anteil gültiger Individuen</source>
        <comment>column title</comment>
        <translation>Share of feasible individuals</translation>
    </message>
    <message>
        <source>Anteil der Läufe mit Treffer</source>
        <comment>column title</comment>
        <translation>Share of runs with a hit</translation>
    </message>
    <message>
        <source>Optimum in der Population (0/1)</source>
        <comment>column title</comment>
        <translation>Optimum in the population (0/1)</translation>
    </message>
    <message>
        <source>Treffer</source>
        <comment>column title</comment>
        <translation>Hits</translation>
    </message>
    <message>
        <source>Trefferquote</source>
        <comment>column title</comment>
        <translation>Hit rate</translation>
    </message>
    <message>
        <source>Trefferquote, untere 95-%-Grenze</source>
        <comment>column title</comment>
        <translation>Hit rate, lower 95% bound</translation>
    </message>
    <message>
        <source>Trefferquote, obere 95-%-Grenze</source>
        <comment>column title</comment>
        <translation>Hit rate, upper 95% bound</translation>
    </message>
    <message>
        <source>Mittlere Lücke zum Optimum</source>
        <comment>column title</comment>
        <translation>Mean gap to the optimum</translation>
    </message>
    <message>
        <source>Generation des Treffers, 25-%-Quantil</source>
        <comment>column title</comment>
        <translation>Generation of the hit, 25% quantile</translation>
    </message>
    <message>
        <source>Generation des Treffers, Median</source>
        <comment>column title</comment>
        <translation>Generation of the hit, median</translation>
    </message>
    <message>
        <source>Generation des Treffers, 75-%-Quantil</source>
        <comment>column title</comment>
        <translation>Generation of the hit, 75% quantile</translation>
    </message>
    <message>
        <source>Generation des Treffers, alle Läufe, 25-%-Quantil</source>
        <comment>column title</comment>
        <translation>Generation of the hit, all runs, 25% quantile</translation>
    </message>
    <message>
        <source>Generation des Treffers, alle Läufe, Median</source>
        <comment>column title</comment>
        <translation>Generation of the hit, all runs, median</translation>
    </message>
    <message>
        <source>Generation des Treffers, alle Läufe, 75-%-Quantil</source>
        <comment>column title</comment>
        <translation>Generation of the hit, all runs, 75% quantile</translation>
    </message>
    <message>
        <source>Auswertungen je Lauf</source>
        <comment>column title</comment>
        <translation>Evaluations per run</translation>
    </message>
    <message>
        <source>Niveau des Intervalls</source>
        <comment>column title</comment>
        <translation>Interval level</translation>
    </message>
    <message>
        <source>Mittlere relative Lücke des Besten</source>
        <comment>column title</comment>
        <translation>Mean relative gap of the best</translation>
    </message>
    <message>
        <source>ERT (ausgewertete Individuen)</source>
        <comment>column title</comment>
        <translation>ERT (evaluated individuals)</translation>
    </message>
    <message>
        <source>Chance blinden Ratens</source>
        <comment>column title</comment>
        <translation>Chance of blind guessing</translation>
    </message>
    <message>
        <source>Generationen</source>
        <comment>column title</comment>
        <translation>Generations</translation>
    </message>
    <message>
        <source>Optimale Auswahlen</source>
        <comment>column title</comment>
        <translation>Optimal selections</translation>
    </message>
    <message>
        <source>%1, %2-%-Quantil</source>
        <comment>column title</comment>
        <translation>%1, %2% quantile</translation>
    </message>
    <message>
        <source>Warum nicht alles ausprobieren?</source>
        <translation>Why not try everything?</translation>
    </message>
    <message>
        <source>Oben steht für jede Tabellengröße n, wie viele Auswahlen bis zum Optimum ausgewertet werden: alle 2^n durchzuprobieren findet es sicher; blindes Raten braucht im Mittel 2^n / k Versuche, wenn k Auswahlen optimal sind; für jede Einstellung des genetischen Algorithmus steht der erwartete Aufwand (ERT). Hat keiner ihrer Läufe das Optimum erreicht, steht dort ein offener Ring am oberen Rand: kein Treffer. Die senkrechte Achse ist logarithmisch, jede Marke das Zehnfache der vorigen.</source>
        <translation>Above, for every table size n, how many selections are evaluated until the optimum is found: trying all 2^n finds it for certain; blind guessing needs 2^n / k tries on average when k selections are optimal; for every setting of the genetic algorithm its expected running time (ERT). Where none of its runs reached the optimum, an open ring on the top edge says so: no hit. The vertical axis is logarithmic, each mark ten times the one before.</translation>
    </message>
    <message>
        <source>Unten stehen Sekunden auf dem Rechner, auf dem die Studie lief: das Durchprobieren aller Auswahlen, gemessen bis 2^24 Auswahlen und darüber aus der gemessenen Geschwindigkeit hochgerechnet (gestrichelt), und die dynamische Programmierung, die das Optimum exakt berechnet. Die Zeiten stehen in meta.json und sind bei jeder Messung etwas anders.</source>
        <translation>Below, seconds on the computer the study ran on: trying all selections, measured up to 2^24 selections and extrapolated beyond from the rate measured (dashed), and dynamic programming, which computes the optimum exactly. The times are in meta.json and differ a little with every measurement.</translation>
    </message>
    <message>
        <source>Wo die Linie einer Einstellung unter die gestrichelte des Ratens sinkt, beginnt der genetische Algorithmus das Raten zu schlagen; die gepunktete senkrechte Linie markiert die erste solche Größe. Das Durchprobieren verdoppelt seinen Aufwand mit jedem weiteren Gegenstand: Bei 50 Gegenständen wären es Jahre.</source>
        <translation>Where a setting&apos;s line sinks below the dashed line of guessing, the genetic algorithm starts to beat guessing; the dotted vertical line marks the first such size. Trying everything doubles its work with every further item: at 50 items it would take years.</translation>
    </message>
    <message>
        <source>Die dynamische Programmierung gewinnt auf diesen Tabellen trotzdem: Ihre Arbeit wächst mit n mal der Kapazität, nicht mit 2^n, und bei kleinen Gewichten ist diese Tabelle klein. Bei großen Gewichten (etwa gen:uncorrelated:40:10000000:50) wird sie zu groß für den Speicher; dann bleiben nur das Treffen in der Mitte, das zwei Hälften zu je 2^(n/2) Auswahlen vergleicht und bis 40 Gegenstände reicht, oder eben der genetische Algorithmus, der das Optimum nicht garantiert.</source>
        <translation>Dynamic programming still wins on these tables: its work grows with n times the capacity, not with 2^n, and with small weights that table is small. With large weights (for example gen:uncorrelated:40:10000000:50) it grows too large for the memory; then only meet in the middle remains, which matches two halves of 2^(n/2) selections each and reaches up to 40 items, or the genetic algorithm, which does not guarantee the optimum.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Größe %1, Mutation %2, Kreuzung %3</source>
        <translation>size %1, mutation %2, crossover %3</translation>
    </message>
    <message>
        <source>Gegenstände n</source>
        <translation>items n</translation>
    </message>
    <message>
        <source>alle Auswahlen 2^n</source>
        <translation>all selections 2^n</translation>
    </message>
    <message>
        <source>blindes Raten 2^n / k</source>
        <translation>blind guessing 2^n / k</translation>
    </message>
    <message>
        <source>ERT %1</source>
        <translation>ERT %1</translation>
    </message>
    <message>
        <source>alles ausprobieren</source>
        <translation>trying everything</translation>
    </message>
    <message>
        <source>dynamische Programmierung</source>
        <translation>dynamic programming</translation>
    </message>
    <message>
        <source>ihre Tabelle n × Gewichte</source>
        <translation>its table n × weights</translation>
    </message>
    <message>
        <source>%1 (hochgerechnet aus 2^%2 Auswahlen)</source>
        <translation>%1 (extrapolated from 2^%2 selections)</translation>
    </message>
    <message>
        <source>Tabelle zu groß</source>
        <translation>table too large</translation>
    </message>
    <message>
        <source>Aufwand bis zum Optimum nach Zahl der Gegenstände</source>
        <translation>Work to the optimum by number of items</translation>
    </message>
    <message>
        <source>alle Auswahlen durchprobieren (2^n)</source>
        <translation>trying all selections (2^n)</translation>
    </message>
    <message>
        <source>blindes Raten (erwartet 2^n / k)</source>
        <translation>blind guessing (expected 2^n / k)</translation>
    </message>
    <message>
        <source>kein Treffer (oben am Rand)</source>
        <translation>no hit (on the top edge)</translation>
    </message>
    <message>
        <source>Sekunden: alles ausprobieren, gestrichelt hochgerechnet</source>
        <translation>seconds: trying everything, dashed where extrapolated</translation>
    </message>
    <message>
        <source>Sekunden: dynamische Programmierung</source>
        <translation>seconds: dynamic programming</translation>
    </message>
    <message>
        <source>Zahl der Gegenstände n</source>
        <translation>number of items n</translation>
    </message>
    <message>
        <source>ausgewertete Auswahlen</source>
        <translation>evaluated selections</translation>
    </message>
    <message>
        <source>Sekunden auf diesem Rechner</source>
        <translation>seconds on this computer</translation>
    </message>
    <message>
        <source>ab n = %1 braucht der Algorithmus weniger als Raten</source>
        <translation>from n = %1 the algorithm needs less than guessing</translation>
    </message>
    <message>
        <source>--elitism %1: erlaubt sind 0 bis zur Größe der Generation (--population %2)</source>
        <translation>--elitism %1: allowed are 0 to the population size (--population %2)</translation>
    </message>
    <message>
        <source>--selection tournament:%1: ein Turnier hat 2 bis so viele Teilnehmer, wie die Generation groß ist (--population %2)</source>
        <translation>--selection tournament:%1: a tournament has from 2 to as many entrants as the population has individuals (--population %2)</translation>
    </message>
    <message>
        <source>Ein Lauf mit Population %1 und %4 über %2 Generationen kann bis zu %3 Zufallszahlen ziehen, jeder Lauf hat aber nur 2^20 - 4096 = 1044480 für sich: weniger Generationen, eine kleinere Population oder kleinere Turniere wählen</source>
        <translation>A run of population %1 with %4 over %2 generations can draw up to %3 random numbers, but each run has only 2^20 - 4096 = 1044480 of its own: choose fewer generations, a smaller population or smaller tournaments</translation>
    </message>
    <message>
        <source>replay zeigt einen Lauf einer Einstellung: --elitism, --selection, --crossover-operator und --infeasible nehmen je einen Wert</source>
        <translation>replay shows one run of one setting: --elitism, --selection, --crossover-operator and --infeasible take one value each</translation>
    </message>
    <message>
        <source># Variante: %1
</source>
        <translation># Variant: %1
</translation>
    </message>
    <message>
        <source>Elite</source>
        <translation>Elite</translation>
    </message>
    <message>
        <source>Eltern</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Kreuzung</source>
        <translation>Crossover</translation>
    </message>
    <message>
        <source>Zu schwer</source>
        <translation>Too heavy</translation>
    </message>
    <message>
        <source>So viele Beste jeder Generation ersetzen die letzten Kinder, je 0 bis zur Größe der Generation (0: wie im Fenster)</source>
        <translation>So many best of each generation replace the last children, each 0 to the population size (0: as in the window)</translation>
    </message>
    <message>
        <source>So viele Beste jeder Generation ersetzen die letzten Kinder (0: wie im Fenster)</source>
        <translation>So many best of each generation replace the last children (0: as in the window)</translation>
    </message>
    <message>
        <source>Die Wahl der Eltern: roulette (Glücksrad wie im Fenster), tournament:S (Turnier von S, 2 bis zur Größe der Generation) oder rank (nach Rang) (roulette)</source>
        <translation>How parents are chosen: roulette (the roulette wheel, as in the window), tournament:S (a tournament of S, 2 to the population size) or rank (by rank) (roulette)</translation>
    </message>
    <message>
        <source>Die Kreuzung: one-point (ein Schnitt wie im Fenster), two-point (zwei Schnitte) oder uniform (jedes Gen mit Wahrscheinlichkeit 1/2) (one-point)</source>
        <translation>The crossover: one-point (one cut, as in the window), two-point (two cuts) or uniform (each gene with chance 1/2) (one-point)</translation>
    </message>
    <message>
        <source>Eine zu schwere Auswahl: zero (ist 0 wert wie im Fenster) oder repair (Gegenstände mit dem geringsten Nutzen je Gewicht kommen heraus, bis sie passt) (zero)</source>
        <translation>A selection that is too heavy: zero (is worth 0, as in the window) or repair (items of the lowest value per weight are taken out until it fits) (zero)</translation>
    </message>
    <message>
        <source>Elite %1</source>
        <translation>elite %1</translation>
    </message>
    <message>
        <source>Turnier %1</source>
        <translation>tournament of %1</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>ranking</translation>
    </message>
    <message>
        <source>Glücksrad</source>
        <translation>roulette wheel</translation>
    </message>
    <message>
        <source>Ein-Punkt</source>
        <translation>one-point</translation>
    </message>
    <message>
        <source>Zwei-Punkt</source>
        <translation>two-point</translation>
    </message>
    <message>
        <source>Gleichmäßig</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>Zu schwer = 0</source>
        <translation>too heavy = 0</translation>
    </message>
    <message>
        <source>Reparatur</source>
        <translation>repair</translation>
    </message>
    <message>
        <source>Varianten des Algorithmus</source>
        <translation>Variants of the algorithm</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Elite (Individuen)</source>
        <comment>column title</comment>
        <translation>Elite (individuals)</translation>
    </message>
    <message>
        <source>Auswahl der Eltern</source>
        <comment>column title</comment>
        <translation>Parent selection</translation>
    </message>
    <message>
        <source>Kreuzungsoperator</source>
        <comment>column title</comment>
        <translation>Crossover operator</translation>
    </message>
    <message>
        <source>Zu schwere Auswahl</source>
        <comment>column title</comment>
        <translation>Over-weight selection</translation>
    </message>
    <message>
        <source>alle 2^n Auswahlen der Tabelle probiert</source>
        <translation>all 2^n selections of the table tried</translation>
    </message>
    <message>
        <source>alle %1 Auswahlen probiert</source>
        <translation>all %1 selections tried</translation>
    </message>
    <message>
        <source>alle %1 Auswahlen durchprobieren</source>
        <translation>trying all %1 selections</translation>
    </message>
    <message>
        <source>alle 2^n Auswahlen der Tabellen durchprobieren: Median</source>
        <translation>trying all 2^n selections of the tables: median</translation>
    </message>
    <message>
        <source>Die orangerote Raute und ihr hellroter Balken zeigen dasselbe für blindes Raten mit ebenso vielen Auswertungen; rechts ist das die mittlere Zahl der Versuche bis zur ersten optimalen Auswahl. Die gepunktete Linie bei %1 ist der Aufwand, alle Auswahlen durchzuprobieren; das findet das Optimum immer.</source>
        <translation>The vermilion diamond and its light red bar show the same for blind guessing with as many evaluations; on the right that is the mean number of guesses up to the first optimal selection. The dotted line at %1 is the work of trying every selection, which always finds the optimum.</translation>
    </message>
    <message>
        <source>Die orangerote Raute und ihr hellroter Balken zeigen dasselbe für blindes Raten mit ebenso vielen Auswertungen; rechts ist das die mittlere Zahl der Versuche bis zur ersten optimalen Auswahl. Die gepunktete Linie über jedem Wert ist der Aufwand, alle 2^n Auswahlen einer Tabelle von n Gegenständen durchzuprobieren, im Median über seine Einstellungen; das findet das Optimum immer.</source>
        <translation>The vermilion diamond and its light red bar show the same for blind guessing with as many evaluations; on the right that is the mean number of guesses up to the first optimal selection. The dotted line above each value is the work of trying all 2^n selections of a table of n items, the median over its settings, which always finds the optimum.</translation>
    </message>
    <message>
        <source>Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen mindestens eine optimale zu treffen. Die senkrechte Linie bei %1 markiert den Aufwand, alle Auswahlen durchzuprobieren; das findet das Optimum immer.</source>
        <translation>The black dashed curve is blind guessing: the chance of hitting at least one optimal selection with as many selections drawn at random. The vertical line at %1 marks the cost of trying every selection, which always finds the optimum.</translation>
    </message>
    <message>
        <source>Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer findet der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden Ratens, wäre Raten besser gewesen; liegt der Aufwand rechts der Linie bei %1, wäre Durchprobieren billiger gewesen. Die waagerechte Achse ist logarithmisch.</source>
        <translation>The further left and higher a curve runs, the faster and more surely the algorithm finds the optimum. Where it lies below the blind-guessing curve, guessing would have done better; where the cost lies right of the line at %1, trying every selection would have been cheaper. The horizontal axis is logarithmic.</translation>
    </message>
    <message>
        <source>Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen einer Tafel mindestens eine optimale zu treffen. Die senkrechte Linie bei 2^n markiert den Aufwand, alle Auswahlen einer Tabelle von n Gegenständen durchzuprobieren; das findet das Optimum immer. Jede Tafel zeigt eine Tabelle.</source>
        <translation>The black dashed curve is blind guessing: the chance of hitting at least one optimal selection of a panel&apos;s table with as many selections drawn at random. The vertical line at 2^n marks the cost of trying every selection of a table of n items, which always finds the optimum. Each panel shows one table.</translation>
    </message>
    <message>
        <source>Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer findet der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden Ratens ihrer Tafel, wäre Raten besser gewesen; liegt der Aufwand rechts der senkrechten Linie ihrer Tafel, wäre Durchprobieren billiger gewesen. Die waagerechte Achse ist logarithmisch.</source>
        <translation>The further left and higher a curve runs, the faster and more surely the algorithm finds the optimum. Where it lies below the blind-guessing curve of its panel, guessing would have done better; where the cost lies right of its panel&apos;s vertical line, trying every selection would have been cheaper. The horizontal axis is logarithmic.</translation>
    </message>
    <message>
        <source>Alle 2^n Auswahlen einer Tabelle von n Gegenständen durchzuprobieren findet das Optimum immer, mit 2^n Auswertungen; mehr Auswertungen je Treffer als das braucht der Algorithmus in %1 von %2.</source>
        <translation>Trying all 2^n selections of a table of n items always finds the optimum, with 2^n evaluations; the algorithm needs more evaluations per hit than that in %1 of %2.</translation>
    </message>
    <message>
        <source>Auswahl der Eltern</source>
        <translation>parent selection</translation>
    </message>
    <message>
        <source>Kreuzungsoperator</source>
        <translation>crossover operator</translation>
    </message>
    <message>
        <source>Zu schwere Auswahl</source>
        <translation>over-weight selections</translation>
    </message>
    <message>
        <source>Teil %1 von %2 der Einstellungen.</source>
        <translation>Part %1 of %2 of the settings.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>progress</translation>
    </message>
    <message>
        <source>ECDF</source>
        <translation>ECDF</translation>
    </message>
    <message>
        <source>Atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>Gezeigt sind die ersten %1 von %2 Einstellungen; die übrigen folgen nach der Tabelle der Ergebnisse.</source>
        <translation>Shown are the first %1 of %2 settings; the others follow after the table of results.</translation>
    </message>
    <message>
        <source>Abbildungen</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Nutzen relativ zum Optimum</source>
        <translation>value relative to the optimum</translation>
    </message>
    <message>
        <source>Die Tabellen haben verschiedene Optima: Jeder Nutzen steht als Anteil am Optimum seiner Tabelle, das Optimum bei 100 %.</source>
        <translation>The tables have different optima: every value is shown as a share of its table&apos;s optimum, the optimum at 100%.</translation>
    </message>
    <message>
        <source>Auswahl des bisher Besten</source>
        <translation>Best selection so far</translation>
    </message>
    <message>
        <source>--targets: %1 Ziele mit dem Optimum; erlaubt sind höchstens %2</source>
        <translation>--targets: %1 targets with the optimum; at most %2 are allowed</translation>
    </message>
    <message>
        <source>--targets &apos;%1&apos;: erwartet wird ein Anteil des Optimums über 0 bis 1 mit Punkt und höchstens %2 Nachkommastellen, etwa 0.99</source>
        <translation>--targets &apos;%1&apos;: expected a fraction of the optimum above 0 up to 1, with a point and at most %2 decimals, such as 0.99</translation>
    </message>
    <message>
        <source># Ziel %1 des Optimums: erreicht in Generation %2
</source>
        <translation># Target %1 of the optimum: reached in generation %2
</translation>
    </message>
    <message>
        <source># Ziel %1 des Optimums: nicht erreicht
</source>
        <translation># Target %1 of the optimum: not reached
</translation>
    </message>
    <message>
        <source>Ziele als Anteile des Optimums, durch Kommas getrennt, etwa 0.99,0.95: die erste Generation an jedem, mit --csv je eine Spalte reaches_&lt;Ziel&gt;</source>
        <translation>Targets as fractions of the optimum, separated by commas, such as 0.99,0.95: the first generation at each, with --csv one column reaches_&lt;target&gt; each</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Ziele als Anteile des Optimums, durch Kommas getrennt, etwa 0.99,0.95: für jedes Treffer, Quote, Generationen, ERT und blindes Raten (1)</source>
        <translation>Targets as fractions of the optimum, separated by commas, such as 0.99,0.95: hits, rate, generations, ERT and blind guessing for each (1)</translation>
    </message>
    <message>
        <source>Wie schnell das Ziel %1 des Optimums erreicht wird</source>
        <translation>How fast the target of %1 of the optimum is reached</translation>
    </message>
    <message>
        <source>blindes Raten mit den Auswahlen der Tabelle am Ziel</source>
        <translation>blind guessing with the table&apos;s selections at the target</translation>
    </message>
    <message>
        <source>Anteil der Läufe am Ziel</source>
        <translation>share of runs at the target</translation>
    </message>
    <message>
        <source>Trefferquote je Einstellung: Ziel %1 des Optimums</source>
        <translation>Hit rate per setting: target of %1 of the optimum</translation>
    </message>
    <message>
        <source>%1: Ziel %2 des Optimums</source>
        <translation>%1: target of %2 of the optimum</translation>
    </message>
    <message>
        <source>Wie oben, doch ein Treffer ist hier ein Lauf, dessen Population ein Individuum mit mindestens %1 des optimalen Nutzens enthält; blindes Raten trifft eine der Auswahlen der Tabelle, die so viel wert sind und passen.</source>
        <translation>As above, but here a hit is a run whose population holds an individual worth at least %1 of the optimal value; blind guessing hits one of the table&apos;s selections that are worth that much and fit.</translation>
    </message>
    <message>
        <source>≈ %1 (%2 bis %3)</source>
        <translation>≈ %1 (%2 to %3)</translation>
    </message>
    <message>
        <source>Generationen bis zum Ziel, alle Läufe: Median (Quartile)</source>
        <translation>Generations to the target, all runs: median (quartiles)</translation>
    </message>
    <message>
        <source>Generationen bis zum Ziel, nur Läufe mit Treffer: Median (Quartile)</source>
        <translation>Generations to the target, runs with a hit only: median (quartiles)</translation>
    </message>
    <message>
        <source>Ziel (Anteil am Optimum)</source>
        <translation>Target (fraction of the optimum)</translation>
    </message>
    <message>
        <source>Ziele: Eine Zeile je Einstellung und Ziel. Ein Lauf erreicht das Ziel t in der ersten Generation, deren Population ein Individuum mit mindestens t mal dem optimalen Nutzen enthält (ganzzahlig verglichen); alle Zahlen der Zeile gelten für dieses Ziel, blindes Raten für die passenden Auswahlen mit so viel Nutzen. Bis 26 Gegenstände sind sie alle gezählt.</source>
        <translation>Targets: one row per setting and target. A run reaches the target t in the first generation whose population holds an individual worth at least t times the optimal value (compared in whole numbers); every figure of the row is for that target, blind guessing for the fitting selections worth that much. Up to 26 items they are all counted.</translation>
    </message>
    <message>
        <source>≈: geschätzt. Über 26 Gegenständen sind die Auswahlen am Ziel nicht gezählt, sondern aus 100 Millionen zufällig gezogenen Auswahlen geschätzt (immer dieselben, in jedem Lauf des Programms); in Klammern das 95-%-Intervall nach Wilson dieses Anteils.</source>
        <translation>≈: estimated. Beyond 26 items the selections at the target are not counted but estimated from 100 million uniformly drawn selections (always the same ones, in every run of the program); in brackets the Wilson 95% interval of that share.</translation>
    </message>
    <message>
        <source>ein Ziel, das meta.json nicht nennt</source>
        <translation>a target that meta.json does not name</translation>
    </message>
    <message>
        <source>die Ziele sind nicht die, die meta.json nennt</source>
        <translation>the targets are not those that meta.json names</translation>
    </message>
    <message>
        <source>eine Zeile eines Ziels vor der des Optimums</source>
        <translation>a row of a target before the optimum&apos;s</translation>
    </message>
    <message>
        <source>einer Einstellung fehlt die Zeile eines Ziels</source>
        <translation>a setting lacks the row of a target</translation>
    </message>
    <message>
        <source>%1, Ziel %2</source>
        <translation>%1, target %2</translation>
    </message>
    <message>
        <source>blindes Raten, Ziel %1</source>
        <translation>blind guessing, target %1</translation>
    </message>
    <message>
        <source>keine der 10⁸ gezogenen Auswahlen</source>
        <translation>none of the 10⁸ drawn selections</translation>
    </message>
    <message>
        <source>blindes Raten, Ziel %1 des Optimums</source>
        <translation>blind guessing, target of %1 of the optimum</translation>
    </message>
    <message>
        <source>Ziel (Anteil am Optimum)</source>
        <comment>column title</comment>
        <translation>Target (fraction of the optimum)</translation>
    </message>
    <message>
        <source>Auswahlen am Ziel</source>
        <comment>column title</comment>
        <translation>Selections at the target</translation>
    </message>
    <message>
        <source>Auswahlen am Ziel, untere 95-%-Grenze</source>
        <comment>column title</comment>
        <translation>Selections at the target, lower 95% bound</translation>
    </message>
    <message>
        <source>Auswahlen am Ziel, obere 95-%-Grenze</source>
        <comment>column title</comment>
        <translation>Selections at the target, upper 95% bound</translation>
    </message>
    <message>
        <source>Chance blinden Ratens, untere 95-%-Grenze</source>
        <comment>column title</comment>
        <translation>Chance of blind guessing, lower 95% bound</translation>
    </message>
    <message>
        <source>Chance blinden Ratens, obere 95-%-Grenze</source>
        <comment>column title</comment>
        <translation>Chance of blind guessing, upper 95% bound</translation>
    </message>
    <message>
        <source>Blindes Raten geschätzt (0/1)</source>
        <comment>column title</comment>
        <translation>Blind guessing estimated (0/1)</translation>
    </message>
    <message>
        <source>Generation am Ziel %1</source>
        <comment>column title</comment>
        <translation>Generation at target %1</translation>
    </message>
    <message>
        <source>Gegenstand %1</source>
        <translation>item %1</translation>
    </message>
    <message>
        <source>nie besucht, dunkler für mehr Auswahlen an der Stelle</source>
        <translation>never visited, darker for more selections in the spot</translation>
    </message>
    <message>
        <source>Jede der %1 möglichen Auswahlen der Tabelle liegt bei ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht); so viele Punkte lägen aufeinander, darum fasst das Bild sie in kleine Felder zusammen. Ein Feld ist blau, je dunkler, desto öfter war ein Individuum der Studie eine seiner Auswahlen; rechts der gestrichelten Linie sind die Auswahlen zu schwer für die Kapazität, der Algorithmus bewertet sie mit 0, und ihre besuchten Felder sind grau nach Besuchen. Nie besuchte Felder sind hellgrau bis grau, dunkler, je mehr Auswahlen darin liegen. Orangerote Ringe markieren die optimalen Auswahlen.</source>
        <translation>Each of the table&apos;s %1 possible selections lies at its total weight (across) and its total value (up); so many points would lie on top of each other, so the picture gathers them into small cells. A cell is blue, the darker the more often an individual of the study was one of its selections; right of the dashed line the selections are too heavy for the capacity, the algorithm rates them 0, and their visited cells are grey by visits. Cells never visited are light grey to grey, darker the more selections lie in them. Vermilion rings mark the optimal selections.</translation>
    </message>
    <message>
        <source>Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Felder fern davon zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf ein Optimum oder eine viel besuchte Stelle, um ihre Gegenstände zu sehen; die Gegenstände nach den zehn des Fensters heißen Gegenstand 11, Gegenstand 12 und so fort.</source>
        <translation>The optimal selections lie at the top, left of the capacity. Dark cells far from them show where the search lingered. Point at an optimum or a much visited spot to see its items; the items after the window&apos;s ten are called item 11, item 12 and so on.</translation>
    </message>
    <message>
        <source>Alle %1 Auswahlen: %2, Kapazität %3</source>
        <translation>All %1 selections: %2, capacity %3</translation>
    </message>
    <message>
        <source>Aufwand bis zum Optimum und zu den Zielen nach Zahl der Gegenstände</source>
        <translation>Work to the optimum and to the targets by number of items</translation>
    </message>
    <message>
        <source>Jede Einstellung listet nur ihre eigenen %1 meistbesuchten Auswahlen: Wo eine Einstellung eine gezeigte Auswahl nicht listet, zählen deren Besuche dort unter „others“, nicht bei ihrem Punkt.</source>
        <translation>Each setting lists only its own %1 most visited selections: where a setting does not list a selection shown, its visits there count under “others”, not at its point.</translation>
    </message>
    <message>
        <source>Nutzen des Optimums</source>
        <translation>value of the optimum</translation>
    </message>
    <message>
        <source>Optimum %1</source>
        <translation>optimum %1</translation>
    </message>
    <message>
        <source>Von den %1 Auswahlen der Tabelle zeigt das Bild nur die, die die Populationen der Studie am häufigsten enthielten, jede als Punkt bei ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht). Je dunkler das Blau und je größer ein Punkt, desto öfter war ein Individuum genau diese Auswahl. Rechts der schwarzen gestrichelten Linie, auf hellgrauem Grund, ist eine Auswahl zu schwer für die Kapazität: Sie steht bei ihrem wahren Nutzen als grauer Ring, dunkler für mehr Besuche, doch der Algorithmus bewertet sie mit 0. Die orangerote gepunktete Linie ist der Nutzen des Optimums; orangerote Ringe markieren gezeigte Auswahlen, die ihn innerhalb der Kapazität erreichen.</source>
        <translation>Of the table&apos;s %1 selections the picture shows only those the study&apos;s populations held most often, each as a point at its total weight (across) and its total value (up). The darker the blue and the larger a point, the more often an individual was exactly that selection. Right of the black dashed line, on a light grey ground, a selection is too heavy for the capacity: it stands at its true value as a grey ring, darker for more visits, but the algorithm rates it 0. The vermilion dotted line is the value of the optimum; vermilion rings mark selections shown that reach it within the capacity.</translation>
    </message>
    <message>
        <source>Je näher die dunklen Punkte links der Kapazität an die orangerote Linie heranreichen, desto näher kam die Suche dem Optimum; steht kein Ring auf der Linie, ist keine der gezeigten Auswahlen optimal. Zeigen Sie auf ein Optimum oder eine viel besuchte Stelle, um ihre Gegenstände zu sehen; die Gegenstände nach den zehn des Fensters heißen Gegenstand 11, Gegenstand 12 und so fort.</source>
        <translation>The closer the dark points left of the capacity come to the vermilion line, the closer the search came to the optimum; with no ring on the line, none of the selections shown is optimal. Point at an optimum or a much visited spot to see its items; the items after the window&apos;s ten are called item 11, item 12 and so on.</translation>
    </message>
    <message>
        <source>Die meistbesuchte von %1 Auswahlen: %2, Kapazität %3</source>
        <translation>The most visited of %1 selections: %2, capacity %3</translation>
    </message>
    <message>
        <source>Die %1 meistbesuchten von %2 Auswahlen: %3, Kapazität %4</source>
        <translation>The %1 most visited of %2 selections: %3, capacity %4</translation>
    </message>
    <message>
        <source>Gegenstände, Gewicht oder Nutzen passen nicht zum Schlüssel der Auswahl</source>
        <translation>items, weight or value do not match the selection&apos;s key</translation>
    </message>
    <message>
        <source>Gezeigt sind die meistbesuchten Auswahlen, %1 von %2, die Besuche aller Einstellungen auf dieser Tabelle zusammengezählt.</source>
        <translation>Shown are the most visited selections, %1 of %2, with the visits of all settings on this table added up.</translation>
    </message>
    <message>
        <source>Gezeigt sind die meistbesuchten Auswahlen, %1 von %2.</source>
        <translation>Shown are the most visited selections, %1 of %2.</translation>
    </message>
    <message>
        <source>Sie halten alle %1 Besuche: Die Populationen enthielten keine andere Auswahl.</source>
        <translation>They hold all %1 visits: the populations held no other selection.</translation>
    </message>
    <message>
        <source>Sie halten %1 aller Besuche (%2 von %3); die übrigen galten Auswahlen, die das Bild nicht zeigt (visits.csv zählt je Einstellung die nicht gelisteten in der Zeile „others“).</source>
        <translation>They hold %1 of all visits (%2 of %3); the rest went to selections the picture does not show (visits.csv counts those it does not list in each setting&apos;s row “others”).</translation>
    </message>
</context>
</TS>
