#!/usr/bin/python3
"""Every dialog of the game as a screen reader and a keyboard user meet it, in
both languages: the first-start language question answered by keys alone,
then the notice, the about dialog, the hall of fame and the help: no control
without a name, every button reached by Tab, no text of the other language;
then a game played to the hall of fame by keys alone.

Run by CTest inside its own X server, sound server and accessibility bus:
    DialogWalkTest.py BIN_DIR
"""
import configparser
import glob
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import walk
import ScreenReaderTest as reader
from ScreenReaderTest import check, wait_for, application, nodes, keys, window_id, click

BIN = sys.argv[1]

# Names that belong to one language only: met in the other, they are a fault.
GERMAN_ONLY = {"Schließen", "Hilfe", "Nein danke", "Homepage besuchen", "Bestenliste", "Highscore löschen...",
               "Spielername", "Punkte", "Datum", "Stufe", "Über...", "Zurück", "Vorwärts", "Produktkatalog (PDF)",
               "Hinweis", "Ja", "Nein", "Abbrechen", "Statistik", "Spiele", "Zurücksetzen...", "Bester Punktestand",
               "Bestenliste (entspannt)"}
ENGLISH_ONLY = {"Close", "Help", "No thanks", "Take me to the homepage", "Hall of Fame", "Delete highscore...",
                "Player's name", "Points", "Date", "Level", "About...", "Back", "Forward",
                "Product catalogue (PDF, German)", "Notice", "Yes", "No", "Cancel", "Statistics", "Games", "Reset...",
                "Best score", "Hall of Fame (relaxed)"}
NAMED_ROLES = ("push button", "check box", "radio button", "link", "text", "table", "page tab", "combo box")


def stored_language():
    for store in glob.glob(os.path.join(os.environ["HOME"], "**", "HKEY_CURRENT_USER.ini"), recursive=True):
        parser = configparser.RawConfigParser()
        parser.optionxform = str
        parser.read(store, encoding="utf-8")
        for section in parser.sections():
            for key, value in parser.items(section):
                if key.endswith("sprache"):
                    return value
    return None


def walk_dialog(app, pid, title, other_language):
    """Names and language of the dialog's controls, and Tab through its buttons."""
    shown = [n for n in walk(app) if reader.showing(n)]
    unnamed = [n.getRoleName() for n in shown if n.getRoleName() in NAMED_ROLES and not n.name]
    check(not unnamed, "%s: every control has a name (unnamed: %s)" % (title, unnamed))
    foreign = sorted({n.name for n in shown if n.name in other_language})
    check(not foreign, "%s: no text of the other language (found %s)" % (title, foreign))
    buttons = {n.name for n in shown if n.getRoleName() == "push button" and n.getState().contains(pyatspi.STATE_ENABLED)}
    window = window_id(pid, "^" + re.escape(title) + "$")
    reached = set()
    for _ in range(len(buttons) + 6):
        keys(window, "Tab")
        time.sleep(0.1)
        reached |= {n.name for n in walk(app) if n.getRoleName() == "push button"
                    and n.getState().contains(pyatspi.STATE_FOCUSED)}
    check(buttons <= reached, "%s: Tab reaches every button %s (reached %s)" % (title, sorted(buttons), sorted(reached)))
    return window


