#!/usr/bin/env bash
# When something outside goes wrong, on the installed program in a real X server
# (Xvfb) with a window manager (openbox), a private D-Bus session and the
# accessibility bus: a figure too long for its panel or for the display is drawn
# smaller or cut with "…" while a screen reader gets it whole (its pixels compared
# with the program's own reference drawings: e2e_panel_reference,
# e2e_display_reference), and a clipboard holder that never answers does not
# freeze the window (robust_reader.py, hung_clipboard_owner.py).
#   robust_session.sh BUILD PANEL_REFERENCE DISPLAY_REFERENCE WORK [SHOTS]
set -uo pipefail
build=$1 panel_reference=$2 display_reference=$3 work=$4 shots=${5:-$4/shots}
if [ -z "${TRESILVA_PRIVATE_BUS:-}" ]; then
  # Never the desktop's own bus: everything below runs on a bus of its own.
  exec env TRESILVA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
rm -rf "$work"; mkdir -p "$work/refs/display" "$shots"
stage=$work/stage
cmake --install "$build" --prefix "$stage/usr" >/dev/null || { echo "FAIL: install"; exit 1; }

pids=()
cleanup() {
  for (( i=${#pids[@]}-1; i>=0; i-- )); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

source "$here/poll.sh"

# A server of our own: its number comes from Xvfb itself, and the answer must come
# from our process (another server holding the number makes ours exit at once).
started=
for try in 1 2 3; do
  fd=$work/display.$try
  exec 3> "$fd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >> "$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  poll 60 test -s "$fd" || { kill "$xvfb" 2>/dev/null; continue; }
  export DISPLAY=:$(head -n1 "$fd")
  if poll 60 xset q >/dev/null 2>&1 && kill -0 "$xvfb" 2>/dev/null; then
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

# The references, drawn by the program's own code on this server.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
"$panel_reference" "$work/refs" c8 193627000000000,00000 > "$work/reference.log" 2>&1 \
  && "$display_reference" "$work/refs/display" 0 7 1000000000000000 >> "$work/reference.log" 2>&1 \
  || { cat "$work/reference.log"; echo "FAIL: no reference pictures"; exit 1; }
cp "$work/refs/193627000000000,00000.png" "$shots/robust-00-lira-reference.png"
cp "$work/refs/193627000000000,00000-cut.png" "$shots/robust-00-lira-reference-cut.png"

mkdir -p "$work/config"
(cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$work/config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
   exec "$stage/usr/bin/tresilva") > "$work/app.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/robust_reader.py" "$work/refs" "$shots" "$here/hung_clipboard_owner.py"
status=$?
[ $status -eq 0 ] || { echo "--- program's output"; cat "$work/app.log"; }
exit $status
