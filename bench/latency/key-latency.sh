#!/usr/bin/env bash
# key-latency.sh PROGRAM BARE [ROUNDS]
# Key press to pixels on the screen: the program against the bare Qt widget
# (bare_key_widget, built in the same tree), each alone on its own Xvfb
# without a window manager, the presses interleaved (program, bare, bare,
# program...), ROUNDS (50) of a digit and of Backspace. The watcher
# (KeyWatch.c, built here) times from the press event's arrival to the first
# XDamage report over the display's area, and prints the medians and the
# ratios program / bare. A measurement, not a test: it asserts nothing.
# Needs: xvfb xdotool libx11-dev libxdamage-dev gcc.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,10p' "$0"; exit 2; }
program=$(readlink -f "$1") bare=$(readlink -f "$2") rounds=${3:-50}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/key-latency.XXXXXX)
pids=()
# The end-to-end tests' desktop: servers that never reset, openbox, the clean-up.
source "$here/../../tests/e2e/desktop.sh"
trap 'stop_desktop; rm -rf "$work"' EXIT

gcc -O2 -o "$work/key_watch" "$here/KeyWatch.c" -lXdamage -lX11

window() {  # display, name -> id of its visible window
  DISPLAY=$1 xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n1
}
has_window() { [ -n "$(window "$1" "$2")" ]; }

start_xvfb; program_display=$DISPLAY
start_xvfb; bare_display=$DISPLAY
mkdir -p "$work/config" "$work/run"
(cd "$work/run" && DISPLAY=$program_display XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 exec "$program") \
  >> "$work/program.log" 2>&1 &
pids+=($!)
DISPLAY=$bare_display "$bare" >> "$work/bare.log" 2>&1 &
pids+=($!)
poll 30 has_window "$program_display" "Tresilva 99" || { echo "no program window" >&2; exit 1; }
poll 30 has_window "$bare_display" "Bare key widget" || { echo "no bare window" >&2; exit 1; }
sleep 1  # the first frames drawn

# The display's client area in the main window; the bare widget paints the same place.
"$work/key_watch" "$rounds" 5,BackSpace -- \
  "$program_display" "$(window "$program_display" "Tresilva 99")" 312 15 232 32 program \
  "$bare_display" "$(window "$bare_display" "Bare key widget")" 312 15 232 32 bare \
  > "$work/presses.txt"
grep -v '^program \|^bare ' "$work/presses.txt"
