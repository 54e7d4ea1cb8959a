// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/analyserpanel.h"

#include "antenna/prediction.h"
#include "state/document.h"
#include "ui/accessible.h"
#include "ui/analyserlink.h"
#include "ui/messagebox.h"
#include "words/windows.h"
#include "words/words.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace ui {

namespace {

QLabel *line(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus); // a screen reader reaches every line
    return label;
}

} // namespace

AnalyserPanel::AnalyserPanel(state::Document *document, MessageBoxes &messages, Announcer *announcer, QWidget *parent)
    : QGroupBox(words::analyserPanel().title, parent), document(document), messages(messages), announcer(announcer),
      link(new AnalyserLink(this))
{
    const auto said = words::analyserPanel();
    setObjectName(QStringLiteral("analyser"));
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(3);
    auto *connectButton = new QPushButton(said.connect, this);
    connectButton->setObjectName(QStringLiteral("connectAnalyser"));
    connectButton->setAccessibleName(said.connectSpoken);
    connect(connectButton, &QPushButton::clicked, this, &AnalyserPanel::chooseDevice);
    status = line(this, QStringLiteral("analyserStatus"));
    status->setText(said.notConnected);
    calibrateButton = new QPushButton(said.calibrate, this);
    calibrateButton->setObjectName(QStringLiteral("calibrate"));
    calibrateButton->setAccessibleName(said.calibrateSpoken);
    connect(calibrateButton, &QPushButton::clicked, this, &AnalyserPanel::calibrate);
    grid->addWidget(connectButton, 0, 0, 1, 2);
    grid->addWidget(calibrateButton, 0, 2, 1, 2);
    grid->addWidget(status, 1, 0, 1, 4);

    span = new QDoubleSpinBox(this);
    span->setObjectName(QStringLiteral("sweepSpan"));
    span->setRange(0.5, 50);
    span->setDecimals(1);
    span->setValue(antenna::sweepSpan * 100); // the prediction's band
    span->setPrefix(QStringLiteral("± "));
    span->setSuffix(QStringLiteral(" %"));
    span->setAccessibleName(said.spanSpoken);
    points = new QSpinBox(this);
    points->setObjectName(QStringLiteral("sweepPoints"));
    points->setRange(analyser::leastPoints, analyser::mostPoints);
    points->setValue(101);
    points->setSuffix(said.pointsSuffix);
    points->setAccessibleName(said.pointsSpoken);
    auto *spanLabel = new QLabel(said.span, this);
    spanLabel->setBuddy(span);
    auto *pointsLabel = new QLabel(said.points, this);
    pointsLabel->setBuddy(points);
    grid->addWidget(spanLabel, 2, 0);
    grid->addWidget(span, 2, 1);
    grid->addWidget(pointsLabel, 2, 2);
    grid->addWidget(points, 2, 3);

    // The coax between analyser and antenna, taken out of what is measured.
    cable = new QComboBox(this);
    cable->setObjectName(QStringLiteral("cable"));
    cable->addItem(said.noCable, QString());
    for (const auto &c : rf::cables())
        cable->addItem(QString(c.name), QString(c.id));
    cable->addItem(said.ownCable, QStringLiteral("own"));
    cable->setAccessibleName(said.cableSpoken);
    sayChoice(cable);
    auto *cableLabel = new QLabel(said.cable, this);
    cableLabel->setBuddy(cable);
    cableLength = new QDoubleSpinBox(this);
    cableLength->setObjectName(QStringLiteral("cableLength"));
    cableLength->setRange(0, 1000);
    cableLength->setDecimals(2);
    cableLength->setValue(10);
    cableLength->setSuffix(words::installation().metres);
    cableLength->setAccessibleName(said.cableLengthSpoken);
    cableLength->setKeyboardTracking(false);
    ownVf = new QDoubleSpinBox(this);
    ownVf->setObjectName(QStringLiteral("ownVelocityFactor"));
    ownVf->setRange(0.01, 1);
    ownVf->setDecimals(3);
    ownVf->setSingleStep(0.01);
    ownVf->setValue(0.66);
    ownVf->setPrefix(QStringLiteral("vf "));
    ownVf->setAccessibleName(said.velocityFactorSpoken);
    ownVf->setKeyboardTracking(false);
    ownLoss = new QDoubleSpinBox(this);
    ownLoss->setObjectName(QStringLiteral("ownLoss"));
    ownLoss->setRange(0, 1000);
    ownLoss->setDecimals(1);
    ownLoss->setValue(10);
    ownLoss->setSuffix(said.lossSuffix);
    ownLoss->setAccessibleName(said.lossSpoken);
    ownLoss->setKeyboardTracking(false);
    raw = new QCheckBox(said.raw, this);
    raw->setObjectName(QStringLiteral("raw"));
    raw->setAccessibleName(said.rawSpoken);
    grid->addWidget(cableLabel, 3, 0);
    grid->addWidget(cable, 3, 1);
    grid->addWidget(cableLength, 3, 2, 1, 2);
    grid->addWidget(ownVf, 4, 1);
    grid->addWidget(ownLoss, 4, 2, 1, 2);
    grid->addWidget(raw, 5, 0, 1, 4);
    connect(cable, &QComboBox::currentIndexChanged, this, &AnalyserPanel::takeThrough);
    for (auto *box : {cableLength, ownVf, ownLoss})
        connect(box, &QDoubleSpinBox::valueChanged, this, &AnalyserPanel::takeThrough);
    connect(raw, &QCheckBox::toggled, this, &AnalyserPanel::viewChanged);

    sweepButton = new QPushButton(said.sweep, this);
    sweepButton->setObjectName(QStringLiteral("sweep"));
    sweepButton->setAccessibleName(said.sweepSpoken);
    // F5 as well as Alt+W, wherever the focus is in the window.
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, sweepButton, &QPushButton::click);
    connect(sweepButton, &QPushButton::clicked, this, &AnalyserPanel::sweepOnce);
    continuousButton = new QPushButton(said.continuous, this);
    continuousButton->setObjectName(QStringLiteral("continuous"));
    continuousButton->setCheckable(true);
    continuousButton->setAccessibleName(said.continuousSpoken);
    connect(continuousButton, &QPushButton::toggled, this, &AnalyserPanel::setContinuous);
    keepButton = new QPushButton(said.keep, this);
    keepButton->setObjectName(QStringLiteral("keep"));
    keepButton->setAccessibleName(said.keepSpoken);
    connect(keepButton, &QPushButton::clicked, this, [this] { keep(); });
    grid->addWidget(sweepButton, 6, 0);
    grid->addWidget(continuousButton, 6, 1);
    grid->addWidget(keepButton, 6, 2, 1, 2);

    // The cuts, a line each, where Tab and a screen reader take one at a time.
    auto *logArea = new QScrollArea(this);
    logArea->setWidgetResizable(true);
    logArea->setFrameShape(QFrame::NoFrame);
    logArea->setMinimumHeight(70);
    auto *logWidget = new QWidget(logArea);
    logLines = new QVBoxLayout(logWidget);
    logLines->setContentsMargins(0, 0, 0, 0);
    logLines->setSpacing(2);
    logLines->addStretch();
    logArea->setWidget(logWidget);
    grid->addWidget(logArea, 7, 0, 1, 4);
    measuredTrim = line(this, QStringLiteral("measuredTrim"));
    grid->addWidget(measuredTrim, 8, 0, 1, 4);

    saveButton = new QPushButton(said.save, this);
    saveButton->setObjectName(QStringLiteral("saveLog"));
    saveButton->setAccessibleName(said.saveSpoken);
    auto *openButton = new QPushButton(said.open, this);
    openButton->setObjectName(QStringLiteral("openLog"));
    openButton->setAccessibleName(said.openSpoken);
    grid->addWidget(saveButton, 9, 0, 1, 2);
    grid->addWidget(openButton, 9, 2, 1, 2);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (this->messages.isOpen())
            return;
        const auto folder = QFileDialog::getSaveFileName(this, words::analyserPanel().saveSpoken,
                                                         words::trimLogFolder(QDate::currentDate().toString(Qt::ISODate)));
        if (!folder.isEmpty())
            saveLog(folder);
    });
    connect(openButton, &QPushButton::clicked, this, [this] {
        if (this->messages.isOpen())
            return;
        const auto folder = QFileDialog::getExistingDirectory(this, words::analyserPanel().openSpoken);
        if (!folder.isEmpty())
            openLog(folder);
    });

    connect(link, &AnalyserLink::connected, this, [this](const analyser::Device &d) {
        connected = d;
        points->setValue(d.kind->startingPoints);
        status->setText(words::connectedTo(d.model, d.version, d.port,
                                           d.calibrated ? rf::Calibrated::ByAnalyser : rf::Calibrated::No));
        announceNext = true;
        enableWhatApplies();
        this->announcer->announce(words::announcedConnected(d.model));
    });
    connect(link, &AnalyserLink::swept, this, &AnalyserPanel::arrived);
    connect(link, &AnalyserLink::failed, this, &AnalyserPanel::failed);
    connect(document, &state::Document::changed, this, [this](state::Document::Changes what) {
        if (what & (state::Document::Log | state::Document::Prediction | state::Document::Results))
            showLog();
        enableWhatApplies();
    });
    showLog();
    enableWhatApplies();
}

