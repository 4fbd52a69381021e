#!/usr/bin/python3
"""The game as a screen reader user meets it: every button named and pressed
through its action, the score read before and after a scoring click, a board
cell's name read, and a whole group played by keyboard alone.

Run by CTest inside its own X server, sound server and accessibility bus:
    ScreenReaderTest.py BIN_DIR
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import walk

BIN = sys.argv[1]
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def wait_for(find, what, timeout=20):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except Exception:  # a window going away while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("not found: " + what)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def nodes(app, role, name=None):
    return [n for n in walk(app) if n.getRoleName() == role and (name is None or n.name == name) and showing(n)]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    raise AssertionError("no press action: " + node.name)


def value(node):
    return int(node.queryValue().currentValue)


def window_id(pid, title):
    out = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--onlyvisible", "--name", title],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def keys(window, *names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    time.sleep(0.2)
    for name in names:
        subprocess.run(["xdotool", "key", name], check=False)
        time.sleep(0.05)


def click(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=False)


def cells(table):
    t = table.queryTable()
    return {(c + 1, r + 1): t.getAccessibleAt(r, c) for r in range(t.nRows) for c in range(t.nColumns)}


def a_pair(board, colour=None):
    """A cell whose right or upper neighbour holds the same stone: (column, row, colour)."""
    names = {place: cell.name for place, cell in cells(board).items()}
    for (column, row), name in sorted(names.items(), key=lambda item: (-item[0][1], item[0][0])):
        stone = name.split(",")[0]
        beside = [names.get((column + 1, row), ""), names.get((column, row - 1), "")]
        if stone != "leer" and stone in [b.split(",")[0] for b in beside] and (colour is None or stone == colour):
            return column, row, stone
    return None


def main():
    home = os.environ["HOME"]
    with tempfile.TemporaryDirectory() as work:
        preset = os.path.join(work, "preset.ks")
        with open(preset, "w") as f:
            f.write('void main() {\n  writeRegistryString("HKEY_CURRENT_USER\\\\Software\\\\Kobold-Software\\\\Klunker\\\\Daten\\\\sprache", "1");\n}\n')
        subprocess.run([os.path.join(BIN, "kosp"), "run", preset], check=True, capture_output=True)
    game = subprocess.Popen([os.path.join(BIN, "klunker"), "--seed", "5"], cwd=home)
    try:
        app = wait_for(lambda: application("klunker"), "the game on the accessibility bus")

        # The notice: named push buttons, closed by the press action of "Nein danke".
        notice = wait_for(lambda: nodes(app, "push button", "Nein danke"), "the notice's buttons")
        names = [b.name for b in nodes(app, "push button")]
        check("Homepage besuchen" in names, "the notice's buttons are named: %s" % names)
        pictures = [n for n in walk(app) if n.getRoleName() in ("image", "label") and n.name == "Klunker Premium Edition"]
        check(bool(pictures), "the notice's advertising picture has a name")
        press(notice[0])
        wait_for(lambda: not nodes(app, "push button", "Nein danke"), "the notice closed by its press action")
        check(True, "a button pressed through its action")

        main_window = wait_for(lambda: window_id(game.pid, "^Klunker 1.22$"), "the main window")

        # The developers' hidden items are in no menu a reader walks.
        hidden = [n.name for n in walk(app) if n.getRoleName() == "menu item" and n.name in ("Replay", "Feld laden", "Feld speichern", "Vorschub aus")]
        check(not hidden, "no hidden item in the accessibility tree: %s" % hidden)

        # The about dialog, from the menu "?" as a reader's user clicks it.
        click(wait_for(lambda: nodes(app, "menu item", "?"), "the help menu")[0])
        click(wait_for(lambda: nodes(app, "menu item", "Über..."), "the about item")[0])
        about = wait_for(lambda: nodes(app, "push button", "Schließen"), "the about dialog's buttons")
        names = sorted(b.name for b in nodes(app, "push button"))
        check(names == sorted(["Schließen", "Hilfe", "Produktkatalog (PDF)"]), "the about dialog's three buttons: %s" % names)
        press(about[0])
        wait_for(lambda: not nodes(app, "push button", "Schließen"), "the about dialog closed")

        # The hall of fame.
        keys(main_window, "F5")
        close = wait_for(lambda: nodes(app, "push button", "Schließen"), "the hall of fame's buttons")
        names = sorted(b.name for b in nodes(app, "push button"))
        check(names == ["Highscore löschen...", "Schließen"], "the hall of fame's buttons: %s" % names)
        check(bool(nodes(app, "table", "Bestenliste")), "the hall of fame's table is named")
        table = nodes(app, "table", "Bestenliste")
        if table:
            table[0].queryComponent().grabFocus()
            time.sleep(0.3)
            keys(window_id(game.pid, "^Bestenliste$"), "Tab")
            time.sleep(0.3)
            focused = [n for n in walk(app) if n.getRoleName() == "push button" and n.getState().contains(pyatspi.STATE_FOCUSED)]
            check(bool(focused), "Tab leaves the table for a button: %s" % [n.name for n in focused])
        press(close[0])
        wait_for(lambda: not nodes(app, "push button", "Schließen"), "the hall of fame closed")

        # A game: the score before and after a gold group is clicked.
        keys(main_window, "F2")
        score = wait_for(lambda: [n for n in nodes(app, "label") if n.name.startswith("Punktestand: ")], "the score display")[0]
        board = wait_for(lambda: nodes(app, "table", "Spielfeld"), "the board")[0]
        first = cells(board)[(1, 10)].name
        check(first.endswith(", Spalte 1, Zeile 10") and first.split(",")[0] in ("Gold", "Rot", "Blau", "Grau", "leer"),
              "a cell is named by its stone and place: %r" % first)
        before = value(score)
        scored = False
        for _ in range(4):  # a column pushed in meanwhile moves the stones: look again
            pair = a_pair(board, "Gold")
            if pair is None:
                keys(main_window, "w")
                time.sleep(1.5)
                continue
            click(cells(board)[pair[:2]])
            end = time.time() + 5
            while time.time() < end and value(score) <= before:
                time.sleep(0.2)
            if value(score) > before:
                scored = True
                break
        check(scored, "the score display's value rose from %d to %d after a gold group was clicked" % (before, value(score)))
        check(score.name == "Punktestand: %d" % value(score), "the score is named with its number: %r" % score.name)

        # A group by keyboard alone: arrows to it, Space plays it.
        played = False
        for _ in range(4):
            pair = a_pair(board)
            if pair is None:
                break
            column, row, stone = pair
            before = value(score)
            keys(main_window, "Home", *(["Down"] * 10), *(["Right"] * (column - 1)), *(["Up"] * (10 - row)))
            focused = cells(board)[(column, row)]
            check(focused.getState().contains(pyatspi.STATE_FOCUSED), "the keyboard's cell %r has the focus" % focused.name)
            keys(main_window, "space")
            end = time.time() + 5
            while time.time() < end and value(score) == before:
                time.sleep(0.2)
            if value(score) != before and (value(score) > before) == (stone == "Gold"):
                played = True
                break
        check(played, "a group played by keyboard alone changed the score")
    finally:
        game.kill()
        game.wait()
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
