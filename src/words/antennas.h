// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"

#include <QString>

// What each type of antenna says of itself: its name and what each of its
// dimensions measures. A type's words are a function here and a row in
// the table (antennas.cpp).
namespace words {

// The name of a type, as the choice of type shows it: "J 型天线（一根管弯成）".
QString antennaName(const antenna::AntennaType &type);

// What a dimension of a type measures, in the words a screen reader speaks
// and the cut sheet prints: "长振子高度，从U形弯底部到顶端"; the total too
// (the J's E). A letter no type's words know is said as itself.
QString measures(const antenna::AntennaType &type, char letter);

// The order a type's lengths keep, where it is not the J's: "0 < C < B,
// B + G < A, G > 0 and D > 0"; empty for the J, which says its own.
QString shapeOf(const antenna::AntennaType &type);

// A type's short name for a title ("Slim Jim"), and what its total is,
// beside the total's value (" (whole length of line)"); empty for the J,
// which says its own.
QString titleOf(const antenna::AntennaType &type);
QString totalOf(const antenna::AntennaType &type);

} // namespace words
