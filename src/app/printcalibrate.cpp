// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "printcalibrate.h"

#include "console.h"

#include "analyser/analyser.h"
#include "antenna/prediction.h"
#include "calc/calculation.h"
#include "rf/calibration.h"
#include "words/words.h"

#include <QStringList>

int printCalibration(const Options &options)
{
    double from = 0, to = 0;
    if (options.range) {
        std::tie(from, to) = *options.range;
    } else {
        // The band the sweeps of this frequency cover.
        const auto &frequency = options.frequencies.front();
        calc::BoxTexts boxes(frequency);
        const auto outcome = calc::calculate(boxes);
        if (const auto message = calc::messageOf(outcome)) {
            printError(QStringLiteral("tolvera: %1: %2\n").arg(frequency, oneLine(message->prompt)));
            return 1;
        }
        const auto band = antenna::bandAround(std::get<calc::Calculated>(outcome).mhz);
        from = band.from;
        to = band.last();
    }
    auto connected = analyser::Analyser::connect(*options.port);
    if (const auto *f = std::get_if<analyser::Fault>(&connected)) {
        printError(QStringLiteral("tolvera: %1\n").arg(words::analyserFault(*f)));
        return 1;
    }
    auto &device = *std::get<std::unique_ptr<analyser::Analyser>>(connected);
    const auto &d = device.device();
    if (d.calibrated) {
        printOut(words::calibratedByItself(d.model) + u'\n');
        return 0;
    }
    const auto swept = device.sweep(from, to, options.points.value_or(d.pointsPerScan)); // as --sweep asks
    if (const auto *f = std::get_if<analyser::Fault>(&swept)) {
        printError(QStringLiteral("tolvera: %1\n").arg(words::analyserFault(*f)));
        return 1;
    }
    const rf::CalibrationStore store;
    const auto progress = store.add(d.model, *options.standard, std::get<rf::OnePort>(swept));
    if (progress.error) {
        printError(QStringLiteral("tolvera: %1: %2\n").arg(d.port, words::calibrationError(*progress.error)));
        return 1;
    }
    if (progress.made) {
        printOut(words::calibrationMade(d.model, progress.made->mhz.front(), progress.made->mhz.back(),
                                        int(progress.made->mhz.size()))
                 + u'\n');
        return 0;
    }
    QStringList wanted;
    for (const auto s : progress.wanted)
        wanted << words::standardName(s);
    printOut(words::standardKept(words::standardName(*options.standard), wanted) + u'\n');
    return 0;
}
