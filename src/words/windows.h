// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"
#include "calc/results.h"
#include "rf/calibration.h"
#include "rf/measurement.h"
#include "words/antennas.h"

#include <QString>

#include <complex>

// What the windows, the dialogs, the plots and the cut sheet say of
// themselves: their captions, the names a screen reader hears, their
// messages. Each window takes its texts from here, in the language the
// program speaks (always Chinese in the windows).
namespace words {

struct MainWindowTexts
{
    QString description;         // what the green paragraph says, heard when the window appears
    QString frequencyName, frequencyDescription;
    QString diagramName, diagramDescription;
    QString calculate;           // the button, as a screen reader names it
    QString print, save, predict; // the diagram's menu
    QString noResults;           // the menu's reason, before any results
    QString printTitle, cannotPrint, saveTitle, cannotSave, ok;
};
MainWindowTexts mainWindow();

struct PredictionWindowTexts
{
    QString title, description;
    QString tube, tubeSpoken, tubeName, millimetres; // the tube's box and its unit
    QString progress;
    QString import, importSpoken, importTitle, importFilter, cannotImport;
    QString noResults;
    QString antennaType, antennaTypeSpoken;
    // The prediction handed on: its curves as Touchstone, its model as a NEC-2 deck.
    QString exportButton, exportSpoken, exportTitle, exportFilter, cannotExport;
};
PredictionWindowTexts predictionWindow();

// What the antenna is made of: a tube, one of the lines, or a line of one's own.
struct ConductorTexts
{
    QString builtOf, builtOfSpoken;
    QString tube, ownLine;
    QString velocityFactorSpoken;
    QString wirePrefix, wireSpoken, spacingPrefix, spacingSpoken;
};
ConductorTexts conductor();
// A line of the table by its id: "300 欧扁平馈线".
QString lineName(QStringView id);
// "已导出：j145.s1p，j145-corrected.s1p"
QString exported(const QStringList &files);
// "正在用 nec2c 计算 145 MHz……"
QString simulating(const QString &frequency);
// "预测完成：145 MHz，管径 15.00 毫米"
QString predicted(const QString &frequency, const QString &tube);
// The same for an antenna cut from line: "预测完成：145 MHz，双线馈线，速度因子 0.800".
QString predictedOnLine(const QString &frequency, double velocityFactor);
// What the elevation plot shows, for a screen reader.
QString elevationDescribed(const QString &gain, const QString &elevation);
// "已导入，…"
QString imported(const QString &lowest, const QString &cut);
// Sentences joined as one description: "a，b，c".
QString joined(const QStringList &sentences);

struct InstallationTexts
{
    QString title;
    QString ground, groundSpoken;
    QString height, heightSpoken, below, belowSpoken; // over a ground, and in free space
    QString metres, millimetres, ohms;
    QString mast, mastSpoken, coax, coaxSpoken, choke, chokeSpoken, chokeAt, chokeAtSpoken;
    QString built, reset, resetSpoken;
    // a choke measured with the analyser: the button, what it is, its dialog
    QString chokeFile, chokeFileSpoken, chokeFileTitle, chokeFileFilter;
};
InstallationTexts installation();
// A length as built, as a screen reader names its box: "实际 A 毫米".
QString builtSpoken(char letter);

struct AnalyserTexts
{
    QString title;
    QString connect, connectSpoken, notConnected;
    QString span, spanSpoken, points, pointsSpoken, pointsSuffix;
    QString sweep, sweepSpoken, continuous, continuousSpoken, keep, keepSpoken;
    QString save, saveSpoken, open, openSpoken;
    // the connect dialog
    QString connectTitle, found, searching, portSpoken, byHand, connectButton, cancel;
    QString noneFound;
    // the keep dialog
    QString keepTitle, keepButton, note, noteSpoken;
    QString fault;
    QString calibrate, calibrateSpoken, calibrateTitle, closeButton;
    QString cable, cableSpoken, noCable, ownCable, cableLengthSpoken, velocityFactorSpoken, lossSuffix, lossSpoken;
    QString raw, rawSpoken;
};
AnalyserTexts analyserPanel();
// What the calibration dialog asks: connect each standard where the antenna
// will be, and sweep it over this range.
QString calibrateHow(double fromMhz, double toMhz, int points);
// "扫短路器(&S)": a standard's button.
QString sweepStandard(rf::Standard standard);
// "NanoVNA-H 1.2.43，/dev/ttyACM0", with a V2's warning where its data is raw.
QString connectedTo(const QString &model, const QString &version, const QString &port, rf::Calibrated calibrated);
QString connecting(const QString &port);
QString announcedConnected(const QString &model);
QString foundAnalysers(int count);
QString liveLabel(const QString &model);
QString sweptSaid(const QString &lowest, const QString &cut);
QString trimLogFolder(const QString &date);
// The keep dialog's boxes: "上次以来 A 剪短(&A)：" leading, "B 剪短(&B)：" after
// it, "开始前 A 已剪短(&A)：" before any sweep was kept; and what a screen
// reader calls them.
QString cutSince(char letter, bool beforeAny, bool leading);
// "馈电点上移（毫米，负为下移）(&T)：" in the keep dialog, and as spoken.
QString tapMoved(bool beforeAny);
QString tapMovedSpoken();
// Why a tap move is not kept: it would leave the feed tap at `mm` from the bend.
QString tapOffTheAntenna(double mm);
QString cutSinceSpoken(char letter);
QString keptLabel(std::size_t number);
QString keptSaid(const QString &line);
QString cannotSaveLog(const QString &file, const QString &detail);
QString cannotOpenLog(const QString &file);

struct PlotTexts
{
    QString swrName;
    QString asCalculated, asBuilt, whereItStands, corrected, correctedForLine, freeSpace, measured;
    QString elevationName, elevationTitle, elevationOverGround;
    QString currentsName, coaxShield, mast, metresBelow, choke;
    QString diagramName;
    // The Smith chart: its name, what its figures are in, the switch to it
    // and what a screen reader hears when the plot changes.
    QString smithName, smithUnits, smithSwitch, smithSwitchSpoken, smithShown, swrShown;
};
PlotTexts plots();
// "0 dB = 2.7 dBi，环距 10 dB"
QString elevationScale(double peakDbi);
// "实测 a.s1p"
QString measuredCurve(const QString &label);
// A point of a curve on the Smith chart: "实测 a.s1p：146.250 MHz，67.4 - j2.8 欧，驻波比 1.37".
QString smithPoint(const QString &curve, double mhz, std::complex<double> z, double swr);

struct CutSheetTexts
{
    QString prediction, measuredSwr, trimLog, dimension, length, measures, totalNote;
};
CutSheetTexts cutSheet();
// "J型天线  145 MHz", and the file the save dialog proposes.
QString cutSheetTitle(const antenna::AntennaType &type, const QString &frequency);
QString cutSheetFile(const antenna::AntennaType &type, const QString &frequency);
// What a type's total is, beside its value on the sheet: " (管材总长度)".
QString totalNote(const antenna::AntennaType &type);
// "E = A + B + 20 = 1481.96 + 491.88 + 20 = 1993.84 毫米"
QString totalWorked(const QString &a, const QString &b, const QString &e);
// "1481.96 毫米"
QString lengthOf(const QString &value);

// The results of the window, as a screen reader hears them: each box's
// name ("A 毫米", "E 总长度 毫米") and description ("A，长振子高度，…"), and
// the five after a calculation ("A 1481.96 毫米，…，总长度 1993.84 毫米").
QString resultName(const calc::Result &result);
QString resultDescription(const calc::Result &result);
QString spokenResults(const calc::ResultTexts &texts);

} // namespace words
