#!/usr/bin/env bash
# idle.sh PROGRAM BARE [SECONDS]
# What the program costs while nobody touches it, against the bare Qt widget
# animating the same 46 x 33 area every 80 ms (bare_key_widget --animate),
# both on one Xvfb with openbox, in four states applied to both at once:
# visible, covered by another window, minimized, on another virtual desktop.
# For each, over SECONDS (10): wake-ups per second (the threads' voluntary
# context switches: each is a sleep after a wake-up) and CPU time, and the
# ratios program / bare. A measurement, not a test: it asserts nothing.
# Needs: xvfb openbox xdotool.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,10p' "$0"; exit 2; }
program=$(readlink -f "$1") bare=$(readlink -f "$2") seconds=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/idle.XXXXXX)
pids=()
# The end-to-end tests' desktop: servers that never reset, openbox, the clean-up.
source "$here/../../tests/e2e/desktop.sh"
trap 'stop_desktop; rm -rf "$work"' EXIT

start_xvfb
start_openbox
xdotool set_num_desktops 2

mkdir -p "$work/config" "$work/run"
(cd "$work/run" && XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 exec "$program") >> "$work/program.log" 2>&1 &
program_pid=$!; pids+=($!)
"$bare" --animate >> "$work/bare.log" 2>&1 &
bare_pid=$!; pids+=($!)
"$bare" >> "$work/cover.log" 2>&1 &
cover_pid=$!; pids+=($!)
window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1; }
has_window_of() { [ -n "$(window_of "$1")" ]; }
for p in $program_pid $bare_pid $cover_pid; do
  poll 30 has_window_of "$p" || { echo "no window for $p" >&2; exit 1; }
done
program_win=$(window_of $program_pid) bare_win=$(window_of $bare_pid) cover_win=$(window_of $cover_pid)
xdotool windowminimize "$cover_win"
sleep 2

usage() {  # pid -> "switches cpu_ticks" over all its threads
  local pid=$1 switches=0 ticks=0 t
  for t in /proc/"$pid"/task/*; do
    switches=$(( switches + $(awk '/^voluntary_ctxt_switches/{print $2}' "$t/status") ))
  done
  ticks=$(awk '{print $14 + $15}' /proc/"$pid"/stat)
  echo "$switches $ticks"
}
hz=$(getconf CLK_TCK)
measure() {  # state name
  sleep 1  # the change has settled
  local p0 b0 p1 b1
  read -r -a p0 < <(usage $program_pid); read -r -a b0 < <(usage $bare_pid)
  sleep "$seconds"
  read -r -a p1 < <(usage $program_pid); read -r -a b1 < <(usage $bare_pid)
  python3 - "$1" "$seconds" "$hz" "${p0[@]}" "${p1[@]}" "${b0[@]}" "${b1[@]}" <<'PY'
import sys
state, secs, hz = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
p0s, p0t, p1s, p1t, b0s, b0t, b1s, b1t = map(float, sys.argv[4:12])
pw, bw = (p1s - p0s) / secs, (b1s - b0s) / secs
pc, bc = (p1t - p0t) * 1000 / hz, (b1t - b0t) * 1000 / hz
ratio = lambda a, b: f"{a / b:.2f}" if b else ("0/0" if not a else "inf")
print(f"{state:15} program {pw:6.1f} wake-ups/s {pc:5.0f} ms CPU | bare {bw:6.1f} wake-ups/s {bc:5.0f} ms CPU"
      f" | ratio wake-ups {ratio(pw, bw)} CPU {ratio(pc, bc)}")
PY
}

measure visible
for w in $program_win $bare_win; do xdotool windowmove "$w" 0 0; done
xdotool windowactivate --sync "$cover_win" windowmove "$cover_win" 0 0 windowsize "$cover_win" 1024 768 \
  windowraise "$cover_win" >/dev/null 2>&1 || true
measure covered
xdotool windowminimize "$cover_win"
for w in $program_win $bare_win; do xdotool windowminimize "$w"; done
measure minimized
for w in $program_win $bare_win; do
  xdotool windowactivate --sync "$w" >/dev/null 2>&1 || true
  xdotool set_desktop_for_window "$w" 1
done
xdotool set_desktop 0
measure other-desktop
