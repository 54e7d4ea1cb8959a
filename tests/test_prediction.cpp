// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The prediction without nec2c: the search for the lengths and its stops
// on a stand-in solver, what a pattern and an SWR curve say, and the words
// of its figures, on predictions made by hand.

#include "antenna_helpers.h"
#include "dipoletype.h"

#include "antenna/collinear.h"
#include "antenna/prediction.h"
#include "antenna/slimjim.h"
#include "rf/swr.h"
#include "words/words.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using antenna::Problem;

namespace {

// A prediction made by hand, for its words: f 145 MHz, the SWR from 144 to
// 146 MHz in steps of 0.5 MHz as given (a resistance of 50 ohms times it),
// the J alone in free space, its largest gain 3° up.
antenna::Prediction handMade(const QList<double> &swr = {3, 1.5, 1.2, 1.5, 3})
{
    antenna::Prediction p;
    p.mhz = 145;
    p.asCut = j145(15).antenna();
    p.corrected = antenna::JPole{1491.67, 495.12, 47.5, 46.25, 15}.antenna();
    p.segments = 104;
    std::vector<rf::PortPoint> feed;
    for (qsizetype i = 0; i < swr.size(); ++i)
        feed.push_back({144 + 0.5 * double(i), 50 * swr[i]});
    p.feed = rf::OnePort::ofImpedances(feed);
    p.correctedFeed = p.feed;
    p.pattern = {{87, 0, 2.15}, {85, 0, 2.05}, {85, 90, 2.1}, {90, 0, 2.1}, {90, 15, 2.12}, {30, 0, -8}};
    p.mhzPer10mm = 1.006;
    return p;
}

// Where it stands, and the ground as the prediction solved it.
antenna::Prediction standingAs(antenna::Installation inst, antenna::Ground::Method method = {})
{
    auto p = handMade();
    p.installation = inst;
    p.segments = 150;
    using G = antenna::Ground;
    if (inst.ground == antenna::GroundKind::Perfect)
        p.ground = {G::Kind::Perfect, 1, 0, G::Method::ReflectionCoefficient};
    else if (inst.ground != antenna::GroundKind::Free)
        p.ground = {G::Kind::Finite, antenna::constantsOf(inst.ground).permittivity,
                    antenna::constantsOf(inst.ground).conductivity, method};
    p.freeSpace = p.feed;
    return p;
}

antenna::CurrentProfile profile(double largest, double at) { return {largest, at, {{at, largest}}}; }

// In free space, the same gain every way round, and the efficiency the
// power budget gave, if any.
antenna::Prediction allRound(double dbi, std::optional<double> efficiency)
{
    auto p = handMade();
    p.pattern.clear();
    const auto &a = antenna::allRound;
    for (int t = 0; t < a.thetas; ++t)
        for (int f = 0; f < a.phis; ++f)
            p.pattern.push_back({a.theta0 + t * a.thetaStep, a.phi0 + f * a.phiStep, dbi});
    p.efficiency = efficiency;
    return p;
}

} // namespace

Q_DECLARE_METATYPE(antenna::Prediction)
Q_DECLARE_METATYPE(antenna::Antenna)
Q_DECLARE_METATYPE(antenna::Problem)
Q_DECLARE_METATYPE(antenna::Problem::Input)
Q_DECLARE_METATYPE(antenna::Installation)
Q_DECLARE_METATYPE(std::optional<antenna::CurrentProfile>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestPrediction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void summarize_data();
    void summarize();
    void patternFigures();
    void searchFindsTheLengths();
    void tapStopsBelowTheStub_data();
    void tapStopsBelowTheStub();
    void predictionStopsOnTrouble_data();
    void predictionStopsOnTrouble();
    void summarizeAtTheEdges_data();
    void summarizeAtTheEdges();
    void sweepLines_data();
    void sweepLines();
    void modelLine_data();
    void modelLine();
    void currentLines_data();
    void currentLines();
    void patternLines_data();
    void patternLines();
    void trimLine_data();
    void trimLine();
    void trimLineOfEachType_data();
    void trimLineOfEachType();
    void lettersBeyondTheLengths();
    void lengthRows_data();
    void lengthRows();
    void problemTexts_data();
    void problemTexts();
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
    // An analyser reads to hundredths: 2.00 twice over is within the band.
    QTest::newRow("exactly 2 twice below the dip") << QList<double>{3, 2, 2, 1.5, 3} << 102.75 << 1.4375 << false
                                                   << QList<double>{101, 103 + 1 / 3.0};
    QTest::newRow("exactly 2 twice above the dip") << QList<double>{3, 1.5, 2, 2, 3} << 101.25 << 1.4375 << false
                                                   << QList<double>{100 + 2 / 3.0, 103};
}

