#!/usr/bin/env bash
# Builds the benchmarks and runs them: page build and paint times in one
# process, and start-up to the first painted intro page against a bare Qt
# window, both on a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target veloran_bench veloran_startup_probe bare_qt_probe
cd build/release
./veloran_bench
runs=${RUNS:-5}
for i in $(seq "$runs"); do
  xvfb-run -a -s "-screen 0 1280x1024x24" ./bare_qt_probe
  xvfb-run -a -s "-screen 0 1280x1024x24" ./veloran_startup_probe
done
