// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "options.h"

#include "antenna/prediction.h"
#include "calc/calculation.h"

#include <QString>

#include <variant>

// The antenna the window calculates for a frequency as typed (of the
// options' type, conductor and installation), simulated where it stands,
// with what was calculated; or what the window or the model says against
// it, on one line, naming the option it concerns.
struct Predicted
{
    calc::Calculated calculated;
    antenna::Prediction prediction;
};
std::variant<Predicted, QString> predictionFor(const QString &frequency, const Options &options,
                                               const antenna::Solver &solver);

// tolvera --predict [--antenna TYPE] [--tube MM] [installation] [--json]
// FREQUENCY...: for each frequency, the antenna as calculated (or built)
// simulated where it stands and its lengths for the tube, a readable block
// each or one JSON array. A frequency that cannot be predicted gets one
// line on standard error and the others still print. Returns the exit
// status: 1 when anything was refused or failed.
int printPredictions(const Options &options, const antenna::Solver &solver);
