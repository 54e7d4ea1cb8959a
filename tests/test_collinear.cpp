// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "antenna/advice.h"
#include "antenna/collinear.h"
#include "antenna/installation.h"
#include "antenna/nec2c.h"
#include "antenna/prediction.h"
#include "antenna/trimlog.h"
#include "antenna/types.h"
#include "calc/calculation.h"
#include "words/antennas.h"
#include "words/words.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <list>

using antenna::Antenna;
using antenna::Problem;

namespace {

const antenna::AntennaType &collinear() { return antenna::collinearType(); }

// The collinear J of these lengths (B C L S W U D, mm) and tube.
Antenna built(std::vector<double> mm, double tube)
{
    return {&collinear(), std::move(mm), antenna::Conductor::tube(tube)};
}

// As the rule of thumb gives it for f.
Antenna ruled(double mhz, double tube)
{
    return antenna::startingAntenna(collinear(), mhz, antenna::Conductor::tube(tube));
}

constexpr double inch = 25.4;
constexpr double cebikTube = 0.375 * inch; // 3/8 in

// L. B. Cebik's collinear J for 146 MHz (NEC-4): short leg 23.6 in, lower
// radiator 35.4, phasing stub 18.5 by 2, upper radiator 41, of 3/8 in tube
// at 2 in; the tap, which his figures leave out, where NEC-2 matches it.
Antenna cebik()
{
    return built({23.6 * inch, 4.6 * inch, 35.4 * inch, 18.5 * inch, 2 * inch, 41 * inch, 2 * inch}, cebikTube);
}

template <typename T>
const T &orFail(const std::variant<T, Problem> &made)
{
    if (!std::holds_alternative<T>(made))
        qFatal("nec2c: %s", qPrintable(words::problem(std::get<Problem>(made))));
    return std::get<T>(made);
}

// The antenna alone as its type cuts it, `refinement` times as fine.
antenna::Structure alone(const Antenna &a, double mhz, int refinement = 1)
{
    return antenna::antennaStructure(a, a.type->segmentation(a, mhz, refinement));
}

// The lowest-SWR frequency of the model's sweep across the prediction's
// band around f.
double resonance(const Antenna &a, double mhz, int refinement = 1)
{
    return orFail(antenna::feedCurve(alone(a, mhz, refinement), antenna::bandAround(mhz), antenna::Nec2c()))
        .summary()
        .best.mhz;
}

// The same within 1 % of `near`, in steps of f / 1000: dearer models
// solved at fewer frequencies. A resonance farther away shows at an edge.
double resonanceNear(const Antenna &a, double mhz, double near, int refinement = 1)
{
    const antenna::FrequencyPlan plan{near * 0.99, mhz / 1000, 1 + int(std::lround(near * 0.02 / (mhz / 1000)))};
    return orFail(antenna::feedCurve(alone(a, mhz, refinement), plan, antenna::Nec2c())).summary().best.mhz;
}

const antenna::Prediction &predicted(const antenna::Job &job)
{
    static std::list<std::pair<antenna::Job, antenna::Prediction>> made; // where the references stay
    for (const auto &[asked, p] : made) {
        if (asked.calculated == job.calculated && asked.mhz == job.mhz && asked.asBuilt == job.asBuilt
            && asked.installation == job.installation)
            return p;
    }
    made.emplace_back(job, orFail(antenna::predict(job, antenna::Nec2c())));
    return made.back().second;
}

// The rule's antenna for f, of a tube, predicted in free space (made once).
const antenna::Prediction &predictedAlone(double mhz, double tube)
{
    return predicted({ruled(mhz, tube), mhz, std::nullopt, {}});
}

// 10 ft over average ground.
antenna::Installation overAverageGround()
{
    antenna::Installation i;
    i.ground = antenna::GroundKind::Average;
    i.height = 10 * 12 * inch / 1000;
    return i;
}

// The ends of the structure's wires that no other wire meets.
std::vector<antenna::Point> looseEnds(const antenna::Structure &s)
{
    std::vector<antenna::Point> loose;
    for (const auto &w : s.wires()) {
        for (const auto &end : {w.from, w.to}) {
            int meeting = 0;
            for (const auto &o : s.wires())
                meeting += (o.from == end) + (o.to == end);
            if (meeting == 1)
                loose.push_back(end);
        }
    }
    return loose;
}

// An analyser's sweep of an antenna resonating at `mhz`, 140 to 150 MHz.
rf::OnePort resonatingAt(double mhz)
{
    rf::OnePort port{50, {}};
    for (int i = 0; i <= 100; ++i) {
        const double f = 140 + i * 0.1;
        const std::complex<double> z(50, 300 * (f / mhz - mhz / f));
        port.points.push_back({f, (z - 50.0) / (z + 50.0)});
    }
    return port;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<Problem::Kind>)
Q_DECLARE_METATYPE(std::vector<double>)

class TestCollinear : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void aTypeOfItsOwn();
    void refusal_data();
    void refusal();
    void structure_data();
    void structure();
    void doublingTheSegmentsChangesLittle_data();
    void doublingTheSegmentsChangesLittle();
    void correctedLengthsResonateAtF_data();
    void correctedLengthsResonateAtF();
    void trimFigureCutsToF();
    void cebikGainOverAJ();
    void trimLogKeepsItsLetters();
    void whereItStands();
};

