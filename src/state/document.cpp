// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "state/document.h"

namespace state {

std::optional<antenna::Antenna> Document::antenna() const
{
    if (!calculated)
        return std::nullopt;
    return antenna::startingAntenna(*in.type, calculated->mhz, in.conductor);
}

std::optional<antenna::Job> Document::job() const
{
    const auto calculatedAntenna = antenna();
    if (!calculatedAntenna)
        return std::nullopt;
    std::optional<std::vector<double>> built;
    if (in.asBuilt) {
        auto changed = *calculatedAntenna;
        for (const auto &[letter, mm] : *in.asBuilt)
            changed.set(letter, mm);
        built = changed.mm;
    }
    return antenna::Job{*calculatedAntenna, calculated->mhz, built, in.installation};
}

void Document::setResults(const std::optional<calc::Calculated> &results)
{
    Changes what = Results;
    if (predicted)
        what |= Prediction;
    calculated = results;
    predicted.reset();
    emit changed(what);
}

void Document::setInputs(const Inputs &inputs)
{
    if (inputs == in)
        return;
    Changes what = Antenna;
    if (predicted)
        what |= Prediction;
    in = inputs;
    predicted.reset();
    emit changed(what);
}

void Document::setPrediction(const std::optional<antenna::Prediction> &prediction)
{
    if (!prediction && !predicted)
        return;
    predicted = prediction;
    emit changed(Prediction);
}

void Document::addMeasurement(const rf::Measurement &measurement)
{
    measured.push_back(measurement.takenThrough(line));
    emit changed(Measurements);
}

void Document::setLive(const std::optional<rf::Measurement> &sweep)
{
    liveSweep = sweep ? std::optional(sweep->takenThrough(line)) : std::nullopt;
    emit changed(Live);
}

void Document::setThrough(const std::optional<rf::Line> &through)
{
    if (through == line)
        return;
    line = through;
    for (auto &m : measured)
        m = m.takenThrough(line);
    if (liveSweep)
        liveSweep = liveSweep->takenThrough(line);
    emit changed(Measurements | Live);
}

void Document::keep(const antenna::KeptSweep &sweep)
{
    log.kept.push_back(sweep);
    emit changed(Log);
}

void Document::setTrimLog(const antenna::TrimLog &trimLog)
{
    log = trimLog;
    emit changed(Log);
}

std::vector<rf::Measurement> Document::sweeps() const
{
    auto all = measured;
    for (const auto &k : log.kept)
        all.push_back(k.measurement);
    if (liveSweep)
        all.push_back(*liveSweep);
    return all;
}

std::optional<antenna::TrimFigure> Document::trimFigure() const
{
    if (auto own = log.measuredTrim())
        return own;
    if (predicted)
        return predicted->trimFigure();
    return std::nullopt;
}

std::optional<antenna::Antenna> Document::trimmed() const
{
    if (!predicted)
        return std::nullopt;
    auto now = predicted->asCut;
    for (const auto &k : log.kept) {
        for (const auto &[letter, mm] : k.cut.mm)
            now.set(letter, now[letter] - mm);
    }
    return now;
}

std::optional<antenna::Sensitivity> Document::sensitivity() const
{
    if (!predicted || !predicted->sensitivity)
        return std::nullopt;
    auto s = *predicted->sensitivity;
    if (auto own = log.measuredTrim(); own && own->letter == s.trim.letter)
        s.trim = *own;
    if (auto own = log.measuredTap(); own && own->letter == s.tap.letter)
        s.tap = *own;
    return s;
}

antenna::Advice Document::advice(const rf::Measurement &sweep) const
{
    using antenna::NoAdvice;
    const auto trim = trimFigure();
    if (!calculated)
        return NoAdvice::NoTarget;
    if (!trim)
        return NoAdvice::NoTrimFigure;
    // Its edge is not the resonance: nothing says how far beyond it lies.
    if (sweep.summary.bestAtEdge)
        return NoAdvice::OutsideSweep;
    if (sweep.calibrated == rf::Calibrated::No)
        return NoAdvice::Uncalibrated;
    // The tap too where the model says how it moves things: the resonance
    // to f and the resistance there to the reference.
    if (const auto s = sensitivity()) {
        if (auto both = antenna::cutAndTapFor(sweep.data, calculated->mhz, *s)) {
            auto after = *trimmed();
            for (const auto &[letter, mm] : both->mm)
                after.set(letter, after[letter] - mm);
            if (!after.type->shapely(after.mm))
                return NoAdvice::TapOutside;
            return *both;
        }
    }
    return antenna::cutFor(sweep.summary.best.mhz, calculated->mhz, *trim);
}

} // namespace state
