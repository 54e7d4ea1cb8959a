// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include "antenna/solver.h"
#include "rf/measurement.h"

// tolvera --measured FILE [--antenna TYPE] [--tube MM] [--json]
// [FREQUENCY]: an analyser's sweep read, its lowest SWR and where, its band
// where the SWR stays at or below 2, R + jX at its lowest SWR and, with a
// frequency, what to cut off the antenna to move the resonance there (by
// the prediction's trim figure). A file that cannot be read gets one line
// naming it and the line, on standard error. Returns the exit status.
int printMeasured(const Options &options, const antenna::Solver &solver);

// The same for a sweep however it was made.
int printMeasurement(const rf::Measurement &m, const Options &options, const antenna::Solver &solver);
