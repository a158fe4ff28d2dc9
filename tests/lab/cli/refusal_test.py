"""Refusals that once slipped through or said too little: one line each in the lab's words,
exit code 2, nothing written."""

import re
import unittest

from lab_cli import ScratchCase, lab, listing


class RefusalCase(ScratchCase):
    def assert_refused(self, cases):
        """Each command line: exit code 2, exactly its one line, nothing written."""
        for args, message in cases:
            with self.subTest(args=args):
                before = listing(self.dir)
                done = lab(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stderr, f"rucksack-lab: {message}\n")
                self.assertEqual(listing(self.dir), before)


class EmptyValues(RefusalCase):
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
        self.assert_refused(cases)


class TargetRefusals(RefusalCase):
    def test_every_target_list_the_lab_cannot_hold_is_refused_in_one_line(self):
        out = ["--out", str(self.dir / "new")]
        many = ",".join(f"0.{n}" for n in range(10, 26))
        cases = [
            (["run", "--targets", "", *out], "--targets: die Liste ist leer"),
            (["run", "--targets", "0.9,,0.8", *out],
             "--targets '': erwartet wird ein Anteil des Optimums über 0 bis 1 mit Punkt und "
             "höchstens 9 Nachkommastellen, etwa 0.99"),
            (["run", "--targets", "0,5", *out],
             "--targets '0': erwartet wird ein Anteil des Optimums über 0 bis 1 mit Punkt und "
             "höchstens 9 Nachkommastellen, etwa 0.99"),
            (["run", "--targets", "1.5", *out],
             "--targets '1.5': erwartet wird ein Anteil des Optimums über 0 bis 1 mit Punkt und "
             "höchstens 9 Nachkommastellen, etwa 0.99"),
            (["run", "--targets", "0.99,0.990", *out],
             "--targets: 0.99 steht zweimal in der Liste; jeder Wert steht einmal"),
            (["run", "--targets", many, *out],
             "--targets: 17 Ziele mit dem Optimum; erlaubt sind höchstens 16"),
            (["replay", "--targets", "95%"],
             "--targets '95%': erwartet wird ein Anteil des Optimums über 0 bis 1 mit Punkt und "
             "höchstens 9 Nachkommastellen, etwa 0.99"),
        ]
        self.assert_refused(cases)


class StudyFileMessages(ScratchCase):
    def test_a_broken_study_file_is_named_in_one_line(self):
        study = self.dir / "study"
        lab("run", "--runs", "3", "--generations", "5", "--quiet", "--out", str(study), check=0)
        meta = (study / "meta.json").read_bytes()
        lines = meta.count(b"\n")
        summary = (study / "summary.csv").read_bytes()
        instance = (study / "instance.json").read_bytes()
        cells = summary.split(b"\n")[1].split(b",")
        cells[6] = b"\x004x"  # the hits with a NUL byte
        nul_cell = summary.split(b"\n")
        nul_cell[1] = b",".join(cells)
        cases = [
            ("meta.json", meta + b"\0garbage",
             f"meta.json: Zeile {lines + 1}, Spalte 1: kein gültiges JSON"),
            ("meta.json", meta + b" {}", f"meta.json: Zeile {lines + 1}, Spalte 2: kein gültiges JSON"),
            ("instance.json", b'{"instances": [\n 3,, ]}',
             "instance.json: Zeile 2, Spalte 4: kein gültiges JSON"),
            ("meta.json", meta.replace(b'"seed": 0', b'"seed": 1e999'),
             "meta.json: Zeile 16, Spalte 11: kein gültiges JSON"),
            ("instance.json", b'{"instances": 3}',
             "instance.json: gültiges JSON, aber nicht so, wie rucksack-lab es schreibt"),
            ("summary.csv", b"\n".join(nul_cell),
             "summary.csv: Zeile 2: „\\x004x“ in der Spalte „hits“ ist keine ganze Zahl"),
        ]
        originals = {"meta.json": meta, "instance.json": instance, "summary.csv": summary}
        for name, text, message in cases:
            with self.subTest(file=name, text=text[-12:]):
                (study / name).write_bytes(text)
                done = lab("report", str(study))
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stderr, f"rucksack-lab: {study}/{message}\n")
                (study / name).write_bytes(originals[name])

    def test_an_instance_file_is_checked_against_its_own_numbers(self):
        study = self.dir / "study"
        lab("run", "--runs", "3", "--generations", "5", "--quiet", "--out", str(study), check=0)
        instance = (study / "instance.json").read_bytes()
        one = b'{"key":1,"items":[1],"weight":5,"value":4,"fitness":4}'
        self.assertIn(one, instance)
        wrong = "instance.json: gültiges JSON, aber nicht so, wie rucksack-lab es schreibt"
        for edited in [one.replace(b'"weight":5', b'"weight":6'),
                       one.replace(b'"value":4', b'"value":5'),
                       one.replace(b'"fitness":4', b'"fitness":5'),
                       one.replace(b'"items":[1]', b'"items":[2]')]:
            with self.subTest(edited=edited):
                (study / "instance.json").write_bytes(instance.replace(one, edited))
                done = lab("report", str(study))
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stderr, f"rucksack-lab: {study}/{wrong}\n")
        for edited in [b'"optimum": 41', b'"optimum": 39']:
            with self.subTest(edited=edited):
                (study / "instance.json").write_bytes(instance.replace(b'"optimum": 40', edited))
                done = lab("report", str(study))
                self.assertEqual(done.returncode, 2, done.stderr)
        # A folder written before the fitness was listed held it in "value": it reports as
        # one written today.
        report = (study / "report.html").read_bytes()
        older = re.sub(rb'"value":-?\d+,"fitness":(-?\d+)', rb'"value":\1', instance)
        self.assertIn(b'"weight":21,"value":0}', older)  # over the capacity
        (study / "instance.json").write_bytes(older)
        lab("report", str(study), check=0)
        self.assertEqual((study / "report.html").read_bytes(), report)
        (study / "instance.json").write_bytes(older.replace(b'"weight":21,"value":0}',
                                                            b'"weight":21,"value":3}', 1))
        self.assertEqual(lab("report", str(study)).returncode, 2)


if __name__ == "__main__":
    unittest.main()
