#!/usr/bin/env bash
# What Orca itself says to a user of the installed program, with its default
# settings, in French: under Xvfb and openbox, on a private D-Bus session with
# the accessibility bus, `orca --debug-file` writes each phrase it would speak
# as a "SPEECH OUTPUT: '...'" line, with or without a speech synthesiser. The
# session types 1, 0, 0, moves with Down, Down, Right, walks with Tab to the
# key 7, quits with Ctrl+Q and leaves the about window with Escape; the phrases
# are checked in order, the amounts as tresilva-convert (the panels' own rules)
# writes them.
set -uo pipefail
build=$1 work=$2 orca_lang=${ORCA_LANG:-fr_FR.UTF-8}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/desktop.sh"
on_private_bus "$@"
rm -rf "$work"; mkdir -p "$work/home" "$work/config"
export HOME=$work/home  # the accessibility bus and openbox keep their files there too
install_stage

pids=()
app=
trap stop_desktop EXIT
start_xvfb && start_openbox && start_atspi || exit 1

debug=$work/orca.debug
fail() {
  echo "FAIL: $*"
  echo "--- what Orca said"; spoken | nl -ba
  echo "--- program's output"; cat "$work/app.log" 2>/dev/null
  exit 1
}
# Every phrase Orca said so far, one a line.
spoken() {
  grep -a "SPEECH OUTPUT: '" "$debug" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '\\(.*\\)' *{.*\$/\\1/"
}
# Waits until Orca has said, after the phrases already matched, a phrase
# matching the extended regular expression; the phrases between are passed over.
said=0
next_match() { spoken | tail -n +$(( said + 1 )) | grep -n -m1 -E -- "$1" > "$work/match"; }
expect() {  # REGEX WHAT
  poll 90 next_match "$1" || fail "Orca never said $2 (/$1/) after phrase $said"
  local found
  found=$(cat "$work/match")
  said=$(( said + ${found%%:*} ))
  echo "ok: phrase $said: ${found#*:}"
}
# The text of panel CODE after AMOUNT typed in currency FROM, as the window shows it.
panel() {  # CODE AMOUNT FROM
  LC_ALL=C.UTF-8 "$stage/usr/bin/tresilva-convert" "$2" "$3" | awk -F'\t' -v code="$1" '$1 == code { sub(/^ +/, "", $2); print $2 }'
}
quote() { sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$1"; }

# Orca, in French, with its own settings in a private home. Its runtime folder
# is a private one that does not exist: speech-dispatcher then neither reaches
# the machine's server nor starts one of its own, and Orca goes on without a
# synthesiser, still writing each phrase to its debug file. Orca itself runs
# unchanged; only its debug file is written line by line (Python buffers a
# file by blocks, and a phrase left in the buffer would never be seen).
orca_line_buffered='import builtins, runpy, sys
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")'
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_RUNTIME_DIR=$work/home/no-runtime LANG=$orca_lang \
  /usr/bin/python3 -c "$orca_line_buffered" --replace --debug-file="$debug" > "$work/orca.log" 2>&1 &
pids+=($!)
poll 90 sh -c "grep -aq 'SPEECH OUTPUT' '$debug' 2>/dev/null" || fail "Orca did not start"

# The settings make the Deutsche Mark current, at the grid's top-left corner.
printf '[Propri\xe9t\xe9s]\r\nmonnaie=0\r\napropos=0\r\n' > "$work/config/Tresilva.ini"
(cd "$stage/usr/share/tresilva" && XDG_CONFIG_HOME=$work/config LC_ALL=C.UTF-8 LANG=C.UTF-8 \
   exec "$stage/usr/bin/tresilva") > "$work/app.log" 2>&1 &
app=$!

expect '^Tresilva 99' "the window's title"
expect '^Montant' "the display's name"
expect '^0\.?$' "the amount 0"
for amount in 1 10 100; do
  xdotool key "${amount: -1}"
  expect "^Montant" "the display again after a typed key"
  expect "^$amount\.?\$" "the new amount $amount"
done

# Down, Down, Right: Autriche, Belgique, then Irlande, each with its amount.
for step in "Down ATS Autriche" "Down BEF Belgique" "Right IEP Irlande"; do
  read -r key code country <<<"$step"
  xdotool key "$key"
  expect "^$country \\($code\\)" "$country's name"
  expect "^$(quote "$(panel "$code" 100 "$code")")\\.?\$" "$country's amount"
done

# Tab: the panels after Irlande in reading order, each with its amount.
for step in "PTE Portugal" "ESP Espagne" "ITL Italie"; do
  read -r code country <<<"$step"
  xdotool key Tab
  expect "^$country \\($code\\)" "$country's name on Tab"
  expect "^$(quote "$(panel "$code" 100 IEP)")\\.?\$" "$country's amount on Tab"
done
# On to the first key, "7": its name and "bouton".
xdotool key --delay 50 Tab Tab Tab Tab Tab
expect '^7 bouton' "the key 7 and its role"

xdotool key ctrl+q
expect '^A propos' "the about window"
xdotool key Escape
poll 60 sh -c "! kill -0 $app 2>/dev/null" || fail "Escape did not leave the about window and end the program"
wait "$app"; app=

if grep -aq "bad content sent to speak" "$debug"; then
  fail "Orca was sent something it cannot speak: $(grep -a 'bad content' "$debug" | head -3)"
fi
echo "PASS"
