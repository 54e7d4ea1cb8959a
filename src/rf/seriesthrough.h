// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/oneport.h"
#include "rf/touchstone.h"

#include <QString>

#include <complex>
#include <variant>
#include <vector>

namespace rf {

// The impedance of a part in series between the two ports of a fixture,
// from the S21 an analyser measures through it: the part between the
// ports' centre conductors, their grounds joined, both ports of reference
// z0. S21 = 2 z0 / (2 z0 + Z), so Z = 2 z0 (1 - S21) / S21.
std::complex<double> seriesImpedance(std::complex<double> s21, double z0);

// A part measured so: S21 at rising frequencies, none of them 0.
struct SeriesThrough
{
    double z0 = 50; // ohms, of both ports
    std::vector<PortPoint> s21;

    bool covers(double mhz) const { return !s21.empty() && mhz >= s21.front().mhz && mhz <= s21.back().mhz; }
    // At a frequency it covers: S21 interpolated between the points around
    // it, linearly in its real and imaginary parts, and the impedance that
    // gives. (The impedance itself swings too fast near a resonance to be
    // interpolated.)
    std::complex<double> s21At(double mhz) const;
    std::complex<double> impedanceAt(double mhz) const { return seriesImpedance(s21At(mhz), z0); }

    friend bool operator==(const SeriesThrough &, const SeriesThrough &) = default;
};

// Why a file is no series measurement.
struct SeriesThroughError
{
    enum class Kind {
        Touchstone,       // no Touchstone file we can read: `touchstone` says why
        OnePort,          // an .s1p: no S21 in it
        ReferencesDiffer, // port 2's reference is not port 1's
        ZeroS21,          // nothing came through at `mhz`: an open fixture, not a part
    };
    Kind kind;
    TouchstoneError touchstone{TouchstoneError::Kind::NoData, 0, {}};
    double mhz = 0;
};

// The S21 of a two-port Touchstone file, as a series measurement.
std::variant<SeriesThrough, SeriesThroughError> seriesThrough(const TouchstoneFile &file);
std::variant<SeriesThrough, SeriesThroughError> readSeriesThrough(const QString &fileName);

} // namespace rf
