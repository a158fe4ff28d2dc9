"""The real program in the X server of $DISPLAY, typed into as a person types: xdotool clicks
and keys with real delays, the clipboard through xclip. One start of the program runs a table
of cases; before each the grid gets its default texts back (pasted as a block), after each
the text of every cell is read back (Ctrl+A, Ctrl+C) and must be exactly what the case
typed, where it typed it, and nothing else. Five-digit numbers are read back from a
screenshot with tesseract, and so is the failure box of a block that does not fit. A cell
holding 100,000 digits is typed into, and a capacity of 40,000 zeros and 12 is read whole.
Nothing may be written to stderr. Then the program starts twice more, each in an X server of its
own: on a 1024 x 768 screen, where its window must lie wholly on the screen, and at
QT_SCALE_FACTOR=1.5, where every stroke of its chart must be two device pixels wide.

    typing_cases.py PROGRAM ARTIFACT_DIR
    typing_cases.py --on-screen PROGRAM ARTIFACT_DIR     (in a 1024 x 768 X server)
    typing_cases.py --scaled PROGRAM ARTIFACT_DIR        (in a 1920 x 1080 X server)"""
import os
import subprocess
import sys
import tempfile
import time

MODE = sys.argv[1] if sys.argv[1].startswith("--") else None
PROGRAM, OUT = sys.argv[-2], sys.argv[-1]
os.makedirs(OUT, exist_ok=True)

DEFAULTS = [["5", "3", "1", "1", "10", "2", "7", "1", "2", "3"],
            ["4", "7", "2", "1", "3", "2", "1", "10", "8", "6"]]
KEY_DELAY = 0.15  # between two keys, as a person types
PAST_DOUBLE_CLICK = 0.6  # seconds: a second click this late is no double click (400 ms)

# Where the controls stand in the window's client area: left, top, width, height.
GRID = (96, 128)  # its cells start one pixel in, 80 x 51 apart, 79 x 50 each
FIELDS = {"T_Gewicht": (96, 231, 81, 58), "E_Groesse": (160, 337, 41, 24),
          "E_Kreuzung": (160, 401, 41, 24), "E_Gesamtgewicht": (904, 128, 81, 52)}
BUTTONS = {"B_Start": (16, 448, 201, 33), "B_BesteBelegung": (208, 232, 497, 33)}


def run(*command, data=None, timeout=20):
    return subprocess.run(command, input=data, capture_output=True, timeout=timeout,
                          check=True).stdout


def xdo(*args):
    run("xdotool", *map(str, args))


def find_window(title):
    return run("xdotool", "search", "--sync", "--onlyvisible", "--name", title).split()[0].decode()


class Window:
    def __init__(self, window_id):
        geometry = run("xdotool", "getwindowgeometry", window_id).decode()
        x, y = geometry.split("Position: ")[1].split()[0].split(",")
        self.left, self.top = int(x), int(y)

    def cell(self, column, row):
        return (self.left + GRID[0] + 1 + 80 * column + 39,
                self.top + GRID[1] + 1 + 51 * row + 25)

    def centre(self, box):
        return self.left + box[0] + box[2] // 2, self.top + box[1] + box[3] // 2


def click(point, *, shift=False):
    if shift:
        xdo("mousemove", *point, "keydown", "shift", "click", 1, "keyup", "shift")
    else:
        xdo("mousemove", *point, "click", 1)


KEYSYMS = {"-": "minus", "$": "dollar", " ": "space", "+": "plus"}


def type_keys(text, delay=KEY_DELAY):
    """Each character as one key, `delay` seconds apart."""
    keys = [KEYSYMS.get(c, c) for c in text]
    xdo("key", "--delay", int(delay * 1000), *keys)


def keys(*names):
    xdo("key", "--delay", 40, *names)


def set_clipboard(data, selection="clipboard"):
    # xclip stays behind to serve the clipboard: it must hold none of our pipes.
    subprocess.run(["xclip", "-selection", selection, "-i"], input=data, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20)
    time.sleep(0.1)