AnalyserPanel::~AnalyserPanel() { link->stop(); }

bool AnalyserPanel::isSweeping() const { return link->isBusy(); }

void AnalyserPanel::enableWhatApplies()
{
    const bool ready = connected && document->results();
    sweepButton->setEnabled(ready && !continuous && !link->isBusy()); // steady while sweeping again and again
    continuousButton->setEnabled(ready);
    // Raw ratios are calibrated here; a NanoVNA calibrates itself.
    calibrateButton->setEnabled(ready && !connected->calibrated && !continuous && !link->isBusy());
    keepButton->setEnabled(document->live().has_value());
    const bool own = cable->currentData().toString() == QLatin1String("own");
    cableLength->setEnabled(!cable->currentData().toString().isEmpty());
    ownVf->setVisible(own);
    ownLoss->setVisible(own);
    saveButton->setEnabled(!document->trimLog().kept.empty());
}

void AnalyserPanel::connectTo(const QString &port)
{
    continuousButton->setChecked(false);
    connected.reset();
    status->setText(words::connecting(port));
    link->connectTo(port);
    enableWhatApplies();
}

void AnalyserPanel::chooseDevice()
{
    if (messages.isOpen())
        return;
    // The ports that answer as an analyser, as they answer; any port by hand.
    const auto said = words::analyserPanel();
    QDialog dialog(this);
    dialog.setWindowTitle(said.connectTitle);
    auto *layout = new QVBoxLayout(&dialog);
    auto *found = new QListWidget(&dialog);
    found->setAccessibleName(said.found);
    auto *searching = new QLabel(said.searching, &dialog);
    auto *byHand = new QLineEdit(&dialog);
    byHand->setPlaceholderText(QStringLiteral("/dev/ttyACM0, COM3"));
    byHand->setAccessibleName(said.portSpoken);
    auto *byHandLabel = new QLabel(said.byHand, &dialog);
    byHandLabel->setBuddy(byHand);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(said.connectButton);
    buttons->button(QDialogButtonBox::Cancel)->setText(said.cancel);
    layout->addWidget(searching);
    layout->addWidget(found);
    layout->addWidget(byHandLabel);
    layout->addWidget(byHand);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(found, &QListWidget::currentTextChanged, byHand, [found, byHand] {
        if (auto *item = found->currentItem())
            byHand->setText(item->data(Qt::UserRole).toString());
    });
    PortProbe probe;
    connect(&probe, &PortProbe::answered, found, [found](const analyser::Device &d) {
        auto *item = new QListWidgetItem(QStringLiteral("%1 %2  %3").arg(d.model, d.version, d.port), found);
        item->setData(Qt::UserRole, d.port);
        if (found->count() == 1)
            found->setCurrentItem(item);
    });
    connect(&probe, &PortProbe::finished, searching, [searching, found] {
        searching->setText(found->count() ? words::foundAnalysers(found->count()) : words::analyserPanel().noneFound);
    });
    probe.start();
    if (dialog.exec() == QDialog::Accepted && !byHand->text().trimmed().isEmpty())
        connectTo(byHand->text().trimmed());
}

