#!/usr/bin/env bash
# The frames of paging through every prize in a window, on a virtual X
# display, as a player does it: the Prizes tab, then each prize type's menu,
# every page of it (the next arrow, six times), and back to the prizes. The
# frames from the Prizes tab's click to the last back are picked out of the
# frame log by their start times. Prints for each run the worst frame, how
# many went over 16 ms and the CPU all of them took.
#
#     bash bench/prize_paging.sh [tree] [runs]     (default: release, 3)
#
# Needs xvfb, xdotool and a built tree. Timings are noisy on a busy machine.
set -euo pipefail
runs="${2:-3}"
source "$(dirname "${BASH_SOURCE[0]}")/window/common.sh" "$@"

summary() {
  awk -v from="$2" -v to="$3" '$2 >= from && $2 < to {
      n++; sum += $1; if ($1 > worst) worst = $1; if ($1 > 16) over++ }
    END { printf "frames %d, worst %.1f ms, over 16 ms %d, CPU %.0f ms\n", n, worst, over, sum }' "$1"
  # The five worst, with when they started (seconds after the Prizes tab's click).
  awk -v from="$2" -v to="$3" '$2 >= from && $2 < to { printf "%.1f ms at %.2f s\n", $1, $2 - from }' \
    "$1" | sort -rn | head -5 | tr '\n' ';'
  echo
}

for run in $(seq "$runs"); do
  folder="$data/run$run"
  start_main_menu "$folder"
  sleep 4
  click() {
    xdotool mousemove --window "$id" "$1" "$2" click 1
    sleep "$3"
  }
  from="$(now)"
  click 640 648 1.0  # the Prizes tab
  for card in 160 400 640 880 1120; do  # shopper, items, people, supermarket, trolley
    click "$card" 345 0.7
    for page in 1 2 3 4 5 6; do
      click 1040 338 0.35  # the next prize
    done
    click 640 648 0.8  # back to the prizes
  done
  to="$(now)"
  kill -TERM "$pid"
  wait "$pid" || true
  echo "run $run: paging through every prize: $(summary "$folder/frames.log" "$from" "$to")"
done
