# Sourced by the end-to-end sessions that need a desktop: poll.sh first, and a
# `pids` array and `work` folder of the caller's. Each start waits until the
# service answers.

# A display number of our own. Another server may hold a number through the
# abstract socket namespace while no lock file shows it here: such an Xvfb exits at
# once, so the server counts as started only while our process still runs.
start_xvfb() {  # [SCREEN]
  local screen=${1:-1024x768x24} try number xvfb
  for try in 1 2 3 4 5; do
    number=$(( 100 + RANDOM % 800 ))
    Xvfb ":$number" -screen 0 "$screen" -nolisten tcp >> "$work/xvfb.log" 2>&1 &
    xvfb=$!
    export DISPLAY=:$number
    if poll 20 sh -c "kill -0 $xvfb 2>/dev/null && xset q >/dev/null 2>&1" && sleep 0.5 && kill -0 "$xvfb" 2>/dev/null; then
      pids+=($xvfb); return 0
    fi
    kill "$xvfb" 2>/dev/null
  done
  echo "FAIL: Xvfb did not start"; return 1
}

start_openbox() {
  openbox > "$work/openbox.log" 2>&1 &
  pids+=($!)
  poll 40 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' \
    || { echo "FAIL: openbox did not start"; return 1; }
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
