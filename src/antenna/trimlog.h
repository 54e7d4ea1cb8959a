// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/advice.h"
#include "rf/measurement.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace antenna {

// One sweep the builder kept while trimming: when, how many millimetres
// were cut off which dimensions since the sweep before (negative: added),
// a note.
struct KeptSweep
{
    QDateTime time;
    Cut cut;
    QString note;
    rf::Measurement measurement;
};

// The sweeps kept while trimming an antenna of one type, the first before
// any cut or after the first, each after the cut before it.
struct TrimLog
{
    QString antenna = QStringLiteral("j"); // the type's id
    std::vector<KeptSweep> kept;

    // The measured resonance of each kept sweep (its lowest SWR).
    std::vector<double> resonances() const;
    // From two or more sweeps that measured the resonance, between which
    // the first dimension cut (the J's A) was cut: the builder's own trim
    // figure, the resonance's rise for 10 mm off it from the line through
    // them all, the others cut as they were on average. A sweep whose lowest
    // SWR lies at its edge measured no resonance: only its cut counts.
    // The feed tap's moves (the type's match dimension) are no cut of it.
    std::optional<TrimFigure> measuredTrim() const;
    // From the latest two sweeps one after the other between which only the
    // feed tap moved: how the impedance changed for each millimetre up,
    // where both swept; none for a type without a tap or a log without
    // such a pair.
    std::optional<TapFigure> measuredTap() const;
};

// Why a log could not be saved or opened.
struct TrimLogError
{
    enum class Kind { CannotWrite, NoIndex, BadIndex, BadSweep };
    Kind kind;
    QString file;   // the file concerned
    QString detail; // what the system said, or what was wrong
};

// A log as one folder of .s1p files, one a kept sweep, and an index
// (trimlog.json) of the antenna's type, the cuts by dimension, notes, times
// and where each sweep came from. Writes nothing but these; a folder that
// holds a log already is written over. A log written before the index
// named its type is a J's.
std::optional<TrimLogError> saveTrimLog(const TrimLog &log, const QString &folder);
std::variant<TrimLog, TrimLogError> openTrimLog(const QString &folder);

inline constexpr auto trimLogIndex = "trimlog.json";

} // namespace antenna
