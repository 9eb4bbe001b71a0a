#!/usr/bin/env bash
# Fuzzes every target for SECONDS seconds each (default 60) with libFuzzer under
# the address and undefined-behaviour sanitizers. New inputs go to build/fuzz/corpus/;
# a crash leaves its input in build/fuzz/findings/ and ends the run with an error:
# copy it to tests/fuzz/corpus/TARGET/ once fixed, so CTest replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
targets=(docx_fill docx_insert ini project script)
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
status=0
for target in "${targets[@]}"; do
  work="build/fuzz/corpus/$target"
  findings="build/fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  echo "== $target: $seconds s"
  # The seeds stay untouched; libFuzzer writes what it finds into the first folder.
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "build/fuzz/bin/fuzz_$target" \
      "$work" "tests/fuzz/corpus/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 \
      -artifact_prefix="$findings/" -print_final_stats=1; then
    echo "== $target: Befund in $findings"
    status=1
  fi
done
exit $status
