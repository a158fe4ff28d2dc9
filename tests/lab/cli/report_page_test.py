"""The report of the README's population study as a reader meets it in a real browser
(headless Chromium, a window of 1280 x 1080): the answer and the effects view first, every
setting findable, and no wall of plots before the full table."""

import csv
import os
import re
import shutil
import subprocess
import tempfile
import pathlib
import unittest

from lab_cli import ScratchCase, lab

SCREEN = (1280, 1080)
POPULATIONS = ("10", "20", "50", "100", "200")
TABLES = [f"press:{t}" for t in range(1, 21)]

# Measured in the page after layout; the numbers land in the dumped DOM.
MEASURE = """<script>
const at = e => e.getBoundingClientRect().top + scrollY;
const b = document.body.dataset;
b.table = at(document.getElementById('summary'));
b.rows = document.querySelectorAll('#summary tbody tr').length;
const effects = document.querySelector('#effects svg');
b.effects = effects ? at(effects) : -1;
b.effectsText = effects ? [...effects.querySelectorAll('text')].map(t => t.textContent).join('|') : '';
const filter = document.querySelector('#summary .table-filter');
filter.value = 'press:13';
filter.dispatchEvent(new Event('input'));
b.filtered = [...document.querySelectorAll('#summary tbody tr')].filter(r => !r.hidden).length;
b.tools = document.querySelector('#summary .table-tools').hidden ? 'hidden' : 'shown';
</script></body>"""


def chromium(*args):
    # Chromium refuses to start as root with its sandbox; a user's run keeps it.
    sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
    done = subprocess.run(["chromium", "--headless", *sandbox, "--disable-gpu", "--no-first-run",
                           "--disable-background-networking", "--disable-component-update",
                           "--disable-sync", *args], capture_output=True, text=True, timeout=120)
    return done.stdout


@unittest.skipUnless(shutil.which("chromium"), "chromium is not installed (scripts/deps.sh test)")
class PopulationReport(ScratchCase):
    @classmethod
    def setUpClass(cls):
        cls._folder = tempfile.TemporaryDirectory(prefix="lab-page-")
        cls.root = pathlib.Path(cls._folder.name)
        # The README's command with fewer runs: the page's layout depends on the settings.
        # As bash writes --table=press:{1..20} out.
        lab("run", *[f"--table={table}" for table in TABLES], "--population", ",".join(POPULATIONS),
            "--runs", "12", "--quiet", "--out", str(cls.root / "populationen"), check=0)
        study = cls.root / "populationen"
        page = (study / "report.html").read_text()
        (study / "check.html").write_text(page.replace("</body>", MEASURE))
        dom = chromium(f"--user-data-dir={cls.root / 'profile'}",
                       f"--window-size={SCREEN[0]},{SCREEN[1]}", "--dump-dom",
                       (study / "check.html").as_uri())
        cls.data = dict(re.findall(r'data-([a-z-]+)="([^"]*)"', dom.split("<body", 1)[1]
                                   .split(">", 1)[0]))
        cls.page = page

    @classmethod
    def tearDownClass(cls):
        cls._folder.cleanup()

    def test_the_page_before_its_full_table_fits_six_screens(self):
        self.assertIn("table", self.data, self.data)
        self.assertLess(float(self.data["table"]), 6 * SCREEN[1])

    def test_the_effects_view_comes_first_with_hit_rate_and_ert_per_population(self):
        self.assertGreater(float(self.data["effects"]), 0)
        self.assertLess(float(self.data["effects"]), 2 * SCREEN[1])
        texts = self.data["effects-text"].split("|")
        for word in ("Trefferquote", "Auswertungen je Treffer", "Größe der Generation"):
            self.assertIn(word, texts)
        for population in POPULATIONS:
            self.assertIn(population, texts)

    def test_every_setting_is_a_row_and_the_filter_finds_them(self):
        self.assertEqual(self.data["rows"], "100")
        self.assertEqual(self.data["tools"], "shown")
        self.assertEqual(self.data["filtered"], "5")  # one table, its five populations
        for table in TABLES:
            for population in POPULATIONS:
                self.assertRegex(self.page, rf'<tr><td><span translate="no">{table}</span></td>'
                                 rf'<td class="number" data-sort="20">20</td>'
                                 rf'<td class="number" data-sort="{population}">')

    def test_the_answer_says_how_often_guessing_wins(self):
        self.assertRegex(self.page, r'<p class="headline">Blindes Raten mit ebenso vielen '
                                    r"Auswertungen schlägt den Algorithmus in \d+ von 100 "
                                    r"Einstellungen")
        # No setting left out of the plots before the table.
        before = self.page.split('<section id="summary">')[0]
        self.assertFalse("die ersten" in before, "a plot leaves settings out")




class FewHitsAndNoIndividuals(ScratchCase):
    """A setting where fewer than half the runs hit, and one of population 0."""

    def test_censored_generations_and_no_invented_numbers(self):
        out = self.dir / "s"
        lab("run", "--population", "0,2", "--generations", "2", "--runs", "30", "--quiet",
            "--out", str(out), check=0)
        rows = {r["population"]: r for r in csv.DictReader((out / "summary.csv").read_text().splitlines())}
        few = rows["2"]
        self.assertLess(int(few["hits"]), 15, few)
        # Over all runs the median falls on a run without a hit: not known, "> G" on the page.
        self.assertEqual(few["hit_generation_median_all"], "")
        self.assertEqual(few["evaluations_per_run"], "6")
        self.assertEqual(few["interval_level"], "0.95")
        none = rows["0"]
        for column in ("mean_gap", "mean_relative_gap_of_best", "hit_generation_median",
                       "hit_generation_median_all"):
            self.assertEqual(none[column], "", column)
        for row in csv.DictReader((out / "generations.csv").read_text().splitlines()):
            if row["population"] == "0":
                self.assertEqual((row["best_q50"], row["sofar_q50"]), ("", ""), row)
        page = (out / "report.html").read_text()
        rows = re.findall(r"<tr><td>.*?</tr>", page)
        self.assertEqual(len(rows), 2)
        zero, two = rows  # in the order of the settings: population 0, then 2
        self.assertIn("&gt; 2 (", two)  # the median over all runs: more than 2 generations
        self.assertNotIn("–\u00a0%", page)
        self.assertNotIn("\u2013 %", page)
        self.assertIn(">\u2013</td>", zero)  # no gap for no individuals


if __name__ == "__main__":
    unittest.main()
