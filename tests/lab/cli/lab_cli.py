"""What the tests of rucksack-lab share: the binary, a scratch folder, a run of it."""

import hashlib
import json
import os
import pathlib
import subprocess
import tempfile
import unittest

LAB = os.environ.get("RUCKSACK_LAB", "rucksack-lab")


def lab(*args, cwd=None, env=None, check=None, timeout=120):
    """Runs rucksack-lab; returns the finished process (text output)."""
    done = subprocess.run([LAB, *args], cwd=cwd, env=env, capture_output=True, text=True,
                          timeout=timeout)
    if check is not None:
        assert done.returncode == check, (args, done.returncode, done.stdout, done.stderr)
    return done


# The files of a study folder that name the very run that wrote it (its command line and time;
# the workbook says when the study started).
NAMING_THE_RUN = ("meta.json", "report.html", "study.xlsx")


def folder_files(folder, without=NAMING_THE_RUN):
    """Every file of a study folder (plots/ included) by its path in the folder, with a digest
    of its bytes (short to compare)."""
    folder = pathlib.Path(folder)
    return {str(p.relative_to(folder)): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file() and p.name not in without}


def meta(folder):
    return json.loads((pathlib.Path(folder) / "meta.json").read_text())


def listing(folder):
    """Everything under a folder, hidden entries included."""
    return sorted(str(p.relative_to(folder)) for p in pathlib.Path(folder).rglob("*"))


class ScratchCase(unittest.TestCase):
    def setUp(self):
        self._scratch = tempfile.TemporaryDirectory(prefix="lab-cli-")
        self.dir = pathlib.Path(self._scratch.name)

    def tearDown(self):
        self._scratch.cleanup()

    def write(self, name, text):
        path = self.dir / name
        path.write_text(text)
        return path
