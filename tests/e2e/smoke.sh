#!/usr/bin/env bash
# Starts the real game under Xvfb: the splash, then the main window appears;
# a screenshot is taken; Start deals; closing the window ends the process with status 0.
set -euo pipefail
game="$1"; tool="$2"; out="$3"
mkdir -p "$out"
# Xvfb picks a free display itself and tells us its number.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=":$(head -n1 "$displayfile")"
rm -f "$displayfile"
trap 'kill $xvfb 2>/dev/null || true; [ -n "${pid:-}" ] && kill $pid 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
SDL_AUDIODRIVER=dummy "$game" &
pid=$!
"$tool" wait "Quendric Mahjongg 1.1" 60 || { echo "main window did not appear"; exit 1; }
sleep 1
import -window root "$out/smoke-main.png"
# Start sits at 497,516 (93 x 29) on the 800 x 600 window.
xdotool mousemove 543 530 click 1
sleep 1
import -window root "$out/smoke-dealt.png"
"$tool" close "Quendric Mahjongg 1.1"
status=0
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
wait $pid || status=$?
pid=""
echo "game exited with status $status"
exit $status