// Found by its name; its letters in their order, each said in words; the
// rule of thumb is Cebik's antenna scaled to f.
void TestCollinear::aTypeOfItsOwn()
{
    QCOMPARE(antenna::antennaType(u"collinear"), &collinear());
    QCOMPARE(QByteArray(collinear().letters().toByteArray()), QByteArray("BCLSWUD"));
    for (const char letter : QByteArray("BCLSWUDE"))
        QVERIFY2(words::measures(collinear(), letter) != QString(QLatin1Char(letter)),
                 qPrintable(QString(QLatin1Char(letter))));
    QVERIFY(words::antennaName(collinear()) != words::antennaName(antenna::jType()));
    // At 146 MHz, Cebik's lengths; at twice that, half of them.
    const auto at146 = ruled(146, 15), at292 = ruled(292, 15);
    const auto cebikLengths = cebik().mm;
    for (std::size_t i = 0; i < cebikLengths.size(); ++i) {
        QVERIFY(std::abs(at146.mm[i] - cebikLengths[i]) < 1e-9);
        QVERIFY(std::abs(at292.mm[i] - cebikLengths[i] / 2) < 1e-9);
    }
    QVERIFY(collinear().shapely(at146.mm));
    // The tube it takes along its centre lines: 2B + L + D + 2S + W + U.
    const auto total = collinear().total(cebik());
    QVERIFY(total && total->letter == 'E');
    QCOMPARE(total->mm, (2 * 23.6 + 35.4 + 2 + 2 * 18.5 + 2 + 41) * inch);
    QVERIFY(collinear().takes(antenna::Conductor::Kind::Tube));
    QVERIFY(!collinear().takes(antenna::Conductor::Kind::Line));
}

