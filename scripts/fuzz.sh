#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets of every file reader with
# clang (tree build/fuzz) and runs each for a short while (default 20 s for
# the save file's two, 12 s for each content reader). A release candidate
# gets a long run: `bash scripts/fuzz.sh 1800` (half an hour each; the corpus
# in build/fuzz/corpus grows from run to run). Skips with a message when clang
# or its fuzzer runtime is missing. With PLENKOR_FUZZ_TREE set to a tree
# already configured with clang and PLENKOR_FUZZ=ON (the test command's
# sanitizer tree), the targets are built and run there instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-}"
targets=(fuzz_saved_data_json fuzz_saved_data_file fuzz_level_map fuzz_tileset fuzz_replay
  fuzz_string_table fuzz_sprite_table fuzz_sound_table fuzz_config)

clangxx="$(command -v clang++-14 || command -v clang++ || true)"
if [[ -z "$clangxx" ]]; then
  echo "fuzz: no clang++ here; skipping the fuzz targets (install clang and libclang-rt-14-dev)"
  exit 0
fi
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$probe/probe.cpp"
if ! "$clangxx" -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz: clang has no libFuzzer runtime here; skipping (install libclang-rt-14-dev)"
  exit 0
fi

tree="${PLENKOR_FUZZ_TREE:-$root/build/fuzz}"
echo "== fuzz build ($clangxx, $tree)"
if [[ -z ${PLENKOR_FUZZ_TREE:-} ]]; then
  cmake -S "$root" -B "$tree" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPLENKOR_FUZZ=ON -DPLENKOR_TESTS=OFF -DPLENKOR_BENCH=OFF >/dev/null
fi
cmake --build "$tree" -j "$(nproc)" --target "${targets[@]}"

# Seeds: the documents, and for the file loader the same documents encrypted
# with the default key and IV (by the openssl command line when present).
seeds="$tree/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/fuzz_saved_data_json" "$seeds/fuzz_saved_data_file"
cp "$root/tests/progress/data/"*.json "$root/tools/fuzz/seeds/"*.json "$seeds/fuzz_saved_data_json/"
if command -v openssl >/dev/null; then
  key=517a37236b57326d215274397658266e42343f684a36704c387344257946305d
  iv=33393038313732363435303138323733
  for json in "$seeds/fuzz_saved_data_json/"*.json; do
    openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in "$json" \
      -out "$seeds/fuzz_saved_data_file/$(basename "$json" .json).bin"
  done
fi

# The content readers start from the shipped content itself.
content="$root/content"
mkdir -p "$seeds"/fuzz_{level_map,tileset,replay,string_table,sprite_table,sound_table,config}
cp "$content"/levels/*.tmj "$root"/tests/engine_world/data/maps/*.tmj "$seeds/fuzz_level_map/"
cp "$content"/tilesets/*.tsj "$seeds/fuzz_tileset/"
cp "$content"/levels/replays/*.json "$seeds/fuzz_replay/"
cp "$content"/strings/Strings.csv "$seeds/fuzz_string_table/"
for table in "$content"/sprites/*/*.sprites.json; do
  cp "$table" "$seeds/fuzz_sprite_table/$(basename "$(dirname "$table")").json"
done
cp "$content"/audio/sounds.json "$seeds/fuzz_sound_table/"
# fuzz_config: one byte choosing the file (its order in fuzz_config.cpp), then the file.
index=0
for file in config/level.json config/characters.json config/trolleys.json config/items.json \
  config/hud.json tilesets/looks.json config/uiThemes.json; do
  { printf "\\$(printf '%03o' "$index")"; cat "$content/$file"; } >"$seeds/fuzz_config/$index.json"
  index=$((index + 1))
done

rm -f "$tree"/crash-* "$tree"/leak-* "$tree"/timeout-* "$tree"/oom-*
for target in "${targets[@]}"; do
  dict="$root/tools/fuzz/content.dict"
  run_for="${seconds:-12}"
  if [[ "$target" == fuzz_saved_data_* ]]; then
    dict="$root/tools/fuzz/saved_data.dict"
    run_for="${seconds:-20}"
  fi
  echo "== $target for ${run_for}s"
  corpus="$tree/corpus/$target"
  mkdir -p "$corpus"
  status=0
  (cd "$tree" && "$tree/tools/fuzz/$target" -max_total_time="$run_for" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -dict="$dict" \
    "$corpus" "$seeds/$target" >"$tree/$target.log" 2>&1) || status=$?
  grep -aE "^Done|^stat::number_of_executed_units|^stat::average_exec_per_sec" \
    "$tree/$target.log" || true
  echo "corpus: $(find "$corpus" -type f | wc -l) inputs"
  if ((status != 0)); then
    grep -aE "ERROR|SUMMARY|invariant|Test unit written" "$tree/$target.log" || tail -20 "$tree/$target.log"
    echo "fuzz: $target failed (exit $status); the input and the log are in $tree"
    exit 1
  fi
done
echo "fuzz: no failures"