def play(language, say):
    game = subprocess.Popen([os.path.join(BIN, "klunker"), "--seed", "5"], cwd=os.environ["HOME"])
    try:
        app = wait_for(lambda: application("klunker"), "the game on the accessibility bus")
        if stored_language() is None:
            # The first start asks: the flags are named, and keys alone answer.
            flags = wait_for(lambda: nodes(app, "push button", "English"), "the language question's flags")
            names = sorted(n.name for n in nodes(app, "push button"))
            check(names == ["Deutsch", "English"], "the flags are named by their languages: %s" % names)
            question = wait_for(lambda: window_id(game.pid, "^Sprache / Language$"), "the language question's window")
            keys(question, *(["Right"] if language == "2" else ["Right", "Left"]), "Return")
            wait_for(lambda: stored_language() == language, "the answer stored")
            check(True, "the language question answered by keys alone: %s" % language)
            del flags

        notice = wait_for(lambda: window_id(game.pid, "^" + say["notice"] + "$"), "the notice")
        walk_dialog(app, game.pid, say["notice"], say["other"])
        keys(notice, "Escape")
        wait_for(lambda: not window_id(game.pid, "^" + say["notice"] + "$"), "the notice closed")

        main_window = wait_for(lambda: window_id(game.pid, "^Klunker 1.22$"), "the main window")
        keys(main_window, "F5")
        wait_for(lambda: window_id(game.pid, "^" + say["hall"] + "$"), "the hall of fame")
        hall = walk_dialog(app, game.pid, say["hall"], say["other"])
        keys(hall, "Escape")
        wait_for(lambda: not window_id(game.pid, "^" + say["hall"] + "$"), "the hall of fame closed")

        click(wait_for(lambda: nodes(app, "menu item", "?"), "the help menu")[0])
        click(wait_for(lambda: nodes(app, "menu item", say["about_item"]), "the about item")[0])
        wait_for(lambda: window_id(game.pid, "^" + say["about"] + "$"), "the about dialog")
        about = walk_dialog(app, game.pid, say["about_item"], say["other"])
        keys(about, "Escape")
        wait_for(lambda: not window_id(game.pid, "^" + say["about"] + "$"), "the about dialog closed")

        # The statistics and the relaxed games' hall of fame, from the View menu.
        for item, title in ((say["stats_item"], say["stats"]), (say["relaxed_item"], say["relaxed"])):
            click(wait_for(lambda: nodes(app, "menu item", say["view"]), "the view menu")[0])
            click(wait_for(lambda: nodes(app, "menu item", item), item)[0])
            wait_for(lambda: window_id(game.pid, "^" + re.escape(title) + "$"), title)
            dialog = walk_dialog(app, game.pid, title, say["other"])
            keys(dialog, "Escape")
            wait_for(lambda: not window_id(game.pid, "^" + re.escape(title) + "$"), title + " closed")

        keys(main_window, "F1")
        wait_for(lambda: window_id(game.pid, "^" + say["help"] + "$"), "the help window")
        helper = walk_dialog(app, game.pid, say["help"], say["other"])
        names = sorted(n.name for n in walk(app) if n.getRoleName() == "push button" and reader.showing(n))
        check(say["back"] in names, "the help's buttons speak the language: %s" % names)
        keys(helper, "Escape")

        # A game played to the hall of fame by keys alone: Space shows the
        # cursor and plays, w pushes until the game is over, the name is typed.
        # The game takes its keys in order: F2 has started the game before the spaces are read.
        keys(main_window, "F2", "space", "space")
        named = None
        for _ in range(60):
            keys(main_window, "w")
            time.sleep(0.3)
            named = window_id(game.pid, "^" + say["name"] + "$")
            if named:
                break
        check(named is not None, "the game ended by keys and asked for a name")
        if named:
            wait_for(lambda: any(n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_FOCUSED)
                                 for n in walk(app)), "the name box has the keyboard")
            keys(named, "ctrl+a")
            subprocess.run(["xdotool", "type", "Tastatur"], check=False)
            keys(named, "Return")
            wait_for(lambda: window_id(game.pid, "^" + say["hall"] + "$"), "the hall of fame after the name")
            rows = [n.name for n in walk(app) if n.getRoleName() in ("table cell", "cell")]
            check("Tastatur" in rows, "the name typed is in the hall of fame")
            keys(window_id(game.pid, "^" + say["hall"] + "$"), "Escape")
    finally:
        game.kill()
        game.wait()


def main():
    for language, say in (
        ("2", {"notice": "Notice", "hall": "Hall of Fame", "about": "About\\.\\.\\.", "about_item": "About...",
               "help": "Klunker – Help", "back": "Back", "name": "Player's name", "other": GERMAN_ONLY,
               "view": "View", "stats_item": "Statistics...", "stats": "Statistics", "relaxed_item": "Highscore (relaxed)",
               "relaxed": "Hall of Fame (relaxed)"}),
        ("1", {"notice": "Hinweis", "hall": "Bestenliste", "about": "Über\\.\\.\\.", "about_item": "Über...",
               "help": "Klunker – Hilfe", "back": "Zurück", "name": "Spielername", "other": ENGLISH_ONLY,
               "view": "Ansicht", "stats_item": "Statistik...", "stats": "Statistik", "relaxed_item": "Bestenliste (entspannt)",
               "relaxed": "Bestenliste (entspannt)"}),
    ):
        for store in glob.glob(os.path.join(os.environ["HOME"], "**", "HKEY_CURRENT_USER.ini"), recursive=True):
            os.remove(store)  # a first start each time
        # The build tree keeps the player's files beside the programs: the
        # default hall of fame each time, so that the game's score enters it.
        for kept in ("highscore.dat", "highscore-entspannt.dat", "statistik.dat"):
            if os.path.exists(os.path.join(BIN, kept)):
                os.remove(os.path.join(BIN, kept))
        play(language, say)
    if reader.failures:
        print("%d failed" % len(reader.failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
