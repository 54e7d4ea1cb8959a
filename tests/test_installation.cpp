// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The J where it stands: its structure over each ground, with mast, coax
// and choke (typed or measured, and its card in the deck), the
// installations refused, the ground plane beside it, and the search
// allowing for it, on a stand-in solver.

#include "antenna_helpers.h"

#include "antenna/deck.h"
#include "antenna/installation.h"
#include "antenna/prediction.h"
#include "words/words.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

using antenna::JPole;
using antenna::Problem;

Q_DECLARE_METATYPE(std::optional<Problem::Kind>)
Q_DECLARE_METATYPE(antenna::Installation)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<std::vector<double>>)
Q_DECLARE_METATYPE(antenna::Choke)

namespace {

// What a choke of impedance z in series through a 50-ohm fixture passes.
std::complex<double> s21Of(std::complex<double> z) { return 2 * 50.0 / (2 * 50.0 + z); }

// A choke measured so, at these frequencies, of these impedances there.
antenna::Choke measuredChoke(const std::vector<std::pair<double, std::complex<double>>> &points)
{
    rf::SeriesThrough through;
    for (const auto &[mhz, z] : points)
        through.s21.push_back({mhz, s21Of(z)});
    return antenna::MeasuredChoke{QStringLiteral("choke.s2p"), through};
}

// Currents that tell the wires apart: 2 A on the J (the feed current),
// 1.5 A on the coax beside the J, and below the J's bottom, less the
// deeper, some 0.8 A on the mast and its clamp, 0.9 A on the coax down to
// 2 m below the J and 0.6 A under that, half as much on a coax with a choke.
std::complex<double> telling(const antenna::Structure &s, const antenna::Wire &, const antenna::Point &centre)
{
    const double bottom = s.wire(1).from.z; // the J's bend
    const double depth = bottom - centre.z;
    if (centre.x < -1e-9) // the coax hangs on the short element's side
        return (depth <= 0 ? 1.5 : (depth < 2 ? 0.9 : 0.6) - 0.01 * depth) / (s.loads().empty() ? 1 : 2);
    if (depth > 1e-9) // the clamp and the mast, under the bend's middle
        return 0.8 - 0.05 * depth;
    return 2.0;
}

// The current on these wires as `telling` gives it, from the top down, as
// a fraction of the feed current, in metres below the J's bottom.
std::vector<std::pair<double, double>> tellingOn(const antenna::InstalledStructure &built, const std::vector<int> &tags)
{
    std::vector<std::pair<double, double>> points;
    for (const int tag : tags) {
        const auto &w = built.structure.wire(tag);
        for (int segment = 1; segment <= w.segments; ++segment) {
            const auto centre = w.segmentCentre(segment);
            points.emplace_back(built.bottom - centre.z, std::abs(telling(built.structure, w, centre)) / 2);
        }
    }
    return points;
}

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void groundConstants();
    void installedStructure_data();
    void installedStructure();
    void installationRefusal_data();
    void installationRefusal();
    void chokeInTheDeck_data();
    void chokeInTheDeck();
    void groundPlane();
    void searchAllowsForTheInstallation_data();
    void searchAllowsForTheInstallation();
    void currentsOnMastAndCoax_data();
    void currentsOnMastAndCoax();
};

// The grounds a builder chooses, with the constants every NEC user knows.
void TestInstallation::groundConstants()
{
    using G = antenna::GroundKind;
    const std::tuple<G, double, double> grounds[] = {
        {G::Average, 13, 0.005}, {G::Poor, 5, 0.001}, {G::Good, 20, 0.0303}, {G::Sea, 80, 5}};
    for (const auto &[kind, permittivity, conductivity] : grounds) {
        QCOMPARE(antenna::constantsOf(kind).permittivity, permittivity);
        QCOMPARE(antenna::constantsOf(kind).conductivity, conductivity);
    }
}

