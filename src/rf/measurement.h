// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/oneport.h"
#include "rf/swr.h"

#include <QString>

#include <complex>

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

// One analyser sweep of the antenna as built, and what it says.
struct Measurement
{
    QString label; // what the legend and the figures call it
    Origin origin;
    OnePort data;
    SwrSummary summary;           // against 50 ohms
    std::complex<double> zAtBest; // R + jX where the SWR is lowest
};

Measurement measurement(const QString &label, const Origin &origin, const OnePort &data);
// A file's sweep, called by its name.
Measurement measuredFile(const QString &path, const OnePort &data);

} // namespace rf
