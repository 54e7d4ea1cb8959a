// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/line.h"
#include "rf/oneport.h"
#include "rf/swr.h"

#include <QString>

#include <complex>
#include <optional>

namespace rf {

// Where a measurement came from: a file, or an analyser swept live.
struct Origin
{
    enum class Kind { File, Device };
    Kind kind = Kind::File;
    QString where;   // the file's path as the user named it, or the port
    QString model;   // the analyser, as it names itself, for a device
    QString version; // and its firmware
};

// Who calibrated a sweep: the analyser itself (a NanoVNA; a file, from
// whichever program wrote it), this program from short, open and load, or
// nobody (a V2's raw ratios, read with care).
enum class Calibrated { ByAnalyser, ByProgram, No };

// One analyser sweep of the antenna as built, and what it says at the
// antenna's feed: the line between analyser and antenna, where there is
// one, taken out of what was measured at the analyser.
struct Measurement
{
    QString label; // what the legend and the figures call it
    Origin origin;
    OnePort data;                 // at the feed
    SwrSummary summary;           // against 50 ohms, at the feed
    std::complex<double> zAtBest; // R + jX where the SWR is lowest
    Calibrated calibrated = Calibrated::ByAnalyser;
    OnePort measured;             // at the analyser, as it came
    std::optional<Line> through;  // what was taken out

    // The same sweep with another line taken out (or none).
    Measurement takenThrough(const std::optional<Line> &line) const;
};

Measurement measurement(const QString &label, const Origin &origin, const OnePort &measured,
                        const std::optional<Line> &through = std::nullopt,
                        Calibrated calibrated = Calibrated::ByAnalyser);
// A file's sweep, called by its name.
Measurement measuredFile(const QString &path, const OnePort &data, const std::optional<Line> &through = std::nullopt);

} // namespace rf