void TestInstallation::installedStructure_data()
{
    QTest::addColumn<antenna::Installation>("installation");
    QTest::addColumn<antenna::Ground::Method>("method");
    using G = antenna::GroundKind;
    using M = antenna::Ground::Method;
    QTest::newRow("coax in free space") << standing(G::Free, {}, 5.0) << M::ReflectionCoefficient;
    QTest::newRow("mast over average ground") << standing(G::Average, 30.0, {}) << M::SommerfeldNorton;
    QTest::newRow("mast, coax and choke 2 m down over sea water")
        << standing(G::Sea, 30.0, 10.3, 1000.0, 2) << M::SommerfeldNorton;
    QTest::newRow("the J alone 10 m over poor ground") << standing(G::Poor, {}, {}) << M::ReflectionCoefficient;
    QTest::newRow("coax 2 m over perfect ground") << standing(G::Perfect, {}, 5.0, 300.0, 0, 2) << M::ReflectionCoefficient;
    // 0.3 m is 0.145 wavelength at 145 MHz: near enough for Sommerfeld-Norton; 0.5 m is not.
    QTest::newRow("the J alone 0.3 m over average ground") << standing(G::Average, {}, {}, {}, 0, 0.3) << M::SommerfeldNorton;
    QTest::newRow("the J alone 0.5 m over good ground") << standing(G::Good, {}, {}, {}, 0, 0.5) << M::ReflectionCoefficient;
}

// The J where it stands: the coax steps out from the short element at the
// feed by a coax and a tube and hangs down, the mast hangs from the bend's
// middle by a clamp, both cut alike below the J, finer near their ends,
// down to the ground and connected to it; the choke just below its place.
void TestInstallation::installedStructure()
{
    QFETCH(antenna::Installation, installation);
    QFETCH(antenna::Ground::Method, method);
    const JPole j = j145(15);
    const auto a = j.antenna();
    const auto built = antenna::installedStructure(a, a.type->segmentation(a, 145), installation, 145);
    const auto &s = built.structure;
    const auto &w = built.wires;
    QVERIFY(s.isValid());
    const double h = installation.height, lambda = antenna::speedOfLight / 145;
    QCOMPARE(s.wire(1).from, (antenna::Point{0, 0, h})); // the J's bend, its first wire
    // Fed in the middle of the feed wire across the gap at C.
    QCOMPARE(s.feed(), w.antenna.feed);
    const auto &feed = s.wire(s.feed().tag);
    QCOMPARE(feed.from, (antenna::Point{0, 0, h + j.c / 1000}));
    QCOMPARE(feed.to, (antenna::Point{j.d / 1000, 0, h + j.c / 1000}));
    QCOMPARE(s.feed().segment, feed.segments / 2 + 1);
    const bool free = installation.ground == antenna::GroundKind::Free;
    QCOMPARE(s.ground().kind == antenna::Ground::Kind::FreeSpace, free);
    if (s.ground().kind == antenna::Ground::Kind::Finite) {
        QCOMPARE(s.ground().method, method);
        QCOMPARE(s.ground().permittivity, antenna::constantsOf(installation.ground).permittivity);
        QCOMPARE(s.ground().conductivity, antenna::constantsOf(installation.ground).conductivity);
    }
    std::vector<int> grounded;
    if (installation.coax) {
        const auto &step = s.wire(w.coaxStep);
        const double out = (*installation.coax + j.tube) / 1000;
        QCOMPARE(step.from, (antenna::Point{0, 0, h + j.c / 1000}));
        QCOMPARE(step.to, (antenna::Point{-out, 0, h + j.c / 1000}));
        QVERIFY(step.length() / step.segments >= j.tube / 1000); // no segment centre inside the tube
        QCOMPARE(w.coaxBeside.size(), 1u);
        QCOMPARE(s.wire(w.coaxBeside.front()).to.z, h);
        QCOMPARE(s.wire(w.coaxBelow.front()).from, (antenna::Point{-out, 0, h}));
        QCOMPARE(s.wire(w.coaxBelow.back()).to, (antenna::Point{-out, 0, 0}));
        for (const int tag : w.coaxBelow)
            QCOMPARE(s.wire(tag).radius, *installation.coax / 2000);
        grounded.push_back(w.coaxBelow.back());
    }
    if (installation.mast) {
        const auto &clamp = s.wire(w.clamp);
        QCOMPARE(clamp.from, (antenna::Point{j.d / 2000, 0, h}));
        QCOMPARE(clamp.length(), std::max(*installation.mast, j.tube) / 1000);
        QCOMPARE(s.wire(w.mast.back()).to, (antenna::Point{j.d / 2000, 0, 0}));
        // The bend cut at its middle, where the clamp meets it.
        int bendWires = 0, bendSegments = 0;
        for (const auto &wire : s.wires()) {
            if (wire.from.z == h && wire.to.z == h) {
                ++bendWires;
                bendSegments += wire.segments;
                QVERIFY(wire.from == clamp.from || wire.to == clamp.from);
            }
        }
        QCOMPARE(bendWires, 2);
        QCOMPARE(bendSegments, 2);
        grounded.push_back(w.mast.back());
    }
    if (installation.mast && installation.coax) { // side by side, their segments face each other
        QCOMPARE(w.mast.size() + 1, w.coaxBelow.size());
        for (std::size_t i = 0; i < w.mast.size(); ++i) {
            QCOMPARE(s.wire(w.mast[i]).from.z, s.wire(w.coaxBelow[i + 1]).from.z);
            QCOMPARE(s.wire(w.mast[i]).segments, s.wire(w.coaxBelow[i + 1]).segments);
        }
    }
    // Below the J no segment longer than a tenth of a wavelength, and a
    // sixtieth within a quarter wavelength of either end.
    for (const auto &wire : s.wires()) {
        if (wire.from.z > h || wire.to.z > h || wire.tag == w.clamp)
            continue;
        const double segment = wire.length() / wire.segments;
        const bool nearEnd = std::min(wire.from.z, wire.to.z) >= h - 0.04 - lambda / 4 - 1e-9
                             || std::max(wire.from.z, wire.to.z) <= lambda / 4 + 1e-9;
        QVERIFY2(segment <= lambda / (nearEnd ? 60 : 10) * 1.0001, qPrintable(QString::number(wire.tag)));
    }
    std::sort(grounded.begin(), grounded.end());
    QCOMPARE(s.groundedWires(), free ? std::vector<int>{} : grounded);
    QCOMPARE(s.loads().size(), installation.choke ? 1u : 0u);
    if (installation.choke) {
        const auto &load = s.loads().front();
        QCOMPARE(load.ohms, *installation.choke);
        QCOMPARE(s.wire(load.at.tag).from.z, h - installation.chokeAt);
        QCOMPARE(load.at.segment, 1);
    }
}

