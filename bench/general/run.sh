#!/usr/bin/env bash
# Runs the general-table benchmarks and prints each ratio against its goal.
#   bench/general/run.sh [BUILD_DIR] [WORK_DIR]
# BUILD_DIR must be configured with -DZEP_BENCH=ON (default: build-bench, configured and
# built here when missing). WORK_DIR holds the databases and files (default: a folder in
# /dev/shm when it exists, so that both sides run on the same memory-backed files and a
# commit costs the same small amount for each; on a disk every commit waits for its
# sync, and both sides then measure mostly the disk).
# Sizes: ROWS (default 1000000) and SMALL (default 100000) from the environment; REPEAT
# (default 3): how many times each side of a comparison runs, taking turns, the best time
# of each counting.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-bench}
if [ -d /dev/shm ]; then work=${2:-/dev/shm/zep-bench-general}; else work=${2:-$build/bench-general}; fi
rows=${ROWS:-1000000}
small=${SMALL:-100000}
if [ ! -x "$build/bin/bench_general" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEP_BENCH=ON -DZEP_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target bench_general >/dev/null
fi
bin=$build/bin/bench_general
for tool in ogr2ogr sqlite3 sqldiff; do
  command -v "$tool" >/dev/null || { echo "missing $tool (gdal-bin, sqlite3, sqlite3-tools)" >&2; exit 1; }
done

results=$(mktemp)
trap 'rm -f "$results"; rm -rf "$work"' EXIT
run() {  # prefix, command...
  local prefix=$1; shift
  "$@" | tee >(grep -v '^RESULT' >&2) | awk -v p="$prefix" '$1 == "RESULT" { print p $2, $3 }' >>"$results"
}
echo "== $rows rows" >&2
run big_ "$bin" run "$work/big" "$rows"
echo "== $small rows" >&2
run small_ "$bin" run "$work/small" "$small"
echo "== translated columns, $small and $rows records, 4 referenced files of $small records" >&2
run tsmall_ "$bin" translate "$work/tsmall" "$small" "$small"
run tbig_ "$bin" translate "$work/tbig" "$rows" "$small"

awk '
  { v[$1] = $2 }
  function ratio(name, a, b, goal, cmp) {
    r = (v[b] > 0) ? v[a] / v[b] : 0
    printf "%-62s %8.2f   goal %s %s\n", name, r, cmp, goal
  }
  END {
    print ""
    print "Ratios (CPU seconds of the work; wall-clock ratios are in the lines above):"
    ratio("preparation / ogr2ogr to a Windows-1250 DBF", "big_prep_cpu", "big_ogr_cpu", "0.5", "<=")
    ratio("preparation / sqlite3 shell selecting to CSV (the floor)", "big_prep_cpu", "big_csv_cpu", "-", "")
    ratio("refresh into empty target / sqlite3 inserts, commit each", "big_empty_cpu", "big_shell_cpu", "1.0", "<=")
    ratio("refresh into identical target / sqldiff", "big_same_cpu", "big_sqldiff_cpu", "3", "<=")
    ratio("translated refresh: big / small (10x the records)", "tbig_translate_cpu", "tsmall_translate_cpu", "12", "<=")
    ratio("peak memory of the preparation: big / small", "big_prep_peak_kb", "small_prep_peak_kb", "1.2", "<=")
    ratio("peak memory of the refresh (empty target): big / small", "big_empty_peak_kb", "small_empty_peak_kb", "1.2", "<=")
    ratio("peak memory of the refresh (identical target): big / small", "big_same_peak_kb", "small_same_peak_kb", "1.2", "<=")
    print ""
    print "Wall-clock ratios:"
    ratio("preparation / ogr2ogr", "big_prep_wall", "big_ogr_wall", "0.5", "<=")
    ratio("refresh into empty target / sqlite3 inserts", "big_empty_wall", "big_shell_wall", "1.0", "<=")
    ratio("refresh into identical target / sqldiff", "big_same_wall", "big_sqldiff_wall", "3", "<=")
    ratio("translated refresh: big / small", "tbig_translate_wall", "tsmall_translate_wall", "12", "<=")
  }' "$results"