void TestPrediction::summarize()
{
    QFETCH(QList<double>, swr);
    QFETCH(double, bestMhz);
    QFETCH(double, bestSwr);
    QFETCH(bool, atEdge);
    QFETCH(QList<double>, band);
    std::vector<rf::SwrPoint> curve;
    for (int i = 0; i < swr.size(); ++i)
        curve.push_back({100.0 + i, swr[i]});
    const auto s = rf::summarize(curve);
    QCOMPARE(s.best.mhz, bestMhz);
    QCOMPARE(s.best.swr, bestSwr);
    QCOMPARE(s.bestAtEdge, atEdge);
    QCOMPARE(s.band2.has_value(), !band.isEmpty());
    if (s.band2) {
        QVERIFY(std::abs(s.band2->first - band[0]) < 1e-5);
        QVERIFY(std::abs(s.band2->second - band[1]) < 1e-5);
    }
    const double a = swr[0], b = swr[1];
    QCOMPARE(rf::swrAt(curve, 100.5), std::isfinite(a) && std::isfinite(b) ? (a + b) / 2 : std::max(a, b));
}

// What a pattern says: the largest gain and its elevation, and the largest
// 5° above the horizon, whichever way.
void TestPrediction::patternFigures()
{
    const auto f = antenna::patternFigures({{5, 0, -10}, {85, 0, 3}, {85, 15, 2}, {80, 0, 4}, {90, 0, 1}});
    QCOMPARE(f.strongestDbi, 4.0);
    QCOMPARE(f.takeoffDeg, 10.0);
    QCOMPARE(f.at5Dbi, 3.0);
    rf::OnePort two;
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
    const auto made = antenna::predict(j145(15).antenna(), 146, circuit, [&](int percent) { progress << percent; });
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    const double a = CircuitSolver::metresMhz / 146 * 1000; // mm, where the top resonates at 146 MHz
    QVERIFY2(std::abs(p.corrected['A'] - a) < a * 5e-4, qPrintable(QString::number(p.corrected['A'])));
    QCOMPARE(p.corrected['B'] / p.corrected['A'], p.asCut['B'] / p.asCut['A']); // scaled together
    QVERIFY2(std::abs(p.corrected['C'] - circuit.feedHeight * 1000) < 0.1,
             qPrintable(QString::number(p.corrected['C'])));
    QCOMPARE(p.corrected['D'], p.asCut['D']);
    QVERIFY(p.correctedSwrAtF() < 1.01);
    QCOMPARE(p.swrAtF(), rf::swr(p.zAtF()));
    QCOMPARE(p.zAtF(), p.feed.z(50)); // f itself, in the middle of the band
    // 2 % off A raises the resonance by 1 / 0.98 - 1 of f.
    const double trim = 146 * (1 / 0.98 - 1) * 10 / (a * 0.02);
    QVERIFY2(std::abs(p.mhzPer10mm - trim) < trim * 0.01, qPrintable(QString::number(p.mhzPer10mm)));
    QCOMPARE(p.strongest().theta, 90.0);
    QVERIFY(std::is_sorted(progress.begin(), progress.end()) && progress.front() == 0 && progress.back() == 100);
    QVERIFY2(circuit.calls < 80, qPrintable(QString::number(circuit.calls)));
}

void TestPrediction::tapStopsBelowTheStub_data()
{
    QTest::addColumn<antenna::Antenna>("asCut");
    const auto tube = antenna::Conductor::tube(15);
    QTest::newRow("the J") << j145(15).antenna();
    QTest::newRow("the Slim Jim of tube")
        << antenna::Antenna{&antenna::slimJimType(), antenna::slimJimType().startFor(145, tube), tube};
}

// Where the match lies higher than the stub reaches, the search stops at
// the highest tap it allows, 0.8 of the stub as corrected: the tap the
// builder is told of stays on the stub. Asked for well above the lengths'
// own frequency, the corrected antenna is a good deal shorter than as cut.
void TestPrediction::tapStopsBelowTheStub()
{
    QFETCH(antenna::Antenna, asCut);
    CircuitSolver circuit;
    circuit.feedHeight = 0.6;
    const auto made = antenna::predict(asCut, 160, circuit);
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    QVERIFY2(p.corrected['B'] < 0.95 * asCut['B'], qPrintable(QString::number(p.corrected['B'] / asCut['B'])));
    const double highest = 0.8 * p.corrected['B'];
    QVERIFY2(std::abs(p.corrected['C'] - highest) < 0.01 * highest,
             qPrintable(QStringLiteral("C %1, B %2").arg(p.corrected['C']).arg(p.corrected['B'])));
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
    const auto made = antenna::predict(j145(15).antenna(), 145, circuit);
    QVERIFY(std::holds_alternative<Problem>(made));
    QCOMPARE(std::get<Problem>(made).kind, problem);
    // (the batch it failed in is asked whole: the largest is the corrected
    // band's, the shorter one's and the tap's two, in two parts each)
    QVERIFY2(circuit.calls <= failAfter + 8, qPrintable(QString::number(circuit.calls)));
}

