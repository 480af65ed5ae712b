#!/usr/bin/env bash
# Two or more builds of frame_bench side by side: the CPU time of the
# benchmarks FILTER names, each build run in turn on one core, round after
# round, so that a change of the machine's speed falls on all of them
# alike. Prints each benchmark's median over the rounds for every build
# and, for each build after the first, its ratio to the first taken round
# by round, and the median of those ratios.
#   bench/compare_frames.sh ROUNDS FILTER FRAME_BENCH FRAME_BENCH...
set -euo pipefail
rounds=$1 filter=$2
shift 2
(($# >= 2)) || { echo "usage: bench/compare_frames.sh ROUNDS FILTER FRAME_BENCH FRAME_BENCH..." >&2; exit 2; }
cpu=$(($(nproc) - 1))
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for r in $(seq "$rounds"); do
    i=0
    for b in "$@"; do
        taskset -c "$cpu" "$b" --benchmark_filter="$filter" --benchmark_min_time=0.2 --benchmark_format=csv \
            2>/dev/null | grep '^"' | sed "s/^/$i,$r,/" >>"$dir/all.csv"
        i=$((i + 1))
    done
done
# Fields: build, round, "name", iterations, real_time, cpu_time, time_unit.
awk -F, -v builds=$# -v rounds="$rounds" '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return a[int((n + 1) / 2)]
    }
    {
        name = $3; gsub(/"/, "", name)
        scale = $7 ~ /ns/ ? 1e-6 : $7 ~ /us/ ? 1e-3 : 1
        if (!(name in seen)) { seen[name] = 1; order[++count] = name }
        ms[name, $1, $2] = $6 * scale
    }
    END {
        for (k = 1; k <= count; k++) {
            name = order[k]; line = sprintf("%-46s", name)
            for (b = 0; b < builds; b++) {
                for (r = 1; r <= rounds; r++) v[r] = ms[name, b, r]
                line = line sprintf(" %8.3f", median(v, rounds))
            }
            line = line "  ratio"
            for (b = 1; b < builds; b++) {
                for (r = 1; r <= rounds; r++) v[r] = ms[name, b, r] / ms[name, 0, r]
                line = line sprintf(" %6.3f", median(v, rounds))
            }
            print line
        }
    }' "$dir/all.csv"
