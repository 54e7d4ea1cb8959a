// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/swr.h"

#include <complex>
#include <optional>
#include <vector>

namespace rf {

// One frequency of a one-port: its complex value, a reflection coefficient
// or an impedance in ohms, as the one-port keeps them.
struct PortPoint
{
    double mhz;
    std::complex<double> value;

    friend bool operator==(const PortPoint &, const PortPoint &) = default;
};

// An antenna seen from its feed, whether the model computed it, a file
// holds it or an analyser swept it: a complex value at each frequency,
// rising, with the reference impedance of its reflection. What a builder
// reads off it (R + jX, the reflection, SWR and return loss against 50
// ohms, the transmitter's line, whatever the reference) are views of it.
// The values are kept as they came: reflection coefficients from an
// analyser, impedances from the model, so nothing is rounded on the way.
struct OnePort
{
    enum class Kind { Reflection, Impedance };

    double z0 = 50; // ohms, the reference of the reflection
    std::vector<PortPoint> points;
    Kind kind = Kind::Reflection;

    // The model's impedances, against 50 ohms.
    static OnePort ofImpedances(std::vector<PortPoint> points, double z0 = referenceOhms);

    std::size_t size() const { return points.size(); }
    double mhz(std::size_t i) const { return points[i].mhz; }
    // The reflection against z0, and the impedance, at point i.
    std::complex<double> gamma(std::size_t i) const;
    std::complex<double> z(std::size_t i) const;
    // Against 50 ohms, the transmitter's line: the reflection, the SWR and
    // the return loss in dB.
    std::complex<double> gamma50(std::size_t i) const;
    double swr(std::size_t i) const;
    double returnLossDb(std::size_t i) const;
    std::vector<SwrPoint> swr() const;
    SwrSummary summary() const { return summarize(swr()); }

    // Between the points, at a frequency inside the sweep: the value
    // interpolated as kept; the SWR between the SWR of the points.
    std::complex<double> gammaAt(double mhz) const;
    std::complex<double> zAt(double mhz) const;
    // The reflection against 50 ohms there.
    std::complex<double> gamma50At(double mhz) const;
    double swrAt(double mhz) const { return rf::swrAt(swr(), mhz); }

    std::complex<double> impedance(std::complex<double> gamma) const;
    std::complex<double> reflection(std::complex<double> z) const;

private:
    std::complex<double> valueAt(double mhz) const;
};

// The reflection coefficient against another reference impedance.
std::complex<double> renormalised(std::complex<double> gamma, double from, double to);

} // namespace rf