void TestPrediction::summarizeAtTheEdges_data()
{
    QTest::addColumn<QList<double>>("swr"); // at 100, 101, 102… MHz
    QTest::addColumn<bool>("bestAtEdge");
    QTest::addColumn<QList<double>>("band"); // empty: none
    QTest::addColumn<bool>("bandReachesEdge");
    QTest::newRow("lowest at the first point") << QList<double>{1.2, 1.5, 2.5, 3} << true << QList<double>{100, 101.5} << true;
    QTest::newRow("lowest at the last point") << QList<double>{3, 2.5, 1.5, 1.2} << true << QList<double>{101.5, 103} << true;
    QTest::newRow("lowest inside, the band from the first point")
        << QList<double>{1.8, 1.3, 1.5, 2.5, 3} << false << QList<double>{100, 102.5} << true;
    QTest::newRow("lowest inside, the band to the last point")
        << QList<double>{3, 2.5, 1.5, 1.3, 1.8} << false << QList<double>{101.5, 104} << true;
    QTest::newRow("the band across the whole sweep") << QList<double>{1.9, 1.2, 1.9} << false << QList<double>{100, 102} << true;
    QTest::newRow("2 at both ends: still inside the band") << QList<double>{2, 1.5, 2} << false << QList<double>{100, 102} << true;
    QTest::newRow("the band inside the sweep") << QList<double>{3, 1.5, 1.2, 1.5, 3} << false
                                               << QList<double>{100 + 2 / 3.0, 103 + 1 / 3.0} << false;
    QTest::newRow("nowhere at or below 2, the lowest at an end") << QList<double>{2.5, 3, 4} << true << QList<double>{} << false;
    QTest::newRow("one point") << QList<double>{1.5} << true << QList<double>{100, 100} << true;
}

// Whether the lowest SWR and the band where it stays at or below 2 run to
// the sweep's edge, at either end: there the truth lies beyond the sweep.
void TestPrediction::summarizeAtTheEdges()
{
    QFETCH(QList<double>, swr);
    QFETCH(bool, bestAtEdge);
    QFETCH(QList<double>, band);
    QFETCH(bool, bandReachesEdge);
    std::vector<rf::SwrPoint> curve;
    for (qsizetype i = 0; i < swr.size(); ++i)
        curve.push_back({100.0 + double(i), swr[i]});
    const auto s = rf::summarize(curve);
    QCOMPARE(s.bestAtEdge, bestAtEdge);
    QCOMPARE(s.band2.has_value(), !band.isEmpty());
    if (s.band2) {
        QVERIFY2(std::abs(s.band2->first - band[0]) < 1e-9, qPrintable(QString::number(s.band2->first)));
        QVERIFY2(std::abs(s.band2->second - band[1]) < 1e-9, qPrintable(QString::number(s.band2->second)));
    }
    QCOMPARE(s.bandReachesEdge, bandReachesEdge);
}

void TestPrediction::sweepLines_data()
{
    QTest::addColumn<QList<double>>("swr"); // at 144, 144.5 … 146 MHz
    QTest::addColumn<QStringList>("said");  // at f, the lowest, the band
    QTest::newRow("a dip inside the sweep")
        << QList<double>{3, 1.5, 1.2, 1.5, 3}
        << QStringList{"145 MHz 处驻波比 1.20，阻抗 60.0 + j0.0 欧", "最低驻波比 1.20，在 145.000 MHz", "驻波比 ≤ 2：144.333 – 145.667 MHz"};
    QTest::newRow("lowest at the low edge")
        << QList<double>{1.2, 1.5, 2.2, 3, 4}
        << QStringList{"145 MHz 处驻波比 2.20，阻抗 110.0 + j0.0 欧", "最低驻波比 1.20，在 144.000 MHz（扫频边缘，真正的最低点在范围之外）",
                       "驻波比 ≤ 2：144.000 – 144.857 MHz（到扫频边缘）"};
    QTest::newRow("lowest at the high edge")
        << QList<double>{4, 3, 2.2, 1.5, 1.2}
        << QStringList{"145 MHz 处驻波比 2.20，阻抗 110.0 + j0.0 欧", "最低驻波比 1.20，在 146.000 MHz（扫频边缘，真正的最低点在范围之外）",
                       "驻波比 ≤ 2：145.143 – 146.000 MHz（到扫频边缘）"};
    QTest::newRow("lowest inside, the band to the low edge")
        << QList<double>{1.8, 1.3, 1.5, 2.5, 3}
        << QStringList{"145 MHz 处驻波比 1.50，阻抗 75.0 + j0.0 欧", "最低驻波比 1.28，在 144.607 MHz",
                       "驻波比 ≤ 2：144.000 – 145.250 MHz（到扫频边缘）"};
    QTest::newRow("nowhere at or below 2")
        << QList<double>{5, 4, 3, 4, 5}
        << QStringList{"145 MHz 处驻波比 3.00，阻抗 150.0 + j0.0 欧", "最低驻波比 3.00，在 145.000 MHz", "驻波比 ≤ 2：扫频范围内没有"};
}

