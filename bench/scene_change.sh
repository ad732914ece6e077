#!/usr/bin/env bash
# The frames of two changes of scene in a window, on a virtual X display: the
# main menu's Play into a level, and the level's pause menu into the level
# list. Each goes through the loading screen; the frames from the click to 4 s
# later (the loading screen's slide in and out and the new scene's first
# frames) are picked out of the frame log by their start times. Prints for
# each change the worst frame, how many went over 33 ms and the CPU all of
# them took (the log's CPU of the whole process), and the longest wall-clock
# time from one frame's start to the next one's (what the eye sees: a
# held-back frame presents nothing, so its wait adds to the next one's).
#
#     bash bench/scene_change.sh [tree] [runs]     (default: release, 3)
#
# Needs xvfb, xdotool and a built tree. Timings are noisy on a busy machine.
set -euo pipefail
runs="${2:-3}"
source "$(dirname "${BASH_SOURCE[0]}")/window/common.sh" "$@"

# Worst frame, frames over 33 ms and their sum, of the log's frames started
# in the 4 s after `from`.
summary() {
  awk -v from="$2" '$2 >= from && $2 < from + 4 {
      n++; sum += $1; if ($1 > worst) worst = $1; if ($1 > 33) over++
      if (n > 1) { gap = ($2 - last) * 1000; if (gap > longest) longest = gap; if (gap > 33) late++ }
      last = $2 }
    END { printf "frames %d, worst %.1f ms, over 33 ms %d, CPU %.0f ms; longest start to start %.1f ms, over 33 ms %d\n",
      n, worst, over, sum, longest, late }' "$1"
}

for run in $(seq "$runs"); do
  folder="$data/run$run"
  start_main_menu "$folder"
  sleep 6
  to_level="$(now)"
  xdotool mousemove --window "$id" 640 416 click 1  # Play
  sleep 6
  xdotool key --window "$id" Escape  # skip the intro
  sleep 3
  xdotool key --window "$id" Escape  # the pause menu
  sleep 1
  to_list="$(now)"
  xdotool mousemove --window "$id" 764 557 click 1  # the level list
  sleep 5
  kill -TERM "$pid"
  wait "$pid" || true
  echo "run $run: main menu to a level: $(summary "$folder/frames.log" "$to_level")"
  echo "run $run: a level to the level list: $(summary "$folder/frames.log" "$to_list")"
done
