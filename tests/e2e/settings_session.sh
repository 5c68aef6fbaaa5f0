#!/usr/bin/env bash
# The settings when something is wrong, on the installed program in Xvfb with openbox:
#  - "abc" typed as the dollar rate and OK: the French message, the dialog stays open on
#    the field; the rate put back, the quit leaves the file as it was;
#  - a stored "abc" for the dollar: one message at start, and the pound and yen show their
#    right values for 100 EUR (read from the clipboard's copy of the results);
#  - a folder at the settings file's place: the close asks, "Oui" ends the program;
#  - a settings folder that fills up while the program runs (a small tmpfs): the first close
#    says it cannot write, the second asks, Enter keeps the default "Non" and the program runs on;
#  - two copies on two displays with one settings file: one changes the pound's rate, the
#    other the dollar's, both quit: both changes are in the file.
# Each check starts the program afresh; all checks run, and the failed ones are named.
set -uo pipefail
build=$1 reference=$2 work=$3 shots=${4:-$3/shots}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
rm -rf "$work"; mkdir -p "$work/refs" "$shots"
install_stage

passed=0 failed=0 failures=()
pids=() app= mounted=
cleanup() {
  stop_desktop
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
}
trap cleanup EXIT

start_server() { start_xvfb && start_openbox || exit 1; }  # a new display with openbox

window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
has_window() { [ -n "$(window "$1")" ]; }
no_window() { [ -z "$(window "$1")" ]; }
running() { kill -0 "$app" 2>/dev/null; }
ended() { ! running; }

# The settings file as the program writes it: Windows-1252, CR LF.
write_settings() {  # folder, keys (printf format)
  printf "[Propri\xe9t\xe9s]\r\n$2" > "$1/Tresilva.ini"
}

launch() {  # settings folder; sets $app
  (cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$1 LC_ALL=C.UTF-8 LANG=C.UTF-8 \
     exec "$stage/usr/bin/tresilva") >> "$work/app.log" 2>&1 &
  app=$!
}
find_main() {  # sets $main once the main window shows
  poll 30 has_window "Tresilva 99" || { echo "no main window"; return 1; }
  main=$(window "Tresilva 99")
}
start_app() { launch "$1"; find_main; }  # the first conversion not waited for
ready() { poll 20 display_is 0 || { echo "the display never showed 0"; return 1; }; }
stop_app() { [ -n "$app" ] && kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=; }

origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'; }
click_in() {  # window id, x, y in its client area
  local ox oy; read -r ox oy < <(origin "$1")
  xdotool mousemove --sync $(( ox + $2 )) $(( oy + $3 )) click 1
}
activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; }
display_is() {  # text: the display's pixels against the program's own drawing of it
  local ox oy; read -r ox oy < <(origin "$main")
  import -window root -crop "232x32+$(( ox + 312 ))+$(( oy + 15 ))" +repage "$work/now.png" 2>/dev/null || return 1
  [ "$(compare -metric AE "$work/now.png" "$work/refs/$1.png" null: 2>&1)" = 0 ]
}
quit() { click_in "$main" 110 32; }  # the green ball

verdict() {  # name, status
  if [ "$2" = 0 ]; then passed=$((passed + 1)); echo "ok: $1"
  else failed=$((failed + 1)); failures+=("$1"); echo "FAILED: $1"; fi
}

start_server
"$reference" "$work/refs" 0 100 > "$work/reference.log" 2>&1 \
  || { cat "$work/reference.log"; echo "FAIL: no reference pictures"; exit 1; }

