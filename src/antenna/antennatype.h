// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/problem.h"
#include "antenna/structure.h"

#include <QByteArrayView>
#include <QLatin1StringView>

#include <optional>
#include <vector>

namespace antenna {

class AntennaType;

// What an antenna is bent or cut from: a tube, or a two-wire line whose
// web and jackets slow its own mode to its velocity factor.
struct Conductor
{
    enum class Kind { Tube, Line };
    Kind kind = Kind::Tube;
    double diameter = 15;          // mm: the tube's outside, or each wire's
    double spacing = 0;            // mm: a line's wires, centre to centre
    double velocityFactor = 1;     // a line's own mode, against free space
    double insulation = 0;         // mm: a line's jacket, outside diameter (0: bare)
    double permittivity = 1;       // of the jacket

    static Conductor tube(double diameter) { return {Kind::Tube, diameter, 0, 1, 0, 1}; }

    friend bool operator==(const Conductor &, const Conductor &) = default;
};

// 15 mm: the copper water pipe most J antennas for 2 m and 70 cm are bent
// from (half-inch pipe is 15.9 mm).
inline constexpr double defaultTube = 15;

// One antenna as cut: its type, its dimensions in millimetres in the
// type's order (its letters), and what it is made of.
struct Antenna
{
    const AntennaType *type = nullptr;
    std::vector<double> mm;
    Conductor conductor;

    // A dimension by its letter; 0 for a letter the type does not have.
    double operator[](char letter) const;
    void set(char letter, double value);

    friend bool operator==(const Antenna &, const Antenna &) = default;
};

// A stretch of a straight piece, as its share of the piece's length, and
// the segments it is cut into. Shares, not lengths: the correction cuts
// an antenna of other lengths as it cut the first.
struct Stretch
{
    double share = 1;
    int segments = 1;

    friend bool operator==(const Stretch &, const Stretch &) = default;
};

// How finely each part of an antenna is cut, in the type's own order of
// parts: what its builder reads back. Parts cut finer towards an end are
// given as their stretches, in order, in the type's own order of them.
struct Segmentation
{
    std::vector<int> counts;
    std::vector<std::vector<Stretch>> graded;

    friend bool operator==(const Segmentation &, const Segmentation &) = default;
};

// Where an antenna's model is fed, and where what stands around it meets
// it: a mast clamped to the middle of its bottom, and the coax's shield
// leaving it at the feed, stepping out along x away from the radiator and
// hanging down beside it to its bottom. Points in metres.
struct Mounting
{
    SegmentRef feed;
    Point clamp;              // a wire end, where a mast's clamp meets it
    Point coaxFrom;           // where the coax's shield leaves the antenna
    double coaxDirection = -1; // along x, away from the radiator
    std::vector<Stretch> coaxBeside; // from coaxFrom down to the bottom, cut as the side beside it
    double thickness = 0;     // mm: the conductor there, which the coax and the clamp clear
};

// A total a builder buys material for, with its letter: the J's tube
// length E = A + B + 20.
struct Total
{
    char letter;
    double mm;
};

// What makes one kind of antenna: its dimensions, the rule of thumb that
// gives them for a frequency, what it may be made of, its NEC-2 model,
// and which dimensions the correction turns. Numbers only: what each
// dimension measures is said in words. One class a type, one row in the
// table of types (antenna/types.h).
class AntennaType
{
public:
    virtual ~AntennaType() = default;

    // Its name on the command line and in files: "j".
    virtual QLatin1StringView id() const = 0;
    // Its dimensions' letters, in their order: "ABCD".
    virtual QByteArrayView letters() const = 0;
    // Whether it can be made of this kind of conductor.
    virtual bool takes(Conductor::Kind kind) const { return kind == Conductor::Kind::Tube; }
    // The lengths for f by the rule of thumb builders use for the type.
    virtual std::vector<double> start(double mhz) const = 0;
    // The same for what it is made of, where the rule asks (a line's
    // velocity factor and spacing); start(f) where it does not.
    virtual std::vector<double> startFor(double mhz, const Conductor &) const { return start(mhz); }
    // Lengths no antenna of this type has at any frequency: none, or not
    // above 0, or out of their order.
    virtual bool shapely(const std::vector<double> &mm) const = 0;
    // Why this antenna at this frequency cannot be modelled, if it cannot.
    virtual std::optional<Problem> refusal(const Antenna &antenna, double mhz) const = 0;
    // How finely to cut it for f; refining doubles every count.
    virtual Segmentation segmentation(const Antenna &antenna, double mhz, int refinement = 1) const = 0;
    // Adds its wires to the structure with its bottom at `bottom` metres
    // and feeds it; `forMast` puts a wire end where a mast's clamp meets it.
    // Only for an antenna refusal() accepts.
    virtual Mounting build(Structure &structure, const Antenna &antenna, const Segmentation &cut, double bottom,
                           bool forMast) const = 0;
    // The dimensions scaled together to bring the resonance to f, the
    // first of them the one the trim figure is given for ("AB").
    virtual QByteArrayView resonant() const = 0;
    // The dimension moved for the match, if any, and how far it may go
    // when the resonant ones are scaled by `scale`.
    virtual std::optional<char> match() const { return std::nullopt; }
    virtual double highestMatch(const Antenna &antenna, double scale) const;
    // Whether moving the match carries the resonance far with it (a tap on
    // a thin line): then the correction moves the resonant dimensions with
    // the match, so as not to stop where neither alone improves the SWR.
    virtual bool matchMovesResonance() const { return false; }
    // What a builder buys: the J's whole tube.
    virtual std::optional<Total> total(const Antenna &) const { return std::nullopt; }
};

// The antenna of this type and conductor as the rule of thumb gives it for f.
Antenna startingAntenna(const AntennaType &type, double mhz, const Conductor &conductor);

// The antenna with its resonant dimensions scaled and its match, if it has
// one, moved to `match`.
Antenna scaled(const Antenna &antenna, double scale, std::optional<double> match);

// The antenna alone in free space, fed.
Structure antennaStructure(const Antenna &antenna, const Segmentation &cut);

// Where it is fed and met, at its bottom at `bottom`, without building
// more than a scratch structure.
Mounting mountingOf(const Antenna &antenna, double mhz, double bottom = 0);

} // namespace antenna
