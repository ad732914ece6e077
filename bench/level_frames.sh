#!/usr/bin/env bash
# The frames of every shipped level in a window, on a virtual X display: its
# intro, then play (arrow keys pressed in turn, twice a second, from 10 s on),
# 1,500 frames each. Prints each level's frame line (CPU of each frame's
# work: median, p95, max) and the ten worst frames of all levels.
#
#     bash bench/level_frames.sh [tree]        (default tree: release)
#
# Needs xvfb, xdotool and a built tree. Timings are noisy on a busy machine:
# run it more than once.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build/${1:-release}"
game="$tree/scenes/plenkor"

if [[ -z "${PLENKOR_ON_XVFB:-}" ]]; then
  PLENKOR_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

for map in "$root"/content/levels/*.tmj; do
  level="$(basename "$map" .tmj)"
  "$game" --scene "$level" --frames 1500 --frame-stats --frame-log "$data/$level.log" \
    --data-dir "$data/$level" >"$data/$level.txt" &
  pid=$!
  sleep 10
  for key in Right Down Left Up Right Down Left Up Right Down Left Up Right Down Left Up; do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key "$key" 2>/dev/null || true
    sleep 0.5
  done
  wait "$pid"
  echo "$level: $(grep '^frames:' "$data/$level.txt")"
done
echo "ten worst frames (level, frame, ms):"
for log in "$data"/*.log; do
  awk -v level="$(basename "$log" .log)" '{ print level, NR - 1, $1 }' "$log"
done | sort -k3 -n -r | head -10
