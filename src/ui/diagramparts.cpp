// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/diagramparts.h"

#include <QPainter>

#include <cmath>

namespace ui::parts {

namespace {

// Each letter's strokes in a box 6 wide and 8 tall.
QPainterPath glyph(char letter)
{
    QPainterPath p;
    switch (letter) {
    case 'A':
        p.moveTo(0, 8);
        p.lineTo(3, 0);
        p.lineTo(6, 8);
        p.moveTo(1.1, 5.2);
        p.lineTo(4.9, 5.2);
        break;
    case 'B':
        p.moveTo(0.5, 4);
        p.lineTo(3.4, 4);
        p.quadTo(5.5, 4, 5.5, 2);
        p.quadTo(5.5, 0, 3.4, 0);
        p.lineTo(0.5, 0);
        p.lineTo(0.5, 8);
        p.lineTo(3.7, 8);
        p.quadTo(6, 8, 6, 6);
        p.quadTo(6, 4, 3.4, 4);
        break;
    case 'C':
        p.arcMoveTo(0, 0, 6.4, 8, 40);
        p.arcTo(0, 0, 6.4, 8, 40, 280);
        break;
    case 'D':
        p.moveTo(0.5, 0);
        p.lineTo(0.5, 8);
        p.lineTo(2.6, 8);
        p.quadTo(6, 8, 6, 4);
        p.quadTo(6, 0, 2.6, 0);
        p.closeSubpath();
        break;
    case 'E':
        p.moveTo(5.5, 0);
        p.lineTo(0.5, 0);
        p.lineTo(0.5, 8);
        p.lineTo(5.5, 8);
        p.moveTo(0.5, 4);
        p.lineTo(4.6, 4);
        break;
    case 'G':
        p.arcMoveTo(0, 0, 6.4, 8, 45);
        p.arcTo(0, 0, 6.4, 8, 45, 280);
        p.lineTo(6.1, 4.4);
        p.lineTo(3.6, 4.4);
        break;
    case 'N':
        p.moveTo(0.5, 8);
        p.lineTo(0.5, 0);
        p.lineTo(5.5, 8);
        p.lineTo(5.5, 0);
        break;
    default:
        break;
    }
    return p;
}

void arrow(QPainter &painter, QPointF tip, QPointF towards)
{
    const QPointF d = towards - tip;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return;
    const QPointF along = d / length, across(-along.y(), along.x());
    const QPointF base = tip + along * 7;
    painter.drawPolygon(QPolygonF{tip, base + across * 2.5, base - across * 2.5});
}

} // namespace

void conductor(QPainter &painter, const QPainterPath &path, double width)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(copperEdge, width + 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(copperFill, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    if (width >= 4) { // a tube shines along its middle
        painter.setPen(QPen(copperShine, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();
}

void coax(QPainter &painter, double x, double bottom, double top, QPointF inner, QPointF outer)
{
    painter.save();
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, bottom), QPointF(x, top));
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, bottom), QPointF(x, top));
    painter.setBrush(Qt::NoBrush);
    const auto lead = [&](double dx, QPointF to, const QColor &colour) {
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{QPointF(x + dx, top), QPointF(x + dx, top - 5), to});
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(to, 1.6, 1.6);
        painter.setBrush(Qt::NoBrush);
    };
    lead(-1.5, outer, QColor(0x10, 0x40, 0xE0));
    lead(1.5, inner, QColor(0xE0, 0x10, 0x10));
    painter.restore();
}

void dimension(QPainter &painter, QPointF a, QPointF b)
{
    painter.save();
    painter.setPen(QPen(dimensionGrey, 1, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(dimensionGrey);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length >= 16) {
        painter.drawLine(a, b);
        arrow(painter, a, b);
        arrow(painter, b, a);
    } else { // too short for both arrows inside: they point in from outside
        const QPointF along = length > 0 ? d / length : QPointF(0, 1);
        painter.drawLine(a - along * 10, b + along * 10);
        arrow(painter, a, a - along);
        arrow(painter, b, b + along);
    }
    painter.restore();
}

void extension(QPainter &painter, QPointF a, QPointF b)
{
    painter.save();
    painter.setPen(QPen(dimensionGrey, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(a, b);
    painter.restore();
}

void letter(QPainter &painter, char letter, QPointF at)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(letterBlue, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(at);
    painter.drawPath(glyph(letter));
    painter.restore();
}

} // namespace ui::parts
