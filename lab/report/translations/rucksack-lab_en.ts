<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>rucksack-lab</name>
    <message>
        <source>nie besucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-mal besucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapazität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht der Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutzen der Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapazität %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestes Individuum über die Generationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestes der Population (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bisher Bestes (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere 50 % der Läufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere 80 % der Läufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimum (Backtracking)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: Anführungszeichen nicht geschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei fehlt oder lässt sich nicht lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Kopfzeile fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Spalte „%1“ fehlt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ in der Spalte „%2“ ist keine ganze Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ in der Spalte „%2“ ist keine Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Felder statt %2 wie in der Kopfzeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei lässt sich nicht zu Ende lesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie schnell das Optimum gefunden wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blindes Raten (%1 optimale Auswahlen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle 1.024 Auswahlen probiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ausgewertete Individuen: Größe × (Generation + 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil der Läufe am Optimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trefferquote je Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95-%-Intervall (Wilson)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blindes Raten mit gleich vielen Auswertungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil der Läufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 bis %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewicht %1, Nutzen %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nichts eingepackt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2-mal besucht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (optimal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Bild: %1 oder %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Was zu sehen ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie man es liest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kapazitäten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größen der Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutationsraten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreuzungsraten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Läufe je Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generationen je Lauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Lauf r beginnt beim Zufallszustand %1, um r × 2^20 Schritte weitergerückt: in jeder Einstellung derselbe Start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Studie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Befehl hat sie erzeugt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutationsrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreuzungsrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Läufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trefferquote (95-%-Intervall)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generationen bis zum Optimum: Median (Quartile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswertungen je Treffer (ERT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Lücke zum Optimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blindes Raten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisse je Einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Treffer ist ein Lauf, dessen Population irgendwann ein Individuum mit dem optimalen Nutzen enthält. Das Intervall ist das 95-%-Intervall nach Wilson. ERT (expected running time) zählt alle ausgewerteten Individuen aller Läufe, gescheiterte mit ihrem ganzen Aufwand, und teilt durch die Zahl der Treffer. Die mittlere Lücke ist der Abstand des besten gefundenen Nutzens zum Optimum, relativ zum Optimum. Blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen eine optimale zu treffen. Quantile nach der linearen Regel (Typ 7, wie R und numpy).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ein Lauf je Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dieselben Läufe als JSON Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je Einstellung und Generation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je Einstellung, wie die Tabelle oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wie oft jede Auswahl vorkam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Tabellen mit allen Auswahlen und Optima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm, Befehl, Startwert, Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Daten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien haben eine Kopfzeile und Zahlen mit Dezimalpunkt; Tabellenkalkulationen, R und pandas lesen sie ohne Hilfe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie oft und wie schnell findet der genetische Algorithmus das wahre Optimum? Diese Studie hat %1 Einstellungen mit zusammen %2 Läufen über je %3 Generationen gerechnet und jedes Ergebnis mit dem Optimum verglichen, das das Backtracking findet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Optimum erreichten %1 der Läufe; blindes Raten mit ebenso vielen Auswertungen hätte es mit einer Chance von %2 gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gezeigt sind die ersten %1 von %2; die Dateien enthalten alle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Studie begann %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie dauerte %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flasche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geldscheine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielkarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rucksack-Labor: Bericht einer Studie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jede Einstellung zeigt die durchgezogene Linie den Nutzen des besten Individuums der jeweiligen Generation, die gestrichelte den besten bis dahin gefundenen, beide als Median über alle Läufe. Die dunklere Fläche umfasst die mittleren 50 % der Läufe, die hellere die mittleren 80 %. Die gepunktete Linie ist das Optimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kurven beginnen bei Generation 0, der Population direkt nach dem Erzeugen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liegt die gestrichelte Linie über der durchgezogenen, hatte die Population schon einmal ein besseres Individuum und hat es wieder verloren: Das beste Individuum wird nicht in die nächste Generation übernommen. Erreicht die gestrichelte Linie die gepunktete, haben mindestens die Hälfte der Läufe das Optimum gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Kurve zeigt für eine Einstellung, welcher Anteil aller Läufe das Optimum schon erreicht hat, abhängig davon, wie viele Individuen bis dahin ausgewertet wurden: Größe der Generation mal Zahl der Generationen, die erste mitgezählt. So lassen sich große und kleine Populationen mit gleichem Aufwand vergleichen. Jede Kurve endet bei der Trefferquote ihrer Einstellung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die schwarze gestrichelte Kurve ist blindes Raten: die Chance, mit ebenso vielen zufällig gezogenen Auswahlen mindestens eine optimale zu treffen. Die senkrechte Linie bei 1.024 markiert den Aufwand, alle Auswahlen durchzuprobieren; das findet das Optimum immer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je weiter links und höher eine Kurve verläuft, desto schneller und sicherer findet der Algorithmus das Optimum. Liegt sie unter der Kurve des blinden Ratens, wäre Raten besser gewesen; liegt der Aufwand rechts der Linie bei 1.024, wäre Durchprobieren billiger gewesen. Die waagerechte Achse ist logarithmisch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Punkt zeigt für jede Einstellung den Anteil der Läufe, die das Optimum irgendwann erreicht haben; die Striche daneben das 95-%-Intervall nach Wilson. Die Raute ist die Chance des blinden Ratens mit gleich vielen Auswertungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Intervall sagt, wo die wahre Trefferquote mit großer Sicherheit liegt. Überlappen sich die Intervalle zweier Einstellungen nicht, ist ihr Unterschied kaum Zufall. Mehr Läufe machen die Intervalle enger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeder Punkt ist eine der 1.024 möglichen Auswahlen der zehn Gegenstände, nach ihrem Gesamtgewicht (waagerecht) und ihrem Gesamtnutzen (senkrecht). Rechts der gestrichelten Linie ist die Auswahl zu schwer für die Kapazität; der Algorithmus bewertet sie mit 0. Rote Ringe markieren die optimalen Auswahlen. Je dunkler und größer ein Punkt, desto öfter war ein Individuum der Studie genau diese Auswahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die optimalen Auswahlen liegen oben, links der Kapazität. Dunkle Punkte fern davon zeigen, wo sich die Suche aufgehalten hat. Zeigen Sie auf einen Punkt, um seine Gegenstände zu sehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeigen Sie auf einen Punkt des Bildes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: lässt sich nicht schreiben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starttabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufallstabelle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutationsrate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreuzungsrate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle 1.024 Auswahlen: %1, Kapazität %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eine Einstellung, die summary.csv nicht nennt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dieselbe Einstellung steht zweimal da</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Läufe, Treffer oder Generationen außerhalb ihres Bereichs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl oder Besuche außerhalb ihres Bereichs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Tabelle %1 mit der Kapazität %2 fehlt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
