// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// What the real nec2c makes of the models, checked against what NEC users
// know and against the program's own promises. The slow part of the suite:
// every nec2c run here must earn its place.

#include "antenna_helpers.h"
#include "dipoletype.h"

#include "antenna/advice.h"
#include "antenna/handedon.h"
#include "antenna/necoutput.h"
#include "antenna/installation.h"
#include "antenna/nec2c.h"
#include "antenna/prediction.h"
#include "calc/calculation.h"
#include "rf/measurement.h"
#include "state/document.h"
#include "rf/touchstone.h"
#include "words/words.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using antenna::JPole;
using antenna::Problem;

namespace {

// The feed impedance of a structure around f, or the end of the test.
rf::OnePort feedOf(const antenna::Structure &structure, const antenna::FrequencyPlan &plan)
{
    const auto feed = antenna::feedCurve(structure, plan, antenna::Nec2c());
    if (!std::holds_alternative<rf::OnePort>(feed))
        qFatal("nec2c: %s", qPrintable(words::problem(std::get<Problem>(feed))));
    return std::get<rf::OnePort>(feed);
}

// The lowest-SWR frequency of the model's sweep around f.
double resonance(const JPole &j, double mhz, int refinement = 1)
{
    return feedOf(antenna::jStructure(j, antenna::segmentation(j, mhz, refinement)), antenna::bandAround(mhz))
        .summary()
        .best.mhz;
}

// The prediction for the 8 mm tube at 145 MHz, made once.
const antenna::Prediction &prediction8mm()
{
    static const auto made = antenna::predict(j145(8).antenna(), 145, antenna::Nec2c());
    if (!std::holds_alternative<antenna::Prediction>(made))
        qFatal("nec2c: %s", qPrintable(words::problem(std::get<Problem>(made))));
    return std::get<antenna::Prediction>(made);
}

// nec2c where the currents are asked for, the stand-in for all else: a
// prediction's currents as nec2c finds them, in a second.
class CurrentsByNec2c : public antenna::Solver
{
public:
    using Solver::solve;
    std::vector<antenna::Solved> solve(const std::vector<antenna::Simulation> &simulations) const override
    {
        std::vector<antenna::Simulation> withCurrents;
        for (const auto &s : simulations)
            if (s.request.currents)
                withCurrents.push_back(s);
        const auto real = nec2c.solve(withCurrents);
        auto out = circuit.solve(simulations);
        for (std::size_t i = 0, k = 0; i < simulations.size(); ++i)
            if (simulations[i].request.currents)
                out[i] = real[k++];
        return out;
    }

private:
    antenna::Nec2c nec2c;
    CircuitSolver circuit;
};

} // namespace

Q_DECLARE_METATYPE(antenna::Installation)

class TestPhysics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void halfWaveDipole();
    void loadsAndCurrents();
    void monopoleIsHalfADipole();
    void dipoleOverGround();
    void jResonanceMovesUpAsTheTubeThins();
    void doublingTheSegmentsChangesLittle_data();
    void doublingTheSegmentsChangesLittle();
    void correctedLengthsResonateAtF();
    void chokeCutsTheCoaxCurrent();
    void reactiveChokeIsNotItsSize();
    void installedConvergence_data();
    void installedConvergence();
    void installedCurveMatchesADirectSweep();
    void currentsOnMastAndCoax_data();
    void currentsOnMastAndCoax();
    void measuredCutMovesTheResonanceToF();
    void cutAndTapBringTheSwrDown_data();
    void cutAndTapBringTheSwrDown();
    void aTypeOfItsOwnIsPredicted();
    void handedOnAsItWasSolved();
};

