// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/prediction.h"
#include "antenna/solver.h"
#include "rf/measurement.h"
#include "ui/messagebox.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QThread;
class QVBoxLayout;

namespace state {
class Document;
}

namespace ui {

class AnalyserPanel;
class Announcer;
class ConductorChoice;
class CurrentPlot;
class ElevationPlot;
class InstallationGroup;
class SmithPlot;
class SwrPlot;
class TypeDiagramView;

// "性能预测": how the antenna as calculated (or built) will work where it
// stands, simulated while the window stays responsive, and its lengths for
// the builder's tube. It simulates the document's results when it appears
// and again when the tube, the installation or the results change; a new
// request stops the one under way, and so does closing the window.
// Analyser sweeps dropped on it or imported go into the document and are
// drawn over the prediction, with what to cut.
class PredictionWindow : public QWidget
{
    Q_OBJECT
public:
    // `makeSolver` gives what simulates, for each prediction.
    PredictionWindow(state::Document *document, antenna::SolverFactory makeSolver, QWidget *parent = nullptr);
    ~PredictionWindow() override;

    void setSolverFactory(antenna::SolverFactory factory) { makeSolver = std::move(factory); }

    // The last prediction for the results and this tube, once it is in.
    const std::optional<antenna::Prediction> &prediction() const;
    bool isRunning() const { return running != nullptr; }

    // Reads an analyser's sweep of the antenna as built (Touchstone) and
    // shows it over the prediction, with what to cut; one that cannot be
    // read gets a message naming the file and the line, and changes
    // nothing. Returns whether it was read.
    bool importMeasurement(const QString &fileName);
    // The prediction handed on to other programs: a .nec name gets the
    // NEC-2 deck of the model as solved, any other its curve as Touchstone
    // (.s1p added where the name has no suffix) with the corrected curve
    // beside it. What cannot be written gets a message and writes nothing
    // more. Returns whether all was written.
    bool exportPrediction(const QString &fileName);
    const std::vector<rf::Measurement> &measurements() const;
    AnalyserPanel *analyser() const { return analyserPanel; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void simulate();
    void stop();
    void arrived(int generation, const std::variant<antenna::Prediction, antenna::Problem> &outcome);
    void showPrediction();
    void showMeasurements();
    void chooseMeasurement();
    void chooseExport();
    void clear(const QString &why);
    // The tube and the installation as the boxes show them, into the document.
    void takeInputs();
    // Another type chosen: its lengths as built start again, its diagram shows.
    void chooseType();
    // Another tube, line or line's figure: the lengths as calculated for it
    // in the boxes as built, unless the builder typed their own there.
    void chooseConductor();

    state::Document *document;
    antenna::SolverFactory makeSolver;
    std::shared_ptr<antenna::Solver> running;
    QList<QPointer<QThread>> threads;
    int generation = 0;
    QTimer tubeEdited; // a pause in typing, then the simulation

    QComboBox *antennaType = nullptr;
    ConductorChoice *conductor = nullptr;
    TypeDiagramView *diagram = nullptr;
    InstallationGroup *installation = nullptr;
    AnalyserPanel *analyserPanel = nullptr;
    QLabel *status = nullptr;
    QProgressBar *progress = nullptr;
    SwrPlot *plot = nullptr;
    SmithPlot *smith = nullptr; // in the SWR plot's place, at a click
    QStackedWidget *plots = nullptr;
    QPushButton *smithSwitch = nullptr;
    QPushButton *exportButton = nullptr;
    ElevationPlot *elevation = nullptr;
    CurrentPlot *currents = nullptr;
    // A label a line, so that Tab and a screen reader take one figure at a time.
    struct
    {
        QLabel *atF, *lowest, *band, *gain, *elevation, *groundPlane, *freeSpace, *coax, *mast, *trim;
    } figure{};
    struct
    {
        QLabel *heading;
        QVBoxLayout *column;
        std::vector<QLabel *> rows; // the type's dimensions, and its total
    } lengths{};
    struct
    {
        QLabel *through, *lowest, *band, *impedance, *cut;
    } measured{};
    QLabel *model = nullptr;
    Announcer *announcer = nullptr;
    MessageBoxes messages{this};
};

} // namespace ui
