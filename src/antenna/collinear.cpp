// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/collinear.h"

#include "antenna/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace antenna {

namespace {

// The frequencies the model is built for, as the J's.
constexpr double lowestMHz = 0.01;
constexpr double highestMHz = 100000;
constexpr int leastAcrossShort = 3;
// The feed may move up to four fifths of B, as the J's.
constexpr double highestFeedOfB = 0.8;

// The rule of thumb: L. B. Cebik's collinear J for 146 MHz, modelled in
// NEC-4 ("Some J-Poles That I Have Known", part 4, W4RNL), in inches, in
// wavelengths scaled to f. His figures give no tap: C is where NEC-2
// matches his antenna (3/8 in tube) to 50 ohms at 146 MHz.
constexpr double designMhz = 146;
constexpr double inch = 25.4;
constexpr std::array<double, 7> design{23.6, 4.6, 35.4, 18.5, 2, 41, 2}; // B C L S W U D

bool wellShaped(const Collinear &c)
{
    return positive(c.b) && positive(c.c) && positive(c.l) && positive(c.s) && positive(c.w) && positive(c.u)
           && positive(c.d) && c.c < c.b;
}

Collinear ofLengths(const std::vector<double> &mm, double tube)
{
    return {mm.at(0), mm.at(1), mm.at(2), mm.at(3), mm.at(4), mm.at(5), mm.at(6), tube};
}

// On the radiators above the match and the stub's tubes, straight runs
// with nothing else near, a segment may be a fiftieth of a wavelength:
// cut at a hundredth, the model resonated at the same frequency (to 0.1 %)
// with the SWR at f within 0.01, at half again the segments and twice
// the time.
constexpr int freeSegmentsPerWavelength = 50;

// Segments for a length, as the J counts them: none longer than the
// wavelength over `perWavelength`, at least `least` where that many no
// shorter than the tube fit, none shorter than the tube; refining doubles
// them.
int count(double length, double mhz, double tube, int least, int refinement,
          int perWavelength = segmentsPerWavelength)
{
    const double longest = speedOfLight / mhz * 1000 / perWavelength;
    double n = std::max(double(least), std::ceil(length / longest));
    n = std::min(n, std::max(1.0, std::floor(length / tube * (1 + 1e-9))));
    return refinement * int(n);
}

std::optional<Problem> refusalOf(const Collinear &c, double mhz)
{
    if (!positive(mhz))
        return Problem::of(Problem::Kind::BadFrequency);
    if (mhz < lowestMHz || mhz > highestMHz)
        return Problem::outOfRange(lowestMHz, highestMHz);
    if (!positive(c.tube))
        return Problem::of(Problem::Kind::BadTube);
    // Some 1.3 wavelengths tall: one of many wavelengths is no collinear J,
    // and would take nec2c thousands of segments.
    const double wavelength = speedOfLight / mhz * 1000;
    if (!wellShaped(c) || c.height() > 5 * wavelength || c.s > wavelength || c.d > wavelength || c.w > wavelength)
        return Problem::of(Problem::Kind::BadLengths);
    // The match's legs and the stub's tubes must each stay a radius apart.
    const double thickest = thickestTube(std::min(c.d, c.w));
    if (c.tube > thickest)
        return Problem::tooThick(Problem::Kind::TubeTooThick, thickest);
    Structure s;
    const auto wires = addCollinear(s, c, collinearSegmentation(c, mhz));
    s.feedAt(wires.j.source(s));
    if (!s.isValid())
        return Problem::of(positive(c.tube / 2000) ? Problem::Kind::BadLengths : Problem::Kind::BadTube);
    return std::nullopt;
}

// The parts, in the order of a Segmentation's counts: the J's, then the
// stub's lower tube, its short, its upper tube, and the upper radiator.
Segmentation generic(const CollinearSegmentation &n)
{
    const auto &j = n.j;
    return {{j.bottom, j.shortBelowFeed, j.shortAboveFeed, j.longBelowFeed, j.longBesideShort, j.longTop, j.feed,
             j.bottomToLong, n.stub, n.stubShort, n.stub, n.upper},
            {}};
}

CollinearSegmentation ofCollinear(const Segmentation &cut)
{
    const auto &n = cut.counts;
    return {{n.at(0), n.at(1), n.at(2), n.at(3), n.at(4), n.at(5), n.at(6), n.at(7)}, n.at(8), n.at(9), n.at(11)};
}

class CollinearType final : public AntennaType
{
public:
    QLatin1StringView id() const override { return QLatin1StringView("collinear"); }
    QByteArrayView letters() const override { return "BCLSWUD"; }
    std::vector<double> start(double mhz) const override
    {
        std::vector<double> mm;
        for (const double inches : design)
            mm.push_back(positive(mhz) ? inches * inch * designMhz / mhz : 0.0);
        return mm;
    }
    bool shapely(const std::vector<double> &mm) const override
    {
        return mm.size() == 7 && wellShaped(ofLengths(mm, 0));
    }
    std::optional<Problem> refusal(const Antenna &antenna, double mhz) const override
    {
        return refusalOf(Collinear::of(antenna), mhz);
    }
    Segmentation segmentation(const Antenna &antenna, double mhz, int refinement) const override
    {
        return generic(collinearSegmentation(Collinear::of(antenna), mhz, refinement));
    }
    Mounting build(Structure &s, const Antenna &antenna, const Segmentation &cut, double bottom,
                   bool forMast) const override
    {
        const auto c = Collinear::of(antenna);
        auto n = ofCollinear(cut);
        // A mast hangs from the middle of the bottom: the bottom is cut there.
        if (forMast)
            n.j.bottom = n.j.bottomToLong = std::max(1, n.j.bottom / 2);
        const auto w = addCollinear(s, c, n, bottom);
        s.feedAt(w.j.source(s));
        // The coax leaves the short leg at the feed, away from the radiator.
        return {s.feed(), {c.d / 2000, 0, bottom}, s.wire(w.j.feed).from, -1, {{1, n.j.shortBelowFeed}}, c.tube};
    }
    // The radiators and the stub set the resonance; the match's short leg
    // stays as the rule gives it. Scaled with them, B matched a little
    // better on tubes fat for the wavelength and worse where the match is
    // worst, on thin ones (SWR at f 1.21 against 1.18 for 8 mm at 145 MHz,
    // 1.27 against 1.25 for 20 mm at 50). U first: the free top a builder
    // trims.
    QByteArrayView resonant() const override { return "ULS"; }
    std::optional<char> match() const override { return 'C'; }
    double highestMatch(const Antenna &antenna, double) const override { return highestFeedOfB * antenna['B']; }
    // The tube along its centre lines, the bends squared off.
    std::optional<Total> total(const Antenna &antenna) const override
    {
        const auto c = Collinear::of(antenna);
        return Total{'E', 2 * c.b + c.l + c.d + 2 * c.s + c.w + c.u};
    }
};

} // namespace

