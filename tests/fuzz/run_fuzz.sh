#!/bin/bash
# Runs every fuzz target of a build folder in turn with the given libFuzzer
# flags, each with its corpus in <build>/corpus/<target> when --corpus is given,
# and prints a table at the end: inputs run, inputs per second of wall time and
# per second of CPU time (the machine may be shared), coverage, and the outcome.
# A target that fails (a finding) does not stop the others; the exit status is
# 1 when any failed.
#
#   tests/fuzz/run_fuzz.sh [--corpus] <build folder> <libFuzzer flags...>
set -u
corpus=0
if [ "${1:-}" = "--corpus" ]; then corpus=1; shift; fi
build=$1
shift
logs=$build/fuzz-logs
mkdir -p "$logs"
table=()
failed=""
rate() { awk -v n="$1" -v s="$2" 'BEGIN { if (n != "" && s > 0) printf "%d", n / s; else printf "-" }'; }
for f in $(find "$build/tests/fuzz" -type f -executable -name '*_fuzz' | sort); do
    name=$(basename "$f")
    bin=$(realpath "$f")
    log=$(realpath "$logs")/$name.log
    args=()
    if [ $corpus = 1 ]; then mkdir -p "$build/corpus/$name"; args+=("$(realpath "$build/corpus/$name")"); fi
    echo "== $f"
    start=$(date +%s%N)
    # A finding is written into the current directory: the logs folder.
    (cd "$logs" && TIMEFORMAT="cpu %U %S" && time "$bin" "${args[@]}" "$@" -print_final_stats=1) > "$log" 2>&1
    status=$?
    wall=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { print (b - a) / 1e9 }')
    grep -E '^(Done|stat::|INFO: Running with|==[0-9]+==|SUMMARY)' "$log" | head -n 12
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cpu=$(awk '/^cpu / { print $2 + $3 }' "$log" | tail -n 1)
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
    outcome=ok
    if [ $status != 0 ]; then outcome="FAILED (status $status, see $log)"; failed="$failed $name"; fi
    table+=("$(printf '%-12s %10s %9s %9s  %-20s %s' "$name" "${runs:--}" "$(rate "${runs:-}" "$wall")" \
        "$(rate "${runs:-}" "${cpu:-0}")" "${cov:--}" "$outcome")")
done
echo
printf '%-12s %10s %9s %9s  %-20s %s\n' target inputs "inputs/s" "per CPU s" coverage outcome
printf '%s\n' "${table[@]}"
if [ -n "$failed" ]; then
    echo "fuzz: failed:$failed"
    exit 1
fi
