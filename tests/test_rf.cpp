// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// What an analyser's sweep becomes on its way to the builder: the one-port
// and its views, a raw V2 sweep calibrated against short, open and load,
// and the coax between analyser and antenna taken out again.

#include "rf/calibration.h"
#include "rf/line.h"
#include "rf/oneport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

using cd = std::complex<double>;

// A J resonating at 146.2 MHz seen from its feed: 60 ohms there, a series
// circuit's reactance around it.
rf::OnePort antennaSweep(double from = 140, double to = 152, int points = 121)
{
    rf::OnePort p;
    for (int i = 0; i < points; ++i) {
        const double f = from + (to - from) * i / (points - 1);
        const cd z(60, 500 * (f / 146.2 - 146.2 / f));
        p.points.push_back({f, (z - 50.0) / (z + 50.0)});
    }
    return p;
}

// A bridge as imperfect as a real one, its terms turning with frequency.
rf::ErrorTerms bridge(double mhz)
{
    const double t = mhz / 100;
    return {std::polar(0.12, 0.7 * t), std::polar(0.09, -1.3 * t + 0.4), std::polar(0.8 - 0.1 * t, -2.1 * t)};
}

// What the analyser sends for a reflection at each frequency of a sweep.
rf::OnePort rawOf(const rf::OnePort &connected)
{
    rf::OnePort raw;
    for (std::size_t i = 0; i < connected.size(); ++i)
        raw.points.push_back({connected.mhz(i), bridge(connected.mhz(i)).raw(connected.gamma50(i))});
    return raw;
}

rf::OnePort standard(cd gamma, const rf::OnePort &grid)
{
    rf::OnePort s = grid;
    for (auto &p : s.points)
        p.value = gamma;
    return s;
}

// The same standard swept again: an analyser's noise, some 60 dB down.
rf::OnePort noisy(rf::OnePort sweep)
{
    for (std::size_t i = 0; i < sweep.size(); ++i)
        sweep.points[i].value += std::polar(1e-3, 2.4 * double(i));
    return sweep;
}

double largestDifference(const rf::OnePort &a, const rf::OnePort &b)
{
    double most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        most = std::max(most, std::abs(a.gamma50(i) - b.gamma50(i)));
    return most;
}

} // namespace

Q_DECLARE_METATYPE(rf::CalibrationError::Kind)
Q_DECLARE_METATYPE(rf::LineError::Kind)

class TestRf : public QObject
{
    Q_OBJECT

private slots:
    void views();
    void calibratedAgainstAKnownBridge();
    void calibrationRefuses_data();
    void calibrationRefuses();
    void calibrationKeptAndRead_data();
    void calibrationKeptAndRead();
    void sweepsAfterCalibrating_data();
    void sweepsAfterCalibrating();
    void lineTakenOut_data();
    void lineTakenOut();
    void lossFlattersTheSwr();
    void cableLosses_data();
    void cableLosses();
    void lineText_data();
    void lineText();
};

// R + jX, the reflection, SWR and return loss as views of one sweep, kept
// as it came: an impedance, or a reflection against another reference.
void TestRf::views()
{
    const auto model = rf::OnePort::ofImpedances({{145, cd(75, 0)}, {146, cd(50, 25)}});
    QCOMPARE(model.z(0), cd(75, 0));
    QVERIFY(std::abs(model.gamma50(0) - 0.2) < 1e-15);
    QVERIFY(std::abs(model.swr(0) - 1.5) < 1e-12);
    QVERIFY(std::abs(model.returnLossDb(0) - 13.979) < 1e-3);
    // Between two impedances, against 50 ohms: where the Smith chart puts its marker.
    const auto halfway = cd(62.5, 12.5);
    QVERIFY(std::abs(model.gamma50At(145.5) - (halfway - 50.0) / (halfway + 50.0)) < 1e-12);
    rf::OnePort at75{75, {{145, cd(0, 0)}, {146, cd(0.2, 0)}}};
    QVERIFY(std::abs(at75.z(0) - 75.0) < 1e-12);
    QVERIFY(std::abs(at75.swr(0) - 1.5) < 1e-12); // against 50 ohms, whatever the reference
    QVERIFY(std::abs(at75.zAt(145.5) - at75.impedance(cd(0.1, 0))) < 1e-12); // between, in the reflection
    QVERIFY(std::abs(at75.gamma50At(145) - 0.2) < 1e-12);
}