void TestCollinear::refusal_data()
{
    QTest::addColumn<std::vector<double>>("mm");
    QTest::addColumn<double>("tube");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<std::optional<Problem::Kind>>("problem");
    QTest::addColumn<bool>("shapely"); // lengths a collinear J may have at some frequency
    using K = Problem::Kind;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto rule = ruled(145, 15).mm; // B 603.6 C 117.7 L 905.4 S 473.1 W 51.2 U 1048.6 D 51.2
    auto with = [&](std::size_t at, double value) {
        auto mm = rule;
        mm[at] = value;
        return mm;
    };
    QTest::newRow("the rule's lengths, 15 mm") << rule << 15.0 << 145.0 << std::optional<K>() << true;
    QTest::newRow("two thirds of W and D, just") << rule << rule[4] * 2 / 3 << 145.0 << std::optional<K>() << true;
    QTest::newRow("70 cm, 8 mm") << ruled(435, 8).mm << 8.0 << 435.0 << std::optional<K>() << true;
    QTest::newRow("tap at the short leg's top") << with(1, rule[0]) << 15.0 << 145.0
                     << std::optional(K::BadLengths) << false;
    QTest::newRow("tap above the short leg") << with(1, 700) << 15.0 << 145.0 << std::optional(K::BadLengths) << false;
    QTest::newRow("negative short leg") << with(0, -603.6) << 15.0 << 145.0 << std::optional(K::BadLengths) << false;
    QTest::newRow("negative lower radiator") << with(2, -905.4) << 15.0 << 145.0
                     << std::optional(K::BadLengths) << false;
    QTest::newRow("stub of no length") << with(3, 0) << 15.0 << 145.0 << std::optional(K::BadLengths) << false;
    QTest::newRow("stub of no width") << with(4, 0) << 15.0 << 145.0 << std::optional(K::BadLengths) << false;
    QTest::newRow("upper radiator not a number") << with(5, nan) << 15.0 << 145.0
                     << std::optional(K::BadLengths) << false;
    QTest::newRow("negative spacing") << with(6, -51.1) << 15.0 << 145.0 << std::optional(K::BadLengths) << false;
    // 5 wavelengths at 145 MHz are 10337.7 mm, B + L + W 1560.1 of them.
    QTest::newRow("five wavelengths tall, just") << with(5, 8777) << 15.0 << 145.0 << std::optional<K>() << true;
    QTest::newRow("over five wavelengths tall") << with(5, 8778) << 15.0 << 145.0 << std::optional(K::BadLengths)
                                                << true;
    QTest::newRow("many wavelengths tall") << with(5, 1e6) << 15.0 << 145.0 << std::optional(K::BadLengths) << true;
    QTest::newRow("a stub longer than a wavelength") << with(3, 2100) << 15.0 << 145.0
                     << std::optional(K::BadLengths) << true;
    QTest::newRow("too thick for the stub's width") << with(4, 20) << 15.0 << 145.0
                     << std::optional(K::TubeTooThick) << true;
    QTest::newRow("too thick for the spacing") << with(6, 20) << 15.0 << 145.0
                     << std::optional(K::TubeTooThick) << true;
    QTest::newRow("tube of 0") << rule << 0.0 << 145.0 << std::optional(K::BadTube) << true;
    QTest::newRow("negative frequency") << rule << 15.0 << -145.0 << std::optional(K::BadFrequency) << true;
    QTest::newRow("too high to model") << ruled(1e6, 1e-3).mm << 1e-3 << 1e6 << std::optional(K::OutOfRange) << true;
}

// What cannot be built or modelled is refused, and said; lengths no
// collinear J has at any frequency are not shapely either.
void TestCollinear::refusal()
{
    QFETCH(std::vector<double>, mm);
    QFETCH(double, tube);
    QFETCH(double, mhz);
    QFETCH(std::optional<Problem::Kind>, problem);
    QFETCH(bool, shapely);
    const auto refused = collinear().refusal(built(mm, tube), mhz);
    QCOMPARE(refused ? std::optional(refused->kind) : std::nullopt, problem);
    QCOMPARE(collinear().shapely(mm), shapely);
    if (problem == Problem::Kind::TubeTooThick) // the largest the narrower of W and D takes
        QCOMPARE(refused->thickestMm, 20.0 * 2 / 3);
    if (refused)
        QVERIFY(!words::problem(*refused).isEmpty());
}

void TestCollinear::structure_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("tube");
    QTest::addColumn<double>("width"); // the stub's, if not the rule's
    QTest::newRow("145 MHz, 15 mm") << 145.0 << 15.0 << 0.0;
    QTest::newRow("145 MHz, 3 mm") << 145.0 << 3.0 << 0.0;
    QTest::newRow("145 MHz, 8 mm, a stub 30 mm wide") << 145.0 << 8.0 << 30.0;
    QTest::newRow("435 MHz, 8 mm: fewer across the short") << 435.0 << 8.0 << 0.0;
    QTest::newRow("7 MHz, 30 mm") << 7.0 << 30.0 << 0.0;
}

