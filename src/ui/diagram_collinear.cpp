// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/diagram_collinear.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {

namespace {

// The J's colours: copper, its outline and its light; the coax; the
// dimension lines; the letters.
const QColor copper(0xC8, 0x78, 0x3A), outline(0x6E, 0x3F, 0x17), light(0xF2, 0xB2, 0x7A);
const QColor coaxJacket(0x20, 0x20, 0x20), coaxLine(0x60, 0x60, 0x60);
const QColor shield(0x10, 0x40, 0xE0), centre(0xE0, 0x10, 0x10);
const QColor dimension(0x40, 0x40, 0x40), letterBlue(0x00, 0x00, 0xC0);

// Where the parts lie, on the tube's centre lines, not to scale: the stub's
// width drawn wide enough to see.
constexpr double shortX = 44, radiatorX = 72, stubX = 122; // the stub's short
constexpr double top = 15, stubUpper = 133, stubLower = 147, shortTop = 242, bendCentre = 298, bendRadius = 14;
constexpr double bottomEdge = bendCentre + bendRadius + 3.5; // the bend's outside, where the heights start
constexpr double feedY = 275, coaxX = 58;
constexpr double chainX = 150.5; // U, L and B, one after the other

// The tube's centre line, from the short leg's top round the bend, up the
// lower radiator, out along the stub and back, and up the upper radiator.
QPainterPath tube()
{
    QPainterPath p({shortX, shortTop});
    p.lineTo(shortX, bendCentre);
    p.arcTo(QRectF(shortX, bendCentre - bendRadius, 2 * bendRadius, 2 * bendRadius), 180, 180);
    p.lineTo(radiatorX, stubLower);
    p.lineTo(stubX, stubLower);
    p.lineTo(stubX, stubUpper);
    p.lineTo(radiatorX, stubUpper);
    p.lineTo(radiatorX, top);
    return p;
}

// Its light, a unit inside the short leg and the bend, on the radiator's
// side towards the short leg, along the stub's tubes' upper sides.
QPainterPath shine()
{
    QPainterPath p({shortX + 1, shortTop});
    p.lineTo(shortX + 1, bendCentre);
    p.arcTo(QRectF(shortX + 1, bendCentre - bendRadius + 1, 2 * bendRadius - 2, 2 * bendRadius - 2), 180, 180);
    p.lineTo(radiatorX - 1, stubLower - 1);
    p.lineTo(stubX - 1, stubLower - 1);
    p.lineTo(stubX - 1, stubUpper - 1);
    p.lineTo(radiatorX - 1, stubUpper - 1);
    p.lineTo(radiatorX - 1, top);
    return p;
}

// An arrowhead of the J's: 7 long, 5 wide, its tip at `tip`, pointing along (dx, dy).
void arrow(QPainter &p, QPointF tip, double dx, double dy)
{
    const QPointF back = tip - QPointF(dx, dy) * 7, side = QPointF(-dy, dx) * 2.5;
    p.drawPolygon(QPolygonF{tip, back + side, back - side});
}

// A dimension line between two points, an arrowhead at each end pointing out.
void between(QPainter &p, QPointF a, QPointF b)
{
    p.setPen(QPen(dimension, 1));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    p.setPen(Qt::NoPen);
    p.setBrush(dimension);
    arrow(p, b, d.x() / length, d.y() / length);
    arrow(p, a, -d.x() / length, -d.y() / length);
    p.setBrush(Qt::NoBrush);
}

// The letters as strokes, 6 wide and 8 tall from their top left, so that
// they look the same whatever fonts are installed.
QPainterPath glyph(char letter)
{
    QPainterPath p;
    switch (letter) {
    case 'B':
        p.moveTo(0.4, 0);
        p.lineTo(0.4, 8);
        p.lineTo(3.6, 8);
        p.cubicTo(5.3, 8, 6, 7.1, 6, 5.9);
        p.cubicTo(6, 4.7, 5.1, 4, 3.6, 4);
        p.lineTo(0.4, 4);
        p.moveTo(0.4, 0);
        p.lineTo(3.3, 0);
        p.cubicTo(4.8, 0, 5.5, 0.8, 5.5, 2);
        p.cubicTo(5.5, 3.2, 4.8, 4, 3.3, 4);
        break;
    case 'C':
        p.moveTo(6, 1.3);
        p.cubicTo(5.3, 0.4, 4.4, 0, 3.4, 0);
        p.cubicTo(1.4, 0, 0, 1.6, 0, 4);
        p.cubicTo(0, 6.4, 1.4, 8, 3.4, 8);
        p.cubicTo(4.4, 8, 5.3, 7.6, 6, 6.7);
        break;
    case 'D':
        p.moveTo(0.4, 0);
        p.lineTo(0.4, 8);
        p.lineTo(2.9, 8);
        p.cubicTo(5, 8, 6, 6.4, 6, 4);
        p.cubicTo(6, 1.6, 5, 0, 2.9, 0);
        p.closeSubpath();
        break;
    case 'L':
        p.moveTo(0.4, 0);
        p.lineTo(0.4, 8);
        p.lineTo(5.6, 8);
        break;
    case 'S':
        p.moveTo(5.6, 1.3);
        p.cubicTo(5, 0.4, 4.1, 0, 3, 0);
        p.cubicTo(1.6, 0, 0.6, 0.8, 0.6, 2);
        p.cubicTo(0.6, 3.3, 1.7, 3.7, 3, 4);
        p.cubicTo(4.4, 4.3, 5.6, 4.8, 5.6, 6);
        p.cubicTo(5.6, 7.3, 4.5, 8, 3, 8);
        p.cubicTo(1.8, 8, 0.9, 7.6, 0.3, 6.7);
        break;
    case 'U':
        p.moveTo(0.4, 0);
        p.lineTo(0.4, 5.3);
        p.cubicTo(0.4, 7.1, 1.5, 8, 3, 8);
        p.cubicTo(4.5, 8, 5.6, 7.1, 5.6, 5.3);
        p.lineTo(5.6, 0);
        break;
    case 'W':
        p.moveTo(0, 0);
        p.lineTo(1.6, 8);
        p.lineTo(3.3, 2.2);
        p.lineTo(5, 8);
        p.lineTo(6.6, 0);
        break;
    case '5':
        p.moveTo(5.4, 0);
        p.lineTo(1.1, 0);
        p.lineTo(0.7, 3.6);
        p.cubicTo(1.3, 3.1, 2.1, 2.9, 2.9, 2.9);
        p.cubicTo(4.7, 2.9, 5.7, 4, 5.7, 5.5);
        p.cubicTo(5.7, 7.1, 4.6, 8, 3, 8);
        p.cubicTo(1.9, 8, 1, 7.6, 0.4, 7);
        break;
    case '0':
        p.moveTo(3, 0);
        p.cubicTo(1.3, 0, 0.3, 1.7, 0.3, 4);
        p.cubicTo(0.3, 6.3, 1.3, 8, 3, 8);
        p.cubicTo(4.7, 8, 5.7, 6.3, 5.7, 4);
        p.cubicTo(5.7, 1.7, 4.7, 0, 3, 0);
        p.closeSubpath();
        break;
    case 'O': // the ohm sign
        p.moveTo(0.3, 8);
        p.lineTo(2.3, 8);
        p.lineTo(2.3, 7.1);
        p.cubicTo(1.1, 6.3, 0.4, 5.2, 0.4, 3.8);
        p.cubicTo(0.4, 1.5, 1.9, 0, 3.5, 0);
        p.cubicTo(5.1, 0, 6.6, 1.5, 6.6, 3.8);
        p.cubicTo(6.6, 5.2, 5.9, 6.3, 4.7, 7.1);
        p.lineTo(4.7, 8);
        p.lineTo(6.7, 8);
        break;
    }
    return p;
}

void write(QPainter &p, char letter, QPointF at)
{
    p.drawPath(glyph(letter).translated(at));
}

} // namespace

