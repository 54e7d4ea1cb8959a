// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The Smith chart: where an impedance is drawn (against 50 ohms, inductive
// above), its grid, f on each curve, what the pointer is told over a
// curve, and in the prediction window the switch from the SWR plot to it,
// by keyboard and heard, fed what the SWR plot is fed.

#include "uitest.h"

#include "ui/currentplot.h"
#include "ui/smithchart.h"
#include "ui/swrplot.h"
#include "words/windows.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolTip>

#include <cmath>
#include <complex>

using namespace uitest;
using Complex = std::complex<double>;

Q_DECLARE_METATYPE(rf::OnePort)
Q_DECLARE_METATYPE(Complex)

namespace {

const QColor drawnIn(255, 0, 255); // a colour nothing else on the chart has

bool near(const QColor &a, const QColor &b, int tolerance = 60)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Nearer to colour than to the background: a line covering at least half a pixel.
bool leans(const QColor &c, const QColor &colour, const QColor &background)
{
    return distance(c, colour) < 0.6 * distance(colour, background);
}

// The reflection of z against 50 ohms, and against another reference.
Complex against(Complex z, double z0 = 50) { return (z - z0) / (z + z0); }

// A model's impedances, a MHz apart from 144.
rf::OnePort impedances(std::initializer_list<Complex> zs)
{
    std::vector<rf::PortPoint> points;
    for (const auto &z : zs)
        points.push_back({144.0 + double(points.size()), z});
    return rf::OnePort::ofImpedances(points);
}

// An analyser's reflections against z0, a MHz apart from 144.
rf::OnePort reflections(std::initializer_list<Complex> gammas, double z0 = 50)
{
    rf::OnePort port{z0, {}};
    for (const auto &g : gammas)
        port.points.push_back({144.0 + double(port.points.size()), g});
    return port;
}

ui::SwrChart chartOf(const std::vector<rf::OnePort> &curves, double mark = 145)
{
    ui::SwrChart chart{144, 146, mark, {}};
    for (std::size_t i = 0; i < curves.size(); ++i)
        chart.curves.push_back({curves[i], QStringLiteral("曲线%1").arg(i + 1), drawnIn, Qt::SolidLine, 4});
    return chart;
}

// The chart painted at a display scale, with where its circle lies in the
// window's own coordinates.
struct Painted
{
    QImage image;
    ui::SmithGeometry circle;
    double scale;