// Swept raw through an imperfect bridge, the short, open and load give the
// bridge's terms; the antenna's sweep through it comes back as it is.
void TestRf::calibratedAgainstAKnownBridge()
{
    const auto antenna = antennaSweep();
    const auto calibrated = rf::Calibration::ofStandards(QStringLiteral("NanoVNA-V2"), rawOf(standard(-1, antenna)),
                                                         rawOf(standard(1, antenna)), rawOf(standard(0, antenna)));
    QVERIFY(std::holds_alternative<rf::Calibration>(calibrated));
    const auto &c = std::get<rf::Calibration>(calibrated);
    for (std::size_t i = 0; i < c.mhz.size(); ++i) {
        const auto truth = bridge(c.mhz[i]);
        QVERIFY(std::abs(c.terms[i].directivity - truth.directivity) < 1e-12);
        QVERIFY(std::abs(c.terms[i].sourceMatch - truth.sourceMatch) < 1e-12);
        QVERIFY(std::abs(c.terms[i].tracking - truth.tracking) < 1e-12);
    }
    const auto raw = rawOf(antenna);
    QVERIFY(largestDifference(raw, antenna) > 0.1); // raw, it is far off
    const auto corrected = c.correct(raw);
    QVERIFY(std::holds_alternative<rf::OnePort>(corrected));
    QVERIFY(largestDifference(std::get<rf::OnePort>(corrected), antenna) < 1e-12);
    QVERIFY(std::abs(std::get<rf::OnePort>(corrected).summary().best.mhz - antenna.summary().best.mhz) < 1e-9);
    QVERIFY(c.covers(140, 152, 121));
    QVERIFY(!c.covers(140, 152, 101) && !c.covers(139, 152, 121) && !c.covers(140, 153, 121));
}

void TestRf::calibrationRefuses_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<rf::CalibrationError::Kind>("kind");
    using K = rf::CalibrationError::Kind;
    QTest::newRow("the open swept over another range") << "other range" << K::NotAlike;
    QTest::newRow("the open swept wider from the same start") << "wider" << K::NotAlike;
    QTest::newRow("the load swept with fewer points") << "fewer points" << K::NotAlike;
    QTest::newRow("the short swept twice, as the open too") << "short twice" << K::Degenerate;
    QTest::newRow("nothing connected for the load") << "open as load" << K::Degenerate;
    // A real analyser never reads a standard twice alike.
    QTest::newRow("the open swept again for the load, a noise apart") << "open again as load" << K::Degenerate;
    QTest::newRow("the short swept again for the open, a noise apart") << "short again as open" << K::Degenerate;
    QTest::newRow("a sweep with other points, corrected") << "other sweep" << K::OtherSweep;
    QTest::newRow("a sweep shifted in frequency, corrected") << "shifted sweep" << K::OtherSweep;
}

