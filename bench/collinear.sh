#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
# The collinear J's prediction against the J's, as a user runs them:
# `tolvera --predict --antenna collinear 145` against `tolvera --predict
# 145`, alternately in one run; medians of wall time.
#   bench/collinear.sh TOLVERA [runs] [MHz]      (default 20, 145)
set -euo pipefail
bin=$1
runs=${2:-20}
mhz=${3:-145}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Milliseconds of one run of the command, its output thrown away.
timed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    awk -v a="${start/./}" -v b="${end/./}" 'BEGIN { print (b - a) / 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/j" >"$work/collinear"
for ((i = 0; i < runs; i++)); do
    timed "$bin" --predict "$mhz" >>"$work/j"
    timed "$bin" --predict --antenna collinear "$mhz" >>"$work/collinear"
done
j=$(median <"$work/j")
collinear=$(median <"$work/collinear")
printf 'tolvera --predict %s                       %7.1f ms\n' "$mhz" "$j"
printf 'tolvera --predict --antenna collinear %s   %7.1f ms\n' "$mhz" "$collinear"
printf 'collinear / j                               %7.2fx\n' "$(awk -v a="$collinear" -v b="$j" 'BEGIN { print a / b }')"
