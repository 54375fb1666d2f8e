#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs the demo: three general tables are
# prepared on the demo installation IZVOR and refreshed on CILJ by an unattended script
# of the program, then the same transfer runs again and finds nothing new.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
"build/bin/olva_zep" --version
bash scripts/demo/transfer.sh build
