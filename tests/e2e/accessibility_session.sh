#!/usr/bin/env bash
# The installed program as a screen reader and the clipboard see it: a real X
# server (Xvfb) with a window manager (openbox), a private D-Bus session bus, the
# accessibility bus of at-spi2-core, Qt's accessibility switched on, and a reader
# written with python3-pyatspi (accessibility_reader.py) that also types, pastes
# and copies through xdotool and xclip.
set -uo pipefail
build=$1 work=$2 shots=${3:-$2/shots}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/desktop.sh"
on_private_bus "$@"
rm -rf "$work"; mkdir -p "$work" "$shots"
install_stage

pids=()
trap stop_desktop EXIT
start_xvfb && start_openbox && start_atspi || exit 1

mkdir -p "$work/config"
(cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8 \
   QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$stage/usr/bin/tresilva") > "$work/app.log" 2>&1 &
pids+=($!)

# -B: no bytecode cache beside the shared reader module, in the source tree.
/usr/bin/python3 -B "$here/accessibility_reader.py" "$stage/usr/bin/tresilva-convert" "$shots"
status=$?
[ $status -eq 0 ] || { echo "--- program's output"; cat "$work/app.log"; }
exit $status
