// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include <utility>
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

} // namespace antenna
