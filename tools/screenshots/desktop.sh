#!/usr/bin/env bash
# Screenshots of the installed program on real display servers, for docs/screenshots/desktop/:
#   x11-*.png      Xvfb with openbox: the main window, the configuration dialog (the hammer),
#                  the rates dialog (the waving flag), the help menu (the question mark) and the
#                  about window (on quit, the green ball), driven with xdotool;
#   wayland-*.png  weston (its X11 back end inside Xvfb, so that xdotool's pointer reaches it
#                  as Wayland input) with QT_QPA_PLATFORM=wayland, the same windows (the about
#                  window from the help menu, the rates dialog last: a compositor without a
#                  window manager's close key leaves it open);
#   scale-*.png    the main window at QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75 and 2, and
#                  scales.png, 1, 1.25, 1.5 and 2 side by side.
# Usage: tools/screenshots/desktop.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(realpath "$1") out=$(realpath -m "$2")
work=$(mktemp -d /tmp/tresilva-shots.XXXXXX)
mkdir -p "$out" "$work/config"
stage=$work/stage
cmake --install "$build" --prefix "$stage/usr" >/dev/null
export LC_ALL=C.UTF-8 LANG=C.UTF-8
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

start_xvfb() {  # [WIDTHxHEIGHT] -> DISPLAY
  rm -f "$work/display"
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$work/display")
}
start_app() {  # env assignments... -> pid in $app
  rm -rf "$work/config"; mkdir -p "$work/config"
  (cd "$stage/usr/share/tresilva" && exec env XDG_CONFIG_HOME="$work/config" "$@" "$stage/usr/bin/tresilva") \
    > "$work/app.log" 2>&1 &
  app=$!; pids+=($app)
}
wait_window() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window '$1'" >&2; exit 1
}
# Where a window's client area is on the screen (xdotool's own figure is off under a reparenting
# window manager).
origin() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}'; }
click_in() {  # window, x, y of its client area
  local o; o=$(origin "$1"); set -- "$1" "$2" "$3" $o
  xdotool mousemove --sync $(( $4 + $2 )) $(( $5 + $3 )) click 1; sleep 0.6
}

# --- X11 with openbox ---
start_xvfb
openbox > "$work/openbox.log" 2>&1 & pids+=($!)
sleep 1
start_app
main=$(wait_window "Tresilva 99"); sleep 1
import -window "$main" -frame "$out/x11-main.png"
click_in "$main" 33 32; config=$(wait_window "Configuration"); sleep 0.5
import -window "$config" -frame "$out/x11-configuration.png"
click_in "$config" 110 201
click_in "$main" 163 29; rates=$(wait_window "Taux de conversion"); sleep 0.5
import -window "$rates" -frame "$out/x11-rates.png"
xdotool key --clearmodifiers alt+F4; sleep 0.5
click_in "$main" 78 32; sleep 0.5
import -window root "$work/menu.png"
xdotool key Escape; sleep 0.3
read -r mx my < <(origin "$main")
convert "$work/menu.png" -crop "420x260+$(( mx - 10 ))+$(( my - 30 ))" +repage "$out/x11-help-menu.png"
click_in "$main" 113 32; about=$(wait_window "A propos"); sleep 0.5
import -window "$about" -frame "$out/x11-about.png"
click_in "$about" 157 326
wait "$app" || true
kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; pids=()

# --- Wayland: weston shown in an X window, so that the pointer reaches it ---
start_xvfb
export XDG_RUNTIME_DIR=$work/runtime; mkdir -m 700 -p "$XDG_RUNTIME_DIR"
printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff336699\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n' > "$work/weston.ini"
weston --backend=x11-backend.so --use-pixman --debug --width=1024 --height=768 --socket=tresilva-shots \
  --config="$work/weston.ini" > "$work/weston.log" 2>&1 & pids+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/tresilva-shots" ] && break; sleep 0.1; done
