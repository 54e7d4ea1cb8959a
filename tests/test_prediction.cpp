// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The prediction without nec2c: the search for the lengths and its stops
// on a stand-in solver, what a pattern and an SWR curve say.

#include "antenna_helpers.h"

#include "antenna/prediction.h"
#include "antenna/swr.h"
#include "words/words.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using antenna::Problem;

class TestPrediction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void summarize_data();
    void summarize();
    void patternFigures();
    void searchFindsTheLengths();
    void predictionStopsOnTrouble_data();
    void predictionStopsOnTrouble();
};

void TestPrediction::summarize_data()
{
    QTest::addColumn<QList<double>>("swr"); // at 100, 101, 102… MHz
    QTest::addColumn<double>("bestMhz");
    QTest::addColumn<double>("bestSwr");
    QTest::addColumn<bool>("atEdge");
    QTest::addColumn<QList<double>>("band"); // empty: none
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("symmetric dip") << QList<double>{3, 2, 1.5, 2, 3} << 102.0 << 1.5 << false << QList<double>{101, 103};
    QTest::newRow("dip between points")
        << QList<double>{3, 1.5, 1.5, 3} << 101.5 << 1.3125 << false << QList<double>{100.666667, 102.333333};
    QTest::newRow("lowest at the top end") << QList<double>{4, 3, 2.5, 1.8} << 103.0 << 1.8 << true
                                           << QList<double>{102 + 0.5 / 0.7, 103};
    QTest::newRow("nowhere at or below 2") << QList<double>{5, 3, 4} << 101 + 1 / 6.0 << 3 - 1 / 24.0 << false << QList<double>{};
    QTest::newRow("off the scale around a dip") << QList<double>{inf, 1.2, inf} << 101.0 << 1.2 << false
                                                << QList<double>{101, 101};
}

void TestPrediction::summarize()
{
    QFETCH(QList<double>, swr);
    QFETCH(double, bestMhz);
    QFETCH(double, bestSwr);
    QFETCH(bool, atEdge);
    QFETCH(QList<double>, band);
    std::vector<antenna::SwrPoint> curve;
    for (int i = 0; i < swr.size(); ++i)
        curve.push_back({100.0 + i, swr[i]});
    const auto s = antenna::summarize(curve);
    QCOMPARE(s.best.mhz, bestMhz);
    QCOMPARE(s.best.swr, bestSwr);
    QCOMPARE(s.bestAtEdge, atEdge);
    QCOMPARE(s.band2.has_value(), !band.isEmpty());
    if (s.band2) {
        QVERIFY(std::abs(s.band2->first - band[0]) < 1e-5);
        QVERIFY(std::abs(s.band2->second - band[1]) < 1e-5);
    }
    const double a = swr[0], b = swr[1];
    QCOMPARE(antenna::swrAt(curve, 100.5), std::isfinite(a) && std::isfinite(b) ? (a + b) / 2 : std::max(a, b));
}

// What a pattern says: the largest gain and its elevation, and the largest
// 5° above the horizon, whichever way.
void TestPrediction::patternFigures()
{
    const auto f = antenna::patternFigures({{5, 0, -10}, {85, 0, 3}, {85, 15, 2}, {80, 0, 4}, {90, 0, 1}});
    QCOMPARE(f.strongestDbi, 4.0);
    QCOMPARE(f.takeoffDeg, 10.0);
    QCOMPARE(f.at5Dbi, 3.0);
    antenna::OnePort two;
    two.points = {{100, 0.0}, {101, 0.4}};
    QVERIFY(std::abs(two.gammaAt(100.25) - 0.1) < 1e-12); // a quarter of the way
}

// The search for the lengths, on a J whose answer is known: A scaled to
// resonate at f, C moved to the match, the trim figure as the circuit
// moves, the progress rising to 100; a few dozen solutions, not hundreds.
void TestPrediction::searchFindsTheLengths()
{
    CircuitSolver circuit;
    QList<int> progress;
    const auto made = antenna::predict(j145(15), 146, circuit, [&](int percent) { progress << percent; });
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    const double a = CircuitSolver::metresMhz / 146 * 1000; // mm, where the top resonates at 146 MHz
    QVERIFY2(std::abs(p.corrected.a - a) < a * 5e-4, qPrintable(QString::number(p.corrected.a)));
    QCOMPARE(p.corrected.b / p.corrected.a, p.asCut.b / p.asCut.a); // scaled together
    QVERIFY2(std::abs(p.corrected.c - CircuitSolver::feedHeight * 1000) < 0.1, qPrintable(QString::number(p.corrected.c)));
    QCOMPARE(p.corrected.d, p.asCut.d);
    QVERIFY(p.correctedSwrAtF() < 1.01);
    QCOMPARE(p.swrAtF(), antenna::swr(p.zAtF()));
    QCOMPARE(p.zAtF(), p.feed.points[50].z); // f itself, in the middle of the band
    // 2 % off A raises the resonance by 1 / 0.98 - 1 of f.
    const double trim = 146 * (1 / 0.98 - 1) * 10 / (a * 0.02);
    QVERIFY2(std::abs(p.mhzPer10mmOfA - trim) < trim * 0.01, qPrintable(QString::number(p.mhzPer10mmOfA)));
    QCOMPARE(p.strongest().theta, 90.0);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()) && progress.front() == 0 && progress.back() == 100);
    QVERIFY2(circuit.calls < 80, qPrintable(QString::number(circuit.calls)));
}

void TestPrediction::predictionStopsOnTrouble_data()
{
    QTest::addColumn<int>("failAfter");
    QTest::addColumn<int>("cancelAfter");
    QTest::addColumn<Problem::Kind>("problem");
    QTest::newRow("the first band") << 0 << -1 << Problem::Kind::Nec2cFailed;
    QTest::newRow("the pattern") << 2 << -1 << Problem::Kind::Nec2cFailed;
    QTest::newRow("in the search") << 20 << -1 << Problem::Kind::Nec2cFailed;
    QTest::newRow("the corrected band") << 60 << -1 << Problem::Kind::Nec2cFailed;
    QTest::newRow("cancelled in the search") << 10 << 10 << Problem::Kind::Cancelled;
}

// A solution that fails or is cancelled anywhere ends the prediction with
// its problem, and nothing more is asked of the solver.
void TestPrediction::predictionStopsOnTrouble()
{
    QFETCH(int, failAfter);
    QFETCH(int, cancelAfter);
    QFETCH(Problem::Kind, problem);
    CircuitSolver circuit;
    circuit.failAfter = failAfter;
    circuit.cancelAfter = cancelAfter;
    const auto made = antenna::predict(j145(15), 145, circuit);
    QVERIFY(std::holds_alternative<Problem>(made));
    QCOMPARE(std::get<Problem>(made).kind, problem);
    QVERIFY2(circuit.calls <= failAfter + 4, qPrintable(QString::number(circuit.calls)));
}

QTEST_GUILESS_MAIN(TestPrediction)
#include "test_prediction.moc"
