// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/prediction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A prediction handed on to other programs: its curve as Touchstone v1,
// which analyser software loads as a reference trace, and its model as a
// NEC-2 deck, which xnec2c and 4nec2 open and nec2c runs to the same
// impedance. The comments say what it models.
namespace antenna {

// The feed's impedance across the band: as calculated (or built), or as corrected.
QByteArray predictedCurve(const Prediction &p, bool corrected, const QStringList &comments);

// The antenna as cut where it stands, as solved, swept across the band.
QByteArray predictedDeck(const Prediction &p, const QStringList &comments);

// Where the corrected curve goes beside the one as calculated:
// "j145.s1p" gives "j145-corrected.s1p".
QString correctedBeside(const QString &path);

// Writes the file whole or not at all; what the system said if it could not.
std::optional<QString> writeWhole(const QString &path, const QByteArray &bytes);

} // namespace antenna