// What the prediction says of its SWR curve, the sweep's edges included.
void TestPrediction::sweepLines()
{
    QFETCH(QList<double>, swr);
    QFETCH(QStringList, said);
    const auto f = words::figures(handMade(swr), QStringLiteral("145"));
    QCOMPARE(f.atF, said[0]);
    QCOMPARE(f.lowest, said[1]);
    QCOMPARE(f.band, said[2]);
}

void TestPrediction::modelLine_data()
{
    QTest::addColumn<antenna::Prediction>("p");
    QTest::addColumn<QString>("said");
    using G = antenna::GroundKind;
    using M = antenna::Ground::Method;
    QTest::newRow("the J alone") << handMade() << "NEC-2 模型（nec2c），自由空间，铜管中心线，管径 15.00 毫米，104 段；未计地面、桅杆和电缆";
    QTest::newRow("coax in free space")
        << standingAs(standing(G::Free, {}, 5.0))
        << "NEC-2 模型（nec2c），自由空间，J 下方有 10 米桅杆和电缆，无金属桅杆，同轴电缆 5 毫米，无扼流圈；铜管中心线，管径 15.00 毫米，150 段";
    QTest::newRow("mast, coax and choke over perfect ground")
        << standingAs(standing(G::Perfect, 40.0, 10.3, 1000.0, 2, 6.5))
        << "NEC-2 模型（nec2c），理想导电地面上方，J 底部离地 6.5 米，金属桅杆 40 毫米，同轴电缆 10.3 毫米，扼流圈 1000 欧，位于 J 底部以下 2 米；"
           "铜管中心线，管径 15.00 毫米，150 段";
    QTest::newRow("average ground, reflection coefficients")
        << standingAs(standing(G::Average, 30.0, {}), M::ReflectionCoefficient)
        << "NEC-2 模型（nec2c），一般地面（13，0.005 S/m，反射系数近似）上方，J 底部离地 10 米，金属桅杆 30 毫米，无同轴电缆；"
           "铜管中心线，管径 15.00 毫米，150 段";
    QTest::newRow("average ground, Sommerfeld-Norton")
        << standingAs(standing(G::Average, {}, {}, {}, 0, 0.3), M::SommerfeldNorton)
        << "NEC-2 模型（nec2c），一般地面（13，0.005 S/m，Sommerfeld-Norton 方法）上方，J 底部离地 0.3 米，无金属桅杆，无同轴电缆；"
           "铜管中心线，管径 15.00 毫米，150 段";
    QTest::newRow("poor ground") << standingAs(standing(G::Poor, {}, {}), M::ReflectionCoefficient)
                                 << "NEC-2 模型（nec2c），贫瘠（城市）地面（5，0.001 S/m，反射系数近似）上方，J 底部离地 10 米，无金属桅杆，"
                                    "无同轴电缆；铜管中心线，管径 15.00 毫米，150 段";
    QTest::newRow("good ground") << standingAs(standing(G::Good, {}, 5.0, {}, 0, 0.4), M::SommerfeldNorton)
                                 << "NEC-2 模型（nec2c），良好地面（20，0.0303 S/m，Sommerfeld-Norton 方法）上方，J 底部离地 0.4 米，"
                                    "无金属桅杆，同轴电缆 5 毫米，无扼流圈；铜管中心线，管径 15.00 毫米，150 段";
    QTest::newRow("sea water") << standingAs(standing(G::Sea, {}, {}, {}, 0, 12.25), M::ReflectionCoefficient)
                               << "NEC-2 模型（nec2c），海水（80，5 S/m，反射系数近似）上方，J 底部离地 12.25 米，无金属桅杆，无同轴电缆；"
                                  "铜管中心线，管径 15.00 毫米，150 段";

    // The average gain test, taken against the efficiency: the copper's
    // own loss is no fault of the model's.
    const QString alone = "NEC-2 模型（nec2c），自由空间，铜管中心线，管径 15.00 毫米，104 段；未计地面、桅杆和电缆";
    const auto off = [&](const char *db) {
        return alone + "；此处 NEC-2 平均增益检验偏离 " + db + " dB（可靠的模型在 0.4 dB 以内）：阻抗与增益的不确定度与此相当";
    };
    QTest::newRow("average gain -0.5 dB, 89 % efficient: sound") << allRound(-0.5, 0.89) << alone;
    QTest::newRow("average gain -0.5 dB, lossless") << allRound(-0.5, 1.0) << off("-0.50");
    QTest::newRow("average gain -0.5 dB, no power budget told") << allRound(-0.5, {}) << off("-0.50");
    QTest::newRow("average gain -0.39 dB, lossless: within") << allRound(-0.39, 1.0) << alone;
    QTest::newRow("average gain +0.41 dB, lossless: beyond") << allRound(0.41, 1.0) << off("+0.41");
    QTest::newRow("average gain +3 dB, 80 % efficient: the loss adds to the miss") << allRound(3, 0.8) << off("+3.97");
    QTest::newRow("average gain -2 dB, 50 % efficient: the loss takes 3 dB") << allRound(-2, 0.5) << off("+1.01");
    auto grounded = standingAs(standing(G::Perfect, {}, {}));
    grounded.pattern = allRound(-0.5, 1.0).pattern;
    grounded.efficiency = 1.0;
    QTest::newRow("over ground: no test")
        << grounded << "NEC-2 模型（nec2c），理想导电地面上方，J 底部离地 10 米，无金属桅杆，无同轴电缆；铜管中心线，管径 15.00 毫米，150 段";
}

