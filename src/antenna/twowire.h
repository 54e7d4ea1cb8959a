// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"
#include "antenna/structure.h"

#include <QStringView>

#include <span>
#include <variant>

// Two-wire line as an antenna's conductor: the lines builders buy, the
// --line text, and how NEC-2 is made to see a line's web and jackets.
namespace antenna {

// A line as its maker sells it: each wire's diameter, their spacing centre
// to centre, the velocity factor of the line's own mode, and the jacket
// round each wire (its outside diameter and permittivity; 0: bare).
struct LineKind
{
    const char *id;
    double wire;
    double spacing;
    double velocityFactor;
    double jacket;
    double permittivity;

    Conductor conductor() const;
};

// ribbon300, window450, ladder600.
std::span<const LineKind> lineKinds();

// The wires of a line must stay a wire's radius apart, as the J's legs
// stay a tube's radius apart: at most two thirds of the spacing.
double thickestWire(double spacing);

// What is wrong with a --line text, with the limit where there is one.
struct LineRefusal
{
    enum class Kind {
        Unknown,        // neither a line's name nor vf=…,wire=…,spacing=…
        VelocityFactor, // not in (0, 1]
        Wire,           // no wire of a thickness above 0
        Spacing,        // no spacing above 0
        WireTooThick,   // thickestMm: the most its spacing allows
    };
    Kind kind;
    double thickestMm = 0;

    friend bool operator==(const LineRefusal &, const LineRefusal &) = default;
};

// "ribbon300", "window450", "ladder600", or "vf=0.8,wire=1,spacing=10"
// (the keys in any order, each once; such a line is bare).
std::variant<Conductor, LineRefusal> parseLine(QStringView text);

// The inductance per metre of a two-wire line of bare wires in air,
// (μ0/π) acosh(s/d): spacing and wire in the same units.
double lineInductance(double spacing, double wire);

// NEC-2 has no card for insulation. A paired section's web and jackets
// slow the line's own mode to its velocity factor: on each wire a series
// inductance per metre of (L'line / 2)(1/VF² − 1). H/m; 0 for a tube.
double pairedLoading(const Conductor &line);

// A lone wire in its jacket, its partner cut away: (μ0/2π)(1 − 1/εr)
// ln(b/a), b the jacket's outside diameter, a the wire's. H/m; 0 bare.
double loneLoading(const Conductor &line);

// Puts the loading on wires of the structure: those of paired sections and
// those running alone. Nothing for a tube, nor where it comes to 0.
void addLineLoading(Structure &structure, const Conductor &conductor, std::span<const int> paired,
                    std::span<const int> alone);

} // namespace antenna
