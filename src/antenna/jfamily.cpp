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
    int count = int(n);
    if (odd && count % 2 == 0)
        --count;
    return odd ? refinement * (count - 1) + 1 : refinement * count;
}

} // namespace antenna::jfamily