// Standards that cannot make a calibration, and sweeps it was not made
// for, are refused, never corrected by extrapolation.
void TestRf::calibrationRefuses()
{
    QFETCH(QString, what);
    QFETCH(rf::CalibrationError::Kind, kind);
    const auto grid = antennaSweep();
    auto s = rawOf(standard(-1, grid)), o = rawOf(standard(1, grid)), l = rawOf(standard(0, grid));
    if (what == "other range")
        o = rawOf(standard(1, antennaSweep(141, 153)));
    else if (what == "wider")
        o = rawOf(standard(1, antennaSweep(140, 155)));
    else if (what == "fewer points")
        l = rawOf(standard(0, antennaSweep(140, 152, 101)));
    else if (what == "short twice")
        o = s;
    else if (what == "open as load")
        l = o;
    else if (what == "open again as load")
        l = noisy(o);
    else if (what == "short again as open")
        o = noisy(s);
    const auto made = rf::Calibration::ofStandards(QStringLiteral("V2"), s, o, l);
    if (what.endsWith(QLatin1String("sweep"))) {
        QVERIFY(std::holds_alternative<rf::Calibration>(made));
        const auto other = what == "other sweep" ? antennaSweep(140, 152, 101) : antennaSweep(140.5, 152.5);
        const auto corrected = std::get<rf::Calibration>(made).correct(rawOf(other));
        QVERIFY(std::holds_alternative<rf::CalibrationError>(corrected));
        QCOMPARE(std::get<rf::CalibrationError>(corrected).kind, kind);
        return;
    }
    QVERIFY(std::holds_alternative<rf::CalibrationError>(made));
    QCOMPARE(std::get<rf::CalibrationError>(made).kind, kind);
}

void TestRf::calibrationKeptAndRead_data()
{
    QTest::addColumn<QByteArray>("file"); // "<kept>": the calibration's own
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("read");
    using K = rf::CalibrationError::Kind;
    QTest::addColumn<rf::CalibrationError::Kind>("kind");
    QTest::newRow("as kept") << QByteArray("<kept>") << "NanoVNA-V2" << true << K::NotOne;
    QTest::newRow("another analyser's") << QByteArray("<kept>") << "LiteVNA" << false << K::OtherAnalyser;
    QTest::newRow("a Touchstone file") << QByteArray("# Hz S RI R 50\n145000000 0.1 0\n") << "NanoVNA-V2" << false
                                       << K::NotOne;
    QTest::newRow("no terms") << QByteArray(R"({"tolvera_calibration":1,"model":"NanoVNA-V2","terms":[]})")
                              << "NanoVNA-V2" << false << K::NotOne;
    QTest::newRow("a term that is no number")
        << QByteArray(R"({"tolvera_calibration":1,"model":"NanoVNA-V2","terms":[[145,0,0,0,0,"x",0]]})") << "NanoVNA-V2"
        << false << K::NotOne;
    QTest::newRow("frequencies going back")
        << QByteArray(R"({"tolvera_calibration":1,"model":"NanoVNA-V2","terms":[[146,0,0,0,0,1,0],[145,0,0,0,0,1,0]]})")
        << "NanoVNA-V2" << false << K::NotOne;
    QTest::newRow("no tracking")
        << QByteArray(R"({"tolvera_calibration":1,"model":"NanoVNA-V2","terms":[[145,0,0,0,0,0,0]]})") << "NanoVNA-V2"
        << false << K::NotOne;
    QTest::newRow("another version") << QByteArray(R"({"tolvera_calibration":2,"model":"NanoVNA-V2","terms":[[145,0,0,0,0,1,0]]})")
                                     << "NanoVNA-V2" << false << K::NotOne;
}

// A calibration is kept as a file and read back as it was; a file that is
// no calibration, or another analyser's, is refused.
void TestRf::calibrationKeptAndRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, model);
    QFETCH(bool, read);
    QFETCH(rf::CalibrationError::Kind, kind);
    const auto grid = antennaSweep();
    const auto made = std::get<rf::Calibration>(rf::Calibration::ofStandards(
        QStringLiteral("NanoVNA-V2"), rawOf(standard(-1, grid)), rawOf(standard(1, grid)), rawOf(standard(0, grid))));
    const auto back = rf::Calibration::read(file == "<kept>" ? made.file() : file, model);
    QCOMPARE(std::holds_alternative<rf::Calibration>(back), read);
    if (!read) {
        QCOMPARE(std::get<rf::CalibrationError>(back).kind, kind);
        return;
    }
    const auto &c = std::get<rf::Calibration>(back);
    QCOMPARE(c.mhz, made.mhz);
    for (std::size_t i = 0; i < c.terms.size(); ++i) {
        QCOMPARE(c.terms[i].directivity, made.terms[i].directivity);
        QCOMPARE(c.terms[i].sourceMatch, made.terms[i].sourceMatch);
        QCOMPARE(c.terms[i].tracking, made.terms[i].tracking);
    }
}