def copied(*copy_keys):
    """What the program puts on the clipboard after COPY_KEYS."""
    set_clipboard(b"<nothing copied>")
    keys(*copy_keys)
    for _ in range(50):
        text = run("xclip", "-selection", "clipboard", "-o", timeout=5)
        if text != b"<nothing copied>":
            return text
        time.sleep(0.1)
    raise AssertionError("nothing was copied")


def reset_grid(window):
    keys("Escape")
    click(window.cell(0, 0))
    set_clipboard("".join("\t".join(row) + "\n" for row in DEFAULTS).encode())
    keys("ctrl+v")
    time.sleep(PAST_DOUBLE_CLICK)  # so that no click pairs with the case's first


def read_grid(window):
    keys("Escape")
    click(window.cell(9, 1))
    text = copied("ctrl+a", "ctrl+c").decode()
    return [line.split("\t") for line in text.split("\n")[:2]]


def read_field(window, name):
    click(window.centre(FIELDS[name]))
    return copied("ctrl+a", "ctrl+c")


def set_field(window, name, text):
    click(window.centre(FIELDS[name]))
    keys("ctrl+a")
    type_keys(text, 0.03)


def second_click_then_type(cell, wait, text):
    def steps(w):
        click(w.cell(*cell))
        time.sleep(PAST_DOUBLE_CLICK)
        click(w.cell(*cell))
        time.sleep(wait)
        type_keys(text)
        keys("Return")
    return steps, {cell: text}


def f2_after_second_click(w):
    click(w.cell(3, 0))
    time.sleep(PAST_DOUBLE_CLICK)
    click(w.cell(3, 0))
    time.sleep(0.1)
    keys("F2")
    type_keys("123")  # the editor opens with the text selected
    keys("Return")


def back_after_a_button(w):
    click(w.cell(6, 0))
    time.sleep(0.5)
    click(w.centre(BUTTONS["B_BesteBelegung"]))
    time.sleep(0.5)
    click(w.cell(6, 0))
    time.sleep(0.1)
    type_keys("77")
    keys("Return")


def inside_a_selected_range(w):
    click(w.cell(1, 0))
    click(w.cell(3, 1), shift=True)
    time.sleep(PAST_DOUBLE_CLICK)
    click(w.cell(2, 1))
    time.sleep(0.2)
    type_keys("64")
    keys("Return")


def double_click(w):
    xdo("mousemove", *w.cell(5, 0), "click", "--repeat", 2, "--delay", 80, 1)
    time.sleep(0.3)
    type_keys("300")
    keys("Return")


def arrows(w):
    click(w.cell(2, 0))
    time.sleep(0.3)
    keys("Right", "Down")
    type_keys("8")
    keys("Return")


def tab_into_the_grid(w):
    click(w.cell(6, 1))
    time.sleep(0.3)
    click(w.centre(FIELDS["E_Kreuzung"]))
    time.sleep(0.3)
    keys("Tab", "Tab")  # "Erste Generation", then the grid ("Nächste Generation" is off)
    type_keys("55")
    keys("Return")


def next_cell_straight_after_typing(w):
    click(w.cell(0, 1))
    type_keys("12")
    click(w.cell(1, 1))
    type_keys("34")
    keys("Return")


def burst(w):
    """One xdotool call: each weight clicked and typed into with no delay at all."""
    command = []
    for column in range(10):
        command += ["mousemove", *map(str, w.cell(column, 0)), "click", "1",
                    "key", "--delay", "0", *[KEYSYMS.get(c, c) for c in "-2147483648"],
                    "Return"]
    xdo(*command)


def paste_onto_a_selected_cell(w):
    set_clipboard(b"12\n")  # one cell copied from a spreadsheet
    click(w.cell(8, 1))
    keys("ctrl+v")


def paste_a_block(w):
    set_clipboard(b"7\t8\n1\t2\n")
    click(w.cell(8, 0))
    keys("ctrl+v")


def paste_into_an_open_editor(w):
    set_clipboard(b"5\r\n")
    xdo("mousemove", *w.cell(3, 1), "click", "--repeat", 2, "--delay", 80, 1)
    time.sleep(0.3)
    keys("ctrl+v", "Return")


def delete_a_range(w):
    click(w.cell(0, 0))
    click(w.cell(1, 0), shift=True)
    keys("Delete")


