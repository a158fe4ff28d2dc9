#!/usr/bin/env python3
"""study.xlsx as a German spreadsheet reads it: LibreOffice, under a German locale, writes each
sheet out as text, and every number of summary.csv, runs.csv, generations.csv and of the
tables in instance.json comes back as a number cell of the same value; infinity as an empty
cell with the note "∞"; the titles in German. Skipped (exit 77) without LibreOffice.
    workbook_calc_test.py RUCKSACK_LAB"""
import csv
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

lab = sys.argv[1]
soffice = shutil.which("soffice")
if soffice is None:
    print("SKIPPED: LibreOffice (soffice, Debian package libreoffice-calc-nogui) is not "
          "installed")
    sys.exit(77)

failures = []


def fail(message):
    failures.append(message)
    print("FAILED:", message)


def german_locale(work):
    """The environment of a German UTF-8 locale, made in a private folder when the system
    has none."""
    env = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8", LANGUAGE="")
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "de_DE.utf8" not in listed:
        folder = work / "locales"
        folder.mkdir()
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                        str(folder / "de_DE.UTF-8")], check=True, capture_output=True)
        env["LOCPATH"] = str(folder)
    point = subprocess.run(["locale", "-k", "decimal_point"], env=env, capture_output=True,
                           text=True).stdout.strip()
    if point != 'decimal_point=","':
        sys.exit(f"the German locale is not in force: {point}")
    return env


def cells(line):
    """The fields of a line LibreOffice wrote (';' between fields, text in quotes), each as
    (text, quoted)."""
    fields, text, quoted, inside, i = [], "", False, False, 0
    while i < len(line):
        c = line[i]
        if inside:
            if c == '"' and line[i + 1:i + 2] == '"':
                text += '"'
                i += 1
            elif c == '"':
                inside = False
            else:
                text += c
        elif c == '"':
            inside = quoted = True
        elif c == ";":
            fields.append((text, quoted))
            text, quoted = "", False
        else:
            text += c
        i += 1
    fields.append((text, quoted))
    return fields


def sheet(out, name):
    path = out / f"study-{name}.csv"
    if not path.exists():
        fail(f"no sheet {name}: {sorted(p.name for p in out.iterdir())}")
        return []
    return [cells(line) for line in path.read_text(encoding="utf-8").splitlines()]


def same_number(place, expected, cell):
    text, quoted = cell
    if quoted:
        fail(f"{place}: {text!r} is a text cell, not a number")
        return
    try:
        got = float(text.replace(".", "").replace(",", "."))  # German: 1.234,5
    except ValueError:
        fail(f"{place}: {text!r} is not a number")
        return
    # A spreadsheet keeps 15 significant digits.
    if not math.isclose(got, expected, rel_tol=1e-14, abs_tol=1e-300):
        fail(f"{place}: {text!r} reads as {got!r}, the CSV holds {expected!r}")


# The columns that hold words: the table's name and a variant's parts.
TEXT_COLUMNS = ("table", "parent_selection", "crossover_operator", "infeasible")


def convert(work, german, study, out):
    """Every sheet of the study's workbook as LibreOffice reads it, a file per sheet in out."""
    # ';' between fields, '"' around text, UTF-8, German (1031) numbers, all text quoted,
    # raw values, every sheet into a file of its own.
    subprocess.run([soffice, f"-env:UserInstallation=file://{work}/profile", "--headless",
                    "--norestore", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):59,34,76,1,,1031,true,true,false,false,"
                    "false,-1", "--outdir", str(out), str(study / "study.xlsx")],
                   check=True, env=german, capture_output=True, timeout=100)


def compare(out, name, csv_file, titles):
    rows = list(csv.reader(csv_file.open(encoding="utf-8")))
    got = sheet(out, name)
    if not got:
        return got
    header = [text for text, _ in got[0]]
    if header[:len(titles)] != titles:
        fail(f"{name}: the titles begin {header[:len(titles)]}, not {titles}")
    if len(header) != len(rows[0]):
        fail(f"{name}: {len(header)} columns, {csv_file.name} has {len(rows[0])}")
    data = got[1:len(rows)]
    after = got[len(rows):len(rows) + 1]  # an empty row, or nothing
    if any(row[0][0] == "" for row in data) or any(row[0][0] != "" for row in after):
        fail(f"{name}: not the {len(rows) - 1} rows of {csv_file.name}")
    for r, (row, sheet_row) in enumerate(zip(rows[1:], data), start=2):
        for c, (value, cell) in enumerate(zip(row, sheet_row)):
            place = f"{name}, row {r}, column {rows[0][c]}"
            if value == "inf":
                if cell[0] != "":
                    fail(f"{place}: infinity shown as {cell[0]!r}, not as an empty cell")
            elif value == "" or rows[0][c] in TEXT_COLUMNS:  # a name, or no number
                if cell[0] != value:
                    fail(f"{place}: {cell[0]!r}, the CSV holds {value!r}")
            else:
                same_number(place, float(value), cell)
    return got


