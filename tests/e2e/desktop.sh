# Sourced by the end-to-end sessions that need a desktop; it brings poll.sh
# along. The functions use the caller's `work` folder and `pids` array (and
# `build`, `app`, as said): each start waits until the service answers, and each
# started process goes into `pids`.
source "$(dirname "${BASH_SOURCE[0]}")/poll.sh"

# Reruns the calling script on a D-Bus session bus of its own, never the
# desktop's: its clipboard, the program's D-Bus calls and the accessibility bus
# stay there. Call it first, with the script's arguments.
on_private_bus() {
  [ -n "${TRESILVA_PRIVATE_BUS:-}" ] && return 0
  exec env TRESILVA_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
}

# The build ($build) installed as a user would have it, under $work/stage;
# sets `stage`.
install_stage() {
  stage=$work/stage
  cmake --install "$build" --prefix "$stage/usr" >/dev/null || { echo "FAIL: install"; exit 1; }
}

# Ends the program ($app, when the caller set one) and then every process in
# `pids`, the last started first.
stop_desktop() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  local i
  for (( i=${#pids[@]}-1; i>=0; i-- )); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null || true
}

# A new server, which sets DISPLAY; three tries. Its number comes from Xvfb
# itself, and the answer must come from our own process: one whose number
# another server already holds (through the abstract socket namespace, with no
# lock file to show it) exits at once, and xset would then talk to the other one.
# -noreset: a server resets when its last client leaves and refuses connections
# meanwhile, so openbox or the program starting just after xset quit was refused.
start_xvfb() {  # [SCREEN]
  local screen=${1:-1024x768x24} try fd xvfb
  xvfb_screen=$screen
  for try in 1 2 3; do
    fd=$work/display.$try.$RANDOM
    exec 3> "$fd"
    Xvfb -noreset -displayfd 3 -screen 0 "$screen" -nolisten tcp >> "$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    if poll 60 test -s "$fd"; then
      export DISPLAY=:$(head -n1 "$fd")
      if poll 60 xset q >/dev/null 2>&1 && kill -0 "$xvfb" 2>/dev/null; then
        pids+=($xvfb); return 0
      fi
    fi
    echo "Xvfb did not answer or has exited; another try" >&2
    kill "$xvfb" 2>/dev/null
  done
  echo "FAIL: Xvfb did not start"; return 1
}

# openbox on $DISPLAY; when it cannot open the display (a server that went away
# under a loaded machine), a new server and another try, three in all.
start_openbox() {
  local try ob ready='xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
  for try in 1 2 3; do
    openbox > "$work/openbox.log" 2>&1 &
    ob=$!
    pids+=($ob)
    poll 60 sh -c "$ready || ! kill -0 $ob 2>/dev/null"
    sh -c "$ready" && return 0
    echo "openbox did not start on $DISPLAY: $(tail -n1 "$work/openbox.log"); another server" >&2
    kill "$ob" 2>/dev/null
    start_xvfb "${xvfb_screen:-1024x768x24}" || return 1
  done
  echo "FAIL: openbox did not start"; return 1
}

# The accessibility bus of at-spi2-core, on the session bus the caller runs in.
start_atspi() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/atspi.log" 2>&1 &
  pids+=($!)
  poll 20 sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' \
    || { echo "FAIL: the accessibility bus did not start"; return 1; }
}

# The window id of the visible window titled exactly TITLE, or nothing.
window_titled() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
