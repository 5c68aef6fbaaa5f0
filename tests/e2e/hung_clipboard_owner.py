#!/usr/bin/python3
"""Takes the clipboard and never answers for it, as a hung program would.

It prints "owner" once the X server names it the clipboard's owner, then sleeps
without reading a single event, so every request for the clipboard's content
waits for ever. Needs python3-xlib."""
import time

from Xlib import X, display

d = display.Display()
window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
clipboard = d.intern_atom("CLIPBOARD")
window.set_selection_owner(clipboard, X.CurrentTime)
d.flush()
if d.get_selection_owner(clipboard) == window:
    print("owner", flush=True)
while True:
    time.sleep(3600)
