#!/usr/bin/env bash
# soak.sh [frames per level] [seed]: the long soak of every shipped level in
# the address + undefined-behaviour tree (build/sanitize, built as test.sh
# builds it). The default, 216000 frames, is an hour of game time per level;
# the test command runs a short soak that shares a fixed frame budget among the
# levels (see tests/hardening/SoakTest.cpp).
# A failure names the level, the frame and the seed, so it can be run again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
frames="${1:-216000}"
seed="${2:-$(date +%s)}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
bash "$root/scripts/build.sh" sanitize -DPLENKOR_WERROR=ON -DPLENKOR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_BENCH=OFF
echo "== soak: $frames frames per level, seed $seed"
PLENKOR_SOAK_FRAMES="$frames" PLENKOR_SOAK_SEED="$seed" \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$root/build/sanitize/tests/hardening_tests" --gtest_filter='Soak.*'
