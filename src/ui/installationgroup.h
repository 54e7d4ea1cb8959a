// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "state/document.h"

#include <QGroupBox>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;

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

    // The choke as measured in this file (S21 through a fixture) in place
    // of the ohms typed, until they are typed again; or, for a file that is
    // none, why, and the choke as it was. What "…" does with the file chosen.
    bool useChokeFile(const QString &fileName);

signals:
    void changed();

private:
    void enableWhatApplies();
    void chooseChokeFile();
    void showChoke();

    const state::Document *document;
    QComboBox *ground = nullptr;
    QLabel *heightLabel = nullptr;
    QDoubleSpinBox *height = nullptr;
    QCheckBox *mast = nullptr, *coax = nullptr, *choke = nullptr;
    QDoubleSpinBox *mastDiameter = nullptr, *coaxDiameter = nullptr, *chokeOhms = nullptr, *chokeAt = nullptr;
    QPushButton *chokeFile = nullptr;
    QLabel *chokeSaid = nullptr; // what the measured choke is at f, or why the file is none
    std::optional<antenna::MeasuredChoke> measuredChoke;
    QLabel *builtLabel = nullptr;
    QGridLayout *builtGrid = nullptr;
    QByteArray builtLetters;              // the type's, whose boxes these are
    std::vector<QDoubleSpinBox *> built;  // a box a dimension, in the type's order
};

} // namespace ui
