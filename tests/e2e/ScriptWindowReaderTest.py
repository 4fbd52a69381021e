#!/usr/bin/python3
"""A script's window as a screen reader meets it: every kind of control a
script can make has the role it shows and a name (radio buttons read as radio
buttons, a choice of one, not as check boxes). Then the installer's own
windows in an English setup (the question box, the folder chooser, the
message box) and the uninstaller of an English installation: no German text
of the installer's own, Qt's buttons included; a German uninstaller's buttons
are German.

Run by CTest inside its own X server and accessibility bus:
    ScriptWindowReaderTest.py BIN_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from atspi_tree import walk

BIN = sys.argv[1]
failures = []
passes = []

SCRIPT = r'''void main() {
  createForm("f", 50, 50, 420, 330, "Alle Steuerelemente");
  createLabel("l", 10, 10, 200, 20, "f", "Eine Beschriftung");
  createButton("b", 10, 40, 90, 25, "f", "Weiter", "h");
  createCheckbox("c", 10, 70, 150, 20, "f", "Verknüpfungen", "h");
  createRadiobutton("r1", 10, 95, 150, 20, "f", "Deutsch", "h");
  createRadiobutton("r2", 10, 120, 150, 20, "f", "English", "h");
  createLabel("le", 170, 150, 60, 22, "f", "Ordner");
  createTextedit("e", false, 240, 150, 150, 22, "f", "h");
  createTextfield("t", 200, 10, 200, 80, "f");
  createListBox("lb", 200, 100, 200, 60, "f");
  createProgressBar("pb", 10, 180, 390, 20, "f");
  createPanel("p", 10, 210, 390, 40, "f", "Ein Feld");
  createHyperLink("hl", 10, 260, 200, 20, "f", "Die Webseite", "https://example.org/");
  showModal("f");
}
void h(string name) { }
'''


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


def find_window(title, start, timeout=60):
    """The window, (re)starting the program when it ended before showing it
    (a display not yet taking clients while the machine is busy)."""
    program = start()
    starts = 1
    end = time.time() + timeout
    while time.time() < end:
        if program.poll() is not None and starts < 3:
            program = start()
            starts += 1
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            for node in walk(app) if app is not None else []:
                try:
                    if node.getRoleName() == "dialog" and node.name == title:
                        return node, program
                except Exception:
                    pass
        time.sleep(0.3)
    raise AssertionError("no window " + title)


with tempfile.TemporaryDirectory() as work:
    with open(os.path.join(work, "setup.ks"), "w", encoding="utf-8") as f:
        f.write(SCRIPT)
    with open(os.path.join(work, "manifest.xml"), "w") as f:
        f.write('<xml><program text-file="setup.ks"/></xml>')
    subprocess.run([os.path.join(BIN, "kosp"), "build", os.path.join(work, "manifest.xml"), "-o",
                    os.path.join(work, "setup.kosp")], check=True)
    shutil.copy(os.path.join(BIN, "installer"), os.path.join(work, "setup"))
    started = []

    def start():
        started.append(subprocess.Popen([os.path.join(work, "setup")]))
        return started[-1]

    try:
        window, _ = find_window("Alle Steuerelemente", start)
        by_name = {}
        for node in walk(window):
            by_name.setdefault(node.name, []).append(node.getRoleName())
        expected = {
            "Eine Beschriftung": "label", "Weiter": "push button", "Verknüpfungen": "check box",
            "Deutsch": "radio button", "English": "radio button", "Ein Feld": "panel", "Die Webseite": "label",
            "Ordner": "text",
        }
        for name, role in expected.items():
            check(role in by_name.get(name, []), "%s reads as %s (found %s)" % (name, role, by_name.get(name)))
        roles = [node.getRoleName() for node in walk(window)]
        for role in ("text", "list", "progress bar"):
            check(role in roles, "a control with role %s is there" % role)
        check("progress bar" in by_name.get("Alle Steuerelemente", []), "the bar without a label beside it has the window's name")
        unnamed = [n.getRoleName() for n in walk(window)
                   if n.getRoleName() in ("push button", "check box", "radio button") and not n.name]
        check(not unnamed, "every button has a name (unnamed: %s)" % unnamed)
    finally:
        for program in started:
            program.kill()
            program.wait()

ENGLISH_SCRIPT = r'''void main() {
  setLanguage(2);
  if (askYesNo("Go on?")) showFolderDialog();
  messageBox("Done.");
}
'''

# The installer's and uninstaller's own German texts, Qt's buttons among them.
GERMAN = ("Frage", "Messagebox", "Ja", "Nein", "Okay", "Abbruch", "Zielordner", "Aktueller Ordner",
          "Neuen Ordner erstellen", "Deinstallation", "Alles entfernen", "Abbrechen", "OK-Schaltfläche")


def top_window(name, timeout=30):
    """A top-level window of any role, by its name."""
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            for j in range(app.childCount):
                window = app.getChildAtIndex(j)
                try:
                    if window is not None and window.name == name:
                        return window
                except Exception:
                    pass
        time.sleep(0.3)
    return None


def texts(window):
    found = []
    for node in walk(window):
        try:
            found.append(node.name)
        except Exception:
            pass
    return found


def no_german(name, key):
    """The window `name` shows no German text of ours; then `key` answers it."""
    window = top_window(name)
    check(window is not None, "a window named %s" % name)
    if window is None:
        return
    german = [t for t in texts(window) if any(t == g or t.startswith(g + " ") for g in GERMAN)]
    check(not german, "%s has no German text (found %s)" % (name, german))
    subprocess.run(["xdotool", "key", key], check=False)


def write(path, text, encoding="utf-8"):
    with open(path, "w", encoding=encoding, newline="") as f:
        f.write(text)


with tempfile.TemporaryDirectory() as work:
    write(os.path.join(work, "setup.ks"), ENGLISH_SCRIPT)
    write(os.path.join(work, "manifest.xml"), '<xml><program text-file="setup.ks"/></xml>')
    subprocess.run([os.path.join(BIN, "kosp"), "build", os.path.join(work, "manifest.xml"), "-o",
                    os.path.join(work, "setup.kosp")], check=True)
    shutil.copy(os.path.join(BIN, "installer"), os.path.join(work, "setup"))
    setup = subprocess.Popen([os.path.join(work, "setup")])
    try:
        no_german("Question", "Return")                # Yes is the default
        no_german("Choose the target folder", "Escape")
        no_german("Message", "Return")
        check(setup.wait(timeout=30) == 0, "the English setup ended")
    finally:
        if setup.poll() is None:
            setup.kill()

    # An installation's folder with its record and the uninstaller beside it.
    for language, question, key in (("2", "Question", "alt+y"), ("1", "Frage", "alt+j")):
        folder = os.path.join(work, "installed" + language)
        os.makedirs(folder)
        write(os.path.join(folder, "note.txt"), "x")
        write(os.path.join(folder, "uninstall.dat"),
              "// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Kobold-Setup 2.0\r\n\r\n"
              "[sprache]\r\n%s\r\n[dateien]\r\n%s\r\n" % (language, os.path.join(folder, "note.txt")))
        shutil.copy(os.path.join(BIN, "kosp"), os.path.join(folder, "uninstall"))
        uninstall = subprocess.Popen([os.path.join(folder, "uninstall")])
        try:
            box = top_window(question)
            check(box is not None, "the uninstaller asks (%s)" % question)
            if box is not None:
                names = texts(box)
                if language == "2":
                    check(not [t for t in names if t in GERMAN], "the English uninstaller's question is English: %s" % names)
                else:
                    check("Ja" in names and "Nein" in names, "the German uninstaller's buttons are German: %s" % names)
                subprocess.run(["xdotool", "key", key], check=False)
            told = top_window("Uninstall" if language == "2" else "Deinstallation")
            check(told is not None, "the uninstaller tells what it did")
            if told is not None and language == "2":
                german = [t for t in texts(told) if any(t == g or t.startswith(g + " ") for g in GERMAN)]
                check(not german, "the English report has no German text (found %s)" % german)
            subprocess.run(["xdotool", "key", "Return"], check=False)
            uninstall.wait(timeout=30)
            check(not os.path.exists(os.path.join(folder, "note.txt")), "the file was removed")
        finally:
            if uninstall.poll() is None:
                uninstall.kill()

print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
