// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/oneport.h"

#include <complex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace antenna {

// Millimetres of some of an antenna's dimensions, each by its letter, in
// the type's order: what is cut off them (negative: added), the feed tap
// last if it moved.
struct Cut
{
    std::vector<std::pair<char, double>> mm;
    // The feed tap's letter where it is among them (its millimetres cut
    // off: negative, it moves up), else 0.
    char tap = 0;

    // The millimetres of this dimension; 0 where it is not cut.
    double operator[](char letter) const;

    friend bool operator==(const Cut &, const Cut &) = default;
};

// How far the resonance moves up for 10 mm cut off one dimension (the
// type's first resonant one), the others cut in proportion, as the
// correction scales them: `share` holds each cut dimension's millimetres
// for one off `letter` (`letter`'s own is 1).
struct TrimFigure
{
    char letter = 'A';
    double mhzPer10mm = 0;
    std::vector<std::pair<char, double>> share;

    friend bool operator==(const TrimFigure &, const TrimFigure &) = default;
};

// What to cut to move the resonance from `measuredMhz` to `targetMhz`.
Cut cutFor(double measuredMhz, double targetMhz, const TrimFigure &trim);

// How a move of the feed tap (the type's match dimension, the J's C)
// changes the impedance at the feed: at each frequency, ohms for each
// millimetre it moves up.
struct TapFigure
{
    char letter = 'C';
    std::vector<rf::PortPoint> ohmsPerMm;

    // Between the frequencies, straight; none outside them.
    std::optional<std::complex<double>> at(double mhz) const;
};

// How the antenna answers a cut and a tap move.
struct Sensitivity
{
    TrimFigure trim;
    TapFigure tap;
};

// The cut and the tap move that together bring the measured impedance at
// `targetMhz` as near 50 ohms as they can: a cut slides the measured curve
// along in frequency by the trim figure, so the point of it that will sit
// at f is chosen, and the tap moves the impedance there. The tap's letter
// in the cut, its millimetres cut off (negative: the tap moves up). None
// where no point of the sweep can be brought there, or where the sweep's
// lowest SWR is 1.2 or less: the tap then stays.
std::optional<Cut> cutAndTapFor(const rf::OnePort &measured, double targetMhz, const Sensitivity &sensitivity);

// Why no cut is advised for a sweep: no target frequency, no trim figure
// yet, a resonance the sweep did not measure (its lowest SWR at an edge:
// the resonance lies beyond, where no figure says how far), or raw ratios
// nobody calibrated (only as good as an uncalibrated bridge), or a feed tap
// that would have to leave the antenna (above the short element's top,
// below the bend): a measurement or lengths as built that are not what the
// model can reach.
enum class NoAdvice { NoTarget, NoTrimFigure, OutsideSweep, Uncalibrated, TapOutside };

// What to cut for a sweep, or why nothing can be said.
using Advice = std::variant<Cut, NoAdvice>;

} // namespace antenna
