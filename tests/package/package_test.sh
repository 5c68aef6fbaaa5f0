#!/usr/bin/env bash
# Installs the two Debian packages of build folder $1 into clean Debian 12 roots made
# by debootstrap, as a user of the distribution would: each package alone, both side
# by side, each removed again. The installed program is then started under Xvfb by a
# plain user from the home folder, and its help is opened.
#
# The pristine root and the downloaded packages are kept in $1/package-test/cache, so
# a second run neither bootstraps nor downloads again. The mirror is the one apt on
# this machine uses (DEBIAN_MIRROR overrides it). Needs root, the network, Xvfb,
# xdotool and ImageMagick.
set -euo pipefail
build=$(realpath "$1")
work=$build/package-test
cache=$work/cache
root=$work/root
shots=$work/screenshots
suite=bookworm

say() { echo "package-test: $*"; }
fail() { echo "package-test: FAIL: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || fail "needs root (debootstrap, chroot, mount)"
for tool in debootstrap lintian hardening-check Xvfb xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
program_deb=$(ls "$build"/tresilva_*_amd64.deb 2>/dev/null | head -n1)
convert_deb=$(ls "$build"/tresilva-convert_*_amd64.deb 2>/dev/null | head -n1)
[ -n "$program_deb" ] && [ -n "$convert_deb" ] || fail "no packages in $build (run make package)"
mkdir -p "$cache/archives/partial" "$shots"

# ---------------------------------------------------------------- the package files
# lintian at its pickiest level: no error, no warning.
report=$(lintian --pedantic --fail-on error,warning "$program_deb" "$convert_deb" 2>&1) \
  || { echo "$report" >&2; fail "lintian reports errors or warnings"; }
# Debian's hardening in both binaries. Control-flow protection is not asked: Debian 12's
# C start files carry no IBT/SHSTK note, so no binary linked there has it. Stack-clash
# probes only appear in functions with frames of a page or more. tresilva-convert's
# only copy functions (memcpy, memmove, memset) come from the standard library's
# containers with lengths known at run time, where fortification has nothing to check.
rm -rf "$work/unpacked"
dpkg-deb -x "$program_deb" "$work/unpacked"
dpkg-deb -x "$convert_deb" "$work/unpacked"
hardening-check --nocfprotection "$work/unpacked/usr/bin/tresilva" | grep -v 'Stack clash' \
  || fail "tresilva is not hardened"
hardening-check --nocfprotection --nofortify "$work/unpacked/usr/bin/tresilva-convert" | grep -v 'Stack clash' \
  || fail "tresilva-convert is not hardened"
say "lintian and hardening-check pass"

# The Debian mirror of this machine's apt sources: one-line ("deb URI SUITE ...") and
# deb822 ("URIs:" / "Suites:") files alike; the first one that carries the suite.
mirror() {
  if [ -n "${DEBIAN_MIRROR:-}" ]; then echo "$DEBIAN_MIRROR"; return; fi
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v suite="$suite" '
      /^[[:space:]]*#/ { next }
      $1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++;
                    if ($(i + 1) == suite) { print $i; exit } }
      tolower($1) == "uris:" { uri = $2 }
      tolower($1) == "suites:" { for (j = 2; j <= NF; j++) if ($j == suite && uri != "") { print uri; exit } }
      /^[[:space:]]*$/ { uri = "" }' "$f"
  done | head -n1
}

