"""The real window as a screen reader meets it, over AT-SPI: starts PROGRAM, walks its
accessibility tree, clicks "Erste Generation" where the tree says the button is, moves into
the grid and into a failure with real keys, and checks what assistive technology is told.
    screen_reader.py PROGRAM   (needs $DISPLAY and a running accessibility bus)"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

HERE = os.path.dirname(os.path.abspath(__file__))
ITEMS = ["Buch", "Flasche", "Füller", "Geldscheine", "Grill",
         "Spielkarten", "Laptop", "Messer", "Schere", "Telefon"]
WEIGHTS = [5, 3, 1, 1, 10, 2, 7, 1, 2, 3]
VALUES = [4, 7, 2, 1, 3, 2, 1, 10, 8, 6]
CONTROLS = {
    "Größe der Generation": pyatspi.ROLE_TEXT,
    "Mutationsrate in Prozent": pyatspi.ROLE_TEXT,
    "Kreuzungsrate in Prozent": pyatspi.ROLE_TEXT,
    "Erste Generation": pyatspi.ROLE_PUSH_BUTTON,
    "Nächste Generation": pyatspi.ROLE_PUSH_BUTTON,
    "Gewichte und Nutzen der Gegenstände": pyatspi.ROLE_TABLE,
    "Zufallsbelegung": pyatspi.ROLE_PUSH_BUTTON,
    "Maximalgewicht": pyatspi.ROLE_TEXT,
    "optimale Auswahl per Backtracking-Algorithmus ermittelt": pyatspi.ROLE_PUSH_BUTTON,
    "Gesamtgewicht der Auswahl": pyatspi.ROLE_TEXT,
    "Gesamtnutzen der Auswahl": pyatspi.ROLE_TEXT,
}
EMPTY_CHART = "Das Diagramm ist leer: noch keine Generation."
FIRST_BEST = "Beste Fitness seit „Erste Generation“: 28."
FIRST_SELECTION = ("Ausgewählt: Füller, Geldscheine, Laptop, Messer, Schere, Telefon. "
                   "Gesamtgewicht 15, Gesamtnutzen 28.")
EMPTY_SIZE = "'' is not a valid integer value."

context = GLib.MainContext.default()
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def stop(what):
    print("screen reader:", what, *failures, sep="\n  ", file=sys.stderr)
    sys.exit(1)


def pump():
    loop = GLib.MainLoop()
    GLib.timeout_add(20, loop.quit)
    loop.run()


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            stop(f"{what} (waited {seconds} s)")
        time.sleep(0.05)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


# What the screen reader is told, in order: (event, role, name, detail, description), the
# source's name and description read as the event arrives.
told = []


def on_event(event):
    try:
        source = event.source
        told.append((event.type, source.getRole(), source.name, event.detail1,
                     source.description))
    except Exception:  # the source went away before it could be asked
        pass


EVENTS = ("object:state-changed:showing", "object:state-changed:focused",
          "object:property-change:accessible-description")
for kind in EVENTS:
    pyatspi.Registry.registerEventListener(on_event, kind)


def listening():
    """The accessibility registry knows our listeners: a program started now sends to them."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                           "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                           Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus.close_sync(None)
    # Listed as "Object:StateChanged:Showing" for "object:state-changed:showing".
    registered = {name.lower() for _, name in events}
    return all(kind.replace("-", "") in registered for kind in EVENTS)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "rucksack":
            return app
    return None


def main_window():
    app = application()
    for child in app or []:
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and showing(child):
            return child
    return None


def focused(since=0):
    """The names of what gained the focus, in order, from event number SINCE on."""
    return [name for event, role, name, detail, _ in told[since:]
            if event.startswith("object:state-changed:focused") and detail == 1]


def last_focused():
    names = focused()
    return names[-1] if names else None