ROW_TYPED = [["12", "4", "1", "2", "3", "4", "5", "6", "7", "8"],
             ["90", "80", "70", "60", "50", "40", "30", "20", "10", "9"]]


def a_row_with_arrow_keys(w):
    """Both rows typed over cell by cell: weights rightwards with Right, then Down, values
    leftwards with Left."""
    click(w.cell(0, 0))
    for column, weight in enumerate(ROW_TYPED[0]):
        type_keys(weight, 0.05)
        keys("Right" if column < 9 else "Down")
    for value in reversed(ROW_TYPED[1]):
        type_keys(value, 0.05)
        keys("Left")


TEN_ITEMS = [("11", "21"), ("12", "22"), ("13", "23"), ("14", "24"), ("15", "25"),
             ("16", "26"), ("17", "27"), ("18", "28"), ("19", "29"), ("20", "30")]


def paste_ten_item_lines(w):
    set_clipboard("".join(f"{weight}\t{value}\n" for weight, value in TEN_ITEMS).encode())
    click(w.cell(0, 0))
    keys("ctrl+v")


def box_text(name):
    """The failure box's text, read from the screen, and the box closed with Return."""
    box = find_window("^rucksack$")
    time.sleep(0.5)
    geometry = run("xdotool", "getwindowgeometry", box).decode()
    x, y = map(int, geometry.split("Position: ")[1].split()[0].split(","))
    width, height = map(int, geometry.split("Geometry: ")[1].split()[0].split("x"))
    path = os.path.join(OUT, f"{name}.png")
    run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path)
    run("convert", path, "-scale", "300%", path)
    text = run("tesseract", path, "-", "--psm", "6", timeout=60).decode()
    xdo("windowfocus", "--sync", box)
    keys("Return")
    time.sleep(0.5)
    return " ".join(text.split())


def paste_that_does_not_fit(w):
    set_clipboard(b"1\t2\n" * 11)
    click(w.cell(0, 0))
    keys("ctrl+v")
    text = box_text("block_box")
    check("passt nicht in die Tabelle" in text and "11 Zeilen" in text,
          f"the box of a block that does not fit reads {text!r}")


def delete_all_and_undo(w):
    click(w.cell(4, 1))
    keys("ctrl+a", "Delete")
    time.sleep(0.2)
    check(read_grid(w) == [[""] * 10, [""] * 10], "Ctrl+A, Delete did not empty the table")
    click(w.cell(4, 1))
    keys("ctrl+z")


CASES = [
    ("second click on the selected cell, typing at once", *second_click_then_type((0, 0), 0, "420")),
    ("second click, typing 100 ms later", *second_click_then_type((4, 1), 0.1, "100")),
    ("second click, typing 200 ms later", *second_click_then_type((2, 0), 0.2, "200")),
    ("second click, typing 300 ms later", *second_click_then_type((7, 1), 0.3, "33")),
    ("second click, typing 500 ms later", *second_click_then_type((9, 0), 0.5, "-5")),
    ("F2 right after a second click", f2_after_second_click, {(3, 0): "123"}),
    ("back to the last cell after a button", back_after_a_button, {(6, 0): "77"}),
    ("a click inside a selected range", inside_a_selected_range, {(2, 1): "64"}),
    ("a double click", double_click, {(5, 0): "300"}),
    ("the arrow keys", arrows, {(3, 1): "8"}),
    ("Tab into the grid", tab_into_the_grid, {(6, 1): "55"}),
    ("a click on the next cell straight after typing", next_cell_straight_after_typing,
     {(0, 1): "12", (1, 1): "34"}),
    ("a burst of keys and clicks with no delay", burst,
     {(column, 0): "-2147483648" for column in range(10)}),
    ("Ctrl+V of a spreadsheet cell onto a selected cell", paste_onto_a_selected_cell,
     {(8, 1): "12"}),
    ("Ctrl+V of a block up to the grid's edge", paste_a_block,
     {(8, 0): "7", (9, 0): "8", (8, 1): "1", (9, 1): "2"}),
    ("Ctrl+V into an open editor", paste_into_an_open_editor, {(3, 1): "5"}),
    ("Delete on a selected range", delete_a_range, {(0, 0): "", (1, 0): ""}),
    ("a row typed with the arrow keys between the cells", a_row_with_arrow_keys,
     {(column, row): ROW_TYPED[row][column] for row in range(2) for column in range(10)}),
    ("Ctrl+V of ten lines weight<TAB>value", paste_ten_item_lines,
     {(column, row): TEN_ITEMS[column][row] for row in range(2) for column in range(10)}),
    ("Ctrl+V of a block that does not fit", paste_that_does_not_fit, {}),
    ("Ctrl+A, Delete, Ctrl+Z", delete_all_and_undo, {}),
]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("  FAILED:", what, file=sys.stderr)


