// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "analyser/analyser.h"
#include "antenna/advice.h"
#include "rf/calibration.h"
#include "rf/line.h"

#include <QGroupBox>

#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace state {
class Document;
}

namespace ui {

class AnalyserLink;
class Announcer;
class MessageBoxes;

// "分析仪": the builder's NanoVNA swept live into the document, the
// sweep kept in the trim log as the next cut, the log saved and opened.
// The device is read on a thread of its own; a fault is one message
// naming the port, and no kept sweep is lost.
class AnalyserPanel : public QGroupBox
{
    Q_OBJECT
public:
    AnalyserPanel(state::Document *document, MessageBoxes &messages, Announcer *announcer, QWidget *parent = nullptr);
    ~AnalyserPanel() override;

    // Connects the analyser at this port ("auto": the first that answers).
    void connectTo(const QString &port);
    // One sweep around the results' frequency, or again and again.
    void sweepOnce();
    void setContinuous(bool on);
    // Keeps the live sweep as the next cut, with what was cut since the one
    // before and a note (asked for, the advice offered, when not given).
    void keep(std::optional<antenna::Cut> cut = {}, const QString &note = {});
    bool saveLog(const QString &folder);
    bool openLog(const QString &folder);
    // Lets the device go, as closing the window does.
    void stop();
    // Sweeps the standard connected where the antenna will be, over the
    // range and points of the sweeps to come, for the calibration of an
    // analyser whose ratios are raw; the third makes and keeps it.
    void sweepStandard(rf::Standard standard);
    // Where calibrations are kept (the user's data folder unless told).
    void setCalibrations(const rf::CalibrationStore &calibrations) { store = calibrations; }
    // What lies between the analyser and the antenna, as the boxes say.
    std::optional<rf::Line> through() const;
    // The sweeps shown as measured at the analyser, the line left in.
    bool showsRaw() const;

signals:
    // What the calibration under way said last.
    void calibrationSaid(const QString &said);
    // The line's boxes or the raw view changed.
    void viewChanged();

public:
    const std::optional<analyser::Device> &device() const { return connected; }
    bool isSweeping() const;

private:
    void chooseDevice();
    void calibrate();
    void takeThrough();
    // The sweep the panel asks for: around the results' frequency.
    std::optional<std::pair<double, double>> range() const;
    void arrived(const rf::OnePort &sweep);
    void failed(const analyser::Fault &fault);
    void showLog();
    void enableWhatApplies();

    state::Document *document;
    MessageBoxes &messages;
    Announcer *announcer;
    AnalyserLink *link;
    std::optional<analyser::Device> connected;
    bool continuous = false;
    bool announceNext = false; // a sweep is announced once, not at every continuous update

    rf::CalibrationStore store;
    std::optional<rf::Standard> standard; // the one being swept for a calibration

    QLabel *status = nullptr;
    QPushButton *calibrateButton = nullptr;
    QComboBox *cable = nullptr;
    QDoubleSpinBox *cableLength = nullptr, *ownVf = nullptr, *ownLoss = nullptr;
    QCheckBox *raw = nullptr;
    QDoubleSpinBox *span = nullptr;
    QSpinBox *points = nullptr;
    QPushButton *sweepButton = nullptr, *continuousButton = nullptr, *keepButton = nullptr, *saveButton = nullptr;
    QVBoxLayout *logLines = nullptr;
    QLabel *measuredTrim = nullptr;
};

} // namespace ui