void TestInstallation::installationRefusal_data()
{
    QTest::addColumn<antenna::Installation>("installation");
    QTest::addColumn<std::optional<Problem::Kind>>("problem");
    QTest::addColumn<QString>("limit"); // in what it says
    QTest::addColumn<std::optional<std::vector<double>>>("asBuilt"); // none: as calculated
    using G = antenna::GroundKind;
    using K = Problem::Kind;
    const std::optional<std::vector<double>> calculated;
    QTest::newRow("the default") << antenna::Installation{} << std::optional<K>() << "" << calculated;
    QTest::newRow("no height")
        << standing(G::Average, {}, {}, {}, 0, 0) << std::optional(K::BadHeight) << "41.4" << calculated;
    QTest::newRow("20 wavelengths up")
        << standing(G::Average, {}, {}, {}, 0, 41.3) << std::optional<K>() << "" << calculated;
    QTest::newRow("higher")
        << standing(G::Average, {}, {}, {}, 0, 41.5) << std::optional(K::BadHeight) << "41.4" << calculated;
    QTest::newRow("a mast of nothing") << standing(G::Free, 0.0, {}) << std::optional(K::BadMast) << "" << calculated;
    QTest::newRow("a mast that touches the coax")
        << standing(G::Free, 41.0, 5.0) << std::optional(K::BadMast) << "40.6" << calculated;
    QTest::newRow("a mast just clear of it") << standing(G::Free, 40.6, 5.0) << std::optional<K>() << "" << calculated;
    QTest::newRow("a coax of nothing") << standing(G::Free, {}, -5.0) << std::optional(K::BadCoax) << "" << calculated;
    QTest::newRow("a coax thicker than a twentieth wave")
        << standing(G::Free, {}, 104.0) << std::optional(K::BadCoax) << "103.4" << calculated;
    QTest::newRow("a choke without coax")
        << standing(G::Free, {}, {}, 1000.0) << std::optional(K::ChokeWithoutCoax) << "" << calculated;
    QTest::newRow("a choke of nothing") << standing(G::Free, {}, 5.0, 0.0) << std::optional(K::BadChoke) << "" << calculated;
    QTest::newRow("a choke in the ground")
        << standing(G::Average, {}, 5.0, 1000.0, 10) << std::optional(K::ChokeBelowGround) << "10" << calculated;
    QTest::newRow("a choke above the J")
        << standing(G::Average, {}, 5.0, 1000.0, -1) << std::optional(K::ChokeBelowGround) << "10" << calculated;
    // A measured choke at 145 MHz: inside its file's range, and passive there.
    auto choked = [](antenna::Choke c) { auto i = standing(G::Free, {}, 5.0); i.choke = c; return i; };
    QTest::newRow("a measured choke around f") << choked(measuredChoke({{140, {700, 1100}}, {150, {900, 1300}}}))
                                               << std::optional<K>() << "" << calculated;
    QTest::newRow("a measured choke of one point, at f")
        << choked(measuredChoke({{145, {800, 1200}}})) << std::optional<K>() << "" << calculated;
    QTest::newRow("a measured choke below f") << choked(measuredChoke({{130, {700, 1100}}, {140, {900, 1300}}}))
                                              << std::optional(K::ChokeOutsideFile) << "130 至 140 MHz" << calculated;
    QTest::newRow("a measured choke above f") << choked(measuredChoke({{145.5, {700, 1100}}, {150, {900, 1300}}}))
                                              << std::optional(K::ChokeOutsideFile) << "choke.s2p 只覆盖 145.5 至 150 MHz"
                                              << calculated;
    QTest::newRow("a measured choke of a resistance below 0 at f")
        << choked(measuredChoke({{140, {-20, 500}}, {150, {-20, 500}}})) << std::optional(K::ChokeNotPassive) << "choke.s2p"
        << calculated;
    QTest::newRow("a measured choke of no points") << choked(antenna::MeasuredChoke{QStringLiteral("choke.s2p"), {}})
                                                   << std::optional(K::BadChoke) << "" << calculated;
    auto unchoked = antenna::Installation{};
    unchoked.choke = measuredChoke({{140, {700, 1100}}, {150, {900, 1300}}});
    QTest::newRow("a measured choke without coax") << unchoked << std::optional(K::ChokeWithoutCoax) << "" << calculated;
    QTest::newRow("lengths as built no J has") << antenna::Installation{} << std::optional(K::BadLengths) << ""
                                               << std::optional(std::vector<double>{1481, 491, 500, 46});
}

