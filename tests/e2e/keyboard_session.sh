#!/usr/bin/env bash
# The installed program with the keyboard alone, in Xvfb with openbox: an amount
# typed and read in the pound, the configuration dialog changed and closed, the
# about window left, the program quit; the results are read through the
# clipboard (xclip). Screenshots of the focus frame on a panel, a key and a tool,
# at scale 1 and 2 (QT_SCALE_FACTOR).
set -uo pipefail
build=$1 work=$2 shots=${3:-$2/shots}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
on_private_bus "$@"
rm -rf "$work"; mkdir -p "$work" "$shots"
install_stage

pids=()
app=
trap stop_desktop EXIT
start_xvfb 1600x1200x24 && start_openbox || exit 1

fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && { echo "--- program's output"; cat "$work/app.log"; }; exit 1; }
has_window() { [ -n "$(window_titled "$1")" ]; }
no_window() { [ -z "$(window_titled "$1")" ]; }
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
# Every key before a copy has been handled once the copy is on the clipboard.
copied() {  # KEYS EXPECTED: copies with KEYS, waits until the clipboard holds EXPECTED
  printf 'nothing yet' | xclip -i -selection clipboard
  xdotool key "$1"
  poll 20 sh -c "[ \"\$(xclip -o -selection clipboard 2>/dev/null)\" = \"$2\" ]"
}
results_line() {  # CODE: its line of the fifteen results, after Ctrl+Shift+C
  printf 'nothing yet' | xclip -i -selection clipboard
  xdotool key ctrl+shift+c
  poll 20 sh -c 'xclip -o -selection clipboard 2>/dev/null | grep -q "^DEM"' || return 1
  clipboard | grep "^$1	"
}

start_app() {  # SCALE: fresh settings, waits for the main window
  rm -rf "$work/config"; mkdir -p "$work/config"
  (cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8 \
     QT_SCALE_FACTOR=$1 exec "$stage/usr/bin/tresilva") >> "$work/app.log" 2>&1 &
  app=$!
  poll 30 has_window "Tresilva 99" || fail "no main window"
  main=$(window_titled "Tresilva 99")
  poll 20 sh -c "xdotool getactivewindow 2>/dev/null | grep -qx $main" || fail "the main window is not active"
  copied ctrl+c 0 || fail "the display does not answer"
}

# The main window's area on the screen, for the screenshots.
grab_main() {  # FILE
  import -window "$main" "$1" 2>/dev/null
}
# Tabs forward, then waits until the window's picture changed (the frame moved) and is drawn.
tab_and_grab() {  # COUNT FILE
  local before=$work/before.png
  grab_main "$before"
  xdotool key --repeat "$1" --delay 30 Tab
  copied ctrl+c "$(clipboard_display)" >/dev/null 2>&1
  poll 20 sh -c "import -window $main '$2' 2>/dev/null && ! compare -metric AE '$before' '$2' null: >/dev/null 2>&1"
}
clipboard_display() { echo "$display"; }

# --- scale 1 and 2: the focus frame on a panel, a key and a tool -------------------------
for scale in 1 2; do
  start_app $scale
  display=0
  tab_and_grab 1 "$shots/focus-panel-x$scale.png" || fail "no frame on the first panel at scale $scale"
  tab_and_grab 15 "$shots/focus-key-x$scale.png" || fail "no frame on the key 7 at scale $scale"
  tab_and_grab 12 "$shots/focus-tool-x$scale.png" || fail "no frame on the hammer at scale $scale"
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=
done

# --- the keyboard-only path -------------------------------------------------------------
start_app 1
xdotool type --delay 30 100
copied ctrl+c 100 || fail "typing 100 did not reach the display"
# The amounts as tresilva-convert, the same rules without a window, writes them.
expect_line() {  # CODE [OPTIONS] AMOUNT FROM
  local code=$1; shift
  LC_ALL=C.UTF-8 "$stage/usr/bin/tresilva-convert" "$@" | sed 's/\t */\t/' | grep "^$code	"
}
line=$(results_line GBP) || fail "no results on the clipboard"
want=$(expect_line GBP 100 EUR)
[ "$line" = "$want" ] || fail "the pound shows '$line', not '$want'"
echo "ok: 100 euros are '$line'"

# Down then Left: from the euro to the pound, the amount now typed in pounds.
xdotool key Down Left
line=$(results_line EUR) || fail "no results after the arrows"
want=$(expect_line EUR 100 GBP)
[ "$line" = "$want" ] || fail "100 pounds show '$line' in euros, not '$want'"
echo "ok: the arrows made the pound current"

# The arrows brought the focus to the pound's panel, the 14th stop (the display,
# then the panels row by row); the hammer is the 28th (after 15 panels and 12
# keys): 14 Tabs on, then Space.
xdotool key --repeat 14 --delay 30 Tab
xdotool key space
poll 20 has_window Configuration || fail "Space on the hammer opened no configuration dialog"
is_active() { xdotool getactivewindow 2>/dev/null | grep -qx "$(window_titled "$1")"; }
poll 20 is_active Configuration || fail "the configuration dialog did not take the keyboard"
# A window that cannot be resized: the window manager offers no maximize.
no_maximize() {  # TITLE
  local actions
  actions=$(xprop -id "$(window_titled "$1")" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
  [ -n "$actions" ] && ! grep -q MAXIMIZE <<<"$actions"
}
poll 20 no_maximize Configuration || fail "openbox offers to maximize the configuration dialog"
# The list has the focus: Down chooses the next currency; Tab, Space ticks the rounding;
# Tab through the three rates to OK, Enter closes.
xdotool key Down Tab space Tab Tab Tab Tab Return
poll 20 no_window Configuration || fail "Enter on OK did not close the dialog"
line=$(results_line EUR) || fail "no results after the dialog"
want=$(expect_line EUR --round 100 GBP)
[ "$line" = "$want" ] || fail "after rounding the euro shows '$line', not '$want'"
echo "ok: the dialog changed the rounding by keyboard"

# Quit: Ctrl+Q shows the about window; Tab to "Cliquez ici", Enter leaves it and the program ends.
xdotool key ctrl+q
poll 20 has_window "A propos" || fail "no about window at the end"
poll 20 is_active "A propos" || fail "the about window did not take the keyboard"
poll 20 no_maximize "A propos" || fail "openbox offers to maximize the about window"
xdotool key Tab Return
poll 30 sh -c "! kill -0 $app 2>/dev/null" || fail "the program did not end after Cliquez ici"
wait "$app"; status=$?; app=
[ $status -eq 0 ] || fail "exit status $status"
settings=$(tr -d '\r' < "$work/config/Tresilva.ini")
grep -qx 'arrondir=1' <<<"$settings" || fail "the rounding was not saved: $settings"
grep -qx 'monnaie=12' <<<"$settings" || fail "the default currency was not saved: $settings"
echo "ok: the about window left by keyboard, the settings saved"
echo "PASS"
