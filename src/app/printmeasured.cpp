// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "printmeasured.h"

#include "console.h"
#include "jsonnumbers.h"
#include "printprediction.h"

#include "rf/touchstone.h"
#include "state/document.h"
#include "words/words.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Why no advice is given, as the JSON names it.
QString noAdviceName(antenna::NoAdvice why)
{
    switch (why) {
    case antenna::NoAdvice::OutsideSweep:
        return QStringLiteral("resonance_outside_sweep");
    case antenna::NoAdvice::Uncalibrated:
        return QStringLiteral("uncalibrated");
    case antenna::NoAdvice::TapOutside:
        return QStringLiteral("tap_outside_antenna");
    case antenna::NoAdvice::NoTarget:
    case antenna::NoAdvice::NoTrimFigure:
        break;
    }
    return {};
}

} // namespace

int printMeasured(const Options &options, const antenna::Solver &solver)
{
    const auto &file = *options.measured;
    const auto read = rf::readTouchstone(file);
    if (const auto *error = std::get_if<rf::TouchstoneError>(&read)) {
        printError(QStringLiteral("tolvera: %1\n").arg(words::touchstoneError(*error, file)));
        return 1;
    }
    return printMeasurement(rf::measuredFile(file, std::get<rf::TouchstoneFile>(read).reflection, options.through),
                            options, solver);
}

int printMeasurement(const rf::Measurement &m, const Options &options, const antenna::Solver &solver)
{
    // With a frequency, the trim figure of the antenna calculated for it.
    const std::optional<QString> frequency =
        options.frequencies.isEmpty() ? std::nullopt : std::optional(options.frequencies.front());
    state::Document document;
    document.setInputs(options.inputs);
    QString refused;
    if (frequency) {
        auto result = predictionFor(*frequency, options, solver);
        if (const auto *why = std::get_if<QString>(&result)) {
            refused = *why;
        } else {
            auto &predicted = std::get<Predicted>(result);
            document.setResults(predicted.calculated);
            document.setPrediction(std::move(predicted.prediction));
        }
    }
    const auto advice = document.advice(m);
    const double target = document.results() ? document.results()->mhz : 0;

    const auto &s = m.summary;
    const auto &points = m.data.points;
    if (options.json) {
        QJsonObject o{
            {QStringLiteral("points"), qint64(points.size())},
            {QStringLiteral("z0_ohm"), m.measured.z0},
            {QStringLiteral("first_mhz"), points.front().mhz},
            {QStringLiteral("last_mhz"), points.back().mhz},
            {QStringLiteral("best"), bestValue(s)},
            {QStringLiteral("swr2_band_mhz"), bandValue(s)},
            {QStringLiteral("z_at_best"), QJsonArray{rounded(m.zAtBest.real(), 2), rounded(m.zAtBest.imag(), 2)}},
        };
        if (m.origin.kind == rf::Origin::Kind::File)
            o.insert(QStringLiteral("file"), m.origin.where);
        else
            o.insert(QStringLiteral("device"), QJsonObject{{QStringLiteral("port"), m.origin.where},
                                                           {QStringLiteral("model"), m.origin.model},
                                                           {QStringLiteral("version"), m.origin.version}});
        if (m.through) {
            // What was taken out: the line, and what it did at the lowest SWR.
            const auto &l = *m.through;
            o.insert(QStringLiteral("through"),
                     QJsonObject{{QStringLiteral("cable"), l.name.isEmpty() ? QStringLiteral("own") : l.name},
                                 {QStringLiteral("metres"), l.metres},
                                 {QStringLiteral("velocity_factor"), l.velocityFactor},
                                 {QStringLiteral("z0_ohm"), l.z0},
                                 {QStringLiteral("loss_db"), rounded(l.lossDb(s.best.mhz), 2)},
                                 {QStringLiteral("wavelengths"), rounded(l.wavelengths(s.best.mhz), 3)}});
        }
        if (m.calibrated != rf::Calibrated::ByAnalyser)
            o.insert(QStringLiteral("calibration"),
                     m.calibrated == rf::Calibrated::ByProgram ? QStringLiteral("program") : QStringLiteral("none"));
        if (const auto *advised = std::get_if<antenna::Cut>(&advice)) {
            // What to cut off (the tap's move is no cut), and each
            // dimension's new length less its old: the tap's up.
            QJsonObject cut, change;
            for (const auto &[letter, mm] : advised->mm) {
                if (letter != advised->tap)
                    cut.insert(QString(QLatin1Char(letter)), rounded(mm, 1));
                change.insert(QString(QLatin1Char(letter)), rounded(-mm, 1) + 0.0);
            }
            o.insert(QStringLiteral("target_mhz"), target);
            o.insert(QStringLiteral("cut_mm"), cut);
            o.insert(QStringLiteral("advice_mm"), change);
        } else if (const auto why = std::get<antenna::NoAdvice>(advice); why != antenna::NoAdvice::NoTarget
                                                                         && why != antenna::NoAdvice::NoTrimFigure) {
            // A target, and why nothing is said of it.
            o.insert(QStringLiteral("target_mhz"), target);
            o.insert(QStringLiteral("no_advice"), noAdviceName(why));
        }
        printOut(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) + u'\n');
    } else {
        const auto first = words::decimals(points.front().mhz, 3), last = words::decimals(points.back().mhz, 3);
        const auto z0 = QString::number(m.measured.z0, 'g', 10);
        const QString source = m.origin.kind == rf::Origin::Kind::File
                                   ? m.origin.where
                                   : QStringLiteral("%1 (%2 %3)").arg(m.origin.where, m.origin.model, m.origin.version);
        QStringList lines{m.measured.z0 == rf::referenceOhms
                              ? Tolvera::tr("%1: %2 points, %3 to %4 MHz, reference %5 ohm")
                                    .arg(source).arg(points.size()).arg(first, last, z0)
                              : Tolvera::tr("%1: %2 points, %3 to %4 MHz, reference %5 ohm, SWR against 50 ohm")
                                    .arg(source).arg(points.size()).arg(first, last, z0)};
        if (m.through)
            lines << words::takenOut(*m.through, s.best.mhz);
        if (m.calibrated == rf::Calibrated::ByProgram)
            lines << words::calibratedHere();
        const auto f = words::measuredFigures(m, advice, target);
        lines << f.lowest << f.band << f.impedance;
        if (document.prediction()) // what to cut for the frequency given
            lines << f.cut;
        printOut(lines.join(u'\n') + u'\n');
    }
    if (!refused.isEmpty()) {
        printError(QStringLiteral("tolvera: %1: %2\n").arg(*frequency, refused));
        return 1;
    }
    return 0;
}
