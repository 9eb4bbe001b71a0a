#!/usr/bin/env bash
# Builds the Debian package from a release build: build/release/sepiro4040_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
(cd build/release && cpack -G DEB >/dev/null)
ls build/release/sepiro4040_*_amd64.deb
