// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "ui/smithchart.h"

#include "words/windows.h"
#include "words/words.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The grid, in ohms: what a builder reads a 50-ohm antenna against.
constexpr double gridOhms[] = {10, 25, 50, 100, 250};

// A reflection far outside the chart (a calibration slip) still drawn
// where it points, without coordinates running away.
constexpr double farthest = 3;

QString fText(double mhz) { return QStringLiteral("f ") + words::decimals(mhz, 3) + QStringLiteral(" MHz"); }

// The reflection of z (in ohms) against 50.
std::complex<double> reflectionOf(std::complex<double> z) { return (z - 50.0) / (z + 50.0); }

struct Layout
{
    SmithGeometry circle;
    bool beside = false; // the legend right of the circle, else under it
    QPointF legend;      // where its first line's baseline starts
    double line = 12;
};

QString rimLabel(double ohms) { return (ohms < 0 ? QStringLiteral("-j") : QStringLiteral("+j")) + QString::number(std::abs(ohms)); }

Layout layoutOf(const QRectF &rect, const SwrChart &chart, const QFont &font)
{
    const QFontMetricsF metrics(font);
    Layout l;
    l.line = metrics.height();
    const double line = l.line;
    // The legend: the curves, f, and what the figures are in.
    double widest = std::max(metrics.horizontalAdvance(fText(chart.mark)),
                             metrics.horizontalAdvance(words::plots().smithUnits) - line * 2);
    for (const auto &curve : chart.curves)
        widest = std::max(widest, metrics.horizontalAdvance(curve.label));
    const double entryWidth = line * 2 + widest;
    const int entries = int(chart.curves.size()) + 2;
    // Room round the rim for the reactances' labels.
    const double rimX = metrics.horizontalAdvance(rimLabel(-250)) + line * 0.4;
    const double rimY = line * 1.2;
    const QRectF area = rect.adjusted(line * 0.4, line * 0.3, -line * 0.4, -line * 0.3);
    const double besideDiameter = std::min(area.height() - 2 * rimY, area.width() - entryWidth - line - 2 * rimX);
    const double underHeight = line * (0.4 + 1.2 * std::ceil(entries / 2.0));
    const double underDiameter = std::min(area.width() - 2 * rimX, area.height() - underHeight - 2 * rimY);
    l.beside = besideDiameter >= underDiameter;
    const double radius = std::max(0.0, (l.beside ? besideDiameter : underDiameter) / 2);
    if (l.beside) {
        l.circle = {QPointF(area.left() + rimX + radius, area.center().y()), radius};
        l.legend = QPointF(l.circle.centre.x() + radius + rimX + line * 0.5,
                           std::max(area.top() + line, area.center().y() - entries * line * 0.6 + line));
    } else {
        l.circle = {QPointF(area.center().x(), area.top() + rimY + radius), radius};
        l.legend = QPointF(area.left(), l.circle.centre.y() + radius + rimY + line * 0.9);
    }
    return l;
}

// The reflection against 50 ohms of point i, as OnePort::gamma50 has it,
// without the library's complex division, which minds infinities at some
// cost: 100,000 points are drawn at each repaint.
std::complex<double> gamma50(const rf::OnePort &data, std::size_t i)
{
    const auto v = data.points[i].value;
    if (data.kind == rf::OnePort::Kind::Reflection) {
        if (data.z0 == rf::referenceOhms)
            return v;
        return data.gamma50(i);
    }
    const double a = v.real() - rf::referenceOhms, b = v.imag();
    const double c = v.real() + rf::referenceOhms, d = v.imag();
    const double n = c * c + d * d;
    return {(a * c + b * d) / n, (b * c - a * d) / n};
}