void TestInstallation::installationRefusal()
{
    QFETCH(antenna::Installation, installation);
    QFETCH(std::optional<Problem::Kind>, problem);
    QFETCH(QString, limit);
    QFETCH(std::optional<std::vector<double>>, asBuilt);
    // The J as built and the installation, refused before anything is solved.
    const antenna::Job job{j145(15).antenna(), 145, asBuilt, installation};
    const auto prepared = antenna::prepare(job);
    const auto *refusedJob = std::get_if<Problem>(&prepared);
    const auto refused = refusedJob ? std::optional(*refusedJob) : std::nullopt;
    QCOMPARE(refused ? std::optional(refused->kind) : std::nullopt, problem);
    if (!asBuilt) // the installation's own refusal
        QCOMPARE(antenna::refusal(installation, job.calculated, 145), refused);
    if (!limit.isEmpty())
        QVERIFY2(words::problem(*refused).contains(limit), qPrintable(words::problem(*refused)));
}

void TestInstallation::chokeInTheDeck_data()
{
    QTest::addColumn<antenna::Choke>("choke");
    QTest::addColumn<int>("type");                // of its LD card
    QTest::addColumn<QList<double>>("values");    // after its segment
    QTest::newRow("ohms typed: the series resistance it always was") << antenna::Choke(1000) << 0 << QList<double>{1000, 0, 0};
    QTest::newRow("measured: R + jX at f, one of its points")
        << measuredChoke({{140, {600, 900}}, {145, {800, 1200}}, {150, {900, 1500}}}) << 4 << QList<double>{800, 1200};
    QTest::newRow("measured capacitive") << measuredChoke({{140, {50, -300}}, {150, {50, -300}}}) << 4 << QList<double>{50, -300};
    // Halfway between 200 and 2000 ohms, S21 is the mean of theirs.
    const auto mean = (s21Of(200) + s21Of(2000)) / 2.0;
    const auto z = 100.0 * (1.0 - mean) / mean;
    QTest::newRow("measured, between its points") << measuredChoke({{140, 200}, {150, 2000}}) << 4
                                                  << QList<double>{z.real(), z.imag()};
}