check_typed_rate() {
  local dir=$work/typed; mkdir -p "$dir"
  write_settings "$dir" 'arrondir=0\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,70807\r\nJPY=129,289\r\napropos=1\r\n'
  cp "$dir/Tresilva.ini" "$work/typed.before"
  start_app "$dir" && ready || return 1
  click_in "$main" 33 32  # the hammer
  poll 10 has_window Configuration || { echo "no configuration dialog"; return 1; }
  local config; config=$(window Configuration)
  activate "$config"
  xdotool key Tab Tab  # monnaie, arrondir, then the dollar's rate, selected
  xdotool type --delay 50 abc
  click_in "$config" 110 201  # OK
  poll 10 has_window Erreur || { echo "no message after OK"; return 1; }
  import -window root "$shots/settings-01-typed-abc.png"
  has_window Configuration || { echo "the dialog closed"; return 1; }
  activate "$(window Erreur)"
  xdotool key Return
  poll 10 no_window Erreur || { echo "the message did not close"; return 1; }
  has_window Configuration || { echo "the dialog closed with the message"; return 1; }
  # The field has the focus with its text selected: typing replaces it.
  activate "$config"
  xdotool type --delay 50 1,15455
  click_in "$config" 110 201
  poll 10 no_window Configuration || { echo "the dialog did not close with the rate put back"; return 1; }
  has_window Erreur && { echo "a message for a good rate"; return 1; }
  quit
  poll 20 ended || { echo "the program did not end"; return 1; }
  app=
  cmp -s "$dir/Tresilva.ini" "$work/typed.before" || { od -c "$dir/Tresilva.ini" | head; echo "the file changed"; return 1; }
}
check_typed_rate; verdict '"abc" as the dollar rate: message, dialog open, file unchanged' $?
stop_app

check_stored_rate() {
  local dir=$work/stored; mkdir -p "$dir"
  write_settings "$dir" 'USD=abc\r\napropos=1\r\n'
  launch "$dir"  # the message comes before the main window shows
  poll 30 has_window Avertissement || { echo "no message at start"; return 1; }
  [ "$(windows Avertissement)" = 1 ] || { echo "more than one message"; return 1; }
  import -window root "$shots/settings-02-stored-abc.png"
  activate "$(window Avertissement)"
  xdotool key Return
  poll 10 no_window Avertissement || { echo "the message did not close"; return 1; }
  find_main && ready || return 1
  click_in "$main" 300 30  # the display: the keyboard to the window
  xdotool type --delay 50 100
  poll 5 display_is 100 || { echo "100 not typed"; return 1; }
  xdotool key ctrl+shift+c
  poll 5 sh -c 'xclip -o -selection clipboard 2>/dev/null | grep -q "^JPY"' || { echo "nothing copied"; return 1; }
  xclip -o -selection clipboard > "$work/results.txt"
  grep -qP '^USD\t *115,45500$' "$work/results.txt" && grep -qP '^GBP\t *70,80700$' "$work/results.txt" \
    && grep -qP '^JPY\t *12928,90000$' "$work/results.txt" || { cat "$work/results.txt"; echo "wrong results"; return 1; }
  has_window Avertissement && { echo "a second message"; return 1; }
  return 0
}
check_stored_rate; verdict 'a stored "abc" for the dollar: one message, the pound and yen right for 100 EUR' $?
stop_app

check_folder_at_the_place() {
  local dir=$work/folder; mkdir -p "$dir/Tresilva.ini"
  start_app "$dir" && ready || return 1
  quit
  poll 10 has_window "A propos" || { echo "no about window"; return 1; }
  click_in "$(window "A propos")" 157 326  # "Cliquez ici"
  poll 10 has_window Confirmation || { import -window root "$shots/settings-03-no-question.png"; echo "no question"; return 1; }
  import -window root "$shots/settings-03-quit-question.png"
  activate "$(window Confirmation)"
  xdotool key alt+o  # Oui
  poll 20 ended || { echo "the program runs on after Oui"; return 1; }
  app=
  [ -d "$dir/Tresilva.ini" ] || { echo "the folder was replaced"; return 1; }
}
check_folder_at_the_place; verdict 'a folder at the settings place: the close asks, Oui ends the program' $?
stop_app