// What every NEC user knows: a thin half-wave dipole is fed with about
// 73 + j42 ohms. The run leaves nothing behind.
void TestPhysics::halfWaveDipole()
{
    antenna::Structure dipole;
    dipole.feedAt({dipole.addWire({0, 0, -0.25}, {0, 0, 0.25}, 1e-5, 51), 26}); // at 299.79 MHz, λ = 1 m
    const QDir temp = QDir::temp();
    const auto before = temp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const auto result = antenna::Nec2c().solve({dipole, {{antenna::speedOfLight, 0, 1}, false, std::nullopt}});
    // Its folder gone too, on Windows as well, where it lingers a moment.
    QCOMPARE(temp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(std::holds_alternative<antenna::Solution>(result));
    const auto z = std::get<antenna::Solution>(result).feed.front().z;
    QVERIFY2(std::abs(z - std::complex(73.0, 42.5)) < 8, qPrintable(QStringLiteral("%1 %2").arg(z.real()).arg(z.imag())));
}

// A load on the feed segment adds to the feed impedance what it is; the
// currents come back for every segment where they lie, and on a dipole
// they are largest at its middle and alike on its two halves.
void TestPhysics::loadsAndCurrents()
{
    antenna::Structure dipole;
    const int tag = dipole.addWire({0, 0, -0.25}, {0, 0, 0.25}, 1e-4, 21); // at 299.79 MHz, λ = 1 m
    dipole.feedAt({tag, 11});
    antenna::Structure loaded = dipole;
    loaded.addLoad({{tag, 11}, 100, 0, 0});
    const antenna::Request request{{antenna::speedOfLight, 0, 1}, true, std::nullopt};
    const auto solved = antenna::Nec2c().solve({{dipole, request}, {loaded, request}});
    QVERIFY(std::holds_alternative<antenna::Solution>(solved[0]) && std::holds_alternative<antenna::Solution>(solved[1]));
    const auto &plain = std::get<antenna::Solution>(solved[0]);
    const auto added = std::get<antenna::Solution>(solved[1]).feed.front().z - plain.feed.front().z;
    QVERIFY2(std::abs(added - 100.0) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(added.real()).arg(added.imag())));
    QCOMPARE(plain.currents.size(), 1u);
    const auto &currents = plain.currents.front();
    QCOMPARE(int(currents.size()), 21);
    const auto largest = std::max_element(currents.begin(), currents.end(), [](const auto &a, const auto &b) {
        return std::abs(a.amps) < std::abs(b.amps);
    });
    QCOMPARE(largest->segment, (antenna::SegmentRef{tag, 11}));
    QVERIFY(std::abs(largest->centre.z) < 1e-9);
    QVERIFY(std::abs(std::abs(currents[2].amps) - std::abs(currents[18].amps)) < 1e-3 * std::abs(largest->amps));
    QVERIFY(std::abs(currents.front().centre.z - (-0.25 + 0.5 / 42)) < 1e-9);
}

// What NEC users know: a thin quarter-wave monopole over perfect ground is
// fed with half the impedance of the same wire as a half-wave dipole in
// free space, some 36 + j21 ohms.
void TestPhysics::monopoleIsHalfADipole()
{
    antenna::Structure dipole, monopole;
    dipole.feedAt({dipole.addWire({0, 0, -0.25}, {0, 0, 0.25}, 1e-5, 51), 26}); // λ = 1 m at 299.79 MHz
    monopole.feedAt({monopole.addWire({0, 0, 0}, {0, 0, 0.25}, 1e-5, 25), 1});
    monopole.setGround({antenna::Ground::Kind::Perfect, 1, 0, antenna::Ground::Method::ReflectionCoefficient});
    QCOMPARE(monopole.groundedWires(), std::vector<int>{1});
    const antenna::Request at{{antenna::speedOfLight, 0, 1}, false, std::nullopt};
    const auto solved = antenna::Nec2c().solve({{dipole, at}, {monopole, at}});
    const auto zd = std::get<antenna::Solution>(solved[0]).feed.front().z;
    const auto zm = std::get<antenna::Solution>(solved[1]).feed.front().z;
    QVERIFY2(std::abs(zm - zd / 2.0) < 0.03 * std::abs(zd / 2.0),
             qPrintable(QStringLiteral("%1%2j %3%4j").arg(zm.real()).arg(zm.imag()).arg(zd.real()).arg(zd.imag())));
    QVERIFY(std::abs(zm - std::complex(36.5, 21.25)) < 6);
}

