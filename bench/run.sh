#!/usr/bin/env bash
# Builds the benchmarks and runs them: page build and paint times in one
# process; start-up to the first painted intro page against a bare Qt
# window; and every page shown one after another, click to pixels handed to
# the window system, first and warm, with the memory the program holds. The
# last two run the real program on a fresh virtual X display for each run;
# a bare Qt window shown and hidden again and again is the yardstick for the
# warm show.
# Prints every run and the summaries.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target veloran_bench veloran_startup_probe bare_qt_probe veloran_show_probe bare_show_probe veloran_launch
cd build/release
./veloran_bench
export QT_QPA_PLATFORM=xcb
xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@" 2>/dev/null; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

runs=${RUNS:-10}
results=$(mktemp)
shows=$(mktemp)
trap 'rm -f "$results" "$shows"' EXIT
for _ in $(seq "$runs"); do
  xvfb ./veloran_launch ./bare_qt_probe | tee -a "$results"
  xvfb ./veloran_launch ./veloran_startup_probe | tee -a "$results"
done
bare=$(awk '$1 == "bare-qt" { print $3 }' "$results" | median)
ours=$(awk '$1 == "veloran" { print $3 }' "$results" | median)
peak=$(awk '$1 == "veloran" { print $5 }' "$results" | sort -n | tail -1)
awk -v b="$bare" -v o="$ours" -v p="$peak" -v n="$runs" 'BEGIN {
  printf "median of %d runs: start-up to the intro page painted %.1f ms, bare Qt %.1f ms, ratio %.2f; peak memory %d kB\n", n, o, b, o / b, p }'

showRuns=${SHOW_RUNS:-3}
for run in $(seq "$showRuns"); do
  xvfb ./veloran_show_probe | sed "s/^/run $run /" | tee -a "$shows" | grep -v '^run [0-9]* show '
done
# Per page the median over the runs; then the worst page and the 95th percentile over the pages.
awk '$3 == "show" { first[$4] = first[$4] " " $6; warm[$4] = warm[$4] " " $8 }
  function med(list,   v, n, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return v[int((n + 1) / 2)]
  }
  END {
    for (page in first) { f = med(first[page]); w = med(warm[page]); printf "show %s first-ms %.2f warm-ms %.2f\n", page, f, w }
  }' "$shows" | sort -k2 | tee "$shows.pages"
for column in 4 6; do
  name=$([ "$column" = 4 ] && echo first || echo warm)
  sort -n -k"$column" "$shows.pages" | awk -v c="$column" -v name="$name" '{ v[NR] = $c; p[NR] = $2 }
    END { i = int(NR * 0.95 + 0.999); printf "%s show over %d pages: max %.2f ms (%s), 95th percentile %.2f ms\n", name, NR, v[NR], p[NR], v[i] }'
done
rm -f "$shows.pages"
xvfb ./bare_show_probe
for when in intro-painted intro-settled every-page-shown every-page-shown-again; do
  awk -v w="$when" '$3 == "memory" && $4 == w { print $6 }' "$shows" | sort -n | tail -1 |
    awk -v w="$when" -v n="$showRuns" '{ printf "peak memory %s: %.1f MiB (highest of %d runs)\n", w, $1 / 1024, n }'
done
