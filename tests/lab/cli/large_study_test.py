"""A study of 2^20 generations: its report draws each curve from the pixel columns it
covers, so that report.html stays small and Qt draws no polygon of a million points."""

import os
import unittest

from lab_cli import ScratchCase, lab

# Some 50 s of a debug build on an idle core: room for a slow, shared machine. A sanitizer
# build (its test preset sets RUCKSACK_SANITIZED) runs the same code on 2^16 generations,
# still dozens to each pixel column, in a fraction of its time.
GENERATIONS = 1 << 16 if os.environ.get("RUCKSACK_SANITIZED") else 1 << 20


class LargeStudy(ScratchCase):
    def test_a_million_generations_make_a_small_report(self):
        study = self.dir / "study"
        done = lab("run", "--population", "1", "--generations", str(GENERATIONS), "--runs", "2",
                   "--quiet", "--out", str(study), check=0, timeout=280)
        self.assertEqual(done.stderr, "")  # nothing like "Polygon too complex for filling"
        self.assertLess((study / "report.html").stat().st_size, 5 << 20)
        for plot in ("convergence", "ecdf"):
            self.assertLess((study / "plots" / f"{plot}.svg").stat().st_size, 1 << 20, plot)


if __name__ == "__main__":
    unittest.main()
