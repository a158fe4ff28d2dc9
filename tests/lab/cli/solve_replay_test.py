"""solve and replay: the window's known cases through the real program."""

import json
import csv
import io
import unittest

from lab_cli import ScratchCase, lab


class Solve(ScratchCase):
    def solve(self, *args):
        return json.loads(lab("solve", "--json", *args, check=0).stdout)

    def test_known_optima_with_every_tie(self):
        cases = [
            (["--capacity", "20"], 40, 18, [1, 2, 3, 4, 6, 8, 9, 10],
             [[1, 2, 3, 4, 6, 8, 9, 10]]),
            (["--capacity", "34"], 43, 28, [1, 2, 3, 4, 5, 6, 8, 9, 10],
             [[1, 2, 3, 4, 5, 6, 8, 9, 10], [1, 2, 3, 5, 6, 7, 8, 9, 10]]),
            (["--capacity", "1"], 10, 1, [8], [[8]]),
            (["--table", "random:0"], 41, 15, [1, 3, 4, 5, 6, 7, 8],
             [[1, 3, 4, 5, 6, 7, 8], [3, 4, 5, 6, 7, 8]]),
        ]
        for args, value, weight, items, optima in cases:
            with self.subTest(args=args):
                result = self.solve(*args)
                self.assertEqual(result["value"], value)
                self.assertEqual(result["weight"], weight)
                self.assertEqual(result["items"], items)
                self.assertEqual(result["optima"], optima)

    def test_default_capacity_is_twenty_and_text_names_the_pick(self):
        self.assertEqual(self.solve()["value"], 40)
        text = lab("solve", check=0).stdout
        self.assertIn("Optimaler Nutzen: 40", text)
        self.assertIn("1, 2, 3, 4, 6, 8, 9, 10", text)

    def test_table_files_read_like_the_window(self):
        rows = ["5,4", "3,7", " 1,2", "1,$1", "10,3", "2,2", "7,1", "1,10", "2,8", "3,6"]
        csv = self.write("t.csv", "Gewicht,Nutzen\r\n" + "\r\n".join(rows) + "\r\n")
        table = {"weights": [5, 3, 1, 1, 10, 2, 7, 1, 2, 3],
                 "values": ["4", "7", "2", " 1", 3, 2, 1, 10, 8, 6]}
        js = self.write("t.json", json.dumps(table, indent=1))
        for path in (csv, js):
            with self.subTest(path=path.name):
                result = self.solve("--table", f"file:{path}")
                self.assertEqual(result["value"], 40)
                self.assertEqual(result["table"], f"file:{path}")

    def test_every_file_format_names_the_table_as_given(self):
        weights, values = [5, 3, 1, 1, 10, 2, 7, 1, 2, 3], [4, 7, 2, 1, 3, 2, 1, 10, 8, 6]
        forms = {
            "lines.csv": "".join(f"{w},{v}\n" for w, v in zip(weights, values)),
            "rows.csv": ";".join(map(str, weights)) + "\r\n" + ";".join(map(str, values)),
            "tabs.tsv": "\ufeffGewicht\tNutzen\n" + "".join(f"{w}\t{v}\n" for w, v in
                                                            zip(weights, values)),
            "table.json": json.dumps({"weights": weights, "values": values, "capacity": 20}),
            "plain.txt": "10 20\n" + "".join(f"{v} {w}\n" for w, v in zip(weights, values)),
            "set.csv": "inst\nn 10\nc 20\nz 40\ntime 0.00\n" + "".join(
                f"{i + 1},{v},{w},{int(i not in (4, 6))}\n"
                for i, (w, v) in enumerate(zip(weights, values))) + "-----\n\n",
        }
        for name, text in forms.items():
            with self.subTest(name=name):
                path = self.write(name, text)
                result = self.solve("--table", f"file:{path}")
                self.assertEqual((result["weights"], result["values"]), (weights, values))
                self.assertEqual((result["value"], result["capacity"]), (40, 20))
                self.assertEqual(result["table"],
                                 f"file:{path}" + ("#inst" if name == "set.csv" else ""))

    def test_a_table_brings_its_capacity_unless_one_is_given(self):
        path = self.write("p.txt", "2 3\n5 2\n4 2\n")
        self.assertEqual(self.solve("--table", f"file:{path}")["value"], 5)
        self.assertEqual(self.solve("--table", f"file:{path}", "--capacity", "4")["value"], 9)

    def test_generated_classes_solve_at_their_own_capacity(self):
        for name in ("uncorrelated", "weak", "strong", "inverse-strong", "almost-strong",
                     "subset-sum", "similar-weights"):
            with self.subTest(name=name):
                result = self.solve("--table", f"gen:{name}:50:1000:50")
                self.assertEqual(result["items_count"], 50)
                self.assertEqual(result["capacity"], 50 * sum(result["weights"]) // 101)
                self.assertGreaterEqual(result["count"], 1)
                self.assertEqual(result["optima_listed"], len(result["optima"]))
                best = result["optima"][0]
                self.assertEqual(sum(result["values"][i - 1] for i in best), result["value"])
                self.assertLessEqual(sum(result["weights"][i - 1] for i in best),
                                     result["capacity"])

    def test_an_optimum_of_zero_lists_only_the_selections_that_fit(self):
        result = self.solve("--capacity", "0")
        self.assertEqual((result["value"], result["count"], result["optima"]), (0, 1024, [[]]))
        text = lab("solve", "--capacity", "0", check=0).stdout
        self.assertIn("Alle optimalen Auswahlen (1024):\n  keine (Gewicht 0)\n", text)
        self.assertIn("jede der 1023 Auswahlen über dem Maximalgewicht", text)
        self.assertNotIn("1, 2, 3, 4, 5, 6, 7, 8, 9, 10", text)

    def test_at_most_a_thousand_optima_are_listed(self):
        path = self.write("zeros.json", json.dumps({"weights": [0] * 12, "values": [0] * 12}))
        result = self.solve("--table", f"file:{path}")
        self.assertEqual((result["count"], result["optima_listed"]), (4096, 1000))
        text = lab("solve", "--table", f"file:{path}", check=0).stdout
        self.assertIn("… und 3096 weitere, die passen (aufgeführt sind die ersten 1000)", text)
        self.assertIn("Gegenstände: 12\n", text)


class Replay(ScratchCase):
    def test_the_window_after_start_up(self):
        out = lab("replay", "--generations", "3", "--csv", check=0).stdout.splitlines()
        self.assertEqual(out, ["generation,population_best,best_so_far,holds_optimum",
                               "0,28,28,0", "1,35,35,0", "2,35,35,0", "3,34,35,0"])

    def test_press_starts_where_the_window_stands_after_the_presses(self):
        out = lab("replay", "--table", "press:1", "--generations", "3", "--csv",
                  check=0).stdout.splitlines()
        self.assertEqual([line.split(",")[1] for line in out[1:]], ["34", "38", "36", "36"])
        same = lab("replay", "--table", "random:0", "--seed", "1408429452", "--generations",
                   "3", "--csv", check=0).stdout.splitlines()
        self.assertEqual(out, same)

    def test_a_run_of_a_study_again(self):
        lab("run", "--out", str(self.dir / "s"), "--runs", "6", "--generations", "30",
            "--seed", "777", "--population", "12", "--table", "random:4", "--quiet", check=0)
        rows = (self.dir / "s" / "runs.csv").read_text().splitlines()[1:]
        for row in rows:
            cells = row.split(",")
            run, start, hit, best, final = cells[5], cells[6], cells[8], cells[9], cells[10]
            with self.subTest(run=run):
                replay = lab("replay", "--seed", "777", "--run", run, "--generations", "30",
                             "--population", "12", "--table", "random:4", "--csv", check=0)
                lines = [line.split(",") for line in replay.stdout.splitlines()[1:]]
                self.assertEqual(lines[-1][1:3], [final, best])
                held = [int(line[0]) for line in lines if line[3] == "1"]
                self.assertEqual(str(held[0]) if held else "", hit)
                text = lab("replay", "--seed", "777", "--run", run, "--generations", "0",
                           "--population", "12", "--table", "random:4", check=0).stdout
                self.assertIn(f"Startzustand {start},", text)

    def test_a_run_reaches_each_target_where_the_study_says(self):
        table = "gen:uncorrelated:20:1000:50"
        study = ["--seed", "5", "--generations", "40", "--population", "60", "--table", table]
        lab("run", "--out", str(self.dir / "t"), "--runs", "4", "--targets", "0.9,0.95",
            "--quiet", *study, check=0)
        rows = (self.dir / "t" / "runs.csv").read_text().splitlines()
        self.assertTrue(rows[0].endswith(",hit_generation_0.95,hit_generation_0.9"))
        reached = 0
        for row in rows[1:]:
            cells = row.split(",")
            run, optimum, at95, at90 = cells[5], int(cells[7]), cells[11], cells[12]
            with self.subTest(run=run):
                replay = lab("replay", "--run", run, "--targets", "0.9,0.95", "--csv", *study,
                             check=0).stdout
                lines = list(csv.reader(io.StringIO(replay)))
                # Beyond ten items the best selection's items come before the targets.
                self.assertEqual(lines[0], ["generation", "population_best", "best_so_far",
                                            "holds_optimum", "best_so_far_items", "reaches_0.95",
                                            "reaches_0.9"])
                lines = lines[1:]
                for numerator, column, cell in ((95, 5, at95), (90, 6, at90)):
                    # In integers, as the lab decides it: best · 100 ≥ target · 100 · optimum.
                    for line in lines:
                        self.assertEqual(line[column],
                                         "1" if int(line[1]) * 100 >= numerator * optimum else "0")
                    first = [int(line[0]) for line in lines if line[column] == "1"]
                    self.assertEqual(str(first[0]) if first else "", cell)
                    reached += 1 if first else 0
                text = lab("replay", "--run", run, "--targets", "0.9,0.95", *study,
                           check=0).stdout
                self.assertIn(f"# Ziel 0.9 des Optimums: "
                              f"{'erreicht in Generation ' + at90 if at90 else 'nicht erreicht'}\n",
                              text)
        self.assertGreater(reached, 0)


if __name__ == "__main__":
    unittest.main()