std::optional<std::pair<double, double>> AnalyserPanel::range() const
{
    const auto &results = document->results();
    if (!results)
        return std::nullopt;
    const double f = results->mhz, half = span->value() / 100;
    return std::pair(f * (1 - half), f * (1 + half));
}

void AnalyserPanel::sweepOnce()
{
    const auto around = range();
    if (!connected || !around || link->isBusy())
        return;
    link->sweep(around->first, around->second, points->value());
    enableWhatApplies();
}

void AnalyserPanel::sweepStandard(rf::Standard s)
{
    const auto around = range();
    if (!connected || !around || link->isBusy())
        return;
    setContinuous(false);
    standard = s;
    link->sweep(around->first, around->second, points->value());
    enableWhatApplies();
}

std::optional<rf::Line> AnalyserPanel::through() const
{
    const auto id = cable->currentData().toString();
    if (id.isEmpty())
        return std::nullopt;
    if (const auto *c = rf::cableById(id))
        return rf::Line::of(*c, cableLength->value());
    // The builder's own: its loss at the results' frequency.
    rf::Line own;
    own.velocityFactor = ownVf->value();
    own.lossDb100 = ownLoss->value();
    own.lossMhz = document->results() ? document->results()->mhz : 100;
    own.metres = cableLength->value();
    return own;
}

