#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/), runs every one of them and prints the
# comparisons: one `NAME ratio=R goal=G` line each, R >= G meets the goal.
# (Named bench.sh because bench/ holds the benchmark programs.)
set -euo pipefail
cd "$(dirname "$0")"

# nginx and PostgreSQL: the server's lines run instances behind the proxy on a cluster of their own.
scripts/install-deps libbenchmark-dev libopencv-dev libjpeg-turbo-progs libjpeg-dev libmypaint-dev nginx postgresql

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUELLIX_BENCH=ON -DQUELLIX_TESTS=OFF >/dev/null

programs=()
for src in bench/bench_*.cpp; do
  programs+=("$(basename "${src%.cpp}")")
done
# ./bench.sh bench_floodfill ... runs only those programs (and not the server's).
if [ $# -gt 0 ]; then
  programs=("$@")
fi
server=""
if [ $# -eq 0 ] && ninja -C build-bench -t query bench_server >/dev/null 2>&1; then
  server=bench_server
fi
ninja -C build-bench "${programs[@]}" ${server:+"$server"}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for p in "${programs[@]}"; do
  echo "== $p"
  # The comparison lines go to the table below only, so each is printed once.
  # A program that fails counts as a goal missed: its lines would otherwise just be absent.
  { "build-bench/bench/$p" --benchmark_color=false || echo "${p}_exit_$? ratio=missing goal=1.00"; } |
    tee -a "$results" | grep -vE '^[A-Za-z0-9_]+ ratio=' || true
done
if [ -n "$server" ]; then
  echo "== bench_server (requests per second)"
  server_bin=$(find build-bench -type f -name bench_server -perm -u+x | head -n1)
  { "$server_bin" --benchmark_color=false || echo "bench_server_exit_$? ratio=missing goal=1.00"; } | tee -a "$results"
fi

echo
echo "Comparisons (R = reference time / our time, or allowed bytes / our bytes; R >= goal meets it):"
printf '%-28s %8s %6s  %s\n' NAME RATIO GOAL MET
met_count=0
total=0
while read -r name r g; do
  r=${r#ratio=}; g=${g#goal=}
  met=$(awk -v r="$r" -v g="$g" 'BEGIN { print (r != "missing" && r + 0 >= g + 0) ? "yes" : "NO" }')
  printf '%-28s %8s %6s  %s\n' "$name" "$r" "$g" "$met"
  total=$((total + 1))
  if [ "$met" = yes ]; then met_count=$((met_count + 1)); fi
done < <(grep -E '^[A-Za-z0-9_]+ ratio=' "$results")
echo
echo "$met_count/$total goals met"
