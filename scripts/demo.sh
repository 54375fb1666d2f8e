#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
bin=build/bin
"$bin/olva_zep" --version

# A transfer file made, filled and read back with zep-dbf (Windows-1250 in the file).
demo=build/demo
mkdir -p "$demo"
"$bin/zep-dbf" create "$demo/KA007PAR" SIFRA000=N10 OPIS=C40 CENA=N12,2 DATUM=D POPRAVI=C1 BESEDILO=M
"$bin/zep-dbf" append "$demo/KA007PAR" SIFRA000=1 "OPIS=Čaša za čaj" CENA=12.5 DATUM=3.7.2023 POPRAVI='*' \
  "BESEDILO=Šopek žličk
in škarje"
"$bin/zep-dbf" append "$demo/KA007PAR" SIFRA000=2 "OPIS=ŽARNICA, ŠIVANKA, ČOPIČ" CENA=-3 DATUM=20240229
echo "Table file $demo/KA007PAR.DBF:"
"$bin/zep-dbf" struct "$demo/KA007PAR"
"$bin/zep-dbf" dump "$demo/KA007PAR"
