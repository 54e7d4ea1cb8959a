// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// An antenna type the program does not have, written as a new one would
// be: a vertical half-wave dipole of tube, fed in its middle, its one
// dimension L its whole length. The prediction, the installation and the
// advice must take it as they take the J.

#pragma once

#include "antenna/antennatype.h"

#include <algorithm>
#include <cmath>

class DipoleType : public antenna::AntennaType
{
public:
    QLatin1StringView id() const override { return QLatin1StringView("dipole"); }
    QByteArrayView letters() const override { return "L"; }
    // The rule of thumb: 143 / f metres.
    std::vector<double> start(double mhz) const override { return {143000 / mhz}; }
    bool shapely(const std::vector<double> &mm) const override { return mm.size() == 1 && mm[0] > 0; }
    std::optional<antenna::Problem> refusal(const antenna::Antenna &a, double mhz) const override
    {
        if (!shapely(a.mm) || a.conductor.diameter * 10 > a['L'] || a['L'] > 5 * wavelengthMm(mhz))
            return antenna::Problem::of(antenna::Problem::Kind::BadLengths);
        return std::nullopt;
    }
    // Segments of a fiftieth of a wavelength, odd for the source in the middle.
    antenna::Segmentation segmentation(const antenna::Antenna &a, double mhz, int refinement) const override
    {
        const int count = std::max(11, int(std::ceil(a['L'] / (wavelengthMm(mhz) / 50))) | 1);
        return {{refinement * (count - 1) + 1}, {}};
    }
    antenna::Mounting build(antenna::Structure &s, const antenna::Antenna &a, const antenna::Segmentation &cut,
                            double bottom, bool) const override
    {
        const double top = bottom + a['L'] / 1000;
        const int count = cut.counts.at(0);
        const int tag = s.addWire({0, 0, bottom}, {0, 0, top}, a.conductor.diameter / 2000, count, antenna::copper);
        s.feedAt({tag, count / 2 + 1});
        // The coax's shield meets the lower arm where the source segment ends.
        const double feedBottom = bottom + (top - bottom) * (count / 2) / count;
        return {s.feed(), {0, 0, bottom}, {0, 0, feedBottom}, -1, {{1, count / 2}},
                a.conductor.diameter};
    }
    QByteArrayView resonant() const override { return "L"; }

    static const DipoleType &type()
    {
        static const DipoleType dipole;
        return dipole;
    }

private:
    static double wavelengthMm(double mhz) { return antenna::speedOfLight / mhz * 1000; }
};
