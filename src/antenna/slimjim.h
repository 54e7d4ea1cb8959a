// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"

namespace antenna {

// The folded J: a quarter-wave stub shorted at the bottom; above a gap in
// one side, a folded half wave joined across the top. A overall (the
// bottom short to the top bar), B the gapped side's lower part (the short
// to the gap), G the gap, C the feed tap above the short, D the spacing.
// Bent from a tube or cut from two-wire line; the correction scales A and
// B together (and so the folded part) and moves C.
const AntennaType &slimJimType();

} // namespace antenna
