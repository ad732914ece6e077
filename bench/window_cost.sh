#!/usr/bin/env bash
# What the game costs in a window, side by side with a bare SDL window that
# presents every 16 ms (bench/window/BareSdlWindow.cpp), on a virtual X
# display. Prints the frames' CPU time, the CPU of standing still in a level,
# in its pause menu and hidden, of the main menu standing still, and the
# time to the first frame.
#
#     bash bench/window_cost.sh [tree]        (default tree: release)
#
# Needs xvfb, xdotool and a built tree (bash scripts/build.sh release).
# Timings are noisy on a busy machine: run it more than once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window/common.sh" "$@"
ticks_per_second="$(getconf CLK_TCK)"

# CPU seconds (user + system) a process has used so far.
cpu_of() { awk -v t="$ticks_per_second" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$1/stat"; }

# Percent of one core a process uses over the next `seconds`.
cpu_percent() {
  local pid="$1" seconds="$2" before after
  before="$(cpu_of "$pid")"
  sleep "$seconds"
  after="$(cpu_of "$pid")"
  awk -v a="$before" -v b="$after" -v s="$seconds" 'BEGIN { printf "%.1f%%", (b - a) * 100 / s }'
}

echo "== frames of a level in a window (intro, then standing before the first swipe)"
for level in TimerLevel1 MoveCountLevel1; do
  echo -n "$level 1280x720: "
  "$game" --scene "$level" --frames 900 --frame-stats --data-dir "$data/$level" | grep '^frames:'
done

echo "== a level at 1920x1080"
"$game" --scene TimerLevel1 --frames 900 --frame-stats --data-dir "$data/big" >"$data/big.txt" &
pid=$!
xdotool windowsize "$(window_of Plenkor)" 1920 1080
wait "$pid"
grep '^frames:' "$data/big.txt"

echo "== CPU for 10 s: standing in a level, its pause menu, hidden (1280x720)"
"$game" --scene TimerLevel1 --frame-stats --data-dir "$data/pause" >"$data/pause.txt" &
pid=$!
window="$(window_of Plenkor)"
sleep 8  # past the intro
echo "standing:   $(cpu_percent "$pid" 10)"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The pause button sits in the top right corner of the level's interface.
xdotool mousemove $((X + WIDTH - 68)) $((Y + 62)) click 1
sleep 1
echo "pause menu: $(cpu_percent "$pid" 10)"
xdotool windowunmap "$window"
sleep 1
echo "hidden:     $(cpu_percent "$pid" 10)"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== CPU for 10 s: the main menu standing still (1280x720)"
"$game" --scene MainMenu --frames 1200 --frame-stats --data-dir "$data/menu" >"$data/menu.txt" &
pid=$!
window_of Plenkor >/dev/null
sleep 4  # past its loading
echo "main menu:  $(cpu_percent "$pid" 10)"
wait "$pid"
echo "main menu's frames (1,200 from the start): $(grep '^frames:' "$data/menu.txt")"

"$bare" 100000 >/dev/null &
pid=$!
sleep 2
echo "bare SDL window presenting every 16 ms: $(cpu_percent "$pid" 10)"
kill "$pid"
wait "$pid" 2>/dev/null || true

echo "== start to the first frame (whole run of one frame, best of 5)"
best() { sort -n | head -1; }
for _ in 1 2 3 4 5; do
  /usr/bin/time -f "%e" "$game" --scene TimerLevel1 --frames 1 --data-dir "$data/first" \
    2>&1 >/dev/null | tail -1
done | best | sed 's/^/game: /; s/$/ s/'
for _ in 1 2 3 4 5; do
  /usr/bin/time -f "%e" "$bare" 1 2>&1 >/dev/null | tail -1
done | best | sed 's/^/bare: /; s/$/ s/'
