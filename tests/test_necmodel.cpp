// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// The model as NEC-2 sees it: the J's structure and its refusals, the deck,
// what nec2c prints read back, and the runner against stand-ins for nec2c.

#include "antenna_helpers.h"

#include "antenna/deck.h"
#include "antenna/jpole.h"
#include "antenna/nec2c.h"
#include "antenna/necoutput.h"
#include "antenna/prediction.h"
#include "words/words.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using antenna::JPole;
using antenna::Problem;

namespace {

QByteArray sample()
{
    QFile file(QStringLiteral(TOLVERA_TEST_DATA "/nec2c-j145.out"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no sample output");
    return file.readAll();
}

// The J as a structure, and the wire of each part.
struct Built
{
    // The structure the J was added to; the tags in wires refer to its wires, so the two are kept
    // together.
    antenna::Structure structure;
    // The tag each part of the J received, used to pick out the feed wire and the two side-by-side
    // legs.
    antenna::JWires wires;
};

// Adds the J at the segmentation chosen for mhz, then feeds it at the segment the part tags point
// to; feedAt runs after addJ because the source segment is looked up in the structure addJ has
// just filled.
Built built(const JPole &j, double mhz)
{
    Built b;
    b.wires = antenna::addJ(b.structure, j, antenna::segmentation(j, mhz));
    b.structure.feedAt(b.wires.source(b.structure));
    return b;
}

} // namespace

// Lets QTest data columns carry an optional refusal kind, a ground and a whole structure.
Q_DECLARE_METATYPE(std::optional<Problem::Kind>)
Q_DECLARE_METATYPE(antenna::Ground)
Q_DECLARE_METATYPE(antenna::Structure)

class TestNecModel : public QObject
{
    Q_OBJECT

private slots:
    // The refusal and runner tests compare message text in Chinese, so switching words to Chinese
    // must succeed before any of them run.
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void refusal_data();
    void refusal();
    void segmentsFollowNecLimits_data();
    void segmentsFollowNecLimits();
    void deck();
    void structureDeck_data();
    void structureDeck();
    void structureRefused_data();
    void structureRefused();
    void readOutput_data();
    void readOutput();
    void readCurrents_data();
    void readCurrents();
    void runner_data();
    void runner();
};

// Each row pairs a J and a frequency with the expected refusal kind, or an empty optional when the
// J must be accepted. The tube limit is two thirds of D: 46.25 · 2 / 3 ≈ 30.83 mm, which leaves
// 46.25 − 30.83 = 15.42 mm between the legs, one tube radius. So 30.9 mm is refused.
void TestNecModel::refusal_data()
{
    QTest::addColumn<JPole>("j");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<std::optional<Problem::Kind>>("problem");
    using K = Problem::Kind;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("145 MHz, 15 mm") << j145(15) << 145.0 << std::optional<K>();
    QTest::newRow("a third of D") << j145(46.25 / 3) << 145.0 << std::optional<K>();
    QTest::newRow("two thirds of D, just: the legs a radius apart") << j145(46.25 * 2 / 3) << 145.0 << std::optional<K>();
    QTest::newRow("a hair over two thirds of D") << j145(30.9) << 145.0 << std::optional(K::TubeTooThick);
    QTest::newRow("70 cm, 8 mm tube") << JPole{494.0, 163.97, 16.12, 15.41, 8} << 435.0 << std::optional<K>();
    QTest::newRow("tube of 0") << j145(0) << 145.0 << std::optional(K::BadTube);
    QTest::newRow("negative tube") << j145(-8) << 145.0 << std::optional(K::BadTube);
    QTest::newRow("tube not a number") << j145(nan) << 145.0 << std::optional(K::BadTube);
    // Above 0, but its radius in metres is 0 in a double: no wire to model.
    QTest::newRow("tube of 1e-323 mm") << j145(1e-323) << 145.0 << std::optional(K::BadTube);
    // Every length is negative as well, yet the kind expected is BadFrequency.
    QTest::newRow("negative frequency") << JPole{-1481.96, -491.88, -48.35, -46.25, 15} << -145.0
                                        << std::optional(K::BadFrequency);
    QTest::newRow("infinite frequency") << j145(15) << std::numeric_limits<double>::infinity()
                                        << std::optional(K::BadFrequency);
    QTest::newRow("too low to model") << JPole{2.1e10, 7e9, 7e8, 6.7e8, 15} << 1e-5 << std::optional(K::OutOfRange);
    QTest::newRow("too high to model") << JPole{2e-4, 7e-5, 7e-6, 6.7e-6, 1e-6} << 1e9 << std::optional(K::OutOfRange);
    // A long element of a million millimetres against a wavelength of about two metres.
    QTest::newRow("many wavelengths tall") << JPole{1e6, 491.88, 48.35, 46.25, 8} << 145.0
                                           << std::optional(K::BadLengths);
    // The feed height of 48.35 mm lies above a short element only 40 mm tall.
    QTest::newRow("feed above the short element") << JPole{1481.96, 40, 48.35, 46.25, 8} << 145.0
                                                  << std::optional(K::BadLengths);
    QTest::newRow("feed at the short element's top") << JPole{1481.96, 491.88, 491.88, 46.25, 8} << 145.0
                                                     << std::optional(K::BadLengths);
    // Long and short elements both 491.88 mm.
    QTest::newRow("elements of one height") << JPole{491.88, 491.88, 48.35, 46.25, 8} << 145.0
                                            << std::optional(K::BadLengths);
}

// Compares only the refusal kind. For a too-thick tube it also checks that the message gives the
// largest allowed tube, shown as "30.8 毫米".
void TestNecModel::refusal()
{
    QFETCH(JPole, j);
    QFETCH(double, mhz);
    QFETCH(std::optional<Problem::Kind>, problem);
    const auto refused = antenna::refusal(j, mhz);
    // Reduces the Problem to its kind so both sides are optional<Kind>; an accepted J then equals
    // an empty expectation.
    QCOMPARE(refused ? std::optional(refused->kind) : std::nullopt, problem);
    // An optional compares equal to a Kind only when it holds a value, so *refused is dereferenced
    // only when something was refused.
    if (problem == Problem::Kind::TubeTooThick) // says how thick a tube may be
        QVERIFY2(words::problem(*refused).contains(QStringLiteral("30.8 毫米")), qPrintable(words::problem(*refused)));
}

// Bands from 1.8 to 145 MHz with tubes from 1 to 30 mm, so that either the wavelength limit or the
// tube limit can decide the segment count.
void TestNecModel::segmentsFollowNecLimits_data()
{
    QTest::addColumn<JPole>("j");
    QTest::addColumn<double>("mhz");
    QTest::newRow("145 MHz, 15 mm") << j145(15) << 145.0;
    QTest::newRow("145 MHz, 3 mm") << j145(3) << 145.0;
    QTest::newRow("7 MHz, 30 mm") << JPole{30697.71, 10189.03, 1001.49, 957.94, 30} << 7.0;
    QTest::newRow("1.8 MHz, 1 mm") << JPole{119380, 39624, 3894.67, 3725.33, 1} << 1.8;
}

// Every segment under a hundredth of a wavelength and no shorter than the
// tube, three across the bend, the feed wire odd and running junction to
// junction, the wires meeting end to end.
void TestNecModel::segmentsFollowNecLimits()
{
    QFETCH(JPole, j);
    QFETCH(double, mhz);
    const auto [m, parts] = built(j, mhz);
    const double wavelength = antenna::speedOfLight / mhz;
    for (const auto &w : m.wires()) {
        // The tube is a diameter in millimetres, so halving it and dividing by 1000 gives the
        // radius in metres: 15 mm gives 0.0075, as on the GW cards in deck.
        QCOMPARE(w.radius, j.tube / 2000);
        const double segment = w.length() / w.segments;
        // A segment may exceed a hundredth of a wavelength (with 0.01% slack for rounding) only
        // when the count was capped at the wire's length over the tube diameter.
        QVERIFY2(segment <= wavelength / 100 * 1.0001 || w.segments == int(w.length() / (2 * w.radius)),
                 qPrintable(QString::number(segment / wavelength)));
        // A segment is never shorter than the tube diameter, again with slack for rounding.
        QVERIFY(segment >= 2 * w.radius * 0.9999);
    }
    const auto &feed = m.wire(parts.feed);
    // For an odd count n, the middle segment in 1-based numbering is n/2 + 1; three segments give
    // segment 2, matching the EX card in deck.
    QCOMPARE(m.feed(), (antenna::SegmentRef{parts.feed, feed.segments / 2 + 1}));
    QCOMPARE(feed.segments % 2, 1);
    QVERIFY(feed.segments >= 3);
    // The feed wire spans the gap D between the legs at height C, both converted from millimetres
    // to metres.
    QCOMPARE(std::abs(feed.to.x - feed.from.x), j.d / 1000);
    QCOMPARE(feed.from.z, j.c / 1000);
    // Each wire's ends are ends of others: nothing hangs loose but the tops.
    int loose = 0;
    // An end counts as loose when it meets only its own wire, since a wire always matches its own
    // end once.
    for (const auto &w : m.wires()) {
        for (const auto &end : {w.from, w.to}) {
            int meeting = 0;
            for (const auto &o : m.wires())
                meeting += (o.from == end) + (o.to == end);
            loose += meeting == 1;
        }
    }
    // Only the two top ends of the legs may be loose.
    QCOMPARE(loose, 2);
    // The two legs cut alike where they run side by side.
    QCOMPARE(m.wire(parts.shortAboveFeed).segments, m.wire(parts.longBesideShort).segments);
    // Refined, the feed wire keeps a middle segment.
    QCOMPARE(antenna::segmentation(j, mhz, 2).feed, 2 * feed.segments - 1);
}

void TestNecModel::deck()
{
    const auto m = antenna::jStructure(j145(15), antenna::segmentation(j145(15), 145));
    // A sweep around 145 MHz with no currents and no pattern. Splitting on newlines lets each card
    // be matched whole.
    const auto cards = QString::fromLatin1(antenna::deck(m, {antenna::bandAround(145), false, std::nullopt})).split(u'\n');
    QVERIFY(cards.contains(QStringLiteral("EK")));
    // An LD type 5 card sets wire conductivity; tag 0 applies 5.8e7 S/m to every wire of the J.
    QVERIFY(cards.contains(QStringLiteral("LD 5 0 0 0 58000000")));
    // The feed wire, tag 7 with three segments, runs from (0, 0, 0.04835) to (0.04625, 0, 0.04835)
    // with radius 0.0075 m.
    QVERIFY(cards.contains(QStringLiteral("GW 7 3 0 0 0.04835 0.04625 0 0.04835 0.0075")));
    // The long leg above the top of the short element, from z = 0.49188 to 1.48196 m at x = D. Its
    // segment count is whatever segmentation chose.
    QVERIFY(cards.contains(QStringLiteral("GW 6 %1 0.04625 0 0.49188 0.04625 0 1.48196 0.0075").arg(m.wire(6).segments)));
    QVERIFY(cards.contains(QStringLiteral("EX 0 7 2 0 1 0"))); // the feed wire's middle segment
    // 101 steps of 0.145 MHz from 137.75 MHz reach 137.75 + 100 · 0.145 = 152.25 MHz, so
    // bandAround(145) covers 145 ± 7.25 MHz.
    QVERIFY(cards.contains(QStringLiteral("FR 0 101 0 0 137.75 0.145")));
    QCOMPARE(cards.filter(QStringLiteral("GW ")).size(), 7);
    // A single frequency with the allRound pattern puts an RP card between FR and EN: 37 thetas
    // and 72 phis, each 5 degrees apart, starting from 0.
    const auto pattern = QString::fromLatin1(antenna::deck(m, {{145, 0, 1}, false, antenna::allRound}));
    QVERIFY(pattern.contains(QStringLiteral("\nFR 0 1 0 0 145 0\nRP 0 37 72 1000 0 0 5 5\nEN\n")));
}

// Free space writes GE 0 and no GN card. The other rows write GE 1 and a GN card whose type is 1
// for perfect, 0 for reflection coefficients and 2 for Sommerfeld-Norton. The read column lists
// what nec2c echoes back.
void TestNecModel::structureDeck_data()
{
    QTest::addColumn<antenna::Ground>("ground");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QStringList>("read"); // what nec2c says it read
    using G = antenna::Ground;
    QTest::newRow("free space") << G{} << QStringList{"GE 0"} << QStringList{"FREE SPACE"};
    QTest::newRow("perfect ground") << G{G::Kind::Perfect, 1, 0, G::Method::ReflectionCoefficient}
                                    << QStringList{"GE 1", "GN 1 0 0 0"} << QStringList{"PERFECT GROUND"};
    QTest::newRow("average ground, reflection coefficients")
        << G{G::Kind::Finite, 13, 0.005, G::Method::ReflectionCoefficient} << QStringList{"GE 1", "GN 0 0 0 0 13 0.005"}
        << QStringList{"FINITE GROUND - REFLECTION COEFFICIENT APPROXIMATION", "RELATIVE DIELECTRIC CONST: 13.000",
                       "CONDUCTIVITY: 5.000E-03 MHOS/METER"};
    QTest::newRow("sea water, Sommerfeld-Norton") << G{G::Kind::Finite, 80, 5, G::Method::SommerfeldNorton}
                                                  << QStringList{"GE 1", "GN 2 0 0 0 80 5"}
                                                  << QStringList{"FINITE GROUND - SOMMERFELD SOLUTION",
                                                                 "RELATIVE DIELECTRIC CONST: 80.000"};
}

// Any structure is written as NEC-2 cards that nec2c reads as meant: a
// wire out of the plane of the J, wires of their own radius and metal, a
// lumped load on its segment, and each kind of ground.
void TestNecModel::structureDeck()
{
    QFETCH(antenna::Ground, ground);
    QFETCH(QStringList, cards);
    QFETCH(QStringList, read);
    antenna::Structure s;
    // Copper gets its own LD 5 card on tag 1.
    const int slanted = s.addWire({0, 0, 1}, {0, 0.3, 1.4}, 0.001, 5, antenna::copper);
    // With no metal given, this wire gets no conductivity card; only tags 1 and 3 appear among the
    // expected LD 5 cards.
    const int upright = s.addWire({0.2, 0, 1}, {0.2, 0, 1.5}, 0.003, 4);
    s.addWire({0.4, 0, 1}, {0.4, 0, 1.5}, 0.01, 3, 3.5e7); // a mast of aluminium, its own card after a perfect wire
    s.feedAt({slanted, 3});
    // A series load of R 100 Ω and L 1e-6 H on segment 2 of tag 2, written as LD 0 2 2 2.
    s.addLoad({{upright, 2}, 100, 1e-6, 0});
    s.setGround(ground);
    QVERIFY(s.isValid());
    const auto deck = antenna::deck(s, {{145, 0, 1}, false, std::nullopt});
    const auto lines = QString::fromLatin1(deck).split(u'\n');
    // Coordinates appear on the cards exactly as given, with one LD 5 card per metal wire, the
    // load, and the source on tag 1, segment 3.
    for (const auto &card : cards + QStringList{"GW 1 5 0 0 1 0 0.3 1.4 0.001", "GW 2 4 0.2 0 1 0.2 0 1.5 0.003",
                                                 "LD 5 1 0 0 58000000", "LD 5 3 0 0 35000000", "LD 0 2 2 2 100 1e-06 0",
                                                 "EX 0 1 3 0 1 0"})
        QVERIFY2(lines.contains(card), qPrintable(card + " not in:\n" + deck));
    // A GN card appears only when there is a ground.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^GN"))).size(), ground.kind == antenna::Ground::Kind::FreeSpace ? 0 : 1);

    // What nec2c itself makes of the deck.
    const auto said = QString::fromLatin1(ranByNec2c(deck)).split(u'\n');
    // Collapsing runs of spaces lets the rows of nec2c's tables be matched single-spaced.
    QStringList simplified;
    for (const auto &line : said)
        simplified << line.simplified();
    // In nec2c's wire table, segment numbers continue across wires: tag 1 holds segments 1–5 and
    // tag 2 holds 6–9. A conductivity row follows for each metal wire.
    for (const auto &line : read + QStringList{"1 0.00000 0.00000 1.00000 0.00000 0.30000 1.40000 0.00100 5 1 5 1",
                                               "2 0.20000 0.00000 1.00000 0.20000 0.00000 1.50000 0.00300 4 6 9 2",
                                               "2 2 2 1.0000E+02 1.0000E-06 SERIES", "1 5.8000E+07 WIRE",
                                               "3 3.5000E+07 WIRE"})
        QVERIFY2(simplified.contains(line), qPrintable(line));
}

void TestNecModel::structureRefused_data()
{
    QTest::addColumn<antenna::Structure>("structure");
    QTest::addColumn<bool>("valid");
    // A half-wave wire fed in its middle segment, then each thing nec2c
    // cannot run.
    const auto dipole = [](int segments, antenna::Point to, double radius, antenna::Ground ground = {}) {
        antenna::Structure s;
        const int tag = s.addWire({0, 0, 1}, to, radius, segments, antenna::copper);
        s.feedAt({tag, std::max(1, segments / 2 + 1)});
        s.setGround(ground);
        return s;
    };
    const antenna::Point top{0, 0, 2};
    QTest::newRow("a sound one") << dipole(11, top, 0.001) << true;
    auto another = dipole(11, top, 0.001);
    // The first wire stays sound; only this added wire has zero segments.
    another.addWire({0.5, 0, 1}, {0.5, 0, 2}, 0.001, 0, antenna::copper);
    QTest::newRow("a second wire of no segments") << another << false;
    // The wire ends where it starts.
    QTest::newRow("a wire of no length") << dipole(11, {0, 0, 1}, 0.001) << false;
    QTest::newRow("a wire of no radius") << dipole(11, top, 0) << false;
    using G = antenna::Ground;
    // A wire running down to z = −1 over a perfect ground.
    QTest::newRow("a wire into the ground") << dipole(11, {0, 0, -1}, 0.001, G{G::Kind::Perfect, 1, 0, G::Method::ReflectionCoefficient})
                                            << false;
    QTest::newRow("a ground of permittivity below 1")
        << dipole(11, top, 0.001, G{G::Kind::Finite, 0.5, 0.005, G::Method::ReflectionCoefficient}) << false;
    auto fedBeyond = dipole(11, top, 0.001);
    // Segment 12 on a wire of 11 segments.
    fedBeyond.feedAt({1, 12});
    QTest::newRow("fed on a segment the wire lacks") << fedBeyond << false;
    auto loaded = dipole(11, top, 0.001);
    loaded.addLoad(antenna::SeriesLoad{{1, 2}, -5, 0, 0});
    QTest::newRow("a load of negative resistance") << loaded << false;
}

// What nec2c cannot run is never handed to it.
void TestNecModel::structureRefused()
{
    QFETCH(antenna::Structure, structure);
    QFETCH(bool, valid);
    QCOMPARE(structure.isValid(), valid);
}

void TestNecModel::readOutput_data()
{
    // frequencies and directions are what the request asks for; read is whether a Solution is
    // expected.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("frequencies");
    QTest::addColumn<int>("directions");
    QTest::addColumn<bool>("read");

    const auto whole = sample();
    QTest::newRow("a sweep and a pattern") << whole << 4 << 4 << true;
    // CR LF line ends must read the same as LF.
    QTest::newRow("CR LF line ends") << QByteArray(whole).replace("\n", "\r\n") << 4 << 4 << true;
    QTest::newRow("fewer frequencies than asked for") << whole << 5 << 4 << false;
    QTest::newRow("no pattern where one was asked for") << whole.left(whole.indexOf("RADIATION")) << 4 << 4 << false;
    // Cut 40 bytes past the last frequency's heading; with no pattern asked for, the truncated row
    // alone must cause the failure.
    QTest::newRow("cut off in the last input parameters")
        << whole.left(whole.lastIndexOf("ANTENNA INPUT PARAMETERS") + 40) << 4 << 0 << false;
    QTest::newRow("an impedance that is no number") << QByteArray(whole).replace("E+01", "E+0x") << 4 << 4 << false;
    QTest::newRow("not a number") << QByteArray(whole).replace("1.4500E+02 MHz", "nan MHz") << 4 << 4 << false;
    QTest::newRow("an efficiency that is no number")
        << QByteArray(whole).replace("99.80 Percent", "*** Percent") << 4 << 4 << false;
    // Removing the efficiency line drops the power budget of one frequency.
    QTest::newRow("a power budget missing") << QByteArray(whole).replace("EFFICIENCY    =   99.80", "") << 4 << 4
                                            << false;
    QTest::newRow("empty") << QByteArray() << 1 << 0 << false;
    const char binary[] = "\x7f" "ELF\0\1\2\xff\xfe ANTENNA INPUT PARAMETERS\n\n";
    // sizeof − 1 drops only the terminating NUL. The embedded \0 is kept, where QByteArray's const
    // char* constructor alone would stop at it.
    QTest::newRow("binary") << QByteArray(binary, sizeof binary - 1) << 1 << 0 << false;
}

void TestNecModel::readOutput()
{
    QFETCH(QByteArray, text);
    QFETCH(int, frequencies);
    QFETCH(int, directions);
    QFETCH(bool, read);
    // The sample is the J for 145 MHz cut into threes, fed on segment 20.
    const auto j = antenna::jStructure(j145(15), {3, 3, 3, 3, 3, 3, 3});
    const antenna::Request request{{143.55, 1.45, frequencies}, false,
                                   directions ? std::optional(antenna::Directions{directions, 1, 0, 0, 5, 90})
                                              : std::nullopt};
    const auto out = antenna::readNecOutput(text, j, request);
    // Any failure to read must come back as a Problem of kind Nec2cGarbled, never as a partial
    // Solution.
    QCOMPARE(std::holds_alternative<antenna::Solution>(out), read);
    if (!read) {
        QCOMPARE(std::get<Problem>(out).kind, Problem::Kind::Nec2cGarbled);
        return;
    }
    const auto &o = std::get<antenna::Solution>(out);
    QCOMPARE(o.feed.front().mhz, 143.55);
    QCOMPARE(o.feed[1].mhz, 145.0);
    QVERIFY(std::abs(o.feed[1].z - std::complex(o.feed[3].z)) < 1e-9); // 145 MHz twice, the same
    // The value nec2c prints as impedance, not its current or admittance columns.
    QCOMPARE(o.feed[1].z, std::complex(17.482, 53.587)); // the impedance, not the current or admittance
    QCOMPARE(o.efficiency.size(), 4u);
    // The printed 99.80 percent is read as the fraction 0.998.
    QCOMPARE(o.efficiency[1], 0.998); // the share radiated, each frequency its own
    QCOMPARE(o.pattern.size(), 4u);
    QCOMPARE(o.pattern.front().theta, 85.0);
    QCOMPARE(o.pattern.back().phi, 90.0);
}

// Two wires, the second in line with the first, and the currents nec2c
// prints of them at one frequency; then the same output garbled.
void TestNecModel::readCurrents_data()
{
    QTest::addColumn<int>("garbling");
    QTest::newRow("as nec2c printed them") << 0;
    QTest::newRow("a current that is no number") << 1;
    QTest::newRow("a line cut short") << 2;
    QTest::newRow("a segment left out") << 3;
    QTest::newRow("two segments in each other's place") << 4;
    QTest::newRow("a segment on the wrong wire") << 5;
}

void TestNecModel::readCurrents()
{
    QFETCH(int, garbling);
    antenna::Structure s;
    // Tag 1 has five segments and tag 2 has three; tag 2 starts 0.1 m above tag 1's top.
    const int fed = s.addWire({0, 0, 1}, {0, 0, 2}, 0.001, 5, antenna::copper);
    s.addWire({0, 0, 2.1}, {0, 0, 2.6}, 0.001, 3, antenna::copper);
    s.feedAt({fed, 3});
    // true asks nec2c to print currents.
    const antenna::Request request{{145, 0, 1}, true, std::nullopt};
    auto text = ranByNec2c(antenna::deck(s, request));
    auto lines = text.split('\n');
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const QByteArray &l) { return l.contains("CURRENTS AND LOCATION"); });
    QVERIFY(heading != lines.end());
    // first points at segment 1's row, so first[k] holds global segment k + 1.
    const auto first = heading + 5; // four lines of headings, then a segment a line
    QVERIFY(first->simplified().startsWith("1 1 "));
    if (garbling == 1)
        first[2].replace("E-", "x-");
    else if (garbling == 2)
        first[2].truncate(first[2].size() / 2);
    else if (garbling == 3)
        lines.erase(first + 6);
    else if (garbling == 4)
        std::swap(first[4], first[6]); // the last of the first wire, the second of the other
    else if (garbling == 5) { // segment 6, the other wire's first, said to be on the first
        QVERIFY(first[5].simplified().startsWith("6 2 "));
        // Finds the first '2' after the segment number 6, which is the tag column that the
        // startsWith check confirmed, and changes it to '1'.
        first[5][first[5].indexOf('2', first[5].indexOf('6') + 1)] = '1';
    }
    text = lines.join('\n');
    const auto out = antenna::readNecOutput(text, s, request);
    if (garbling != 0) {
        QVERIFY(std::holds_alternative<Problem>(out));
        QCOMPARE(std::get<Problem>(out).kind, Problem::Kind::Nec2cGarbled);
        return;
    }
    QVERIFY(std::holds_alternative<antenna::Solution>(out));
    const auto &currents = std::get<antenna::Solution>(out).currents;
    QCOMPARE(currents.size(), 1u);
    // One frequency gives one list, with all eight segments of both wires.
    QCOMPARE(currents[0].size(), 8u);
    // Currents are labelled per wire: nec2c's global segment 6 becomes tag 2, segment 1.
    QCOMPARE(currents[0][5].segment, (antenna::SegmentRef{2, 1}));
    QCOMPARE(currents[0][7].segment, (antenna::SegmentRef{2, 3}));
    // The feed's current the largest, on its segment: 1 V over the impedance there.
    const auto &feed = currents[0][2];
    QCOMPARE(feed.segment, (antenna::SegmentRef{fed, 3}));
    QVERIFY(std::all_of(currents[0].begin(), currents[0].end(),
                        [&](const antenna::SegmentCurrent &c) { return std::abs(c.amps) <= std::abs(feed.amps); }));
    // With a 1 V source, the feed current equals 1 over the feed impedance.
    QVERIFY(std::abs(feed.amps - 1.0 / std::get<antenna::Solution>(out).feed.front().z) < 1e-6);
}

