// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace ui {

// What the antenna is made of, among what its type takes: the tube in the
// box, one of the lines from makers' data, or a line of the builder's own
// (velocity factor, wire, spacing). Only the boxes of the choice show.
class ConductorChoice : public QWidget
{
    Q_OBJECT
public:
    explicit ConductorChoice(QWidget *parent = nullptr);

    // The choices `type` takes, `conductor` chosen where the type takes it.
    void choose(const antenna::AntennaType &type, const antenna::Conductor &conductor);
    // Another type: the choice stays where the type takes it, else the first
    // the type takes (the tube, or 300-ohm ribbon).
    void setType(const antenna::AntennaType &type);
    antenna::Conductor conductor() const;

signals:
    void changed(); // another choice, or a figure typed

private:
    void follow();

    QComboBox *material = nullptr;
    QLabel *tubeLabel = nullptr;
    QDoubleSpinBox *tube = nullptr;
    QDoubleSpinBox *velocityFactor = nullptr;
    QDoubleSpinBox *wire = nullptr;
    QDoubleSpinBox *spacing = nullptr;
    bool filling = false; // the boxes being set, not typed in
};

} // namespace ui