void TestRf::lineTakenOut_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("15 m of RG-58") << "rg58:15";
    QTest::newRow("30 m of Aircell 7") << "aircell7:30";
    QTest::newRow("2 m of RG-174") << "rg174:2";
    QTest::newRow("the builder's own 75-ohm line") << "vf=0.82,db100=6@145,z0=75:12.5";
    QTest::newRow("no line at all") << "rg213:0";
}

// An antenna's curve sent through a line and taken out again is the
// antenna's curve; through the line it is not.
void TestRf::lineTakenOut()
{
    QFETCH(QString, line);
    const auto read = rf::lineFrom(line);
    QVERIFY(std::holds_alternative<rf::Line>(read));
    const auto &l = std::get<rf::Line>(read);
    const auto antenna = antennaSweep();
    const auto atAnalyser = rf::putIn(antenna, l);
    const auto back = rf::takenOut(atAnalyser, l);
    QVERIFY2(largestDifference(back, antenna) < 1e-9, qPrintable(QString::number(largestDifference(back, antenna))));
    QCOMPARE(largestDifference(atAnalyser, antenna) > 0.01, l.metres > 0);
}

// Through 20 m of RG-58 the analyser sees a lower SWR than the antenna has
// (the loss, there and back), and the line turns the impedance: taken out,
// the feed's figures come back.
void TestRf::lossFlattersTheSwr()
{
    const auto antenna = antennaSweep();
    const auto line = rf::Line::of(*rf::cableById(u"rg58"), 20);
    const auto atAnalyser = rf::putIn(antenna, line);
    const double loss = line.lossDb(146.2);
    QVERIFY2(loss > 3.5 && loss < 4.5, qPrintable(QString::number(loss))); // RG-58 some 19 dB per 100 m at 146 MHz
    for (std::size_t i = 0; i < antenna.size(); i += 10) {
        // |Γ| falls by the loss twice.
        const double expected = std::abs(antenna.gamma50(i)) * std::pow(10.0, -2 * line.lossDb(antenna.mhz(i)) / 20);
        QVERIFY(std::abs(std::abs(atAnalyser.gamma50(i)) - expected) < 1e-12);
        QVERIFY(atAnalyser.swr(i) < antenna.swr(i));
    }
    QVERIFY2(antenna.swr(0) > 2 && atAnalyser.swr(0) < 1.5, qPrintable(QStringLiteral("%1 %2").arg(antenna.swr(0)).arg(atAnalyser.swr(0))));
    // Its electrical length: 20 m of a 0.66 line is 15.1 wavelengths at 146.2 MHz.
    QVERIFY(std::abs(line.wavelengths(146.2) - 20 * 146.2 / (0.66 * 299.792458)) < 1e-12);
}

void TestRf::cableLosses_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("db100"); // at that frequency
    QTest::addColumn<double>("vf");
    // The data sheets' own points, and between them.
    QTest::newRow("RG-58 at 30 MHz") << "rg58" << 30.0 << 8.10 << 0.66;
    QTest::newRow("RG-58 at 150 MHz") << "rg58" << 150.0 << 18.47 << 0.66;
    QTest::newRow("RG-213 at 150 MHz") << "rg213" << 150.0 << 8.30 << 0.66;
    QTest::newRow("RG-8X at 30 MHz") << "rg8x" << 30.0 << 6.43 << 0.78;
    QTest::newRow("LMR-400 at 450 MHz") << "lmr400" << 450.0 << 8.86 << 0.85;
    QTest::newRow("H155 at 144 MHz") << "h155" << 144.0 << 11.2 << 0.79;
    QTest::newRow("Aircell 7 at 432 MHz") << "aircell7" << 432.0 << 14.1 << 0.83;
    QTest::newRow("RG-174 at 150 MHz") << "rg174" << 150.0 << 33.79 << 0.66;
}

