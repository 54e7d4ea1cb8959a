// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "antenna/antennatype.h"

#include <QLineF>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace ui {

// Where a dimension's value goes on a diagram, in its units: beside the
// point, aligned left, right or centred on it, joined to its dimension
// line by a leader where the value lies beyond another.
struct DiagramLabel
{
    char letter;
    QPointF at;
    Qt::Alignment alignment;
    std::optional<QLineF> leader;
};

// A type's diagram: its size in its own units, its drawing (with its
// letters, as a window shows it, or without, where the cut sheet writes
// each value at its letter's place), and those places; the total's too.
struct TypeDiagram
{
    const char *id;
    QSizeF size;
    void (*paint)(QPainter &painter, bool letters);
    std::vector<DiagramLabel> labels;
};

// The diagram of a type; a type without one of its own gets a plain list
// of its letters.
const TypeDiagram &diagramOf(const antenna::AntennaType &type);

// The drawings of the types drawn with QPainter, each in a file of its own
// (diagram_<type>.cpp), 120 × 341 units as the J's.
void paintSlimJim(QPainter &painter, bool letters);
void paintTwinLead(QPainter &painter, bool letters);

// A type's diagram with its letters, as large as fits; what each letter
// measures is its accessible description.
class TypeDiagramView : public QWidget
{
    Q_OBJECT
public:
    explicit TypeDiagramView(QWidget *parent = nullptr);
    void setType(const antenna::AntennaType &type);
    const antenna::AntennaType *type() const { return shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const antenna::AntennaType *shown = nullptr;
};

} // namespace ui
