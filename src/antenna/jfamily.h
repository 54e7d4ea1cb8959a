// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"
#include "antenna/problem.h"

#include <optional>

// What the J's relatives cut from tube or line (the Slim Jim, the
// twin-lead J) share: the frequencies modelled, what may be refused of
// their conductor, and how a straight piece is cut into segments.
namespace antenna::jfamily {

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

// On a line the segments across it (the shorts, the feed) are no shorter
// than a fifth of the longest along it: NEC-2 is least accurate where a
// junction joins segments of very different lengths, and a count that
// followed the tap would jump as the correction moves it.
inline constexpr double acrossToAlong = 0.2;

} // namespace antenna::jfamily
