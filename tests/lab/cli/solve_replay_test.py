"""solve and replay: the window's known cases through the real program."""

import json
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
                self.assertEqual(result["table"], str(path))


class Replay(ScratchCase):
    def test_the_window_after_start_up(self):
        out = lab("replay", "--generations", "3", "--csv", check=0).stdout.splitlines()
        self.assertEqual(out, ["generation,population_best,best_so_far,holds_optimum",
                               "0,28,28,0", "1,35,35,0", "2,35,35,0", "3,34,35,0"])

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


if __name__ == "__main__":
    unittest.main()
