// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/jfamily.h"

#include "antenna/jpole.h"
#include "antenna/numbers.h"
#include "antenna/twowire.h"

#include <algorithm>
#include <cmath>

namespace antenna::jfamily {

Problem badLengths(const AntennaType &type)
{
    auto problem = Problem::of(Problem::Kind::BadLengths);
    problem.detail = QString(type.id());
    return problem;
}

std::optional<Problem> frequencyRefusal(double mhz)
{
    if (!positive(mhz))
        return Problem::of(Problem::Kind::BadFrequency);
    if (mhz < lowestMhz || mhz > highestMhz)
        return Problem::outOfRange(lowestMhz, highestMhz);
    return std::nullopt;
}

std::optional<Problem> conductorRefusal(const AntennaType &type, const Conductor &conductor, double d)
{
    using Kind = Problem::Kind;
    if (!type.takes(conductor.kind))
        return Problem::of(Kind::WrongConductor);
    if (conductor.kind == Conductor::Kind::Tube) {
        if (!positive(conductor.diameter))
            return Problem::of(Kind::BadTube);
        if (positive(d) && conductor.diameter > thickestTube(d))
            return Problem::tooThick(Kind::TubeTooThick, thickestTube(d));
        return std::nullopt;
    }
    const double vf = conductor.velocityFactor;
    if (!positive(conductor.diameter) || !positive(conductor.spacing) || !(vf > 0 && vf <= 1)
        || !std::isfinite(conductor.insulation) || conductor.insulation < 0 || !std::isfinite(conductor.permittivity)
        || conductor.permittivity < 1)
        return Problem::of(Kind::BadLine);
    if (positive(d) && conductor.diameter > thickestWire(d))
        return Problem::tooThick(Kind::WireTooThick, thickestWire(d));
    return std::nullopt;
}

int segmentsOf(double length, double longest, double shortest, int least, bool odd, int refinement)
{
    // In doubles first: a hair of a wire allows more segments than an int holds.
    double n = std::max(double(least), std::ceil(length / longest * (1 - 1e-9)));
    n = std::min(n, std::max(1.0, std::floor(length / shortest * (1 + 1e-9))));
    // Past any model that can be run (modelRefusal() refuses it), and within an int.
    n = std::min(n, double(10 * mostSegments));
    int count = int(n);
    if (odd && count % 2 == 0)
        --count;
    return odd ? refinement * (count - 1) + 1 : refinement * count;
}

std::optional<Problem> modelRefusal(const AntennaType &type, const Structure &structure)
{
    if (!structure.isValid())
        return badLengths(type);
    if (structure.segments() > mostSegments)
        return Problem::of(Problem::Kind::TooManySegments);
    return std::nullopt;
}

double zoneTop(double c, double top, double d) { return c + std::min(d, (top - c) / 3); }

NearFeed nearFeed(double c, double top, double d, double thick, double longest, int refinement)
{
    NearFeed n;
    const bool close = d < longest;
    // Near the feed: a third of the spacing where the sides are close, as on the J otherwise.
    const double fine = close ? std::max(thick, d / 3) : longest;
    n.below = segmentsOf(c, fine, thick, 3, false, refinement);
    n.across = segmentsOf(d, fine, thick, 3, false, refinement);
    n.feed = segmentsOf(d, fine, thick, 3, true, refinement);
    const double from = close ? zoneTop(c, top, d) : c;
    if (close)
        n.zone = segmentsOf(from - c, fine, thick, 1, false, refinement);
    n.above = segmentsOf(top - from, longest, thick, 1, false, refinement);
    return n;
}

std::vector<int> addSide(Structure &s, double x, double bottom, double c, double top, double d, double radius,
                         int below, int zone, int above)
{
    std::vector<double> at{0, c};
    std::vector<int> counts{below};
    if (zone > 0) {
        at.push_back(zoneTop(c, top, d));
        counts.push_back(zone);
    }
    at.push_back(top);
    counts.push_back(above);
    std::vector<int> tags;
    for (std::size_t i = 0; i < counts.size(); ++i)
        tags.push_back(s.addWire({x, 0, bottom + at[i] / 1000}, {x, 0, bottom + at[i + 1] / 1000}, radius, counts[i],
                                 copper));
    return tags;
}

} // namespace antenna::jfamily
