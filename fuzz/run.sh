#!/usr/bin/env bash
# Builds the fuzz targets with clang (preset "fuzz") and runs each for a number
# of seconds. Usage: fuzz/run.sh [seconds, default 60] [bmp|jpeg ...]
# Everything it writes (seeds, corpus, crash files, logs) goes under build/fuzz/run/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bmp jpeg)

VELORAN_FUZZ=1 bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target veloran_fuzz_seeds "${targets[@]/#/veloran_fuzz_}"

scratch=build/fuzz/run
./build/fuzz/veloran_fuzz_seeds "$scratch/seeds/bmp" "$scratch/seeds/jpeg"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
for target in "${targets[@]}"; do
  folder="$scratch/$target"
  mkdir -p "$folder/corpus"
  echo "Fuzzing $target for $seconds s (log: $folder/log.txt)"
  "./build/fuzz/veloran_fuzz_$target" "$folder/corpus" "$scratch/seeds/$target" \
    -max_total_time="$seconds" -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$folder/" >"$folder/log.txt" 2>&1 || status=$?
  tail -n 15 "$folder/log.txt"
done
exit $status
