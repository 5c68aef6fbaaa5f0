#!/usr/bin/python3
"""Reads and drives Tresilva 99 through AT-SPI, the keyboard and the clipboard.

Run by accessibility_session.sh inside its X server and private buses. Every
wait polls, so that a slow machine only takes longer. All checks run; the failed
ones are named and the exit status is 1 when any failed.
"""
import subprocess
import sys
import time

import pyatspi

from atspi_reading import check, failures, find, poll, run, text_of

CONVERT, SHOTS = sys.argv[1], sys.argv[2]
CODES = "DEM ATS BEF ESP FIM FRF IEP ITL LUF NLG PTE EUR USD GBP JPY".split()
LABELS = ["Allemagne (DEM)", "Autriche (ATS)", "Belgique (BEF)", "Espagne (ESP)", "Finlande (FIM)",
          "France (FRF)", "Irlande (IEP)", "Italie (ITL)", "Luxembourg (LUF)", "Pays-Bas (NLG)",
          "Portugal (PTE)", "Europe (EUR)", "Etats-Unis (USD)", "GB (GBP)", "Japon (JPY)"]


events = []


def listen(event):
    try:
        events.append((event.type, event.source.name))
    except Exception:
        pass


def heard(kind, name):
    return any(t.startswith(kind) and n == name for t, n in events)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tresilva":
            return app
    return None


def frame(title):
    app = application()
    if app is None:
        return None
    for window in app:
        if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def keys(*names):
    window = run("xdotool", "search", "--onlyvisible", "--name", "^Tresilva 99$").split()
    if window:
        run("xdotool", "windowactivate", "--sync", window[0])
    run("xdotool", "key", "--delay", "60", *names)


def clipboard():
    return run("xclip", "-o", "-selection", "clipboard")


def set_clipboard(text):
    # xclip keeps serving the selection in the background until another owner takes it.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=text, text=True, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cli(amount, code):
    out = run(CONVERT, "--separator", ",", amount, code)
    return [(line.split("\t")[0], line.split("\t")[1].strip()) for line in out.splitlines()]


main = poll(lambda: frame("Tresilva 99"), 40)
if main is None:
    print("FAIL: no main window on the accessibility bus")
    sys.exit(1)
display = poll(lambda: find(main, "Montant", "text"))
check("the display is a text named Montant", display is not None)
if display is None:
    sys.exit(1)
check("the display is read-only", display.getState().contains(pyatspi.STATE_READ_ONLY))
poll(lambda: text_of(display) == "0")
panels = [find(main, label, "text") for label in LABELS]
check("fifteen result panels named after their labels", all(panels), str([p is not None for p in panels]))
if not all(panels):
    sys.exit(1)
check("the display's description is the current currency", display.description == "Euro", display.description)

# Types 100, then goes from EUR to FRF with the arrow keys: left, up, up.
pyatspi.Registry.registerEventListener(listen, "object:text-changed", "focus:",
                                       "object:property-change:accessible-description")
keys("1", "0", "0")
check("typed 100", poll(lambda: text_of(display) == "100"), text_of(display))
keys("Left", "Up", "Up")
frf = panels[CODES.index("FRF")]
check("France selected by the arrows",
      poll(lambda: frf.getState().contains(pyatspi.STATE_SELECTED) and text_of(frf) == "100"),
      f"{text_of(frf)!r}")
check("only France is selected", [p.getState().contains(pyatspi.STATE_SELECTED) for p in panels].count(True) == 1)
check("the display's description follows", poll(lambda: display.description == "Franc français"),
      display.description)
expected = cli("100", "FRF")
check("the CLI prints fifteen lines", [code for code, _ in expected] == CODES, str(expected))
for (code, caption), panel in zip(expected, panels):
    check(f"panel {code} reads as the CLI prints it", text_of(panel) == caption, f"{text_of(panel)!r} != {caption!r}")
check("the display still reads 100", text_of(display) == "100", text_of(display))
# What a reader is told of, so that it can speak the new amount and the new choice.
check("a text change of the display is announced", poll(lambda: heard("object:text-changed", "Montant"), 5))
check("a text change of a panel is announced", poll(lambda: heard("object:text-changed", "Allemagne (DEM)"), 5))
# The program also sends the change of France's "selected" state; the AT-SPI bridge of
# Qt 6.4 passes on only a few state changes, not that one, so it is not awaited here.
# The display's new description is read when asked (above), not announced: Qt 6.4
# would hand the reader the object where the text should be, and a reader speaks
# that for the element it follows. The arrows carry the focus to France instead.
check("the focus moved to France is announced", poll(lambda: heard("focus:", "France (FRF)"), 5), str(events[-5:]))

