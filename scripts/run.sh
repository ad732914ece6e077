#!/usr/bin/env bash
# Sets up a fresh machine, builds the release game and starts it.
# Extra arguments go to the game (for example: --scene TimerLevel2).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" release -DPLENKOR_TESTS=OFF -DPLENKOR_BENCH=OFF
exec "$root/build/release/scenes/plenkor" "$@"
