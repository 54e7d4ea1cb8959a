// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The Slim Jim and the twin-lead J, of tube or two-wire line: the line's
// loading, its stub against its velocity factor, what is refused, the
// segmentation against doubling, the correction, a published model, and
// the antennas where they stand. nec2c runs here: some 25 s of CPU.

#include "antenna_helpers.h"

#include "antenna/advice.h"
#include "antenna/installation.h"
#include "antenna/nec2c.h"
#include "antenna/numbers.h"
#include "antenna/prediction.h"
#include "antenna/slimjim.h"
#include "antenna/twinlead.h"
#include "antenna/twowire.h"
#include "antenna/types.h"
#include "calc/calculation.h"
#include "rf/measurement.h"
#include "state/document.h"
#include "words/words.h"

#include <QTest>

#include <cmath>
#include <map>
#include <numbers>

using antenna::Antenna;
using antenna::Conductor;
using antenna::Problem;

Q_DECLARE_METATYPE(antenna::Antenna)
Q_DECLARE_METATYPE(antenna::Conductor)

namespace {

Conductor lineNamed(const char *id)
{
    return std::get<Conductor>(antenna::parseLine(QString::fromLatin1(id)));
}

// A sweep's impedances, or the end of the test.
rf::OnePort feedOf(const antenna::Structure &structure, const antenna::FrequencyPlan &plan)
{
    auto feed = antenna::feedCurve(structure, plan, antenna::Nec2c());
    if (const auto *problem = std::get_if<Problem>(&feed))
        qFatal("nec2c: %s", qPrintable(words::problem(*problem)));
    return std::get<rf::OnePort>(std::move(feed));
}

// Where the reactance crosses zero going up, between the sweep's points.
double reactanceZero(const rf::OnePort &feed)
{
    for (std::size_t i = 0; i + 1 < feed.size(); ++i) {
        const double x0 = feed.z(i).imag(), x1 = feed.z(i + 1).imag();
        if (x0 <= 0 && x1 > 0)
            return feed.mhz(i) + (feed.mhz(i + 1) - feed.mhz(i)) * -x0 / (x1 - x0);
    }
    return std::nan("");
}

// The lowest-SWR frequency of an antenna cut `refinement` times as finely
// as its type cuts it for f, swept from `from` in steps of f / 1000.
double lowestSwrAt(const Antenna &a, double mhz, int refinement, double from, int points)
{
    const auto structure = antennaStructure(a, a.type->segmentation(a, mhz, refinement));
    return feedOf(structure, {from, mhz / 1000, points}).summary().best.mhz;
}

// The antennas the correction and the doubling are checked on.
struct Row
{
    const antenna::AntennaType *type;
    Conductor conductor;
    double mhz;
};

const std::map<QString, Row> &rows()
{
    static const std::map<QString, Row> all{
        {"Slim Jim, 15 mm tube, 145 MHz", {&antenna::slimJimType(), Conductor::tube(15), 145}},
        {"Slim Jim, 300-ohm ribbon, 145 MHz", {&antenna::slimJimType(), lineNamed("ribbon300"), 145}},
        {"twin-lead J, 300-ohm ribbon, 145 MHz", {&antenna::twinLeadType(), lineNamed("ribbon300"), 145}},
        {"twin-lead J, 450-ohm window line, 50 MHz", {&antenna::twinLeadType(), lineNamed("window450"), 50}},
        // On HF the stub below the tap is hundreds of spacings long.
        {"twin-lead J, 300-ohm ribbon, 7 MHz", {&antenna::twinLeadType(), lineNamed("ribbon300"), 7}},
        {"Slim Jim, 600-ohm ladder line, 7 MHz", {&antenna::slimJimType(), lineNamed("ladder600"), 7}},
        {"twin-lead J, 450-ohm window line, 28 MHz", {&antenna::twinLeadType(), lineNamed("window450"), 28}},
    };
    return all;
}

// Each row's prediction, made once.
const antenna::Prediction &predicted(const QString &row)
{
    static std::map<QString, antenna::Prediction> made;
    if (const auto found = made.find(row); found != made.end())
        return found->second;
    const auto &r = rows().at(row);
    auto p = antenna::predict(antenna::startingAntenna(*r.type, r.mhz, r.conductor), r.mhz, antenna::Nec2c());
    if (const auto *problem = std::get_if<Problem>(&p))
        qFatal("%s: %s", qPrintable(row), qPrintable(words::problem(*problem)));
    return made.emplace(row, std::get<antenna::Prediction>(std::move(p))).first->second;
}

void addRows()
{
    QTest::addColumn<QString>("row");
    for (const auto &[name, row] : rows())
        QTest::newRow(qPrintable(name)) << name;
}

Antenna antennaOf(const antenna::AntennaType &type, std::vector<double> mm, const Conductor &conductor)
{
    return {&type, std::move(mm), conductor};
}

} // namespace