// The curve's points on the chart, each reflection against 50 ohms; a
// point that is no number breaks the line.
template <typename Each>
void eachPoint(const rf::OnePort &data, const SmithGeometry &g, Each each)
{
    for (std::size_t i = 0; i < data.size(); ++i) {
        auto gamma = gamma50(data, i);
        const double size = std::norm(gamma);
        if (!std::isfinite(size)) {
            each(i, std::optional<QPointF>());
            continue;
        }
        if (size > farthest * farthest)
            gamma *= farthest / std::sqrt(size);
        each(i, std::optional(g.at(gamma)));
    }
}

} // namespace

SmithGeometry smithGeometry(const QRectF &rect, const SwrChart &chart, const QFont &font)
{
    return layoutOf(rect, chart, font).circle;
}

namespace {

// The chart without its curves: the background, the grid and its values,
// the circles of SWR 1.5 and 2.
void paintGrid(QPainter &p, const QRectF &rect, const Layout &layout, const ChartColours &colours, const QFont &font)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.fillRect(rect, colours.background);
    const QFontMetricsF metrics(font);
    const auto &g = layout.circle;
    const double line = layout.line;
    const double scale = line / 12;
    const double r = g.radius;
    p.setBrush(Qt::NoBrush);

    // Resistance circles, reactance arcs and the real axis.
    const QPen gridPen(colours.grid, 0.5 * scale);
    p.setPen(gridPen);
    p.drawLine(g.at(-1), g.at(1));
    for (double ohms : gridOhms) {
        const double rn = ohms / 50;
        p.drawEllipse(g.at(rn / (1 + rn)), r / (1 + rn), r / (1 + rn));
    }
    for (double ohms : gridOhms) {
        for (double x : {ohms, -ohms}) {
            // From the rim (R = 0) to the open, R rising.
            QPolygonF arc;
            constexpr int steps = 90;
            for (int i = 0; i < steps; ++i)
                arc << g.at(reflectionOf({50 * std::tan(i * M_PI / 2 / steps), x}));
            arc << g.at(1);
            p.drawPolyline(arc);
        }
    }
    p.setPen(QPen(colours.text, scale));
    p.drawEllipse(g.centre, r, r);

    // Their values: the resistances above the axis, left of where each
    // circle crosses it; the reactances outside the rim.
    p.setPen(colours.text);
    for (double ohms : gridOhms) {
        const QString t = QString::number(ohms);
        const QPointF cross = g.at(reflectionOf(ohms));
        p.drawText(QPointF(cross.x() - metrics.horizontalAdvance(t) - 2 * scale, cross.y() - 3 * scale), t);
    }
    for (double ohms : gridOhms) {
        for (double x : {ohms, -ohms}) {
            const QString t = rimLabel(x);
            const double angle = std::arg(reflectionOf({0, x}));
            const QPointF anchor = g.centre + QPointF(std::cos(angle), -std::sin(angle)) * (r + 3 * scale);
            const QSizeF size(metrics.horizontalAdvance(t), metrics.height());
            const QPointF mid = anchor + QPointF(std::cos(angle) * size.width() / 2, -std::sin(angle) * size.height() / 2);
            p.drawText(QPointF(mid.x() - size.width() / 2, mid.y() - size.height() / 2 + metrics.ascent()), t);
        }
    }

    // SWR 1.5 and 2, as on the SWR plot, each named below its circle.
    for (const auto &[swr, colour, name] : {std::tuple(1.5, colours.line15, QStringLiteral("SWR 1.5")),
                                            std::tuple(2.0, colours.line20, QStringLiteral("SWR 2.0"))}) {
        const double rho = (swr - 1) / (swr + 1) * r;
        p.setPen(QPen(colour, scale, Qt::DashLine));
        p.drawEllipse(g.centre, rho, rho);
        p.setPen(colour);
        p.drawText(QPointF(g.centre.x() + line * 0.3, g.centre.y() + rho + 2 * scale + metrics.ascent()), name);
    }

    p.restore();
}

