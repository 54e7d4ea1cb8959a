// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1StringView>
#include <QString>

#include <span>

namespace analyser {

enum class Family { TextShell, Binary }; // NanoVNA/-H/-H4 ; NanoVNA-V2/LiteVNA

// One model of analyser as the program knows it: how it is told from the
// others, which protocol it speaks, what it can sweep and whether what it
// sends is calibrated. The protocols and the windows ask this, a row a
// model, and nothing else about a device.
struct Model
{
    Family family;
    QLatin1StringView name;
    // A text shell is told by what it calls itself containing `says` (the
    // last row of its family takes any analyser); a binary one by its
    // board revision, from `fromRevision`.
    QLatin1StringView says;
    int fromRevision;
    qint64 lowestHz, highestHz;
    int pointsPerScan;  // in one scan (a binary one: one FIFO read); longer sweeps are joined
    int startingPoints; // a sweep's points until the user asks for more
    bool calibrated;    // false: raw ratios, for the program to calibrate
};

// Every model, the more particular of a family first.
std::span<const Model> models();

// The model of a text shell that calls itself `name` ("NanoVNA-H 4"); none
// where the name is no analyser's (a tinySA speaks the same shell).
const Model *textShellModel(const QString &name);
// The model of a binary device of this board revision.
const Model &binaryModel(int revision);

// A sweep's points: at least 2 (the devices divide by points - 1), at most
// what is joined from scans.
inline constexpr int leastPoints = 2;
inline constexpr int mostPoints = 10'001;
inline bool pointsInRange(int points) { return points >= leastPoints && points <= mostPoints; }

} // namespace analyser
