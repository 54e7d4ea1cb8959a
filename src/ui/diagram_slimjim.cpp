// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/diagramparts.h"
#include "ui/typediagram.h"

#include <QPainter>

namespace ui {

// The Slim Jim in 120 × 341 units: the gapped side left at x = 48, the
// whole side right at x = 72, the top bar at y = 30, the bottom at 300, the
// gap from 195 to 205, the tap at 282; dimensions on the centre lines. Its
// values' places are in typediagram.cpp.
void paintSlimJim(QPainter &p, bool letters)
{
    using namespace parts;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double left = 48, right = 72, top = 30, bottom = 300, gapTop = 195, gapBottom = 205, tap = 282, r = 7;

    coax(p, 60, 341, 292, {right, tap}, {left, tap});
    // One tube round the loop, from the gap's upper end back to its lower.
    QPainterPath tube(QPointF(left, gapTop));
    tube.lineTo(left, top + r);
    tube.quadTo(left, top, left + r, top);
    tube.lineTo(right - r, top);
    tube.quadTo(right, top, right, top + r);
    tube.lineTo(right, bottom - r);
    tube.quadTo(right, bottom, right - r, bottom);
    tube.lineTo(left + r, bottom);
    tube.quadTo(left, bottom, left, bottom - r);
    tube.lineTo(left, gapBottom);
    conductor(p, tube);

    // A: the bottom to the top bar, on the right.
    extension(p, {right + 5, top}, {110, top});
    extension(p, {right + 5, bottom}, {110, bottom});
    dimension(p, {106, top}, {106, bottom});
    // B: the bottom to the gap, and G the gap, on the left.
    extension(p, {left - 5, gapBottom}, {18, gapBottom});
    extension(p, {left - 5, bottom}, {18, bottom});
    extension(p, {left - 5, gapTop}, {30, gapTop});
    dimension(p, {22, gapBottom}, {22, bottom});
    dimension(p, {34, gapTop}, {34, gapBottom});
    // C: the tap above the bottom, inside A.
    extension(p, {right + 5, tap}, {98, tap});
    dimension(p, {94, tap}, {94, bottom});
    // D: the sides apart, above the top bar.
    extension(p, {left, top - 5}, {left, 10});
    extension(p, {right, top - 5}, {right, 10});
    dimension(p, {left, 14}, {right, 14});

    if (letters) {
        letter(p, 'A', {109.5, 161});
        letter(p, 'B', {10, 249});
        letter(p, 'G', {22, 186});
        letter(p, 'C', {97.5, 287});
        letter(p, 'D', {38, 10});
    }
    p.restore();
}

} // namespace ui