// The wires as drawn: the match, the radiators on one line with the stub
// between them, its tubes W apart and cut alike, and no other way from
// one radiator to the other; segments within NEC-2's limits; fed in the
// middle segment of the feed wire; cut at the bottom's middle for a mast.
void TestCollinear::structure()
{
    QFETCH(double, mhz);
    QFETCH(double, tube);
    QFETCH(double, width);
    auto a = ruled(mhz, tube);
    if (width > 0)
        a.set('W', width);
    const auto c = antenna::Collinear::of(a);
    const auto cut = antenna::collinearSegmentation(c, mhz);
    antenna::Structure s;
    const auto w = antenna::addCollinear(s, c, cut);
    s.feedAt(w.j.source(s));
    QVERIFY(s.isValid());
    // No segment over a hundredth of a wavelength in the match, a fiftieth
    // on the radiators above it and the stub's tubes, unless as many as
    // fit no shorter than the tube (odd on the feed wire); none shorter.
    const double wavelength = antenna::speedOfLight / mhz;
    for (const auto &wire : s.wires()) {
        QCOMPARE(wire.radius, tube / 2000);
        const bool free = wire.tag == w.j.longTop || wire.tag == w.stubLower || wire.tag == w.stubUpper
                          || wire.tag == w.upper;
        const double segment = wire.length() / wire.segments;
        int fit = int(wire.length() / (2 * wire.radius) * (1 + 1e-9));
        if (wire.tag == w.j.feed && fit % 2 == 0)
            --fit;
        QVERIFY2(segment <= wavelength / (free ? 50 : 100) * 1.0001 || wire.segments == fit,
                 qPrintable(QStringLiteral("wire %1: %2 wavelengths").arg(wire.tag).arg(segment / wavelength)));
        QVERIFY(segment >= 2 * wire.radius * 0.9999);
    }
    // Loose only at the short leg's top and the upper radiator's top.
    const auto loose = looseEnds(s);
    QCOMPARE(loose.size(), std::size_t(2));
    QVERIFY(std::find(loose.begin(), loose.end(), antenna::Point{0, 0, c.b / 1000}) != loose.end());
    const auto &upper = s.wire(w.upper);
    QVERIFY(std::find(loose.begin(), loose.end(), upper.to) != loose.end());
    QVERIFY(std::abs(upper.to.z - c.height() / 1000) < 1e-12);
    QCOMPARE(upper.to.x, c.d / 1000);
    // The stub: two tubes S long, W apart, alike, out from the radiator's
    // line on the side away from the short leg; the short at their far end.
    const auto &lower = s.wire(w.stubLower), &upperTube = s.wire(w.stubUpper), &shorted = s.wire(w.stubShort);
    const auto &radiator = s.wire(w.j.longTop);
    QCOMPARE(lower.from, radiator.to);
    QCOMPARE(upperTube.to, upper.from);
    QVERIFY(std::abs((upperTube.from.z - lower.to.z) - c.w / 1000) < 1e-12);
    QVERIFY(std::abs(lower.length() - c.s / 1000) < 1e-12 && std::abs(upperTube.length() - c.s / 1000) < 1e-12);
    QCOMPARE(lower.from.z, lower.to.z);
    QCOMPARE(upperTube.from.z, upperTube.to.z);
    QVERIFY(lower.to.x > lower.from.x && lower.from.x == c.d / 1000);
    QCOMPARE(lower.segments, upperTube.segments);
    QCOMPARE(shorted.from, lower.to);
    QCOMPARE(shorted.to, upperTube.from);
    QVERIFY(shorted.segments >= std::min(3, int(c.w / tube)));
    // Nothing joins the radiators but the stub.
    for (const auto &wire : s.wires()) {
        const bool joins = (wire.from == radiator.to && wire.to == upper.from)
                           || (wire.to == radiator.to && wire.from == upper.from);
        QVERIFY(!joins);
    }
    // The match as the J's: the legs cut alike beside each other, the feed
    // wire odd, fed in its middle, at C, D long.
    QCOMPARE(s.wire(w.j.shortAboveFeed).segments, s.wire(w.j.longBesideShort).segments);
    QCOMPARE(s.wire(w.j.shortBelowFeed).segments, s.wire(w.j.longBelowFeed).segments);
    const auto &feed = s.wire(w.j.feed);
    QCOMPARE(feed.segments % 2, 1);
    int across = std::min(3, int(c.d / tube)); // as many as fit no shorter than the tube, odd
    across -= across % 2 == 0;
    QVERIFY(feed.segments >= across);
    QCOMPARE(s.feed(), (antenna::SegmentRef{w.j.feed, feed.segments / 2 + 1}));
    QCOMPARE(feed.from.z, c.c / 1000);
    QVERIFY(std::abs(feed.length() - c.d / 1000) < 1e-12);
    // Refined: every count doubled, the feed keeping a middle segment.
    const auto twice = antenna::collinearSegmentation(c, mhz, 2);
    QCOMPARE(twice.j.feed, 2 * cut.j.feed - 1);
    QCOMPARE(twice.stub, 2 * cut.stub);
    QCOMPARE(twice.stubShort, 2 * cut.stubShort);
    QCOMPARE(twice.upper, 2 * cut.upper);
    QCOMPARE(twice.j.longTop, 2 * cut.j.longTop);
    // For a mast: the bottom cut at its middle, where the clamp meets it;
    // the coax leaves the short leg at the feed, away from the radiator.
    antenna::Structure withMast;
    const auto m = collinear().build(withMast, a, collinear().segmentation(a, mhz), 2, true);
    QCOMPARE(m.clamp, (antenna::Point{c.d / 2000, 0, 2}));
    QCOMPARE(looseEnds(withMast).size(), std::size_t(2));
    int atClamp = 0;
    for (const auto &wire : withMast.wires())
        atClamp += (wire.from == m.clamp) + (wire.to == m.clamp);
    QCOMPARE(atClamp, 2);
    QCOMPARE(m.coaxFrom, (antenna::Point{0, 0, 2 + c.c / 1000}));
    QCOMPARE(m.coaxDirection, -1.0);
    QCOMPARE(m.thickness, tube);
    QCOMPARE(withMast.feed(), m.feed);
}

