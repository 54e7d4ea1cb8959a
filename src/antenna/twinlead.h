// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"

namespace antenna {

// The J cut from two-wire line: the stub both wires, shorted at the
// bottom; one wire going on as the radiator. A overall (the short to the
// radiator's top), B the stub (the short to the other wire's end or
// notch), N the notch (0: the other wire ends at B; more: it goes on,
// unconnected, above a notch N long: a roll-up J cut from one piece of
// ribbon), C the feed tap, D the line's spacing. Made of line only; the
// correction scales A and B together and moves C.
const AntennaType &twinLeadType();

} // namespace antenna
