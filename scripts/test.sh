#!/usr/bin/env bash
# Builds the program and all tests, runs them, then runs them again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
# The Debian package, installed and started as a user would start it.
bash scripts/check_package.sh

if [ "${VELORAN_SKIP_SANITIZE:-0}" != 1 ]; then
  # Leak checks stay off: Qt and fontconfig keep some allocations to the end
  # of the process. The build runs the test binary too, to list its tests.
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize -j "$jobs"
  ctest --preset sanitize -j "$jobs"
fi