// Each cable's loss at its data sheet's frequencies, its velocity factor,
// and losses between them that rise with frequency.
void TestRf::cableLosses()
{
    QFETCH(QString, cable);
    QFETCH(double, mhz);
    QFETCH(double, db100);
    QFETCH(double, vf);
    const auto *c = rf::cableById(cable);
    QVERIFY(c);
    const auto line = rf::Line::of(*c, 100);
    QVERIFY2(std::abs(line.lossDb(mhz) - db100) < 1e-9, qPrintable(QString::number(line.lossDb(mhz))));
    QCOMPARE(line.velocityFactor, vf);
    QVERIFY(line.lossDb(mhz * 1.1) > line.lossDb(mhz) && line.lossDb(mhz * 0.9) < line.lossDb(mhz));
    QVERIFY(line.lossDb(mhz * 4) < 4 * line.lossDb(mhz)); // no faster than f
}

void TestRf::lineText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<rf::LineError::Kind>("kind");
    using K = rf::LineError::Kind;
    QTest::newRow("a cable by name") << "rg58:15" << true << K::BadText;
    QTest::newRow("in capitals, metres with decimals") << "LMR400:7.5" << true << K::BadText;
    QTest::newRow("the builder's own") << "vf=0.66,db100=10.5@145:15" << true << K::BadText;
    QTest::newRow("no length") << "rg58" << false << K::BadText;
    QTest::newRow("a negative length") << "rg58:-3" << false << K::BadLength;
    QTest::newRow("an absurd length") << "rg58:1e9" << false << K::BadLength;
    QTest::newRow("a length that is no number") << "rg58:abc" << false << K::BadLength;
    QTest::newRow("a cable nobody makes") << "rg999:15" << false << K::UnknownCable;
    QTest::newRow("a velocity factor above 1") << "vf=1.2,db100=10@145:15" << false << K::BadVelocityFactor;
    QTest::newRow("a velocity factor of 0") << "vf=0,db100=10@145:15" << false << K::BadVelocityFactor;
    QTest::newRow("no velocity factor") << "db100=10@145:15" << false << K::BadVelocityFactor;
    QTest::newRow("a loss below 0") << "vf=0.66,db100=-1@145:15" << false << K::BadLoss;
    QTest::newRow("a loss at no frequency") << "vf=0.66,db100=3@x:15" << false << K::BadLoss;
    QTest::newRow("a loss no cable has") << "vf=0.66,db100=1e300@145:15" << false << K::BadLoss;
    QTest::newRow("a loss at a frequency near 0") << "vf=0.66,db100=10@0.000001:15" << false << K::BadLoss;
    QTest::newRow("a thin cable at 6 GHz") << "vf=0.66,db100=150@6000:15" << true << K::BadText;
    QTest::newRow("an impedance of 0") << "vf=0.66,db100=3@145,z0=0:15" << false << K::BadImpedance;
    QTest::newRow("something else") << "vf=0.66,db100=3@145,colour=red:15" << false << K::BadText;
}

