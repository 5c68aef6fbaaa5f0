#!/usr/bin/env bash
# The installed program as a screen reader and the clipboard see it: a real X
# server (Xvfb) with a window manager (openbox), a private D-Bus session bus, the
# accessibility bus of at-spi2-core, Qt's accessibility switched on, and a reader
# written with python3-pyatspi (accessibility_reader.py) that also types, pastes
# and copies through xdotool and xclip.
set -uo pipefail
build=$1 work=$2 shots=${3:-$2/shots}
if [ -z "${TRESILVA_PRIVATE_BUS:-}" ]; then
  # Never the desktop's own bus: everything below runs on a bus of its own.
  exec env TRESILVA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
rm -rf "$work"; mkdir -p "$work" "$shots"
stage=$work/stage
cmake --install "$build" --prefix "$stage/usr" >/dev/null || { echo "FAIL: install"; exit 1; }

pids=()
cleanup() {
  for (( i=${#pids[@]}-1; i>=0; i-- )); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# A display number of our own. Another server may hold a number through the
# abstract socket namespace while no lock file shows it here: such an Xvfb exits at
# once, so the server counts as started only while our process still runs.
started=
for try in 1 2 3 4 5; do
  number=$(( 100 + RANDOM % 800 ))
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >> "$work/xvfb.log" 2>&1 &
  xvfb=$!
  export DISPLAY=:$number
  if poll 20 sh -c "kill -0 $xvfb 2>/dev/null && xset q >/dev/null 2>&1" && sleep 0.5 && kill -0 "$xvfb" 2>/dev/null; then
    pids+=($xvfb); started=1; break
  fi
  kill "$xvfb" 2>/dev/null
done
[ -n "$started" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
poll 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
  || { echo "FAIL: openbox did not start"; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/atspi.log" 2>&1 &
pids+=($!)
poll 20 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' \
  || { echo "FAIL: the accessibility bus did not start"; exit 1; }

mkdir -p "$work/config"
(cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8 \
   QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$stage/usr/bin/tresilva") > "$work/app.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$(dirname "$0")/accessibility_reader.py" "$stage/usr/bin/tresilva-convert" "$shots"
status=$?
[ $status -eq 0 ] || { echo "--- program's output"; cat "$work/app.log"; }
exit $status