// A vertical dipole a few wavelengths above average ground sends its
// largest gain a few degrees above the horizon, several dB above what it
// has in free space.
void TestPhysics::dipoleOverGround()
{
    const double lambda = antenna::speedOfLight / 145;
    antenna::Structure free, over;
    for (auto *s : {&free, &over})
        s->feedAt({s->addWire({0, 0, 3 * lambda - lambda / 4}, {0, 0, 3 * lambda + lambda / 4}, 0.001, 31), 16});
    over.setGround(antenna::groundFor(antenna::GroundKind::Average, over, 145));
    const auto solved = antenna::Nec2c().solve({{free, {{145, 0, 1}, false, antenna::allRound}},
                                                {over, {{145, 0, 1}, false, antenna::aboveGround}}});
    const auto inFree = antenna::patternFigures(std::get<antenna::Solution>(solved[0]).pattern);
    const auto overGround = antenna::patternFigures(std::get<antenna::Solution>(solved[1]).pattern);
    qInfo("take-off %.0f°, %.2f dBi over average ground; %.2f dBi in free space", overGround.takeoffDeg,
          overGround.strongestDbi, inFree.strongestDbi);
    QVERIFY(std::abs(inFree.strongestDbi - 2.15) < 0.2);
    QVERIFY2(overGround.takeoffDeg > 0 && overGround.takeoffDeg < 10, qPrintable(QString::number(overGround.takeoffDeg)));
    QVERIFY(overGround.strongestDbi > inFree.strongestDbi + 3);
}

void TestPhysics::jResonanceMovesUpAsTheTubeThins()
{
    const double thick = resonance(j145(15), 145);
    const double thin = resonance(j145(8), 145);
    // About 146 and 149 MHz.
    QVERIFY2(thick > 145.5 && thick < 147, qPrintable(QString::number(thick)));
    QVERIFY2(thin > thick + 2 && thin < 150.5, qPrintable(QString::number(thin)));
}

void TestPhysics::doublingTheSegmentsChangesLittle_data()
{
    QTest::addColumn<JPole>("j");
    QTest::addColumn<double>("mhz");
    QTest::newRow("145 MHz, 8 mm") << j145(8) << 145.0;
    QTest::newRow("145 MHz, 15 mm") << j145(15) << 145.0;
    QTest::newRow("50 MHz, 20 mm") << JPole{4297.68, 1426.54, 140.21, 134.11, 20} << 50.0;
    // 70 cm builders' tubes, thicker than a third of D: fewer, longer
    // segments across the bend.
    QTest::newRow("435 MHz, 6 mm") << JPole{493.99, 163.97, 16.12, 15.42, 6} << 435.0;
    QTest::newRow("435 MHz, 8 mm") << JPole{493.99, 163.97, 16.12, 15.42, 8} << 435.0;
}

// The segmentation is fine enough: twice as many segments move the
// lowest-SWR frequency by under 0.3 %.
void TestPhysics::doublingTheSegmentsChangesLittle()
{
    QFETCH(JPole, j);
    QFETCH(double, mhz);
    const double once = resonance(j, mhz);
    const double twice = resonance(j, mhz, 2);
    qInfo("lowest SWR at %.3f MHz, %.3f MHz with twice the segments (%.3f %%)", once, twice, 100 * (twice - once) / once);
    QVERIFY2(std::abs(twice - once) / once < 0.003, qPrintable(QStringLiteral("%1 %2").arg(once).arg(twice)));
}

// The lengths for an 8 mm tube, simulated again, resonate at f.
void TestPhysics::correctedLengthsResonateAtF()
{
    const auto &p = prediction8mm();
    QVERIFY(p.corrected['A'] > p.asCut['A']); // a thin tube wants longer elements
    QCOMPARE(p.corrected['D'], p.asCut['D']);
    QVERIFY2(std::abs(resonance(JPole::of(p.corrected), 145) - 145) < 145 * 0.003,
             qPrintable(QString::number(p.corrected['A'])));
    QVERIFY(p.correctedSwrAtF() < 1.3);
    QVERIFY(p.swrAtF() > 2);
    QVERIFY2(p.mhzPer10mm > 0.5 && p.mhzPer10mm < 1.5, qPrintable(QString::number(p.mhzPer10mm)));
    QVERIFY(p.strongest().dbi > 1 && p.strongest().dbi < 5);
}

