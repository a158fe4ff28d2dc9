"""Every bad input: one line on standard error, exit code 2, nothing created."""

import os
import unittest

from lab_cli import ScratchCase, lab, listing

ITEMS = "".join(f"{i},{i + 1}\n" for i in range(10))


class BadInput(ScratchCase):
    def setUp(self):
        super().setUp()
        self.write("nine.csv", ITEMS[ITEMS.index("\n") + 1:])
        self.write("blank.csv", ITEMS.replace("3,4", "3 ,4"))
        self.write("cells.csv", ITEMS.replace("5,6", "5;6"))
        self.write("short.json", '{"weights": [1,2,3], "values": [1,2,3,4,5,6,7,8,9,10]}')
        self.write("text.json", '{"weights": [0,1,2,3,4,5,6,7,8,9],\n "values": [1,"x",3]}')
        self.write("broken.json", '{"weights": [0,1,2,3,4,5,6,7,8,9],\n "values" [1]}')
        self.write("ten.csv", ITEMS)
        self.write("many.csv", ITEMS * 5 + "1,1\n")
        self.write("square.csv", "1;2\n3;4\n")
        self.write("decimal.txt", "2 10\n1.5 1\n2 2\n")
        self.write("wide.txt", "41 20000000\n" + "1 1000000\n" * 41)
        block = "{}\nn 2\nc 5\nz {}\ntime 0\n1,4,3,{}\n2,5,2,1\n-----\n\n"
        self.write("set.csv", block.format("a", 9, 1) + block.format("c", 9, 1))
        self.write("wrong.csv", block.format("a", 9, 1) + block.format("b", 5, 0))
        os.mkfifo(self.dir / "pipe")
        (self.dir / "folder").mkdir()
        (self.dir / "taken").mkdir()
        self.write("taken/notes.txt", "not a study")

    def test_each_refusal(self):
        d = self.dir
        out = ["--out", str(d / "new")]
        cases = [
            (["run", "--bogus", *out], "Unbekannt oder zu viel: --bogus"),
            (["frobnicate"], "'frobnicate' ist kein Befehl"),
            ([], "Ein Befehl fehlt"),
            (["run"], "--out fehlt"),
            (["run", "--runs"], "--runs: der Wert fehlt"),
            (["run", "--runs", "5", "--runs", "6", *out], "--runs darf nur einmal stehen"),
            (["run", "--runs", "x", *out], "--runs: 'x' is not a valid integer value"),
            (["run", "--capacity", "20,,5", *out], "--capacity: '' is not a valid integer value"),
            (["run", "--population", "", *out], "--population: die Liste ist leer"),
            (["run", "--mutation", ",", *out], "--mutation: die Liste ist leer"),
            (["run", "--population", "50,201", *out],
             "Die Größe der Generation muss zwischen 0 und 200 liegen (--population 201)"),
            (["run", "--population", "-1", *out],
             "Die Größe der Generation muss zwischen 0 und 200 liegen (--population -1)"),
            (["replay", "--population", "300"],
             "Die Größe der Generation muss zwischen 0 und 200 liegen (--population 300)"),
            (["run", "--runs", "-1", *out], "--runs -1: erlaubt sind 0 bis 4096 Läufe"),
            (["run", "--generations", "-3", *out], "--generations -3: erlaubt sind 0 bis"),
            (["run", "--runs", "4097", *out], "--runs 4097: erlaubt sind 0 bis 4096 Läufe"),
            (["run", "--population", "200", "--generations", "1400", *out],
             "kann bis zu 1122000 Zufallszahlen ziehen, jeder Lauf hat aber nur 2^20 - 4096"),
            (["run", "--population", "200", "--generations", "869", "--selection",
              "roulette,tournament:3", *out],
             "Ein Lauf mit Population 200 und tournament:3, one-point über 869 Generationen "
             "kann bis zu 1044800 Zufallszahlen ziehen"),
            (["run", "--population", "50,20", "--elitism", "0,21", *out],
             "--elitism 21: erlaubt sind 0 bis zur Größe der Generation (--population 20)"),
            (["run", "--elitism", "1,x", *out], "--elitism: 'x' is not a valid integer value"),
            (["run", "--population", "10", "--selection", "tournament:11", *out],
             "--selection tournament:11: ein Turnier hat 2 bis"),
            (["run", "--selection", "tournament:1", *out], "--selection tournament:1: ein Turnier"),
            (["run", "--selection", "roulette,best", *out],
             "--selection 'best': erlaubt sind roulette, tournament:S, rank"),
            (["run", "--crossover-operator", "three-point", *out],
             "--crossover-operator 'three-point': erlaubt sind one-point, two-point, uniform"),
            (["run", "--infeasible", ",", *out], "--infeasible: die Liste ist leer"),
            (["run", "--selection", "rank,roulette,rank", *out],
             "--selection: rank steht zweimal in der Liste; jeder Wert steht einmal"),
            (["run", "--elitism", "1,0,1", *out], "--elitism: 1 steht zweimal in der Liste"),
            (["replay", "--elitism", "0,1"], "replay zeigt einen Lauf einer Einstellung"),
            (["replay", "--infeasible", "penalty"], "--infeasible 'penalty': erlaubt sind zero"),
            (["run", "--seed", "4294967296", *out], "--seed: '4294967296' ist kein Generatorzustand"),
            (["run", "--threads", "0", *out], "--threads 0: erlaubt sind 1 bis"),
            (["run", "--shard", "4/4", *out], "--shard 4/4: K/N"),
            (["run", "--shard", "1-4", *out], "--shard '1-4': erwartet wird K/N"),
            (["run", "--per-generation", "some", *out], "--per-generation 'some': erlaubt sind"),
            (["run", "--progress", "loud", *out], "--progress 'loud': erlaubt sind"),
            (["run", "--table", "nothing", *out], "'nothing' ist keine Tabelle"),
            (["run", "--table", "random:x", *out], "'random:x': nach random: steht"),
            (["run", "--table", "file:", *out], "'file:' nennt keine Tabellendatei"),
            (["run", "--table", f"file:{d}/none.csv", *out],
             f"Die Tabellendatei {d}/none.csv gibt es nicht"),
            (["run", "--table", f"file:{d}/folder", *out],
             f"Die Tabellendatei {d}/folder ist ein Ordner, keine gewöhnliche Datei"),
            (["run", "--table", f"file:{d}/pipe", *out],
             f"Die Tabellendatei {d}/pipe ist eine benannte Pipe, keine gewöhnliche Datei"),
            # Creation draws one number per gene: 200 × 50 + 1300 × 800 draws on 50 items.
            (["run", "--table", "gen:uncorrelated:50:1000:1", "--population", "200",
              "--generations", "1300", *out],
             "kann bis zu 1050000 Zufallszahlen ziehen, jeder Lauf hat aber nur 2^20 - 4096"),
            (["run", "--capacity", "20,7,20", *out],
             "--capacity: 20 steht zweimal in der Liste"),
            (["run", "--population", "4", "--population", "4", *out],
             "--population: 4 steht zweimal in der Liste"),
            (["run", "--table", "default", "--table", "default", *out],
             "--table: default ist dieselbe Tabelle wie default"),
            (["run", "--table", f"file:{d}/ten.csv", "--table", f"file:{d}/./ten.csv", *out],
             f"--table: file:{d}/./ten.csv ist dieselbe Tabelle wie file:{d}/ten.csv"),
            (["run", "--table", "press:1", "--table", "random:0", *out],
             "--table: random:0 ist dieselbe Tabelle wie press:1"),
            (["solve", "--table", "press:0"], "'press:0': nach press: steht die Zahl der Klicks"),
            (["solve", "--table", "gen:strong:51:1000:1"],
             "'gen:strong:51:1000:1': N, die Zahl der Gegenstände, ist 1 bis 50"),
            (["solve", "--table", "gen:tight:5:1000:1"], "'gen:tight:5:1000:1': die Klasse ist eine"),
            (["solve", "--table", f"file:{d}/set.csv#nope"], f"{d}/set.csv enthält keine Instanz nope"),
            (["solve", "--table", f"file:{d}/wrong.csv"],
             f"file:{d}/wrong.csv#b: das Labor findet das Optimum 9, veröffentlicht ist 5"),
            (["replay", "--table", f"file:{d}/set.csv"], f"'file:{d}/set.csv' nennt 2 Tabellen"),
            (["solve", "--table", f"file:{d}/many.csv"], f"{d}/many.csv: 51 Gegenstände; eine Tabelle"),
            (["solve", "--table", f"file:{d}/square.csv"],
             f"{d}/square.csv, ab Zeile 1: zwei mal zwei Zahlen passen zu zwei Formen"),
            (["solve", "--table", f"file:{d}/decimal.txt"],
             f"{d}/decimal.txt, Zeile 2: '1.5' is not a valid integer value"),
            (["solve", "--table", f"file:{d}/wide.txt"],
             "exakt gelöst werden Tabellen bis 40 Gegenstände oder mit einem Bereich bis 16777216"),
            (["solve", "--table", f"file:{d}/blank.csv"],
             f"{d}/blank.csv, Zeile 4: '3 ' is not a valid integer value"),
            (["solve", "--table", f"file:{d}/cells.csv"],
             f"{d}/cells.csv, Zeile 6: 1 Zelle statt 2 Zellen"),
            (["solve", "--table", f"file:{d}/short.json"],
             f"{d}/short.json: \"values\" hat 10 Einträge, \"weights\" 3"),
            (["solve", "--table", f"file:{d}/text.json"],
             f"{d}/text.json, Zeile 2, values[1]: 'x' is not a valid integer value"),
            (["solve", "--table", f"file:{d}/broken.json"],
             f"{d}/broken.json, Zeile 2, Spalte 11: kein gültiges JSON"),
            (["solve", "--capacity", "20 "], "--capacity: '20 ' is not a valid integer value"),
            (["run", "--out", str(d / "taken")], f"{d}/taken gibt es schon; --force"),
            (["run", "--out", str(d / "taken"), "--force"], "weder ein Ordner von rucksack-lab"),
            (["run", "--out", str(d / "none" / "new")], f"Den Ordner {d}/none, in den"),
            (["run", "--out", str(d / "nine.csv" / "new")], f"Den Ordner {d}/nine.csv, in den"),
            (["merge", "--out", str(d / "m")], "merge braucht die Ordner aller Teile"),
            (["merge", "--out", str(d / "m"), str(d / "taken")],
             f"{d}/taken ist kein Ordner eines Teils einer Studie"),
            (["solve", "--table", "random:\x1b[31m"], "'random:\\x1B[31m': nach random:"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                before = listing(self.dir)
                done = lab(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, "")
                lines = done.stderr.splitlines()
                self.assertEqual(len(lines), 1, done.stderr)
                self.assertTrue(lines[0].startswith("rucksack-lab: "), lines[0])
                self.assertIn(message, lines[0])
                self.assertEqual(listing(self.dir), before)


if __name__ == "__main__":
    unittest.main()
