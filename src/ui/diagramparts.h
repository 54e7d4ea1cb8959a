// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// What the diagrams drawn with QPainter share with the J's picture: its
// copper, its dimension lines and its letters drawn as strokes, so that
// they look the same whatever fonts a machine has. In a diagram's units.
namespace ui::parts {

inline const QColor copperFill(0xC8, 0x78, 0x3A);
inline const QColor copperEdge(0x6E, 0x3F, 0x17);
inline const QColor copperShine(0xF2, 0xB2, 0x7A);
inline const QColor dimensionGrey(0x40, 0x40, 0x40);
inline const QColor letterBlue(0x00, 0x00, 0xC0);

// A conductor along the path: a tube 5 units thick in a dark edge, or a
// wire of `width`.
void conductor(QPainter &painter, const QPainterPath &path, double width = 5);

// The coax coming up from below to `top`, its two conductors spreading to
// the points where they attach.
void coax(QPainter &painter, double x, double bottom, double top, QPointF inner, QPointF outer);

// A dimension line from a to b (vertical or horizontal) with an arrow at
// each end pointing at it; arrows outside where the length is too short
// for them, pointing in.
void dimension(QPainter &painter, QPointF a, QPointF b);

// A thin extension line.
void extension(QPainter &painter, QPointF a, QPointF b);

// A letter (A B C D E G N) 6 units wide and 8 tall, its top left at `at`.
void letter(QPainter &painter, char letter, QPointF at);

} // namespace ui::parts
