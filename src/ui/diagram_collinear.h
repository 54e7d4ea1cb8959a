// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSizeF>

class QPainter;

namespace ui {

// The collinear J's diagram, in its own units (as the J's: one a pixel in
// a window), drawn as the J's is: the tube, the coax and its conductors,
// the dimension lines, and with `letters` its letters B, C, L, S, W, U, D.
constexpr QSizeF collinearDiagramSize(166, 341);
void paintCollinearDiagram(QPainter &painter, bool letters);

} // namespace ui