    // Where a reflection lies, worked out from the circle alone: right is
    // resistive, up inductive.
    QPoint pixel(Complex gamma) const
    {
        return QPointF((circle.centre.x() + circle.radius * gamma.real()) * scale,
                       (circle.centre.y() - circle.radius * gamma.imag()) * scale)
            .toPoint();
    }
    QColor at(Complex gamma) const { return image.pixelColor(pixel(gamma)); }
    // Any pixel within `reach` of the place so coloured.
    bool anyNear(Complex gamma, const std::function<bool(const QColor &)> &is, int reach = 2) const
    {
        const QPoint p = pixel(gamma);
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (is(image.pixelColor(p + QPoint(dx, dy))))
                    return true;
        return false;
    }
};

Painted paint(const ui::SwrChart &chart, const ui::ChartColours &colours = ui::printColours(), double scale = 1)
{
    const QRectF rect(0, 0, 420, 360);
    QImage image((rect.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::gray);
    QPainter painter(&image);
    const QFont font = ui::qtFont(ui::Font::Default);
    ui::paintSmithChart(painter, rect, chart, colours, font);
    return {image, ui::smithGeometry(rect, chart, font), scale};
}

// $TOLVERA_KEEP_SMITH: a folder to keep the pictures in, to look at.
void keep(const Painted &painted, const char *name)
{
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SMITH"))
        painted.image.save(qEnvironmentVariable("TOLVERA_KEEP_SMITH") + u'/' + QString::fromLatin1(name) + u'-'
                           + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_').replace(u'/', u'_') + ".png");
}

QPalette darkPalette()
{
    QPalette dark = ui::windowPalette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Mid, QColor(90, 90, 90));
    return dark;
}

} // namespace

// What the chart draws, and where, painted into an image.
class TestSmithDrawing : public QObject
{
    Q_OBJECT

private slots:
    void drawnWhereItsImpedanceIs_data();
    void drawnWhereItsImpedanceIs();
    void gridInOhms_data();
    void gridInOhms();
    void fMarkedOnTheCurve_data();
    void fMarkedOnTheCurve();
    void denseSweepKeepsItsShape_data();
    void denseSweepKeepsItsShape();
    void keptGridFollowsWhatChanged_data();
    void keptGridFollowsWhatChanged();
    void linesStandOutOnDark_data();
    void linesStandOutOnDark();
    void readableOnAnyDark_data();
    void readableOnAnyDark();
    void chartsAsDrawn_data();
    void chartsAsDrawn();
    void elevationFillsItsRoom_data();
    void elevationFillsItsRoom();
    void currentsLegendedLevel();
};

void TestSmithDrawing::drawnWhereItsImpedanceIs_data()
{
    QTest::addColumn<rf::OnePort>("curve");
    QTest::addColumn<Complex>("at");     // the reflection against 50 ohms it must be drawn at
    QTest::addColumn<Complex>("notAt");  // where a likely mistake draws it
    QTest::addColumn<double>("scale");

    QTest::newRow("50 ohm at the centre") << impedances({{50, -3}, {50, 0}, {50, 3}}) << Complex(0, 0)
                                          << Complex(0.2, 0) << 1.0;
    QTest::newRow("25 ohm where the 25-ohm circle crosses the axis, left")
        << impedances({{25, -3}, {25, 0}, {25, 3}}) << Complex(-1.0 / 3, 0) << Complex(1.0 / 3, 0) << 1.0;
    QTest::newRow("100 ohm right of the centre") << impedances({{100, -5}, {100, 0}, {100, 5}}) << Complex(1.0 / 3, 0)
                                                 << Complex(-1.0 / 3, 0) << 1.0;
    QTest::newRow("50 + j50 above the axis") << impedances({{48, 50}, {50, 50}, {52, 50}}) << against({50, 50})
                                             << against({50, -50}) << 1.0;
    QTest::newRow("50 - j50 below the axis") << impedances({{48, -50}, {50, -50}, {52, -50}}) << against({50, -50})
                                             << against({50, 50}) << 1.0;
    QTest::newRow("an analyser's 30 + j20 above") << reflections({against({30, 18}), against({30, 20}), against({30, 22})})
                                                  << against({30, 20}) << against({30, -20}) << 1.0;
    QTest::newRow("a short on the left rim") << impedances({{0, -2}, {0, 0}, {0, 2}}) << Complex(-1, 0) << Complex(1, 0)
                                             << 1.0;
    QTest::newRow("an open on the right rim")
        << reflections({std::polar(1.0, -0.05), Complex(1, 0), std::polar(1.0, 0.05)}) << Complex(1, 0)
        << Complex(-1, 0) << 1.0;
    // A file kept against 75 ohms: its reflection is not the chart's.
    QTest::newRow("a 75-ohm file's 75 ohm drawn against 50")
        << reflections({against({75, -4}, 75), Complex(0, 0), against({75, 4}, 75)}, 75) << Complex(0.2, 0)
        << Complex(0, 0) << 1.0;
    QTest::newRow("a 75-ohm file's 50 ohm at the centre")
        << reflections({against({50, -3}, 75), against(50, 75), against({50, 3}, 75)}, 75) << Complex(0, 0)
        << Complex(-0.2, 0) << 1.0;
    QTest::newRow("50 + j50 above the axis at scale 2") << impedances({{48, 50}, {50, 50}, {52, 50}})
                                                        << against({50, 50}) << against({50, -50}) << 2.0;
    QTest::newRow("25 ohm at scale 2") << impedances({{25, -3}, {25, 0}, {25, 3}}) << Complex(-1.0 / 3, 0)
                                       << Complex(1.0 / 3, 0) << 2.0;
}

void TestSmithDrawing::drawnWhereItsImpedanceIs()
{
    QFETCH(rf::OnePort, curve);
    QFETCH(Complex, at);
    QFETCH(Complex, notAt);
    QFETCH(double, scale);
    auto chart = chartOf({curve});
    chart.mark = 0; // no f on it
    const auto painted = paint(chart, ui::printColours(), scale);
    keep(painted, "at");
    QVERIFY(painted.circle.radius > 100);
    QVERIFY2(near(painted.at(at), drawnIn), qPrintable(painted.at(at).name()));
    QVERIFY2(!painted.anyNear(notAt, [](const QColor &c) { return near(c, drawnIn, 150); }),
             qPrintable(painted.at(notAt).name()));
}

void TestSmithDrawing::gridInOhms_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Complex>("at");      // a point of the grid
    QTest::addColumn<QString>("drawn");   // "grid", "rim", "swr1.5"