// The model line names everything modelled: each ground by its name, with
// its constants and the method it was solved with, the height, the mast,
// the coax and the choke.
void TestPrediction::modelLine()
{
    QFETCH(antenna::Prediction, p);
    QFETCH(QString, said);
    QCOMPARE(words::figures(p, QStringLiteral("145")).model, said);
}

void TestPrediction::currentLines_data()
{
    QTest::addColumn<std::optional<antenna::CurrentProfile>>("coax");
    QTest::addColumn<std::optional<double>>("withoutChoke");
    QTest::addColumn<std::optional<antenna::CurrentProfile>>("mast");
    QTest::addColumn<QString>("coaxSaid");
    QTest::addColumn<QString>("mastSaid");
    using Profile = std::optional<antenna::CurrentProfile>;
    const QString head = "电缆外皮上的共模电流为馈电电流的 ";
    QTest::newRow("under 2 %: little") << Profile(profile(0.019, 1.25)) << std::optional<double>() << Profile()
                                       << head + "1.9%，最大处在 J 底部以下 1.25 米：很小：电缆几乎不参与辐射" << "";
    QTest::newRow("2 %: a little") << Profile(profile(0.02, 1.25)) << std::optional<double>() << Profile()
                                   << head + "2.0%，最大处在 J 底部以下 1.25 米：电缆略有辐射，移动电缆时匹配可能变化" << "";
    QTest::newRow("under 10 %: a little") << Profile(profile(0.099, 0.5)) << std::optional<double>() << Profile()
                                          << head + "9.9%，最大处在 J 底部以下 0.50 米：电缆略有辐射，移动电缆时匹配可能变化" << "";
    QTest::newRow("10 %: much, and a mast")
        << Profile(profile(0.1, 0.5)) << std::optional<double>() << Profile(profile(0.123, 0.03))
        << head + "10%，最大处在 J 底部以下 0.50 米：很大：电缆会辐射，抬高辐射仰角，并把射频带进电台室"
        << "桅杆上的电流为馈电电流的 12%，最大处在 J 底部以下 0.03 米";
    QTest::newRow("a mast alone") << Profile() << std::optional<double>() << Profile(profile(0.071, 3.456)) << ""
                                  << "桅杆上的电流为馈电电流的 7.1%，最大处在 J 底部以下 3.46 米";
    QTest::newRow("a choke that cut it to a seventh")
        << Profile(profile(0.01, 2.5)) << std::optional(0.071) << Profile()
        << "扼流圈以下电缆外皮上的共模电流为馈电电流的 1.0%，最大处在 J 底部以下 2.50 米，很小：电缆几乎不参与辐射；不加扼流圈时为 7.1%：降到了其 14%"
        << "";
    QTest::newRow("a choke that cut it to 79 %")
        << Profile(profile(0.056, 2.5)) << std::optional(0.071) << Profile()
        << "扼流圈以下电缆外皮上的共模电流为馈电电流的 5.6%，最大处在 J 底部以下 2.50 米，电缆略有辐射，移动电缆时匹配可能变化；"
           "不加扼流圈时为 7.1%：降到了其 79%"
        << "";
    QTest::newRow("a choke that left 82 %: little change")
        << Profile(profile(0.058, 2.5)) << std::optional(0.071) << Profile()
        << "扼流圈以下电缆外皮上的共模电流为馈电电流的 5.8%，最大处在 J 底部以下 2.50 米，电缆略有辐射，移动电缆时匹配可能变化；"
           "不加扼流圈时为 7.1%：这里扼流圈作用不大"
        << "";
    QTest::newRow("a choke in the wrong place, mast and much current")
        << Profile(profile(0.3, 7.5)) << std::optional(0.25) << Profile(profile(0.2, 0.05))
        << "扼流圈以下电缆外皮上的共模电流为馈电电流的 30%，最大处在 J 底部以下 7.50 米，很大：电缆会辐射，抬高辐射仰角，并把射频带进电台室；"
           "不加扼流圈时为 25%：这里扼流圈作用不大"
        << "桅杆上的电流为馈电电流的 20%，最大处在 J 底部以下 0.05 米";
}