// What --through takes, and one clear refusal for everything else.
void TestRf::lineText()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(rf::LineError::Kind, kind);
    const auto line = rf::lineFrom(text);
    QCOMPARE(std::holds_alternative<rf::Line>(line), read);
    if (!read) {
        QCOMPARE(std::get<rf::LineError>(line).kind, kind);
        return;
    }
    const auto &l = std::get<rf::Line>(line);
    QVERIFY(l.metres > 0 && l.velocityFactor > 0 && l.velocityFactor <= 1 && l.lossDb(145) > 0);
    if (text.startsWith(QLatin1String("vf=0.66,db100=10.5@145")))
        QVERIFY(std::abs(l.lossDb100At(145) - 10.5) < 1e-12 && l.velocityFactor == 0.66 && l.metres == 15);
}

QTEST_APPLESS_MAIN(TestRf)
void TestRf::sweepsAfterCalibrating_data()
{
    QTest::addColumn<QString>("model"); // whose sweep comes after the V2 was calibrated
    QTest::addColumn<bool>("byAnalyser"); // calibrated on the device
    QTest::addColumn<int>("points"); // of the sweep (the calibration has 121 over 140-152 MHz)
    QTest::addColumn<int>("calibrated"); // rf::Calibrated; -1: refused, calibrate again
    QTest::newRow("the calibrated sweep: corrected") << "NanoVNA-V2" << false << 121 << int(rf::Calibrated::ByProgram);
    QTest::newRow("other points: calibrate again") << "NanoVNA-V2" << false << 101 << -1;
    QTest::newRow("another model, never calibrated: raw") << "LiteVNA" << false << 121 << int(rf::Calibrated::No);
    QTest::newRow("an analyser calibrated on the device: as it came")
        << "NanoVNA-H" << true << 121 << int(rf::Calibrated::ByAnalyser);
}

// The short, open and load swept one at a time, as the command line does:
// each kept until the three are in, then the calibration made and kept,
// and the sweeps after it corrected where they are the calibrated one.
void TestRf::sweepsAfterCalibrating()
{
    QFETCH(QString, model);
    QFETCH(bool, byAnalyser);
    QFETCH(int, points);
    QFETCH(int, calibrated);
    QTemporaryDir dir;
    const rf::CalibrationStore store(dir.path());
    const auto grid = antennaSweep();
    const auto v2 = QStringLiteral("NanoVNA-V2");
    auto progress = store.add(v2, rf::Standard::Open, rawOf(standard(1, grid)));
    QVERIFY(!progress.made && !progress.error);
    QCOMPARE(progress.wanted, (std::vector{rf::Standard::Short, rf::Standard::Load}));
    progress = store.add(v2, rf::Standard::Short, rawOf(standard(-1, grid)));
    QCOMPARE(progress.wanted, std::vector{rf::Standard::Load});
    progress = store.add(v2, rf::Standard::Load, rawOf(standard(0, grid)));
    QVERIFY(progress.made && !progress.error && progress.wanted.empty());
    QVERIFY(store.knows(v2) && !store.knows(QStringLiteral("LiteVNA")));
    // Under the name the next version looks for, so that an upgrade finds it.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("NanoVNA-V2 140.000000-152.000000 MHz 121.json"))));

    const auto antenna = points == 121 ? antennaSweep() : antennaSweep(140, 152, points);
    const auto raw = rawOf(antenna);
    const auto swept = rf::corrected(store, model, byAnalyser, raw);
    if (calibrated < 0) {
        QVERIFY(std::holds_alternative<rf::CalibrationError>(swept));
        QCOMPARE(std::get<rf::CalibrationError>(swept).kind, rf::CalibrationError::Kind::OtherSweep);
        return;
    }
    QVERIFY(std::holds_alternative<rf::Corrected>(swept));
    const auto &c = std::get<rf::Corrected>(swept);
    QCOMPARE(int(c.calibrated), calibrated);
    // Corrected, it is the antenna's own; otherwise the sweep as it came.
    const auto &expected = c.calibrated == rf::Calibrated::ByProgram ? antenna : raw;
    QVERIFY(largestDifference(c.sweep, expected) < 1e-9);
}

#include "test_rf.moc"