// A 1000-ohm choke right below the bend cuts the common-mode current
// beyond it to a small part of what it was.
void TestPhysics::chokeCutsTheCoaxCurrent()
{
    const auto j = j145(15).antenna();
    const auto cut = j.type->segmentation(j, 145);
    const auto bare = antenna::installedStructure(j, cut, standing(antenna::GroundKind::Free, {}, 5.0), 145);
    const auto choked = antenna::installedStructure(j, cut, standing(antenna::GroundKind::Free, {}, 5.0, 1000.0), 145);
    const double without = largestOn(bare, bare.wires.coaxBelow, 145).share;
    const double with = largestOn(choked, choked.wires.coaxBelow, 145).share;
    qInfo("common-mode current on the coax: %.1f %% of the feed current, %.1f %% with a 1000-ohm choke", without * 100,
          with * 100);
    QVERIFY2(without > 0.03 && with < without / 2, qPrintable(QStringLiteral("%1 %2").arg(without).arg(with)));
}

// A choke is no resistance: measured capacitive, 50 - j300 ohms a metre
// below the bend, it leaves nearly twice the current on the coax below it
// that a resistance of its size (304 ohms) leaves, which an inductive one
// of that size would too: nec2c takes the measured choke's R + jX as meant.
void TestPhysics::reactiveChokeIsNotItsSize()
{
    const auto j = antenna::startingAntenna(antenna::jType(), 145, antenna::Conductor::tube(15));
    const auto cut = j.type->segmentation(j, 145);
    const std::complex<double> z(50, -300);
    const auto s21 = 2 * 50.0 / (2 * 50.0 + z); // in series through a 50-ohm fixture
    auto belowWith = [&](const antenna::Choke &choke) {
        auto inst = standing(antenna::GroundKind::Free, {}, 5.0);
        inst.choke = choke;
        inst.chokeAt = 1;
        const auto built = antenna::installedStructure(j, cut, inst, 145);
        const auto &coax = built.wires.coaxBelow;
        return largestOn(built, {std::find(coax.begin(), coax.end(), built.wires.choke->tag), coax.end()}, 145).share;
    };
    const double resistive = belowWith(std::abs(z));
    const double reactive = belowWith(antenna::MeasuredChoke{QStringLiteral("choke.s2p"), {50, {{140, s21}, {150, s21}}}});
    qInfo("common-mode current below the choke: %.1f %% of the feed current with 304 ohms, %.1f %% with 50 - j300 ohms",
          resistive * 100, reactive * 100);
    QVERIFY2(reactive > 1.5 * resistive, qPrintable(QStringLiteral("%1 %2").arg(resistive).arg(reactive)));
}

void TestPhysics::installedConvergence_data()
{
    QTest::addColumn<double>("tube");
    QTest::addColumn<int>("jRefinement"); // 1: the J's segments are already a tube's diameter long
    QTest::addColumn<double>("mast");
    QTest::newRow("8 mm tube, everything doubled") << 8.0 << 2 << 30.0;
    QTest::newRow("15 mm tube, the mast and coax doubled") << 15.0 << 1 << 40.0;
}

