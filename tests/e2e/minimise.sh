#!/usr/bin/env bash
# Minimise and restore of the real game under Xvfb, in an Agility game.
#   minimise.sh GAME TOOL OUT WIDTHxHEIGHT openbox|none FIRST_DISPLAY
# With openbox: the minimise spot and an outside iconify request each leave
# the window iconified (still so two seconds later); the restore (activation,
# a map request) brings back the same full-screen picture with the clock
# running; under the open menu the restore leaves the clock stopped until the
# menu closes; a button held while the window is iconified does not keep later
# clicks from what they are on. Without a window manager nothing can iconify the window: the spot
# leaves the picture whole, full and letterboxed, with the clock running.
set -euo pipefail
game=$(realpath "$1"); tool="$2"; out="$3"; size="$4"; wm="$5"; base="$6"
name="minimise-$wm-$size"
mkdir -p "$out"
. "$(dirname "$0")/window_lib.sh"
make_program_folder 2 # Agility
start_display
start_game

# The Agility clock's four digits (the panel at 24,507, its digits at 175,14,
# 100 x 42), a little wider for the scaling.
read -r lx ly < <(at 197 519)
read -r rx ry < <(at 301 565)
clock_rect="rectangle $lx,$ly $rx,$ry"
clock_crop="$((rx - lx + 1))x$((ry - ly + 1))+$lx+$ly"

clock_now() { shot && convert "$work/now.png" -crop "$clock_crop" +repage "$work/$1.png"; }
# The whole screen but the clock's digits.
picture_now() { shot && convert "$work/now.png" -fill black -draw "$clock_rect" "$work/$1.png"; }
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

  # A button held on the menu's backdrop while the window is iconified is
  # released where the game never hears of it: after the restore, clicks reach
  # what they are on.
  xdotool mousemove "$mx" "$my"
  sleep 0.5
  picture_now held-board
  xdotool mousemove "$ux" "$uy" click 1
  poll 5 eval '! same_picture held-board' || fail "held: the menu did not open"
  sleep 0.5
  picture_now held-menu
  read -r hx hy < <(at 120 120)
  xdotool mousemove "$hx" "$hy" mousedown 3
  xdotool windowminimize "$win"
  poll 10 iconic || fail "held: the window did not iconify (WM_STATE $(wm_state))"
  xdotool mouseup 3
  xdotool windowactivate "$win"
  poll 10 full_screen || fail "held: the restore did not bring back full screen"
  poll 5 same_picture held-menu || fail "held: the restored picture is not the open menu"
  xdotool mousemove "$cx" "$cy" click 1
  poll 5 eval '! same_picture held-menu' || fail "held: CANCEL does not close the menu"
  cp "$work/now.png" "$out/$name-held.png"
fi

close_game