    for (const bool dark : {false, true}) {
        const char *theme = dark ? ", dark" : "";
        QTest::addRow("the 10-ohm circle crosses the axis two thirds left%s", theme)
            << dark << Complex(-2.0 / 3, -0.04) << "grid";
        QTest::addRow("the 250-ohm circle two thirds right%s", theme) << dark << Complex(2.0 / 3, -0.04) << "grid";
        QTest::addRow("the 50-ohm circle through 0.25 + j0.433%s", theme) << dark << Complex(0.25, 0.433) << "grid";
        QTest::addRow("the rim%s", theme) << dark << Complex(0, -1) << "rim";
        QTest::addRow("SWR 1.5 a fifth out%s", theme) << dark << Complex(0, 0.2) << "swr1.5";
    }
}

void TestSmithDrawing::gridInOhms()
{
    QFETCH(bool, dark);
    QFETCH(Complex, at);
    QFETCH(QString, drawn);
    const auto colours = dark ? ui::screenColours(darkPalette()) : ui::printColours();
    const auto painted = paint(chartOf({}), colours);
    keep(painted, dark ? "grid-dark" : "grid");
    // Away from the lines, the chart's own background.
    QCOMPARE(painted.at({0.1, -0.5}), colours.background);
    std::function<bool(const QColor &)> is;
    if (drawn == u"grid") // a thin line: a trace of it
        is = [&](const QColor &c) { return c != colours.background; };
    else if (drawn == u"rim")
        is = [&](const QColor &c) { return leans(c, colours.text, colours.background); };
    else
        is = [&](const QColor &c) { return leans(c, colours.line15, colours.background); };
    QVERIFY(painted.anyNear(at, is));
}

void TestSmithDrawing::fMarkedOnTheCurve_data()
{
    QTest::addColumn<rf::OnePort>("curve");
    QTest::addColumn<double>("mark");
    QTest::addColumn<bool>("after"); // the curve after another, which has its own f
    QTest::addColumn<std::optional<Complex>>("at");

    // A model's impedances are interpolated as impedances: 65 ohm at 3/4
    // of the way, not 3/4 of the way between the reflections.
    const auto along = rf::OnePort::ofImpedances({{140, 20}, {150, 80}});
    QTest::newRow("between a model's points, in ohms") << along << 147.5 << false << std::optional(against(65));
    QTest::newRow("a quarter of the way") << along << 142.5 << false << std::optional(against(35));
    QTest::newRow("on the second curve too") << along << 142.5 << true << std::optional(against(35));
    QTest::newRow("on a point of a sweep") << reflections({against(30), against(40), against(70)}) << 145.0 << false
                                           << std::optional(against(40));
    // Kept against 75 ohms and interpolated so, then against 50.
    const rf::OnePort at75{75, {{140, against(30, 75)}, {150, against(120, 75)}}};
    const Complex half75 = (against(30, 75) + against(120, 75)) / 2.0;
    QTest::newRow("a 75-ohm sweep's f against 50") << at75 << 145.0 << false
                                                   << std::optional(against(75.0 * (1.0 + half75) / (1.0 - half75)));
    QTest::newRow("f beyond the sweep: none") << along << 151.0 << false << std::optional<Complex>();
}

void TestSmithDrawing::fMarkedOnTheCurve()
{
    QFETCH(rf::OnePort, curve);
    QFETCH(double, mark);
    QFETCH(bool, after);
    QFETCH(std::optional<Complex>, at);
    auto chart = chartOf({curve}, mark);
    chart.from = 140;
    chart.to = 150;
    chart.curves.front().width = 1;
    if (after) // another curve below it, far off, with its f
        chart.curves.insert(chart.curves.begin(),
                            ui::PlotCurve{rf::OnePort::ofImpedances({{140, {10, 40}}, {150, {10, 45}}}),
                                          QStringLiteral("另一"), Qt::cyan, Qt::SolidLine, 1});
    const auto painted = paint(chart);
    keep(painted, "f");
    // The curve runs along the axis; the mark is what of its colour lies
    // off it, inside the circle (the legend has its colour too).
    double x = 0, y = 0, count = 0;
    const QPoint centre = painted.pixel(0);
    const double radius = painted.circle.radius * painted.scale;
    for (int row = 0; row < painted.image.height(); ++row) {
        if (std::abs(row - centre.y()) < 2)
            continue;
        for (int column = 0; column < painted.image.width(); ++column) {
            if (std::hypot(column - centre.x(), row - centre.y()) > radius)
                continue;
            if (near(painted.image.pixelColor(column, row), drawnIn, 90)) {
                x += column;
                y += row;
                ++count;
            }
        }
    }
    if (!at) {
        QCOMPARE(count, 0.0);
        return;
    }
    QVERIFY(count > 4);
    const QPoint want = painted.pixel(*at);
    QVERIFY2(std::abs(x / count - want.x()) <= 1.5 && std::abs(y / count - want.y()) <= 1.5,
             qPrintable(QStringLiteral("f at (%1, %2), not (%3, %4)").arg(x / count).arg(y / count).arg(want.x()).arg(want.y())));
}

