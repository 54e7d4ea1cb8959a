// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/slimjim.h"

#include "antenna/jfamily.h"
#include "antenna/jpole.h"
#include "antenna/numbers.h"
#include "antenna/twowire.h"
#include "calc/results.h"

#include <algorithm>

namespace antenna {

namespace {

using namespace jfamily;

// The rule of thumb (README, Slim Jim): three quarters of a wave overall
// and a quarter below the gap, shortened by the line's velocity factor, or
// for a tube by the end effect of the 468/f dipole; the gap an inch at
// 2 m; the tap and the spacing of a tube as the J's formula has them.
constexpr double tubeShortening = 0.95;
constexpr double gapOfWavelength = 1.0 / 80;
constexpr double feetToMm = 304.8;
constexpr double tapFeetMhz = 23, spacingFeetMhz = 22; // C and D = K / f feet
// The feed may move up to four fifths of B, as on the J.
constexpr double highestFeedOfB = 0.8;

// The Slim Jim as cut, in millimetres: the gapped side at x = 0 (B below
// the gap G, the rest above it), the whole side at x = D, joined at the
// bottom and by the top bar at A.
struct SlimJim
{
    double a, b, g, c, d;
    Conductor conductor;

    static SlimJim of(const Antenna &antenna)
    {
        return {antenna['A'], antenna['B'], antenna['G'], antenna['C'], antenna['D'], antenna.conductor};
    }
};

// Its parts, in the order of a Segmentation's counts; the bottom's second
// half counts 0 where no mast hangs from it. Both sides from the short up
// to the tap, and on to the gap, are cut as the Segmentation's two graded
// parts.
enum Part : std::size_t {
    Bottom,        // the short, to its middle where a mast hangs
    SideBesideGap, // x = D
    Upper,         // x = 0, from the gap to the top bar
    SideUpper,     // x = D, beside it
    Top,           // the top bar
    Feed,          // across at the tap: odd, the source in its middle
    BottomToSide,  // the short's second half, where it is cut
    Parts
};

bool shapely(double a, double b, double g, double c, double d)
{
    return positive(a) && positive(b) && positive(g) && positive(c) && positive(d) && c < b && b + g < a;
}

class SlimJimType final : public AntennaType
{
public:
    QLatin1StringView id() const override { return QLatin1StringView("slimjim"); }
    QByteArrayView letters() const override { return "ABGCD"; }
    bool takes(Conductor::Kind) const override { return true; }

    std::vector<double> start(double mhz) const override { return startFor(mhz, Conductor::tube(defaultTube)); }
    std::vector<double> startFor(double mhz, const Conductor &conductor) const override
    {
        const double lambda = wavelength(mhz) * 1000;
        const bool line = conductor.kind == Conductor::Kind::Line;
        const double k = line ? conductor.velocityFactor : tubeShortening;
        return {0.75 * lambda * k, 0.25 * lambda * k, gapOfWavelength * lambda, tapFeetMhz / mhz * feetToMm,
                line ? conductor.spacing : spacingFeetMhz / mhz * feetToMm};
    }

    bool shapely(const std::vector<double> &mm) const override
    {
        return mm.size() == 5 && antenna::shapely(mm[0], mm[1], mm[2], mm[3], mm[4]);
    }

    std::optional<Problem> refusal(const Antenna &antenna, double mhz) const override
    {
        if (auto problem = frequencyRefusal(mhz))
            return problem;
        const auto j = SlimJim::of(antenna);
        const double lambda = wavelength(mhz) * 1000;
        const bool tapAbove = positive(j.c) && j.c >= j.b && antenna::shapely(j.a, j.b, j.g, j.b / 2, j.d);
        if (antenna.mm.size() != 5 || !antenna::shapely(j.a, j.b, j.g, j.c, j.d) || j.a > 5 * lambda
            || j.d > lambda)
            return tapAbove ? Problem::of(Problem::Kind::TapAboveStub) : badLengths(*this);
        if (auto problem = conductorRefusal(*this, j.conductor, j.d))
            return problem;
        return jfamily::modelRefusal(*this, antennaStructure(antenna, segmentation(antenna, mhz, 1)), j.d, mhz);
    }

