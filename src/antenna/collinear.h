// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"
#include "antenna/jpole.h"

namespace antenna {

// The collinear J as cut, in millimetres, on the tubes' centre lines: the
// J's match at the bottom (the short leg B beside the radiator, joined to
// it by a bottom of length D, fed across at height C), the lower radiator
// rising L above the short leg's top, the phasing stub, and the upper
// radiator U on top. The stub is a U lying on its side, off the
// radiator's side away from the short leg: its lower tube runs out S from
// the lower radiator's top, a short of length W joins it to its upper
// tube, which runs back to the radiator's line, where the upper radiator
// rises. Its open end faces the radiator; its far end is the short.
struct Collinear
{
    double b = 0, c = 0, l = 0, s = 0, w = 0, u = 0, d = 0;
    double tube = 0;

    static Collinear of(const Antenna &antenna);
    // The match and the lower radiator, as a J: A = B + L.
    JPole j() const { return {b + l, b, c, d, tube}; }
    // From the bottom to the upper radiator's top.
    double height() const { return b + l + w + u; }
};

// How finely each part is cut: the match as the J's (no segment over a
// hundredth of a wavelength, three across the bottom and the feed wire,
// the legs alike where side by side, the feed wire odd), three across the
// stub's short; the radiators above the match and the stub's two tubes,
// cut alike so that their segments face each other, at a fiftieth of a
// wavelength. None shorter than the tube is thick.
struct CollinearSegmentation
{
    JSegmentation j; // its longTop is the lower radiator
    int stub = 0;    // each of the stub's two tubes
    int stubShort = 0;
    int upper = 0;

    int total() const { return j.total() + 2 * stub + stubShort + upper; }
    friend bool operator==(const CollinearSegmentation &, const CollinearSegmentation &) = default;
};

CollinearSegmentation collinearSegmentation(const Collinear &c, double mhz, int refinement = 1);

// The tags of its parts in a structure.
struct CollinearWires
{
    JWires j; // its longTop is the lower radiator
    int stubLower = 0, stubShort = 0, stubUpper = 0, upper = 0;
};

// Adds its wires, copper, in the x-z plane: the short leg at x = 0, the
// radiators at x = D, the stub out to x = D + S, the bottom at height
// `bottom` (m). Only for one that the type's refusal() accepts.
CollinearWires addCollinear(Structure &structure, const Collinear &c, const CollinearSegmentation &cut,
                            double bottom = 0);

// Two half-waves stacked over a J match and kept in phase by a shorted
// quarter-wave stub, bent from tube: B the short leg, C the feed, L the
// lower radiator above B, S and W the stub's length and width, U the upper
// radiator, D the spacing. Its starting lengths are L. B. Cebik's design
// for 146 MHz scaled to f; the correction scales U, L and S together and
// moves C.
const AntennaType &collinearType();

} // namespace antenna
