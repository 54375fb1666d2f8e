#!/usr/bin/env bash
# Renders the program's dialogs, the main window with every page over the demo installations
# (a preparation and a refresh filled in, the DBF preview) and the structure editors to PNG
# files without a display:
#   tools/screenshot.sh [output folder]   (default: build/screenshots)
# Builds the renderer into build/ (or $ZEP_BUILD_DIR) when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${ZEP_BUILD_DIR:-build}"
out="${1:-$build/screenshots}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DZEP_TESTS=ON >/dev/null
fi
cmake --build "$build" -j2 --target zep_screenshots zep_editor_screenshots >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/zep_screenshots" "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/zep_editor_screenshots" "$out"
