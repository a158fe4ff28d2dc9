"""run, merge, replay and report on the axes that vary the genetic algorithm."""

import csv
import io
import json
import unittest

from lab_cli import ScratchCase, folder_files, lab, meta

AXES = ["--elitism", "0,2", "--selection", "roulette,tournament:3,rank",
        "--crossover-operator", "one-point,two-point,uniform", "--infeasible", "zero,repair"]
STUDY = ["--population", "12", "--generations", "15", "--seed", "31", "--quiet"]
VARIANT = ["elitism", "parent_selection", "crossover_operator", "infeasible"]


def rows(folder, name):
    return list(csv.DictReader(io.StringIO((folder / name).read_text())))


class Variations(ScratchCase):
    def run_study(self, name, *extra, runs="6"):
        lab("run", *STUDY, "--runs", runs, *extra, "--out", str(self.dir / name), check=0)
        return self.dir / name

    def test_every_combination_is_a_setting_named_in_its_own_columns(self):
        folder = self.run_study("axes", *AXES, "--per-generation", "all")
        summary = rows(folder, "summary.csv")
        self.assertEqual(len(summary), 2 * 3 * 3 * 2)
        self.assertEqual(list(summary[0])[:9], ["table", "capacity", "population", "mutation",
                                                "crossover", *VARIANT])
        # Elitism outermost, infeasible innermost, as the options name them.
        self.assertEqual([tuple(r[c] for c in VARIANT) for r in summary[:3]],
                         [("0", "roulette", "one-point", "zero"),
                          ("0", "roulette", "one-point", "repair"),
                          ("0", "roulette", "two-point", "zero")])
        self.assertEqual(summary[-1]["parent_selection"], "rank")
        for name in ("runs.csv", "generations.csv", "visits.csv"):
            self.assertEqual(list(rows(folder, name)[0])[5:9], VARIANT, name)
        line = json.loads((folder / "runs.jsonl").read_text().splitlines()[0])
        self.assertEqual(list(line)[5:9], VARIANT)
        study = meta(folder)["study"]
        self.assertEqual(study["selections"], ["roulette", "tournament:3", "rank"])
        self.assertEqual(study["elitisms"], [0, 2])
        # A repaired population holds no over-weight selection.
        for row in rows(folder, "generations.csv"):
            if row["infeasible"] == "repair":
                self.assertEqual(row["feasible_share"], "1")

    def test_the_windows_algorithm_named_keeps_every_byte(self):
        plain = self.run_study("plain")
        named = self.run_study("named", "--elitism", "0", "--selection", "roulette",
                               "--crossover-operator", "one-point", "--infeasible", "zero")
        self.assertEqual(folder_files(named), folder_files(plain))
        self.assertNotIn("elitisms", meta(named)["study"])
        # And the window's variant among others gives the window's rows.
        mixed = self.run_study("mixed", "--elitism", "0,1")
        window = [r for r in rows(mixed, "runs.csv") if r["elitism"] == "0"]
        self.assertEqual([{k: v for k, v in r.items() if k not in VARIANT} for r in window],
                         rows(plain, "runs.csv"))

    def test_shards_merged_are_the_whole_study(self):
        for mode in ("quantiles", "all"):
            with self.subTest(mode=mode):
                whole = self.run_study(f"whole-{mode}", *AXES, "--per-generation", mode,
                                       runs="5")
                shards = [self.run_study(f"part-{mode}-{k}", *AXES, "--per-generation", mode,
                                         "--shard", f"{k}/3", runs="5") for k in range(3)]
                merged = self.dir / f"merged-{mode}"
                lab("merge", "--out", str(merged), "--quiet", *map(str, shards), check=0)
                self.assertEqual(folder_files(merged), folder_files(whole))

    def test_a_thirty_item_table_across_the_four_axes_merges_and_replays(self):
        table = "gen:uncorrelated:30:1000:3"
        whole = self.run_study("whole-30", "--table", table, *AXES, runs="4")
        shards = [self.run_study(f"part-30-{k}", "--table", table, *AXES, "--shard", f"{k}/2",
                                 runs="4") for k in range(2)]
        merged = self.dir / "merged-30"
        lab("merge", "--out", str(merged), "--quiet", *map(str, shards), check=0)
        self.assertEqual(folder_files(merged), folder_files(whole))
        instance = json.loads((whole / "instance.json").read_text())["instances"][0]
        self.assertEqual(len(instance["weights"]), 30)
        summary = rows(whole, "summary.csv")
        self.assertEqual(len(summary), 2 * 3 * 3 * 2)
        # The variants are other algorithms on the same seeds: their runs end apart.
        self.assertGreater(len({r["mean_gap"] for r in summary}), 1)
        # A run of the setting that leaves the window's algorithm on every axis, again alone.
        row = next(r for r in rows(whole, "runs.csv")
                   if (r["run"], *(r[c] for c in VARIANT)) == ("3", "2", "tournament:3",
                                                               "uniform", "repair"))
        replay = lab("replay", "--table", table, "--population", "12", "--generations", "15",
                     "--seed", "31", "--run", "3", "--elitism", "2", "--selection",
                     "tournament:3", "--crossover-operator", "uniform", "--infeasible", "repair",
                     "--csv", check=0)
        lines = [line.split(",") for line in replay.stdout.splitlines()[1:]]
        self.assertEqual(len(lines), 16)
        self.assertEqual(lines[-1][1:3], [row["final_best"], row["best_so_far"]])
        held = [line[0] for line in lines if line[3] == "1"]
        self.assertEqual(held[0] if held else "", row["hit_generation"])

    def test_shards_of_other_variations_are_another_study(self):
        one = self.run_study("one", "--elitism", "1", "--shard", "0/2")
        other = self.run_study("other", "--elitism", "2", "--shard", "1/2")
        done = lab("merge", "--out", str(self.dir / "m"), str(one), str(other))
        self.assertEqual(done.returncode, 2, done.stderr)

    def test_replay_gives_every_run_of_every_variant(self):
        folder = self.run_study("axes", *AXES, runs="3")
        for row in rows(folder, "runs.csv"):
            variant = {c: row[c] for c in VARIANT}
            with self.subTest(run=row["run"], **variant):
                replay = lab("replay", "--population", "12", "--generations", "15", "--seed",
                             "31", "--run", row["run"], "--elitism", row["elitism"],
                             "--selection", row["parent_selection"], "--crossover-operator",
                             row["crossover_operator"], "--infeasible", row["infeasible"],
                             "--csv", check=0)
                lines = [line.split(",") for line in replay.stdout.splitlines()[1:]]
                self.assertEqual(lines[-1][1:3], [row["final_best"], row["best_so_far"]])
                held = [line[0] for line in lines if line[3] == "1"]
                self.assertEqual(held[0] if held else "", row["hit_generation"])

    def test_the_report_names_each_variant(self):
        folder = self.run_study("labels", "--elitism", "0,1", "--selection",
                                "roulette,tournament:3")
        svg = (folder / "plots" / "hit-rate.svg").read_text()
        for label in ("Elite 0", "Elite 1", "Glücksrad", "Turnier 3"):
            self.assertIn(label, svg)
        html = (folder / "report.html").read_text()
        self.assertIn("Elite 1 · Turnier 3 · Ein-Punkt · Zu schwer = 0", html)
        # The variant is words: its heading and cells are not set as numbers.
        self.assertIn("<th>Variante</th>", html)
        self.assertTrue('data-sort="70">70\u00a0%</td><td>Elite 1 · Turnier 3 · ' in html,
                        "the variant's cell is not a plain cell after the crossover rate")
        lab("report", str(folder), "--lang", "en", check=0)
        svg = (folder / "plots" / "hit-rate.svg").read_text()
        for label in ("elite 1", "roulette wheel", "tournament of 3"):
            self.assertIn(label, svg)


if __name__ == "__main__":
    unittest.main()