// Fine enough where it stands too: twice the segments move the lowest-SWR
// frequency by under 0.3 % and the common-mode current on the coax by
// under a tenth of itself (coax and mast over average ground, 10 m up).
void TestPhysics::installedConvergence()
{
    QFETCH(double, tube);
    QFETCH(int, jRefinement);
    QFETCH(double, mast);
    const auto j = j145(tube).antenna();
    const auto inst = standing(antenna::GroundKind::Average, mast, 5.0);
    double resonance[2], coax[2];
    for (int twice = 0; twice < 2; ++twice) {
        const auto built = antenna::installedStructure(j, j.type->segmentation(j, 145, twice ? jRefinement : 1), inst,
                                                       145, twice ? 2 : 1);
        const double expected = tube == 8 ? 149.3 : 146.3;
        resonance[twice] = feedOf(built.structure, {expected * 0.99, expected * 0.004, 6}).summary().best.mhz;
        coax[twice] = largestOn(built, built.wires.coaxBelow, 145).share;
    }
    qInfo("lowest SWR at %.3f, %.3f MHz doubled (%.3f %%); coax current %.3f, %.3f doubled (%.1f %%)", resonance[0],
          resonance[1], 100 * (resonance[1] - resonance[0]) / resonance[0], coax[0], coax[1],
          100 * (coax[1] - coax[0]) / coax[0]);
    QVERIFY(std::abs(resonance[1] - resonance[0]) / resonance[0] < 0.003);
    QVERIFY(std::abs(coax[1] - coax[0]) / coax[0] < 0.1);
}

// The installed curve is solved at eleven frequencies and, between them,
// the free-space curve carries what the installation adds: it lies on a
// curve solved at every point.
void TestPhysics::installedCurveMatchesADirectSweep()
{
    const auto j = j145(15).antenna();
    const auto inst = standing(antenna::GroundKind::Free, {}, 5.0);
    const auto made = antenna::predict(j, 145, antenna::Nec2c(), {}, inst);
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    const antenna::FrequencyPlan every{137.75, 0.725, 21};
    const auto direct = feedOf(antenna::installedStructure(j, j.type->segmentation(j, 145), inst, 145).structure, every);
    double worst = 0;
    for (std::size_t i = 0; i < direct.size(); ++i)
        worst = std::max(worst, std::abs(p.feed.zAt(direct.mhz(i)) - direct.z(i)));
    qInfo("the curve lies within %.2f ohm of one solved at every point", worst);
    QVERIFY(worst < 1.5);
    QVERIFY(std::abs(p.summary().best.mhz - direct.summary().best.mhz) < 145 * 0.001);
    QVERIFY(p.freeSpace && p.coaxCurrent && !p.mastCurrent && p.groundPlane);
    QVERIFY(p.coaxCurrent->largest > 0.03 && p.coaxCurrent->largest < 0.2);
}

// A builder's 8 mm J at 145 MHz, as an analyser would save its sweep; the
// cut the program advises, made in the model, brings it to within 1 %.
void TestPhysics::measuredCutMovesTheResonanceToF()
{
    const auto j = j145(8);
    const auto feed = feedOf(antenna::jStructure(j, antenna::segmentation(j, 145)), {130, 0.1, 301});
    QByteArray s1p = "! the 8 mm J, simulated\n# Hz S RI R 50\n";
    for (std::size_t i = 0; i < feed.size(); ++i) {
        const auto z = feed.z(i);
        const auto g = (z - 50.0) / (z + 50.0);
        s1p += QByteArray::number(qint64(std::llround(feed.mhz(i) * 1e6))) + ' ' + QByteArray::number(g.real(), 'g', 9)
               + ' ' + QByteArray::number(g.imag(), 'g', 9) + '\n';
    }
    QTemporaryDir dir;
    const auto read = rf::readTouchstone(written(dir, QStringLiteral("j8.s1p"), s1p));
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(read));
    const auto m = rf::measuredFile(QStringLiteral("j8.s1p"), std::get<rf::TouchstoneFile>(read).reflection);
    QVERIFY2(m.summary.best.mhz > 147, qPrintable(QString::number(m.summary.best.mhz)));
    const auto &p = prediction8mm();
    // B cut in proportion to A, as the correction scales them.
    const auto cut = antenna::cutFor(m.summary.best.mhz, 145, {'A', p.mhzPer10mm, {{'A', 1}, {'B', j.b / j.a}}});
    QVERIFY(cut['A'] < 0); // resonating high: longer elements
    const double after = resonance({j.a - cut['A'], j.b - cut['B'], j.c, j.d, j.tube}, 145);
    QVERIFY2(std::abs(after - 145) < 1.45, qPrintable(QStringLiteral("%1 mm, %2 MHz").arg(cut['A']).arg(after)));
}

