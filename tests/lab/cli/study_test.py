"""run and merge: the same bytes on any number of threads and from shards; the folder."""

import json
import os
import pathlib
import pty
import subprocess
import unittest

from lab_cli import LAB, ScratchCase, folder_files, lab, listing, meta

STUDY = ["--table", "default", "--table", "random:3", "--capacity", "15,25",
         "--population", "0,7,40", "--mutation", "5", "--crossover", "50,90",
         "--generations", "20", "--seed", "4242", "--quiet"]

FILES = ["generations.csv", "instance.json", "runs.csv", "runs.jsonl", "summary.csv",
         "visits.csv"]
# The report's pictures: one atlas for each of the study's four tables and capacities.
PLOTS = [f"plots/{name}.{kind}" for name in ("atlas", "atlas-2", "atlas-3", "atlas-4",
                                             "convergence", "ecdf", "effects", "hit-rate")
         for kind in ("png", "svg")]


class Study(ScratchCase):
    def run_study(self, name, *extra, runs="9"):
        lab("run", *STUDY, "--runs", runs, *extra, "--out", str(self.dir / name), check=0)
        return self.dir / name

    def test_the_same_bytes_on_any_number_of_threads(self):
        for mode in ("quantiles", "all"):
            with self.subTest(mode=mode):
                one = self.run_study(f"{mode}1", "--threads", "1", "--per-generation", mode)
                self.assertEqual(sorted(folder_files(one)), sorted(FILES + PLOTS))
                for threads in ("2", "3", "13"):
                    other = self.run_study(f"{mode}{threads}", "--threads", threads,
                                           "--per-generation", mode)
                    self.assertEqual(folder_files(other), folder_files(one), threads)
                    # meta.json differs only in what names this very run and its times.
                    a, b = meta(one), meta(other)
                    for key in ("command_line", "started", "duration_seconds", "solve_timings"):
                        a.pop(key), b.pop(key)
                    self.assertEqual(a, b)

    def test_one_thread_asked_is_one_thread_for_the_study_and_its_report(self):
        # Every thread the process starts, as the kernel sees it.
        trace = self.dir / "threads.trace"
        # A build with sanitizers cannot look for leaks in a traced process.
        env = dict(os.environ)
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        done = subprocess.run(["strace", "-f", "-qq", "-e", "trace=clone,clone3", "-o", str(trace),
                               LAB, "run", *STUDY, "--runs", "30", "--threads", "1",
                               "--out", str(self.dir / "one")], capture_output=True, text=True,
                              timeout=120, env=env)
        self.assertEqual(done.returncode, 0, done.stderr)
        started = [line for line in trace.read_text().splitlines() if "clone" in line]
        # At most the one thread Qt keeps for converting images, its pool held to one thread.
        self.assertLessEqual(len(started), 1, "\n".join(started[:3]))

    def test_shards_merged_are_the_whole_study(self):
        for count, mode in ((3, "quantiles"), (4, "all"), (10, "quantiles")):
            with self.subTest(count=count, mode=mode):
                whole = self.run_study(f"whole{count}", "--per-generation", mode)
                shards = [self.run_study(f"part{count}-{k}", "--shard", f"{k}/{count}",
                                         "--per-generation", mode, "--threads", "2")
                          for k in reversed(range(count))]
                merged = self.dir / f"merged{count}"
                lab("merge", "--out", str(merged), "--quiet", *map(str, shards), check=0)
                self.assertEqual(folder_files(merged), folder_files(whole))
                self.assertEqual(len(meta(merged)["merged_shards"]), count)
                self.assertIn(meta(merged)["solve_timings"],
                              [meta(shard)["solve_timings"] for shard in shards])

    def test_tables_of_different_sizes_get_the_view_of_the_work_over_n(self):
        folder = self.dir / "sizes"
        lab("run", "--table", "gen:uncorrelated:10:1000:50", "--table",
            "gen:uncorrelated:20:1000:50", "--table", "gen:uncorrelated:30:1000:50",
            "--population", "50,200", "--runs", "4", "--generations", "40", "--quiet",
            "--out", str(folder), check=0)
        walked = {t["items"]: t["walked_items"] for t in meta(folder)["solve_timings"]}
        self.assertEqual(walked, {10: 10, 20: 20, 30: 24})
        page = (folder / "report.html").read_text()
        self.assertIn('<section id="wall">', page)
        self.assertIn("Warum nicht alles ausprobieren?", page)
        self.assertIn("hochgerechnet aus 2^24 Auswahlen", page)
        self.assertTrue((folder / "plots" / "wall.svg").is_file())
        # Ten-item studies have no such view.
        self.assertNotIn('id="wall"', (self.run_study("ten") / "report.html").read_text())

    def test_the_meta_data_names_the_study(self):
        folder = self.run_study("s")
        data = meta(folder)
        self.assertEqual(data["program"], "rucksack-lab")
        self.assertEqual(data["schema_version"], 1)
        self.assertEqual(data["command_line"][1:3], ["run", "--table"])
        self.assertEqual(data["seed"], 4242)
        self.assertEqual(data["runs"], 9)
        self.assertEqual(data["generations"], 20)
        self.assertRegex(data["started"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")
        self.assertIn("2^20", data["seed_rule"])
        self.assertGreaterEqual(data["duration_seconds"], 0)
        # The plain solves timed on every table and capacity: ten items walked whole.
        timings = data["solve_timings"]
        self.assertEqual([(t["table"], t["capacity"]) for t in timings],
                         [("default", 15), ("default", 25), ("random:3", 15), ("random:3", 25)])
        for t in timings:
            self.assertEqual((t["items"], t["walked_items"]), (10, 10))
            self.assertEqual(t["weight_table_cells"], 10 * (t["capacity"] + 1))
            self.assertGreaterEqual(t["walk_seconds"], 0)
            self.assertGreaterEqual(t["weight_table_seconds"], 0)

    def test_ten_item_tables_of_every_form_run_named_as_given(self):
        path = self.write("plain.txt", "10 20\n" + "".join(f"{v} {w}\n" for w, v in zip(
            [5, 3, 1, 1, 10, 2, 7, 1, 2, 3], [4, 7, 2, 1, 3, 2, 1, 10, 8, 6])))
        cases = [(["--table", f"file:{path}"], f"file:{path}", "20"),
                 (["--table", "gen:weak:10:100:30"], "gen:weak:10:100:30", None),
                 (["--table", "press:2", "--table", "gen:strong:10:100:5", "--capacity", "25"],
                  "press:2", "25")]
        for args, name, capacity in cases:
            with self.subTest(args=args):
                folder = self.dir / name.replace("/", "_").replace(":", "_")
                lab("run", *args, "--runs", "2", "--generations", "2", "--quiet",
                    "--out", str(folder), check=0)
                rows = (folder / "summary.csv").read_text().splitlines()
                self.assertTrue(rows[1].startswith(f"{name},"), rows[1])
                if capacity:
                    self.assertEqual(rows[1].split(",")[1], capacity)
                self.assertEqual(meta(folder)["study"]["tables"][0], name)

    def test_a_layout_it_does_not_know_is_refused(self):
        def name_layout(folder, version):
            data = meta(folder)
            data["schema_version"] = version
            (folder / "meta.json").write_text(json.dumps(data, indent=2) + "\n")

        whole = self.run_study("whole", runs="2")
        shards = [self.run_study(f"part{k}", "--shard", f"{k}/2", runs="2") for k in range(2)]
        for version, shown in ((2, "2"), ("1", '"1"'), (None, "null")):
            with self.subTest(version=version):
                name_layout(whole, version)
                name_layout(shards[1], version)
                for args, folder in ((["report", str(whole)], whole),
                                     (["merge", "--out", str(self.dir / "m"), "--quiet",
                                       *map(str, shards)], shards[1])):
                    before = listing(self.dir)
                    done = lab(*args)
                    self.assertEqual(done.returncode, 2, done.stderr)
                    self.assertEqual(done.stderr.splitlines(), [
                        f"rucksack-lab: {folder}/meta.json: schema_version {shown} ist diesem "
                        "rucksack-lab unbekannt; es liest nur Studienordner mit schema_version 1"])
                    self.assertEqual(listing(self.dir), before)
        # The layout it knows, and a folder from before the key, which has the same layout.
        name_layout(whole, 1)
        lab("report", str(whole), check=0)
        data = meta(whole)
        del data["schema_version"]
        (whole / "meta.json").write_text(json.dumps(data))
        lab("report", str(whole), check=0)

    def test_force_replaces_only_a_folder_of_the_lab(self):
        folder = self.run_study("s", runs="2")
        refused = lab("run", *STUDY, "--out", str(folder))
        self.assertEqual(refused.returncode, 2)
        self.assertIn("--force", refused.stderr)
        lab("run", *STUDY, "--runs", "3", "--out", str(folder), "--force", check=0)
        self.assertEqual(meta(folder)["runs"], 3)
        # An empty folder may be replaced, a folder of anything else never.
        (self.dir / "empty").mkdir()
        lab("run", *STUDY, "--out", str(self.dir / "empty"), "--force", check=0)
        self.assertEqual(meta(self.dir / "empty")["runs"], 100)
        (self.dir / "mine").mkdir()
        self.write("mine/notes.txt", "keep me")
        before = listing(self.dir)
        kept = lab("run", *STUDY, "--out", str(self.dir / "mine"), "--force")
        self.assertEqual(kept.returncode, 2)
        self.assertIn("rucksack-lab", kept.stderr)
        self.assertEqual(listing(self.dir), before)
        self.assertEqual((self.dir / "mine" / "notes.txt").read_text(), "keep me")

    def test_the_folder_is_an_ordinary_one(self):
        folder = self.run_study("s")
        mode = folder.stat().st_mode & 0o777
        umask = os.umask(0)
        os.umask(umask)
        self.assertEqual(mode, 0o777 & ~umask)
        self.assertEqual(listing(self.dir), ["s"] + [f"s/{name}" for name in
                                                     sorted(FILES + PLOTS + ["meta.json", "plots",
                                                                             "report.html",
                                                                             "study.xlsx"])])

    def test_numbers_do_not_depend_on_the_locale(self):
        # A German locale built for this test alone: decimal commas wherever a C library or
        # a toolkit would follow it.
        locales = self.dir / "locales"
        locales.mkdir()
        made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                               str(locales / "de_DE.UTF-8")], capture_output=True)
        if made.returncode not in (0, 1) or not (locales / "de_DE.UTF-8").exists():
            self.skipTest("localedef cannot build de_DE.UTF-8 here")
        plain = self.run_study("plain")
        german = dict(os.environ, LOCPATH=str(locales), LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")
        lab("run", *STUDY, "--runs", "9", "--out", str(self.dir / "german"), env=german,
            check=0)
        self.assertEqual(folder_files(self.dir / "german"), folder_files(plain))
        self.assertIn(b"0.", (plain / "summary.csv").read_bytes())


class PrintedSummary(ScratchCase):
    def test_columns_line_up_with_long_table_names_and_capacities(self):
        done = lab("run", "--table", "default", "--table", "gen:uncorrelated:10:10000000:50",
                   "--population", "10", "--runs", "3", "--generations", "5", "--targets",
                   "1,0.95", "--quiet", "--out", str(self.dir / "s"), check=0)
        lines = done.stdout.splitlines()
        self.assertEqual(len(lines), 5, done.stdout)
        self.assertRegex(lines[2], r" 0,95 ")  # a German decimal comma, as every number
        # Each heading ends where its column's entries end.
        for heading in ("Kapazität", "Pop.", "Ziel", "Treffer", "ERT", "Raten"):
            end = lines[0].index(heading) + len(heading)
            for line in lines[1:]:
                with self.subTest(heading=heading, line=line):
                    self.assertNotEqual(line[end - 1], " ")
                    self.assertTrue(end == len(line) or line[end] == " ")


class Progress(ScratchCase):
    ARGS = ["run", "--runs", "30", "--generations", "40", "--threads", "2"]

    def test_lines_quiet_and_results_on_standard_output(self):
        lines = lab(*self.ARGS, "--out", str(self.dir / "a"), "--progress", "lines", check=0)
        self.assertRegex(lines.stderr, r"rucksack-lab: 30/30 Läufe \(100 %\)")
        # The rate as German writes it: a decimal comma, points between thousands.
        self.assertRegex(lines.stderr, r"\(100 %\), \d{1,3}(\.\d{3})*,\d Läufe/s")
        self.assertIn("Treffer", lines.stdout)
        self.assertNotIn("Läufe", lines.stdout)
        quiet = lab(*self.ARGS, "--out", str(self.dir / "b"), "--quiet", check=0)
        self.assertEqual(quiet.stderr, "")
        # Not a terminal: lines unless asked otherwise.
        auto = lab(*self.ARGS, "--out", str(self.dir / "c"), check=0)
        self.assertIn("30/30 Läufe", auto.stderr)
        self.assertNotIn("\r", auto.stderr)

    def test_a_bar_on_a_terminal(self):
        # Standard error on a pseudo terminal, as in a shell; the bar redraws in place.
        leader, follower = pty.openpty()
        done = subprocess.run([LAB, *self.ARGS, "--out", str(self.dir / "t")],
                              stdout=subprocess.PIPE, stderr=follower, timeout=120)
        os.close(follower)
        seen = b""
        while True:
            try:
                chunk = os.read(leader, 4096)
            except OSError:
                break
            if not chunk:
                break
            seen += chunk
        os.close(leader)
        self.assertEqual(done.returncode, 0)
        self.assertIn(b"\r", seen)
        self.assertIn("] 30/30 Läufe".encode(), seen.replace(b"\x1b[K", b""))
        self.assertIn(b"Treffer", done.stdout)
        self.assertNotIn(b"\r", done.stdout)


if __name__ == "__main__":
    unittest.main()
