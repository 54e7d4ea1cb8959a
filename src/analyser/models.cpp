// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "analyser/models.h"

#include <array>

namespace analyser {

namespace {

using namespace Qt::Literals::StringLiterals;

// The text shell's firmware counts in 32 bits and says itself what it
// cannot sweep. The H4's STM32F303 holds 401 points, the F072 of the
// others 101. A V2 measures some 35 ms a point: it starts at the
// prediction's 101; board revision 4 and later (the LiteVNA's) reach
// 6.3 GHz, the V2 4.4.
constexpr std::array table{
    Model{Family::TextShell, "NanoVNA-H 4"_L1, "H 4"_L1, 0, 10'000, 0xFFFF'FFFFLL, 401, 401, true},
    Model{Family::TextShell, "NanoVNA-H4"_L1, "H4"_L1, 0, 10'000, 0xFFFF'FFFFLL, 401, 401, true},
    Model{Family::TextShell, "NanoVNA"_L1, "VNA"_L1, 0, 10'000, 0xFFFF'FFFFLL, 101, 101, true},
    Model{Family::Binary, "LiteVNA"_L1, {}, 4, 50'000, 6'300'000'000LL, 255, 101, false},
    Model{Family::Binary, "NanoVNA-V2"_L1, {}, 0, 50'000, 4'400'000'000LL, 255, 101, false},
};

} // namespace

std::span<const Model> models() { return table; }

const Model *textShellModel(const QString &name)
{
    for (const auto &m : table) {
        if (m.family == Family::TextShell && name.contains(m.says, Qt::CaseInsensitive))
            return &m;
    }
    return nullptr;
}

const Model &binaryModel(int revision)
{
    for (const auto &m : table) {
        if (m.family == Family::Binary && revision >= m.fromRevision)
            return m;
    }
    return table.back();
}

} // namespace analyser
