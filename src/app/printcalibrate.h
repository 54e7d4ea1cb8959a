// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

// tolvera --calibrate PORT short|open|load [--points N] [--range LOW,HIGH |
// FREQUENCY]: one standard, connected where the antenna will be, swept raw
// over the range the sweeps to come will cover (0.95 to 1.05 times the
// frequency, or the range given) and kept; once the three are in, the
// calibration is made and kept for that analyser and sweep, which
// --sweep then corrects with. Says what is still wanted, or that it is
// done. An analyser that calibrates itself needs none. Returns the exit status.
int printCalibration(const Options &options);
