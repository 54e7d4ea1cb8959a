// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/conductorchoice.h"

#include "antenna/twowire.h"
#include "ui/accessible.h"
#include "words/windows.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

namespace ui {

namespace {

const QString tubeId = QStringLiteral("tube");
const QString ownId = QStringLiteral("own");

QDoubleSpinBox *figureBox(QWidget *parent, const char *name, const QString &prefix, const QString &suffix,
                          const QString &spoken)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setPrefix(prefix);
    box->setSuffix(suffix);
    box->setAccessibleName(spoken);
    return box;
}

} // namespace

ConductorChoice::ConductorChoice(QWidget *parent) : QWidget(parent)
{
    const auto said = words::conductor();
    const auto window = words::predictionWindow();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *materialLabel = new QLabel(said.builtOf, this);
    material = new QComboBox(this);
    material->setObjectName(QStringLiteral("builtOf"));
    material->setAccessibleName(said.builtOfSpoken);
    material->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    materialLabel->setBuddy(material);
    sayChoice(material);
    tubeLabel = new QLabel(window.tube, this);
    tubeLabel->setAccessibleName(window.tubeName);
    tube = figureBox(this, "tube", QString(), window.millimetres, window.tubeSpoken);
    tube->setRange(0.1, 1000);
    tube->setDecimals(1);
    tube->setSingleStep(0.5);
    tube->setValue(antenna::defaultTube);
    tubeLabel->setBuddy(tube);
    velocityFactor = figureBox(this, "lineVelocityFactor", QStringLiteral("vf "), QString(), said.velocityFactorSpoken);
    velocityFactor->setRange(0.01, 1);
    velocityFactor->setDecimals(3);
    velocityFactor->setSingleStep(0.01);
    wire = figureBox(this, "lineWire", said.wirePrefix, window.millimetres, said.wireSpoken);
    wire->setDecimals(2);
    wire->setSingleStep(0.1);
    spacing = figureBox(this, "lineSpacing", said.spacingPrefix, window.millimetres, said.spacingSpoken);
    spacing->setRange(0.1, 1000);
    spacing->setDecimals(1);
    spacing->setSingleStep(0.5);
    // An own line starts as the ribbon, the line most J-builders have.
    const auto ribbon = antenna::lineKinds().front();
    velocityFactor->setValue(ribbon.velocityFactor);
    spacing->setValue(ribbon.spacing);
    wire->setRange(0.01, antenna::thickestWire(spacing->value()));
    wire->setValue(ribbon.wire);
    row->addWidget(materialLabel);
    row->addWidget(material);
    row->addSpacing(12);
    row->addWidget(tubeLabel);
    row->addWidget(tube);
    row->addWidget(velocityFactor);
    row->addWidget(wire);
    row->addWidget(spacing);

    // The wires may come no closer than a wire's radius: the wire box's
    // limit follows the spacing.
    connect(spacing, &QDoubleSpinBox::valueChanged, this,
            [this](double mm) { wire->setMaximum(antenna::thickestWire(mm)); });
    connect(material, &QComboBox::currentIndexChanged, this, [this] {
        follow();
        if (!filling)
            emit changed();
    });
    for (auto *box : {tube, velocityFactor, wire, spacing}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!filling)
                emit changed();
        });
    }
    follow();
}

void ConductorChoice::choose(const antenna::AntennaType &type, const antenna::Conductor &conductor)
{
    filling = true;
    material->clear();
    if (type.takes(antenna::Conductor::Kind::Tube))
        material->addItem(words::conductor().tube, tubeId);
    if (type.takes(antenna::Conductor::Kind::Line)) {
        for (const auto &line : antenna::lineKinds())
            material->addItem(words::lineName(QString::fromLatin1(line.id)), QLatin1StringView(line.id));
        material->addItem(words::conductor().ownLine, ownId);
    }
    QString chosen;
    if (conductor.kind == antenna::Conductor::Kind::Tube) {
        chosen = tubeId;
        tube->setValue(conductor.diameter);
    } else {
        chosen = ownId;
        for (const auto &line : antenna::lineKinds()) {
            if (line.conductor() == conductor)
                chosen = QLatin1StringView(line.id);
        }
        if (chosen == ownId) {
            velocityFactor->setValue(conductor.velocityFactor);
            spacing->setValue(conductor.spacing);
            wire->setValue(conductor.diameter);
        }
    }
    const int at = material->findData(chosen);
    material->setCurrentIndex(at < 0 ? 0 : at);
    // Nothing to choose: a type of tube only.
    material->setEnabled(material->count() > 1);
    follow();
    filling = false;
}

void ConductorChoice::setType(const antenna::AntennaType &type)
{
    const auto now = conductor();
    auto next = now;
    if (!type.takes(now.kind)) {
        next = type.takes(antenna::Conductor::Kind::Tube) ? antenna::Conductor::tube(tube->value())
                                                          : antenna::lineKinds().front().conductor();
    }
    choose(type, next);
}

antenna::Conductor ConductorChoice::conductor() const
{
    const auto id = material->currentData().toString();
    if (id == ownId)
        return {antenna::Conductor::Kind::Line, wire->value(), spacing->value(), velocityFactor->value(), 0, 1};
    for (const auto &line : antenna::lineKinds()) {
        if (id == QLatin1StringView(line.id))
            return line.conductor();
    }
    return antenna::Conductor::tube(tube->value());
}

void ConductorChoice::follow()
{
    const auto id = material->currentData().toString();
    const bool isTube = id.isEmpty() || id == tubeId;
    tubeLabel->setVisible(isTube);
    tube->setVisible(isTube);
    for (auto *box : {velocityFactor, wire, spacing})
        box->setVisible(id == ownId);
}

} // namespace ui
