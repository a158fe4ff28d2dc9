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
// Every row's links lead to an element of the page; one followed brings its panel into view
// and outlines it.
const rows = [...document.querySelectorAll('#summary tbody tr')];
b.linked = rows.filter(r => {
  const hrefs = [...r.querySelectorAll('td.links a')].map(a => a.getAttribute('href'));
  return hrefs.length >= 3 && hrefs.every(h => document.getElementById(h.slice(1)));
}).length;
const go = rows[56].querySelector('a[href$="-convergence"]');
b.followed = go.getAttribute('href');
go.click();
const target = document.querySelector(':target');
b.target = target ? target.id : '';
b.targetTop = target ? target.getBoundingClientRect().top : -1;
b.outline = target ? getComputedStyle(target).strokeWidth : '';
</script></body>"""


def svg_texts(section):
    """The texts of a section's inline SVG with their anchor points."""
    return [(float(x), float(y), text.replace("\u00a0", " ")) for x, y, text in
            re.findall(r'<text[^>]*?x="([-\d.]+)" y="([-\d.]+)"[^>]*>([^<]*)</text>', section,
                       re.S)]


def marks(section, kind):
    """The boxes of the settings' anchors in a section, by setting (1, 2, ...)."""
    return {int(i): tuple(map(float, box)) for i, *box in
            re.findall(rf'<rect id="s(\d+)-{kind}" x="([\d.]+)" y="([\d.]+)" '
                       r'width="([\d.]+)" height="([\d.]+)"/>', section)}


def section(page, name):
    return re.search(rf'<section id="{name}">.*?</section>', page, re.S).group(0)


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

    def test_every_rows_links_lead_to_its_panels(self):
        self.assertEqual(self.data["linked"], "100")
        # Row 57 is table press:12, population 20; its link shows its panel at the top.
        self.assertEqual((self.data["followed"], self.data["target"]),
                         ("#s57-convergence", "s57-convergence"))
        self.assertGreaterEqual(float(self.data["target-top"]), 0)
        self.assertLess(float(self.data["target-top"]), 100)
        self.assertEqual(self.data["outline"], "2px")

    def test_each_settings_anchor_lies_on_its_own_panel(self):
        settings = [(t, p) for t in TABLES for p in POPULATIONS]
        for kind in ("convergence", "ecdf", "hit-rate"):
            part = section(self.page, kind)
            boxes, texts = marks(part, kind), svg_texts(part)
            self.assertEqual(sorted(boxes), list(range(1, 101)), kind)
            for i, (table, population) in enumerate(settings, start=1):
                x, y, w, h = boxes[i]
                # The panel's title names the setting's table: the nearest title at the box's
                # left edge above its bottom (in the box of a panel, above the rows of the
                # hit rate).
                titles = [(ty, text) for tx, ty, text in texts
                          if text in TABLES and abs(tx - x) < 0.5 and ty <= y + h]
                self.assertEqual(max(titles)[1] if titles else None, table, (kind, i))
                if kind == "hit-rate":
                    # Its row is the population's, labelled in the panels' first column.
                    self.assertTrue(any(text == f"Größe {population}" and y <= ty <= y + h
                                        for tx, ty, text in texts), (i, population))

    def test_the_hit_rate_is_a_panel_per_table_and_a_row_per_population(self):
        part = section(self.page, "hit-rate")
        boxes = marks(part, "hit-rate")
        for t in range(len(TABLES)):
            rows = [boxes[t * 5 + p + 1] for p in range(5)]
            self.assertEqual(len({(x, w) for x, _, w, _ in rows}), 1, TABLES[t])
            self.assertEqual([y for _, y, _, _ in rows], sorted(y for _, y, _, _ in rows))
        self.assertEqual(len({(x, y) for x, y, _, _ in boxes.values()}), 100)
        height = float(re.search(r'<svg width="[\d.]+" height="([\d.]+)"', part).group(1))
        self.assertLess(height, 1500)  # 20 panels in rows of four, not a row per setting

    def test_the_answer_says_how_often_guessing_wins(self):
        self.assertRegex(self.page, r'<p class="headline">Blindes Raten mit ebenso vielen '
                                    r"Auswertungen schlägt den Algorithmus in \d+ von 100 "
                                    r"Einstellungen")
        # No setting left out of the plots before the table.
        before = self.page.split('<section id="summary">')[0]
        self.assertFalse("die ersten" in before, "a plot leaves settings out")




class ManyGroups(ScratchCase):
    """More groups than a figure takes: the rest after the results table, every setting in
    one of the parts and linked from its row."""

    def test_every_setting_is_drawn_in_one_part_and_linked(self):
        out = self.dir / "s"
        tables = [f"--table=press:{t}" for t in range(1, 27)]
        lab("run", *tables, "--runs", "2", "--generations", "4", "--quiet", "--out", str(out),
            check=0)
        plots = sorted(p.name for p in (out / "plots").glob("*-2.svg"))
        self.assertEqual(plots, ["atlas-2.svg", "convergence-2.svg", "ecdf-2.svg",
                                 "hit-rate-2.svg"])
        page = (out / "report.html").read_text()
        top, after = page.split('<section id="summary">')
        self.assertIn("Gezeigt sind die ersten 24 von 26 Einstellungen; die übrigen folgen nach "
                      "der Tabelle der Ergebnisse.", top)
        for kind in ("convergence", "ecdf", "hit-rate"):
            first, second = (marks(section(page, name), kind) for name in (kind, f"{kind}-2"))
            self.assertEqual(sorted(first), list(range(1, 25)), kind)
            self.assertEqual(sorted(second), [25, 26], kind)
            self.assertIn(f'<section id="{kind}-2">', after)
        self.assertIn("Teil 2 von 2 der Einstellungen.", section(page, "convergence-2"))
        self.assertIn('press:26</text>', section(page, "hit-rate-2"))
        rows = re.findall(r"<tr><td>.*?</tr>", page)
        self.assertEqual(len(rows), 26)
        self.assertIn('<a href="#s26-convergence">Verlauf</a> · <a href="#s26-ecdf">ECDF</a> · '
                      '<a href="#s26-hit-rate">Trefferquote</a>', rows[-1])
        # A part of an earlier report that this one does not have goes with it; other files
        # in plots/ stay.
        for name in ("convergence-3.svg", "hit-rate-3.png", "notes.txt"):
            (out / "plots" / name).write_text("earlier")
        lab("report", str(out), check=0)
        self.assertEqual(sorted(p.name for p in (out / "plots").glob("*-3.*")), ["atlas-3.png",
                                                                                "atlas-3.svg"])
        self.assertTrue((out / "plots" / "notes.txt").exists())
        self.assertTrue((out / "plots" / "hit-rate-2.svg").exists())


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