void TestNecModel::runner_data()
{
    QTest::addColumn<QString>("script"); // a stand-in for nec2c; empty: none at all
    QTest::addColumn<Problem::Kind>("problem");
    QTest::newRow("missing") << "" << Problem::Kind::Nec2cMissing;
    // The shell kills itself with SIGSEGV.
    QTest::newRow("crashes") << "kill -SEGV $$" << Problem::Kind::Nec2cFailed;
    QTest::newRow("says it failed") << "echo 'nec2c: floating point exception' >&2; exit 255"
                                    << Problem::Kind::Nec2cFailed;
    // Writes 5000 random bytes to the second argument with a leading "-o" stripped, where the
    // output file is looked for.
    QTest::newRow("writes garbage") << "head -c 5000 /dev/urandom >\"${2#-o}\"" << Problem::Kind::Nec2cGarbled;
    // Exits successfully without writing anything.
    QTest::newRow("writes nothing") << "exit 0" << Problem::Kind::Nec2cGarbled;
    // Sleeps 30 s, far past the 1 s limit given at construction.
    QTest::newRow("never ends") << "exec sleep 30" << Problem::Kind::Nec2cTimedOut;
    // The file exists, but its interpreter does not, so it cannot start.
    QTest::newRow("there but cannot start") << "#!/nonexistent/sh" << Problem::Kind::Nec2cFailed;
}

