// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "printsweep.h"

#include "console.h"
#include "printmeasured.h"

#include "analyser/analyser.h"
#include "antenna/prediction.h"
#include "calc/calculation.h"
#include "rf/calibration.h"
#include "rf/touchstone.h"
#include "words/words.h"

#include <QDateTime>
#include <QSaveFile>

namespace {

int fault(const analyser::Fault &f)
{
    printError(QStringLiteral("tolvera: %1\n").arg(words::analyserFault(f)));
    return 1;
}

} // namespace

int printSweep(const Options &options, const antenna::Solver &solver)
{
    // The band is the prediction's, around the frequency as the window reads it.
    const auto &frequency = options.frequencies.front();
    calc::BoxTexts boxes(frequency);
    const auto outcome = calc::calculate(boxes);
    if (const auto message = calc::messageOf(outcome)) {
        printError(QStringLiteral("tolvera: %1: %2\n").arg(frequency, oneLine(message->prompt)));
        return 1;
    }
    const double mhz = std::get<calc::Calculated>(outcome).mhz;

    auto connected = analyser::Analyser::connect(*options.port);
    if (const auto *f = std::get_if<analyser::Fault>(&connected))
        return fault(*f);
    auto &device = *std::get<std::unique_ptr<analyser::Analyser>>(connected);
    const auto band = antenna::bandAround(mhz);
    const auto swept = device.sweep(band.from, band.last(), options.points.value_or(device.device().pointsPerScan));
    if (const auto *f = std::get_if<analyser::Fault>(&swept))
        return fault(*f);
    const auto &d = device.device();
    // A raw analyser's sweep corrected where it was calibrated for it.
    const auto corrected = rf::corrected(rf::CalibrationStore(), d.model, d.calibrated, std::get<rf::OnePort>(swept));
    if (const auto *error = std::get_if<rf::CalibrationError>(&corrected)) {
        printError(QStringLiteral("tolvera: %1: %2\n").arg(d.port, words::calibrationError(*error)));
        return 1;
    }
    const auto &[sweep, calibrated] = std::get<rf::Corrected>(corrected);
    const auto m = rf::measurement(d.model, {rf::Origin::Kind::Device, d.port, d.model, d.version}, sweep,
                                   options.through, calibrated);
    if (options.save) {
        QSaveFile file(*options.save);
        const auto bytes = rf::touchstoneOf(
            m.data, {QStringLiteral("Tolvera " TOLVERA_VERSION), QStringLiteral("device %1 %2 on %3").arg(d.model, d.version, d.port),
                     QStringLiteral("time %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate))});
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            printError(QStringLiteral("tolvera: %1: %2\n").arg(*options.save, file.errorString()));
            return 1;
        }
    }
    if (calibrated == rf::Calibrated::No && !options.json)
        printError(QStringLiteral("tolvera: %1: %2\n").arg(d.port, words::uncalibrated()));
    return printMeasurement(m, options, solver);
}