void TestCollinear::doublingTheSegmentsChangesLittle_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("tube");
    QTest::newRow("145 MHz, 15 mm") << 145.0 << 15.0;
    QTest::newRow("145 MHz, 8 mm") << 145.0 << 8.0;
    QTest::newRow("435 MHz, 8 mm: fewer across the short") << 435.0 << 8.0;
    QTest::newRow("50 MHz, 20 mm") << 50.0 << 20.0;
}

// The segmentation is fine enough: twice as many segments move the
// lowest-SWR frequency by under 0.5 %.
void TestCollinear::doublingTheSegmentsChangesLittle()
{
    QFETCH(double, mhz);
    QFETCH(double, tube);
    const auto a = ruled(mhz, tube);
    const double once = resonance(a, mhz);
    const double twice = resonanceNear(a, mhz, once, 2);
    qInfo("lowest SWR at %.3f MHz, %.3f MHz with twice the segments (%.3f %%)", once, twice,
          100 * (twice - once) / once);
    QVERIFY2(std::abs(twice - once) / once < 0.005, qPrintable(QStringLiteral("%1 %2").arg(once).arg(twice)));
}

void TestCollinear::correctedLengthsResonateAtF_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("tube");
    QTest::newRow("145 MHz, 15 mm") << 145.0 << 15.0;
    QTest::newRow("145 MHz, 8 mm") << 145.0 << 8.0;
}

