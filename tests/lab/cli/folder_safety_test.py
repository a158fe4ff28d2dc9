"""What report, run and merge write stays in its folder and appears whole or not at all: a
symbolic link in the report's place, a full disk, the leftovers of killed processes."""

import os
import pathlib
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from lab_cli import LAB, ScratchCase, folder_files, lab, listing

SMALL = ["--table", "random:1", "--table", "random:2", "--runs", "3", "--generations", "5",
         "--quiet"]
MARKER = ".rucksack-lab-owner"


def boot_id():
    return pathlib.Path("/proc/sys/kernel/random/boot_id").read_text().strip()


def start_of(pid):
    stat = pathlib.Path(f"/proc/{pid}/stat").read_text()
    return stat[stat.rindex(")") + 2:].split()[19]


def gone_pid():
    """The id of a process that has ended."""
    done = subprocess.Popen(["true"])
    done.wait()
    return done.pid


class ReportPlace(ScratchCase):
    def setUp(self):
        super().setUp()
        self.study = self.dir / "study"
        lab("run", *SMALL, "--out", str(self.study), check=0)
        self.victim = self.dir / "elsewhere.txt"
        self.victim.write_text("not the lab's\n")

    def test_a_link_in_the_place_of_the_report_is_refused_and_not_followed(self):
        for entry, target in (("report.html", self.victim), ("plots", self.dir / "away")):
            with self.subTest(entry=entry):
                (self.dir / "away").mkdir(exist_ok=True)
                place = self.study / entry
                kept = self.dir / f"kept-{entry}"
                place.rename(kept)
                place.symlink_to(target)
                before = folder_files(self.study, without=())
                done = lab("report", str(self.study))
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertEqual(done.stderr.strip(),
                                 f"rucksack-lab: {place} ist ein symbolischer Verweis; "
                                 "rucksack-lab schreibt nicht durch einen hindurch (den "
                                 "Verweis entfernen, dann noch einmal)")
                self.assertEqual(self.victim.read_text(), "not the lab's\n")
                self.assertEqual(os.listdir(self.dir / "away"), [])
                self.assertEqual(folder_files(self.study, without=()), before)
                self.assertTrue(place.is_symlink())
                place.unlink()
                kept.rename(place)

    def test_a_link_among_the_plots_is_replaced_not_followed(self):
        link = self.study / "plots" / "ecdf.svg"
        link.unlink()
        link.symlink_to(self.victim)
        lab("report", str(self.study), check=0)
        self.assertFalse(link.is_symlink())
        self.assertTrue(link.read_text().startswith("<?xml"))
        self.assertEqual(self.victim.read_text(), "not the lab's\n")

    def test_plots_of_an_earlier_report_go_and_other_files_stay(self):
        (self.study / "plots" / "atlas-7.png").write_bytes(b"old")
        (self.study / "plots" / "notes.txt").write_text("mine")
        lab("report", str(self.study), check=0)
        names = sorted(os.listdir(self.study / "plots"))
        self.assertNotIn("atlas-7.png", names)
        self.assertIn("notes.txt", names)
        self.assertEqual(sorted(os.listdir(self.study)),
                         ["generations.csv", "instance.json", "meta.json", "plots",
                          "report.html", "runs.csv", "runs.jsonl", "study.xlsx",
                          "summary.csv", "visits.csv"])


# Runs inside a mount namespace of its own, where a small tmpfs can be mounted without
# touching the machine's mounts.
FULL_DISK = r"""
set -e
mount -t tmpfs -o size=4m tmpfs "$MNT"
cp -a "$STUDY" "$MNT/study"
(cd "$MNT/study" && find . -type f | sort | xargs sha256sum) > "$OUT/before"
avail=$(df -k --output=avail "$MNT" | tail -1)
head -c $(( (avail - $LEFT) * 1024 )) /dev/zero > "$MNT/filler" || true
set +e
"$LAB" report "$MNT/study" 2> "$OUT/stderr"
echo $? > "$OUT/rc"
(cd "$MNT/study" && find . | sort) > "$OUT/listing"
(cd "$MNT/study" && find . -type f | sort | xargs sha256sum) > "$OUT/after"
"""