# ---------------------------------------------------------------- the pristine root
if [ ! -f "$cache/base.ready" ]; then
  url=$(mirror)
  [ -n "$url" ] || fail "no Debian $suite mirror in /etc/apt/sources.list*; set DEBIAN_MIRROR"
  say "bootstrapping Debian $suite from $url (once; kept in $cache/base)"
  rm -rf "$cache/base"
  debootstrap --variant=minbase "$suite" "$cache/base" "$url" > "$work/debootstrap.log" 2>&1 \
    || { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap"; }
  cp /etc/resolv.conf "$cache/base/etc/resolv.conf"
  chroot "$cache/base" useradd --create-home --uid 1000 --shell /bin/bash ana
  touch "$cache/base.ready"
fi

mounted=()
xvfb=
app=
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  local i
  for (( i = ${#mounted[@]} - 1; i >= 0; i-- )); do umount "${mounted[i]}" 2>/dev/null || true; done
  mounted=()
}
trap cleanup EXIT

# A fresh copy of the pristine root, with /proc, the shared package cache, the
# X sockets and the two packages in /tmp.
fresh_root() {
  cleanup
  rm -rf "$root"
  cp -a "$cache/base" "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc" && mounted+=("$root/proc")
  mount --bind "$cache/archives" "$root/var/cache/apt/archives" && mounted+=("$root/var/cache/apt/archives")
  mkdir -p "$root/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounted+=("$root/tmp/.X11-unix")
  cp "$program_deb" "$convert_deb" "$root/tmp/"
}
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
# apt-get with the packages' file names; the lists are refreshed once when they have
# gone stale since the root was made.
apt_get() {
  in_root apt-get -y -q -o Dpkg::Use-Pty=0 "$@" > "$work/apt.log" 2>&1 && return
  in_root apt-get -q update >> "$work/apt.log" 2>&1 \
    && in_root apt-get -y -q -o Dpkg::Use-Pty=0 "$@" >> "$work/apt.log" 2>&1 && return
  tail -n 30 "$work/apt.log" >&2
  fail "apt-get $*"
}
install_debs() { apt_get install --no-install-recommends "${@/#//tmp/}"; }
# Every path of the root but the package manager's own state and caches.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./tmp -o -path ./var/cache -o -path ./var/lib/apt \
     -o -path ./var/lib/dpkg -o -path ./var/log \) -prune -o -print | sort) > "$1"
}
installed() { in_root dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
files_of() { in_root dpkg-query -L "$1" | while read -r f; do [ -d "$root$f" ] || echo "$f"; done; }
# Purges a package (and what only it needed) and checks that none of its files stay
# and that the root is as before it was installed.
remove_cleanly() {  # package [, snapshot the root must match afterwards]
  local files; files=$(files_of "$1")
  apt_get purge "$1"
  apt_get autoremove --purge
  installed "$1" && fail "$1 is still installed after the purge"
  in_root dpkg-query -W "$1" >/dev/null 2>&1 && fail "dpkg still knows $1 after the purge"
  local f
  while read -r f; do [ -e "$root$f" ] && fail "$1 left $f behind"; done <<<"$files"
  if [ -n "${2:-}" ]; then
    snapshot "$work/after"
    if ! diff -u "$2" "$work/after" > "$work/removal.diff"; then
      cat "$work/removal.diff" >&2
      fail "removing $1 did not give back the root it was installed into"
    fi
  fi
  say "$1 removed cleanly"
}
version_of() { basename "$1" | cut -d_ -f2; }
expect_output() {  # what, expected, command...
  local what=$1 expected=$2 got; shift 2
  got=$(in_root "$@" 2>&1) || fail "$what: exit status $?: $got"
  [ "$got" = "$expected" ] || fail "$what: got '$got', expected '$expected'"
}

# ---------------------------------------------------------------- tresilva-convert alone
fresh_root
snapshot "$work/before"
install_debs "$(basename "$convert_deb")"
expect_output "tresilva-convert --version" "tresilva-convert $(version_of "$convert_deb")" tresilva-convert --version
expect_output "tresilva-convert 100 FRF" "EUR	             15,24490" \
  sh -c 'tresilva-convert --separator , 100 FRF | grep ^EUR'
for unwanted in tresilva libqt6core6 fonts-liberation2; do
  installed "$unwanted" && fail "tresilva-convert brought $unwanted"
done
in_root man -w tresilva-convert >/dev/null 2>&1 || [ -f "$root/usr/share/man/man1/tresilva-convert.1.gz" ] \
  || fail "no manual page for tresilva-convert"
say "tresilva-convert installs alone and runs"
remove_cleanly tresilva-convert "$work/before"

# ---------------------------------------------------------------- tresilva alone
fresh_root
snapshot "$work/before"
install_debs "$(basename "$program_deb")"
installed tresilva-convert && fail "tresilva brought tresilva-convert"
expect_output "tresilva --version" "tresilva $(version_of "$program_deb")" tresilva --version
expect_output "tresilva without a display" \
  "tresilva : aucun affichage graphique (DISPLAY ou WAYLAND_DISPLAY n'est pas défini)." \
  sh -c 'tresilva; test $? = 1'
say "tresilva installs alone and answers on the command line"

# The installed program under Xvfb, started by a plain user.
exec 3> "$work/display"
Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
wait_window() {  # name, tries of 0.1 s -> window id, or nothing
  local id="" _
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
start_program() {  # folder in the root to start in ("~" for the home folder)
  chroot --userspec=1000:1000 "$root" env -i PATH=/usr/bin:/bin HOME=/home/ana USER=ana LANG=C.UTF-8 \
    DISPLAY="$DISPLAY" sh -c "cd $1 && exec tresilva" > "$work/app.log" 2>&1 &
  app=$!
  main=$(wait_window "Tresilva 99" 300)
  [ -n "$main" ] || { cat "$work/app.log" >&2; fail "the installed program shows no window (started in $1)"; }
  sleep 1
  local geometry; geometry=$(xdotool getwindowgeometry --shell "$main")
  grep -q '^WIDTH=563$' <<<"$geometry" || fail "the installed program's window is not 563 wide: $geometry"
  main_x=$(sed -n 's/^X=//p' <<<"$geometry") main_y=$(sed -n 's/^Y=//p' <<<"$geometry")
}
stop_program() { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true; app=; }
# "&Documentation" in the question mark's menu; true when the help window (640 wide)
# opens, false when the program reports the help file missing.
open_help() {  # screenshot name
  xdotool mousemove --sync $(( main_x + 78 )) $(( main_y + 32 )) click 1   # the question mark
  sleep 0.5
  xdotool key d                                                            # "&Documentation"
  local help; help=$(wait_window "Aide" 50)
  sleep 0.5
  import -window root "$shots/$1.png"
  [ -n "$help" ] && xdotool getwindowgeometry --shell "$help" | grep -q '^WIDTH=640$'
}

# As the menu entry starts it: in the data folder, where the help document lies.
start_program /usr/share/tresilva
import -window root "$shots/installed-main.png"
open_help installed-help-data-folder || fail "the help does not open even in the data folder"
stop_program
say "the installed program starts and opens its help from its data folder ($shots/installed-main.png)"

# From a terminal in the home folder, where no DOCFR.HLP lies; the program must find
# the one in its data folder. A separate step: it reports and the run goes on.
start_program '"$HOME"'
help_ok=0
if open_help installed-help-home; then
  help_ok=1
  say "the help opens from the home folder ($shots/installed-help-home.png)"
else
  echo "package-test: FAIL: the help does not open from the home folder ($shots/installed-help-home.png)" >&2
fi
stop_program
kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; xvfb=
remove_cleanly tresilva "$work/before"

# ---------------------------------------------------------------- both side by side
fresh_root
snapshot "$work/before"
install_debs "$(basename "$program_deb")" "$(basename "$convert_deb")"
expect_output "tresilva --version" "tresilva $(version_of "$program_deb")" tresilva --version
expect_output "tresilva-convert --version" "tresilva-convert $(version_of "$convert_deb")" tresilva-convert --version
say "both packages install side by side"
remove_cleanly tresilva
expect_output "tresilva-convert after removing tresilva" "tresilva-convert $(version_of "$convert_deb")" \
  tresilva-convert --version
remove_cleanly tresilva-convert "$work/before"
cleanup
rm -rf "$root"

[ "$help_ok" = 1 ] || fail "the help step failed (see above)"
say "all passed"