void TestSmithDrawing::denseSweepKeepsItsShape_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

// 10,001 points along the axis, with a narrow resonance halfway: ten
// points up to a tip some 9 pixels above it and ten down. Leaving points
// out to draw faster must not cut the tip off.
void TestSmithDrawing::denseSweepKeepsItsShape()
{
    QFETCH(double, scale);
    rf::OnePort sweep{50, {}};
    constexpr int points = 10001, middle = points / 2 + 3;
    const double tip = 0.06;
    for (int i = 0; i < points; ++i) {
        const double up = std::max(0.0, tip * (1 - std::abs(i - middle) / 10.0));
        sweep.points.push_back({140 + i * 0.001, Complex(-0.3 + 0.6 * i / (points - 1), up)});
    }
    auto chart = chartOf({sweep});
    chart.mark = 0;
    chart.curves.front().width = 2;
    const auto painted = paint(chart, ui::printColours(), scale);
    keep(painted, "dense");
    QVERIFY2(painted.anyNear(Complex(0, tip), [](const QColor &c) { return near(c, drawnIn, 90); }, 0),
             qPrintable(painted.at(Complex(0, tip)).name()));
    QVERIFY(near(painted.at(Complex(0, tip / 2)), drawnIn, 90));
    QVERIFY(near(painted.at(Complex(-0.2, 0)), drawnIn, 90));
}

void TestSmithDrawing::keptGridFollowsWhatChanged_data()
{
    QTest::addColumn<QSize>("size"); // painted first at 420 × 360, scale 1, light, the window's face
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("pixels"); // the face's size

    QTest::newRow("nothing changed") << QSize(420, 360) << 1.0 << false << 12;
    QTest::newRow("resized") << QSize(500, 300) << 1.0 << false << 12;
    QTest::newRow("same height, wider: the circle moves") << QSize(300, 360) << 1.0 << false << 12;
    QTest::newRow("onto a screen at scale 2") << QSize(420, 360) << 2.0 << false << 12;
    QTest::newRow("dark") << QSize(420, 360) << 1.0 << true << 12;
    QTest::newRow("a larger face") << QSize(420, 360) << 1.0 << false << 16;
}

// The grid kept from the paint before is the one that would be drawn now.
void TestSmithDrawing::keptGridFollowsWhatChanged()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(bool, dark);
    QFETCH(int, pixels);
    const auto chart = chartOf({impedances({{25, -3}, {25, 0}, {25, 3}})});
    ui::SmithGrid kept;
    auto paintInto = [&](QSize at, double dpr, const ui::ChartColours &colours, const QFont &font, ui::SmithGrid *grid) {
        QImage image(at * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::gray);
        QPainter painter(&image);
        ui::paintSmithChart(painter, QRectF(QPointF(0, 0), at), chart, colours, font, grid);
        return image;
    };
    const QFont window = ui::qtFont(ui::Font::Default);
    paintInto(QSize(420, 360), 1, ui::printColours(), window, &kept);
    QFont font = window;
    font.setPixelSize(pixels);
    const auto colours = dark ? ui::screenColours(darkPalette()) : ui::printColours();
    const QImage fromKept = paintInto(size, scale, colours, font, &kept);
    const QImage drawn = paintInto(size, scale, colours, font, nullptr);
    QCOMPARE(fromKept.size(), drawn.size());
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differ += !near(fromKept.pixelColor(x, y), drawn.pixelColor(x, y), 12);
    QVERIFY2(differ < drawn.width() * drawn.height() / 1000, qPrintable(QString::number(differ)));
}

void TestSmithDrawing::linesStandOutOnDark_data()
{
    QTest::addColumn<QColor>("colour"); // a curve's
    QTest::addColumn<bool>("dark");

    for (const bool dark : {false, true}) {
        const char *theme = dark ? "dark" : "light";
        QTest::addRow("the formula's blue, %s", theme) << QColor(0, 70, 200) << dark;
        QTest::addRow("the corrected green, %s", theme) << QColor(0, 130, 60) << dark;
        QTest::addRow("the measured red, %s", theme) << QColor(210, 40, 0) << dark;
    }
}

