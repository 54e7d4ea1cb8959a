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

std::optional<Problem> modelRefusal(const AntennaType &type, const Structure &structure, double d, double mhz)
{
    if (d < closestOfWavelength * wavelength(mhz) * 1000)
        return Problem::of(Problem::Kind::SidesTooClose);
    if (!structure.isValid())
        return badLengths(type);
    if (structure.segments() > mostSegments)
        return Problem::of(Problem::Kind::SidesTooClose);
    return std::nullopt;
}

NearFeed nearFeed(double c, double top, double d, double thick, double longest, int refinement)
{
    NearFeed n;
    if (d < longest) { // close: a third of the spacing near the feed and the short, growing away from them
        const double fine = std::max(thick, d / 3);
        n.below = graded(c, fine, longest, thick, refinement);
        const double zone = std::min(d, (top - c) / 3), share = zone / (top - c);
        n.above = {{share, segmentsOf(zone, fine, thick, 1, false, refinement)},
                   {1 - share, segmentsOf(top - c - zone, longest, thick, 1, false, refinement)}};
        n.across = segmentsOf(d, fine, thick, 3, false, refinement);
        n.feed = segmentsOf(d, fine, thick, 3, true, refinement);
    } else { // as on the J
        n.below = {{1, segmentsOf(c, longest, thick, 3, false, refinement)}};
        n.above = {{1, segmentsOf(top - c, longest, thick, 1, false, refinement)}};
        n.across = segmentsOf(d, longest, thick, 3, false, refinement);
        n.feed = segmentsOf(d, longest, thick, 3, true, refinement);
    }
    return n;
}

std::vector<Stretch> graded(double length, double fine, double longest, double thick, int refinement)
{
    constexpr int perStep = 3; // segments of each length at either end
    std::vector<double> steps; // their lengths, from the ends inwards
    double used = 0;
    for (double step = fine; step < longest; step *= 2) {
        const double left = length - used - 2 * perStep * step;
        if (left < perStep * std::min(2 * step, longest))
            break;
        steps.push_back(step);
        used += 2 * perStep * step;
    }
    if (steps.empty())
        return {{1, segmentsOf(length, fine, thick, 3, false, refinement)}};
    std::vector<Stretch> out;
    for (const double step : steps)
        out.push_back({perStep * step / length, perStep * refinement});
    const double middle = length - used;
    out.push_back({middle / length,
                   segmentsOf(middle, std::min(2 * steps.back(), longest), thick, 1, false, refinement)});
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        out.push_back({perStep * *step / length, perStep * refinement});
    return out;
}

std::vector<int> addSide(Structure &s, double x, double bottom, double c, double top, double radius,
                         const std::vector<Stretch> &below, const std::vector<Stretch> &above)
{
    // Heights of the stretches' ends, the tap and the top exactly where
    // the feed wire and what goes on above meet them.
    std::vector<double> at{0};
    std::vector<int> counts;
    for (const auto &stretch : below) {
        at.push_back(at.back() + stretch.share * c);
        counts.push_back(stretch.segments);
    }
    at.back() = c;
    for (const auto &stretch : above) {
        at.push_back(at.back() + stretch.share * (top - c));
        counts.push_back(stretch.segments);
    }
    at.back() = top;
    std::vector<int> tags;
    for (std::size_t i = 0; i < counts.size(); ++i)
        tags.push_back(s.addWire({x, 0, bottom + at[i] / 1000}, {x, 0, bottom + at[i + 1] / 1000}, radius, counts[i],
                                 copper));
    return tags;
}

} // namespace antenna::jfamily
