#!/usr/bin/python3
"""Long figures and a clipboard that does not answer, on the installed program.

Run by robust_session.sh inside its X server and private buses, with the
reference pictures it drew on that server. Reads the panels through AT-SPI and
the screen through ImageMagick; every wait polls. All checks run; the failed
ones are named and the exit status is 1 when any failed.

  robust_reader.py REFS SHOTS OWNER_SCRIPT
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_reading import check, failures, find, poll, run, text_of

REFS, SHOTS, OWNER = sys.argv[1], sys.argv[2], sys.argv[3]
NOW = os.path.join(REFS, "now.png")


def main_frame():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tresilva":
            for window in app:
                if window is not None and window.name == "Tresilva 99" and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
    return None


def main_window():
    ids = run("xdotool", "search", "--onlyvisible", "--name", "^Tresilva 99$").split()
    return ids[0] if ids else None


def origin():
    """The main window's client area on the screen."""
    info = run("xwininfo", "-id", main_window())
    x = int(info.split("Absolute upper-left X:")[1].split()[0])
    y = int(info.split("Absolute upper-left Y:")[1].split()[0])
    return x, y


def keys(*names):
    window = main_window()
    if window:
        run("xdotool", "windowactivate", "--sync", window)
    run("xdotool", "key", "--delay", "40", *names)


def shot(left, top, width, height, path=NOW):
    x, y = origin()
    run("import", "-window", "root", "-crop", f"{width}x{height}+{x + left}+{y + top}", "+repage", path)
    return path


def differing(a, b):
    """How many pixels differ between two pictures (-1 when they cannot be compared)."""
    out = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True).stderr
    try:
        return int(float(out.split()[0]))
    except (ValueError, IndexError):
        return -1


# The lira panel c8 at 285, 203 and the display Panel2 at 210, 13: client areas 2 pixels in;
# the display's pictures start at its x = 100 (right of the currency's name).
def lira_shows(ref):
    return differing(shot(287, 205, 117, 14), os.path.join(REFS, ref)) == 0


def display_shows(text):
    return differing(shot(312, 15, 232, 32), os.path.join(REFS, "display", text + ".png")) == 0


main = poll(main_frame, 40)
if main is None:
    print("FAIL: no main window on the accessibility bus")
    sys.exit(1)
display = poll(lambda: find(main, "Montant", "text"))
lira = poll(lambda: find(main, "Italie (ITL)", "text"))
if display is None or lira is None:
    print("FAIL: the display or the lira panel is not on the accessibility bus")
    sys.exit(1)
poll(lambda: text_of(display) == "0" and display_shows("0"))

# --- a figure too long for its panel ------------------------------------------------------------
LIRA = "193627000000000,00000"
keys(*"100000000000")
check("100 000 000 000 EUR gives the whole lira figure to a reader",
      poll(lambda: text_of(lira) == LIRA), repr(text_of(lira)))
check("the lira panel shows the program's own fitted drawing", poll(lambda: lira_shows(LIRA + ".png"), 10),
      f"{differing(NOW, os.path.join(REFS, LIRA + '.png'))} pixels differ")
shot(280, 195, 400, 80, os.path.join(SHOTS, "robust-01-lira-fitted.png"))
check("which is not the cut drawing at the full size",
      differing(os.path.join(REFS, LIRA + ".png"), os.path.join(REFS, LIRA + "-cut.png")) > 0)

keys("Delete")
poll(lambda: display_shows("0"))
SIXTEEN = "1" + "0" * 15
keys(*SIXTEEN)
check("the display gives a reader the sixteen digits", poll(lambda: text_of(display) == SIXTEEN),
      repr(text_of(display)))
check("the display shows the program's own fitted drawing of them", poll(lambda: display_shows(SIXTEEN), 10))
shot(0, 0, 560, 280, os.path.join(SHOTS, "robust-02-display-sixteen-digits.png"))

# --- a clipboard holder that never answers ------------------------------------------------------
keys("Delete")
poll(lambda: display_shows("0"))
owner = subprocess.Popen(["/usr/bin/python3", OWNER], stdout=subprocess.PIPE, text=True)
check("a hung program holds the clipboard", owner.stdout.readline().strip() == "owner")
window = main_window()
run("xdotool", "windowactivate", "--sync", window)
start = time.monotonic()
run("xdotool", "key", "ctrl+v", "7")
shown = poll(lambda: display_shows("7"), 20, 0.05)
elapsed = time.monotonic() - start
print(f"measured: Ctrl+V then 7 to the 7 on the screen: {elapsed * 1000:.0f} ms", flush=True)
check("the 7 typed after Ctrl+V is drawn while the holder hangs", shown and owner.poll() is None,
      f"after {elapsed:.1f} s")
check("within 5 s (a frozen window took 15)", elapsed < 5, f"{elapsed:.1f} s")
# Past the paste's patience (1 s) the amount is still the 7: the paste gave up, changing nothing.
time.sleep(1.5)
check("the paste gave up and left the amount", text_of(display) == "7" and display_shows("7"),
      repr(text_of(display)))
owner.kill()
owner.wait()

subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="42", text=True, check=False,
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
poll(lambda: run("xclip", "-o", "-selection", "clipboard") == "42", 5)
keys("ctrl+v")
check("a paste from a holder that answers works again", poll(lambda: text_of(display) == "42"),
      repr(text_of(display)))

print(f"{len(failures)} failed" if failures else "all passed", flush=True)
sys.exit(1 if failures else 0)
