// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/advice.h"

#include "rf/between.h"

#include <cmath>
#include <limits>

namespace antenna {

double Cut::operator[](char letter) const
{
    for (const auto &[l, v] : mm) {
        if (l == letter)
            return v;
    }
    return 0;
}

Cut cutFor(double measuredMhz, double targetMhz, const TrimFigure &trim)
{
    // Shorter elements resonate higher: a resonance below the target wants a cut.
    const double first = (targetMhz - measuredMhz) / trim.mhzPer10mm * 10;
    Cut cut;
    for (const auto &[letter, share] : trim.share)
        cut.mm.emplace_back(letter, letter == trim.letter ? first : first * share);
    return cut;
}

std::optional<std::complex<double>> TapFigure::at(double mhz) const
{
    if (ohmsPerMm.empty() || mhz < ohmsPerMm.front().mhz || mhz > ohmsPerMm.back().mhz)
        return std::nullopt;
    return rf::between(ohmsPerMm, mhz, [](const rf::PortPoint &a, const rf::PortPoint &b, double t) {
        return a.value + (b.value - a.value) * t;
    });
}

namespace {

// Below this the tap stays where it is: a builder does not move it for
// less, and a slope taken of the antenna before its last moves would send
// it off to match what is nearly matched already.
constexpr double tapWorthMoving = 1.2;

} // namespace

std::optional<Cut> cutAndTapFor(const rf::OnePort &measured, double targetMhz, const Sensitivity &sensitivity)
{
    const double mhzPerMm = sensitivity.trim.mhzPer10mm / 10; // for each mm off the trim figure's dimension
    if (measured.size() < 2 || !std::isfinite(mhzPerMm) || mhzPerMm == 0
        || measured.summary().best.swr <= tapWorthMoving)
        return std::nullopt;
    // Every point of the sweep, and three between each two, as the one the
    // cut brings to f: the tap's move that brings it nearest 50 ohms, and
    // how near.
    struct Choice
    {
        double mhz, up, swr;
    };
    std::optional<Choice> best;
    constexpr int between = 4;
    const double from = measured.mhz(0), to = measured.mhz(measured.size() - 1);
    const int steps = int(measured.size() - 1) * between;
    for (int i = 0; i <= steps; ++i) {
        const double f = from + (to - from) * i / steps;
        const auto perMm = sensitivity.tap.at(f);
        if (!perMm || std::norm(*perMm) == 0)
            continue;
        const auto z = measured.zAt(f);
        const std::complex<double> want = rf::referenceOhms - z;
        // The move along the tap's direction nearest what is wanted.
        const double up = (std::conj(*perMm) * want).real() / std::norm(*perMm);
        const auto moved = z + up * *perMm;
        const double g = std::abs((moved - rf::referenceOhms) / (moved + rf::referenceOhms));
        const double swr = g < 1 ? (1 + g) / (1 - g) : std::numeric_limits<double>::infinity();
        if (std::isfinite(up) && (!best || swr < best->swr))
            best = Choice{f, up, swr};
    }
    if (!best)
        return std::nullopt;
    // Shorter elements resonate higher: the chosen point moves up to f.
    const double first = (targetMhz - best->mhz) / mhzPerMm;
    Cut cut;
    for (const auto &[letter, share] : sensitivity.trim.share)
        cut.mm.emplace_back(letter, letter == sensitivity.trim.letter ? first : first * share);
    cut.mm.emplace_back(sensitivity.tap.letter, -best->up);
    cut.tap = sensitivity.tap.letter;
    return cut;
}

} // namespace antenna