def expected_grid(changes):
    grid = [row[:] for row in DEFAULTS]
    for (column, row), text in changes.items():
        grid[row][column] = text
    return grid


def ocr_digits(image, box, name):
    """The digits tesseract reads in BOX of IMAGE, the box scaled up threefold."""
    left, top, width, height = box
    crop = os.path.join(OUT, f"{name}.png")
    run("convert", image, "-crop", f"{width - 4}x{height - 4}+{left + 2}+{top + 2}", "+repage",
        "-scale", "300%", "-bordercolor", "white", "-border", "20", crop)
    text = run("tesseract", crop, "-", "--psm", "7", "-c", "tessedit_char_whitelist=-0123456789")
    return text.decode().strip()


def screenshot(window, name):
    path = os.path.join(OUT, f"{name}.png")
    run("import", "-window", "root", "-crop", f"1013x542+{window.left}+{window.top}", "+repage",
        path)
    return path


def readable_numbers(window):
    """A five-digit capacity and total, and a five-digit cell, read back from the screen."""
    set_field(window, "T_Gewicht", "99999")
    click(window.cell(0, 0))
    type_keys("12850", 0.03)
    keys("Return")
    click(window.centre(BUTTONS["B_BesteBelegung"]))  # all ten packed: 12850 + 30
    time.sleep(0.5)
    shot = screenshot(window, "five_digits")
    check(ocr_digits(shot, FIELDS["T_Gewicht"], "capacity") == "99999",
          "the capacity 99999 does not read whole on the screen")
    check(ocr_digits(shot, FIELDS["E_Gesamtgewicht"], "total_weight") == "12880",
          "the total weight 12880 does not read whole on the screen")
    check(ocr_digits(shot, (GRID[0] + 1, GRID[1] + 1, 79, 50), "cell") == "12850",
          "the weight 12850 does not read whole in its cell")
    set_field(window, "T_Gewicht", "20")


def nul_in_a_field(window):
    """A text with a NUL inside pasted into the population size: the box names it whole, and
    afterwards the field has the focus with all of it selected."""
    set_clipboard(b"1\x002")
    click(window.centre(FIELDS["E_Groesse"]))
    keys("ctrl+a", "ctrl+v")
    click(window.centre(BUTTONS["B_Start"]))
    box = find_window("^rucksack$")
    time.sleep(0.5)
    geometry = run("xdotool", "getwindowgeometry", box).decode()
    x, y = map(int, geometry.split("Position: ")[1].split()[0].split(","))
    width, height = map(int, geometry.split("Geometry: ")[1].split()[0].split("x"))
    path = os.path.join(OUT, "nul_box.png")
    run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage", path)
    run("convert", path, "-scale", "300%", path)
    text = run("tesseract", path, "-", "--psm", "6", timeout=60).decode()
    check("not a valid integer value" in text,
          f"the failure box does not name the text whole; it reads {text!r}")
    xdo("windowfocus", "--sync", box)
    keys("Return")
    time.sleep(0.5)
    check(copied("ctrl+c") == b"1\x002",
          "after the box, the population size is not focused with its whole text selected")
    keys("ctrl+a")
    type_keys("50", 0.03)


def population_refusal(window):
    """A population size of 300: after the box, the field has the focus with all of it
    selected."""
    set_field(window, "E_Groesse", "300")
    click(window.centre(BUTTONS["B_Start"]))
    text = box_text("size_box")
    check("zwischen 0 und 200" in text, f"the population size's box reads {text!r}")
    check(copied("ctrl+c") == b"300",
          "after the box, the population size is not focused with its text selected")
    keys("ctrl+a")
    type_keys("50", 0.03)


