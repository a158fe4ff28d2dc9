"""The report of studies on tables of more than ten items: trying every selection is 2^n of the
table's own n, blind guessing counts all its optimal selections (also beyond the 16 items up
to which instance.json lists them), in every plot and sentence that names them; beyond 16
items the atlas of the most visited selections."""

import csv
import json
import re
import shutil
import tempfile
import pathlib
import unittest

from lab_cli import lab

# 3,345 optimal selections of 2^20, and 2,862,211 of 2^30: blind guessing hits them often.
TWENTY = "gen:subset-sum:20:100:50"
THIRTY = "gen:subset-sum:30:100:50"
TEN = "gen:uncorrelated:10:1000:50"


def summary(folder):
    with open(folder / "summary.csv", newline="") as f:
        return list(csv.DictReader(f))


def svg_texts(svg):
    return [re.sub(r"\s+", " ", t).strip() for t in re.findall(r"<text[^>]*>([^<]*)</text>", svg)]


def polylines(svg):
    """Each polyline with the attributes of its group: (attributes, [(x, y), ...])."""
    lines = []
    for group, body in re.findall(r"<g ([^>]*)>(.*?)</g>", svg, re.S):
        for points in re.findall(r'<polyline[^>]*points="([^"]*)"', body):
            lines.append((group, [tuple(map(float, p.split(","))) for p in points.split()]))
    return lines


def german(number):
    """A whole number as the German page writes it: 10.000."""
    return f"{number:,}".replace(",", ".")


def headline(page):
    return re.search(r'<p class="headline">(.*?)</p>', page, re.S).group(1)


def section(page, name):
    """A figure's explanation on the page (without its picture)."""
    text = page.split(f'<section id="{name}">', 1)[1].split("</section>", 1)[0]
    return text.split('<div class="explain">', 1)[1]


def blind_guess_curves(svg):
    """The curves of blind guessing: black, dashed, drawn over the whole axis (the legend's
    sample has two points)."""
    return [points for group, points in polylines(svg)
            if 'stroke="#000000"' in group and "stroke-dasharray" in group
            and 'stroke-width="1.5"' in group and len(points) > 2]


def panel_height(svg):
    """The height of a panel: its longest vertical line (a grid line or the mark at 2^n)."""
    return max(abs(p[1][1] - p[0][1]) for _, p in polylines(svg)
               if len(p) == 2 and p[0][0] == p[1][0])


class TableSizesReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._folder = tempfile.TemporaryDirectory(prefix="lab-sizes-")
        root = pathlib.Path(cls._folder.name)
        cls.twenty = root / "twenty"
        lab("run", "--table", TWENTY, "--population", "20,60", "--runs", "6",
            "--generations", "30", "--quiet", "--out", str(cls.twenty), check=0)
        cls.mixed = root / "mixed"
        lab("run", "--table", TEN, "--table", TWENTY, "--table", THIRTY, "--population", "20,60",
            "--runs", "6", "--generations", "30", "--quiet", "--out", str(cls.mixed), check=0)

    @classmethod
    def tearDownClass(cls):
        cls._folder.cleanup()

    def test_the_summary_counts_every_optimal_selection(self):
        counts = {row["table"]: row["optimal_selections"] for row in summary(self.mixed)}
        self.assertEqual(counts[TWENTY], "3345")
        self.assertEqual(counts[THIRTY], "2862211")

    def test_the_ecdf_of_twenty_items_marks_two_to_the_twentieth_and_guesses_with_every_optimum(
            self):
        svg = (self.twenty / "plots" / "ecdf.svg").read_text()
        texts = svg_texts(svg)
        self.assertIn("1.048.576", texts)
        self.assertIn("alle 1.048.576 Auswahlen probiert", texts)
        self.assertNotIn("1.024", texts)
        # 3,345 of 2^20 optimal: guessing hits with 3 % at 10 guesses and surely at 10,000,
        # the axis's end; the curve climbs the whole panel.
        (curve,) = blind_guess_curves(svg)
        self.assertGreater(curve[0][1] - curve[-1][1], 0.9 * panel_height(svg))
        page = (self.twenty / "report.html").read_text()
        self.assertIn("Alle 1.048.576 Auswahlen durchzuprobieren findet das Optimum immer, mit "
                      "1.048.576 Auswertungen", headline(page))
        ecdf = section(page, "ecdf")
        self.assertIn("Die senkrechte Linie bei 1.048.576 markiert", ecdf)
        self.assertNotIn("1.024", ecdf)
        self.assertIn("Die gepunktete Linie bei 1.048.576 ist", section(page, "effects"))

    def test_tables_of_different_sizes_each_get_their_own_count_of_selections(self):
        svg = (self.mixed / "plots" / "ecdf.svg").read_text()
        texts = svg_texts(svg)
        for mark in ("1.024", "1.048.576", "alle 2^n Auswahlen der Tabelle probiert"):
            self.assertIn(mark, texts)
        self.assertIn("2³⁰", "".join(texts))  # drawn in pieces where a glyph's font changes
        curves = blind_guess_curves(svg)
        self.assertEqual(len(curves), 3)
        for curve in curves:
            self.assertGreater(curve[0][1] - curve[-1][1], 0.9 * panel_height(svg))
        effects = svg_texts((self.mixed / "plots" / "effects.svg").read_text())
        self.assertIn("alle 2^n Auswahlen der Tabellen durchprobieren: Median", effects)

    def test_the_page_compares_each_setting_with_trying_all_of_its_own_table(self):
        rows = summary(self.mixed)
        items = {TEN: 10, TWENTY: 20, THIRTY: 30}
        costlier = sum(float(r["ert_evaluations"]) > 2 ** items[r["table"]] for r in rows)
        page = (self.mixed / "report.html").read_text()
        self.assertIn("Alle 2^n Auswahlen einer Tabelle von n Gegenständen durchzuprobieren "
                      "findet das Optimum immer, mit 2^n Auswertungen; mehr Auswertungen je "
                      f"Treffer als das braucht der Algorithmus in {costlier} von {len(rows)} "
                      "Einstellungen.", headline(page))
        self.assertIn("Die senkrechte Linie bei 2^n markiert", section(page, "ecdf"))
        # The table of the work over n: blind guessing 2^n / k with the exact k.
        wall = page.split('<table class="wall">', 1)[1].split("</table>", 1)[0]
        cells = {re.search(r"<td>([^<]*)</td>", row).group(1): re.findall(r"<td>([^<]*)</td>", row)
                 for row in re.findall(r"<tr>(.*?)</tr>", wall)[1:]}
        self.assertEqual(cells[TWENTY][3], str(round(2 ** 20 / 3345)))
        self.assertEqual(cells[THIRTY][3], str(round(2 ** 30 / 2862211)))

    def test_convergence_beyond_ten_items_shares_one_axis_as_shares_of_each_optimum(self):
        mixed = svg_texts((self.mixed / "plots" / "convergence.svg").read_text())
        self.assertIn("Nutzen relativ zum Optimum", mixed)
        self.assertIn("100 %", mixed)
        self.assertIn("Jeder Nutzen steht als Anteil am Optimum seiner Tabelle",
                      section((self.mixed / "report.html").read_text(), "convergence"))
        # One table: its values themselves, as for ten items.
        one = svg_texts((self.twenty / "plots" / "convergence.svg").read_text())
        self.assertIn("Nutzen", one)
        self.assertNotIn("Nutzen relativ zum Optimum", one)

    def test_beyond_sixteen_items_the_atlas_shows_the_most_visited_selections(self):
        with open(self.twenty / "visits.csv", newline="") as f:
            rows = list(csv.DictReader(f))
        counts, visits = {}, 0
        for row in rows:
            visits += int(row["count"])
            if row["key"] != "others":
                counts[row["key"]] = counts.get(row["key"], 0) + int(row["count"])
        # Every individual of every generation of every run, once.
        self.assertEqual(visits, (20 + 60) * 31 * 6)
        # The two settings' counts added, the 10,000 most visited kept, equal counts by key.
        most = sorted((k for k in counts if counts[k] > 0),
                      key=lambda k: (-counts[k], int(k, 16)))[:10000]
        shown = sum(counts[k] for k in most)
        svg = (self.twenty / "plots" / "atlas.svg").read_text()
        self.assertIn(f"Die {german(len(most))} meistbesuchten von 1.048.576 Auswahlen: {TWENTY}, "
                      "Kapazität", " ".join(svg_texts(svg)))
        page = (self.twenty / "report.html").read_text()
        atlas = section(page, "atlas")
        self.assertIn(f"Gezeigt sind die meistbesuchten Auswahlen, {german(len(most))} von "
                      "1.048.576", atlas)
        if shown == visits:
            self.assertIn(f"Sie halten alle {german(visits)} Besuche", atlas)
        else:
            share = f"{100 * shown / visits:.1f}".replace(".", ",") + "\u00a0%"
            self.assertIn(f"Sie halten {share} aller Besuche ({german(shown)} von "
                          f"{german(visits)})", atlas)
        # The most visited selection is named by its items on hovering.
        items = [i + 1 for i in range(20) if int(most[0], 16) >> i & 1]
        names = ", ".join(NAMES[i - 1] if i <= 10 else f"Gegenstand {i}" for i in items)
        picture = page.split('<section id="atlas">', 1)[1].split("</section>", 1)[0]
        targets = re.findall(r"<circle [^>]*><title>([^<]*)</title>", picture)
        self.assertTrue(any(f"{names}: {german(counts[most[0]])}-mal besucht" in t
                            for t in targets), (names, targets[:3]))

    def test_english_names_the_count_as_english_writes_it(self):
        english = pathlib.Path(self._folder.name) / "english"
        shutil.copytree(self.twenty, english)
        lab("report", str(english), "--lang", "en", check=0)
        texts = svg_texts((english / "plots" / "ecdf.svg").read_text())
        self.assertIn("all 1,048,576 selections tried", texts)