// The radiators and the stub scaled together, then the tap moved: the
// corrected antenna, simulated again, resonates at f and is matched there;
// the short leg, the widths and the spacing are kept; the trim figure is
// given for U, with L and S in proportion.
void TestCollinear::correctedLengthsResonateAtF()
{
    QFETCH(double, mhz);
    QFETCH(double, tube);
    const auto &p = predictedAlone(mhz, tube);
    const auto &a = p.asCut, &c = p.corrected;
    const double scale = c['U'] / a['U'];
    for (const char letter : {'L', 'S'})
        QVERIFY(std::abs(c[letter] / a[letter] - scale) < 1e-12);
    for (const char letter : {'B', 'W', 'D'})
        QCOMPARE(c[letter], a[letter]);
    QVERIFY(c['C'] != a['C'] && c['C'] < 0.8 * c['B'] + 1e-9);
    const double at = resonanceNear(c, mhz, mhz);
    qInfo("scale %.4f, C %.1f mm (the rule's %.1f), SWR at f %.3f (the rule's %.3f), lowest at %.3f MHz; "
          "%.3f MHz for 10 mm off U; gain %.2f dBi",
          scale, c['C'], a['C'], p.correctedSwrAtF(), p.swrAtF(), at, p.mhzPer10mm, p.strongest().dbi);
    QVERIFY2(std::abs(at - mhz) < mhz * 0.003, qPrintable(QString::number(at)));
    QVERIFY(p.correctedSwrAtF() < 1.3);
    QVERIFY(p.correctedSwrAtF() < p.swrAtF());
    const auto trim = p.trimFigure();
    QCOMPARE(trim.letter, 'U');
    QCOMPARE(trim.share.size(), std::size_t(3));
    QVERIFY(std::abs(trim.share[1].second - c['L'] / c['U']) < 1e-12 && trim.share[1].first == 'L');
}

// The trim figure, in the type's own dimensions: an antenna built 1 %
// long resonates low; the cut the figure advises brings it back to f.
void TestCollinear::trimFigureCutsToF()
{
    const double mhz = 145;
    const auto &p = predictedAlone(mhz, 15);
    QVERIFY2(p.mhzPer10mm > 0.2 && p.mhzPer10mm < 2, qPrintable(QString::number(p.mhzPer10mm)));
    const auto longer = antenna::scaled(p.corrected, 1.01, std::nullopt);
    const double low = resonanceNear(longer, mhz, mhz * 0.99);
    QVERIFY(low < mhz - 0.5 && low > mhz * 0.982);
    const auto cut = antenna::cutFor(low, mhz, p.trimFigure());
    auto trimmed = longer;
    for (const auto &[letter, mm] : cut.mm) {
        QVERIFY(mm > 0);
        trimmed.set(letter, longer[letter] - mm);
    }
    const double after = resonanceNear(trimmed, mhz, mhz);
    qInfo("built 1 %% long: %.3f MHz; cut %.1f mm off U, %.1f off L, %.1f off S: %.3f MHz", low, cut['U'], cut['L'],
          cut['S'], after);
    QVERIFY2(std::abs(after - mhz) < mhz * 0.002, qPrintable(QString::number(after)));
}

// Cebik (NEC-4): the collinear J some 2.3 dB over a single J, both of 3/8 in
// tube, their bottoms 10 ft over average ground. NEC-2 differs a little:
// what it gives is checked, the J the window's for 146 MHz.
void TestCollinear::cebikGainOverAJ()
{
    const double mhz = 146;
    const auto ground = overAverageGround();
    const auto &col = predicted({cebik(), mhz, std::nullopt, ground});
    const auto j = calc::lengthsAt(mhz);
    QVERIFY(j);
    const auto &single = predicted({antenna::JPole::of(*j, cebikTube).antenna(), mhz, std::nullopt, ground});
    const auto c = col.figures(), s = single.figures();
    qInfo("over average ground at 10 ft: the collinear J %.2f dBi at %g°, the J %.2f dBi at %g°: %.2f dB more; "
          "its lowest SWR %.2f at %.3f MHz",
          c.strongestDbi, c.takeoffDeg, s.strongestDbi, s.takeoffDeg, c.strongestDbi - s.strongestDbi,
          col.summary().best.swr, col.summary().best.mhz);
    // NEC-2 gives 2.6 dB where NEC-4 gave Cebik 2.3.
    QVERIFY2(std::abs(c.strongestDbi - s.strongestDbi - 2.6) < 0.3,
             qPrintable(QString::number(c.strongestDbi - s.strongestDbi)));
    QVERIFY(c.takeoffDeg <= s.takeoffDeg);
    // His antenna is near resonance at 146 MHz in NEC-2 too.
    QVERIFY2(std::abs(col.summary().best.mhz - mhz) < mhz * 0.005, qPrintable(QString::number(col.summary().best.mhz)));
}