void paintCollinearDiagram(QPainter &p, bool letters)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);

    // 50-ohm coax from below, passing behind the bend, its conductors
    // attached at the feed: the shield to the short leg, the centre to the
    // radiator.
    p.setPen(QPen(coaxJacket, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(coaxX, 341), QPointF(coaxX, feedY + 17));
    p.setPen(QPen(coaxLine, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(coaxX, 341), QPointF(coaxX, feedY + 17));
    p.setPen(QPen(shield, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF{{coaxX - 1.5, feedY + 17}, {coaxX - 1.5, feedY + 11}, {shortX + 3, feedY}});
    p.setPen(QPen(centre, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF{{coaxX + 1.5, feedY + 17}, {coaxX + 1.5, feedY + 11}, {radiatorX - 3, feedY}});

    // The tube: outline, copper, light.
    const auto path = tube();
    p.setPen(QPen(outline, 7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(copper, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(light, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(shine());
    p.setPen(Qt::NoPen);
    p.setBrush(shield);
    p.drawEllipse(QPointF(shortX + 3, feedY), 1.6, 1.6);
    p.setBrush(centre);
    p.drawEllipse(QPointF(radiatorX - 3, feedY), 1.6, 1.6);
    p.setBrush(Qt::NoBrush);

    // Extension lines: the heights from the bend's outside, the stub's
    // tubes, the short leg's top (broken where it crosses the radiator).
    p.setPen(QPen(dimension, 1));
    const double out = chainX + 3.5;
    p.drawLine(QPointF(radiatorX + 5, top - 0.5), QPointF(out, top - 0.5));
    p.drawLine(QPointF(stubX + 4, stubUpper + 0.5), QPointF(out, stubUpper + 0.5));
    p.drawLine(QPointF(stubX + 4, stubLower + 0.5), QPointF(out, stubLower + 0.5));
    p.drawLine(QPointF(shortX + 5, shortTop + 0.5), QPointF(radiatorX - 5, shortTop + 0.5));
    p.drawLine(QPointF(radiatorX + 5, shortTop + 0.5), QPointF(out, shortTop + 0.5));
    p.drawLine(QPointF(coaxX + 5, bottomEdge), QPointF(out, bottomEdge));
    p.drawLine(QPointF(radiatorX - 5, stubUpper + 0.5), QPointF(radiatorX - 16, stubUpper + 0.5));
    p.drawLine(QPointF(radiatorX - 5, stubLower + 0.5), QPointF(radiatorX - 16, stubLower + 0.5));
    p.drawLine(QPointF(stubX + 0.5, stubLower + 4), QPointF(stubX + 0.5, stubLower + 17));
    p.drawLine(QPointF(shortX + 3.5, shortTop - 1), QPointF(shortX + 3.5, shortTop - 16));
    p.drawLine(QPointF(radiatorX + 4, feedY + 0.5), QPointF(98, feedY + 0.5));

    // Dimension lines: U, L and B in a chain on the right; W beside the
    // radiators' gap, its arrows outside; S under the stub; D over the
    // short leg; C beside the feed.
    between(p, {chainX, top}, {chainX, stubUpper});
    between(p, {chainX, stubLower}, {chainX, shortTop});
    between(p, {chainX, shortTop}, {chainX, bottomEdge});
    const double wX = radiatorX - 11.5;
    p.setPen(QPen(dimension, 1));
    p.drawLine(QPointF(wX, stubUpper - 9), QPointF(wX, stubUpper));
    p.drawLine(QPointF(wX, stubLower + 9), QPointF(wX, stubLower));
    p.setPen(Qt::NoPen);
    p.setBrush(dimension);
    arrow(p, {wX, stubUpper}, 0, 1);
    arrow(p, {wX, stubLower}, 0, -1);
    p.setBrush(Qt::NoBrush);
    between(p, {radiatorX + 4, stubLower + 13.5}, {stubX, stubLower + 13.5});
    between(p, {shortX + 4, shortTop - 9.5}, {radiatorX - 4, shortTop - 9.5});
    between(p, {94.5, feedY}, {94.5, bottomEdge});

    // 50 ohms, by the coax, as the J's.
    p.setPen(QPen(letterBlue, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    write(p, '5', {3, 328});
    write(p, '0', {11, 328});
    write(p, 'O', {19, 328});
    if (letters) {
        write(p, 'U', {chainX + 3.5, 70});
        write(p, 'L', {chainX + 3.5, 191});
        write(p, 'B', {chainX + 3.5, 258});
        write(p, 'C', {97.5, 290});
        write(p, 'S', {94, stubLower + 17});
        write(p, 'W', {wX - 11, stubUpper + 3});
        write(p, 'D', {55, shortTop - 22});
    }
    p.restore();
}

} // namespace ui