# A keypad key pressed through its action types as a click does.
five = find(main, "5", "push button")
check("the key 5 has a press action", five is not None and five.queryAction().nActions == 1)
if five is not None:
    five.queryAction().doAction(0)
    check("the key 5 pressed by a reader types 5", poll(lambda: text_of(display) == "1005"), text_of(display))
    check("and converts", poll(lambda: text_of(frf) == "1005"), text_of(frf))
for name in ["Séparateur décimal", "Effacer", "Paramètres", "Aide", "Quitter", "Taux de conversion"]:
    check(f"a button named {name}", find(main, name, "push button") is not None)
for name in ["France", "Europe", "Japon"]:
    check(f"a flag named {name}", find(main, name, "image") is not None)

# Clipboard: the display, the fifteen results, one panel's menu.
keys("ctrl+c")
check("Ctrl+C copies the display", poll(lambda: clipboard() == "1005"), repr(clipboard()))
keys("ctrl+shift+c")
results = "".join(f"{code}\t{caption}\n" for code, caption in cli("1005", "FRF"))
check("Ctrl+Shift+C copies the fifteen results as the CLI prints them, trimmed",
      poll(lambda: clipboard() == results), repr(clipboard()))
dem = panels[0]
box = dem.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
windows = len(run("xdotool", "search", "--onlyvisible", "--class", "tresilva").split())
run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "3")
# Qt leaves pop-up menus out of the accessible tree: the menu is seen as a new window.
opened = poll(lambda: len(run("xdotool", "search", "--onlyvisible", "--class", "tresilva").split()) > windows, 10)
check("a right click on a panel opens a menu", opened)
run("import", "-window", "root", f"{SHOTS}/accessibility-copier.png")
run("xdotool", "key", "Down", "Return")
check("Copier copies the panel's caption, trimmed",
      poll(lambda: clipboard() == text_of(dem)), f"{clipboard()!r} != {text_of(dem)!r}")

# Paste: an amount replaces the display; anything else changes nothing.
for pasted, shown in [("12,5", "12,5"), ("1.5", "1,5"), ("abc", "1,5")]:
    set_clipboard(pasted)
    poll(lambda: clipboard() == pasted, 5)
    keys("ctrl+v")
    if pasted == "abc":
        time.sleep(0.5)  # nothing is to happen: give it the time to happen wrongly
    check(f"Ctrl+V of {pasted!r} shows {shown!r}", poll(lambda: text_of(display) == shown), text_of(display))
    check(f"and the conversion of {shown!r} follows", poll(lambda: text_of(frf) == shown), text_of(frf))
set_clipboard("  77 ")
keys("shift+Insert")
check("Shift+Insert pastes a trimmed amount", poll(lambda: text_of(display) == "77"), text_of(display))
run("import", "-window", "root", f"{SHOTS}/accessibility-main.png")

# The configuration dialog's rate fields, opened by a reader through its button.
find(main, "Paramètres", "push button").queryAction().doAction(0)
config = poll(lambda: frame("Configuration"))
check("the Paramètres button opens the configuration dialog", config is not None)
if config is not None:
    for name, rate in [("Taux USD", "1,15455"), ("Taux GBP", "0,70807"), ("Taux JPY", "129,289")]:
        field = find(config, name)
        check(f"a field named {name}", field is not None)
        if field is not None:
            check(f"{name} reads {rate}", text_of(field) == rate, text_of(field))
    check("the default currency list is named", find(config, "Monnaie par défaut") is not None)
    run("import", "-window", "root", f"{SHOTS}/accessibility-config.png")
    ok = find(config, "OK", "push button")
    if ok is not None:
        ok.queryAction().doAction(0)
    check("the dialog closes by its OK button", poll(lambda: frame("Configuration") is None))

print(f"{len(failures)} failed" + (": " + ", ".join(failures) if failures else ""))
sys.exit(1 if failures else 0)
