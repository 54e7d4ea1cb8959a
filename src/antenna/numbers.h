// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/structure.h"

#include <cmath>

namespace antenna {

// A length, a diameter or a frequency a model can take: finite and above 0.
inline bool positive(double v) { return std::isfinite(v) && v > 0; }

// No segment of an antenna longer than a hundredth of a wavelength.
inline constexpr int segmentsPerWavelength = 100;

// The wavelength at f, in metres.
inline double wavelength(double mhz) { return speedOfLight / mhz; }

} // namespace antenna