class TestTwoWire : public QObject
{
    Q_OBJECT

private slots:
    // The length E to buy: a Slim Jim of tube is bent round its loop, on
    // the centre lines (both sides, the short and the top bar, less the
    // gap); one of line is A of line and 20 mm (as the J's E allows) for
    // stripping and joining each of its two ends, a twin-lead J one.
    void totalLength_data()
    {
        QTest::addColumn<antenna::Antenna>("antenna");
        QTest::addColumn<double>("e");
        const auto tube = Conductor::tube(15);
        const auto ribbon = std::get<Conductor>(antenna::parseLine(QStringLiteral("ribbon300")));
        QTest::newRow("a Slim Jim of tube")
            << antenna::Antenna{&antenna::slimJimType(), {1500, 500, 25, 50, 46}, tube} << 2 * 1500.0 + 2 * 46 - 25;
        QTest::newRow("a Slim Jim of line")
            << antenna::Antenna{&antenna::slimJimType(), {1400, 465, 26, 48, 7.5}, ribbon} << 1440.0;
        QTest::newRow("a twin-lead J") << antenna::Antenna{&antenna::twinLeadType(), {1395, 413, 0, 38, 7.5}, ribbon}
                                       << 1415.0;
    }
    void totalLength()
    {
        QFETCH(antenna::Antenna, antenna);
        const auto total = antenna.type->total(antenna);
        QVERIFY(total);
        QCOMPARE(total->letter, 'E');
        QTEST(total->mm, "e");
    }

    // The loading per metre against the formulas worked by hand: acosh(s/d)
    // as ln(x + sqrt(x² − 1)), μ0/π = 4e-7 H/m.
    void loading_data()
    {
        QTest::addColumn<Conductor>("line");
        QTest::addColumn<double>("paired"); // H/m on each wire
        QTest::addColumn<double>("alone");
        // ln(9.2593 + 9.2051) = 2.91584; 4e-7 × 2.91584 / 2 × (1/0.64 − 1) = 3.2803e-7;
        // alone 2e-7 × (1 − 1/2.26) × ln(2.4/0.81) = 2e-7 × 0.55752 × 1.08619 = 1.21115e-7.
        QTest::newRow("300-ohm ribbon") << lineNamed("ribbon300") << 3.28032e-7 << 1.21115e-7;
        // ln(19.902 + 19.877) = 3.68333; × 2e-7 × (1/0.81 − 1) = 1.72799e-7; alone 2e-7 × 0.55752 × ln(2.3/1.02).
        QTest::newRow("450-ohm window line") << lineNamed("window450") << 1.72799e-7 << 9.06650e-8;
        // ln(75 + 74.9933) = 5.01059; × 2e-7 × (1/0.9604 − 1) = 4.13202e-8; bare: nothing alone.
        QTest::newRow("600-ohm ladder line") << lineNamed("ladder600") << 4.13202e-8 << 0.0;
        // ln(5 + 4.89898) = 2.29243; × 2e-7 × (1/0.4356 − 1) = 5.94054e-7; bare: nothing alone.
        QTest::newRow("vf=0.66,wire=1,spacing=5") << lineNamed("vf=0.66,wire=1,spacing=5") << 5.94054e-7 << 0.0;
        QTest::newRow("bare line, vf=1") << lineNamed("vf=1,wire=0.812,spacing=9.525") << 0.0 << 0.0;
        QTest::newRow("a tube") << Conductor::tube(15) << 0.0 << 0.0;
    }
    void loading()
    {
        QFETCH(Conductor, line);
        QFETCH(double, paired);
        QFETCH(double, alone);
        QVERIFY2(std::abs(antenna::pairedLoading(line) - paired) <= 1e-5 * paired + 1e-15,
                 qPrintable(QString::number(antenna::pairedLoading(line), 'g', 8)));
        QVERIFY2(std::abs(antenna::loneLoading(line) - alone) <= 1e-5 * alone + 1e-15,
                 qPrintable(QString::number(antenna::loneLoading(line), 'g', 8)));
    }