sleep 1
read -r cx cy < <(xwininfo -name "Weston Compositor - screen0" \
  | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
export WAYLAND_DISPLAY=tresilva-shots
start_app QT_QPA_PLATFORM=wayland
# The pointer waits in a corner; box() leaves it out.
xdotool mousemove --sync $(( cx + 4 )) $(( cy + 4 )); sleep 0.3; xdotool mousemove --sync $(( cx + 2 )) $(( cy + 2 ))
sleep 3
wshot() {  # name -> the whole output in $work/NAME.png
  (cd "$work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1 \
    && mv wayland-screenshot-*.png "$1.png")
}
box() {  # picture -> "x y" of what stands out of the plain background, the pointer in the corner aside
  convert "$1" -fill '#336699' -draw "rectangle 0,0 40,40" -trim info: | awk '{split($4, a, "+"); print a[2], a[3]}'
}
keep() { convert "$work/$1.png" -fill '#336699' -draw "rectangle 0,0 40,40" -trim +repage "$out/$2"; }
# Qt's own window decoration: a 30-pixel title bar and 3-pixel edges around the client area.
wshot w-main; read -r wx wy < <(box "$work/w-main.png"); wx=$(( wx + 3 )) wy=$(( wy + 30 ))
keep w-main wayland-main.png
# The compositor takes a click only after the pointer's motion has reached it.
wclick() { xdotool mousemove --sync $(( cx + $1 )) $(( cy + $2 )); sleep 0.3; xdotool click 1; sleep 1; }
# Where a new window stands: what changed between two pictures, less the main title bar (it
# greys), the waving flag and the
# pointer (at x, y).
appeared() {  # before after x y -> "x y" of the window's decoration
  local hide="rectangle 0,0 40,40 rectangle $(( wx - 3 )),$(( wy - 30 )) $(( wx + 566 )),$(( wy - 1 )) rectangle $(( wx + 140 )),$(( wy + 13 )) $(( wx + 185 )),$(( wy + 45 )) rectangle $(( $3 - 4 )),$(( $4 - 4 )) $(( $3 + 40 )),$(( $4 + 40 ))"
  convert \( "$1" -fill black -draw "$hide" \) \( "$2" -fill black -draw "$hide" \) -compose difference -composite \
    -threshold 0 -trim info: | awk '{split($4, a, "+"); print a[2], a[3]}'
}
wclick $(( wx + 78 )) $(( wy + 32 )); sleep 0.5; wshot w-menu; keep w-menu wayland-help-menu.png
xdotool key a Return; sleep 1.5; wshot w-about; keep w-about wayland-about.png  # the menu's "A propos"
read -r ax ay < <(appeared "$work/w-main.png" "$work/w-about.png" $(( wx + 78 )) $(( wy + 32 )))
wclick $(( ax + 3 + 157 )) $(( ay + 30 + 326 ))  # "Cliquez ici"
wclick $(( wx + 33 )) $(( wy + 32 )); wshot w-config; keep w-config wayland-configuration.png
read -r dx dy < <(appeared "$work/w-main.png" "$work/w-config.png" $(( wx + 33 )) $(( wy + 32 )))
wclick $(( dx + 3 + 110 )) $(( dy + 30 + 201 ))
wclick $(( wx + 163 )) $(( wy + 29 )); wshot w-rates; keep w-rates wayland-rates.png
kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; pids=()

# --- scale factors, X11 without a window manager ---
start_xvfb 1600x1200
for f in 1 1.25 1.5 1.75 2; do
  start_app QT_SCALE_FACTOR=$f
  main=$(wait_window "Tresilva 99"); sleep 1.5
  import -window "$main" "$out/scale-$f.png"
  kill "$app"; wait "$app" 2>/dev/null || true
done
labelled=()
for f in 1 1.25 1.5 2; do
  convert "$out/scale-$f.png" -background white -font Liberation-Sans -pointsize 28 label:"× $f" -gravity center \
    -append "$work/l-$f.png"
  labelled+=("$work/l-$f.png")
done
convert "${labelled[@]}" -bordercolor white -border 10 -background white -gravity north +append "$out/scales.png"
echo "screenshots in $out"
