// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The Smith chart redrawn with ten curves of 10,001 points each (the
// prediction as calculated and as corrected, eight sweeps fading, the last
// on top), as the window paints it: into an image of the plot's size, at
// display scale 1 and 2. Two sets of curves: J resonances about the
// centre, and the same seen through 5 m of coax, which winds each sweep
// round the chart many times; with the grid kept from the paint before, as
// the window's plot keeps it, and drawn afresh. The median, the fastest
// (the machine's own speed, when other work shares it) and the slowest.
//   bench/smith [runs]      (default 50)
#include "median.h"

#include "ui/layout.h"
#include "ui/smithchart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

namespace {

constexpr int points = 10001;

// A J resonating at f0 seen from its feed, as a series circuit.
std::complex<double> jAt(double mhz, double f0, double r)
{
    return {r, 300 * (mhz / f0 - f0 / mhz)};
}

// Ten curves: two of the model (impedances), eight sweeps (reflections),
// through `coaxMetres` of line (velocity factor 0.66) where not zero.
ui::SwrChart curves(double coaxMetres)
{
    ui::SwrChart chart{137.75, 152.25, 145, {}};
    auto sweep = [&](double f0, double r, bool model) {
        rf::OnePort port{50, {}, model ? rf::OnePort::Kind::Impedance : rf::OnePort::Kind::Reflection};
        port.points.reserve(points);
        for (int i = 0; i < points; ++i) {
            const double mhz = chart.from + (chart.to - chart.from) * i / (points - 1);
            const auto z = jAt(mhz, f0, r);
            if (model) {
                port.points.push_back({mhz, z});
                continue;
            }
            const double turn = 2 * 2 * M_PI * mhz * 1e6 * coaxMetres / (0.66 * 299792458.0);
            port.points.push_back({mhz, (z - 50.0) / (z + 50.0) * std::polar(1.0, -turn)});
        }
        return port;
    };
    chart.curves.push_back({sweep(145.2, 48, true), QStringLiteral("as the formula"), QColor(0, 70, 200), Qt::SolidLine, 2});
    chart.curves.push_back({sweep(144.9, 52, true), QStringLiteral("corrected"), QColor(0, 130, 60), Qt::DashLine, 2});
    for (int i = 0; i < 8; ++i) {
        QColor red(210, 40, 0);
        if (i < 7)
            red.setAlpha(int(60 + 100.0 * (i + 1) / 8));
        chart.curves.push_back({sweep(146.5 - i * 0.2, 40 + i * 2, false), QStringLiteral("measured cut%1.s1p").arg(i + 1),
                                red, Qt::SolidLine, i < 7 ? 1.5 : 2.5});
    }
    return chart;
}

// One paint of the chart into an image of the plot's size, as the widget's.
double paintOnce(QImage &image, const ui::SwrChart &chart, const ui::ChartColours &colours, const QFont &font,
                 ui::SmithGrid *kept)
{
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    ui::paintSmithChart(painter, QRectF(QPointF(0, 0), image.deviceIndependentSize()), chart, colours, font, kept);
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const QFont font = ui::qtFont(ui::Font::Default);
    const auto colours = ui::screenColours(ui::windowPalette());
    const QSize plot(560, 420); // the SWR plot's place in a window of 1280 × 700
    std::printf("the Smith chart, ten curves of %d points, %dx%d, %d runs\n", points, plot.width(), plot.height(),
                runs);
    std::printf("%-31s %5s %-6s %8s %8s %8s\n", "curves", "scale", "grid", "median", "fastest", "slowest");
    for (const double coax : {0.0, 5.0}) {
        const auto chart = curves(coax);
        for (const double scale : {1.0, 2.0}) {
            for (const bool keep : {true, false}) {
                QImage image(plot * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                ui::SmithGrid grid;
                ui::SmithGrid *kept = keep ? &grid : nullptr;
                paintOnce(image, chart, colours, font, kept); // the glyphs (and the grid) as after the first paint
                std::vector<double> ms;
                for (int i = 0; i < runs; ++i)
                    ms.push_back(paintOnce(image, chart, colours, font, kept));
                std::printf("%-31s %5.0f %-6s %5.2f ms %5.2f ms %5.2f ms\n",
                            coax > 0 ? "through 5 m of coax (winding)" : "J resonances about the centre", scale,
                            keep ? "kept" : "drawn", median(ms), *std::min_element(ms.begin(), ms.end()),
                            *std::max_element(ms.begin(), ms.end()));
            }
        }
    }
    return 0;
}