class FullDisk(ScratchCase):
    def test_a_full_disk_leaves_the_folder_as_it_was(self):
        study = self.dir / "study"
        lab("run", *SMALL, "--out", str(study), check=0)
        mount = self.dir / "mnt"
        mount.mkdir()
        command = ["sh", "-c", FULL_DISK]
        if os.geteuid() != 0:
            command = ["unshare", "--user", "--map-root-user", "--mount", *command]
        else:
            command = ["unshare", "--mount", *command]
        # Room for a few of the plots, not for all of them: the failure comes midway.
        for left in ("60", "700"):
            with self.subTest(left=left):
                env = dict(os.environ, MNT=str(mount), STUDY=str(study), OUT=str(self.dir),
                           LAB=LAB, LEFT=left)
                try:
                    done = subprocess.run(command, env=env, capture_output=True, text=True,
                                          timeout=120)
                except FileNotFoundError:
                    self.skipTest("no unshare here to mount a small tmpfs")
                if done.returncode != 0 or not (self.dir / "rc").exists():
                    self.skipTest(f"cannot mount a small tmpfs here: {done.stderr.strip()}")
                err = (self.dir / "stderr").read_text()
                self.assertEqual((self.dir / "rc").read_text().strip(), "1", err)
                self.assertRegex(err, rf"^rucksack-lab: {mount}/study/(plots/[a-z0-9-]+\."
                                      r"(svg|png)|report\.html|study\.xlsx) ließ sich nicht schreiben: "
                                      r"No space left on device\n$")
                self.assertEqual((self.dir / "after").read_text(),
                                 (self.dir / "before").read_text())
                self.assertNotIn(".tmp-", (self.dir / "listing").read_text())


class Leftovers(ScratchCase):
    def plant(self, folder, pid, start):
        folder.mkdir()
        (folder / "runs.csv").write_text("partial")
        (folder / MARKER).write_text(f"rucksack-lab {pid} {start} {boot_id()}\n")

    def test_a_killed_run_leaves_a_folder_the_next_run_removes(self):
        target = self.dir / "study"
        process = subprocess.Popen([LAB, "run", "--runs", "4096", "--generations", "1000",
                                    "--population", "200", "--threads", "2", "--quiet",
                                    "--out", str(target)])
        deadline = time.monotonic() + 30
        while not any(n.startswith(".study.tmp-") for n in os.listdir(self.dir)):
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.02)
        time.sleep(0.3)
        process.send_signal(signal.SIGKILL)
        process.wait()
        [left] = [n for n in os.listdir(self.dir) if n.startswith(".study.tmp-")]
        done = lab("run", *SMALL, "--out", str(target), check=0)
        self.assertEqual(done.stderr,
                         f"rucksack-lab: {self.dir / left} entfernt: vorläufiger Ordner eines "
                         f"abgebrochenen Laufs (Prozess {process.pid} läuft nicht mehr)\n")
        self.assertEqual(os.listdir(self.dir), ["study"])
        self.assertNotIn(MARKER, os.listdir(target))

    def test_only_folders_of_a_gone_owner_are_removed(self):
        target = self.dir / "study"
        lab("run", *SMALL, "--out", str(target), check=0)
        gone = gone_pid()
        self.plant(self.dir / ".study.tmp-gone01", gone, "12345")
        self.plant(self.dir / ".study.tmp-alive1", os.getpid(), start_of(os.getpid()))
        self.plant(self.dir / ".other.tmp-gone02", gone, "12345")  # another target's
        (self.dir / ".study.tmp-nomark").mkdir()
        self.plant(target / ".report.html.tmp-gone03", gone, "12345")
        self.plant(target / ".report.html.tmp-alive2", os.getpid(), start_of(os.getpid()))

        done = lab("report", str(target), check=0)
        self.assertEqual(done.stderr,
                         f"rucksack-lab: {target}/.report.html.tmp-gone03 entfernt: vorläufiger "
                         f"Ordner eines abgebrochenen Laufs (Prozess {gone} läuft nicht mehr)\n")
        done = lab("run", *SMALL, "--force", "--out", str(target), check=0)
        self.assertIn(f"{self.dir}/.study.tmp-gone01 entfernt", done.stderr)
        self.assertEqual(len(done.stderr.splitlines()), 1)
        self.assertEqual(sorted(n for n in os.listdir(self.dir) if n.startswith(".")),
                         [".other.tmp-gone02", ".study.tmp-alive1", ".study.tmp-nomark"])


if __name__ == "__main__":
    unittest.main()