// A collinear J's trim log, saved and opened again: its cuts by their
// letters in the order they were advised, U first, so that the builder's
// own trim figure is still for U, as the model's is.
void TestCollinear::trimLogKeepsItsLetters()
{
    antenna::TrimLog log;
    log.antenna = QStringLiteral("collinear");
    const double resonances[] = {143, 144, 145};
    for (int i = 0; i < 3; ++i) {
        const double off = i ? 10 : 0;
        auto sweep = rf::measurement(QStringLiteral("%1").arg(i + 1), {rf::Origin::Kind::File, {}, {}, {}},
                                     resonatingAt(resonances[i]));
        log.kept.push_back({QDateTime(QDate(2026, 5, 1), QTime(10, i), Qt::UTC),
                            {{{'U', off}, {'L', off * 0.86}, {'S', off * 0.45}}},
                            {},
                            std::move(sweep)});
    }
    const auto before = log.measuredTrim();
    QVERIFY(before && before->letter == 'U');
    QTemporaryDir dir;
    QVERIFY(!antenna::saveTrimLog(log, dir.path()));
    const auto opened = antenna::openTrimLog(dir.path());
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &again = std::get<antenna::TrimLog>(opened);
    QCOMPARE(again.antenna, QStringLiteral("collinear"));
    QCOMPARE(again.kept.size(), log.kept.size());
    for (std::size_t i = 0; i < log.kept.size(); ++i)
        QCOMPARE(again.kept[i].cut, log.kept[i].cut);
    const auto after = again.measuredTrim();
    QVERIFY(after);
    QCOMPARE(after->letter, 'U');
    QVERIFY(std::abs(after->mhzPer10mm - before->mhzPer10mm) < 1e-9);
}

// On a mast with coax and a choke over a ground: the mast clamped to the
// middle of the bottom, the coax leaving the short leg at the feed and
// hanging on the side away from the radiator, clear of the tube, down to
// the ground; the ground plane's hub at the feed.
void TestCollinear::whereItStands()
{
    const double mhz = 145;
    const auto a = ruled(mhz, 15);
    const auto c = antenna::Collinear::of(a);
    antenna::Installation inst = overAverageGround();
    inst.height = 10;
    inst.mast = 40;
    inst.coax = 5;
    inst.choke = 1000;
    QVERIFY(!antenna::refusal(inst, a, mhz));
    const auto built = antenna::installedStructure(a, collinear().segmentation(a, mhz), inst, mhz);
    const auto &s = built.structure;
    QVERIFY(s.isValid());
    const auto &clamp = s.wire(built.wires.clamp);
    QCOMPARE(clamp.from, (antenna::Point{c.d / 2000, 0, 10}));
    QVERIFY(clamp.to.z < 10 && clamp.to.x == clamp.from.x);
    const auto &step = s.wire(built.wires.coaxStep);
    QCOMPARE(step.from, (antenna::Point{0, 0, 10 + c.c / 1000}));
    QVERIFY(std::abs(step.to.x + (5 + 15) / 1000.0) < 1e-12);
    const auto &beside = s.wire(built.wires.coaxBeside.back());
    QCOMPARE(beside.to.z, 10.0);
    QCOMPARE(s.wire(built.wires.coaxBelow.back()).to.z, 0.0);
    QVERIFY(built.wires.choke);
    // The feed is the antenna's, in the middle of its feed wire.
    QCOMPARE(s.feed(), built.wires.antenna.feed);
    QCOMPARE(antenna::mountingOf(a, mhz, 10).coaxFrom.z, 10 + c.c / 1000);
    // A mast too thick to leave the coax room is refused with the largest.
    inst.mast = 45;
    const auto refused = antenna::refusal(inst, a, mhz);
    QVERIFY(refused && refused->kind == Problem::Kind::BadMast);
    QVERIFY(refused->thickestMm < 45 && refused->thickestMm > 30);
}

QTEST_GUILESS_MAIN(TestCollinear)
#include "test_collinear.moc"
