// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/swrplot.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <complex>
#include <cstddef>
#include <optional>

class QPainter;

namespace ui {

// Where the chart's circle lies in what it is drawn into: the reflection
// against 50 ohms, 50 ohms at the centre, a short on the left, an open on
// the right, an inductive load above the axis.
struct SmithGeometry
{
    QPointF centre;
    double radius = 0;

    QPointF at(std::complex<double> gamma50) const
    {
        return {centre.x() + radius * gamma50.real(), centre.y() - radius * gamma50.imag()};
    }
};

// The circle the chart of these curves takes in rect, in the given face,
// beside or above its legend.
SmithGeometry smithGeometry(const QRectF &rect, const SwrChart &chart, const QFont &font);

// The grid as last drawn, kept for the next paint: the curves change with
// each sweep, the grid only with the size, the colours and the face.
struct SmithGrid
{
    QImage image;
    QSizeF size;
    double dpr = 0;
    QPointF centre;
    double radius = 0;
    ChartColours colours;
    QFont font;
};

// The curves of an SWR chart as reflections on a Smith chart: the grid of
// resistance circles and reactance arcs in ohms, the circles of SWR 1.5 and
// 2, each curve with f marked on it, and the legend. On a screen's pixels
// the grid is drawn once into `kept`, where given, and taken from there
// while it stays the same.
void paintSmithChart(QPainter &painter, const QRectF &rect, const SwrChart &chart, const ChartColours &colours,
                     const QFont &font, SmithGrid *kept = nullptr);

// A point of a curve near a place on the chart: which curve, and the
// frequency there, between its points.
struct SmithHit
{
    std::size_t curve;
    double mhz;
};

// The curve nearest `at` within `reach` pixels, the one on top where they
// lie alike; none farther.
std::optional<SmithHit> smithHit(const SwrChart &chart, const SmithGeometry &geometry, QPointF at, double reach);

// What a pointer on a curve is told: the curve, its frequency, R + jX and
// the SWR there.
QString smithHitText(const SwrChart &chart, const SmithHit &hit);

// The Smith chart on screen, the SWR chart's curves; it tells what lies
// under the pointer, and its accessible description is what the SWR plot's
// is: the figures, not the picture.
class SmithPlot : public QWidget
{
    Q_OBJECT
public:
    explicit SmithPlot(QWidget *parent = nullptr);
    void setChart(const SwrChart &chart, const QString &description);
    const SwrChart &chart() const { return shown; }
    SmithGeometry circle() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    SwrChart shown;
    SmithGrid grid;
};

} // namespace ui
