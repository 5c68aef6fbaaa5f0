#!/usr/bin/env bash
# Hands on the installed program in a real X server, as a person would use it:
#  - with a window manager (openbox): four clicks on the keys 1, 0, 0, 0 at 150 ms
#    give "1000"; Backspace held for two seconds on "123456789" leaves "12345678",
#    three times in a row at the server's usual repeat rate and three at a fast one;
#    keys sent 1 ms apart by a script each count: "1122334455" typed reads so, and
#    four Backspaces then read "112233";
#    an overflow's error box closed with Enter stays closed;
#  - without a window manager: Alt+F4 closes the rates dialog.
# The display is read from the screen: its pixels are compared with reference
# pictures drawn by the program's own code (e2e_display_reference) on the same server.
# Each check starts the program afresh; all checks run, and the failed ones are named.
set -uo pipefail
build=$1 reference=$2 work=$3 shots=${4:-$3/shots}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
rm -rf "$work"; mkdir -p "$work/refs" "$shots"
install_stage

passed=0 failed=0 failures=()
pids=() app=
trap stop_desktop EXIT

start_server() {  # [wm]: a new display (with openbox when asked)
  start_xvfb && { [ "${1:-}" != wm ] || start_openbox; } || exit 1
  xset r on
}

window() {  # name -> id of its visible window, or nothing
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}
has_window() { [ -n "$(window "$1")" ]; }

start_app() {  # fresh settings; sets $app and $main
  rm -rf "$work/config"; mkdir -p "$work/config"
  (cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8 \
     exec "$stage/usr/bin/tresilva") >> "$work/app.log" 2>&1 &
  app=$!
  poll 30 has_window "Tresilva 99" || { echo "FAIL: no main window"; exit 1; }
  main=$(window "Tresilva 99")
  # The first conversion has drawn the display once it shows "0".
  poll 20 display_is 0 || { echo "FAIL: the display never showed 0"; exit 1; }
}
stop_app() { [ -n "$app" ] && kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=; }

