// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"

#include <QStringView>

#include <span>

namespace antenna {

// Every type of antenna the program models, the J first: a row each.
std::span<const AntennaType *const> antennaTypes();

// The type of this id ("j"), or none.
const AntennaType *antennaType(QStringView id);

} // namespace antenna