// The curves' colours were chosen on white: on a dark background they are
// drawn lighter, as are the circles of SWR 1.5 and 2; on a light one, as chosen.
void TestSmithDrawing::linesStandOutOnDark()
{
    QFETCH(QColor, colour);
    QFETCH(bool, dark);
    auto chart = chartOf({impedances({{25, -3}, {25, 0}, {25, 3}})});
    chart.mark = 0;
    chart.curves.front().colour = colour;
    const auto colours = ui::screenColours(dark ? darkPalette() : ui::windowPalette());
    const auto painted = paint(chart, colours);
    const QColor drawn = painted.at(Complex(-1.0 / 3, 0));
    if (!dark) {
        QVERIFY2(near(drawn, colour, 12), qPrintable(drawn.name()));
        return;
    }
    QVERIFY2(contrast(drawn, colours.background) >= 3, qPrintable(drawn.name()));
    QVERIFY(contrast(colours.line15, colours.background) >= 3 && contrast(colours.line20, colours.background) >= 3);
}

void TestSmithDrawing::readableOnAnyDark_data()
{
    QTest::addColumn<QColor>("background");
    // Dark themes' bases, from black to a mid grey, and a blue and a brown.
    for (int grey = 0; grey <= 120; grey += 8)
        QTest::addRow("grey %d", grey) << QColor(grey, grey, grey);
    QTest::newRow("navy") << QColor(20, 30, 70);
    QTest::newRow("brown") << QColor(60, 40, 20);
}

// Whatever the dark theme's base, every colour the plots draw with is
// lightened until it stands out from it (WCAG contrast 3 at least), and
// no further than a step beyond.
void TestSmithDrawing::readableOnAnyDark()
{
    QFETCH(QColor, background);
    for (const QColor chosen : {QColor(0, 70, 200), QColor(0, 130, 60), QColor(110, 110, 150), QColor(0, 140, 0),
                                QColor(200, 120, 0), QColor(200, 0, 0), QColor(210, 40, 0)}) {
        const QColor drawn = ui::readableOn(chosen, background);
        QVERIFY2(contrast(drawn, background) >= 3, qPrintable(chosen.name() + " → " + drawn.name()));
        if (drawn != chosen) {
            QColor lessLight = chosen;
            while (lessLight.lighter(125) != drawn)
                lessLight = lessLight.lighter(125);
            QVERIFY2(contrast(lessLight, background) < 3, qPrintable(chosen.name() + " → " + drawn.name()));
        }
    }
}

void TestSmithDrawing::chartsAsDrawn_data()
{
    QTest::addColumn<bool>("smith");
    QTest::addColumn<bool>("dark");
    QTest::newRow("SWR, printed") << false << false;
    QTest::newRow("SWR, dark screen") << false << true;
    QTest::newRow("Smith, printed") << true << false;
    QTest::newRow("Smith, dark screen") << true << true;
}

// Both plots of three curves (solid, dashed, dotted, as the model's, the
// corrected and the free-space ones are drawn), f marked, against pictures
// that were looked at: grid, scale, curves, the legend's samples and names.
void TestSmithDrawing::chartsAsDrawn()
{
#ifdef Q_OS_WIN
    QSKIP("the pictures are Linux's: Windows draws with its own font engine");
#endif
    QFETCH(bool, smith);
    QFETCH(bool, dark);
    ui::SwrChart chart{143, 147, 145, {}};
    const std::pair<double, Qt::PenStyle> curves[] = {{144.6, Qt::SolidLine}, {145.0, Qt::DashLine}, {145.6, Qt::DotLine}};
    const QColor colours[] = {QColor(0, 70, 200), QColor(0, 130, 60), QColor(110, 110, 150)};
    for (std::size_t i = 0; i < std::size(curves); ++i) {
        std::vector<rf::PortPoint> points;
        for (int k = 0; k <= 40; ++k) {
            const double mhz = 143 + k * 0.1, detune = mhz / curves[i].first - curves[i].first / mhz;
            points.push_back({mhz, {55.0 - 5.0 * double(i), 400 * detune}});
        }
        chart.curves.push_back({rf::OnePort::ofImpedances(points), QStringLiteral("曲线%1").arg(i + 1), colours[i],
                                curves[i].second, 2});
    }
    const QRectF rect(0, 0, 420, 360);
    QImage drawn(rect.size().toSize(), QImage::Format_RGB32);
    const auto chartColours = dark ? ui::screenColours(darkPalette()) : ui::printColours();
    drawn.fill(chartColours.background);
    {
        QPainter painter(&drawn);
        const QFont font = ui::qtFont(ui::Font::Default);
        if (smith)
            ui::paintSmithChart(painter, rect, chart, chartColours, font);
        else
            ui::paintSwrChart(painter, rect, chart, chartColours, font);
    }
    const auto unlike = unlikePicture(
        drawn, QStringLiteral("%1-chart%2.png").arg(smith ? "smith" : "swr", dark ? "-dark" : ""));
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike));
}

