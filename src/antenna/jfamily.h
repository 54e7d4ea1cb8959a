// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"
#include "antenna/problem.h"

#include <optional>
#include <vector>

// What the J's relatives cut from tube or line (the Slim Jim, the
// twin-lead J) share: the frequencies modelled, what may be refused of
// their conductor, and how a straight piece is cut into segments.
namespace antenna::jfamily {

// No segment longer than this fraction of a wavelength: coarser than the
// J's hundredth, which with the finer cut near the feed would take a
// prediction past three times the J's time; doubling every count still
// moves the resonance by 0.12 % at most, and the average gain test holds to
// 0.2 dB (README).
inline constexpr int segmentsPerWavelength = 85;

// Sides closer than this share of a wavelength are cut near the feed into
// segments thousands of times shorter than the longest, and nec2c runs
// for minutes on a few hundred of them (a spacing of 0.01 mm at 145 MHz).
// Ribbon down to 160 m runs in seconds (7.5 mm: 1/22,000 of a wavelength).
inline constexpr double closestOfWavelength = 1.0 / 40000;

// More segments than this and nec2c would run for hours. No model of
// sides spaced as above comes near it (a well-made one has a few hundred).
inline constexpr int mostSegments = 1500;

// Why a model so cut cannot be run, where it cannot: lengths too small for
// metres in a double (as lengths no antenna of the type has), or sides
// `d` mm apart so close against the wavelength at `mhz` that its segments
// near the feed are more than nec2c takes in a time that means something.
std::optional<Problem> modelRefusal(const AntennaType &type, const Structure &structure, double d, double mhz);

// As the J: beyond these the antenna is kilometres tall or smaller than a
// grain of rice, and nec2c's numbers lose meaning.
inline constexpr double lowestMhz = 0.01;
inline constexpr double highestMhz = 100000;

// Lengths no antenna of the type has, naming the type: its words say the
// order its lengths keep.
Problem badLengths(const AntennaType &type);

// The frequency out of range, if it is.
std::optional<Problem> frequencyRefusal(double mhz);

// The conductor wrong for the type, or not a tube or line at all, or too
// thick for the spacing `d` (mm) of the antenna's two sides: they must
// stay a radius apart, as the J's legs do.
std::optional<Problem> conductorRefusal(const AntennaType &type, const Conductor &conductor, double d);

// A straight piece `length` long cut into segments none longer than
// `longest`, at least `least` where that many no shorter than `shortest`
// fit (fewer and longer otherwise, down to one); odd where it carries the
// source. Refining doubles the count, an odd one keeping its middle.
int segmentsOf(double length, double longest, double shortest, int least, bool odd, int refinement);

// How the two sides are cut from the short up past the tap, alike so that
// their segments face each other. Where the sides are close (their spacing
// under the longest segment, as on a line) NEC-2 needs segments well under
// the spacing at the feed, or the feed resistance and the gain come out
// wrong (the twin-lead J of ribbon fails the average gain test by 1 dB at
// λ/100): there the segments are a third of the spacing at the short
// and at the tap, across the short and the feed, and for a spacing above
// the tap (without that, -2.2 dB); the rest at λ/85. Between the short and
// the tap they grow from either end, each few twice as long as the last,
// to the middle (graded()): on HF that stretch is hundreds of spacings
// long, and cut finely throughout it took thousands of segments.
struct NearFeed
{
    std::vector<Stretch> below; // the short to the tap
    std::vector<Stretch> above; // the tap to the top of the part
    int across = 0; // on the short
    int feed = 0;   // on the feed wire: odd, the source in its middle
};
NearFeed nearFeed(double c, double top, double d, double thick, double longest, int refinement);

// A straight piece `length` long cut finely at both ends: from each end
// segments `fine` long, then as many twice as long, and so on while they
// stay under `longest` and leave the middle room; the middle cut evenly,
// its segments at most twice the last. A piece too short for that is cut
// at `fine` throughout. Refining doubles every stretch's count. The
// stretches from one end, as shares of `length`.
std::vector<Stretch> graded(double length, double fine, double longest, double thick, int refinement);

// Adds one side, copper, at x (m) from the short at height `bottom` (m) up
// to `top` through the tap at `c` (mm), cut as `below` up to the tap and
// as `above` beyond it; returns its wires' tags.
std::vector<int> addSide(Structure &structure, double x, double bottom, double c, double top, double radius,
                         const std::vector<Stretch> &below, const std::vector<Stretch> &above);

} // namespace antenna::jfamily
