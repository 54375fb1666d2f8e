#!/usr/bin/env bash
# Installs what building and testing OLVA ZEP needs on Debian 12 (only what is missing).
set -euo pipefail
packages=(build-essential cmake g++ qt6-base-dev libgl-dev libsqlite3-dev sqlite3
          sqlite3-tools libgtest-dev libgmock-dev googletest libbenchmark-dev shapelib
          fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
