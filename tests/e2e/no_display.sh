#!/usr/bin/env bash
# The real game where no display can be opened: it must stop at once with its
# message and status 1, not run unseen in a video driver that shows nothing.
# A driver the player asks for by SDL_VIDEODRIVER is still used.
#   no_display.sh GAME
set -euo pipefail
game=$(realpath "$1"); out=""; name="no-display"
. "$(dirname "$0")/window_lib.sh"
# The game runs from a scratch folder of its own: it writes its player files there.
make_program_folder 1
# Each case is told; the test fails at the end if any failed.
failed=0
fail() {
  echo "FAILED: $*"
  sed 's/^/  | /' "$work/err"
  failed=1
}

# An X display number that no server serves: no socket, no lock file.
unserved=""
for n in $(seq 190 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    unserved=":$n"
    break
  fi
done
[ -n "$unserved" ] || { echo "FAILED: no unserved display number in 190..199"; exit 1; }

# Runs the game with the environment changes given; sets $status, or
# "running" when it is still alive after $1 seconds.
run() {
  local wait_s="$1"; shift
  env -u WAYLAND_DISPLAY "$@" SDL_AUDIODRIVER=dummy "$work/quendric" >/dev/null 2>"$work/err" &
  game_pid=$!
  game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
  if ! poll "$wait_s" game_ended; then
    status=running
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  else
    status=0
    wait "$game_pid" || status=$?
  fi
  game_pid=""
}

message="Quendric Mahjongg needs a graphical desktop: no window could be opened"
for setting in "no DISPLAY|-u DISPLAY|(DISPLAY is not set)" \
  "unserved DISPLAY|DISPLAY=$unserved|on the X display \"$unserved\""; do
  IFS='|' read -r what envs names <<<"$setting"
  # shellcheck disable=SC2086 # the environment changes are words of their own
  run 10 $envs
  if [ "$status" != 1 ]; then
    fail "$what: status $status, wanted 1 within 10 s"
  elif ! grep -qF "$message $names." "$work/err"; then
    fail "$what: no message naming the display on standard error"
  else
    echo "$what: status 1, \"$(grep -F "$message" "$work/err")\""
  fi
done

# Asked for by name, a driver that shows nothing is the player's choice.
run 3 -u DISPLAY SDL_VIDEODRIVER=dummy
if [ "$status" != running ]; then
  fail "SDL_VIDEODRIVER=dummy: the game ended (status $status)"
else
  echo "SDL_VIDEODRIVER=dummy: the game runs"
fi
exit "$failed"
