"""What merge and report read of a study folder: regular files only and within their bound,
refused at once otherwise; and no output onto its own input."""

import os
import shutil
import unittest

from lab_cli import ScratchCase, folder_files, lab

SMALL = ["--runs", "6", "--generations", "5", "--quiet"]
NOT_REGULAR = "ist keine gewöhnliche Datei, sondern {}; rucksack-lab liest nur gewöhnliche Dateien"


class SpecialFiles(ScratchCase):
    def setUp(self):
        super().setUp()
        self.study = self.dir / "study"
        lab("run", *SMALL, "--out", str(self.study), check=0)
        self.shards = [self.dir / f"p{k}" for k in range(2)]
        for k, shard in enumerate(self.shards):
            lab("run", *SMALL, "--shard", f"{k}/2", "--out", str(shard), check=0)

    def replace(self, file, make):
        """Puts something else in the file's place; returns a function that undoes it."""
        kept = file.with_name(file.name + ".kept")
        file.rename(kept)
        make(file)

        def undo():
            if file.is_dir() and not file.is_symlink():
                file.rmdir()
            else:
                file.unlink()
            kept.rename(file)
        return undo

    def refused(self, args, expected):
        before = folder_files(self.dir, without=())
        done = lab(*args)  # a read of a pipe or /dev/zero would hang or end by the time-out
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertEqual(done.stderr, f"rucksack-lab: {expected}\n")
        self.assertEqual(folder_files(self.dir, without=()), before)

    def test_no_special_file_is_read(self):
        kinds = [("fifo", os.mkfifo, "eine benannte Pipe"),
                 ("device", lambda f: f.symlink_to("/dev/zero"), "ein Gerät"),
                 ("folder", os.mkdir, "ein Ordner")]
        files = ["meta.json", "instance.json", "summary.csv", "runs.csv", "generations.csv",
                 "visits.csv"]
        for kind, make, said in kinds:
            for name in files:
                with self.subTest(kind=kind, file=name, command="report"):
                    undo = self.replace(self.study / name, make)
                    self.refused(["report", str(self.study)],
                                 f"{self.study / name} {NOT_REGULAR.format(said)}")
                    undo()
            for name in files + ["runs.jsonl", "shard-generations.csv"]:
                with self.subTest(kind=kind, file=name, command="merge"):
                    undo = self.replace(self.shards[1] / name, make)
                    self.refused(["merge", "--out", str(self.dir / "m"), *map(str, self.shards)],
                                 f"{self.shards[1] / name} {NOT_REGULAR.format(said)}")
                    undo()

    def test_a_file_beyond_its_bound_is_not_read(self):
        for name, size in (("summary.csv", 70_000), ("runs.csv", 10 << 30),
                           ("meta.json", (16 << 20) + 1)):
            with self.subTest(file=name):
                undo = self.replace(self.study / name, lambda f: f.touch())
                os.truncate(self.study / name, size)  # sparse: no disk, and far too long
                done = lab("report", str(self.study))
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertRegex(done.stderr, rf"^rucksack-lab: {self.study / name} hat {size} "
                                              r"Bytes, mehr als die [0-9]+, die eine Studie "
                                              r"dieses Plans dort höchstens schreibt; nicht "
                                              r"gelesen\n$")
                undo()

    def test_the_bounds_hold_what_the_lab_writes_with_long_names(self):
        table = self.dir / ("t" * 200 + ".csv")
        table.write_text("".join(f"{i + 1},{i + 2}\n" for i in range(10)))
        study = self.dir / "long"
        lab("run", "--table", f"file:{table}", "--per-generation", "all", *SMALL, "--out",
            str(study), check=0)
        lab("report", str(study), check=0)


class OutputOntoInput(ScratchCase):
    def setUp(self):
        super().setUp()
        self.parts = self.dir / "parts"
        self.parts.mkdir()
        self.shards = [self.parts / f"p{k}" for k in range(3)]
        for k, shard in enumerate(self.shards):
            lab("run", *SMALL, "--shard", f"{k}/3", "--out", str(shard), check=0)
        (self.dir / "link").symlink_to(self.shards[2])

    def test_merge_never_writes_onto_a_shard(self):
        shards = list(map(str, self.shards))
        p0, p2 = shards[0], shards[2]
        cases = [
            (p0, p0, "ist der Teil"),
            (f"{self.parts}/p1/../p0", p0, "ist der Teil"),
            (str(self.dir / "link"), p2, "ist der Teil"),
            (str(self.parts), p0, "enthält den Teil"),
        ]
        before = folder_files(self.dir, without=())
        for out, shard, said in cases:
            for force in ([], ["--force"]):
                with self.subTest(out=out, force=force):
                    done = lab("merge", "--out", out, *force, "--quiet", *shards)
                    self.assertEqual(done.returncode, 2, done.stderr)
                    self.assertEqual(done.stderr,
                                     f"rucksack-lab: --out {out} {said} {shard}, der gelesen "
                                     "wird; auch --force schreibt nicht über ihn (einen anderen "
                                     "Ordner wählen)\n")
                    self.assertEqual(folder_files(self.dir, without=()), before)
        lab("merge", "--out", str(self.dir / "whole"), "--quiet", *shards, check=0)

    def test_report_on_a_shard_says_so(self):
        shard = self.shards[1]
        done = lab("report", str(shard))
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stderr,
                         f"rucksack-lab: {shard} ist der Teil 1/3 einer Studie (run --shard 1/3) "
                         "mit nur jedem 3. Lauf: merge fügt die Teile zur ganzen Studie "
                         "zusammen, --shard-report schreibt den Bericht des Teils trotzdem\n")
        self.assertFalse((shard / "report.html").exists())
        lab("report", "--shard-report", str(shard), check=0)
        self.assertTrue((shard / "report.html").exists())


if __name__ == "__main__":
    unittest.main()
