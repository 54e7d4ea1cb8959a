// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/antennatype.h"

namespace antenna {

namespace {

qsizetype indexOf(const Antenna &antenna, char letter)
{
    const auto at = antenna.type ? antenna.type->letters().indexOf(letter) : -1;
    return at < qsizetype(antenna.mm.size()) ? at : -1;
}

} // namespace

double Antenna::operator[](char letter) const
{
    const auto at = indexOf(*this, letter);
    return at < 0 ? 0 : mm[std::size_t(at)];
}

void Antenna::set(char letter, double value)
{
    if (const auto at = indexOf(*this, letter); at >= 0)
        mm[std::size_t(at)] = value;
}

double AntennaType::highestMatch(const Antenna &, double) const { return 0; }

Antenna startingAntenna(const AntennaType &type, double mhz, const Conductor &conductor)
{
    return {&type, type.startFor(mhz, conductor), conductor};
}

Antenna scaled(const Antenna &antenna, double scale, std::optional<double> match)
{
    Antenna out = antenna;
    for (const char letter : antenna.type->resonant())
        out.set(letter, antenna[letter] * scale);
    if (const auto moved = antenna.type->match(); moved && match)
        out.set(*moved, *match);
    return out;
}

Structure antennaStructure(const Antenna &antenna, const Segmentation &cut)
{
    Structure s;
    antenna.type->build(s, antenna, cut, 0, false);
    return s;
}

Mounting mountingOf(const Antenna &antenna, double mhz, double bottom)
{
    Structure scratch;
    return antenna.type->build(scratch, antenna, antenna.type->segmentation(antenna, mhz), bottom, false);
}

} // namespace antenna
