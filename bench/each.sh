#!/bin/sh
# The front end as a shell filter, side by side with sed on the same job:
# LINES lines (1 Mi unless given) of 64 bytes, a text of 32 to 63 letters
# and the blanks after it, through
#   zetostr --each cad_RTrim_cadena -
#   sed 's/ *$//'
# in a release build (ZT_JOBS build jobs, default: the cores). Each time is the best of ZT_BENCH_REPETITIONS runs (3
# unless set); both outputs must be the same, and the goal is 3 times sed's
# time.
#   bench/each.sh [LINES]
set -eu
cd "$(dirname "$0")/.."
lines="${1:-1048576}"
repetitions="${ZT_BENCH_REPETITIONS:-3}"
dir=build/bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZT_BUILD_TESTS=OFF -DZT_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" --parallel "${ZT_JOBS:-$(nproc)}" --target zetostr_cmd >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; i++) {
    s = ""
    for (j = 0; j < 32 + i % 32; j++) s = s sprintf("%c", 97 + (i + j) % 26)
    while (length(s) < 64) s = s " "
    print s
  }
}' >"$work/in.txt"

# The best time in seconds of `$@`, reading in.txt and writing to $1.out.
best() {
  name=$1
  shift
  fastest=""
  i=0
  while [ "$i" -lt "$repetitions" ]; do
    start=$(date +%s%N)
    "$@" <"$work/in.txt" >"$work/$name.out"
    end=$(date +%s%N)
    t=$((end - start))
    if [ -z "$fastest" ] || [ "$t" -lt "$fastest" ]; then fastest=$t; fi
    i=$((i + 1))
  done
  echo "$fastest"
}

ours=$(best zetostr "$dir/bin/zetostr" --each cad_RTrim_cadena -)
peer=$(best sed sed 's/ *$//')
if ! cmp -s "$work/zetostr.out" "$work/sed.out"; then
  echo "each.sh: zetostr and sed give different outputs" >&2
  exit 1
fi
awk -v ours="$ours" -v peer="$peer" -v lines="$lines" 'BEGIN {
  ratio = ours / peer
  printf "| Case | Lines | zetostr --each (s) | sed (s) | Ratio | Goal | Verdict |\n"
  printf "|---|---:|---:|---:|---:|---:|---|\n"
  printf "| cad_RTrim_cadena against sed s/ *$// | %d | %.3f | %.3f | %.2f | 3.00 | %s |\n",
         lines, ours / 1e9, peer / 1e9, ratio, ratio <= 3 ? "at goal" : "SLOWER"
  exit ratio <= 3 ? 0 : 1
}'
