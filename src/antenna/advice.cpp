// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/advice.h"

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

} // namespace antenna
