#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan and runs every test once more,
# the fuzz corpora included; any report ends the run with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"