void TestSmithDrawing::elevationFillsItsRoom_data()
{
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<bool>("overGround");
    QTest::addColumn<bool>("tall"); // the width limits it, not the height
    QTest::newRow("free space, a tall room") << QSizeF(300, 520) << false << true;
    QTest::newRow("free space, a wide room") << QSizeF(600, 320) << false << false;
    QTest::newRow("over ground, a tall room") << QSizeF(300, 520) << true << true;
    QTest::newRow("over ground, a wide room") << QSizeF(700, 260) << true << false;
}

// The elevation pattern is drawn as large as its room lets it: across the
// width of a tall one, down the height of a wide one (the half above the
// horizon over ground, which takes half the height a whole circle would),
// under its title.
void TestSmithDrawing::elevationFillsItsRoom()
{
    QFETCH(QSizeF, room);
    QFETCH(bool, overGround);
    QFETCH(bool, tall);
    std::vector<antenna::Gain> pattern;
    for (int theta = 0; theta <= (overGround ? 90 : 180); theta += 5) {
        const double s = std::sin(theta * M_PI / 180);
        for (const double phi : {0.0, 180.0})
            pattern.push_back({double(theta), phi, 2.15 + 10 * std::log10(std::max(s * s, 1e-3))});
    }
    const QFont font = ui::qtFont(ui::Font::Default);
    const double line = QFontMetricsF(font).height();
    const auto colours = ui::printColours();
    QImage drawn(room.toSize(), QImage::Format_RGB32);
    drawn.fill(colours.background);
    {
        QPainter painter(&drawn);
        ui::paintElevation(painter, QRectF(QPointF(0, 0), room), pattern, colours, font);
    }
    // What is drawn between the title and the scale under it, whole.
    const int first = int(line * 1.5), last = drawn.height() - int(line * 1.5) - 1;
    const QRgb background = QColor(colours.background).rgb();
    int left = drawn.width(), right = -1, topmost = drawn.height(), lowest = -1;
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != background) {
                left = std::min(left, x), right = std::max(right, x);
                topmost = std::min(topmost, y), lowest = std::max(lowest, y);
            }
        }
    }
    QVERIFY(left > 0 && right < drawn.width() - 1 && topmost > first && lowest < last);
    // Over it the title, the one for its ground, centred.
    const QString title = overGround ? words::plots().elevationOverGround : words::plots().elevationTitle;
    int titleLeft = drawn.width(), titleRight = -1;
    for (int y = 0; y < first; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != background)
                titleLeft = std::min(titleLeft, x), titleRight = std::max(titleRight, x);
    const double titleWidth = QFontMetricsF(font).horizontalAdvance(title);
    QVERIFY2(titleRight > titleLeft && std::abs(titleRight - titleLeft - titleWidth) < line
                 && std::abs(titleLeft + titleRight - drawn.width()) < line,
             qPrintable(QStringLiteral("title inked from %1 to %2, %3 wide").arg(titleLeft).arg(titleRight).arg(titleWidth)));
    const double across = right - left, down = lowest - topmost;
    if (tall)
        QVERIFY2(across >= room.width() - 2 * line, qPrintable(QStringLiteral("%1 of %2 across").arg(across).arg(room.width())));
    else
        QVERIFY2(down >= room.height() - 5 * line, qPrintable(QStringLiteral("%1 of %2 down").arg(down).arg(room.height())));
}

