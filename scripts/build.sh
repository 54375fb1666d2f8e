#!/usr/bin/env bash
# Configures and builds into build/ (the tests included).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEP_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
