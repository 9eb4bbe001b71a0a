#!/usr/bin/env bash
# Installs the packages, configures and builds everything (ccache keeps rebuilds short).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