// Under the plot of the currents on the coax and the mast, a level stroke
// of each one's colour before its name, as a legend is drawn.
void TestSmithDrawing::currentsLegendedLevel()
{
    antenna::Prediction p;
    p.installation.height = 10;
    p.coaxCurrent = antenna::CurrentProfile{0.3, 5, {{0, 0.1}, {5, 0.3}, {10, 0.05}}};
    p.mastCurrent = antenna::CurrentProfile{0.2, 10, {{0, 0.02}, {10, 0.2}}};
    const QFont font = ui::qtFont(ui::Font::Default);
    const double line = QFontMetricsF(font).height();
    const auto colours = ui::printColours();
    QImage drawn(QSize(600, 300), QImage::Format_RGB32);
    drawn.fill(colours.background);
    {
        QPainter painter(&drawn);
        ui::paintCurrents(painter, QRectF(0, 0, 600, 300), p, colours, font);
    }
    // Below the plot's numbers only the legend is drawn: the coax's stroke,
    // taken by its brown, spans a pen's width in height.
    int top = drawn.height(), bottom = -1;
    for (int y = int(drawn.height() - line * 1.5); y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (const QColor c(drawn.pixel(x, y)); c.red() - c.blue() > 60)
                top = std::min(top, y), bottom = std::max(bottom, y);
    QVERIFY2(bottom >= 0 && bottom - top <= 2 * line / 12 + 2,
             qPrintable(QStringLiteral("the coax's stroke from row %1 to %2").arg(top).arg(bottom)));
}

// What the pointer is told over a curve.
class TestSmithHover : public QObject
{
    Q_OBJECT

private slots:
    void whatLiesUnderThePointer_data();
    void whatLiesUnderThePointer();
    void shownAsTheWidgetsTooltip();
};

void TestSmithHover::whatLiesUnderThePointer_data()
{
    QTest::addColumn<QList<rf::OnePort>>("curves");
    QTest::addColumn<Complex>("pointer"); // the reflection against 50 under it
    QTest::addColumn<QString>("told");    // empty: nothing

    // 70 + j30 halfway between two reflections 0.1 either side of it.
    const Complex g = against({70, 30});
    const auto inductive = reflections({g - 0.1, g + 0.1});
    const auto capacitive = reflections({std::conj(g) - 0.1, std::conj(g) + 0.1});
    QTest::newRow("inductive, between a sweep's points") << QList{inductive} << g
                                                         << "曲线1：144.500 MHz，70.0 + j30.0 欧，驻波比 1.82";
    QTest::newRow("capacitive, below the axis") << QList{capacitive} << std::conj(g)
                                                << "曲线1：144.500 MHz，70.0 - j30.0 欧，驻波比 1.82";
    QTest::newRow("where the capacitive curve is not") << QList{capacitive} << g << "";
    // A file against 75 ohms: its R + jX as it is, the SWR against 50.
    QTest::newRow("a 75-ohm file's 75 ohm, SWR against 50")
        << QList{reflections({Complex(0, -0.05), Complex(0, 0.05)}, 75)} << Complex(0.2, 0)
        << "曲线1：144.500 MHz，75.0 + j0.0 欧，驻波比 1.50";
    // Two curves crossing at 50 ohm: the one drawn last is on top.
    QTest::newRow("the curve on top where two cross")
        << QList{impedances({{40, 0}, {50, 0}, {60, 0}}), impedances({{50, -10}, {50, 0}, {50, 10}})} << Complex(0, 0)
        << "曲线2：145.000 MHz，50.0 + j0.0 欧，驻波比 1.00";
    QTest::newRow("far from every curve") << QList{inductive} << Complex(-0.7, -0.5) << "";
}

void TestSmithHover::whatLiesUnderThePointer()
{
    QFETCH(QList<rf::OnePort>, curves);
    QFETCH(Complex, pointer);
    QFETCH(QString, told);
    const auto chart = chartOf({curves.begin(), curves.end()});
    const QRectF rect(0, 0, 420, 360);
    const auto circle = ui::smithGeometry(rect, chart, ui::qtFont(ui::Font::Default));
    const QPointF at(circle.centre.x() + circle.radius * pointer.real(), circle.centre.y() - circle.radius * pointer.imag());
    const auto hit = ui::smithHit(chart, circle, at, 6);
    QCOMPARE(hit ? ui::smithHitText(chart, *hit) : QString(), told);
}

// The widget shows it as the pointer moves, and hides it away from the curves.
void TestSmithHover::shownAsTheWidgetsTooltip()
{
    ui::SmithPlot plot;
    plot.setFont(ui::qtFont(ui::Font::Default));
    plot.resize(420, 360);
    const Complex g = against({70, 30});
    const auto chart = chartOf({reflections({g - 0.1, g + 0.1})});
    plot.setChart(chart, QStringLiteral("d"));
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    const auto circle = plot.circle();
    const QPoint on = QPointF(circle.centre.x() + circle.radius * g.real(), circle.centre.y() - circle.radius * g.imag()).toPoint();
    QTest::mouseMove(&plot, on);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ui::smithHitText(chart, *ui::smithHit(chart, circle, on, 6)));
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("曲线1：144.")) && QToolTip::text().contains(QStringLiteral(" + j")),
             qPrintable(QToolTip::text()));
    QTest::mouseMove(&plot, circle.centre.toPoint() - QPoint(0, int(circle.radius * 0.6)));
    QTRY_VERIFY(!QToolTip::isVisible());
}

// In the prediction window, in the SWR plot's place.
class TestSmithInTheWindow : public QObject, public FormFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        openForm();
        window = predictedByStandIns(standIns);
        QVERIFY(window);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        announced.clear();
    }
    void cleanup()
    {
        window = nullptr;
        closeForm();
    }

    void switchedByKeyboard_data();
    void switchedByKeyboard();
    void fedWhatTheSwrPlotIsFed();

private:
    StandIns standIns;
    ui::PredictionWindow *window = nullptr;
};

