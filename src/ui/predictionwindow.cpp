// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/predictionwindow.h"

#include "antenna/handedon.h"
#include "antenna/twowire.h"
#include "antenna/types.h"
#include "rf/touchstone.h"
#include "runtime/format.h"
#include "state/document.h"
#include "ui/accessible.h"
#include "ui/analyserpanel.h"
#include "ui/conductorchoice.h"
#include "ui/currentplot.h"
#include "ui/installationgroup.h"
#include "ui/layout.h"
#include "ui/smithchart.h"
#include "ui/swrplot.h"
#include "ui/typediagram.h"
#include "words/windows.h"
#include "words/words.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>

namespace ui {

namespace {

QLabel *textLabel(QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus); // Tab reaches every figure
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

PredictionWindow::PredictionWindow(state::Document *document, antenna::SolverFactory makeSolver, QWidget *parent)
    : QWidget(parent, Qt::Window), document(document), makeSolver(std::move(makeSolver))
{
    installAccessibility();
    const auto said = words::predictionWindow();
    setObjectName(QStringLiteral("prediction"));
    setWindowTitle(said.title);
    setAccessibleDescription(said.description);
    // Its own colours and face, as the main window has, whatever the desktop's.
    setPalette(windowPalette());
    setFont(qtFont(Font::Default));
    // Beside the installation, and still on a screen of 1366 × 768.
    setMinimumSize(1040, 640);
    resize(1280, 700);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *typeLabel = new QLabel(said.antennaType, this);
    antennaType = new QComboBox(this);
    antennaType->setObjectName(QStringLiteral("antennaType"));
    for (const auto *type : antenna::antennaTypes())
        antennaType->addItem(words::antennaName(*type), QString(type->id()));
    antennaType->setCurrentIndex(antennaType->findData(QString(document->inputs().type->id())));
    antennaType->setAccessibleName(said.antennaTypeSpoken);
    sayChoice(antennaType);
    typeLabel->setBuddy(antennaType);
    top->addWidget(typeLabel);
    top->addWidget(antennaType);
    top->addSpacing(12);
    // What it is made of, as its type takes: a tube, a line, a line of one's own.
    conductor = new ConductorChoice(this);
    conductor->choose(*document->inputs().type, document->inputs().conductor);
    top->addWidget(conductor);
    status = textLabel(this);
    status->setObjectName(QStringLiteral("status"));
    progress = new QProgressBar(this);
    progress->setRange(0, 100);
    progress->setAccessibleName(said.progress);
    progress->setFixedWidth(330);
    progress->hide();
    top->addStretch(1);
    auto *import = new QPushButton(said.import, this);
    import->setObjectName(QStringLiteral("importMeasured"));
    import->setAccessibleName(said.importSpoken);
    connect(import, &QPushButton::clicked, this, &PredictionWindow::chooseMeasurement);
    // The same curves as reflections, in the SWR plot's place.
    const auto drawn = words::plots();
    smithSwitch = new QPushButton(drawn.smithSwitch, this);
    smithSwitch->setObjectName(QStringLiteral("smithChart"));
    smithSwitch->setAccessibleName(drawn.smithSwitchSpoken);
    smithSwitch->setCheckable(true);
    exportButton = new QPushButton(said.exportButton, this);
    exportButton->setObjectName(QStringLiteral("exportPrediction"));
    exportButton->setAccessibleName(said.exportSpoken);
    exportButton->setEnabled(false); // until there is a prediction
    connect(exportButton, &QPushButton::clicked, this, &PredictionWindow::chooseExport);
    top->addWidget(smithSwitch);
    top->addWidget(import);
    top->addWidget(exportButton);
    setTabOrder(smithSwitch, import); // as they stand, left to right
    setTabOrder(import, exportButton);
    layout->addLayout(top);

    // The controls down the left, the plots and figures beside them.
    auto *body = new QHBoxLayout;
    auto *controls = new QVBoxLayout;
    auto *results = new QVBoxLayout;
    body->addLayout(controls);
    body->addLayout(results, 1);
    layout->addLayout(body, 1);
    auto *charts = new QHBoxLayout;
    // What the window is doing, above the controls: the type's boxes fill
    // the top line, and the plots need the height.
    status->setFixedWidth(330);
    controls->addWidget(status);
    controls->addWidget(progress);
    installation = new InstallationGroup(document, this);
    installation->setFixedWidth(330);
    controls->addWidget(installation);
    plot = new SwrPlot(this);
    plot->setObjectName(QStringLiteral("swrPlot"));
    smith = new SmithPlot(this);
    smith->setObjectName(QStringLiteral("smithPlot"));
    plots = new QStackedWidget(this);
    plots->addWidget(plot);
    plots->addWidget(smith);
    connect(smithSwitch, &QPushButton::toggled, this, [this](bool shown) {
        plots->setCurrentWidget(shown ? static_cast<QWidget *>(smith) : plot);
        announcer->announce(shown ? words::plots().smithShown : words::plots().swrShown);
    });
    elevation = new ElevationPlot(this);
    elevation->setObjectName(QStringLiteral("elevation"));
    currents = new CurrentPlot(this);
    currents->setObjectName(QStringLiteral("currents"));
    currents->hide(); // until there is a coax or a mast
    auto *side = new QVBoxLayout;
    side->addWidget(elevation, 1);
    side->addWidget(currents, 1);
    charts->addWidget(plots, 3);
    charts->addLayout(side, 2);
    results->addLayout(charts, 1);

    // A label a line, so that Tab and a screen reader take one figure at a time.
    auto *texts = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    for (auto *column : {left, right}) {
        column->setSpacing(4);
        texts->addLayout(column, column == left ? 3 : 2);
    }
    auto line = [this](QVBoxLayout *column, const char *name) {
        auto *label = textLabel(this, QString::fromLatin1(name));
        column->addWidget(label);
        return label;
    };
    figure.atF = line(left, "swrAtF");
    figure.lowest = line(left, "lowestSwr");
    figure.band = line(left, "swrBand");
    figure.gain = line(left, "gain");
    figure.elevation = line(left, "takeoffAngle");
    figure.groundPlane = line(left, "groundPlaneComparison");
    figure.freeSpace = line(left, "freeSpaceSwr");
    figure.coax = line(right, "coaxCurrent");
    figure.mast = line(right, "mastCurrent");
    lengths.heading = line(right, "lengthsHeading");
    // The lengths beside the type's diagram, whose letters they are.
    auto *lettered = new QHBoxLayout;
    lengths.column = new QVBoxLayout;
    lengths.column->setSpacing(4);
    lengths.column->addStretch();
    lettered->addLayout(lengths.column, 1);
    diagram = new TypeDiagramView(this);
    diagram->setObjectName(QStringLiteral("diagram"));
    diagram->setFixedSize(50, 140); // as tall as the lengths beside it, near enough
    diagram->setType(*document->inputs().type);
    lettered->addWidget(diagram, 0, Qt::AlignTop);
    right->addLayout(lettered);
    figure.trim = line(right, "trimFigure");
    measured = {line(left, "measuredThrough"), line(left, "measuredLowest"), line(left, "measuredBand"),
                line(left, "measuredImpedance"), line(left, "cutAdvice")};
    measured.cut->setFont([this] {
        QFont bold = font();
        bold.setBold(true);
        return bold;
    }());
    left->addStretch();
    right->addStretch();
    results->addLayout(texts);
    model = textLabel(this);
    model->setObjectName(QStringLiteral("model"));
    model->setForegroundRole(QPalette::PlaceholderText);
    results->addWidget(model);
    announcer = new Announcer(this);
    analyserPanel = new AnalyserPanel(document, messages, announcer, this);
    analyserPanel->setFixedWidth(330);
    connect(analyserPanel, &AnalyserPanel::viewChanged, this, &PredictionWindow::showMeasurements);
    controls->addWidget(analyserPanel, 1);

    tubeEdited.setSingleShot(true);
    tubeEdited.setInterval(400);
    connect(&tubeEdited, &QTimer::timeout, this, &PredictionWindow::simulate);
    connect(conductor, &ConductorChoice::changed, this, &PredictionWindow::chooseConductor);
    connect(installation, &InstallationGroup::changed, &tubeEdited, qOverload<>(&QTimer::start));
    connect(antennaType, &QComboBox::currentIndexChanged, this, &PredictionWindow::chooseType);
    connect(document, &state::Document::changed, this, [this](state::Document::Changes what) {
        if (what & state::Document::Results) {
            installation->showCalculated();
            if (isVisible())
                simulate();
        }
        if (what & (state::Document::Measurements | state::Document::Live | state::Document::Log))
            showMeasurements();
    });
    setAcceptDrops(true);
    clear(said.noResults);
}

PredictionWindow::~PredictionWindow()
{
    stop();
    for (const auto &thread : std::as_const(threads)) {
        if (thread)
            thread->wait();
    }
}

const std::optional<antenna::Prediction> &PredictionWindow::prediction() const { return document->prediction(); }

const std::vector<rf::Measurement> &PredictionWindow::measurements() const { return document->measurements(); }

void PredictionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!running && !document->prediction())
        simulate();
}