    // As the J: no segment longer than 1/85 of a wavelength, none
    // shorter than the conductor is thick, three below the tap where they
    // fit; the sides split at the tap, the gap's ends and the top so that
    // their segments face each other; a third of the spacing near the feed
    // where the sides are close (jfamily::NearFeed).
    Segmentation segmentation(const Antenna &antenna, double mhz, int refinement) const override
    {
        const auto j = SlimJim::of(antenna);
        const double longest = wavelength(mhz) * 1000 / jfamily::segmentsPerWavelength;
        const double thick = j.conductor.diameter;
        const auto along = [&](double length) { return segmentsOf(length, longest, thick, 1, false, refinement); };
        const auto near = nearFeed(j.c, j.b, j.d, thick, longest, refinement);
        std::vector<int> n(Parts, 0);
        n[Bottom] = near.across;
        n[Top] = segmentsOf(j.d, longest, thick, 3, false, refinement);
        n[SideBesideGap] = along(j.g);
        n[Upper] = n[SideUpper] = along(j.a - j.b - j.g);
        n[Feed] = near.feed;
        return {n, {near.below, near.above}};
    }

    Mounting build(Structure &s, const Antenna &antenna, const Segmentation &cut, double bottom,
                   bool forMast) const override
    {
        const auto j = SlimJim::of(antenna);
        auto n = cut.counts;
        n.resize(Parts, 0);
        if (forMast)
            n[Bottom] = n[BottomToSide] = std::max(1, n[Bottom] / 2);
        const double a = j.a / 1000, b = j.b / 1000, g = j.g / 1000, c = j.c / 1000, d = j.d / 1000;
        const double radius = j.conductor.diameter / 2000;
        auto wire = [&](double x1, double z1, double x2, double z2, int segments) {
            return s.addWire({x1, 0, bottom + z1}, {x2, 0, bottom + z2}, radius, segments, copper);
        };
        wire(0, 0, n[BottomToSide] ? d / 2 : d, 0, n[Bottom]);
        const auto &below = cut.graded.at(0), &above = cut.graded.at(1);
        auto paired = addSide(s, 0, bottom, j.c, j.b, radius, below, above);
        const auto side = addSide(s, d, bottom, j.c, j.b, radius, below, above);
        paired.insert(paired.end(), side.begin(), side.end());
        const std::vector alone{wire(d, b, d, b + g, n[SideBesideGap])};
        paired.push_back(wire(0, b + g, 0, a, n[Upper]));
        paired.push_back(wire(d, b + g, d, a, n[SideUpper]));
        wire(0, a, d, a, n[Top]);
        const int feed = wire(0, c, d, c, n[Feed]);
        if (n[BottomToSide])
            wire(d / 2, 0, d, 0, n[BottomToSide]);
        auto conductor = j.conductor;
        conductor.spacing = j.d;
        addLineLoading(s, conductor, paired, alone);
        s.feedAt({feed, n[Feed] / 2 + 1});
        // The coax leaves the gapped side at the tap, away from the whole one.
        return {s.feed(), {d / 2, 0, bottom}, s.wire(feed).from, -1, {below.rbegin(), below.rend()},
                j.conductor.diameter};
    }

    QByteArrayView resonant() const override { return "AB"; }
    std::optional<char> match() const override { return 'C'; }
    // A few millimetres of tap move the resonance by a megahertz at 2 m.
    bool matchMovesResonance() const override { return true; }
    double highestMatch(const Antenna &antenna, double scale) const override
    {
        return highestFeedOfB * antenna['B'] * scale;
    }
    // A tube bent round into the loop, on its centre lines: both sides, the
    // short and the top bar, less the gap. A line: A, and what stripping
    // and joining each end takes.
    std::optional<Total> total(const Antenna &antenna) const override
    {
        const auto j = SlimJim::of(antenna);
        if (j.conductor.kind == Conductor::Kind::Tube)
            return Total{'E', 2 * j.a + 2 * j.d - j.g};
        return Total{'E', j.a + 2 * calc::allowance};
    }
};

} // namespace

const AntennaType &slimJimType()
{
    static const SlimJimType type;
    return type;
}

} // namespace antenna