bool sameColours(const ChartColours &a, const ChartColours &b)
{
    return a.background == b.background && a.text == b.text && a.grid == b.grid && a.line15 == b.line15
        && a.line20 == b.line20 && a.mark == b.mark;
}

} // namespace

void paintSmithChart(QPainter &p, const QRectF &rect, const SwrChart &chart, const ChartColours &colours,
                     const QFont &font, SmithGrid *kept)
{
    const Layout layout = layoutOf(rect, chart, font);
    const auto &g = layout.circle;
    const double line = layout.line;
    const double scale = line / 12;
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (g.radius <= line) {
        p.fillRect(rect, colours.background);
        return;
    }
    // The grid from the last paint where nothing it shows has changed, on
    // a screen's pixels; drawn afresh anywhere else (paper, a scaled painter).
    const int device = p.device() ? p.device()->devType() : 0;
    const bool onPixels = (device == QInternal::Widget || device == QInternal::Image || device == QInternal::Pixmap)
        && p.transform().type() <= QTransform::TxTranslate;
    if (kept && onPixels) {
        const QRectF local(QPointF(0, 0), rect.size());
        const QPointF offset = g.centre - rect.topLeft();
        if (kept->image.isNull() || kept->size != rect.size() || kept->dpr != dpr || kept->centre != offset
            || kept->radius != g.radius || !sameColours(kept->colours, colours) || kept->font != font) {
            QImage image((rect.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            QPainter painter(&image);
            Layout there = layout;
            there.circle.centre = offset;
            paintGrid(painter, local, there, colours, font);
            painter.end();
            *kept = {image, rect.size(), dpr, offset, g.radius, colours, font};
        }
        p.drawImage(rect.topLeft(), kept->image);
    } else {
        paintGrid(p, rect, layout, colours, font);
    }

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(font);

    // The curves, the latest on top: a point on the pixel of the one before
    // adds nothing but time.
    const double pixel = 1 / dpr;
    p.save();
    p.setClipRect(rect);
    QPolygonF polyline;
    for (const auto &curve : chart.curves) {
        if (curve.data.size() == 0)
            continue;
        polyline.clear();
        polyline.reserve(qsizetype(curve.data.size()));
        // Bevelled joins: round ones cost three times as much, and between
        // points a pixel apart nobody sees the difference.
        p.setPen(QPen(readableOn(curve.colour, colours.background), curve.width * scale, curve.style, Qt::RoundCap,
                      Qt::BevelJoin));
        const std::size_t last = curve.data.size() - 1;
        eachPoint(curve.data, g, [&](std::size_t i, std::optional<QPointF> at) {
            if (!at) {
                if (polyline.size() > 1)
                    p.drawPolyline(polyline);
                polyline.clear();
                return;
            }
            if (!polyline.isEmpty() && i != last && std::abs(at->x() - polyline.back().x()) < pixel
                && std::abs(at->y() - polyline.back().y()) < pixel)
                return;
            polyline << *at;
        });
        if (polyline.size() == 1)
            polyline << polyline.front();
        p.drawPolyline(polyline);
    }
    // f on each, over all the lines.
    const double dot = 3.5 * scale;
    for (const auto &curve : chart.curves) {
        if (curve.data.size() == 0 || chart.mark < curve.data.points.front().mhz
            || chart.mark > curve.data.points.back().mhz)
            continue;
        const auto gamma = curve.data.gamma50At(chart.mark);
        if (!std::isfinite(gamma.real()) || !std::isfinite(gamma.imag()) || std::abs(gamma) > farthest)
            continue;
        p.setPen(QPen(colours.text, scale));
        p.setBrush(readableOn(curve.colour, colours.background));
        p.drawEllipse(g.at(gamma), dot, dot);
    }
    p.restore();

    // The legend: a line each, or two to a line under the circle.
    const double column = layout.beside ? 0 : (rect.width() - line * 0.8) / 2;
    QPointF at = layout.legend;
    const int entries = int(chart.curves.size()) + 2;
    for (int i = 0; i < entries; ++i) {
        if (i > 0 && (layout.beside || i % 2 == 0)) {
            at = QPointF(layout.legend.x(), at.y() + line * 1.2);
        } else if (!layout.beside && i % 2 == 1) {
            at.setX(layout.legend.x() + column);
        }
        const QPointF sample(at.x(), at.y() - line * 0.3);
        QString text;
        if (i < int(chart.curves.size())) {
            const auto &curve = chart.curves[std::size_t(i)];
            p.setPen(QPen(readableOn(curve.colour, colours.background), curve.width * scale, curve.style));
            p.drawLine(sample, sample + QPointF(line * 1.6, 0));
            text = curve.label;
        } else if (i == entries - 2) {
            p.setPen(QPen(colours.text, scale));
            p.setBrush(colours.background);
            p.drawEllipse(sample + QPointF(line * 0.8, 0), dot, dot);
            text = fText(chart.mark);
        } else {
            p.setPen(colours.text);
            p.drawText(at, words::plots().smithUnits);
            continue;
        }
        p.setPen(colours.text);
        p.drawText(at + QPointF(line * 2, 0), text);
    }
    p.restore();
}

std::optional<SmithHit> smithHit(const SwrChart &chart, const SmithGeometry &geometry, QPointF at, double reach)
{
    std::optional<SmithHit> nearest;
    double best = reach;
    // The top curve first: where two lie alike, the one seen is meant.
    for (std::size_t c = chart.curves.size(); c-- > 0;) {
        const auto &data = chart.curves[c].data;
        std::optional<QPointF> before;
        eachPoint(data, geometry, [&](std::size_t i, std::optional<QPointF> point) {
            if (!point) {
                before.reset();
                return;
            }
            const QPointF a = before.value_or(*point), b = *point;
            const QPointF ab = b - a;
            const double length2 = QPointF::dotProduct(ab, ab);
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(at - a, ab) / length2, 0.0, 1.0) : 1.0;
            const QPointF d = a + t * ab - at;
            const double distance = std::hypot(d.x(), d.y());
            if (distance < best) {
                best = distance;
                const double from = before ? data.mhz(i - 1) : data.mhz(i);
                nearest = SmithHit{c, from + t * (data.mhz(i) - from)};
            }
            before = point;
        });
    }
    return nearest;
}

QString smithHitText(const SwrChart &chart, const SmithHit &hit)
{
    // The SWR of the point itself, as its place on the chart and its R + jX say.
    const auto &data = chart.curves.at(hit.curve).data;
    return words::smithPoint(chart.curves[hit.curve].label, hit.mhz, data.zAt(hit.mhz),
                             rf::swrOfReflection(std::abs(data.gamma50At(hit.mhz))));
}

SmithPlot::SmithPlot(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(240, 240);
    setFocusPolicy(Qt::StrongFocus); // a screen reader user reaches its description
    setAccessibleName(words::plots().smithName);
    setMouseTracking(true); // what lies under the pointer, as it moves
}

void SmithPlot::setChart(const SwrChart &chart, const QString &description)
{
    shown = chart;
    if (accessibleDescription() != description) // said again only when it changes
        setAccessibleDescription(description);
    update();
}

SmithGeometry SmithPlot::circle() const { return smithGeometry(rect(), shown, font()); }

void SmithPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSmithChart(painter, rect(), shown, screenColours(palette()), font(), &grid);
}

void SmithPlot::mouseMoveEvent(QMouseEvent *event)
{
    const double reach = 6 * QFontMetricsF(font()).height() / 12;
    if (const auto hit = smithHit(shown, circle(), event->position(), reach))
        QToolTip::showText(event->globalPosition().toPoint(), smithHitText(shown, *hit), this);
    else
        QToolTip::hideText();
    QWidget::mouseMoveEvent(event);
}

void SmithPlot::leaveEvent(QEvent *event)
{
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

} // namespace ui
