#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
# The J's relatives against the J, as a user runs them: `tolvera --predict`
# of each at 145 MHz (or MHZ), in free space and where it stands (average
# ground, 10 m, 5 mm coax), the commands taken in turn in each round;
# medians of wall time and each one's ratio to the J's.
#   bench/types.sh TOLVERA [runs] [MHZ]      (default 9 runs, 145 MHz)
set -euo pipefail
bin=$1
runs=${2:-9}
mhz=${3:-145}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands=(
    "--predict $mhz"
    "--predict --antenna slimjim $mhz"
    "--predict --antenna slimjim --line ribbon300 $mhz"
    "--predict --antenna twinlead --line ribbon300 $mhz"
    "--predict --ground average --coax 5 $mhz"
    "--predict --antenna slimjim --ground average --coax 5 $mhz"
    "--predict --antenna twinlead --line ribbon300 --ground average --coax 5 $mhz"
)

# Milliseconds of one run of the command, its output thrown away.
timed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    local end=$EPOCHREALTIME
    awk -v a="${start/./}" -v b="${end/./}" 'BEGIN { print (b - a) / 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for ((i = 0; i < runs; i++)); do
    for c in "${!commands[@]}"; do
        read -r -a argv <<<"${commands[$c]}"
        timed "$bin" "${argv[@]}" >>"$work/$c"
    done
done
for c in "${!commands[@]}"; do
    m=$(median <"$work/$c")
    # Each against the J where it stands as the J does: free space or installed.
    base=$(median <"$work/$((c < 4 ? 0 : 4))")
    printf '%-78s %8.0f ms %6.2fx\n' "tolvera ${commands[$c]}" "$m" "$(awk -v a="$m" -v b="$base" 'BEGIN { print a / b }')"
done
