// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "analyser/analyser.h"
#include "antenna/advice.h"
#include "antenna/prediction.h"
#include "antenna/problem.h"
#include "antenna/trimlog.h"
#include "antenna/twowire.h"
#include "rf/calibration.h"
#include "rf/line.h"
#include "rf/measurement.h"
#include "rf/seriesthrough.h"
#include "rf/touchstone.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <complex>

// The program's own sentences, in English, translated into Chinese by
// Qt's own machinery (tolvera_zh_CN.ts): Tolvera::tr("…").
class Tolvera
{
    Q_DECLARE_TR_FUNCTIONS(Tolvera)
};

// What the program says of its numbers, in one place for the window, the
// cut sheet and the command line: the window always speaks Chinese, the
// command line as the locale asks.
namespace words {

// Speaks Chinese from now on: loads the translation into the application,
// which must exist. False if it could not be loaded.
bool speakChinese();

// A number with so many decimals, whatever the locale: "146.295".
QString decimals(double v, int places);
// "1.35", or "∞" for all reflected.
QString swrText(double swr);
// "67.4 - j2.8": no minus sign the face lacks.
QString impedance(std::complex<double> z);

// What a prediction says, a line each; those of an installation empty
// where it has none.
struct PredictionFigures
{
    QString model;       // what was modelled, and what not
    QString atF;         // SWR and impedance at f
    QString lowest;      // the lowest SWR and where
    QString band;        // where the SWR stays at or below 2
    QString gain;        // the largest gain, and low down
    QString elevation;   // the take-off angle
    QString groundPlane; // a quarter-wave ground plane beside it, and the difference
    QString freeSpace;   // the same J in free space
    QString coax;        // the common-mode current on the coax, and what it means
    QString mast;        // the current on the mast
    QString trim;        // what 10 mm off A does
};

// `frequency` as the user wrote it.
PredictionFigures figures(const antenna::Prediction &p, const QString &frequency);

// The lengths for the conductor, each dimension (and the J's E) with the
// formula's in brackets, the values aligned: "A  1491.67 毫米（1481.96）";
// a heading first.
QStringList lengthRows(const antenna::Prediction &p);

// The prediction as a screen reader announces it when it arrives.
QString spokenPrediction(const antenna::Prediction &p, const QString &frequency);

// What a measured sweep says, a line each.
struct MeasuredFigures
{
    QString lowest;    // "实测 a.s1p：最低驻波比 1.35，在 147.200 MHz"
    QString band;      // where it stays at or below 2
    QString impedance; // R + jX at the lowest SWR
    QString cut;       // what to cut for the target, or that it waits for the prediction
};

// What to cut for `targetMhz` (by the model's trim figure or the
// builder's own), or why nothing can be said.
MeasuredFigures measuredFigures(const rf::Measurement &m, const antenna::Advice &advice, double targetMhz);

// A kept sweep of the trim log, the `i`-th: when, what was cut before it,
// where it resonates and how far that moved.
QString keptSweepLine(const antenna::TrimLog &log, std::size_t i);

// The builder's own trim figure beside the model's, where there is one:
// "实测：A 每剪短 10 毫米，谐振升高 0.930 MHz；模型：1.006 MHz".
QString measuredTrimLine(const antenna::TrimFigure &own, const antenna::Prediction *model);

// In words a builder acts on: "A 剪短约 12 毫米，B 剪短约 4 毫米", "A 加长约 …",
// "A、B 各剪短约 12 毫米" where they are alike, or that nothing needs cutting.
QString cutAdvice(const antenna::Cut &cut);

// Why a prediction could not be made.
QString problem(const antenna::Problem &p);

// Why a file could not be read, naming it and the line: "a.s1p 第 3 行：…".
QString touchstoneError(const rf::TouchstoneError &e, const QString &file);

// Why a file is no choke measured through a fixture, naming it: "c.s1p: …".
QString seriesThroughError(const rf::SeriesThroughError &e, const QString &file);

// What a measured choke is at f: "c.s2p: 812.0 + j1190.0 ohm at 145.000 MHz".
QString measuredChoke(const antenna::MeasuredChoke &choke, double mhz);

// What went wrong with an analyser, naming its port: "/dev/ttyACM0: …".
QString analyserFault(const analyser::Fault &fault);

// What a V2's raw ratios are: no calibrated measurement.
QString uncalibrated();

// "mm", "毫米".
QString millimetres();

// The grounds by name: "average ground", "一般地面".
QString groundName(antenna::GroundKind kind);

// The types of antenna the program models, for the command line: "the
// antenna type is one of j, slimjim, …".
QString antennaTypes();

// What --as-built wants of a type: "four lengths A,B,C,D in mm, all above
// 0, with C < B < A".
QString asBuiltWanted(const antenna::AntennaType &type);

// What --line takes: "ribbon300, window450, ladder600, or vf=V,wire=MM,spacing=MM".
QString lineWanted();

// What is wrong with a --line text.
QString lineRefused(const antenna::LineRefusal &refusal);

// Why lengths of a type cannot be modelled, as said for that type: the
// J's "0 < C < B < A and D > 0".
QString badLengths(const antenna::AntennaType &type);

// What --points wants: "from 2 to 10001 points".
QString pointsRange();

// What is wrong with a line to take out: "the velocity factor must be above 0 and at most 1".
QString lineError(const rf::LineError &e);

// Why a calibration could not be made, read or used.
QString calibrationError(const rf::CalibrationError &e);

// A standard to connect at the end of the cable: "short".
QString standardName(rf::Standard standard);

// What calibrating says: a standard kept and those still wanted; the
// calibration made for a model and sweep; an analyser that needs none.
QString standardKept(const QString &standard, const QStringList &wanted);
QString calibrationMade(const QString &model, double fromMhz, double toMhz, int points);
QString calibratedByItself(const QString &model);
// "calibrated here (short, open, load)": a sweep this program corrected.
QString calibratedHere();

// What a line taken out of a sweep is: "through 15 m of RG-58 (velocity
// factor 0.66, 2.9 dB one way at 145.000 MHz): shown at the antenna's feed".
QString takenOut(const rf::Line &line, double mhz);
// "as measured at the analyser, the line left in".
QString asMeasured();

// What a file handed on to another program says of the model in it, a
// line each: the antenna, its lengths, its conductor, where it stands, the
// segments. In English and untranslated: NEC-2 programs and analyser
// software read their comments as plain ASCII.
QStringList modelComments(const antenna::Prediction &p, bool corrected);

} // namespace words
