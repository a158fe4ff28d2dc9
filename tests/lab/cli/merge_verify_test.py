"""merge checks what it merges: every data file against its digest in the shard's meta.json,
every run against its setting's rules, and a few runs of every shard run again; a refusal
is one line naming the shard's file (and the run), exit code 2, nothing written."""

import hashlib
import json
import unittest

from lab_cli import ScratchCase, lab, listing

STUDY = ["--runs", "30", "--generations", "40", "--population", "20", "--quiet"]


class MergeVerify(ScratchCase):
    def setUp(self):
        super().setUp()
        self.shards = [self.dir / f"p{k}" for k in range(3)]
        for k, shard in enumerate(self.shards):
            lab("run", *STUDY, "--shard", f"{k}/3", "--out", str(shard), check=0)

    def edit(self, shard, name, change, rehash=True):
        """Changes a file of a shard by hand; with rehash also its digest in meta.json, as a
        careful hand would."""
        path = shard / name
        path.write_text(change(path.read_text()))
        if rehash:
            meta = json.loads((shard / "meta.json").read_text())
            meta["sha256"][name] = hashlib.sha256(path.read_bytes()).hexdigest()
            (shard / "meta.json").write_text(json.dumps(meta, indent=2))

    def refused(self, expected, *extra):
        before = listing(self.dir)
        done = lab("merge", "--out", str(self.dir / "merged"), *extra, *map(str, self.shards))
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(done.stderr, f"rucksack-lab: {expected}\n")
        self.assertEqual(listing(self.dir), before)

    def run_line(self, shard, index, **changes):
        def change(text):
            lines = text.splitlines()
            run = json.loads(lines[index])
            run.update(changes)
            lines[index] = json.dumps(run, separators=(",", ":"))
            return "\n".join(lines) + "\n"
        return change

    def test_a_changed_file_fails_its_digest(self):
        p1 = self.shards[1]
        self.edit(p1, "runs.jsonl",
                  self.run_line(p1, 1, hit_generation=3, best_so_far=40, final_best=40),
                  rehash=False)
        self.refused(f"{p1}/runs.jsonl ist nicht mehr, wie der Teil es schrieb: die Prüfsumme "
                     "in meta.json passt nicht (von Hand geändert oder beschädigt)")

    def test_a_run_that_breaks_its_settings_rules_is_named(self):
        p1 = self.shards[1]
        # Run 4 (the second line of shard 1) missed the optimum.
        cases = [
            ({"hit_generation": 3, "best_so_far": 40, "final_best": 40}, "hit_generation"),
            ({"best_so_far": 99}, "best_so_far"),
            ({"optimum": 41}, "optimum"),
            ({"start_state": 5}, "start_state"),
            ({"final_best": 39}, "final_best"),
        ]
        original = (p1 / "runs.jsonl").read_text()
        lines = original.splitlines()
        self.assertIsNone(json.loads(lines[1])["hit_generation"])
        self.assertLess(json.loads(lines[1])["best_so_far"], 39)
        for changes, column in cases:
            with self.subTest(changes=changes):
                self.edit(p1, "runs.jsonl", self.run_line(p1, 1, **changes))
                self.refused(f"{p1}/runs.jsonl, Zeile 2: Lauf 4 passt nicht zu seiner "
                             f"Einstellung ({column})")
                self.edit(p1, "runs.jsonl", lambda _: original)

    def test_visits_must_add_up_to_the_evaluations(self):
        p2 = self.shards[2]
        # Selection 1's count with a 7 in front: the setting's 1,024 rows (lines 2 to 1025)
        # no longer add up to its runs' individuals.
        self.edit(p2, "visits.csv",
                  lambda text: text.replace("\ndefault,20,20,5,70,1,", "\ndefault,20,20,5,70,1,7", 1))
        self.refused(f"{p2}/visits.csv, Zeile 1025: nicht so, wie rucksack-lab es schreibt")

    def test_a_run_that_does_not_replay_is_found(self):
        p0 = self.shards[0]

        # Every generation's sum of fitness one higher: no rule sees it, the replay does.
        def change(text):
            lines = text.splitlines()
            head = lines[0].split(",")
            at = head.index("fitness_sum")
            for i in range(1, len(lines)):
                cells = lines[i].split(",")
                cells[at] = str(int(cells[at]) + 1)
                lines[i] = ",".join(cells)
            return "\n".join(lines) + "\n"
        self.edit(p0, "shard-generations.csv", change)
        self.refused(f"{p0}/runs.jsonl, Zeile 1: Lauf 0, noch einmal gerechnet, verläuft anders "
                     "(ein Teil einer anderen Version, oder verändert)", "--verify", "100")
        # Without the replay the change goes through: the replay is what finds it.
        lab("merge", "--verify", "0", "--quiet", "--out", str(self.dir / "merged"),
            *map(str, self.shards), check=0)

    def test_untouched_shards_merge_with_every_run_replayed(self):
        lab("merge", "--verify", "100", "--quiet", "--out", str(self.dir / "merged"),
            *map(str, self.shards), check=0)


if __name__ == "__main__":
    unittest.main()
