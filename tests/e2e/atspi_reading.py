"""What the AT-SPI readers of the end-to-end sessions share: named checks, a
poll that keeps the reader's events flowing, commands run for their output and
a walk of the accessible tree."""
import subprocess
import time

from gi.repository import GLib

failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail), flush=True)
    if not ok:
        failures.append(name)


def poll(what, seconds=20, pause=0.1):
    """The first true value of what() within `seconds`, else the last value.
    The reader's events are taken in meanwhile."""
    end = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            value = what()
        except Exception:  # an object may go away between two reads
            value = None
        if value or time.monotonic() >= end:
            return value
        time.sleep(pause)


def run(*args, stdin=None):
    return subprocess.run(args, input=stdin, capture_output=True, text=True, check=False).stdout


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def text_of(node):
    return node.queryText().getText(0, -1)
