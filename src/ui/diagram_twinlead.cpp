// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/diagramparts.h"
#include "ui/typediagram.h"

#include <QPainter>

namespace ui {

// The twin-lead J in 120 × 341 units: a strip of line, its web between
// the stub's wire left at x = 52 and the radiator right at x = 68, shorted
// at the bottom (y = 300), the stub's wire notched from 195 to 205 and
// going on, unconnected, to the top at 30; the tap at 282. Its values'
// places are in typediagram.cpp.
void paintTwinLead(QPainter &p, bool letters)
{
    using namespace parts;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double left = 52, right = 68, top = 30, bottom = 300, notchTop = 195, notchBottom = 205, tap = 282;

    // The web the wires lie in.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xB0, 0x98, 0x78, 110));
    p.drawRect(QRectF(left - 3, top - 2, right - left + 6, bottom - top + 4));

    coax(p, 60, 341, 292, {right, tap}, {left, tap});
    // The radiator, the short and the stub; above the notch the other wire.
    QPainterPath stub(QPointF(right, top));
    stub.lineTo(right, bottom);
    stub.lineTo(left, bottom);
    stub.lineTo(left, notchBottom);
    conductor(p, stub, 2.2);
    QPainterPath other(QPointF(left, notchTop));
    other.lineTo(left, top);
    conductor(p, other, 2.2);

    // A: the short to the radiator's top, on the right.
    extension(p, {right + 5, top}, {110, top});
    extension(p, {right + 5, bottom}, {110, bottom});
    dimension(p, {106, top}, {106, bottom});
    // B: the short to the notch, and N the notch, on the left.
    extension(p, {left - 5, notchBottom}, {18, notchBottom});
    extension(p, {left - 5, bottom}, {18, bottom});
    extension(p, {left - 5, notchTop}, {30, notchTop});
    dimension(p, {22, notchBottom}, {22, bottom});
    dimension(p, {34, notchTop}, {34, notchBottom});
    // C: the tap above the short, inside A.
    extension(p, {right + 5, tap}, {98, tap});
    dimension(p, {94, tap}, {94, bottom});
    // D: the wires apart, above the top.
    extension(p, {left, top - 5}, {left, 8});
    extension(p, {right, top - 5}, {right, 8});
    dimension(p, {left, 12}, {right, 12});

    if (letters) {
        letter(p, 'A', {109.5, 161});
        letter(p, 'B', {10, 249});
        letter(p, 'N', {22, 186});
        letter(p, 'C', {97.5, 287});
        letter(p, 'D', {42, 8});
    }
    p.restore();
}

} // namespace ui
