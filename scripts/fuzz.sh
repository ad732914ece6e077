#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets of the save-file reader with
# clang (tree build/fuzz) and runs each for a short while (default 20 s).
# Skips with a message when clang or its fuzzer runtime is missing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
targets=(fuzz_saved_data_json fuzz_saved_data_file)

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

echo "== fuzz build ($clangxx)"
tree="$root/build/fuzz"
cmake -S "$root" -B "$tree" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLENKOR_FUZZ=ON -DPLENKOR_TESTS=OFF -DPLENKOR_BENCH=OFF >/dev/null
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

rm -f "$tree"/crash-* "$tree"/leak-* "$tree"/timeout-* "$tree"/oom-*
for target in "${targets[@]}"; do
  echo "== $target for ${seconds}s"
  corpus="$tree/corpus/$target"
  mkdir -p "$corpus"
  status=0
  (cd "$tree" && "$tree/tools/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -dict="$root/tools/fuzz/saved_data.dict" \
    "$corpus" "$seeds/$target" >"$tree/$target.log" 2>&1) || status=$?
  grep -E "^Done|^stat::number_of_executed_units" "$tree/$target.log" || true
  if ((status != 0)); then
    grep -E "ERROR|SUMMARY|invariant|Test unit written" "$tree/$target.log" || tail -20 "$tree/$target.log"
    echo "fuzz: $target failed (exit $status); the input and the log are in $tree"
    exit 1
  fi
done
echo "fuzz: no failures"
