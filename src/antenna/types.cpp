// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/types.h"

#include "antenna/collinear.h"
#include "antenna/jpole.h"
#include "antenna/slimjim.h"
#include "antenna/twinlead.h"

#include <array>

namespace antenna {

std::span<const AntennaType *const> antennaTypes()
{
    static const std::array table{
        &jType(),
        &collinearType(),
        &slimJimType(),
        &twinLeadType(),
    };
    return table;
}

const AntennaType *antennaType(QStringView id)
{
    for (const auto *type : antennaTypes()) {
        if (type->id() == id)
            return type;
    }
    return nullptr;
}

} // namespace antenna
