// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"
#include "antenna/problem.h"
#include "antenna/structure.h"

#include "rf/seriesthrough.h"

#include <QString>

#include <complex>
#include <optional>
#include <vector>

namespace antenna {

// The grounds a builder chooses from: free space, a perfect conductor, and
// real grounds of these constants (relative permittivity, S/m).
enum class GroundKind { Free, Perfect, Average, Poor, Good, Sea };
inline constexpr GroundKind groundKinds[] = {GroundKind::Free, GroundKind::Average, GroundKind::Poor,
                                             GroundKind::Good, GroundKind::Sea, GroundKind::Perfect};

struct GroundConstants
{
    double permittivity, conductivity;
};
GroundConstants constantsOf(GroundKind kind);

// A choke measured with the analyser in series through a fixture (the S21
// method), and the file it came from, as the user named it.
struct MeasuredChoke
{
    QString file;
    rf::SeriesThrough through;

    friend bool operator==(const MeasuredChoke &, const MeasuredChoke &) = default;
};

// A common-mode choke on the coax: a resistance typed in, or measured.
// A measured one is modelled at f, the frequency of the prediction, with
// its impedance there at every frequency swept around f: NEC-2's fixed
// load (LD type 4) is one impedance for a whole run, and a choke changes
// little over the 10 % swept.
struct Choke
{
    double ohms = 0; // typed: R + j0
    std::optional<MeasuredChoke> measured;

    Choke(double ohms = 0) : ohms(ohms) {}
    Choke(MeasuredChoke measured) : measured(std::move(measured)) {}

    // R + jX at f: the ohms typed, or the measured impedance there, at an f
    // its file covers (refusal() sees to it).
    std::complex<double> impedanceAt(double mhz) const
    {
        return measured ? measured->through.impedanceAt(mhz) : std::complex<double>(ohms);
    }

    friend bool operator==(const Choke &, const Choke &) = default;
};

// Where an antenna really stands: at a height above a ground, maybe on a
// metal mast, maybe fed by coax whose shield is part of the antenna, maybe
// with a choke on it. The default is the antenna alone in free space.
struct Installation
{
    GroundKind ground = GroundKind::Free;
    double height = 10; // m, of the antenna's bottom above the ground; in free space the mast and coax below it
    std::optional<double> mast;  // a metal mast's outside diameter, mm
    std::optional<double> coax;  // the coax's outside diameter, mm
    std::optional<Choke> choke;  // a common-mode choke on the coax
    double chokeAt = 0;          // m below the antenna's bottom

    // Nothing but the antenna in free space: the model as it has always been.
    bool isBare() const { return ground == GroundKind::Free && !mast && !coax; }

    friend bool operator==(const Installation &, const Installation &) = default;
};

inline constexpr double defaultHeight = 10; // m

// Why this installation cannot be modelled for this antenna, if it cannot:
// a height of nothing or of so many wavelengths that the model means
// nothing, a mast or coax of no thickness or so thick they would touch,
// and whatever standing() refuses. The limit is in the problem.
std::optional<Problem> refusal(const Installation &installation, const Antenna &antenna, double mhz);

// What no antenna at any frequency can stand with: a choke without coax
// to put it on, a choke typed of no impedance or measured of no points,
// or one in the ground. What a measured choke says at f is refusal()'s.
std::optional<Problem> standing(const Installation &installation);

// The wires of an installed antenna, by what they are.
struct InstalledWires
{
    Mounting antenna;               // where the antenna is fed, clamped and left by the coax
    int clamp = 0;                  // from the bend down to the mast
    std::vector<int> mast;          // the mast itself, down to the ground, in parts
    int coaxStep = 0;               // from the short element out to where the coax hangs
    std::vector<int> coaxBeside;    // down beside the antenna to its bottom
    std::vector<int> coaxBelow;     // from its bottom down to the ground, cut at the mast's top and the choke
    std::optional<SegmentRef> choke;
};

struct InstalledStructure
{
    Structure structure;
    InstalledWires wires;
    double bottom = 0; // m: the height of the antenna's bottom in the structure
};

// Segments on the long wires, the mast and the coax below the antenna:
// coarser than on it, as NEC-2's accuracy allows for a straight wire, and
// finer within a quarter wavelength of their ends.
inline constexpr int longSegmentsPerWavelength = 10;
inline constexpr int endSegmentsPerWavelength = 60;

// The antenna installed, for an antenna and an installation refusal()
// accepts: its bottom at the installation's height, the mast hung from the
// middle of its bottom by a clamp of its conductor a mast's diameter long,
// the coax's shield leaving it at the feed, stepping out away from the
// radiator until its centre line is a coax and a conductor's diameter from
// where it left, then down; both end on the ground, connected to it, or in
// free space at the height below the antenna. The choke is its impedance
// at `mhz` in the coax's segment just below its place: a resistance typed
// as the series load it always was, a measured one a fixed R + jX. The
// ground is solved with the method accurate for where the wires are. The
// antenna is cut as `cut` says; the mast and coax below it refined by
// `refinement` (for checks of convergence).
InstalledStructure installedStructure(const Antenna &antenna, const Segmentation &cut, const Installation &installation,
                                      double mhz, int refinement = 1);

// The ground to solve over: the reflection-coefficient approximation where
// the structure keeps well clear of the ground, Sommerfeld–Norton where it
// touches or comes near it.
Ground groundFor(GroundKind kind, const Structure &structure, double mhz);

// A quarter-wave ground plane for f, for comparison: a vertical
// quarter-wave radiator and four quarter-wave radials drooping 45°, of the
// tube, fed at the hub at `hub` metres above the ground, over the ground.
Structure groundPlane(double mhz, double tube, double hub, GroundKind ground);

} // namespace antenna