bool AnalyserPanel::showsRaw() const { return raw->isChecked(); }

void AnalyserPanel::takeThrough()
{
    enableWhatApplies();
    document->setThrough(through());
    emit viewChanged();
}

void AnalyserPanel::calibrate()
{
    if (messages.isOpen() || !connected)
        return;
    const auto around = range();
    if (!around)
        return;
    const auto said = words::analyserPanel();
    QDialog dialog(this);
    dialog.setWindowTitle(said.calibrateTitle);
    auto *layout = new QVBoxLayout(&dialog);
    auto *how = new QLabel(words::calibrateHow(around->first, around->second, points->value()), &dialog);
    how->setWordWrap(true);
    layout->addWidget(how);
    auto *buttons = new QHBoxLayout;
    for (const auto s : {rf::Standard::Short, rf::Standard::Open, rf::Standard::Load}) {
        auto *button = new QPushButton(words::sweepStandard(s), &dialog);
        button->setObjectName(QStringLiteral("standard%1").arg(int(s)));
        connect(button, &QPushButton::clicked, this, [this, s] { sweepStandard(s); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    auto *progress = new QLabel(&dialog);
    progress->setObjectName(QStringLiteral("calibrationProgress"));
    progress->setWordWrap(true);
    progress->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(progress);
    connect(this, &AnalyserPanel::calibrationSaid, progress, &QLabel::setText);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    close->button(QDialogButtonBox::Close)->setText(said.closeButton);
    connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(close);
    dialog.exec();
}

void AnalyserPanel::setContinuous(bool on)
{
    if (continuousButton->isChecked() != on)
        continuousButton->setChecked(on); // which calls here again
    continuous = on;
    announceNext = on || announceNext;
    if (on)
        sweepOnce();
    enableWhatApplies();
}

void AnalyserPanel::arrived(const rf::OnePort &sweep)
{
    const QString model = connected ? connected->model : QString();
    if (standard) { // a standard for the calibration, no sweep of the antenna
        const auto swept = *std::exchange(standard, std::nullopt);
        const auto progress = store.add(model, swept, sweep);
        QString said;
        if (progress.error) {
            said = words::calibrationError(*progress.error);
        } else if (progress.made) {
            said = words::calibrationMade(model, progress.made->mhz.front(), progress.made->mhz.back(),
                                          int(progress.made->mhz.size()));
        } else {
            QStringList wanted;
            for (const auto s : progress.wanted)
                wanted << words::standardName(s);
            said = words::standardKept(words::standardName(swept), wanted);
        }
        emit calibrationSaid(said);
        announcer->announce(said);
        enableWhatApplies();
        return;
    }
    // A raw analyser's sweep corrected where it was calibrated for it.
    const auto corrected = rf::corrected(store, model, connected && connected->calibrated, sweep);
    if (const auto *error = std::get_if<rf::CalibrationError>(&corrected)) {
        continuousButton->setChecked(false);
        continuous = false;
        enableWhatApplies();
        messages.show({words::calibrationError(*error), rt::MessageIcon::Critical, words::analyserPanel().fault});
        return;
    }
    const auto &[data, calibrated] = std::get<rf::Corrected>(corrected);
    const auto label = words::liveLabel(model);
    rf::Origin origin{rf::Origin::Kind::Device, connected ? connected->port : QString(), model,
                      connected ? connected->version : QString()};
    document->setLive(rf::measurement(label, origin, data, std::nullopt, calibrated));
    if (connected)
        status->setText(words::connectedTo(connected->model, connected->version, connected->port, calibrated));
    if (announceNext) {
        const auto &live = *document->live();
        const auto f = words::measuredFigures(live, document->advice(live), document->results() ? document->results()->mhz : 0);
        announcer->announce(words::sweptSaid(f.lowest, f.cut));
        announceNext = false;
    }
    enableWhatApplies();
    if (continuous) // as fast as the device allows, the curve updated in place
        sweepOnce();
}

void AnalyserPanel::failed(const analyser::Fault &fault)
{
    continuousButton->setChecked(false);
    continuous = false;
    if (fault.kind == analyser::Fault::Kind::Cancelled) {
        enableWhatApplies();
        return;
    }
    if (fault.kind != analyser::Fault::Kind::Garbled && fault.kind != analyser::Fault::Kind::WrongCount) {
        connected.reset(); // it is gone, or never came
        status->setText(words::analyserPanel().notConnected);
    }
    enableWhatApplies();
    messages.show({words::analyserFault(fault), rt::MessageIcon::Critical, words::analyserPanel().fault});
}

void AnalyserPanel::keep(std::optional<antenna::Cut> cut, const QString &given)
{
    const auto &live = document->live();
    if (!live)
        return;
    const auto &log = document->trimLog();
    QString note = given;
    if (!cut) {
        // The cut advised at the sweep before is what was likely made; the
        // dimensions the correction turns, if nothing was advised.
        antenna::Cut advised;
        const auto before = log.kept.empty() ? antenna::Advice(antenna::NoAdvice::NoTarget)
                                             : document->advice(log.kept.back().measurement);
        if (const auto *cut = std::get_if<antenna::Cut>(&before)) {
            advised.tap = cut->tap;
            for (const auto &[letter, mm] : cut->mm)
                advised.mm.emplace_back(letter, std::round(mm * 2) / 2);
        } else {
            for (const char letter : document->inputs().type->resonant())
                advised.mm.emplace_back(letter, 0.0);
        }
        // The feed tap's move too, for a type that has one.
        if (const auto tap = document->inputs().type->match(); tap && !advised.tap) {
            advised.mm.emplace_back(*tap, 0.0);
            advised.tap = *tap;
        }
        const auto said = words::analyserPanel();
        QDialog dialog(this);
        dialog.setWindowTitle(said.keepTitle);
        auto *form = new QFormLayout(&dialog);
        std::vector<QDoubleSpinBox *> boxes;
        for (const auto &[letter, mm] : advised.mm) {
            const bool tap = letter == advised.tap;
            auto *box = new QDoubleSpinBox(&dialog);
            box->setRange(-10000, 10000);
            box->setDecimals(1);
            box->setValue(tap ? -mm : mm); // the tap's box says how far up
            box->setSuffix(words::installation().millimetres);
            box->setAccessibleName(tap ? words::tapMovedSpoken() : words::cutSinceSpoken(letter));
            form->addRow(tap ? words::tapMoved(log.kept.empty()) : words::cutSince(letter, log.kept.empty(), boxes.empty()),
                         box);
            boxes.push_back(box);
        }
        auto *text = new QLineEdit(&dialog);
        text->setAccessibleName(said.noteSpoken);
        form->addRow(said.note, text);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        buttons->button(QDialogButtonBox::Ok)->setText(said.keepButton);
        buttons->button(QDialogButtonBox::Cancel)->setText(said.cancel);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        if (dialog.exec() != QDialog::Accepted || !document->live())
            return;
        cut = advised;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            cut->mm[i].second = cut->mm[i].first == advised.tap ? -boxes[i]->value() : boxes[i]->value();
        note = text->text();
    }
    // A tap moved off the antenna is no antenna the log can follow.
    if (auto after = document->trimmed()) {
        for (const auto &[letter, mm] : cut->mm)
            after->set(letter, (*after)[letter] - mm);
        if (cut->tap && !after->type->shapely(after->mm)) {
            messages.show({words::tapOffTheAntenna((*after)[cut->tap]), rt::MessageIcon::Exclamation,
                           words::analyserPanel().keepTitle});
            return;
        }
    }
    auto kept = *document->live();
    kept.label = words::keptLabel(log.kept.size() + 1);
    document->keep({QDateTime::currentDateTime(), *cut, note, kept});
    announcer->announce(words::keptSaid(words::keptSweepLine(document->trimLog(), document->trimLog().kept.size() - 1)));
}

bool AnalyserPanel::saveLog(const QString &folder)
{
    if (const auto error = antenna::saveTrimLog(document->trimLog(), folder)) {
        messages.show({words::cannotSaveLog(QDir::toNativeSeparators(error->file), error->detail), rt::MessageIcon::Critical,
                       QStringLiteral("Tolvera")});
        return false;
    }
    return true;
}

bool AnalyserPanel::openLog(const QString &folder)
{
    const auto opened = antenna::openTrimLog(folder);
    if (const auto *error = std::get_if<antenna::TrimLogError>(&opened)) {
        messages.show({words::cannotOpenLog(QDir::toNativeSeparators(error->file)), rt::MessageIcon::Critical,
                       QStringLiteral("Tolvera")});
        return false;
    }
    document->setTrimLog(std::get<antenna::TrimLog>(opened));
    return true;
}

void AnalyserPanel::stop()
{
    continuousButton->setChecked(false);
    continuous = false;
    link->disconnectDevice();
    connected.reset();
    status->setText(words::analyserPanel().notConnected);
    document->setLive(std::nullopt);
    enableWhatApplies();
}

void AnalyserPanel::showLog()
{
    while (logLines->count() > 1) { // the stretch stays
        auto *item = logLines->takeAt(0);
        delete item->widget();
        delete item;
    }
    const auto &log = document->trimLog();
    for (std::size_t i = 0; i < log.kept.size(); ++i) {
        auto *label = line(logLines->parentWidget(), QStringLiteral("keptSweep%1").arg(i + 1));
        label->setText(words::keptSweepLine(log, i));
        logLines->insertWidget(int(i), label);
    }
    const auto own = log.measuredTrim();
    measuredTrim->setText(own ? words::measuredTrimLine(*own, document->prediction() ? &*document->prediction() : nullptr)
                              : QString());
}

} // namespace ui
