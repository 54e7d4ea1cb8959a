// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "rf/oneport.h"

#include "rf/between.h"

#include <cmath>

namespace rf {

std::complex<double> renormalised(std::complex<double> gamma, double from, double to)
{
    // Z = from (1 + g) / (1 - g), and g' = (Z - to) / (Z + to), without
    // dividing by 1 - g: an open circuit (g = 1) stays one.
    if (from == to)
        return gamma;
    return ((from - to) + gamma * (from + to)) / ((from + to) + gamma * (from - to));
}

OnePort OnePort::ofImpedances(std::vector<PortPoint> points, double z0)
{
    return {z0, std::move(points), Kind::Impedance};
}

std::complex<double> OnePort::impedance(std::complex<double> gamma) const
{
    return z0 * (1.0 + gamma) / (1.0 - gamma);
}

std::complex<double> OnePort::reflection(std::complex<double> z) const { return (z - z0) / (z + z0); }

std::complex<double> OnePort::gamma(std::size_t i) const
{
    return kind == Kind::Reflection ? points[i].value : reflection(points[i].value);
}

std::complex<double> OnePort::z(std::size_t i) const
{
    return kind == Kind::Impedance ? points[i].value : impedance(points[i].value);
}

std::complex<double> OnePort::gamma50(std::size_t i) const
{
    if (kind == Kind::Impedance)
        return (points[i].value - referenceOhms) / (points[i].value + referenceOhms);
    return renormalised(points[i].value, z0, referenceOhms);
}

double OnePort::swr(std::size_t i) const { return swrOfReflection(std::abs(gamma50(i))); }

double OnePort::returnLossDb(std::size_t i) const { return -20 * std::log10(std::abs(gamma50(i))); }

std::vector<SwrPoint> OnePort::swr() const
{
    std::vector<SwrPoint> curve;
    curve.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        curve.push_back({points[i].mhz, swr(i)});
    return curve;
}

std::complex<double> OnePort::valueAt(double mhz) const
{
    return between(points, mhz, [](const PortPoint &a, const PortPoint &b, double t) {
        return a.value + t * (b.value - a.value);
    });
}

std::complex<double> OnePort::gammaAt(double mhz) const
{
    const auto v = valueAt(mhz);
    return kind == Kind::Reflection ? v : reflection(v);
}

std::complex<double> OnePort::zAt(double mhz) const
{
    const auto v = valueAt(mhz);
    return kind == Kind::Impedance ? v : impedance(v);
}

std::complex<double> OnePort::gamma50At(double mhz) const
{
    const auto v = valueAt(mhz);
    if (kind == Kind::Impedance)
        return (v - referenceOhms) / (v + referenceOhms);
    return renormalised(v, z0, referenceOhms);
}

} // namespace rf
