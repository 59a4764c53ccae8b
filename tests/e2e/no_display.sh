#!/usr/bin/env bash
# The real game where no display can be opened: it must stop at once with its
# message and status 1, not run unseen in a video driver that shows nothing.
# A driver the player asks for by SDL_VIDEODRIVER is still used.
#   no_display.sh GAME
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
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
  env -u WAYLAND_DISPLAY "$@" SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>"$work/err" &
  pid=$!
  local end=$((SECONDS + wait_s))
  while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    status=running
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  else
    status=0
    wait "$pid" || status=$?
  fi
  pid=""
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

# Asked for by name, a driver that shows nothing is the player's choice. The
# game runs from a scratch folder of its own: it writes its player files there.
mkdir "$work/folder"
for f in "$(dirname "$game")"/*; do
  case "$(basename "$f")" in quendric | tovrek10-cnf | tovrek10-sco | tovrek10-his) continue ;; esac
  ln -s "$f" "$work/folder/"
done
cp "$game" "$work/folder/"
game="$work/folder/quendric"
run 3 -u DISPLAY SDL_VIDEODRIVER=dummy
if [ "$status" != running ]; then
  fail "SDL_VIDEODRIVER=dummy: the game ended (status $status)"
else
  echo "SDL_VIDEODRIVER=dummy: the game runs"
fi
exit "$failed"
