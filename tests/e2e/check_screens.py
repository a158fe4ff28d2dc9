"""Checks a screenshot of the window at one stage: "start", "first" (after "Erste
Generation") or "next" (after one "Nächste Generation"), with the default table, capacity 20
and parameters 50, 5, 70.   check_screens.py DIR STAGE  (reads DIR/STAGE.ppm)"""
import sys

LEFT, TOP = 200, 107  # where the window's client area stands on the screen


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]

    def pixel(x, y):
        i = 3 * ((TOP + y) * width + LEFT + x)
        return tuple(pixels[i:i + 3])

    return pixel


def crossed_out(pixel, item):
    """Pure red on the picture's falling diagonal: the crossed-out picture shows."""
    left = 99 + 80 * (item - 1)
    return all(pixel(left + d, 48 + d) == (255, 0, 0) for d in range(5, 70, 8))


def line_row(pixel, row):
    """The chart's line: black across the paint box (at 234, 322 in the window)."""
    return all(pixel(234 + x, 322 + row) == (0, 0, 0) for x in range(60, 661, 7))


failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


stage = sys.argv[2]
pixel = read_ppm(f"{sys.argv[1]}/{stage}.ppm")

if stage == "start":
    check(not any(crossed_out(pixel, i) for i in range(1, 11)), "every item shows packed")
    check(not line_row(pixel, 16), "the chart is empty")
elif stage == "first":
    # Items 3, 4, 7, 8, 9, 10 are packed, best fitness 28: the line on row 16.
    packed = {3, 4, 7, 8, 9, 10}
    for item in range(1, 11):
        check(crossed_out(pixel, item) != (item in packed), f"item {item}")
    check(line_row(pixel, 16), "the line stands at 28")
elif stage == "next":
    # Items 2, 3, 4, 7, 8, 9, 10, best fitness 35: the line on row 14.
    packed = {2, 3, 4, 7, 8, 9, 10}
    for item in range(1, 11):
        check(crossed_out(pixel, item) != (item in packed), f"item {item}")
    check(line_row(pixel, 14) and not line_row(pixel, 16), "the line stands at 35")
else:
    sys.exit(f"unknown stage {stage}")

if failures:
    print(f"after {stage}:", *failures, sep="\n  ", file=sys.stderr)
    sys.exit(1)
