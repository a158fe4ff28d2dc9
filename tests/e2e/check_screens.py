"""Checks three screenshots of the window: at start, after "Erste Generation" and after one
"Nächste Generation" (default table, capacity 20, parameters 50, 5, 70)."""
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


start, first, after = (read_ppm(f"{sys.argv[1]}/{name}.ppm") for name in ("start", "first", "next"))

check(not any(crossed_out(start, i) for i in range(1, 11)), "at start every item shows packed")
check(not line_row(start, 16), "at start the chart is empty")

# After "Erste Generation" items 3, 4, 7, 8, 9, 10 are packed, best fitness 28: line on row 16.
packed_first = {3, 4, 7, 8, 9, 10}
for item in range(1, 11):
    check(crossed_out(first, item) != (item in packed_first), f"after the first generation, item {item}")
check(line_row(first, 16), "after the first generation the line stands at 28")

# After "Nächste Generation" items 2, 3, 4, 7, 8, 9, 10, best fitness 35: line on row 14.
packed_next = {2, 3, 4, 7, 8, 9, 10}
for item in range(1, 11):
    check(crossed_out(after, item) != (item in packed_next), f"after the next generation, item {item}")
check(line_row(after, 14) and not line_row(after, 16), "after the next generation the line stands at 35")

if failures:
    print("screens differ from what was expected:", *failures, sep="\n  ", file=sys.stderr)
    sys.exit(1)
print("screens: pictures and chart as expected")