origin() {  # window id -> "x y" of its client area on the screen (the frame's offset included)
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
locate_main() {  # ox, oy: the main window's client area on the screen (the window manager may move it)
  read -r ox oy < <(origin "$main")
}
click() {  # x y in the main window's client area
  locate_main
  xdotool mousemove --sync $(( ox + $1 )) $(( oy + $2 )) click 1
}
focus_main() {
  click 300 30  # the display: gives the window the keyboard, does nothing else
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
}

# The display right of the currency name: panel at 210, 13, its client area 2 pixels in.
display_shot() { locate_main; import -window root -crop "232x32+$(( ox + 312 ))+$(( oy + 15 ))" +repage "$1"; }
display_is() {  # text
  local ref=$work/refs/$1.png
  display_shot "$work/now.png" 2>/dev/null || return 1
  [ "$(compare -metric AE "$work/now.png" "$ref" null: 2>&1)" = 0 ]
}
make_references() {  # the texts the checks read, drawn on this server
  "$reference" "$work/refs" 0 1000 123456789 12345678 1122334455 112233 > "$work/reference.log" 2>&1 \
    || { cat "$work/reference.log"; echo "FAIL: no reference pictures"; exit 1; }
}

# E2E_CHECKS="clicks held fast overflow config altf4" runs only those (all by default).
wanted() { [ -z "${E2E_CHECKS:-}" ] || [[ " $E2E_CHECKS " == *" $1 "* ]]; }

verdict() {  # name, status
  if [ "$2" = 0 ]; then
    passed=$((passed + 1)); echo "ok: $1"
  else
    failed=$((failed + 1)); failures+=("$1"); echo "FAILED: $1"
  fi
}

# --- with a window manager ---------------------------------------------------------------------
start_server wm
make_references

check_clicks() {
  start_app
  locate_main
  # T1 at 15, 165 and T0 at 15, 215 (36 x 41); the second and fourth press are double clicks to Qt.
  xdotool mousemove --sync $(( ox + 30 )) $(( oy + 185 )) click 1 sleep 0.15 \
          mousemove --sync $(( ox + 30 )) $(( oy + 235 )) click 1 sleep 0.15 click 1 sleep 0.15 click 1
  local status=0
  poll 5 display_is 1000 || status=1
  import -window "$main" "$shots/input-01-clicks-1000.png"
  stop_app
  return $status
}
if wanted clicks; then
  check_clicks; verdict "four clicks 1, 0, 0, 0 at 150 ms read 1000" $?
fi

held_backspace() {  # one try; status
  xdotool key Delete
  poll 5 display_is 0 || return 1
  xdotool type --delay 40 123456789
  poll 5 display_is 123456789 || return 1
  xdotool keydown BackSpace; sleep 2; xdotool keyup BackSpace
  poll 5 display_is 12345678 || return 1
  sleep 0.5  # and it stays so
  display_is 12345678
}
check_held_backspace() {  # label, xset rate arguments
  start_app
  focus_main
  xset r rate $2
  local ok=0 try
  for try in 1 2 3; do
    if held_backspace; then ok=$((ok + 1)); else cp "$work/now.png" "$shots/input-02-held-backspace-$1-$try.png"; fi
  done
  echo "held Backspace ($1): $ok of 3 tries read 12345678"
  stop_app
  [ $ok = 3 ]
}
if wanted held; then
  check_held_backspace usual '660 25'
  verdict "Backspace held 2 s on 123456789 reads 12345678, 3 of 3 (repeat after 660 ms, 25/s)" $?
  check_held_backspace fast '200 50'
  verdict "Backspace held 2 s on 123456789 reads 12345678, 3 of 3 (repeat after 200 ms, 50/s)" $?
  xset r rate 660 25
fi

# Quick strokes of one key are not a held key: a release followed a millisecond
# later by a press of the same key still counts (Backspace acts on its release).
check_fast_keys() {
  start_app
  focus_main
  local status=0
  xdotool key Delete
  poll 5 display_is 0 || status=1
  xdotool type --delay 1 1122334455
  poll 5 display_is 1122334455 || { echo "typed 1 ms apart: not 1122334455"; status=1; }
  xdotool key --delay 1 BackSpace BackSpace BackSpace BackSpace
  poll 5 display_is 112233 || { echo "four Backspaces 1 ms apart: not 112233"; status=1; }
  sleep 0.5  # and it stays so
  display_is 112233 || status=1
  [ $status = 0 ] || cp "$work/now.png" "$shots/input-06-fast-keys.png"
  stop_app
  return $status
}
if wanted fast; then
  check_fast_keys; verdict "keys 1 ms apart each count: 1122334455, then four Backspaces 112233" $?
fi

error_boxes() {  # ids of visible windows titled "Tresilva 99" other than the main window
  xdotool search --onlyvisible --name '^Tresilva 99$' 2>/dev/null | grep -vx "$main" || true
}
has_error_box() { [ -n "$(error_boxes)" ]; }
check_overflow() {
  start_app  # EUR is current at a first start
  focus_main
  xdotool type --delay 30 "1$(printf '0%.0s' $(seq 36))"
  poll 10 has_error_box || { echo "no error box after the overflow"; stop_app; return 1; }
  local box; box=$(error_boxes | head -n1)
  sleep 0.5
  import -window root "$shots/input-03-overflow-error-box.png"
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool keydown Return sleep 0.2 keyup Return  # as long as a finger stays on it
  local status=0
  poll 5 sh -c "! xdotool search --onlyvisible --name '^Tresilva 99\$' | grep -qx '$box'" || status=1
  sleep 1
  if has_error_box; then
    echo "an error box is open again a second after Enter closed it"
    import -window root "$shots/input-03-overflow-box-again.png"
    status=1
  fi
  stop_app
  return $status
}
if wanted overflow; then
  check_overflow; verdict "Enter closes the overflow's error box and no box opens again" $?
fi

# The configuration dialog's OK button with the keyboard focus, to look at.
if wanted config; then
  start_app
  click 33 32  # the hammer
  if poll 10 has_window Configuration; then
    sleep 0.3
    xdotool key Tab Tab Tab Tab Tab  # monnaie, arrondir, USD, GBP, JPY, BitBtn1
    sleep 0.5
    import -window "$(window Configuration)" "$shots/input-04-config-ok-focused.png"
  fi
  stop_app
fi

# --- without a window manager --------------------------------------------------------------------
wanted altf4 && start_server

check_alt_f4() {
  start_app
  click 163 29  # the waving flag: the rates dialog
  poll 10 has_window "Taux de conversion" || { echo "no rates dialog"; stop_app; return 1; }
  local rates; rates=$(window "Taux de conversion")
  read -r rx ry < <(origin "$rates")
  xdotool mousemove --sync $(( rx + 20 )) $(( ry + 20 ))
  sleep 0.3
  import -window root "$shots/input-05-rates-without-window-manager.png"
  xdotool key alt+F4
  local status=0
  poll 5 sh -c '! xdotool search --onlyvisible --name "^Taux de conversion\$" | grep -q .' || status=1
  stop_app
  return $status
}
if wanted altf4; then
  check_alt_f4; verdict "Alt+F4 closes the rates dialog without a window manager" $?
fi

for f in "${failures[@]}"; do echo "failed: $f"; done
echo "e2e-input: $passed passed, $failed failed"
[ "$failed" = 0 ]