void PredictionWindow::closeEvent(QCloseEvent *event)
{
    stop();
    analyserPanel->stop(); // the analyser gets its screen back
    QWidget::closeEvent(event);
}

void PredictionWindow::stop()
{
    tubeEdited.stop();
    if (running)
        running->cancel();
    running.reset();
    ++generation; // whatever is still on its way is no longer wanted
    progress->hide();
}

void PredictionWindow::clear(const QString &why)
{
    document->setPrediction(std::nullopt);
    exportButton->setEnabled(false);
    status->setText(why);
    elevation->setPattern({}, why);
    for (auto *label : {figure.atF, figure.lowest, figure.band, figure.gain, figure.elevation, figure.groundPlane,
                        figure.freeSpace, figure.coax, figure.mast, figure.trim, lengths.heading, model})
        label->clear();
    currents->setPrediction(std::nullopt, {});
    for (auto *label : lengths.rows)
        label->clear();
    showMeasurements();
}

void PredictionWindow::chooseType()
{
    const auto *type = antenna::antennaType(antennaType->currentData().toString());
    if (!type || type == document->inputs().type)
        return;
    auto inputs = document->inputs();
    inputs.type = type;
    inputs.asBuilt.reset();
    conductor->setType(*type);
    inputs.conductor = conductor->conductor();
    document->setInputs(inputs);
    installation->showCalculated();
    diagram->setType(*type);
    if (isVisible())
        simulate();
}