check_full_disk() {
  local dir=$work/small; mkdir -p "$dir"
  mount -t tmpfs -o size=64k tmpfs "$dir" 2>/dev/null || { echo "skipped: mounting a tmpfs is not allowed here"; return 0; }
  mounted=$dir
  write_settings "$dir" 'apropos=1\r\n'
  start_app "$dir" && ready || return 1
  yes 0123456789 > "$dir/filler" 2>/dev/null  # ends when the folder is full
  quit
  poll 10 sh -c "xdotool search --onlyvisible --name '^Tresilva 99\$' | grep -vqx '$main'" \
    || { echo "no message at the first close"; return 1; }
  local box; box=$(xdotool search --onlyvisible --name '^Tresilva 99$' | grep -vx "$main" | head -n1)
  activate "$box"
  xdotool key Return
  poll 10 sh -c "! xdotool search --onlyvisible --name '^Tresilva 99\$' | grep -vqx '$main'" || return 1
  running || { echo "the program ended at the first close"; return 1; }
  quit
  poll 10 has_window Confirmation || { echo "no question at the second close"; return 1; }
  import -window root "$shots/settings-04-second-close.png"
  activate "$(window Confirmation)"
  xdotool key Return  # the default, Non
  poll 10 no_window Confirmation || { echo "the question stayed"; return 1; }
  running && has_window "Tresilva 99" || { echo "the program ended after Non"; return 1; }
  grep -q 'apropos=1' "$dir/Tresilva.ini" || { echo "the file changed"; return 1; }
}
check_full_disk; verdict 'a full settings folder: message, then the question, Non keeps the program' $?
stop_app
[ -n "$mounted" ] && umount "$mounted" && mounted=

check_two_copies() {
  local dir=$work/two; mkdir -p "$dir"
  write_settings "$dir" 'arrondir=0\r\nmonnaie=11\r\nUSD=1,15455\r\nGBP=0,70807\r\nJPY=129,289\r\napropos=1\r\n'
  local first=$DISPLAY second
  start_server; second=$DISPLAY
  export DISPLAY=$first; start_app "$dir" && ready || return 1
  local appA=$app mainA=$main; pids+=("$appA")
  export DISPLAY=$second; start_app "$dir" && ready || return 1
  local appB=$app mainB=$main; pids+=("$appB")
  set_rate() {  # display, main window, program, keys to the field, rate
    export DISPLAY=$1; main=$2; app=$3
    click_in "$main" 33 32  # the hammer
    poll 10 has_window Configuration || { echo "no configuration dialog on $1"; return 1; }
    local config; config=$(window Configuration)
    activate "$config"
    xdotool key $4
    xdotool type --delay 50 "$5"
    click_in "$config" 110 201  # OK
    poll 10 no_window Configuration || { echo "the dialog on $1 did not close"; return 1; }
  }
  # From the list: the rounding box, the dollar's rate, the pound's (each selected).
  set_rate "$first" "$mainA" "$appA" "Tab Tab Tab" 0,8 || return 1
  set_rate "$second" "$mainB" "$appB" "Tab Tab" 1,2 || return 1
  export DISPLAY=$first; main=$mainA; app=$appA
  quit; poll 20 ended || { echo "the first copy did not end"; return 1; }
  export DISPLAY=$second; main=$mainB; app=$appB
  quit; poll 20 ended || { echo "the second copy did not end"; return 1; }
  app=
  export DISPLAY=$first
  grep -q $'^USD=1,2\r$' "$dir/Tresilva.ini" && grep -q $'^GBP=0,8\r$' "$dir/Tresilva.ini" \
    || { od -c "$dir/Tresilva.ini" | head -20; echo "a change was lost"; return 1; }
}
check_two_copies; verdict 'two copies, one changes the pound, the other the dollar: both changes kept' $?
stop_app

for f in "${failures[@]}"; do echo "failed: $f"; done
echo "e2e-settings: $passed passed, $failed failed"
[ "$failed" = 0 ]