    // A shorted stub of the line alone, fed across its other end: a half
    // wave in the line where its reactance crosses zero. The same stub bare
    // says what its short and feed add; the rest is slowed to the velocity
    // factor, to within 0.5 % (NEC-2's thin wires, which know no proximity
    // effect, leave it 0.1-0.4 % fast).
    void stubResonatesAtItsVelocityFactor_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("300-ohm ribbon") << "ribbon300";
        QTest::newRow("450-ohm window line") << "window450";
        QTest::newRow("vf=0.66,wire=1,spacing=5") << "vf=0.66,wire=1,spacing=5";
    }
    void stubResonatesAtItsVelocityFactor()
    {
        QFETCH(QString, line);
        const auto c = std::get<Conductor>(antenna::parseLine(line));
        const double mhz = 145, length = c.velocityFactor * antenna::wavelength(mhz) / 2;
        const double s = c.spacing / 1000, r = c.diameter / 2000;
        const int segments = int(std::ceil(length / (antenna::wavelength(mhz) / 100)));
        auto stub = [&](bool loaded) {
            antenna::Structure st;
            const int one = st.addWire({0, 0, 0}, {0, 0, length}, r, segments, antenna::copper);
            const int other = st.addWire({s, 0, 0}, {s, 0, length}, r, segments, antenna::copper);
            st.addWire({0, 0, 0}, {s, 0, 0}, r, 1, antenna::copper);
            const int feed = st.addWire({0, 0, length}, {s, 0, length}, r, 1, antenna::copper);
            st.feedAt({feed, 1});
            if (loaded)
                antenna::addLineLoading(st, c, std::vector{one, other}, {});
            return st;
        };
        const double loaded = reactanceZero(feedOf(stub(true), {mhz * 0.9, mhz / 500, 101}));
        const double bare = reactanceZero(feedOf(stub(false), {mhz * 0.9 / c.velocityFactor, mhz / 500, 101}));
        // The bare stub's half wave less its length: what the short and the
        // feed add, unslowed in both; the rest of the loaded half wave is
        // the line's, slowed.
        const double ends = antenna::speedOfLight / (2 * bare) - length;
        const double modelled = length / (antenna::speedOfLight / (2 * loaded) - ends);
        qInfo("velocity factor %.3f modelled as %.4f (%+.2f %%)", c.velocityFactor, modelled,
              (modelled / c.velocityFactor - 1) * 100);
        QVERIFY2(std::abs(modelled / c.velocityFactor - 1) < 0.005,
                 qPrintable(QStringLiteral("loaded %1 MHz, bare %2 MHz: %3").arg(loaded).arg(bare).arg(modelled)));
    }

    // What --line takes, and each wrong line said as it is wrong.
    void lineText_data()
    {
        using K = antenna::LineRefusal::Kind;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("refused"); // -1: taken
        QTest::addColumn<double>("thickest");
        QTest::newRow("ribbon300") << "ribbon300" << -1 << 0.0;
        QTest::newRow("window450 with blanks") << " window450 " << -1 << 0.0;
        QTest::newRow("ladder600") << "ladder600" << -1 << 0.0;
        QTest::newRow("keys in any order") << "spacing=10,wire=1,vf=0.8" << -1 << 0.0;
        QTest::newRow("vf of 1: bare wire") << "vf=1,wire=0.8,spacing=9" << -1 << 0.0;
        QTest::newRow("unknown name") << "ribbon301" << int(K::Unknown) << 0.0;
        QTest::newRow("a key missing") << "vf=0.8,wire=1" << int(K::Unknown) << 0.0;
        QTest::newRow("a key twice") << "vf=0.8,vf=0.7,wire=1,spacing=5" << int(K::Unknown) << 0.0;
        QTest::newRow("an unknown key") << "vf=0.8,wire=1,spacing=5,er=2" << int(K::Unknown) << 0.0;
        QTest::newRow("vf 0") << "vf=0,wire=1,spacing=5" << int(K::VelocityFactor) << 0.0;
        QTest::newRow("vf above 1") << "vf=1.01,wire=1,spacing=5" << int(K::VelocityFactor) << 0.0;
        QTest::newRow("vf negative") << "vf=-0.8,wire=1,spacing=5" << int(K::VelocityFactor) << 0.0;
        QTest::newRow("vf not a number") << "vf=x,wire=1,spacing=5" << int(K::VelocityFactor) << 0.0;
        QTest::newRow("wire 0") << "vf=0.8,wire=0,spacing=5" << int(K::Wire) << 0.0;
        QTest::newRow("spacing negative") << "vf=0.8,wire=1,spacing=-5" << int(K::Spacing) << 0.0;
        QTest::newRow("wire thicker than its spacing allows") << "vf=0.8,wire=4.1,spacing=6" << int(K::WireTooThick) << 4.0;
    }
    void lineText()
    {
        QFETCH(QString, text);
        QFETCH(int, refused);
        QFETCH(double, thickest);
        const auto line = antenna::parseLine(text);
        if (refused < 0) {
            QVERIFY(std::holds_alternative<Conductor>(line));
            const auto &c = std::get<Conductor>(line);
            QCOMPARE(c.kind, Conductor::Kind::Line);
            QVERIFY(c.diameter > 0 && c.spacing > c.diameter && c.velocityFactor > 0 && c.velocityFactor <= 1);
            return;
        }
        QVERIFY(std::holds_alternative<antenna::LineRefusal>(line));
        QCOMPARE(int(std::get<antenna::LineRefusal>(line).kind), refused);
        QCOMPARE(std::get<antenna::LineRefusal>(line).thickestMm, thickest);
    }

    // What the types refuse to model, and why.
    void refusals_data()
    {
        using K = Problem::Kind;
        QTest::addColumn<Antenna>("antenna");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<int>("kind"); // -1: modelled
        QTest::addColumn<double>("thickest");
        const auto &slim = antenna::slimJimType();
        const auto &twin = antenna::twinLeadType();
        const auto ribbon = lineNamed("ribbon300");
        const auto tube = Conductor::tube(15);
        QTest::newRow("Slim Jim as calculated") << antennaOf(slim, {1473, 491, 26, 48, 46}, tube) << 145.0 << -1 << 0.0;
        QTest::newRow("Slim Jim: tap above the stub")
            << antennaOf(slim, {1473, 491, 26, 500, 46}, tube) << 145.0 << int(K::TapAboveStub) << 0.0;
        QTest::newRow("Slim Jim: tap at the gap")
            << antennaOf(slim, {1473, 491, 26, 491, 46}, tube) << 145.0 << int(K::TapAboveStub) << 0.0;
        QTest::newRow("Slim Jim: gap up to the top")
            << antennaOf(slim, {1473, 491, 982, 48, 46}, tube) << 145.0 << int(K::BadLengths) << 0.0;
        QTest::newRow("Slim Jim: no gap") << antennaOf(slim, {1473, 491, 0, 48, 46}, tube) << 145.0 << int(K::BadLengths)
                                          << 0.0;
        QTest::newRow("Slim Jim: negative length")
            << antennaOf(slim, {1473, -491, 26, 48, 46}, tube) << 145.0 << int(K::BadLengths) << 0.0;
        QTest::newRow("Slim Jim: tube too thick for D")
            << antennaOf(slim, {1473, 491, 26, 48, 20}, tube) << 145.0 << int(K::TubeTooThick) << 20.0 * 2 / 3;
        QTest::newRow("Slim Jim of ribbon: D too close for its wire")
            << antennaOf(slim, {1240, 413, 26, 48, 1}, ribbon) << 145.0 << int(K::WireTooThick) << 2.0 / 3;
        QTest::newRow("Slim Jim: a spacing a hair wide, its wire thinner still")
            << antennaOf(slim, {1473, 491, 26, 48, 0.01}, Conductor::tube(0.001)) << 145.0 << int(K::SidesTooClose)
            << 0.0;
        QTest::newRow("twin-lead J: a line a hair wide")
            << antennaOf(twin, {1395, 413, 6.5, 38, 0.01},
                         Conductor{Conductor::Kind::Line, 0.001, 0.01, 0.8, 0, 1})
            << 145.0 << int(K::SidesTooClose) << 0.0;
        // On 160 m ribbon's sides are 1/22,000 of a wavelength apart, and
        // modelled; below 1 MHz they are too close.
        const auto ladder = lineNamed("ladder600");
        QTest::newRow("Slim Jim of ribbon on 160 m")
            << antennaOf(slim, slim.startFor(1.8, ribbon), ribbon) << 1.8 << -1 << 0.0;
        QTest::newRow("Slim Jim of ribbon at 0.5 MHz")
            << antennaOf(slim, slim.startFor(0.5, ribbon), ribbon) << 0.5 << int(K::SidesTooClose) << 0.0;
        QTest::newRow("twin-lead J of ladder line on 160 m")
            << antennaOf(twin, twin.startFor(1.8, ladder), ladder) << 1.8 << -1 << 0.0;
        QTest::newRow("twin-lead J as calculated")
            << antennaOf(twin, {1395, 413, 6.5, 38, 7.5}, ribbon) << 145.0 << -1 << 0.0;
        QTest::newRow("twin-lead J, no notch") << antennaOf(twin, {1395, 413, 0, 38, 7.5}, ribbon) << 145.0 << -1 << 0.0;
        QTest::newRow("twin-lead J: tap above the stub")
            << antennaOf(twin, {1395, 413, 6.5, 420, 7.5}, ribbon) << 145.0 << int(K::TapAboveStub) << 0.0;
        QTest::newRow("twin-lead J: negative notch")
            << antennaOf(twin, {1395, 413, -1, 38, 7.5}, ribbon) << 145.0 << int(K::BadLengths) << 0.0;
        QTest::newRow("twin-lead J: notch to the top")
            << antennaOf(twin, {1395, 413, 982, 38, 7.5}, ribbon) << 145.0 << int(K::BadLengths) << 0.0;
        QTest::newRow("twin-lead J: stub above the top")
            << antennaOf(twin, {395, 413, 6.5, 38, 7.5}, ribbon) << 145.0 << int(K::BadLengths) << 0.0;
        QTest::newRow("twin-lead J of tube") << antennaOf(twin, {1395, 413, 6.5, 38, 46}, tube) << 145.0
                                             << int(K::WrongConductor) << 0.0;
        QTest::newRow("twin-lead J: velocity factor above 1")
            << antennaOf(twin, {1395, 413, 6.5, 38, 7.5}, Conductor{Conductor::Kind::Line, 0.81, 7.5, 1.2, 0, 1})
            << 145.0 << int(K::BadLine) << 0.0;
        QTest::newRow("twin-lead J: out of range")
            << antennaOf(twin, {1395, 413, 6.5, 38, 7.5}, ribbon) << 0.001 << int(K::OutOfRange) << 0.0;
    }
    void refusals()
    {
        QFETCH(Antenna, antenna);
        QFETCH(double, mhz);
        QFETCH(int, kind);
        QFETCH(double, thickest);
        const auto problem = antenna.type->refusal(antenna, mhz);
        if (kind < 0) {
            QVERIFY2(!problem, problem ? qPrintable(words::problem(*problem)) : "");
            return;
        }
        QVERIFY(problem);
        QCOMPARE(int(problem->kind), kind);
        QCOMPARE(problem->thickestMm, thickest);
        // Its words name the type's own order where it is the lengths'.
        if (problem->kind == Problem::Kind::BadLengths)
            QVERIFY2(words::problem(*problem).contains(antenna.type == &antenna::slimJimType() ? "B + G < A" : "B + N < A"),
                     qPrintable(words::problem(*problem)));
    }

    // The corrected lengths, simulated again on their own segmentation,
    // resonate at f: the lowest SWR within 0.3 % of it, and below 1.5.
    void correctedResonatesAtF_data() { addRows(); }
    void correctedResonatesAtF()
    {
        QFETCH(QString, row);
        const auto &p = predicted(row);
        const double f = p.mhz;
        const auto structure = antennaStructure(p.corrected, p.corrected.type->segmentation(p.corrected, f, 1));
        const auto summary = feedOf(structure, {f * 0.99, f / 1000, 21}).summary();
        qInfo("corrected: lowest SWR %.3f at %.3f MHz, C %.2f mm (from %.2f)", summary.best.swr, summary.best.mhz,
              p.corrected['C'], p.asCut['C']);
        QVERIFY2(std::abs(summary.best.mhz / f - 1) < 0.003 && summary.best.swr < 1.5,
                 qPrintable(QStringLiteral("lowest SWR %1 at %2 MHz").arg(summary.best.swr).arg(summary.best.mhz)));
        // The correction turned what the type says it turns, and kept the rest.
        for (const char letter : p.asCut.type->letters()) {
            const bool turned = p.asCut.type->resonant().contains(letter) || p.asCut.type->match() == letter;
            QVERIFY2(turned || p.corrected[letter] == p.asCut[letter], qPrintable(QString(QLatin1Char(letter))));
        }
        // The resonant dimensions scaled together.
        const double scale = p.corrected['A'] / p.asCut['A'];
        QVERIFY(std::abs(p.corrected['B'] / p.asCut['B'] - scale) < 1e-9);
    }

    // Doubling every segment count moves the lowest-SWR frequency of the
    // corrected antenna by less than 0.5 %.
    void doublingConverges_data() { addRows(); }
    void doublingConverges()
    {
        QFETCH(QString, row);
        const auto &p = predicted(row);
        const double f = p.mhz;
        const double once = lowestSwrAt(p.corrected, f, 1, f * 0.99, 21);
        const double twice = lowestSwrAt(p.corrected, f, 2, once * 0.99, 21);
        qInfo("doubled: %.3f -> %.3f MHz (%+.2f %%)", once, twice, (twice / once - 1) * 100);
        QVERIFY2(std::abs(twice / once - 1) < 0.005,
                 qPrintable(QStringLiteral("%1 MHz, doubled %2 MHz (%3 %)").arg(once).arg(twice).arg((twice / once - 1) * 100)));
    }

    // The average gain test careful NEC users run: the power gain of the
    // antenna as cut, averaged over the sphere of its free-space pattern
    // (every 5°), is its efficiency (nec2c's power budget), within 0.4 dB.
    // NEC-2 fails it where a close pair is cut coarsely at the feed (the
    // twin-lead J of ribbon at λ/100 gives about -1 dB, and a feed resistance
    // 15 % high), and where its segments along it are tens of spacings long
    // (ribbon on 40 m at λ/85: +3.6 dB over its efficiency of 87 %; cut at 4
    // spacings it holds, but takes thousands of segments; window line on
    // 10 m, just: +0.47 dB). Against 0 dB, as if lossless, the thin wires'
    // loss (3-13 %) would hide as much. The prediction runs the test
    // itself, and its model line says where it fails and by how much.
    void averageGain_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("sound");
        for (const auto &[name, row] : rows())
            QTest::newRow(qPrintable(name))
                << name << (name != "twin-lead J, 300-ohm ribbon, 7 MHz" && name != "twin-lead J, 450-ohm window line, 28 MHz");
    }
    void averageGain()
    {
        QFETCH(QString, row);
        QFETCH(bool, sound);
        const auto &p = predicted(row);
        double sum = 0, weights = 0;
        for (const auto &g : p.pattern) {
            // Each direction stands for its band of latitude, the poles for half a step.
            const double theta = g.theta * std::numbers::pi / 180, step = 5 * std::numbers::pi / 180;
            const double weight = g.theta == 0 || g.theta == 180 ? (1 - std::cos(step / 2)) : std::sin(theta) * step;
            sum += std::pow(10, g.dbi / 10) * weight;
            weights += weight;
        }
        QVERIFY(p.efficiency && *p.efficiency > 0.5 && *p.efficiency <= 1);
        const double average = 10 * std::log10(sum / weights), miss = average - 10 * std::log10(*p.efficiency);
        qInfo("average gain %+.2f dB over %zu directions, efficiency %.2f %%: off by %+.2f dB", average,
              p.pattern.size(), *p.efficiency * 100, miss);
        QCOMPARE(p.pattern.size(), std::size_t(antenna::allRound.count()));
        QVERIFY2((std::abs(miss) < 0.4) == sound, qPrintable(QStringLiteral("%1 dB").arg(miss)));
        QVERIFY(p.averageGainDb() && std::abs(*p.averageGainDb() - average) < 0.005);
        const auto model = words::figures(p, QString::number(p.mhz)).model;
        const auto said = QStringLiteral("average gain test is off by %1%2 dB")
                              .arg(miss < 0 ? "-" : "+")
                              .arg(std::abs(miss), 0, 'f', 2);
        QVERIFY2(model.contains(said) == !sound, qPrintable(model));
    }

    // The feed tap advised with the cut, as for the J: C is the tap. One
    // built 2 % long with its tap 30 % off where it belongs, simulated and
    // read as if measured: the cut and the tap move advised, made in the
    // model, bring the SWR at f below 1.5. (The J's test asks 1.3; here
    // the tap moves the resonance as well, and the advice's straight-line
    // tap figure, taken over a tenth of C, overshoots a move of 20-30 mm:
    // 1.09-1.45 on these, where the cut alone leaves 1.38-1.55; on the Slim
    // Jim of ribbon the cut alone does as well. Built 2 % long with the tap
    // too high, the Slim Jims are near matched already.)
    void cutAndTapBringTheSwrDown_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<double>("tap"); // of where it belongs
        QTest::newRow("Slim Jim of tube, the tap too low") << "Slim Jim, 15 mm tube, 145 MHz" << 0.7;
        QTest::newRow("Slim Jim of ribbon, the tap too low") << "Slim Jim, 300-ohm ribbon, 145 MHz" << 0.7;
        QTest::newRow("twin-lead J of ribbon, the tap too low") << "twin-lead J, 300-ohm ribbon, 145 MHz" << 0.7;
        QTest::newRow("twin-lead J of ribbon, the tap too high") << "twin-lead J, 300-ohm ribbon, 145 MHz" << 1.3;
    }
    void cutAndTapBringTheSwrDown()
    {
        QFETCH(QString, row);
        QFETCH(double, tap);
        const auto &right = predicted(row).corrected; // resonates at f, matched
        const double f = rows().at(row).mhz;
        const auto built = antenna::scaled(right, 1.02, right['C'] * tap);
        const auto solvedAlone = [f](const Antenna &a) {
            return feedOf(antenna::antennaStructure(a, a.type->segmentation(a, f)), antenna::bandAround(f));
        };
        const auto measured = rf::measurement(QStringLiteral("simulated"), {}, solvedAlone(built));
        QVERIFY2(measured.data.swrAt(f) > 1.4, qPrintable(QString::number(measured.data.swrAt(f))));

        state::Document document;
        calc::BoxTexts boxes(QString::number(f));
        document.setResults(std::get<calc::Calculated>(calc::calculate(boxes)));
        state::Inputs inputs;
        inputs.type = right.type;
        inputs.conductor = right.conductor;
        inputs.asBuilt.emplace();
        for (const char letter : right.type->letters())
            inputs.asBuilt->emplace_back(letter, built[letter]);
        document.setInputs(inputs);
        auto made = antenna::predict(*document.job(), antenna::Nec2c());
        QVERIFY(std::holds_alternative<antenna::Prediction>(made));
        QVERIFY(std::get<antenna::Prediction>(made).sensitivity.has_value());
        document.setPrediction(std::get<antenna::Prediction>(std::move(made)));

        const auto advice = document.advice(measured);
        if (const auto *none = std::get_if<antenna::NoAdvice>(&advice))
            QFAIL(qPrintable(QStringLiteral("no advice: %1").arg(int(*none))));
        const auto &cut = std::get<antenna::Cut>(advice);
        QCOMPARE(cut.tap, 'C');
        QVERIFY2(tap < 1 ? cut['C'] < 0 : cut['C'] > 0, qPrintable(QString::number(cut['C']))); // up from too low
        auto trimmed = built;
        for (const auto &[letter, mm] : cut.mm)
            trimmed.set(letter, built[letter] - mm);
        const double after = solvedAlone(trimmed).swrAt(f);
        const auto alone = antenna::cutFor(measured.summary.best.mhz, f, *document.trimFigure());
        auto cutOnly = built;
        for (const auto &[letter, mm] : alone.mm)
            cutOnly.set(letter, built[letter] - mm);
        const double afterCut = solvedAlone(cutOnly).swrAt(f);
        qInfo("SWR at f %.2f; after %s %.2f; after the cut alone %.2f", measured.data.swrAt(f),
              qPrintable(words::cutAdvice(cut)), after, afterCut);
        QVERIFY2(after < 1.5,
                 qPrintable(QStringLiteral("SWR %1 after %2, %3 after the cut alone")
                                .arg(after)
                                .arg(words::cutAdvice(cut))
                                .arg(afterCut)));
    }

    // The trim figure: shorter is higher, by about f × 10 mm / A.
    void trimFigure_data() { addRows(); }
    void trimFigure()
    {
        QFETCH(QString, row);
        const auto &p = predicted(row);
        const double rough = p.mhz * 10 / p.corrected['A'];
        QVERIFY2(p.mhzPer10mm > 0.5 * rough && p.mhzPer10mm < 2 * rough,
                 qPrintable(QStringLiteral("%1 MHz per 10 mm, roughly %2").arg(p.mhzPer10mm).arg(rough)));
    }

    // L. B. Cebik's twin-lead J of bare #20 wire at 3/8 in, a 22.5 in stub
    // and a 33 in radiator, resonates near 146 MHz in NEC-4, run with few
    // segments across the pair. NEC-2 here, at the tap that matches best
    // (45 mm): 144.53 MHz, SWR 1.05. Cut into segments of the spacing
    // everywhere it gives 144.69 MHz, a third of it 144.13, a fifth 144.11:
    // NEC-2 converges to 144.1, 1.3 % below NEC-4. The model is held between
    // that and 0.6 % above it, what its segmentation leaves (README).
    void cebikTwinLead()
    {
        const double inch = 25.4;
        const auto line = lineNamed("vf=1,wire=0.812,spacing=9.525");
        QCOMPARE(antenna::pairedLoading(line), 0.0);
        double best = 0, lowest = 99;
        for (const double tap : {40.0, 45.0, 50.0}) {
            const auto j = antennaOf(antenna::twinLeadType(), {55.5 * inch, 22.5 * inch, 0, tap, 0.375 * inch}, line);
            QVERIFY(!j.type->refusal(j, 146));
            const auto summary = feedOf(antennaStructure(j, j.type->segmentation(j, 146, 1)), antenna::bandAround(146)).summary();
            if (summary.best.swr < lowest) {
                lowest = summary.best.swr;
                best = summary.best.mhz;
            }
        }
        qInfo("Cebik's twin-lead J: lowest SWR %.3f at %.3f MHz", lowest, best);
        QVERIFY2(lowest < 1.2 && best > 144.0 && best < 145.0,
                 qPrintable(QStringLiteral("lowest SWR %1 at %2 MHz").arg(lowest).arg(best)));
    }

    // Where the installation meets each type: fed in the middle of the
    // wire across at the tap, the mast's clamp at the middle of the bottom
    // short, the coax leaving the stub's side at the tap, away from the
    // other side, alongside the stub's segments below the tap.
    void mounting_data()
    {
        QTest::addColumn<Antenna>("antenna");
        QTest::newRow("Slim Jim of tube")
            << antennaOf(antenna::slimJimType(), {1449, 483, 26, 58, 46}, Conductor::tube(15));
        QTest::newRow("Slim Jim of ribbon")
            << antennaOf(antenna::slimJimType(), {1350, 450, 26, 44, 7.5}, lineNamed("ribbon300"));
        QTest::newRow("twin-lead J, notched")
            << antennaOf(antenna::twinLeadType(), {1399, 414, 6.5, 24, 7.5}, lineNamed("ribbon300"));
        QTest::newRow("twin-lead J, no notch")
            << antennaOf(antenna::twinLeadType(), {1399, 414, 0, 24, 20.3}, lineNamed("window450"));
    }
    void mounting()
    {
        QFETCH(Antenna, antenna);
        const double bottom = 10, d = antenna['D'] / 1000, c = antenna['C'] / 1000;
        antenna::Structure s;
        const auto cut = antenna.type->segmentation(antenna, 145, 1);
        const auto m = antenna.type->build(s, antenna, cut, bottom, true);
        QVERIFY(s.isValid());
        const auto &feed = s.wire(m.feed.tag);
        QCOMPARE(feed.from.z, bottom + c);
        QCOMPARE(feed.to.z, bottom + c);
        QCOMPARE(std::abs(feed.to.x - feed.from.x), d);
        QCOMPARE(m.feed.segment, feed.segments / 2 + 1);
        QVERIFY(feed.segments % 2 == 1);
        QCOMPARE(m.clamp.x, d / 2);
        QCOMPARE(m.clamp.z, bottom);
        // The clamp is a wire end: the short is cut there.
        int ends = 0;
        for (const auto &w : s.wires())
            ends += (w.from == m.clamp) + (w.to == m.clamp);
        QCOMPARE(ends, 2);
        QCOMPARE(m.coaxFrom.x, 0.0);
        QCOMPARE(m.coaxFrom.z, bottom + c);
        QVERIFY(m.coaxDirection < 0);
        QCOMPARE(m.thickness, antenna.conductor.diameter);
        // Below the tap on the stub's side, the coax's segments face the
        // stub's, stretch by stretch from the tap down.
        std::vector<int> below, beside;
        double along = 0;
        for (const auto &w : s.wires()) {
            if (w.from.x == 0 && w.to.x == 0 && w.from.z >= bottom && w.to.z <= bottom + c + 1e-12)
                below.insert(below.begin(), w.segments);
        }
        for (const auto &stretch : m.coaxBeside) {
            beside.push_back(stretch.segments);
            along += stretch.share;
        }
        QCOMPARE(beside, below);
        QVERIFY(std::abs(along - 1) < 1e-9);
        // A line's wires are loaded, a tube's not.
        QCOMPARE(s.distributedLoads().empty(), antenna.conductor.kind == Conductor::Kind::Tube);
    }

    // The common-mode current on 5 mm coax below the antenna in free space
    // (no choke), the coax beside the stub cut in the stub's graded
    // stretches: every count doubled, on the antenna and the coax alike,
    // its largest share of the feed current and where it lies stay put.
    void coaxCurrentWhenDoubled_data()
    {
        QTest::addColumn<QString>("row");
        for (const char *name : {"Slim Jim, 300-ohm ribbon, 145 MHz", "twin-lead J, 300-ohm ribbon, 145 MHz",
                                 "Slim Jim, 600-ohm ladder line, 7 MHz"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void coaxCurrentWhenDoubled()
    {
        QFETCH(QString, row);
        const auto &r = rows().at(row);
        const auto a = antenna::startingAntenna(*r.type, r.mhz, r.conductor);
        antenna::Installation inst;
        inst.coax = 5;
        Largest largest[2];
        for (const int refinement : {1, 2}) {
            const auto built = antenna::installedStructure(a, a.type->segmentation(a, r.mhz, refinement), inst, r.mhz,
                                                           refinement);
            largest[refinement - 1] = largestOn(built, built.wires.coaxBelow, r.mhz);
        }
        qInfo("largest common-mode current %.1f %% at %.2f m, doubled %.1f %% at %.2f m", largest[0].share * 100,
              largest[0].below, largest[1].share * 100, largest[1].below);
        const double lambda = antenna::speedOfLight / r.mhz;
        QVERIFY(largest[0].share > 0.01);
        QVERIFY2(std::abs(largest[1].share / largest[0].share - 1) < 0.1, qPrintable(row));
        QVERIFY2(std::abs(largest[1].below - largest[0].below) < lambda / 20, qPrintable(row));
    }

    // Where it stands: coax and a mast over average ground. It runs, the
    // coax and the mast carry current, the ground plane stands beside it,
    // and the model line says how the line was modelled.
    void whereItStands()
    {
        const auto &r = rows().at(QStringLiteral("twin-lead J, 300-ohm ribbon, 145 MHz"));
        antenna::Installation inst;
        inst.ground = antenna::GroundKind::Average;
        inst.height = 10;
        inst.mast = 6; // the most the coax beside a 7.5 mm line leaves room for
        inst.coax = 5;
        const auto a = antenna::startingAntenna(*r.type, r.mhz, r.conductor);
        const auto made = antenna::predict(a, r.mhz, antenna::Nec2c(), {}, inst);
        if (const auto *problem = std::get_if<Problem>(&made))
            QFAIL(qPrintable(words::problem(*problem)));
        const auto &p = std::get<antenna::Prediction>(made);
        QVERIFY(p.coaxCurrent && p.mastCurrent && p.freeSpace && p.groundPlane);
        QVERIFY(p.coaxCurrent->largest > 0 && p.mastCurrent->largest > 0 && p.coaxCurrent->points.size() > 10);
        QVERIFY(p.segments > antennaStructure(a, a.type->segmentation(a, r.mhz, 1)).segments());
        QVERIFY(p.figures().takeoffDeg >= 0 && p.figures().takeoffDeg < 30);
        QVERIFY(std::abs(p.correctedSummary().best.mhz / r.mhz - 1) < 0.003);
        const auto model = words::figures(p, QStringLiteral("145")).model;
        QVERIFY2(model.contains("velocity factor 0.800") && model.contains("distributed series inductance")
                     && model.contains("average ground"),
                 qPrintable(model));
        // Too thick a mast for the room the coax leaves is refused, with the limit.
        inst.mast = 8;
        const auto refused = antenna::predict(a, r.mhz, antenna::Nec2c(), {}, inst);
        QVERIFY(std::holds_alternative<Problem>(refused));
        QCOMPARE(std::get<Problem>(refused).kind, Problem::Kind::BadMast);
    }
};

QTEST_GUILESS_MAIN(TestTwoWire)
#include "test_twowire.moc"
