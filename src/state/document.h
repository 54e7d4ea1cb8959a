// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/advice.h"
#include "antenna/antennatype.h"
#include "antenna/installation.h"
#include "antenna/jpole.h"
#include "antenna/prediction.h"
#include "antenna/trimlog.h"
#include "calc/calculation.h"
#include "rf/measurement.h"

#include <QObject>

#include <optional>
#include <vector>

namespace state {

// What a prediction takes besides the results: the antenna's type and
// what it is made of, the lengths actually built (by letter, the others as
// calculated; none: all as calculated) and where it stands.
struct Inputs
{
    const antenna::AntennaType *type = &antenna::jType();
    antenna::Conductor conductor;
    std::optional<std::vector<std::pair<char, double>>> asBuilt;
    antenna::Installation installation;

    friend bool operator==(const Inputs &, const Inputs &) = default;
};

// What the windows show, the cut sheet prints and the command line says,
// held in one place with the rules between them: the results of the last
// calculation that wrote them all, the antenna and where it stands, the
// prediction made for them, and the analyser's sweeps of the antenna as
// built: imported from files, kept in the trim log, and the one live from
// the analyser. Its users read it and say what they change; it says what
// changed.
class Document : public QObject
{
    Q_OBJECT
public:
    enum Change { Results = 1, Prediction = 2, Measurements = 4, Live = 8, Log = 16, Antenna = 32 };
    Q_DECLARE_FLAGS(Changes, Change)

    using QObject::QObject;

    const std::optional<calc::Calculated> &results() const { return calculated; }
    const Inputs &inputs() const { return in; }
    // The antenna of the inputs' type as calculated for the results: the
    // J's lengths are the window's, another type's its rule of thumb; none
    // without results.
    std::optional<antenna::Antenna> antenna() const;
    // What the prediction of the results and inputs is asked, if there are results.
    std::optional<antenna::Job> job() const;

    const std::optional<antenna::Prediction> &prediction() const { return predicted; }
    // The antenna as the trim log leaves it: as the prediction modelled it
    // (as built, or as calculated), less every cut kept since.
    std::optional<antenna::Antenna> trimmed() const;
    // How the antenna answers a cut and a tap move: the model's figures,
    // each replaced by the builder's own once the trim log has them.
    std::optional<antenna::Sensitivity> sensitivity() const;
    // Imported, in the order they came, the last latest.
    const std::vector<rf::Measurement> &measurements() const { return measured; }
    const std::optional<rf::Measurement> &live() const { return liveSweep; }
    // What lies between the analyser and the antenna, taken out of every
    // imported sweep and the live one; a kept sweep keeps what was taken
    // out when it was kept.
    const std::optional<rf::Line> &through() const { return line; }
    const antenna::TrimLog &trimLog() const { return log; }
    // Every sweep there is, oldest first: the imported, the kept, the live one.
    std::vector<rf::Measurement> sweeps() const;
    // The builder's own trim figure where the log gives one, else the model's.
    std::optional<antenna::TrimFigure> trimFigure() const;
    // What to cut for a sweep to resonate at the results' frequency, by the
    // trim figure; nothing without results, a trim figure or a resonance the
    // sweep measured.
    antenna::Advice advice(const rf::Measurement &sweep) const;

    // New results, or none: a prediction of the old ones is gone. The
    // sweeps stay, measured of the antenna being trimmed.
    void setResults(const std::optional<calc::Calculated> &results);
    // Other inputs: a prediction of the old ones is gone.
    void setInputs(const Inputs &inputs);
    // The prediction of the results and inputs there are, or none.
    void setPrediction(const std::optional<antenna::Prediction> &prediction);
    void addMeasurement(const rf::Measurement &measurement);
    void setThrough(const std::optional<rf::Line> &through);
    // The sweep from the analyser, updated in place; none once it is gone.
    void setLive(const std::optional<rf::Measurement> &sweep);
    // The live sweep kept in the log as the next cut.
    void keep(const antenna::KeptSweep &sweep);
    void setTrimLog(const antenna::TrimLog &trimLog);

signals:
    void changed(state::Document::Changes what);

private:
    std::optional<calc::Calculated> calculated;
    Inputs in;
    std::optional<antenna::Prediction> predicted;
    std::vector<rf::Measurement> measured;
    std::optional<rf::Measurement> liveSweep;
    antenna::TrimLog log;
    std::optional<rf::Line> line;
};

} // namespace state

Q_DECLARE_OPERATORS_FOR_FLAGS(state::Document::Changes)
