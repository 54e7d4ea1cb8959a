// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include "console.h"
#include "help.h"
#include "language.h"
#include "options.h"
#include "printcalibrate.h"
#include "printmeasured.h"
#include "printprediction.h"
#include "printresults.h"
#include "printsweep.h"

#include "words/words.h"

#include <QCoreApplication>
#include <QString>

std::optional<int> answerCommandLine(int argc, char *argv[], const antenna::SolverFactory &makeSolver)
{
    const auto args = arguments(argc, argv);
    if (readOptions(args).job == Options::Job::Window)
        return std::nullopt;
    useConsole();
    // nec2c runs as a separate process, found beside the program too; the
    // words come from the translation the program carries. The options are
    // read again in the language now spoken, for what they say is wrong.
    QCoreApplication app(argc, argv);
    if (chineseLocale())
        words::speakChinese();
    const auto options = readOptions(args);
    switch (options.job) {
    case Options::Job::Window:
        break;
    case Options::Job::Version:
        printOut(QStringLiteral("Tolvera " TOLVERA_VERSION "\n"));
        return 0;
    case Options::Job::Help:
        printOut(helpText());
        return 0;
    case Options::Job::Usage:
        printError(QStringLiteral("tolvera: %1\n").arg(options.wrong) + (options.showUsage ? usageText() : QString()));
        return 1;
    case Options::Job::Results:
        return printResults(options.frequencies);
    case Options::Job::Predict:
        return printPredictions(options, *makeSolver());
    case Options::Job::Sweep:
        return printSweep(options, *makeSolver());
    case Options::Job::Measured:
        return printMeasured(options, *makeSolver());
    case Options::Job::Calibrate:
        return printCalibration(options);
    }
    return 1;
}
