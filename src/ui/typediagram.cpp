// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/typediagram.h"

#include "ui/artwork.h"
#include "ui/diagram_collinear.h"
#include "words/antennas.h"
#include "words/windows.h"

#include <QPainter>
#include <QPaintDevice>
#include <QStringList>

namespace ui {

namespace {

void paintJ(QPainter &painter, bool letters)
{
    if (letters)
        paintDiagram(painter, painter.device() ? painter.device()->devicePixelRatioF() : 1);
    else
        paintDiagramWithoutLetters(painter);
}

void paintNothing(QPainter &, bool) {}

// A row a type. The J's values sit where its letters are, C's beyond A's
// dimension line with a leader to C's, E under the bend.
const std::vector<TypeDiagram> &table()
{
    static const std::vector<TypeDiagram> rows{
        {"j",
         diagramSize,
         paintJ,
         {{'A', {109.5, 162}, Qt::AlignLeft, std::nullopt},
          {'B', {18, 253}, Qt::AlignRight, std::nullopt},
          {'D', {66, 175}, Qt::AlignRight, std::nullopt},
          {'C', {114, 294}, Qt::AlignLeft, QLineF(94.5, 294, 112, 294)},
          {'E', {60, 360}, Qt::AlignHCenter, std::nullopt}}},
        // The collinear J's: U, L and B beyond their chain on the right, S
        // and C there too with leaders, W and D on the left, E under it.
        {"collinear",
         collinearDiagramSize,
         paintCollinearDiagram,
         {{'U', {154, 74}, Qt::AlignLeft, std::nullopt},
          {'S', {154, 160.5}, Qt::AlignLeft, QLineF(122, 160.5, 152, 160.5)},
          {'L', {154, 195}, Qt::AlignLeft, std::nullopt},
          {'B', {154, 262}, Qt::AlignLeft, std::nullopt},
          {'C', {154, 296}, Qt::AlignLeft, QLineF(94.5, 296, 152, 296)},
          {'W', {48, 140}, Qt::AlignRight, std::nullopt},
          {'D', {66, 222}, Qt::AlignRight, std::nullopt},
          {'E', {80, 360}, Qt::AlignHCenter, std::nullopt}}},
        // The Slim Jim's and the twin-lead J's: G or N beside the gap,
        // joined to its short dimension line by a leader; D above the top.
        {"slimjim",
         diagramSize,
         paintSlimJim,
         {{'A', {109.5, 165}, Qt::AlignLeft, std::nullopt},
          {'B', {18, 253}, Qt::AlignRight, std::nullopt},
          {'G', {18, 190}, Qt::AlignRight, QLineF(34, 190, 20, 190)},
          {'C', {114, 291}, Qt::AlignLeft, QLineF(94.5, 291, 112, 291)},
          {'D', {43, 14}, Qt::AlignRight, std::nullopt},
          {'E', {60, 360}, Qt::AlignHCenter, std::nullopt}}},
        {"twinlead",
         diagramSize,
         paintTwinLead,
         {{'A', {109.5, 165}, Qt::AlignLeft, std::nullopt},
          {'B', {18, 253}, Qt::AlignRight, std::nullopt},
          {'N', {18, 190}, Qt::AlignRight, QLineF(34, 190, 20, 190)},
          {'C', {114, 291}, Qt::AlignLeft, QLineF(94.5, 291, 112, 291)},
          {'D', {47, 12}, Qt::AlignRight, std::nullopt},
          {'E', {60, 360}, Qt::AlignHCenter, std::nullopt}}},
    };
    return rows;
}

} // namespace

const TypeDiagram &diagramOf(const antenna::AntennaType &type)
{
    for (const auto &row : table()) {
        if (type.id() == QLatin1StringView(row.id))
            return row;
    }
    // No drawing: the values in a column.
    static const TypeDiagram none{"", QSizeF(120, 341), paintNothing, {}};
    return none;
}

TypeDiagramView::TypeDiagramView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus); // a screen reader user reaches what each letter measures
    setAccessibleName(words::plots().diagramName);
}

void TypeDiagramView::setType(const antenna::AntennaType &type)
{
    shown = &type;
    QStringList said{words::antennaName(type)};
    QByteArray letters = type.letters().toByteArray();
    for (const auto &label : diagramOf(type).labels) {
        if (!letters.contains(label.letter))
            letters += label.letter;
    }
    for (const char letter : letters)
        said << QStringLiteral("%1 %2").arg(QLatin1Char(letter)).arg(words::measures(type, letter));
    setAccessibleDescription(words::joined(said));
    update();
}

void TypeDiagramView::paintEvent(QPaintEvent *)
{
    if (!shown)
        return;
    const auto &diagram = diagramOf(*shown);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / diagram.size.width(), height() / diagram.size.height());
    painter.translate((width() - diagram.size.width() * scale) / 2, (height() - diagram.size.height() * scale) / 2);
    painter.scale(scale, scale);
    diagram.paint(painter, true);
}

} // namespace ui