// What the current on the coax and the mast means, in words: little, a
// little or much on the coax; with a choke, what it was without and
// whether the choke did much.
void TestPrediction::currentLines()
{
    QFETCH(std::optional<antenna::CurrentProfile>, coax);
    QFETCH(std::optional<double>, withoutChoke);
    QFETCH(std::optional<antenna::CurrentProfile>, mast);
    QFETCH(QString, coaxSaid);
    QFETCH(QString, mastSaid);
    auto p = standingAs(standing(antenna::GroundKind::Free, mast ? std::optional(40.0) : std::nullopt,
                                 coax ? std::optional(5.0) : std::nullopt, withoutChoke ? std::optional(1000.0) : std::nullopt));
    p.coaxCurrent = coax;
    p.coaxWithoutChoke = withoutChoke;
    p.mastCurrent = mast;
    const auto f = words::figures(p, QStringLiteral("145"));
    QCOMPARE(f.coax, coaxSaid);
    QCOMPARE(f.mast, mastSaid);
    // The screen reader hears the coax's line with the rest.
    QVERIFY(words::spokenPrediction(p, QStringLiteral("145")).endsWith(coaxSaid));
}

void TestPrediction::patternLines_data()
{
    QTest::addColumn<antenna::Prediction>("p");
    QTest::addColumn<QStringList>("said"); // gain, elevation, ground plane, the J in free space
    using G = antenna::GroundKind;
    auto withPlane = [](antenna::Prediction p, antenna::PatternFigures plane) {
        p.groundPlane = plane;
        return p;
    };
    QTest::newRow("the J alone") << handMade() << QStringList{"自由空间增益 2.15 dBi（水平方向 2.12 dBi）", "最大增益方向在水平面以上 3°", "", ""};
    QTest::newRow("in free space beside a ground plane")
        << withPlane(standingAs(standing(G::Free, {}, 5.0)), {1.2, 0, 1.3})
        << QStringList{"自由空间增益 2.15 dBi（水平方向 2.12 dBi）", "最大增益方向在水平面以上 3°",
                       "自由空间中的四分之一波长GP天线：1.20 dBi，仰角 5° 处 1.30 dBi；J 型天线相差 +0.9 dB，仰角 5° 处 +0.8 dB",
                       "同一天线在自由空间：145 MHz 处驻波比 1.20，最低 1.20，在 145.000 MHz"};
    QTest::newRow("over average ground beside a ground plane")
        << withPlane(standingAs(standing(G::Average, {}, 5.0), antenna::Ground::Method::ReflectionCoefficient), {2.55, 4, 2.3})
        << QStringList{"一般地面上方增益 2.15 dBi（仰角 5° 处 2.10 dBi）", "辐射仰角 3°",
                       "同高度的四分之一波长GP天线：2.55 dBi，辐射仰角 4°，仰角 5° 处 2.30 dBi；J 型天线相差 -0.4 dB，仰角 5° 处 -0.2 dB",
                       "同一天线在自由空间：145 MHz 处驻波比 1.20，最低 1.20，在 145.000 MHz"};
    QTest::newRow("over sea water, too low for a ground plane")
        << standingAs(standing(G::Sea, {}, {}, {}, 0, 0.3), antenna::Ground::Method::SommerfeldNorton)
        << QStringList{"海水上方增益 2.15 dBi（仰角 5° 处 2.10 dBi）", "辐射仰角 3°", "",
                       "同一天线在自由空间：145 MHz 处驻波比 1.20，最低 1.20，在 145.000 MHz"};
}

// The gain, its elevation and the ground plane beside the J: towards the
// horizon in free space, 5° up over a ground, each ground by its name.
void TestPrediction::patternLines()
{
    QFETCH(antenna::Prediction, p);
    QFETCH(QStringList, said);
    const auto f = words::figures(p, QStringLiteral("145"));
    QCOMPARE(f.gain, said[0]);
    QCOMPARE(f.elevation, said[1]);
    QCOMPARE(f.groundPlane, said[2]);
    QCOMPARE(f.freeSpace, said[3]);
}

