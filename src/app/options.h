// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/problem.h"
#include "rf/calibration.h"
#include "rf/line.h"
#include "state/document.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for, each option read once into what it
// means; or what is wrong with it, in one line.
struct Options
{
    enum class Job { Window, Version, Help, Results, Predict, Measured, Sweep, Calibrate, Usage };
    Job job = Job::Window;
    QStringList frequencies;
    bool json = false;
    // The antenna, its conductor, the lengths built and where it stands.
    state::Inputs inputs;
    std::optional<QString> measured; // the file
    std::optional<QString> port;     // to sweep
    std::optional<int> points;
    std::optional<QString> save;
    // --predict: the curve as Touchstone (the corrected one beside it) and
    // the model as a NEC-2 deck, to hand on.
    std::optional<QString> saveS1p, deck;
    // What lies between the analyser and the antenna, to take out.
    std::optional<rf::Line> through;
    // --calibrate: the standard connected, and the sweep's range in MHz.
    std::optional<rf::Standard> standard;
    std::optional<std::pair<double, double>> range;

    // For Usage: what is wrong, said already, and whether the usage follows.
    QString wrong;
    bool showUsage = false;

    // The option a problem of the model concerns, as typed ("--height 50"),
    // where the user typed one.
    std::optional<QString> typedFor(antenna::Problem::Input input) const;

    // The options as typed, for the messages that name them.
    std::optional<QString> asBuilt, height, mast, coax, choke, chokeAt, line;
};

// The arguments, without the program's name.
Options readOptions(const QStringList &arguments);

// The names of the grounds on the command line: free, perfect, average, poor, good, sea.
QString groundOption(antenna::GroundKind kind);
