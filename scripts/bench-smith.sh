#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
# The Smith chart redrawn with ten curves of 10,001 points, at display
# scale 1 and 2 (bench/smith.cpp); it should take under 16 ms.
#   scripts/bench-smith.sh [runs]      (default 50)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh bench
cmake --preset release -DTOLVERA_BENCH=ON >/dev/null
cmake --build --preset release --parallel "$(nproc)" --target smith >/dev/null
exec build-release/bench/smith "${1:-50}"
