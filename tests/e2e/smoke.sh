#!/usr/bin/env bash
# Starts the real game under Xvfb: the splash, then the main window appears;
# a screenshot is taken; Start deals; closing the window ends the process with status 0.
set -euo pipefail
game="$1"; tool="$2"; out="$3"
mkdir -p "$out"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${pid:-}" ] && kill $pid 2>/dev/null || true' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
SDL_AUDIODRIVER=dummy "$game" &
pid=$!
"$tool" wait "Quendric Mahjongg 1.1" 30 || { echo "main window did not appear"; exit 1; }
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
