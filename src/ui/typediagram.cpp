// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/typediagram.h"

#include "ui/artwork.h"

#include <QPainter>
#include <QPaintDevice>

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

} // namespace ui
