#!/usr/bin/env bash
# Message boxes over the real full-screen game under openbox: a history file
# that cannot be read is told at start-up, a missing word index at the first
# Wisdom deal. Each box shows over the game; once the player closes it, the
# game is still full screen, in front and has the focus (the box took the focus
# from it, and a full-screen window that loses the focus must not minimise for
# that).
#   message_box.sh GAME TOOL OUT FIRST_DISPLAY
set -euo pipefail
game=$(realpath "$1"); tool="$2"; out="$3"; base="$4"
size=800x600; wm=openbox
name="message-box"
mkdir -p "$out"
. "$(dirname "$0")/window_lib.sh"
make_program_folder 3 tovrek10-ndx # Wisdom, with no word index
mkfifo "$work/tovrek10-his"
start_display

# The box: a client window named "Quendric Mahjongg" (its name is UTF-8 only,
# which xdotool's search does not read).
box_shown() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qx '_NET_WM_NAME(UTF8_STRING) = "Quendric Mahjongg"' &&
      return 0
  done
  return 1
}
box_gone() { ! box_shown; }
# Closes the box that $1 names with Return, as the player would.
close_box() {
  poll 30 box_shown || fail "$1: no box"
  sleep 0.5
  shot && cp "$work/now.png" "$out/$name-$1.png"
  xdotool key Return
  poll 5 box_gone || fail "$1: the box did not close"
}
# The game after a box: still full screen and with the focus.
in_front() {
  sleep 2 # the window system's focus events of the box's time are handled by now
  full_screen || fail "$1: the game left full screen (WM_STATE $(wm_state))"
  [ "$(xdotool getwindowfocus)" = "$win" ] || fail "$1: the game does not have the focus"
}

# The start-up box shows over the splash, before the main window.
start_game close_box start-up
in_front start-up
shot && cp "$work/now.png" "$work/before.png"
read -r bx by < <(at 543 530) # Start
xdotool mousemove "$bx" "$by" click 1
close_box word-index
in_front word-index
shot
differ before now || fail "the Wisdom game was not dealt"
cp "$work/now.png" "$out/$name-dealt.png"
close_game