void PredictionWindow::chooseConductor()
{
    // Whether the boxes as built were typed is judged against the lengths
    // of what it was made of; untyped, they follow what it is made of now.
    auto inputs = document->inputs();
    installation->fill(inputs);
    inputs.conductor = conductor->conductor();
    document->setInputs(inputs);
    if (!inputs.asBuilt)
        installation->showCalculated();
    tubeEdited.start();
}

void PredictionWindow::takeInputs()
{
    auto inputs = document->inputs();
    inputs.conductor = conductor->conductor();
    installation->fill(inputs);
    document->setInputs(inputs);
}

void PredictionWindow::simulate()
{
    stop();
    takeInputs();
    const auto job = document->job();
    if (!job)
        return clear(words::predictionWindow().noResults);
    const auto prepared = antenna::prepare(*job);
    if (const auto *problem = std::get_if<antenna::Problem>(&prepared))
        return clear(words::problem(*problem));
    clear(words::simulating(document->results()->frequency));
    progress->setValue(0);
    progress->show();

    const auto solver = makeSolver();
    running = solver;
    const int asked = generation;
    auto *thread = QThread::create([this, solver, job = *job, asked] {
        const auto outcome = antenna::predict(job, *solver, [this, asked](int percent) {
            // In tenths: each step is an event a screen reader must take,
            // and a flood of them makes it drop the result's announcement.
            QMetaObject::invokeMethod(this, [this, asked, percent] {
                if (asked == generation)
                    progress->setValue(percent / 10 * 10);
            }, Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(this, [this, asked, outcome] { arrived(asked, outcome); }, Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    threads.removeAll(nullptr);
    threads << thread;
    thread->start();
}

void PredictionWindow::arrived(int asked, const std::variant<antenna::Prediction, antenna::Problem> &outcome)
{
    if (asked != generation)
        return;
    running.reset();
    progress->hide();
    if (const auto *problem = std::get_if<antenna::Problem>(&outcome)) {
        clear(words::problem(*problem));
        announcer->announce(words::problem(*problem));
        return;
    }
    document->setPrediction(std::get<antenna::Prediction>(outcome));
    showPrediction();
}

void PredictionWindow::showPrediction()
{
    const auto &p = *document->prediction();
    const auto &frequency = document->results()->frequency;
    const auto f = words::figures(p, frequency);
    const auto &conductor = p.asCut.conductor;
    status->setText(conductor.kind == antenna::Conductor::Kind::Line
                        ? words::predictedOnLine(frequency, conductor.velocityFactor)
                        : words::predicted(frequency, rt::format00(conductor.diameter)));
    exportButton->setEnabled(true);
    figure.atF->setText(f.atF);
    figure.lowest->setText(f.lowest);
    figure.band->setText(f.band);
    figure.gain->setText(f.gain);
    figure.elevation->setText(f.elevation);
    figure.groundPlane->setText(f.groundPlane);
    figure.freeSpace->setText(f.freeSpace);
    figure.coax->setText(f.coax);
    figure.mast->setText(f.mast);
    figure.trim->setText(f.trim);
    elevation->setPattern(p.pattern, words::elevationDescribed(f.gain, f.elevation));
    currents->setVisible(p.coaxCurrent || p.mastCurrent);
    currents->setPrediction(p, words::joined({f.coax, f.mast}));

    const auto rows = words::lengthRows(p);
    // A label a dimension, named by its letter ("lengthA"), the total last.
    QByteArray letters = p.corrected.type->letters().toByteArray();
    if (const auto total = p.corrected.type->total(p.corrected))
        letters += total->letter;
    while (lengths.rows.size() < std::size_t(letters.size())) {
        auto *label = textLabel(this);
        lengths.column->insertWidget(lengths.column->count() - 1, label); // above the stretch
        lengths.rows.push_back(label);
    }
    lengths.heading->setText(rows.front());
    for (std::size_t i = 0; i < lengths.rows.size(); ++i) {
        const bool shown = i < std::size_t(letters.size());
        lengths.rows[i]->setObjectName(shown ? QStringLiteral("length%1").arg(QLatin1Char(letters[qsizetype(i)])) : QString());
        lengths.rows[i]->setText(shown ? rows[qsizetype(i) + 1] : QString());
        lengths.rows[i]->setVisible(shown);
    }
    model->setText(f.model);
    showMeasurements();
    announcer->announce(words::spokenPrediction(p, frequency));
}

// The curves, and what the last sweep measured says.
void PredictionWindow::showMeasurements()
{
    const auto &results = document->results();
    const auto &p = document->prediction();
    const double mhz = results ? results->mhz : 0;
    QStringList described;
    if (p) {
        const auto f = words::figures(*p, results->frequency);
        described << f.atF << f.lowest << f.band;
    }
    // Each text set once, and a text that stays is not set again: a
    // continuous sweep would otherwise tell a screen reader of every label
    // at every update.
    // As at the antenna's feed, or as measured at the analyser (the line
    // left in) one click away; what to cut from the feed's figures.
    words::MeasuredFigures f;
    QString through;
    auto sweeps = document->sweeps();
    const bool raw = analyserPanel->showsRaw();
    if (!sweeps.empty()) {
        const auto &last = sweeps.back();
        f = words::measuredFigures(raw ? last.takenThrough(std::nullopt) : last, document->advice(last), mhz);
        if (last.through)
            through = raw ? words::asMeasured() : words::takenOut(*last.through, last.summary.best.mhz);
        described << through << f.lowest << f.band << f.impedance << f.cut;
        described.removeAll(QString());
    }
    if (raw) {
        for (auto &m : sweeps)
            m = m.takenThrough(std::nullopt);
    }
    measured.through->setText(through);
    measured.lowest->setText(f.lowest);
    measured.band->setText(f.band);
    measured.impedance->setText(f.impedance);
    measured.cut->setText(f.cut);
    const auto chart = chartOf(p, sweeps, mhz);
    plot->setChart(chart, words::joined(described));
    smith->setChart(chart, words::joined(described));
}

void PredictionWindow::chooseMeasurement()
{
    if (messages.isOpen())
        return;
    const auto said = words::predictionWindow();
    const auto name = QFileDialog::getOpenFileName(this, said.importTitle, QString(), said.importFilter);
    if (!name.isEmpty())
        importMeasurement(name);
}

void PredictionWindow::chooseExport()
{
    if (messages.isOpen() || !document->prediction())
        return;
    const auto said = words::predictionWindow();
    const auto &p = *document->prediction();
    const auto suggested = QStringLiteral("%1-%2.s1p").arg(QString(p.asCut.type->id()), document->results()->frequency);
    QString filter;
    auto name = QFileDialog::getSaveFileName(this, said.exportTitle, suggested, said.exportFilter, &filter);
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty() && filter.contains(QStringLiteral("*.nec")))
        name += QStringLiteral(".nec");
    exportPrediction(name);
}

bool PredictionWindow::exportPrediction(const QString &fileName)
{
    if (!document->prediction())
        return false;
    const auto &p = *document->prediction();
    const auto program = QStringLiteral("Tolvera " TOLVERA_VERSION);
    std::vector<std::pair<QString, QByteArray>> files;
    const QFileInfo asked(fileName);
    if (asked.suffix().compare(QStringLiteral("nec"), Qt::CaseInsensitive) == 0) {
        files.emplace_back(fileName, antenna::predictedDeck(p, words::modelComments(p, false)));
    } else {
        const auto s1p = asked.suffix().isEmpty() ? fileName + QStringLiteral(".s1p") : fileName;
        for (const bool corrected : {false, true})
            files.emplace_back(corrected ? antenna::correctedBeside(s1p) : s1p,
                               antenna::predictedCurve(p, corrected, QStringList{program} + words::modelComments(p, corrected)));
    }
    QStringList written;
    for (const auto &[path, bytes] : files) {
        if (const auto why = antenna::writeWhole(path, bytes)) {
            messages.show({QStringLiteral("%1:\n%2").arg(QDir::toNativeSeparators(path), *why), rt::MessageIcon::Critical,
                           words::predictionWindow().cannotExport});
            return false;
        }
        written << QFileInfo(path).fileName();
    }
    announcer->announce(words::exported(written));
    return true;
}

bool PredictionWindow::importMeasurement(const QString &fileName)
{
    const auto read = rf::readTouchstone(fileName);
    if (const auto *error = std::get_if<rf::TouchstoneError>(&read)) {
        messages.show({words::touchstoneError(*error, fileName), rt::MessageIcon::Critical,
                       words::predictionWindow().cannotImport});
        return false;
    }
    document->addMeasurement(rf::measuredFile(fileName, std::get<rf::TouchstoneFile>(read).reflection));
    announcer->announce(words::imported(measured.lowest->text(), measured.cut->text()));
    return true;
}

void PredictionWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const auto urls = event->mimeData()->urls();
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl &u) { return u.isLocalFile(); }))
        event->acceptProposedAction();
}

void PredictionWindow::dropEvent(QDropEvent *event)
{
    for (const auto &url : event->mimeData()->urls()) {
        if (!importMeasurement(url.toLocalFile()))
            break;
    }
    event->acceptProposedAction();
}

} // namespace ui
