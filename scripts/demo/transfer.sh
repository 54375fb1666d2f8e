#!/usr/bin/env bash
# The demo transfer, on the programs of a build directory (default: build): three general
# tables are prepared on the demo installation IZVOR and refreshed on CILJ by an
# unattended script of the program; then the same transfer runs again and finds nothing
# new. Called by scripts/demo.sh after the build.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
bin=$PWD/$build/bin

# Everything of the demo lives in <build>/demo: the databases, the settings file, the
# save directory with the structure and table files, and the log directory.
demo=$PWD/$build/demo
rm -rf "$demo"
mkdir -p "$demo/zep" "$demo/log"
export ZEP_BAZE="$demo/baze"
export ZEP_INI="$demo/MONITOR.INI"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$demo/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

echo
echo "== Demo installations IZVOR (source) and CILJ (target)"
"$bin/zep-db" demo
# KA123ABC, the demo's notices: a general table with a DATE and a CLOB column.
for alias in IZVOR CILJ; do
  "$bin/zep-db" sql "$alias" ZAMO ZAMO scripts/demo/ka123abc_shema.sql >/dev/null
done
"$bin/zep-db" sql IZVOR ZAMO ZAMO scripts/demo/ka123abc_izvor.sql >/dev/null
"$bin/zep-db" sql CILJ ZAMO ZAMO scripts/demo/ka123abc_cilj.sql >/dev/null

# The structure files and the empty table files they describe, as the structure editor
# saves them:
#   KR031ORG departments: key CODE_031, a new SIFRA031 from zamo.getSequence, a DATE;
#   KA116PAL pallets: SIFRA031 translated through the departments' codes, new numbers
#            by MAX(SIFRA116)+1;
#   KA123ABC notices: a DATE, a CLOB in a memo field, a translated SIFRA031, new numbers
#            from the sequence SEQ_KA123ABC.
cp scripts/demo/KR031ORG.str scripts/demo/KA116PAL.str scripts/demo/KA123ABC.str "$demo/zep/"
"$bin/zep-dbf" create "$demo/zep/KR031ORG" POPRAVI=C1 SIFRA031=C10 CODE_031=C10 DESC_031=C60 \
  KRAJ_031=C40 DATOD031=C19 LEZIS031=C5 ODSTO031=C7 STAT_031=C1
"$bin/zep-dbf" create "$demo/zep/KA116PAL" POPRAVI=C1 CODE_116=C10 DESC_116=C60 SERV_116=C5 \
  STAT_116=C1 SIFRA031=C10
"$bin/zep-dbf" create "$demo/zep/KA123ABC" POPRAVI=C1 CODE_123=C10 NASLO123=C60 DATUM123=C19 \
  BESED123=M SIFRA031=C10 STAT_123=C1

cat > "$demo/MONITOR.INI" <<EOF
[ZEP]
CURR_USER=ZAMO
CURR_SERVER=IZVOR
CURR_SAVE_DIR=$demo/zep/
CURR_DIR_LOG=$demo/log/
CURR_SAMO_PREVERJANJE=N
CURR_REPLIKACIJA=N
EOF

# The unattended script: prepare on the source, refresh on the target (departments
# first, so that the pallets and notices find every department's code there). Its first
# line must be the CONNECT that the program logs on with at start.
printf '%s\r\n' \
  "CONNECT ZAMO ZAMO IZVOR" \
  "# Demo: splošne tabele z izvora na cilj" \
  "PREPARE KR031ORG,KA116PAL,KA123ABC" \
  "CONNECT ZAMO ZAMO CILJ" \
  "REFRESH KR031ORG,KA116PAL,KA123ABC" > "$demo/prenos.txt"

show_run() {
  echo "-- log file $demo/log/OLVA_SYS.LOG (new lines):"
  tail -n 3 "$demo/log/OLVA_SYS.LOG" | iconv -f WINDOWS-1250 -t UTF-8 | tr -d '\r'
  for t in KR031ORG KA116PAL KA123ABC; do
    echo "-- result file $demo/zep/rezultati/$t.rez:"
    iconv -f WINDOWS-1250 -t UTF-8 "$demo/zep/rezultati/$t.rez" | tr -d '\r'
  done
}

echo
echo "== First transfer: olva_zep @prenos.txt"
(cd "$demo" && "$bin/olva_zep" @prenos.txt 2> >(grep -v 'propagateSizeHints' >&2))
show_run
echo "-- prepared table file KA123ABC.DBF (line breaks of the memo text shown as \\n):"
"$bin/zep-dbf" dump "$demo/zep/KA123ABC"
echo "-- departments on CILJ after the refresh:"
"$bin/zep-db" sql CILJ ZAMO ZAMO <<'EOF'
select SIFRA031, CODE_031, DESC_031, DATOD031, LEZIS031, ODSTO031 from KR031ORG order by CODE_031;
select p.CODE_116, p.SIFRA116, o.CODE_031 from KA116PAL p, KR031ORG o where p.SIFRA031 = o.SIFRA031 order by p.CODE_116;
EOF

echo
echo "== Second transfer: the same script finds nothing new"
(cd "$demo" && "$bin/olva_zep" @prenos.txt 2> >(grep -v 'propagateSizeHints' >&2))
show_run