void TestPhysics::cutAndTapBringTheSwrDown_data()
{
    QTest::addColumn<double>("tap"); // of where it belongs
    QTest::newRow("the tap 30 % too low, 2 % long") << 0.7;
    QTest::newRow("the tap 30 % too high, 2 % long") << 1.3;
}

// A J built 2 % long with its tap well off, simulated and read as if
// measured: the cut and the tap move advised, made in the model, bring the
// SWR at f below 1.3, where a cut alone leaves the mismatch the tap makes.
void TestPhysics::cutAndTapBringTheSwrDown()
{
    QFETCH(double, tap);
    const auto &right = prediction8mm().corrected; // resonates at 145 MHz, matched
    const auto built = antenna::scaled(right, 1.02, right['C'] * tap);
    const auto solvedAlone = [](const antenna::Antenna &a) {
        return feedOf(antenna::antennaStructure(a, a.type->segmentation(a, 145)), antenna::bandAround(145));
    };
    const auto measured = rf::measurement(QStringLiteral("simulated"), {}, solvedAlone(built));
    QVERIFY2(measured.data.swrAt(145) > 1.4, qPrintable(QString::number(measured.data.swrAt(145))));

    state::Document document;
    calc::Calculated results;
    results.frequency = QStringLiteral("145");
    results.mhz = 145;
    results.lengths = *calc::lengthsAt(145);
    document.setResults(results);
    state::Inputs inputs;
    inputs.conductor.diameter = 8;
    inputs.asBuilt.emplace();
    for (const char letter : QByteArrayView("ABCD"))
        inputs.asBuilt->emplace_back(letter, built[letter]);
    document.setInputs(inputs);
    const auto made = antenna::predict(*document.job(), antenna::Nec2c());
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    QVERIFY(std::get<antenna::Prediction>(made).sensitivity.has_value());
    document.setPrediction(std::get<antenna::Prediction>(made));

    const auto advice = document.advice(measured);
    QVERIFY(std::holds_alternative<antenna::Cut>(advice));
    const auto &cut = std::get<antenna::Cut>(advice);
    QCOMPARE(cut.tap, 'C');
    QVERIFY2(tap < 1 ? cut['C'] < 0 : cut['C'] > 0, qPrintable(QString::number(cut['C']))); // up from too low
    auto trimmed = built;
    for (const auto &[letter, mm] : cut.mm)
        trimmed.set(letter, built[letter] - mm);
    const auto once = solvedAlone(trimmed);
    const double after = once.swrAt(145);
    QVERIFY2(after < 1.3, qPrintable(QStringLiteral("SWR %1 after %2").arg(after).arg(words::cutAdvice(cut))));

    // Swept again as it now is, nearly matched, by the same prediction
    // (the builder typed nothing new): what is advised then is a touch, not
    // a new antenna, and leaves it no worse.
    const auto second = document.advice(rf::measurement(QStringLiteral("simulated again"), {}, once));
    if (const auto *touch = std::get_if<antenna::Cut>(&second)) {
        for (const auto &[letter, mm] : touch->mm)
            QVERIFY2(std::abs(mm) < 10, qPrintable(words::cutAdvice(*touch)));
        auto twice = trimmed;
        for (const auto &[letter, mm] : touch->mm)
            twice.set(letter, trimmed[letter] - mm);
        const double swr = solvedAlone(twice).swrAt(145);
        QVERIFY2(swr < std::max(1.3, after), qPrintable(QStringLiteral("SWR %1 after %2").arg(swr).arg(words::cutAdvice(*touch))));
    }
}

