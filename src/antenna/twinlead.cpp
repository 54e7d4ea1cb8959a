// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/twinlead.h"

#include "antenna/jfamily.h"
#include "antenna/numbers.h"
#include "antenna/twowire.h"
#include "calc/results.h"

#include <algorithm>
#include <array>

namespace antenna {

namespace {

using namespace jfamily;

// The rule of thumb (README, Twin-lead J): the stub a quarter wave in the
// line, the radiator above it a half wave in air with the end effect of
// the 468/f dipole, the tap 1½ in and the notch ¼ in above the short at
// 2 m, scaled with the wavelength.
constexpr double endEffect = 0.95;
constexpr double tapOfWavelength = 1.0 / 54;
constexpr double notchOfWavelength = 1.0 / 320;
// The feed may move up to four fifths of B, as on the J.
constexpr double highestFeedOfB = 0.8;

// The J as cut from line, in millimetres: the wire at x = 0 the stub (and,
// above a notch, the other wire going on), the wire at x = D the radiator.
struct TwinLead
{
    double a, b, n, c, d;
    Conductor line;

    static TwinLead of(const Antenna &antenna)
    {
        return {antenna['A'], antenna['B'], antenna['N'], antenna['C'], antenna['D'], antenna.conductor};
    }
    bool notched() const { return n > 0; }
};

// Its parts, in the order of a Segmentation's counts; those it lacks (the
// notch and the other wire above it where N is 0, the bottom's second half
// where no mast hangs from it) count 0. The stub and the radiator beside
// it, from the short up to the tap and on to B, are cut as the
// Segmentation's two graded parts.
enum Part : std::size_t {
    Bottom,              // the short, to its middle where a mast hangs
    RadiatorBesideNotch, // x = D
    RadiatorTop,         // from B (or the notch's top) to A
    OtherTop,            // the other wire above the notch, unconnected
    Feed,                // across at the tap: odd, the source in its middle
    BottomToRadiator,    // the short's second half, where it is cut
    Parts
};

bool shapely(double a, double b, double n, double c, double d)
{
    return positive(a) && positive(b) && positive(c) && positive(d) && std::isfinite(n) && n >= 0 && c < b
           && b + n < a;
}

class TwinLeadType final : public AntennaType
{
public:
    QLatin1StringView id() const override { return QLatin1StringView("twinlead"); }
    QByteArrayView letters() const override { return "ABNCD"; }
    bool takes(Conductor::Kind kind) const override { return kind == Conductor::Kind::Line; }

    std::vector<double> start(double mhz) const override { return startFor(mhz, lineKinds().front().conductor()); }
    std::vector<double> startFor(double mhz, const Conductor &conductor) const override
    {
        const double lambda = wavelength(mhz) * 1000;
        const bool line = conductor.kind == Conductor::Kind::Line;
        const double b = (line ? conductor.velocityFactor : 1) * lambda / 4;
        return {b + endEffect * lambda / 2, b, notchOfWavelength * lambda, tapOfWavelength * lambda,
                line ? conductor.spacing : lambda / 100};
    }

    bool shapely(const std::vector<double> &mm) const override
    {
        return mm.size() == 5 && antenna::shapely(mm[0], mm[1], mm[2], mm[3], mm[4]);
    }

    std::optional<Problem> refusal(const Antenna &antenna, double mhz) const override
    {
        if (auto problem = frequencyRefusal(mhz))
            return problem;
        const auto t = TwinLead::of(antenna);
        const double lambda = wavelength(mhz) * 1000;
        const bool tapAbove = positive(t.c) && t.c >= t.b && antenna::shapely(t.a, t.b, t.n, t.b / 2, t.d);
        if (antenna.mm.size() != 5 || !antenna::shapely(t.a, t.b, t.n, t.c, t.d) || t.a > 5 * lambda
            || t.d > lambda)
            return tapAbove ? Problem::of(Problem::Kind::TapAboveStub) : badLengths(*this);
        if (auto problem = conductorRefusal(*this, t.line, t.d))
            return problem;
        return jfamily::modelRefusal(*this, antennaStructure(antenna, segmentation(antenna, mhz, 1)), t.d, mhz);
    }