void TestPrediction::trimLine_data()
{
    QTest::addColumn<double>("per10mm");
    QTest::addColumn<QString>("shift");
    QTest::newRow("2 m") << 1.006 << "1.006 MHz";
    QTest::newRow("6 m") << 0.35 << "0.350 MHz";
    QTest::newRow("a tenth of a MHz") << 0.1 << "0.100 MHz";
    QTest::newRow("just under a tenth") << 0.0999 << "99.9 kHz";
    QTest::newRow("160 m") << 0.0125 << "12.5 kHz";
}

// The trim figure, in kHz below a tenth of a MHz (the HF bands), in MHz from there.
void TestPrediction::trimLine()
{
    QFETCH(double, per10mm);
    QFETCH(QString, shift);
    auto p = handMade();
    p.mhzPer10mm = per10mm;
    QCOMPARE(words::figures(p, QStringLiteral("145")).trim, "修剪：A 每剪短 10 毫米（B 按比例剪短），谐振频率升高 " + shift);
}

void TestPrediction::trimLineOfEachType_data()
{
    QTest::addColumn<antenna::Antenna>("corrected");
    QTest::addColumn<QString>("said");
    const auto tube = antenna::Conductor::tube(15);
    QTest::newRow("the J: A, B with it") << j145(15).antenna() << "修剪：A 每剪短 10 毫米（B 按比例剪短），谐振频率升高 1.006 MHz";
    QTest::newRow("the collinear J: U, L and S with it")
        << antenna::Antenna{&antenna::collinearType(), {600, 50, 900, 470, 50, 1040, 46}, tube}
        << "修剪：U 每剪短 10 毫米（L，S 按比例剪短），谐振频率升高 1.006 MHz";
    QTest::newRow("a type of one resonant length") << antenna::Antenna{&DipoleType::type(), {986}, tube}
                                                   << "修剪：L 每剪短 10 毫米，谐振频率升高 1.006 MHz";
}

// The trim line names the type's own letters: the first resonant length
// cut, the others with it.
void TestPrediction::trimLineOfEachType()
{
    QFETCH(antenna::Antenna, corrected);
    auto p = handMade();
    p.corrected = corrected;
    QTEST(words::figures(p, QStringLiteral("145")).trim, "said");
}

// A letter past the lengths an antenna has (fewer than its type's
// letters, none, or no type) reads 0 and is not written: what a short list
// of lengths never touches memory beyond it.
void TestPrediction::lettersBeyondTheLengths()
{
    const auto tube = antenna::Conductor::tube(15);
    antenna::Antenna two{&antenna::jType(), {1470, 491.88}, tube};
    QCOMPARE(two['A'], 1470.0);
    QCOMPARE(two['B'], 491.88);
    QCOMPARE(two['C'], 0.0);
    QCOMPARE(two['Z'], 0.0);
    two.set('C', 5);
    two.set('Z', 5);
    two.set('B', 490);
    QCOMPARE(two.mm, (std::vector<double>{1470, 490}));
    antenna::Antenna none{&antenna::jType(), {}, tube};
    none.set('A', 1470);
    QCOMPARE(none['A'], 0.0);
    QVERIFY(none.mm.empty());
    const antenna::Antenna untyped{nullptr, {1470}, tube};
    QCOMPARE(untyped['A'], 0.0);
}

void TestPrediction::lengthRows_data()
{
    QTest::addColumn<antenna::Installation>("installation");
    QTest::addColumn<bool>("asBuilt"); // the lengths as cut are those built, not the formula's
    QTest::addColumn<QString>("heading");
    using G = antenna::GroundKind;
    QTest::newRow("the formula's, alone") << antenna::Installation{} << false << "按管径修正（括号内为公式值）：";
    QTest::newRow("as built, alone") << antenna::Installation{} << true << "按管径修正（括号内为实际制作尺寸）：";
    QTest::newRow("the formula's, where it stands") << standing(G::Average, {}, 5.0) << false
                                                    << "按管径和安装修正（括号内为公式值）：";
    QTest::newRow("as built, where it stands") << standing(G::Free, 30.0, {}) << true
                                               << "按管径和安装修正（括号内为实际制作尺寸）：";
}