// A type added as a file of its own, with no row in the program's table:
// the prediction finds its length for the tube, and the trim figure; where
// it stands over the ground with its coax, the same code models that too.
void TestPhysics::aTypeOfItsOwnIsPredicted()
{
    const auto &dipole = DipoleType::type();
    const auto starting = antenna::startingAntenna(dipole, 145, antenna::Conductor::tube(10));
    const auto made = antenna::predict(starting, 145, antenna::Nec2c());
    if (const auto *problem = std::get_if<Problem>(&made))
        QFAIL(qPrintable(words::problem(*problem)));
    const auto &p = std::get<antenna::Prediction>(made);
    QCOMPARE(p.corrected.type, &dipole);
    const auto corrected = p.correctedSummary();
    QVERIFY2(std::abs(corrected.best.mhz - 145) < 145 * 0.005, qPrintable(QString::number(corrected.best.mhz)));
    const double r = p.correctedFeed.zAt(corrected.best.mhz).real();
    QVERIFY2(r > 60 && r < 80, qPrintable(QString::number(r))); // a half-wave dipole's 70 ohms or so
    // The rule of thumb is near: a few per cent.
    QVERIFY2(std::abs(p.corrected['L'] / starting['L'] - 1) < 0.05, qPrintable(QString::number(p.corrected['L'])));
    // Shorter is higher by about f × 10 mm / L.
    const auto trim = p.trimFigure();
    QCOMPARE(trim.letter, 'L');
    const double expected = 145 * 10 / p.corrected['L'];
    QVERIFY2(trim.mhzPer10mm > expected * 0.8 && trim.mhzPer10mm < expected * 1.2,
             qPrintable(QString::number(trim.mhzPer10mm)));
    QVERIFY(!p.sensitivity); // no tap to move

    const auto standingThere = antenna::predict(antenna::Job{starting, 145, std::nullopt,
                                                             standing(antenna::GroundKind::Average, {}, 5.0, 500.0, 0.3)},
                                                antenna::Nec2c());
    if (const auto *problem = std::get_if<Problem>(&standingThere))
        QFAIL(qPrintable(words::problem(*problem)));
    const auto &there = std::get<antenna::Prediction>(standingThere);
    QVERIFY(there.coaxCurrent && there.freeSpace && there.groundPlane && !there.mastCurrent);
    QCOMPARE(there.freeSpace->points.size(), p.feed.points.size());
}

// What is handed on to other programs: the deck, run by nec2c itself,
// gives the impedance the prediction shows at f, mast, coax and choke, on
// cards NEC-2 reads (80 columns); the curves read back as they were, the
// corrected one beside.
void TestPhysics::handedOnAsItWasSolved()
{
    const auto made = antenna::predict(antenna::Job{j145(8).antenna(), 145, std::nullopt,
                                                    standing(antenna::GroundKind::Free, 30.0, 5.0, 500.0, 0.5)},
                                       antenna::Nec2c());
    if (const auto *problem = std::get_if<Problem>(&made))
        QFAIL(qPrintable(words::problem(*problem)));
    const auto &p = std::get<antenna::Prediction>(made);

    const auto deck = antenna::predictedDeck(p, words::modelComments(p, false));
    for (const auto &card : deck.split('\n'))
        QVERIFY2(card.size() <= 80, card.constData());
    QVERIFY(deck.contains("CM Tolvera") && deck.contains("LD 0"));
    const auto output = ranByNec2c(deck);
    QVERIFY(!output.isEmpty());
    const auto band = antenna::bandAround(145);
    const auto solved = antenna::readNecOutput(output, p.structure, {band, false, std::nullopt});
    QVERIFY(std::holds_alternative<antenna::Solution>(solved));
    const auto &feed = std::get<antenna::Solution>(solved).feed;
    QCOMPARE(int(feed.size()), band.points);
    const auto atF = std::find_if(feed.begin(), feed.end(), [](const auto &f) { return std::abs(f.mhz - 145) < 1e-6; });
    QVERIFY(atF != feed.end());
    QVERIFY2(std::abs(atF->z - p.zAtF()) < 0.005 * std::abs(p.zAtF()),
             qPrintable(QStringLiteral("%1 %2j against %3 %4j").arg(atF->z.real()).arg(atF->z.imag())
                            .arg(p.zAtF().real()).arg(p.zAtF().imag())));

    QTemporaryDir dir;
    const auto path = dir.filePath(QStringLiteral("j145.s1p"));
    for (const bool corrected : {false, true}) {
        const auto file = corrected ? antenna::correctedBeside(path) : path;
        QVERIFY(!antenna::writeWhole(file, antenna::predictedCurve(p, corrected, words::modelComments(p, corrected))));
        const auto read = rf::readTouchstone(file);
        QVERIFY(std::holds_alternative<rf::TouchstoneFile>(read));
        const auto &back = std::get<rf::TouchstoneFile>(read).reflection;
        const auto &curve = corrected ? p.correctedFeed : p.feed;
        QCOMPARE(back.points.size(), curve.points.size());
        for (const double mhz : {band.from, 145.0, band.last()})
            QVERIFY2(std::abs(back.zAt(mhz) - curve.zAt(mhz)) < 0.01, qPrintable(QString::number(mhz)));
    }
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("j145-corrected.s1p"))));
}

