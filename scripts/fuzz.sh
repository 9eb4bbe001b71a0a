#!/usr/bin/env bash
# Fuzzes every target for SECONDS seconds each (default 60) with libFuzzer under
# the address and undefined-behaviour sanitizers. New inputs go to build/fuzz/corpus/;
# a crash leaves its input in build/fuzz/findings/ and ends the run with an error:
# copy it to tests/fuzz/corpus/TARGET/ once fixed, so CTest replays it from then on.
# `scripts/fuzz.sh --smoke` runs a fixed number of inputs from a fixed seed and the
# seeds alone, so the same tree gives the same run on every machine.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--smoke" ]; then
  limit=(-runs=3000 -seed=1)
  amount="3000 Eingaben"
  corpus=build/fuzz/smoke
  rm -rf "$corpus"
else
  limit=(-max_total_time="${1:-60}")
  amount="${1:-60} s"
  corpus=build/fuzz/corpus
fi
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
targets=(docx_fill docx_insert ini project script)
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
status=0
for target in "${targets[@]}"; do
  work="$corpus/$target"
  findings="build/fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  echo "== $target: $amount"
  # The seeds stay untouched; libFuzzer writes what it finds into the first folder.
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "build/fuzz/bin/fuzz_$target" \
      "$work" "tests/fuzz/corpus/$target" "${limit[@]}" -rss_limit_mb=2048 -timeout=20 \
      -artifact_prefix="$findings/" -print_final_stats=1; then
    echo "== $target: Befund in $findings"
    status=1
  fi
done
exit $status