// A nec2c that is missing, crashes, prints garbage or runs too long is a
// problem with a clear text, and no temporary file stays behind.
void TestNecModel::runner()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are shell scripts");
#endif
    QFETCH(QString, script);
    QFETCH(Problem::Kind, problem);
    // QTemporaryDir removes the directory and the script when the test returns.
    QTemporaryDir dir;
    QString program;
    // An empty script leaves program empty, which must be reported as Nec2cMissing.
    if (!script.isEmpty()) {
        program = dir.filePath(QStringLiteral("nec2c"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Adds a /bin/sh line unless the script brings its own #! line.
        file.write((script.startsWith(QStringLiteral("#!")) ? "" : "#!/bin/sh\n") + script.toUtf8() + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString temp = QDir::tempPath();
    // A snapshot of the system temp directory, compared at the end to show that no temporary file
    // was left behind.
    const auto before = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The 1 here is the time limit in seconds, as p.seconds shows for the timed-out case.
    const antenna::Nec2c nec2c(program, 1);
    const antenna::Simulation one{antenna::jStructure(j145(15), {3, 3, 3, 3, 3, 3, 3}), {{145, 0, 1}, false, std::nullopt}};
    const auto result = nec2c.solve(one);
    QVERIFY(std::holds_alternative<Problem>(result));
    const auto &p = std::get<Problem>(result);
    QCOMPARE(p.kind, problem);
    QVERIFY(words::problem(p).contains(QStringLiteral("nec2c")));
    if (problem == Problem::Kind::Nec2cTimedOut) // and how long it was given
        QVERIFY(p.seconds == 1 && words::problem(p).contains(QStringLiteral("1 秒")));
    if (script == QStringLiteral("exit 0")) // no output at all, so no line of it
        QCOMPARE(words::problem(p), QStringLiteral("无法读懂 nec2c 的输出：no output file"));
    if (script.startsWith(QStringLiteral("kill"))) // and that it crashed
        QCOMPARE(p.detail, QStringLiteral("crashed"));
    if (script.startsWith(QStringLiteral("#!"))) { // not blamed on a missing program
        QVERIFY(p.detail.startsWith(QStringLiteral("cannot be started")));
        // and a prediction's many runs give up together, not one retry each
        QElapsedTimer clock;
        clock.start();
        // Eight runs finishing in under two seconds show they fail together rather than each
        // waiting or retrying.
        const auto all = nec2c.solve(std::vector<antenna::Simulation>(8, one));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        for (const auto &solved : all)
            QVERIFY(std::holds_alternative<Problem>(solved) && std::get<Problem>(solved).kind == problem);
    }
    if (problem == Problem::Kind::Nec2cMissing) // and what to install
        QVERIFY(words::problem(p).contains(QStringLiteral("apt-get install nec2c")));
    // The temp directory holds exactly the entries it held before the run.
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(TestNecModel)
#include "test_necmodel.moc"