// The lengths for the tube under a heading that says what they were
// corrected for and what the brackets hold, the values aligned.
void TestPrediction::lengthRows()
{
    QFETCH(antenna::Installation, installation);
    QFETCH(bool, asBuilt);
    QFETCH(QString, heading);
    auto p = handMade();
    p.installation = installation;
    p.asBuilt = asBuilt; // built as the formula has it: the brackets hold the same lengths either way
    QCOMPARE(words::lengthRows(p), (QStringList{heading, "A  1491.67 毫米（1481.96）", "B   495.12 毫米（491.88）",
                                                "C    47.50 毫米（48.35）", "D    46.25 毫米（46.25）",
                                                "E  2006.79 毫米（1993.84）"}));
}

void TestPrediction::problemTexts_data()
{
    QTest::addColumn<antenna::Problem>("problem");
    QTest::addColumn<QString>("said");
    QTest::addColumn<Problem::Input>("input"); // the builder's, the option of the command line to change
    using K = Problem::Kind;
    using I = Problem::Input;
    QTest::newRow("frequency") << Problem::of(K::BadFrequency) << "无法建模：频率必须是正数" << I::None;
    QTest::newRow("tube") << Problem::of(K::BadTube) << "管径必须是大于 0 的数（毫米）" << I::None;
    QTest::newRow("tube too thick") << Problem::tooThick(K::TubeTooThick, 30.8333)
                                    << "管子太粗：两振子的间隙将小于管子的半径，模型没有意义；此频率下管径最大 30.8 毫米" << I::None;
    // The lengths are the builder's own where they were built otherwise (--as-built).
    QTest::newRow("lengths") << Problem::of(K::BadLengths) << "无法建模：尺寸须满足 0 < C < B < A，且 D > 0" << I::Lengths;
    QTest::newRow("sides too close")
        << Problem::of(K::SidesTooClose)
        << "无法建模：在此频率下，两边的间距不到波长的 1/40000，相对天线长度太近，NEC-2 无法为它建模；请改用线距更宽的馈线，或更高的频率"
        << I::Line;
    QTest::newRow("out of range") << Problem::outOfRange(0.0125, 2.5e6) << "无法建模：模型只计算 0.0125 至 2500000 MHz 之间的频率" << I::None;
    QTest::newRow("failed") << Problem::failed(QStringLiteral("crashed")) << "nec2c 运行失败：crashed" << I::None;
    QTest::newRow("timed out") << Problem::timedOut(60) << "nec2c 运行超过 60 秒，已停止" << I::None;
    QTest::newRow("garbled") << Problem::garbled(12, QStringLiteral("no impedance")) << "无法读懂 nec2c 的输出：no impedance（第 12 行）"
                             << I::None;
    QTest::newRow("garbled, no output to point into") << Problem::garbled(0, QStringLiteral("no output file"))
                                                      << "无法读懂 nec2c 的输出：no output file" << I::None;
    QTest::newRow("cancelled") << Problem::of(K::Cancelled) << "已取消" << I::None;
    QTest::newRow("height") << Problem::tooHigh(K::BadHeight, 41.3793) << "高度必须大于 0 米、高于桅杆卡箍，此频率下最多 41.4 米（20 个波长）"
                            << I::Height;
    QTest::newRow("mast") << Problem::tooThick(K::BadMast, 40.625) << "桅杆外径必须大于 0 毫米，这里最多 40.6 毫米，否则会碰到电缆"
                          << I::Mast;
    QTest::newRow("coax") << Problem::tooThick(K::BadCoax, 103.38) << "电缆外径必须大于 0 毫米，此频率下最多 103.4 毫米" << I::Coax;
    QTest::newRow("choke") << Problem::of(K::BadChoke) << "扼流圈阻抗必须大于 0 欧" << I::Choke;
    QTest::newRow("choke without coax") << Problem::of(K::ChokeWithoutCoax) << "扼流圈装在电缆上：请同时给出电缆" << I::Choke;
    QTest::newRow("choke below ground") << Problem::tooHigh(K::ChokeBelowGround, 12.25)
                                        << "扼流圈必须在地面以上的电缆上：J 底部以下不到 12.25 米" << I::ChokeAt;
#ifdef Q_OS_WIN
    QTest::newRow("missing") << Problem::missing() << "找不到 nec2c.exe：它应在 tolvera.exe 旁边，请重新安装 Tolvera" << I::None;
#else
    QTest::newRow("missing") << Problem::missing() << "找不到 nec2c：请安装 nec2c 软件包（sudo apt-get install nec2c）" << I::None;
#endif
}

// Why a prediction could not be made, with the number it concerns, and
// the builder's input (the option of the command line) to change.
void TestPrediction::problemTexts()
{
    QFETCH(antenna::Problem, problem);
    QFETCH(QString, said);
    QFETCH(Problem::Input, input);
    QCOMPARE(words::problem(problem), said);
    QCOMPARE(problem.input(), input);
}

QTEST_GUILESS_MAIN(TestPrediction)
#include "test_prediction.moc"