with tempfile.TemporaryDirectory() as scratch:
    work = Path(scratch)
    german = german_locale(work)
    study = work / "study"
    # Population 2 over 3 generations finds no optimum: its ERT is infinite.
    subprocess.run([lab, "run", "--population", "2,50", "--runs", "10", "--generations", "3",
                    "--out", str(study), "--quiet"], check=True, env=german,
                   stdout=subprocess.DEVNULL)
    out = work / "out"
    convert(work, german, study, out)

    summary = compare(out, "Zusammenfassung", study / "summary.csv",
                      ["Tabelle", "Kapazität", "Populationsgröße"])
    notes = [row[0][0] for row in summary if row and row[0][0].startswith("Ein leeres Feld")]
    if not notes or "∞" not in notes[0]:
        fail(f"the first sheet does not say what an empty cell with its note means: {notes}")
    compare(out, "Läufe", study / "runs.csv", ["Tabelle", "Kapazität"])
    compare(out, "Generationen", study / "generations.csv", ["Tabelle", "Kapazität"])

    with zipfile.ZipFile(study / "study.xlsx") as book:
        comments = [book.read(n).decode() for n in book.namelist() if "comments" in n]
        # Every entry opens and its CRC-32 matches, in the order a spreadsheet writes them.
        if book.testzip() is not None:
            fail(f"study.xlsx: the entry {book.testzip()} is broken")
        parts = ["[Content_Types].xml", "_rels/.rels", "xl/_rels/workbook.xml.rels",
                 *[f"xl/worksheets/sheet{i}.xml" for i in range(1, 5)], "xl/workbook.xml",
                 "xl/drawings/vmlDrawing1.vml", "xl/comments1.xml", "xl/theme/theme1.xml",
                 "xl/styles.xml", "xl/worksheets/_rels/sheet1.xml.rels", "docProps/core.xml",
                 "docProps/app.xml"]
        if book.namelist() != parts:
            fail(f"study.xlsx holds {book.namelist()}, not {parts}")
    if len(comments) != 1 or comments[0].count("∞") != 1:
        fail(f"not one note ∞ for the one infinite ERT: {comments}")

    instances = json.loads((study / "instance.json").read_text())["instances"]
    settings = sheet(out, "Einstellungen")
    if [text for text, _ in settings[0][:3]] != ["Tabelle", "Kapazität", "Optimum"]:
        fail(f"Einstellungen: titles {settings[0][:3]}")
    for instance, row in zip(instances, settings[1:]):
        numbers = [instance["capacity"], instance["optimum"], *instance["weights"],
                   *instance["values"]]
        if row[0][0] != instance["table"]:
            fail(f"Einstellungen: table {row[0][0]!r}, not {instance['table']!r}")
        for i, (number, cell) in enumerate(zip(numbers, row[1:])):
            same_number(f"Einstellungen, {instance['table']}, column {i + 2}", number, cell)
    if len(settings) - 1 != len(instances):
        fail(f"Einstellungen: {len(settings) - 1} rows for {len(instances)} tables")

    # A study that names variations: each file's variant columns, the words as words.
    variants = work / "variants"
    subprocess.run([lab, "run", "--population", "6", "--runs", "4", "--generations", "5",
                    "--elitism", "0,1", "--selection", "roulette,tournament:3",
                    "--crossover-operator", "uniform", "--infeasible", "repair",
                    "--out", str(variants), "--quiet"], check=True, env=german,
                   stdout=subprocess.DEVNULL)
    out = work / "out-variants"
    convert(work, german, variants, out)
    variant_titles = ["Tabelle", "Kapazität", "Populationsgröße", "Mutationsrate (%)",
                      "Kreuzungsrate (%)", "Elite (Individuen)", "Auswahl der Eltern",
                      "Kreuzungsoperator", "Zu schwere Auswahl"]
    for name, file in (("Zusammenfassung", "summary.csv"), ("Läufe", "runs.csv"),
                       ("Generationen", "generations.csv")):
        got = compare(out, name, variants / file, variant_titles)
        if got and ("tournament:3", True) not in [row[6] for row in got[1:] if len(row) > 6]:
            fail(f"{name}: no row of the tournament's setting")

if failures:
    sys.exit(f"{len(failures)} failures")
print("every number of the study reads back from study.xlsx equal to its CSV's")
