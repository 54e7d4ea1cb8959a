// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "rf/oneport.h"

#include <QLatin1StringView>
#include <QString>

#include <complex>
#include <optional>
#include <span>
#include <variant>

namespace rf {

// A coaxial cable as its maker gives it: its velocity factor, its loss in
// dB per 100 m at two frequencies (the conductors' loss grows as √f, the
// dielectric's as f: the two fix both), and its impedance.
struct Cable
{
    QLatin1StringView id; // on the command line: "rg58"
    QLatin1StringView name;
    double velocityFactor;
    double lossDb100Low, lowMhz;
    double lossDb100High, highMhz;
    double z0 = 50;
};

// The cables builders feed a J with, from their makers' data sheets.
std::span<const Cable> cables();
const Cable *cableById(QStringView id);

// A line between the analyser and the antenna: what it is and how long.
// Its loss in dB per 100 m at f follows k1 √f + k2 f through the data
// sheet's two points; one given alone grows as √f.
struct Line
{
    double velocityFactor = 0.66;
    double lossDb100 = 0; // at lossMhz
    double lossMhz = 100;
    std::optional<std::pair<double, double>> secondLoss; // dB per 100 m, MHz
    double z0 = 50;
    double metres = 0;
    QString name; // the cable's, or empty for the builder's own

    static Line of(const Cable &cable, double metres);

    double lossDb100At(double mhz) const;
    // The propagation constant at f, per metre: nepers and radians.
    std::complex<double> gamma(double mhz) const;
    // The electrical length at f, in wavelengths, and the loss one way in dB.
    double wavelengths(double mhz) const;
    double lossDb(double mhz) const;

    friend bool operator==(const Line &, const Line &) = default;
};

// Why a line cannot be taken out.
struct LineError
{
    enum class Kind { BadLength, BadVelocityFactor, BadLoss, BadImpedance, UnknownCable, BadText };
    Kind kind;
    QString detail;
};

// Whether a line is one: a length of 0 to 10 km, a velocity factor in
// (0, 1], a loss of 0 or more that is finite, an impedance above 0.
std::optional<LineError> refusal(const Line &line);

// "rg58:15", or the builder's own "vf=0.66,db100=10.5@145:15" (and z0=75
// where it is not 50): a line.
std::variant<Line, LineError> lineFrom(QStringView text);

// What the analyser measured through the line, as it would be at the
// antenna: the line's electrical length and its loss taken out, its own
// impedance where it is not the reference. The result is against 50 ohms.
OnePort takenOut(const OnePort &measured, const Line &line);

// What the analyser sees of the antenna through the line (for a
// simulated line, and to check a line taken out).
OnePort putIn(const OnePort &antenna, const Line &line);

} // namespace rf