void TestPhysics::currentsOnMastAndCoax_data()
{
    QTest::addColumn<antenna::Installation>("installation");
    using G = antenna::GroundKind;
    QTest::newRow("mast and coax in free space") << standing(G::Free, 30.0, 5.0);
    QTest::newRow("mast and coax over average ground") << standing(G::Average, 30.0, 5.0);
    QTest::newRow("mast and coax with a choke 2 m down, over average ground") << standing(G::Average, 30.0, 5.0, 1000.0, 2);
}

// A J on a metal mast, fed by coax: both carry some of the J's current
// down, a tenth of the feed current or so. An open end in free space
// carries next to none; one connected to the ground carries much (the
// ground closes the circuit). A 1000-ohm choke cuts the coax's current
// below it to a small part of what it was, and leaves the mast's.
void TestPhysics::currentsOnMastAndCoax()
{
    QFETCH(antenna::Installation, installation);
    const auto made = antenna::predict(j145(15).antenna(), 145, CurrentsByNec2c(), {}, installation);
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    QVERIFY(p.mastCurrent && p.coaxCurrent);
    const bool grounded = installation.ground != antenna::GroundKind::Free;
    for (const auto *current : {&*p.mastCurrent, &*p.coaxCurrent}) {
        const auto &points = current->points;
        qInfo("%s: largest %.3f of the feed current, %.2f m below the J; at the foot %.3f",
              current == &*p.mastCurrent ? "mast" : "coax", current->largest, current->at, points.back().second);
        QVERIFY(std::is_sorted(points.begin(), points.end(), [](const auto &a, const auto &b) { return a.first < b.first; }));
        QVERIFY(points.front().first > 0 && points.back().first < installation.height);
        QVERIFY(current->at > (current == &*p.coaxCurrent ? installation.chokeAt : 0) && current->at < installation.height);
        const double foot = points.back().second;
        if (current == &*p.mastCurrent || !installation.choke)
            QVERIFY2(grounded ? foot > current->largest / 2 : foot < current->largest / 4, qPrintable(QString::number(foot)));
    }
    QVERIFY2(p.mastCurrent->largest > 0.03 && p.mastCurrent->largest < 0.3, qPrintable(QString::number(p.mastCurrent->largest)));
    if (installation.choke) {
        // Below the choke's height the mast carries on as before, the coax not.
        double mastBelow = 0;
        for (const auto &[below, fraction] : p.mastCurrent->points)
            if (below > installation.chokeAt)
                mastBelow = std::max(mastBelow, fraction);
        QVERIFY2(mastBelow > 2 * p.coaxCurrent->largest, qPrintable(QString::number(mastBelow)));
        QVERIFY(*p.coaxWithoutChoke > 0.03);
        QVERIFY2(p.coaxCurrent->largest < *p.coaxWithoutChoke / 2,
                 qPrintable(QStringLiteral("%1 %2").arg(p.coaxCurrent->largest).arg(*p.coaxWithoutChoke)));
    } else {
        QVERIFY2(p.coaxCurrent->largest > 0.03 && p.coaxCurrent->largest < 0.3, qPrintable(QString::number(p.coaxCurrent->largest)));
    }
}

QTEST_GUILESS_MAIN(TestPhysics)
#include "test_physics.moc"
