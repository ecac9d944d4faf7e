#!/usr/bin/env bash
# Builds the benchmarks and runs them: page build and paint times in one
# process, and start-up to the first painted intro page against a bare Qt
# window, each run in a fresh process on a fresh virtual X display, taking
# turns. Prints every run and the medians.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target veloran_bench veloran_startup_probe bare_qt_probe
cd build/release
./veloran_bench
runs=${RUNS:-10}
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for _ in $(seq "$runs"); do
  xvfb-run -a -s "-screen 0 1280x1024x24" ./bare_qt_probe 2>/dev/null | tee -a "$results"
  xvfb-run -a -s "-screen 0 1280x1024x24" ./veloran_startup_probe 2>/dev/null | tee -a "$results"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare=$(awk '$1 == "bare-qt" { print $3 }' "$results" | median)
ours=$(awk '$1 == "veloran" { print $3 }' "$results" | median)
peak=$(awk '$1 == "veloran" { print $5 }' "$results" | sort -n | tail -1)
awk -v b="$bare" -v o="$ours" -v p="$peak" -v n="$runs" 'BEGIN {
  printf "median of %d runs: start-up to the intro page painted %.1f ms, bare Qt %.1f ms, ratio %.2f; peak memory %d kB\n", n, o, b, o / b, p }'
