#!/usr/bin/env bash
# The installed program under a Wayland compositor (weston, headless, pixman renderer) must
# show the same main window as on an X server: starts it in Xvfb and in weston with a fresh
# configuration folder, takes a picture of the main window's client area in each (weston's
# own screenshooter, allowed by --debug; undecorated windows, so the window's picture is its
# client area) and compares them pixel for pixel, the waving flag's animation left out.
# Pictures are kept in the third argument's folder.
set -euo pipefail
build=$1 work=$2 shots=${3:-$2/shots}
rm -rf "$work"; mkdir -p "$work" "$shots"
stage=$work/stage
cmake --install "$build" --prefix "$stage/usr" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap cleanup EXIT

export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY DISPLAY
start_app() {  # env assignments...
  rm -rf "$work/config"; mkdir -p "$work/config"
  (cd "$stage/usr/share/tresilva" && exec env XDG_CONFIG_HOME="$work/config" "$@" "$stage/usr/bin/tresilva") \
    >> "$work/app.log" 2>&1 &
  app=$!; pids+=("$app")
}
# Client area 563 x 283; the waving flag (46 x 33 at 140, 13) is animated.
readonly size=563x283 flag="rectangle 140,13 185,45"

# --- the reference: X server without a window manager ---
exec 3> "$work/display"
Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
start_app DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
id=
for _ in $(seq 100); do
  id=$(DISPLAY=":$(head -n1 "$work/display")" xdotool search --onlyvisible --name '^Tresilva 99$' 2>/dev/null | head -n1 || true)
  [ -n "$id" ] && break; sleep 0.1
done
[ -n "$id" ] || fail "no main window on the X server"
sleep 1.5
DISPLAY=":$(head -n1 "$work/display")" import -window "$id" "$shots/x11-main.png"
kill "$app"; wait "$app" 2>/dev/null || true

# --- weston, headless ---
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# A plain background, nothing else drawn: the window stands out of it.
printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff336699\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n' \
  > "$work/weston.ini"
socket=tresilva-e2e-$$
weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 --socket="$socket" \
  --config="$work/weston.ini" > "$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }
start_app WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1
window=
for _ in $(seq 50); do
  sleep 0.3
  (cd "$work" && rm -f wayland-screenshot-*.png && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1 \
    && mv wayland-screenshot-*.png screen.png) || continue
  window=$(convert "$work/screen.png" -trim info: 2>/dev/null | awk '{print $3, $4}')
  [ "${window%% *}" = "$size" ] && break
done
[ "${window%% *}" = "$size" ] || { cat "$work/app.log" >&2; fail "no 563 x 283 window on the Wayland screen (found: $window)"; }
sleep 1.5
(cd "$work" && rm -f wayland-screenshot-*.png && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1 \
  && mv wayland-screenshot-*.png screen.png) || fail "weston-screenshooter failed"
kill -0 "$app" 2>/dev/null || fail "the program ended under Wayland"
convert "$work/screen.png" -trim +repage "$shots/wayland-main.png"
cp "$work/screen.png" "$shots/wayland-screen.png"

# --- pixel for pixel ---
for s in x11 wayland; do
  convert "$shots/$s-main.png" -alpha off -fill black -draw "$flag" "$work/$s-masked.png"
done
[ "$(identify -format %wx%h "$work/x11-masked.png")" = "$size" ] || fail "the X11 picture is not $size"
differ=$(compare -metric AE "$work/x11-masked.png" "$work/wayland-masked.png" "$shots/difference.png" 2>&1 || true)
[ "$differ" = "0" ] || fail "the Wayland window differs from the X11 one in $differ pixels (see $shots/difference.png)"
echo "e2e wayland: 1 passed, 0 failed"