    // No segment longer than 1/85 of a wavelength, none shorter
    // than the wire is thick; the two wires split at the tap, at B and at
    // the notch's top, so that theirs face each other where they run side
    // by side; a third of the spacing near the feed where the line is
    // close (jfamily::NearFeed).
    Segmentation segmentation(const Antenna &antenna, double mhz, int refinement) const override
    {
        const auto t = TwinLead::of(antenna);
        const double longest = wavelength(mhz) * 1000 / jfamily::segmentsPerWavelength;
        const double wire = t.line.diameter;
        const auto along = [&](double length) { return segmentsOf(length, longest, wire, 1, false, refinement); };
        const auto near = nearFeed(t.c, t.b, t.d, wire, longest, refinement);
        std::vector<int> n(Parts, 0);
        n[Bottom] = near.across;
        if (t.notched()) {
            n[RadiatorBesideNotch] = along(t.n);
            n[RadiatorTop] = n[OtherTop] = along(t.a - t.b - t.n);
        } else {
            n[RadiatorTop] = along(t.a - t.b);
        }
        n[Feed] = near.feed;
        return {n, {near.below, near.above}};
    }

    Mounting build(Structure &s, const Antenna &antenna, const Segmentation &cut, double bottom,
                   bool forMast) const override
    {
        const auto t = TwinLead::of(antenna);
        auto n = cut.counts;
        n.resize(Parts, 0);
        // A mast hangs from the middle of the short: the short is cut there.
        if (forMast)
            n[Bottom] = n[BottomToRadiator] = std::max(1, n[Bottom] / 2);
        const double a = t.a / 1000, b = t.b / 1000, notch = t.n / 1000, c = t.c / 1000, d = t.d / 1000;
        const double radius = t.line.diameter / 2000;
        auto wire = [&](double x1, double z1, double x2, double z2, int segments) {
            return s.addWire({x1, 0, bottom + z1}, {x2, 0, bottom + z2}, radius, segments, copper);
        };
        wire(0, 0, n[BottomToRadiator] ? d / 2 : d, 0, n[Bottom]);
        const auto &below = cut.graded.at(0), &above = cut.graded.at(1);
        auto paired = addSide(s, 0, bottom, t.c, t.b, radius, below, above);
        const auto radiator = addSide(s, d, bottom, t.c, t.b, radius, below, above);
        paired.insert(paired.end(), radiator.begin(), radiator.end());
        std::vector<int> alone;
        if (t.notched()) {
            alone.push_back(wire(d, b, d, b + notch, n[RadiatorBesideNotch]));
            paired.push_back(wire(d, b + notch, d, a, n[RadiatorTop]));
            paired.push_back(wire(0, b + notch, 0, a, n[OtherTop]));
        } else {
            alone.push_back(wire(d, b, d, a, n[RadiatorTop]));
        }
        const int feed = wire(0, c, d, c, n[Feed]);
        if (n[BottomToRadiator])
            wire(d / 2, 0, d, 0, n[BottomToRadiator]);
        // The line as cut: its own spacing is the antenna's D.
        auto line = t.line;
        line.spacing = t.d;
        addLineLoading(s, line, paired, alone);
        s.feedAt({feed, n[Feed] / 2 + 1});
        // The coax leaves the stub at the tap, away from the radiator.
        return {s.feed(), {d / 2, 0, bottom}, s.wire(feed).from, -1, {below.rbegin(), below.rend()},
                t.line.diameter};
    }

    QByteArrayView resonant() const override { return "AB"; }
    std::optional<char> match() const override { return 'C'; }
    // A few millimetres of tap move the resonance by a megahertz at 2 m.
    bool matchMovesResonance() const override { return true; }
    double highestMatch(const Antenna &antenna, double scale) const override
    {
        return highestFeedOfB * antenna['B'] * scale;
    }
    // The piece of line cut: A, and what stripping and joining the short takes.
    std::optional<Total> total(const Antenna &antenna) const override
    {
        return Total{'E', antenna['A'] + calc::allowance};
    }
};

} // namespace

const AntennaType &twinLeadType()
{
    static const TwinLeadType type;
    return type;
}

} // namespace antenna