void TestSmithInTheWindow::switchedByKeyboard_data()
{
    // "z": Alt+Z; "space": the space bar on the focused switch; "back": Shift+Tab
    // from the import button beside it, then the space bar
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("smith");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("Alt+Z shows the Smith chart") << "z" << true << QStringList{"已显示史密斯圆图"};
    QTest::newRow("Alt+Z again, the SWR plot back") << "z z" << false
                                                    << QStringList{"已显示史密斯圆图", "已显示驻波比曲线"};
    QTest::newRow("the space bar on the switch") << "space" << true << QStringList{"已显示史密斯圆图"};
    QTest::newRow("Tab reaches it before the import button") << "back" << true << QStringList{"已显示史密斯圆图"};
}

void TestSmithInTheWindow::switchedByKeyboard()
{
    QFETCH(QString, keys);
    QFETCH(bool, smith);
    QFETCH(QStringList, heard);
    auto *swr = window->findChild<ui::SwrPlot *>("swrPlot");
    auto *chart = window->findChild<ui::SmithPlot *>("smithPlot");
    auto *button = window->findChild<QPushButton *>("smithChart");
    QVERIFY(swr && chart && button);
    QVERIFY(swr->isVisible() && !chart->isVisible()); // the SWR plot first
    const QRect place = swr->geometry();
    for (const auto &k : keys.split(u' ')) {
        const bool was = button->isChecked();
        if (k == u"space") {
            button->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Space);
        } else if (k == u"back") {
            window->findChild<QPushButton *>("importMeasured")->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), button);
            key(Qt::Key_Space);
        } else {
            key(Qt::Key_Z, Qt::AltModifier);
        }
        QTRY_VERIFY(button->isChecked() != was); // an access key shows the button down a moment first
    }
    QCOMPARE(chart->isVisible(), smith);
    QCOMPARE(swr->isVisible(), !smith);
    QCOMPARE(button->isChecked(), smith);
    if (smith)
        QCOMPARE(chart->geometry(), place); // where the SWR plot was, as large
    QCOMPARE(announced, heard);
    // A screen reader names the switch without the access key's marks.
    QVERIFY(!button->accessibleName().contains(u'&') && !button->accessibleName().contains(u'('));
}

// The same curves (the prediction's and each sweep, the last on top), and
// the same figures for a screen reader.
void TestSmithInTheWindow::fedWhatTheSwrPlotIsFed()
{
    QVERIFY(window->importMeasurement(QStringLiteral(TOLVERA_TEST_DATA "/gamma-ri-mhz.s1p")));
    QVERIFY(window->importMeasurement(QStringLiteral(TOLVERA_TEST_DATA "/gamma-db-hz.s1p")));
    auto *swr = window->findChild<ui::SwrPlot *>("swrPlot");
    auto *chart = window->findChild<ui::SmithPlot *>("smithPlot");
    QStringList drawn, plotted;
    for (const auto &c : chart->chart().curves)
        drawn << c.label + c.colour.name(QColor::HexArgb);
    for (const auto &c : swr->chart().curves)
        plotted << c.label + c.colour.name(QColor::HexArgb);
    QCOMPARE(drawn, plotted);
    QCOMPARE(drawn.size(), 4);
    QCOMPARE(chart->chart().mark, 145.0);
    QCOMPARE(chart->accessibleName(), QStringLiteral("史密斯圆图"));
    const auto said = chart->accessibleDescription();
    QCOMPARE(said, swr->accessibleDescription());
    // The figures: the prediction's, and what the last sweep measured.
    const auto *lowest = window->findChild<QLabel *>("measuredLowest");
    QVERIFY2(said.contains(QStringLiteral("145 MHz 处驻波比")) && said.contains(lowest->text()), qPrintable(said));
    // $TOLVERA_KEEP_SMITH: the window with the chart shown, light and dark, to look at.
    if (qEnvironmentVariableIsSet("TOLVERA_KEEP_SMITH")) {
        window->findChild<QPushButton *>("smithChart")->click();
        const auto folder = qEnvironmentVariable("TOLVERA_KEEP_SMITH");
        window->grab().save(folder + QStringLiteral("/window-light.png"));
        QPalette dark(QColor(230, 230, 230), QColor(45, 45, 48), QColor(70, 70, 74), QColor(20, 20, 22),
                      QColor(90, 90, 95), QColor(230, 230, 230), Qt::white, QColor(30, 30, 32), QColor(45, 45, 48));
        window->setPalette(dark);
        window->grab().save(folder + QStringLiteral("/window-dark.png"));
    }
}

int main(int argc, char *argv[])
{
    return uitest::run<TestSmithDrawing, TestSmithHover, TestSmithInTheWindow>(argc, argv);
}

#include "test_smithchart.moc"
