"""An interrupted study leaves no folder: a real SIGINT or SIGTERM to the running program."""

import os
import signal
import subprocess
import time
import unittest

from lab_cli import LAB, ScratchCase, folder_files, lab, listing

# Long enough that it is still running when the signal comes.
LONG = ["run", "--runs", "4096", "--generations", "1000", "--population", "200",
        "--threads", "2", "--progress", "lines"]


class Interrupt(ScratchCase):
    def start(self, target, *extra):
        process = subprocess.Popen([LAB, *LONG, "--out", str(target), *extra],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # Wait until the study runs: its temporary folder stands beside the target.
        deadline = time.monotonic() + 30
        while not any(name.startswith(f".{target.name}.tmp-") for name in os.listdir(self.dir)):
            if process.poll() is not None:
                self.fail(f"ended early: {process.communicate()}")
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.02)
        time.sleep(0.3)
        return process

    def test_a_signal_leaves_nothing_behind(self):
        for sig in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=sig.name):
                target = self.dir / f"study-{sig.name}"
                process = self.start(target)
                process.send_signal(sig)
                out, err = process.communicate(timeout=30)
                self.assertEqual(process.returncode, -sig)  # ended by the signal itself
                self.assertIn(f"abgebrochen ({sig.name}): {target} wurde nicht angelegt", err)
                self.assertEqual(out, "")
                self.assertEqual(listing(self.dir), [])

    def test_a_signal_leaves_the_old_folder_as_it_was(self):
        target = self.dir / "study"
        lab("run", "--runs", "3", "--generations", "5", "--quiet", "--out", str(target), check=0)
        before = folder_files(target, without=())
        process = self.start(target, "--force")
        process.send_signal(signal.SIGTERM)
        _, err = process.communicate(timeout=30)
        self.assertEqual(process.returncode, -signal.SIGTERM)
        self.assertIn(f"{target} bleibt, wie es war", err)
        self.assertEqual(folder_files(target, without=()), before)
        self.assertEqual(listing(self.dir),
                         sorted(["study", "study/plots"] + [f"study/{n}" for n in before]))


if __name__ == "__main__":
    unittest.main()
