// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>
#include <variant>
#include <vector>

namespace antenna {

// Millimetres of some of an antenna's dimensions, each by its letter, in
// the type's order: what is cut off them (negative: added).
struct Cut
{
    std::vector<std::pair<char, double>> mm;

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

// Why no cut is advised for a sweep: no target frequency, no trim figure
// yet, a resonance the sweep did not measure (its lowest SWR at an edge:
// the resonance lies beyond, where no figure says how far), or raw ratios
// nobody calibrated (only as good as an uncalibrated bridge).
enum class NoAdvice { NoTarget, NoTrimFigure, OutsideSweep, Uncalibrated };

// What to cut for a sweep, or why nothing can be said.
using Advice = std::variant<Cut, NoAdvice>;

} // namespace antenna
