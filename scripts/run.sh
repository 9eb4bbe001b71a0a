#!/usr/bin/env bash
# Installs, builds and starts the program. Without a display it starts offscreen,
# saves a screenshot of the main window and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
program=build/default/bin/sepiro4040
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi
shot="$PWD/build/main-window.png"
"$program" --screenshot TForm1 "$shot"
echo "Kein Bildschirm vorhanden: das Hauptfenster wurde als Bild gespeichert: $shot"
