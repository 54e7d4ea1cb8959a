// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "state/document.h"

#include <QGroupBox>

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

namespace ui {

// "安装": where the antenna really stands and how it was built, each with a
// sensible default: the lengths as built (the calculated ones until
// changed), the ground, the height, a metal mast, the coax and a choke on it.
class InstallationGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit InstallationGroup(const state::Document *document, QWidget *parent = nullptr);

    // The installation as set, and the lengths as built where they differ
    // from the calculated ones the document gives.
    void fill(state::Inputs &inputs) const;

    // The lengths as built start again from the document's calculated
    // antenna (new results, another type).
    void showCalculated();

signals:
    void changed();

private:
    void enableWhatApplies();

    const state::Document *document;
    QComboBox *ground = nullptr;
    QLabel *heightLabel = nullptr;
    QDoubleSpinBox *height = nullptr;
    QCheckBox *mast = nullptr, *coax = nullptr, *choke = nullptr;
    QDoubleSpinBox *mastDiameter = nullptr, *coaxDiameter = nullptr, *chokeOhms = nullptr, *chokeAt = nullptr;
    QLabel *builtLabel = nullptr;
    QGridLayout *builtGrid = nullptr;
    QByteArray builtLetters;              // the type's, whose boxes these are
    std::vector<QDoubleSpinBox *> built;  // a box a dimension, in the type's order
};

} // namespace ui