// The choke in the deck nec2c reads: on the coax's segment just below its
// place, ohms typed as the series load (LD type 0) they always were, a
// measured choke as its fixed R + jX at f (LD type 4), the one load there is.
void TestInstallation::chokeInTheDeck()
{
    QFETCH(antenna::Choke, choke);
    QFETCH(int, type);
    QFETCH(QList<double>, values);
    auto inst = standing(antenna::GroundKind::Average, {}, 5.0);
    inst.choke = choke;
    inst.chokeAt = 2;
    const auto j = antenna::startingAntenna(antenna::jType(), 145, antenna::Conductor::tube(15));
    QVERIFY(!antenna::refusal(inst, j, 145));
    const auto built = antenna::installedStructure(j, j.type->segmentation(j, 145), inst, 145);
    QVERIFY(built.structure.isValid());
    QVERIFY(built.wires.choke.has_value());
    const auto at = *built.wires.choke;
    QCOMPARE(built.structure.wire(at.tag).from.z, built.bottom - 2);
    const auto deck = QString::fromLatin1(antenna::deck(built.structure, {antenna::bandAround(145), true, std::nullopt}));
    const auto loads = deck.split(u'\n').filter(QRegularExpression(QStringLiteral("^LD [0-4] ")));
    QCOMPARE(loads.size(), 1);
    const auto fields = loads.front().split(u' ');
    QCOMPARE(fields.size(), 5 + values.size());
    QCOMPARE(fields[1].toInt(), type);
    QCOMPARE(fields[2].toInt(), at.tag);
    QCOMPARE(fields[3].toInt(), at.segment);
    QCOMPARE(fields[4].toInt(), at.segment);
    for (qsizetype i = 0; i < values.size(); ++i)
        QVERIFY2(std::abs(fields[5 + i].toDouble() - values[i]) <= 1e-6 * std::max(1.0, std::abs(values[i])),
                 qPrintable(loads.front()));
}

// The ground plane to compare with: a quarter-wave radiator up from the
// hub and four quarter-wave radials drooping 45° round it, fed at the hub;
// none where its radials would reach into the ground.
void TestInstallation::groundPlane()
{
    const double quarter = antenna::speedOfLight / 145 / 4;
    const auto s = antenna::groundPlane(145, 15, 10.05, antenna::GroundKind::Average);
    QVERIFY(s.isValid());
    QCOMPARE(s.wires().size(), 5u);
    QCOMPARE(s.feed(), (antenna::SegmentRef{1, 1}));
    QCOMPARE(s.wire(1).to, (antenna::Point{0, 0, 10.05 + quarter}));
    QCOMPARE(s.ground().method, antenna::Ground::Method::ReflectionCoefficient);
    double directions = 0;
    for (int tag = 2; tag <= 5; ++tag) {
        const auto &r = s.wire(tag);
        QCOMPARE(r.from, (antenna::Point{0, 0, 10.05}));
        QVERIFY(std::abs(r.length() - quarter) < 1e-9);
        QVERIFY(std::abs(r.from.z - r.to.z - quarter / std::sqrt(2.0)) < 1e-9); // drooping 45°
        directions += std::atan2(r.to.y, r.to.x);
    }
    QVERIFY(std::abs(directions - M_PI) < 1e-9); // 0°, 90°, 180° and -90°: one each way
    QVERIFY(!antenna::groundPlane(145, 15, 0.3, antenna::GroundKind::Average).isValid());
    QVERIFY(antenna::groundPlane(145, 15, 0.3, antenna::GroundKind::Free).isValid());
}

