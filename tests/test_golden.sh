#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
# What the program prints for a J (and its relatives), to the last digit: predictions in free
# space and where it stands, an analyser's files, and a live sweep of a
# simulated analyser, each compared with what it printed when the file in
# tests/data/golden was written. A change to the code that moves one figure
# fails here; a change meant to move it rewrites the files (--update) and
# says why in its commit.
#   tests/test_golden.sh TOLVERA [--update]
set -euo pipefail
bin=$(realpath "$1")
update=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
data=$here/data
golden=$data/golden
work=$(mktemp -d)
trap 'kill "${simulator_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# No calibration of the user's: a V2's ratios are raw here.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL= LC_MESSAGES= XDG_DATA_HOME="$work/data" "$@"; }

failed=0
# produce NAME LANG ARGS...: the command's standard output and status in $work/NAME.
produce() {
    local name=$1 lang=$2
    shift 2
    local status=0
    run LANG="$lang" "$bin" "$@" >"$work/$name" 2>"$work/$name.err" || status=$?
    # what it warns of, too: after what it printed, each line marked
    sed 's/^/stderr: /' "$work/$name.err" >>"$work/$name"
    echo "exit $status" >>"$work/$name"
    # where the checkout lies differs from machine to machine
    sed -i "s|$data/|DATA/|g" "$work/$name"
}
# compare NAME: $work/NAME against golden/NAME (or written there with --update).
compare() {
    if [ "$update" = --update ]; then
        cp "$work/$1" "$golden/$1"
    elif ! cmp -s "$work/$1" "$golden/$1"; then
        echo "FAIL: $1 prints otherwise:"
        diff "$golden/$1" "$work/$1" | head -20
        failed=1
    fi
}
check() {
    produce "$@"
    compare "$1"
}
mkdir -p "$golden"

check predict-145-8mm.json C --predict --json --tube 8 145
check predict-435-6mm.txt C --predict --tube 6 435
check predict-50-zh.txt zh_CN.UTF-8 --predict --tube 20 50
check predict-145-mast-coax-choke.json C --predict --json --ground average --height 10 --mast 30 --coax 5 \
    --choke 1000 --choke-at 2 145
check predict-145-as-built.txt zh_CN.UTF-8 --predict --as-built 1470,491.88,48.35,46.25 --ground good --height 3 \
    --coax 5 145
check predict-145-mast-free.txt C --predict --mast 25 --height 4 145
# The J's relatives: a twin-lead J of ribbon, and a Slim Jim of window line where it stands, in Chinese.
check predict-145-twinlead.txt C --predict --antenna twinlead --line ribbon300 145
check predict-145-slimjim-zh.txt zh_CN.UTF-8 --predict --antenna slimjim --line window450 --ground average \
    --height 10 --coax 5 145
check measured-ri.json C --measured "$data/gamma-ri-mhz.s1p" --json 145
check measured-two-port.txt zh_CN.UTF-8 --measured "$data/gamma-two-port.s2p" 145
check measured-db-no-target.txt C --measured "$data/gamma-db-hz.s1p"
# The coax between analyser and antenna taken out: a length of it that is not whole metres.
check measured-through-rg58.txt C --measured "$data/gamma-ri-mhz.s1p" --through rg58:15.2 145

# A live sweep: the text shell serving a J that resonates at 146.2 MHz.
sweep() { # NAME LANG PROTOCOL MODEL ARGS...
    local name=$1 lang=$2 protocol=$3 model=$4
    shift 4
    coproc simulator { exec /usr/bin/python3 "$here/nanovna_sim.py" --protocol "$protocol" --model "$model" \
                            --resonance 146.2; }
    simulator_pid=$simulator_PID
    local port
    read -r port <&"${simulator[0]}"
    produce "$name" "$lang" --sweep "$port" "$@"
    kill "$simulator_pid" 2>/dev/null || true
    wait "$simulator_pid" 2>/dev/null || true
    # the port's name differs from run to run: the file says PORT
    sed -i "s|$port|PORT|g" "$work/$name"
    compare "$name"
}
sweep sweep-h.json C text h --json 145
sweep sweep-v2.txt C v2 v2 --points 51 145

[ $failed = 0 ] || exit 1
echo "PASS: predictions, files and sweeps print as they did, to the last digit"
