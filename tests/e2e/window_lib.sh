# Shared steps of the tests of the real window under Xvfb; sourced, not run.
# The sourcing script sets game, tool, out, size, wm (openbox|none), base (the
# first of its ten display numbers) and name (for the screenshot of a failure)
# before it calls these.
title="Quendric Mahjongg 1.1"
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

# A scratch program folder in $work whose options file selects game type $1
# (offset 0 of the options file). The player's files are its own: the build's
# folder may hold some from other tests, or none yet on a fresh build. Files
# named after $1 are left out too.
make_program_folder() {
  local type="$1" f; shift
  for f in "$(dirname "$game")"/*; do
    case " quendric tovrek10-cnf tovrek10-sco tovrek10-his $* " in
      *" $(basename "$f") "*) continue ;;
    esac
    ln -s "$f" "$work/"
  done
  cp "$game" "$work/"
  head -c 492 /dev/zero >"$work/tovrek10-cnf"
  printf "\\x0$type" | dd of="$work/tovrek10-cnf" bs=1 seek=0 conv=notrunc 2>/dev/null
}

# An X server of $size and, with wm=openbox, the window manager. Each test has
# its own ten display numbers from $base on, far above the lowest free one that
# smoke.sh's Xvfb takes; one that another server holds (the same test of
# another checkout) is skipped. Xvfb writes the number to fd 3 once it serves,
# and ends at once when the number is taken.
start_display() {
  local n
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
}

# Starts the game of the scratch folder, runs the command given (if any), and
# waits for its main window ($win); then sets the screen's size ($sw, $sh) and
# where the 800 x 600 picture lies.
start_game() {
  SDL_AUDIODRIVER=dummy "$work/quendric" >"$work/game.log" 2>&1 &
  game_pid=$!
  [ $# -eq 0 ] || "$@"
  "$tool" wait "$title" 60 || fail "the main window did not appear on $DISPLAY"
  win=$(xdotool search --name "^$title\$" | head -n1)
  [ -n "$win" ] || fail "no window named $title"
  read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
  # The 800 x 600 picture scaled into the screen and centred.
  read -r scale ox oy < <(awk -v w="$sw" -v h="$sh" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%f %d %d\n", s, (w - 800 * s) / 2, (h - 600 * s) / 2 }')
}

# The screen point of window point ($1, $2).
at() { awk -v s="$scale" -v ox="$ox" -v oy="$oy" -v x="$1" -v y="$2" \
  'BEGIN { printf "%d %d\n", ox + x * s, oy + y * s }'; }

shot() { import -window root "$work/now.png"; }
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

# Closes the window as a window manager's close button does; the game must end
# with status 0.
close_game() {
  "$tool" close "$title"
  game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
  poll 5 game_ended || fail "the game did not end when its window closed"
  local status=0
  wait "$game_pid" || status=$?
  game_pid="" # reaped: its number may belong to another process by now
  echo "game exited with status $status"
  [ "$status" = 0 ] || cat "$work/game.log"
  return "$status"
}
