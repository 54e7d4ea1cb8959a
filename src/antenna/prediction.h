// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/advice.h"
#include "antenna/antennatype.h"
#include "antenna/deck.h"
#include "antenna/installation.h"
#include "antenna/solver.h"
#include "rf/oneport.h"

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace antenna {

// The band a prediction looks at: from 0.95 f to 1.05 f in steps of f / 1000.
inline constexpr int sweepPoints = 101;
inline constexpr double sweepSpan = 0.05;

// The frequencies around f that a prediction solves at.
FrequencyPlan bandAround(double mhz);

// What a pattern says: the largest gain and its elevation (the take-off
// angle), and the largest gain 5° above the horizon.
struct PatternFigures
{
    double strongestDbi = 0;
    double takeoffDeg = 0;
    double at5Dbi = 0;
};
PatternFigures patternFigures(const std::vector<Gain> &pattern);

// Over a ground: every degree of elevation, every 15° round.
inline constexpr Directions aboveGround{91, 24, 0, 0, 1, 15};

// The current along the coax's shield or the mast, at f, as a fraction of
// the feed current: its largest (on the coax below the choke, if there is
// one) and where, in metres below the antenna's bottom, and the whole run.
struct CurrentProfile
{
    double largest = 0;
    double at = 0;
    std::vector<std::pair<double, double>> points; // metres below the antenna's bottom, fraction
};

// How far from 0 dB the average gain test of a soundly solved copper
// antenna lies, at most.
inline constexpr double soundAverageGainDb = 0.4;

// What a prediction is asked for: the antenna as calculated for f (the
// window's lengths for the J, a type's rule of thumb otherwise), maybe the
// lengths actually built, in the type's order, and where it stands.
struct Job
{
    Antenna calculated;
    double mhz = 0;
    std::optional<std::vector<double>> asBuilt;
    Installation installation;
};

// The antenna a job models, as built where it was built, or why it cannot
// be modelled: the antenna's type and the installation refuse it.
std::variant<Antenna, Problem> prepare(const Job &job);

// What the model says of an antenna cut as calculated, or as built, where
// it stands, and what to cut instead.
struct Prediction
{
    double mhz = 0;       // f, the frequency the results were calculated for
    Antenna asCut;        // as calculated, or as built
    bool asBuilt = false; // as built
    Installation installation;
    int segments = 0;
    Ground ground; // as solved
    // The antenna as cut where it stands, as nec2c solved it for `feed`:
    // what a NEC-2 deck hands on.
    Structure structure;

    rf::OnePort feed;          // its impedance across the band
    std::vector<Gain> pattern; // at f: all round in free space, every degree up from the ground over one
    // At f, the share of the power put in that is radiated, as the solver's
    // power budget gives it (the rest heats the copper); none where the
    // solver tells none.
    std::optional<double> efficiency;

    // The same antenna alone in free space, when it stands otherwise.
    std::optional<rf::OnePort> freeSpace;
    std::optional<CurrentProfile> coaxCurrent, mastCurrent;
    std::optional<double> coaxWithoutChoke; // its largest fraction were there no choke
    // A quarter-wave ground plane for f where the antenna's feed is, over
    // the same ground; none where its radials would reach into the ground.
    std::optional<PatternFigures> groundPlane;

    // The lengths for this conductor: the resonant dimensions scaled
    // together so that the model resonates at f, then the match moved for
    // the lowest SWR there; the rest kept.
    Antenna corrected;
    rf::OnePort correctedFeed;

    // How far the resonance moves up for 10 mm cut off the first resonant
    // dimension (and the others cut in proportion, as the correction
    // scales them): the trim figure.
    double mhzPer10mm = 0;

    // How the antenna as cut, alone, answers a cut and a move of its feed
    // tap: for a type with a tap, where the model finds its resonance.
    std::optional<Sensitivity> sensitivity;

    std::vector<rf::SwrPoint> swr() const { return feed.swr(); }
    rf::SwrSummary summary() const { return feed.summary(); }
    std::complex<double> zAtF() const { return feed.zAt(mhz); }
    double swrAtF() const { return feed.swrAt(mhz); }
    Gain strongest() const;   // the largest gain, and where
    double horizonDbi() const; // the largest towards the horizon
    PatternFigures figures() const { return patternFigures(pattern); }
    // The average gain test careful NEC users run: the power gain averaged
    // over the sphere (each direction standing for its band of latitude),
    // in dB; the efficiency in dB for a model solved soundly (0 lossless, a
    // little below for copper). Only in free space, where the pattern is
    // all round.
    std::optional<double> averageGainDb() const;
    // How far the average gain lies from the efficiency: the model's own
    // error, not the copper's loss. Lossless where the efficiency is not
    // known.
    std::optional<double> averageGainMissDb() const;

    std::vector<rf::SwrPoint> correctedSwr() const { return correctedFeed.swr(); }
    rf::SwrSummary correctedSummary() const { return correctedFeed.summary(); }
    double correctedSwrAtF() const { return correctedFeed.swrAt(mhz); }
    // The trim figure, the other resonant dimensions cut in proportion.
    TrimFigure trimFigure() const;
};

// How far along: 0 to 100.
using Progress = std::function<void(int percent)>;

// Simulates the antenna at f where it stands and finds its lengths for the
// conductor and the installation: a few sweeps and a few dozen
// one-frequency solutions. Blocks; solver.cancel() from another thread
// stops it with Cancelled.
std::variant<Prediction, Problem> predict(const Job &job, const Solver &solver, const Progress &progress = {});

// The same for an antenna as calculated, where it stands.
std::variant<Prediction, Problem> predict(const Antenna &antenna, double mhz, const Solver &solver,
                                          const Progress &progress = {}, const Installation &installation = {});

// The feed impedance of a structure across the frequencies, as the
// prediction solves it: split between the machine's cores.
std::variant<rf::OnePort, Problem> feedCurve(const Structure &structure, const FrequencyPlan &plan, const Solver &solver);

} // namespace antenna
