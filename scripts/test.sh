#!/usr/bin/env bash
# Installs, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --preset default -j"$(nproc)"
# The Debian package: built, checked, installed, used as a normal user and removed (as root only).
bash scripts/test-package.sh