def long_texts(window):
    """A cell given 100,000 digits by a paste, opened with F2 and typed into at its end, holds
    every digit and the two typed; a capacity of 40,000 zeros and 12 is read as 12, not cut
    to zeros."""
    digits = "1234567890" * 10000
    reset_grid(window)
    set_clipboard(digits.encode())
    click(window.cell(3, 0))
    keys("ctrl+v")
    time.sleep(0.5)
    keys("F2")
    time.sleep(0.3)
    keys("End")
    type_keys("42")
    keys("Return")
    time.sleep(0.3)
    cells = read_grid(window)
    long_cell = cells[0][3] if len(cells) == 2 and len(cells[0]) == 10 else ""
    check(long_cell == digits + "42",
          f"the long cell reads {len(long_cell)} characters ending in {long_cell[-12:]!r}")
    if long_cell:
        cells[0][3] = DEFAULTS[0][3]
    check(cells == DEFAULTS, "typing in the long cell changed other cells")

    reset_grid(window)
    set_clipboard(b"0" * 40000 + b"12")
    click(window.centre(FIELDS["T_Gewicht"]))
    keys("ctrl+a", "ctrl+v")
    click(window.centre(BUTTONS["B_BesteBelegung"]))
    time.sleep(0.5)
    weight = read_field(window, "E_Gesamtgewicht")
    set_field(window, "T_Gewicht", "12")
    click(window.centre(BUTTONS["B_BesteBelegung"]))
    time.sleep(0.5)
    check(read_field(window, "E_Gesamtgewicht") == weight,
          f"a capacity of 40,000 zeros and 12 packs a weight of {weight!r}, not that of 12")
    set_field(window, "T_Gewicht", "20")


def start(env=None):
    runtime = tempfile.mkdtemp()
    stderr = open(os.path.join(OUT, f"stderr{MODE or ''}.txt"), "w+b")
    program = subprocess.Popen([PROGRAM], stderr=stderr,
                               env=dict(os.environ, XDG_RUNTIME_DIR=runtime, **(env or {})))
    return program, stderr


def close(program, window_id):
    run("/usr/bin/python3", os.path.join(os.path.dirname(__file__), "close_window.py"),
        window_id)
    check(program.wait(timeout=20) == 0, "the program did not end with exit code 0")


def screen_size():
    width, height = run("xdotool", "getdisplaygeometry").decode().split()
    return int(width), int(height)


def on_screen():
    """On a 1024 x 768 screen the whole window lies on the screen."""
    program, _ = start()
    try:
        window_id = find_window("^Rucksackproblem$")
        time.sleep(0.5)
        geometry = run("xdotool", "getwindowgeometry", window_id).decode()
        x, y = map(int, geometry.split("Position: ")[1].split()[0].split(","))
        width, height = map(int, geometry.split("Geometry: ")[1].split()[0].split("x"))
        screen_width, screen_height = screen_size()
        check((width, height) == (1013, 542), f"the window measures {width}x{height}")
        check(0 <= x and x + width <= screen_width and 0 <= y and y + height <= screen_height,
              f"the window at {x},{y} does not lie wholly on the {screen_width}x{screen_height}"
              " screen")
        close(program, window_id)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=20)


