#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tolvera developers
# SPDX-License-Identifier: MIT
# Draws the window's pictures that the tests compare it with, after a
# deliberate change to what it shows, into tests/data/. Look at each before
# committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake --preset dev >/dev/null
cmake --build --preset dev --target test_mainwindow test_cutsheet test_smithchart >/dev/null
# The main window, each type's diagram, the SWR plot and the Smith chart.
for test in "test_mainwindow looksAsItShould" "test_cutsheet diagramsAsDrawn" "test_cutsheet cutSheet" "test_smithchart"; do
    # shellcheck disable=SC2086 # the program and its test function
    TOLVERA_UPDATE_PICTURES=1 QT_QPA_PLATFORM=offscreen build/tests/$test | grep -E 'SKIP|FAIL' || true
done
ls -l tests/data/*.png
