#!/usr/bin/env bash
# web-test.sh: builds the browser version (web.sh) and checks it against the
# native game. Under Node: screenshots of every level after the same swipes
# match the native ones, every committed replay ends with the same result
# line, and saves written by either build are read by the other. In headless
# Chromium (browser-check.mjs): the page plays, wins and keeps its progress.
# Prints "measure:" lines (download size, first frame, frame cost) and ends
# with "N passed, N failed".
#
# The native game is $PLENKOR_NATIVE, else build/release's when it exists,
# else one built in build/web-native.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
here="$root/scripts"
tests="$root/tests/web"
out="$root/build/web/test"

bash "$here/web.sh"
source "$here/web-env.sh"

native="${PLENKOR_NATIVE:-}"
if [[ -z $native && -x $root/build/release/scenes/plenkor ]]; then
  native="$root/build/release/scenes/plenkor"
elif [[ -z $native ]]; then
  bash "$here/build.sh" web-native -DPLENKOR_TESTS=OFF -DPLENKOR_BENCH=OFF
  native="$root/build/web-native/scenes/plenkor"
fi
# The Node program shares the page's objects, whose content folder is the
# page's own: it is told where the real one is.
web=(node --no-experimental-fetch "$root/build/web/game/node/plenkor.js" --content "$root/content")

(cd "$tests" && npm ci --no-audit --no-fund --silent)
rm -rf "$out"
mkdir -p "$out"

passed=0
failed=0
pass() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

# Every level, two swipes in, drawn by both builds.
mapfile -t levels < <(cd "$root/content/levels" && ls -- *.tmj | sed 's/\.tmj$//')
for level in "${levels[@]}"; do
  picture=(--headless --scene "$level" --seed 7 --play-moves SE,SW --frames 30 --data-dir)
  "$native" "${picture[@]}" "$out/data-$level-native" --screenshot "$out/$level-native.png" \
    >/dev/null
  "${web[@]}" "${picture[@]}" "$out/data-$level-web" --screenshot "$out/$level-web.png" \
    >/dev/null
  if node "$tests/compare-png.mjs" "$out/$level-native.png" "$out/$level-web.png" 0.02 0.01; then
    pass "$level looks the same in both builds"
  else
    fail "$level looks different in the browser build"
  fi
done

progress() {
  if [[ $1 == web ]]; then
    "${web[@]}" --print-progress --data-dir "$2" 2>&1 || true
  else
    "$native" --print-progress --data-dir "$2" 2>&1 || true
  fi
}

# Every committed replay, and the save each build writes on the way.
for replay in "$root"/content/levels/replays/*.replay.json; do
  name="$(basename "$replay" .replay.json)"
  expected="$("$native" --headless --replay "$replay" --data-dir "$out/saves-$name-native" |
    tail -1)" || true
  actual="$("${web[@]}" --headless --replay "$replay" --data-dir "$out/saves-$name-web" |
    tail -1)" || true
  if [[ -n $expected && $expected == "$actual" ]]; then
    pass "replay $name: $actual"
  else
    fail "replay $name: native \"$expected\", browser \"$actual\""
  fi
  # Each build reads the other's save as it reads its own.
  for reader in native web; do
    own="$(progress "$reader" "$out/saves-$name-$reader")"
    other="$(progress "$reader" "$out/saves-$name-$([[ $reader == web ]] && echo native || echo web)")"
    if [[ $own == *LevelsProgress* && $own != *"No save file"* && $own == "$other" ]]; then
      pass "replay $name: the $reader build reads the other build's save as its own"
    else
      fail "replay $name: the $reader build reads the other build's save differently"
    fi
  done
done

site="$root/build/web/site"
for file in index.html index.js index.wasm index.data; do
  echo "measure: $file $(stat -c %s "$site/$file") bytes, $(gzip -9c "$site/$file" | wc -c) gzipped"
done
echo "measure: whole page $(cat "$site"/index.* | gzip -9c | wc -c) bytes gzipped"

if browser="$(node "$tests/browser-check.mjs" "$site" "$out")"; then :; fi
echo "$browser"
passed=$((passed + $(grep -c '^ok:' <<<"$browser" || true)))
failed=$((failed + $(grep -c '^FAILED:' <<<"$browser" || true)))
[[ $browser == *ok:* ]] || failed=$((failed + 1))

# The frame cost against the native game in the same run: the same level and
# swipes, drawn into a window of the page's size (SDL's window-less video
# driver). The browser times each frame's step on its one thread; the native
# game counts each frame's CPU time.
replay1="$root/content/levels/replays/TimerLevel1.replay.json"
seed="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).seed)' "$replay1")"
swipes="$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).inputs
  .map((input) => input.direction).join(","))' "$replay1")"
nativeStats="$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$native" --scene TimerLevel1 \
  --seed "$seed" --play-moves "$swipes" --frames 900 --frame-stats --data-dir "$out/data-frames" \
  2>&1 | grep '^frames:' || true)"
browserMedian="$(sed -n 's/^measure: browser frame cost median=\([0-9.]*\).*/\1/p' <<<"$browser")"
nativeMedian="$(sed -n 's/.*median=\([0-9.]*\).*/\1/p' <<<"$nativeStats")"
if [[ -n $browserMedian && -n $nativeMedian ]]; then
  echo "measure: frame cost (median) in the browser $browserMedian ms, native $nativeMedian ms," \
    "$(awk -v b="$browserMedian" -v n="$nativeMedian" 'BEGIN { printf "%.1f", b / n }') times" \
    "(TimerLevel1 with its replay's swipes; native: $nativeStats)"
fi

echo "web: $passed passed, $failed failed"
((failed == 0))
