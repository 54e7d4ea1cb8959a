#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
# A live sweep of 10,001 points corrected by its calibration and with 15 m
# of RG-58 taken out (bench/correction.cpp); each should take under 5 ms.
#   scripts/bench-correction.sh [runs]      (default 200)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh bench
cmake --preset release -DTOLVERA_BENCH=ON >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target correction >/dev/null
exec build-release/bench/correction "${1:-200}"