Q_DECLARE_METATYPE(std::function<std::complex<double>(double, double)>)

void TestInstallation::searchAllowsForTheInstallation_data()
{
    using Added = std::function<std::complex<double>(double, double)>;
    QTest::addColumn<Added>("added"); // to an installed J of this top's height, at this frequency
    QTest::addColumn<std::optional<double>>("choke");
    QTest::addColumn<std::optional<std::vector<double>>>("asBuilt");
    QTest::newRow("the coax shortens it electrically") << Added([](double, double) { return std::complex(-10.0, 20.0); })
                                                        << std::optional<double>() << std::optional<std::vector<double>>();
    QTest::newRow("by more the longer the J") << Added([](double top, double) { return std::complex(-10.0, 20 + 100 * (top - 1.48)); })
                                              << std::optional<double>() << std::optional<std::vector<double>>();
    QTest::newRow("by more the higher the frequency")
        << Added([](double, double f) { return std::complex(-10 + (f - 146), 20 + 0.5 * (f - 146) * (f - 146)); })
        << std::optional(1000.0) << std::optional<std::vector<double>>();
    QTest::newRow("built with the feed far too low") << Added([](double, double) { return 0.0; }) << std::optional<double>()
                                                     << std::optional(std::vector<double>{1481.96, 491.88, 20, 46.25});
}

// The search for an installed J allows for what the installation adds to
// the feed impedance, solved again until it settles; the curve carries it.
void TestInstallation::searchAllowsForTheInstallation()
{
    QFETCH(std::function<std::complex<double>(double, double)>, added);
    QFETCH(std::optional<double>, choke);
    QFETCH(std::optional<std::vector<double>>, asBuilt);
    CircuitSolver circuit;
    circuit.added = added;
    const auto inst = standing(antenna::GroundKind::Free, {}, 5.0, choke, choke ? 2 : 0);
    const auto made = antenna::predict({j145(15).antenna(), 146, asBuilt, inst}, circuit);
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    QVERIFY2(p.correctedSwrAtF() < 1.02, qPrintable(QString::number(p.correctedSwrAtF())));
    if (std::abs(added(1.48, 146)) > 1) // the installation worsened the match the search then mended
        QVERIFY(p.swrAtF() > p.freeSpace->swrAt(146));
    QVERIFY2(circuit.calls < 160, qPrintable(QString::number(circuit.calls)));
    // At every sample, the ends among them, the curve is the installed J's own.
    for (std::size_t i = 0; i <= 100; i += 10) {
        QVERIFY2(std::abs(p.feed.z(i) - p.freeSpace->z(i) - added(p.asCut['A'] / 1000, p.feed.mhz(i))) < 1e-6,
                 qPrintable(QString::number(p.feed.mhz(i))));
    }
    // The largest current on the coax is taken below the choke.
    QVERIFY(p.coaxCurrent);
    QCOMPARE(p.coaxWithoutChoke.has_value(), choke.has_value());
    QVERIFY2(p.coaxCurrent->at > (choke ? 2 : 0), qPrintable(QString::number(p.coaxCurrent->at)));
}

void TestInstallation::currentsOnMastAndCoax_data()
{
    QTest::addColumn<antenna::Installation>("installation");
    using G = antenna::GroundKind;
    QTest::newRow("a mast in free space") << standing(G::Free, 40.0, {});
    QTest::newRow("a mast over average ground") << standing(G::Average, 40.0, {});
    QTest::newRow("a thin mast, thinner than the tube") << standing(G::Free, 10.0, {});
    QTest::newRow("mast and coax") << standing(G::Free, 30.0, 5.0);
    QTest::newRow("mast, coax and a choke 2 m down over average ground") << standing(G::Average, 30.0, 5.0, 1000.0, 2);
    QTest::newRow("coax and a choke right below the bend") << standing(G::Free, {}, 5.0, 1000.0, 0);
    QTest::newRow("coax alone over perfect ground, 6 m up") << standing(G::Perfect, {}, 10.3, {}, 0, 6);
}

