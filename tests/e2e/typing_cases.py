"""The real program in the X server of $DISPLAY, typed into as a person types: xdotool clicks
and keys with real delays, the clipboard through xclip. One start of the program runs a table
of cases; before each the grid gets its default texts back (pasted as a block), after each
the text of every cell is read back (Ctrl+A, Ctrl+C) and must be exactly what the case
typed, where it typed it, and nothing else. Five-digit numbers are read back from a
screenshot with tesseract. Nothing may be written to stderr.

    typing_cases.py PROGRAM ARTIFACT_DIR"""
import os
import subprocess
import sys
import tempfile
import time

PROGRAM, OUT = sys.argv[1], sys.argv[2]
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
    text = run("tesseract", path, "-", "--psm", "6").decode()
    check("not a valid integer value" in text,
          f"the failure box does not name the text whole; it reads {text!r}")
    xdo("windowfocus", "--sync", box)
    keys("Return")
    time.sleep(0.5)
    check(copied("ctrl+c") == b"1\x002",
          "after the box, the population size is not focused with its whole text selected")
    keys("ctrl+a")
    type_keys("50", 0.03)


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
    if failures:
        sys.exit(f"typing cases: {len(failures)} failed")
    print("typing cases: all passed")


main()
