#!/usr/bin/env bash
# Start to the first frame on the screen: the game (a level, in a window) and
# a bare SDL window (bench/window/BareSdlWindow.cpp) in turn, in the same run,
# on a virtual X display. Each run's time goes from just before the program
# is started to the wall-clock time it prints for its first presented frame
# ("first frame at ..."), so the loading of shared libraries before main
# counts too. The game's window shows a frame as soon as it opens; its
# level's first whole frame ("first scene frame at ...") is timed as well,
# and so is the main menu's (started with a language already chosen, as on
# every start after the first, so that it opens straight into the menu with
# its live preview). Prints every run, the median of each, their ratio to
# the bare window's, and what the dynamic loader reports (libraries loaded,
# its time in cycles).
#
#     bash bench/start_time.sh [tree] [runs]     (default: release, 9)
#
# Needs xvfb and a built tree. Timings are noisy on a busy machine: the runs
# alternate so that both programs see the same load.
set -euo pipefail
runs="${2:-9}"
source "$(dirname "${BASH_SOURCE[0]}")/window/common.sh" "$@"
# A player who has chosen a language: the main menu is the first scene.
mkdir -p "$data/menu"
echo '{ "SelectedLocale": "en" }' >"$data/menu/preferences.json"

# Milliseconds from now to each "first ... at" line of the command's output,
# in the order printed (the window's first frame, then the scene's).
time_to_first_frame() {
  local start shown
  start="$(date +%s.%N)"
  shown="$("$@" | sed -n 's/^first \(scene \)\{0,1\}frame at //p')"
  if [[ -z "$shown" ]]; then
    echo "no first frame from: $*" >&2
    return 1
  fi
  echo "$shown" | awk -v a="$start" '{ printf "%.1f ", ($1 - a) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# 30 frames: a level's first frames may be held back until its pictures are made.
for _ in $(seq "$runs"); do
  echo "game $(time_to_first_frame "$game" --scene TimerLevel1 --frames 30 --frame-stats \
    --data-dir "$data/game")"
  echo "bare $(time_to_first_frame "$bare" 2)"
  echo "menu $(time_to_first_frame "$game" --scene MainMenu --frames 30 --frame-stats \
    --data-dir "$data/menu")"
done >"$data/runs.txt"
column() { awk -v who="$1" -v n="$2" '$1 == who { print $n }' "$data/runs.txt"; }
game_ms="$(column game 2 | median)"
scene_ms="$(column game 3 | median)"
menu_ms="$(column menu 3 | median)"
bare_ms="$(column bare 2 | median)"
echo "game, window's first frame (ms): $(column game 2 | tr '\n' ' ')"
echo "game, level's first frame (ms):  $(column game 3 | tr '\n' ' ')"
echo "main menu's first frame (ms):    $(column menu 3 | tr '\n' ' ')"
echo "bare (ms):                       $(column bare 2 | tr '\n' ' ')"
ratio() { awk -v g="$1" -v b="$bare_ms" 'BEGIN { printf "%.2f", g / b }'; }
echo "median: game ${game_ms} ms (ratio $(ratio "$game_ms")), its level ${scene_ms} ms" \
  "(ratio $(ratio "$scene_ms")), main menu ${menu_ms} ms (ratio $(ratio "$menu_ms")), bare ${bare_ms} ms"

loader() {
  LD_DEBUG=statistics "$@" 2>&1 >/dev/null |
    sed -n 's/.*total startup time in dynamic loader: \([0-9]*\) cycles.*/\1/p' | head -1
}
echo "shared libraries: game $(ldd "$game" | wc -l), bare $(ldd "$bare" | wc -l)"
echo "dynamic loader (cycles): game $(loader "$game" --version), bare $(loader "$bare" 0)"
