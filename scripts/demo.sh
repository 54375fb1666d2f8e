#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bin=build/bin
"$bin/olva_zep" --version
