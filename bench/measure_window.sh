#!/usr/bin/env bash
# The real game under Xvfb, in a scratch copy of the program folder: resident
# memory once the main window shows, CPU over 10 seconds idle at the main
# window, and CPU over 10 seconds of a running Agility clock.
# Run from the build folder: bash ../bench/measure_window.sh
set -euo pipefail
build="$(pwd)"
tool="$build/x11_window_tool"
folder=$(mktemp -d)
# Xvfb picks a free display itself and tells us its number.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=":$(head -n1 "$displayfile")"
rm -f "$displayfile"
trap 'kill $xvfb 2>/dev/null || true; kill ${pid:-0} 2>/dev/null || true; rm -rf "$folder"' EXIT
for f in "$build"/game/*; do ln -s "$f" "$folder/"; done
rm "$folder/quendric" && cp "$build/game/quendric" "$folder/"
# An options file that selects the Agility game type (offset 0: GameType = 2).
head -c 492 /dev/zero > "$folder/tovrek10-cnf"
printf '\x02' | dd of="$folder/tovrek10-cnf" bs=1 seek=0 conv=notrunc 2>/dev/null
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
SDL_AUDIODRIVER=dummy "$folder/quendric" 2>/dev/null &
pid=$!
"$tool" wait "Quendric Mahjongg 1.1" 60
sleep 1
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
cpu10() { local t0 t1; t0=$(ticks); sleep 10; t1=$(ticks); echo $(( (t1 - t0) * 1000 / hz )); }
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
echo "resident memory at the main window: $((rss / 1024)) MB"
echo "CPU over 10 s idle at the main window: $(cpu10) ms"
xdotool mousemove 543 530 click 1   # Start
sleep 1
echo "CPU over 10 s with the Agility clock running: $(cpu10) ms"