def read_ppm(path):
    """Width, height and the rows of (r, g, b) of a binary PPM file."""
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    rows = [[tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]
    return width, height, rows


def runs(cells):
    """The lengths of the runs of True in CELLS."""
    lengths, length = [], 0
    for cell in list(cells) + [False]:
        if cell:
            length += 1
        elif length:
            lengths.append(length)
            length = 0
    return lengths


def scaled():
    """At QT_SCALE_FACTOR=1.5, after "Erste Generation", every black stroke of the chart is
    two device pixels wide, across and down, outside the label."""
    program, _ = start({"QT_SCALE_FACTOR": "1.5"})
    try:
        window_id = find_window("^Rucksackproblem$")
        time.sleep(0.5)
        window = Window(window_id)
        xdo("windowfocus", "--sync", window_id)
        keys("Return")  # "Erste Generation" has the focus
        time.sleep(1.5)
        # The chart area: 661 x 197 at (234, 322) of the window, times 1.5, less its last
        # device pixel each way, which may be the frame's.
        left, top = window.left + 351, window.top + 483
        shot = os.path.join(OUT, "scaled_chart.png")
        run("import", "-window", "root", "-crop", f"990x294+{left}+{top}", "+repage", shot)
        ppm = os.path.join(OUT, "scaled_chart.ppm")
        run("convert", shot, ppm)
        width, height, rows = read_ppm(ppm)
        black = [[pixel == (0, 0, 0) for pixel in row] for row in rows]
        label = 60  # the label's digits at the line's left end, in device pixels
        across = [n for row in black for n in runs(row[label:])]
        down = [n for x in range(label, width) for n in runs(row[x] for row in black)]
        line_rows = [y for y in range(height) if sum(black[y]) > width * 0.8]
        check(len(across) > 0 and len(down) > 0, "no chart drawn at scale 1.5")
        check(len(line_rows) == 2 and line_rows[1] == line_rows[0] + 1,
              f"the best fitness line covers rows {line_rows}, not two")
        check(min(across + down, default=0) >= 2,
              f"strokes one device pixel wide at scale 1.5: {sorted(set(across + down))[:5]}")
        os.remove(ppm)
        close(program, window_id)
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=20)


def in_x_server(mode, screen):
    """This script in MODE in an X server of its own with SCREEN."""
    wrapper = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "with-xvfb.sh")
    result = subprocess.run([wrapper, "-s", f"-screen 0 {screen}", sys.executable, __file__, mode,
                             PROGRAM, OUT], capture_output=True, timeout=120)
    sys.stderr.write(result.stderr.decode(errors="replace"))
    check(result.returncode == 0, f"{mode} on {screen} failed")


def main():
    runtime = tempfile.mkdtemp()
    stderr = open(os.path.join(OUT, "stderr.txt"), "w+b")
    program = subprocess.Popen([PROGRAM], stderr=stderr,
                               env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
    try:
        window_id = find_window("^Rucksackproblem$")
        time.sleep(0.5)
        window = Window(window_id)
        for name, steps, changes in CASES:
            reset_grid(window)
            steps(window)
            time.sleep(0.2)
            cells = read_grid(window)
            check(cells == expected_grid(changes), f"{name}: the cells read {cells}")
        print(f"{len(CASES)} typing cases run", file=sys.stderr)

        reset_grid(window)
        set_clipboard(b"12\r\n")
        click(window.centre(FIELDS["T_Gewicht"]))
        keys("ctrl+a", "ctrl+v")
        check(read_field(window, "T_Gewicht") == b"12",
              "a spreadsheet cell pasted into the capacity keeps its line break")
        keys("ctrl+a", "BackSpace")
        set_clipboard(b"34\n", "primary")  # pasted with the middle mouse button
        xdo("click", 2)
        check(read_field(window, "T_Gewicht") == b"34",
              "a cell pasted with the middle button keeps its line break")
        set_field(window, "T_Gewicht", "20")

        nul_in_a_field(window)
        check(read_grid(window) == DEFAULTS, "the failed command changed the cells")
        population_refusal(window)
        long_texts(window)
        readable_numbers(window)
        # Closed as a window manager closes it, the program ends normally.
        run("/usr/bin/python3", os.path.join(os.path.dirname(__file__), "close_window.py"),
            window_id)
        check(program.wait(timeout=20) == 0, "the program did not end with exit code 0")
    finally:
        if program.poll() is None:
            program.terminate()
            program.wait(timeout=20)
    stderr.seek(0)
    written = stderr.read().decode(errors="replace")
    check(written == "", f"the program wrote to stderr: {written!r}")
    in_x_server("--on-screen", "1024x768x24")
    in_x_server("--scaled", "1920x1080x24")
    if failures:
        sys.exit(f"typing cases: {len(failures)} failed")
    print("typing cases: all passed")


def sub_run(run_mode):
    run_mode()
    if failures:
        sys.exit(f"{MODE}: {len(failures)} failed")


if MODE == "--on-screen":
    sub_run(on_screen)
elif MODE == "--scaled":
    sub_run(scaled)
else:
    main()