def walk(window):
    """Every focusable control on screen has a name of its own; cells read item and row."""
    focusable = [node for node in descendants(window)
                 if node.getState().contains(pyatspi.STATE_FOCUSABLE) and showing(node)]
    names = [node.name for node in focusable]
    check(all(names), f"focusable controls without a name: {names.count('')}")
    check(len(set(names)) == len(names),
          f"names heard twice: {sorted({n for n in names if names.count(n) > 1})}")
    roles = {node.name: node.getRole() for node in focusable}
    for name, role in CONTROLS.items():
        check(roles.get(name) == role, f"no {pyatspi.Role(role)} named {name!r}")
    cells = [node for node in focusable if node.getRole() == pyatspi.ROLE_TABLE_CELL]
    expected = ([f"{item}, Gewicht: {w}" for item, w in zip(ITEMS, WEIGHTS)] +
                [f"{item}, Nutzen: {v}" for item, v in zip(ITEMS, VALUES)])
    check([cell.name for cell in cells] == expected, f"cells read {[c.name for c in cells]}")
    for cell in cells:
        try:
            actions = cell.queryAction()
            check(actions.nActions == 0, f"{cell.name!r} offers actions")
        except NotImplementedError:
            pass
    check(len(focusable) == len(CONTROLS) + 20, f"{len(focusable)} focusable controls")


def chart(window):
    charts = [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_CHART]
    if len(charts) != 1:
        stop(f"{len(charts)} charts in the window")
    return charts[0]


def named(window, name):
    for node in descendants(window):
        if node.name == name:
            return node
    stop(f"nothing named {name!r}")


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


def alert_saying(text):
    for child in application() or []:
        if child is not None and child.getRole() == pyatspi.ROLE_ALERT and showing(child):
            if any(node.name == text for node in descendants(child)):
                return child
    return None


def announcements():
    return [name for event, role, name, detail, _ in told
            if event.startswith("object:state-changed:showing") and detail == 1
            and role == pyatspi.ROLE_NOTIFICATION]


wait_for(listening, 10, "the accessibility registry does not list our listeners")
program = subprocess.Popen([sys.argv[1]])
try:
    window = wait_for(main_window, 20, "no window in the accessibility tree")
    check(window.name == "Rucksackproblem", f"the window is called {window.name!r}")
    wait_for(lambda: len(list(descendants(window))) > 60, 10, "the window's tree stays small")
    walk(window)
    the_chart = chart(window)
    check(the_chart.name == "Fitness der Generation", f"the chart is called {the_chart.name!r}")
    check(the_chart.description == EMPTY_CHART, f"before the first generation: "
                                                f"{the_chart.description!r}")

    # "Erste Generation": the chart's description and the one announcement.
    click(named(window, "Erste Generation"))
    wait_for(lambda: any(event.startswith("object:property-change:accessible-description")
                         and FIRST_BEST in description
                         for event, _, _, _, description in told),
             10, "the chart's description does not name the best fitness 28")
    wait_for(announcements, 10, "the new selection is not announced")
    time.sleep(0.5)
    pump()
    check(announcements() == [FIRST_SELECTION], f"announced {announcements()}")
    check(FIRST_BEST in the_chart.description, f"the chart says {the_chart.description!r}")

    # Into the grid and one cell to the right: the focus lands on the cells by name.
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^Rucksackproblem$"], capture_output=True, text=True,
                               check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)
    mark = len(told)
    keys("Tab")
    grid = named(window, "Gewichte und Nutzen der Gegenstände")
    wait_for(lambda: "Buch, Gewicht: 5" in focused(mark) and last_focused() == grid.name, 10,
             f"Tab into the grid focuses {focused(mark)}")
    check([cell.name for cell in grid if cell.getState().contains(pyatspi.STATE_FOCUSED)] ==
          ["Buch, Gewicht: 5"], "the grid's focused cell is not the first")
    keys("Right")
    wait_for(lambda: last_focused() == "Flasche, Gewicht: 3", 10,
             f"Right in the grid focuses {last_focused()!r}")

    # Back to the population size, emptied, and "Erste Generation": the failure box is an
    # alert that says its text.
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    wait_for(lambda: last_focused() == "Größe der Generation", 10,
             f"Shift+Tab reaches {last_focused()!r}")
    keys("ctrl+a", "BackSpace", "Tab", "Tab", "Tab", "Return")
    wait_for(lambda: alert_saying(EMPTY_SIZE), 10, f"no alert saying {EMPTY_SIZE!r}")
    keys("Return")
    wait_for(lambda: alert_saying(EMPTY_SIZE) is None, 10, "the alert stays after Return")
    check(announcements() == [FIRST_SELECTION], "a failure announced a selection")

    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "close_window.py"), window_id],
                   check=True)
    status = program.wait(timeout=20)
    check(status == 0, f"the program ended with exit code {status}")
finally:
    if program.poll() is None:
        program.kill()

if failures:
    stop("the window as a screen reader meets it:")
print("screen reader: names, cells, chart, announcement, focus and alert as expected")