// The current on the mast is taken on its clamp and the mast below it, the
// largest anywhere along them; the current on the coax on the coax below
// the J, the largest below the choke, and without the choke along all of
// it; each as a fraction of the feed current, in metres below the J's
// bottom, from the top down. What the prediction solves is what it says.
void TestInstallation::currentsOnMastAndCoax()
{
    QFETCH(antenna::Installation, installation);
    CircuitSolver circuit;
    circuit.current = telling;
    const JPole j = j145(15);
    const auto a = j.antenna();
    const auto made = antenna::predict(a, 145, circuit, {}, installation);
    QVERIFY(std::holds_alternative<antenna::Prediction>(made));
    const auto &p = std::get<antenna::Prediction>(made);
    const auto built = antenna::installedStructure(a, a.type->segmentation(a, 145), installation, 145);
    const auto &w = built.wires;
    QCOMPARE(p.ground, built.structure.ground());
    QCOMPARE(p.segments, built.structure.segments());
    QCOMPARE(p.mastCurrent.has_value(), installation.mast.has_value());
    QCOMPARE(p.coaxCurrent.has_value(), installation.coax.has_value());
    QCOMPARE(p.coaxWithoutChoke.has_value(), installation.choke.has_value());
    const auto said = words::figures(p, QStringLiteral("145"));
    QCOMPARE(said.mast.isEmpty(), !installation.mast);
    QCOMPARE(said.coax.isEmpty(), !installation.coax);

    if (installation.mast) {
        auto tags = w.mast;
        tags.insert(tags.begin(), w.clamp);
        const auto expected = tellingOn(built, tags);
        QCOMPARE(p.mastCurrent->points.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY2(std::abs(p.mastCurrent->points[i].first - expected[i].first) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(p.mastCurrent->points[i].second - expected[i].second) < 1e-9, qPrintable(QString::number(i)));
        }
        // The largest on the clamp, half its length below the bend; the
        // mast runs on down to the ground.
        const double clamp = std::max(*installation.mast, j.tube) / 1000;
        QVERIFY2(std::abs(p.mastCurrent->at - clamp / 2) < 1e-9, qPrintable(QString::number(p.mastCurrent->at)));
        QVERIFY(std::abs(p.mastCurrent->largest - (0.8 - 0.05 * clamp / 2) / 2) < 1e-9);
        QVERIFY(p.mastCurrent->points.back().first > installation.height - 0.2);
        QVERIFY2(said.mast.contains(QStringLiteral("馈电电流的 40%，最大处在 J 底部以下 0.0")), qPrintable(said.mast));
    }
    if (installation.coax) {
        const auto expected = tellingOn(built, w.coaxBelow);
        QCOMPARE(p.coaxCurrent->points.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY2(std::abs(p.coaxCurrent->points[i].first - expected[i].first) < 1e-9, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(p.coaxCurrent->points[i].second - expected[i].second) < 1e-9, qPrintable(QString::number(i)));
        }
        QVERIFY(p.coaxCurrent->points.front().first > 0); // nothing of the coax beside the J
        // The largest on the first segment below the choke, or on the
        // first of all.
        const auto first = std::find_if(expected.begin(), expected.end(),
                                        [&](const auto &point) { return point.first > installation.chokeAt; });
        QCOMPARE(p.coaxCurrent->at, first->first);
        QCOMPARE(p.coaxCurrent->largest, first->second);
        if (installation.choke) {
            // Without it, the largest is on the coax's top segment, 0.9 A there,
            // not half as much.
            QVERIFY2(std::abs(*p.coaxWithoutChoke - (0.9 - 0.01 * expected.front().first) / 2) < 1e-9,
                     qPrintable(QString::number(*p.coaxWithoutChoke)));
        }
    }
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "test_installation.moc"
