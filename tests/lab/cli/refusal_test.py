"""Refusals that once slipped through or said too little: one line each in the lab's words,
exit code 2, nothing written."""

import unittest

from lab_cli import ScratchCase, lab, listing


class EmptyValues(ScratchCase):
    def test_every_option_refuses_an_empty_value_alike(self):
        out = ["--out", str(self.dir / "new")]
        cases = [
            (["run", "--out", ""], "--out: der Wert ist leer"),
            (["merge", "--out", "", str(self.dir)], "--out: der Wert ist leer"),
            (["run", "--threads", "", *out], "--threads: der Wert ist leer"),
            (["run", "--lang", "", *out], "--lang: der Wert ist leer"),
            (["run", "--progress", "", *out], "--progress: der Wert ist leer"),
            (["run", "--runs", "", *out], "--runs: der Wert ist leer"),
            (["run", "--seed", "", *out], "--seed: der Wert ist leer"),
            (["run", "--shard", "", *out], "--shard: der Wert ist leer"),
            (["run", "--per-generation", "", *out], "--per-generation: der Wert ist leer"),
            (["solve", "--capacity", ""], "--capacity: der Wert ist leer"),
            (["replay", "--generations", ""], "--generations: der Wert ist leer"),
            (["report", "--lang", "", str(self.dir)], "--lang: der Wert ist leer"),
            (["report", ""], "'' ist kein Ordner (ein leerer Name)"),
            (["merge", "--out", str(self.dir / "m"), str(self.dir), ""],
             "'' ist kein Ordner (ein leerer Name)"),
            # A list names what is empty: the list.
            (["run", "--capacity", "", *out], "--capacity: die Liste ist leer"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                before = listing(self.dir)
                done = lab(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stderr, f"rucksack-lab: {message}\n")
                self.assertEqual(listing(self.dir), before)


if __name__ == "__main__":
    unittest.main()
