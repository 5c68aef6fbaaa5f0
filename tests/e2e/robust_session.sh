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
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop.sh"
on_private_bus "$@"
rm -rf "$work"; mkdir -p "$work/refs/display" "$shots"
install_stage

pids=()
trap stop_desktop EXIT
start_xvfb && start_openbox && start_atspi || exit 1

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

# -B: no bytecode cache beside the shared reader module, in the source tree.
/usr/bin/python3 -B "$here/robust_reader.py" "$work/refs" "$shots" "$here/hung_clipboard_owner.py"
status=$?
[ $status -eq 0 ] || { echo "--- program's output"; cat "$work/app.log"; }
exit $status