NAMES = ["Buch", "Flasche", "Füller", "Geldscheine", "Grill", "Spielkarten", "Laptop", "Messer",
         "Schere", "Telefon"]


class AtlasUpToSixteenItems(unittest.TestCase):
    def test_every_selection_density_shaded_and_the_optimum_named_by_its_items(self):
        table = "gen:uncorrelated:12:1000:50"
        with tempfile.TemporaryDirectory(prefix="lab-atlas-") as root:
            folder = pathlib.Path(root) / "twelve"
            lab("run", "--table", table, "--runs", "5", "--generations", "20", "--quiet",
                "--out", str(folder), check=0)
            svg = (folder / "plots" / "atlas.svg").read_text()
            self.assertIn("Alle 4.096 Auswahlen: gen:uncorrelated:12:1000:50, Kapazität",
                          " ".join(svg_texts(svg)))
            self.assertIn("<image", svg)  # the cells as one picture, not 4,096 points
            page = (folder / "report.html").read_text()
            atlas = page.split('<section id="atlas">', 1)[1].split("</section>", 1)[0]
            targets = re.findall(r"<circle [^>]*><title>([^<]*)</title>", atlas)
            self.assertTrue(0 < len(targets) <= 400, len(targets))
            solved = json.loads(lab("solve", "--table", table, "--json", check=0).stdout)
            names = ", ".join(NAMES[i - 1] if i <= 10 else f"Gegenstand {i}"
                              for i in solved["optima"][0])
            self.assertTrue(any(names + ":" in t and "(optimal)" in t for t in targets),
                            (names, targets[:3]))
            self.assertIn("Jede der 4.096 möglichen Auswahlen der Tabelle", atlas)


class ReplayBeyondTenItems(unittest.TestCase):
    def test_each_generation_names_the_best_selection_so_far_by_its_item_numbers(self):
        for table in ("gen:uncorrelated:30:1000:50", "gen:strong:50:1000:50"):
            with self.subTest(table=table):
                solved = json.loads(lab("solve", "--table", table, "--json", check=0).stdout)
                args = ["replay", "--table", table, "--population", "30", "--generations", "12",
                        "--seed", "5", "--run", "3"]
                rows = list(csv.DictReader(lab(*args, "--csv", check=0).stdout.splitlines()))
                self.assertEqual(len(rows), 13)
                for row in rows:
                    items = [int(i) for i in row["best_so_far_items"].split(", ")]
                    self.assertEqual(items, sorted(set(items)))
                    weight = sum(solved["weights"][i - 1] for i in items)
                    value = sum(solved["values"][i - 1] for i in items)
                    self.assertLessEqual(weight, solved["capacity"])
                    self.assertEqual(str(value), row["best_so_far"])
                # The text shows the same selections in its last column.
                text = lab(*args, check=0).stdout.splitlines()
                self.assertTrue(text[1].endswith("Auswahl des bisher Besten"), text[1])
                for line, row in zip(text[2:], rows):
                    self.assertTrue(line.endswith("  " + row["best_so_far_items"]), line)

    def test_ten_items_keep_their_columns(self):
        out = lab("replay", "--generations", "1", "--csv", check=0).stdout.splitlines()
        self.assertEqual(out[0], "generation,population_best,best_so_far,holds_optimum")
        text = lab("replay", "--generations", "1", check=0).stdout.splitlines()
        self.assertNotIn("Auswahl", text[1])


if __name__ == "__main__":
    unittest.main()
