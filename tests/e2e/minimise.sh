#!/usr/bin/env bash
# Minimise and restore of the real game under Xvfb, in an Agility game.
#   minimise.sh GAME TOOL OUT WIDTHxHEIGHT openbox|none FIRST_DISPLAY
# With openbox: the minimise spot and an outside iconify request each leave
# the window iconified (still so two seconds later); the restore (activation,
# a map request) brings back the same full-screen picture with the clock
# running; under the open menu the restore leaves the clock stopped until the
# menu closes. Without a window manager nothing can iconify the window: the spot
# leaves the picture whole, full and letterboxed, with the clock running.
set -euo pipefail
game=$(realpath "$1"); tool="$2"; out="$3"; size="$4"; wm="$5"; base="$6"
title="Quendric Mahjongg 1.1"
name="minimise-$wm-$size"
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid=""; wm_pid=""; game_pid=""
cleanup() {
  local p
  for p in $game_pid $wm_pid $xvfb_pid; do kill "$p" 2>/dev/null || true; done
  for p in $game_pid $wm_pid $xvfb_pid; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
  echo "FAILED: $*"
  [ -f "$work/game.log" ] && cat "$work/game.log"
  [ -f "$work/now.png" ] && cp "$work/now.png" "$out/$name-failed.png"
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
poll() {
  local end=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# A scratch program folder whose options file selects Agility (offset 0: GameType = 2).
# The player's files are its own: the build's folder may hold some from other
# tests, or none yet on a fresh build.
for f in "$(dirname "$game")"/*; do
  case "$(basename "$f")" in quendric | tovrek10-cnf | tovrek10-sco | tovrek10-his) continue ;; esac
  ln -s "$f" "$work/"
done
cp "$game" "$work/"
head -c 492 /dev/zero >"$work/tovrek10-cnf"
printf '\x02' | dd of="$work/tovrek10-cnf" bs=1 seek=0 conv=notrunc 2>/dev/null

# Each test has its own ten display numbers from FIRST_DISPLAY on, far above the
# lowest free one that smoke.sh's Xvfb takes; one that another server holds
# (the same test of another checkout) is skipped. Xvfb writes the number to
# fd 3 once it serves, and ends at once when the number is taken.
xvfb_started() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
for n in $(seq "$base" $((base + 9))); do
  : >"$work/display"
  Xvfb ":$n" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  poll 10 xvfb_started || true
  if [ -s "$work/display" ]; then
    export DISPLAY=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$xvfb_pid" ] || fail "no X server could start on displays $base to $((base + 9))"
if [ "$wm" = openbox ]; then
  HOME="$work" XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" openbox --sm-disable \
    >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  poll 10 wm_runs || fail "openbox did not start"
fi
SDL_AUDIODRIVER=dummy "$work/quendric" >"$work/game.log" 2>&1 &
game_pid=$!
"$tool" wait "$title" 60 || fail "the main window did not appear on $DISPLAY"
win=$(xdotool search --name "^$title\$" | head -n1)
[ -n "$win" ] || fail "no window named $title"

read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
# The 800 x 600 picture scaled into the screen and centred.
read -r scale ox oy < <(awk -v w="$sw" -v h="$sh" 'BEGIN {
  s = w / 800 < h / 600 ? w / 800 : h / 600
  printf "%f %d %d\n", s, (w - 800 * s) / 2, (h - 600 * s) / 2 }')
at() { awk -v s="$scale" -v ox="$ox" -v oy="$oy" -v x="$1" -v y="$2" \
  'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }'; }
# The Agility clock's four digits (the panel at 24,507, its digits at 175,14,
# 100 x 42), a little wider for the scaling.
read -r lx ly < <(at 197 519)
read -r rx ry < <(at 301 565)
clock_rect="rectangle $lx,$ly $rx,$ry"
clock_crop="$((rx - lx + 1))x$((ry - ly + 1))+$lx+$ly"

shot() { import -window root "$work/now.png"; }
clock_now() { shot && convert "$work/now.png" -crop "$clock_crop" +repage "$work/$1.png"; }
# The whole screen but the clock's digits.
picture_now() { shot && convert "$work/now.png" -fill black -draw "$clock_rect" "$work/$1.png"; }
differ() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
wm_state() { xprop -id "$win" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
iconic() { [ "$(wm_state)" = Iconic ]; }
full_screen() {
  local g
  g=$(xwininfo -id "$win" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2} /Map State:/ {m = $3} END {print x, y, w, h, m}')
  [ "$g" = "0 0 $sw $sh IsViewable" ] || return 1
  [ "$wm" = none ] && return 0
  [ "$(wm_state)" = Normal ] && xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN
}
clock_ticks() { clock_now clock-a && poll 4 clock_ticks_since clock-a; }
clock_ticks_since() { clock_now clock-b && differ "$1" clock-b; }
# The picture is the one saved as $1 (picture-a when none is named).
same_picture() { picture_now picture-b && ! differ "${1:-picture-a}" picture-b; }

poll 10 full_screen || fail "the game did not fill the screen"
read -r mx my < <(at 787 10)  # the minimise spot
read -r bx by < <(at 543 530) # Start
xdotool mousemove "$bx" "$by" click 1
clock_ticks || fail "the Agility clock does not run after Start"
xdotool mousemove "$mx" "$my"
poll 3 full_screen || fail "not full screen before the minimise"
picture_now picture-a

# $1 minimises, $2 restores; $3 names the round.
round() {
  eval "$1"
  if [ "$wm" = none ]; then
    sleep 1  # time for the spot to do what it would; then nothing may have changed
    full_screen || fail "$3: the window left full screen"
    same_picture || fail "$3: the picture changed"
    clock_ticks || fail "$3: the Agility clock stopped"
    cp "$work/now.png" "$out/$name-$3.png"
    return
  fi
  poll 10 iconic || fail "$3: the window did not iconify (WM_STATE $(wm_state))"
  sleep 2
  iconic || fail "$3: the window came back by itself (WM_STATE $(wm_state))"
  eval "$2"
  poll 10 full_screen || fail "$3: the restore did not bring back full screen"
  poll 5 same_picture || fail "$3: the restored picture differs from the one before"
  clock_ticks || fail "$3: the Agility clock does not run after the restore"
  cp "$work/now.png" "$out/$name-$3.png"
}
round 'xdotool click 1' 'xdotool windowactivate "$win"' spot
if [ "$wm" = openbox ]; then
  round 'xdotool windowminimize "$win"' 'xdotool windowmap "$win"' iconify

  # The menu stops the clock; a minimise and restore under it leaves the
  # clock stopped until the menu is closed.
  read -r ux uy < <(at 735 542) # MENU
  read -r cx cy < <(at 400 340) # the menu's CANCEL
  xdotool mousemove "$ux" "$uy" click 1
  poll 5 eval '! same_picture' || fail "menu: the menu did not open"
  sleep 0.5
  picture_now menu-a
  xdotool mousemove "$mx" "$my" click 1
  poll 10 iconic || fail "menu: the window did not iconify (WM_STATE $(wm_state))"
  sleep 1
  xdotool windowactivate "$win"
  poll 10 full_screen || fail "menu: the restore did not bring back full screen"
  poll 5 same_picture menu-a || fail "menu: the restored picture is not the open menu"
  clock_now clock-a
  sleep 2
  clock_now clock-b
  ! differ clock-a clock-b || fail "menu: the Agility clock runs under the menu after the restore"
  cp "$work/now.png" "$out/$name-menu.png"
  xdotool mousemove "$cx" "$cy" click 1
  poll 5 eval '! same_picture menu-a' || fail "menu: CANCEL did not close the menu"
  clock_ticks || fail "menu: the Agility clock does not run after the menu closed"
fi

"$tool" close "$title"
game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
poll 5 game_ended || fail "the game did not end when its window closed"
status=0
wait "$game_pid" || status=$?
game_pid=""  # reaped: its number may belong to another process by now
echo "game exited with status $status"
exit $status