Collinear Collinear::of(const Antenna &antenna)
{
    return {antenna['B'], antenna['C'], antenna['L'], antenna['S'],
            antenna['W'], antenna['U'], antenna['D'], antenna.conductor.diameter};
}

CollinearSegmentation collinearSegmentation(const Collinear &c, double mhz, int refinement)
{
    CollinearSegmentation cut;
    cut.j = segmentation(c.j(), mhz, refinement);
    cut.j.longTop = count(c.l, mhz, c.tube, 1, refinement, freeSegmentsPerWavelength);
    cut.stub = count(c.s, mhz, c.tube, 1, refinement, freeSegmentsPerWavelength);
    cut.stubShort = count(c.w, mhz, c.tube, leastAcrossShort, refinement);
    cut.upper = count(c.u, mhz, c.tube, 1, refinement, freeSegmentsPerWavelength);
    return cut;
}

CollinearWires addCollinear(Structure &s, const Collinear &c, const CollinearSegmentation &n, double bottom)
{
    CollinearWires w;
    w.j = addJ(s, c.j(), n.j, bottom);
    const double x = c.d / 1000, out = (c.d + c.s) / 1000, width = c.w / 1000, radius = c.tube / 2000;
    const double z = bottom + c.j().a / 1000; // where the lower radiator ends, as addJ puts it
    auto wire = [&](double x1, double z1, double x2, double z2, int segments) {
        return s.addWire({x1, 0, z1}, {x2, 0, z2}, radius, segments, copper);
    };
    w.stubLower = wire(x, z, out, z, n.stub);
    w.stubShort = wire(out, z, out, z + width, n.stubShort);
    w.stubUpper = wire(out, z + width, x, z + width, n.stub);
    w.upper = wire(x, z + width, x, z + width + c.u / 1000, n.upper);
    return w;
}

const AntennaType &collinearType()
{
    static const CollinearType type;
    return type;
}

} // namespace antenna
