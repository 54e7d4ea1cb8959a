// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// Reading an analyser's sweep: Touchstone version 1 and 2.0, files a
// user's analyser writes, files it cannot read, and a pipe; a part
// measured in series through a fixture, from a two-port file's S21.

#include "antenna_helpers.h"

#include "rf/seriesthrough.h"
#include "rf/touchstone.h"
#include "words/words.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(rf::TouchstoneError::Kind)
Q_DECLARE_METATYPE(rf::SeriesThroughError::Kind)
Q_DECLARE_METATYPE(std::complex<double>)

class TestTouchstone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void readTouchstone_data();
    void readTouchstone();
    void readOnePorts_data();
    void readOnePorts();
    void badTouchstone_data();
    void badTouchstone();
    void s11OfTwoPorts_data();
    void s11OfTwoPorts();
    void touchstoneFromAStream();
    void writtenAndReadAgain();
    void s21OfTwoPorts_data();
    void s21OfTwoPorts();
    void seriesImpedance_data();
    void seriesImpedance();
    void seriesThroughBetweenPoints_data();
    void seriesThroughBetweenPoints();
    void notASeriesThrough_data();
    void notASeriesThrough();
};

void TestTouchstone::readTouchstone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("z0");
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<double>>("swr"); // against 50 ohms
    // All hold S11 0.2 at -30°, 0.1 at 10° and 0.3 at 60° at 144, 145 and
    // 146 MHz: against 50 ohms an SWR of 1.5, 1.1 / 0.9 and 1.3 / 0.7.
    const QList<double> at50{1.5, 1.1 / 0.9, 1.3 / 0.7};
    QTest::newRow("RI in MHz") << "gamma-ri-mhz.s1p" << 50.0 << 1 << at50;
    QTest::newRow("MA in GHz, lower case, comments after data") << "gamma-ma-ghz.s1p" << 50.0 << 1 << at50;
    // Against 75 ohms: Z = 75 (1 + S11) / (1 - S11) is 103.81 - j21.63,
    // 91.32 + j3.20 and 86.39 + j49.33 ohms, so against 50 ohms |G| is
    // 0.37336, 0.29321 and 0.42266, an SWR of 2.1916, 1.8297 and 2.4641.
    QTest::newRow("DB in Hz, tabs, blank lines, 75 ohms") << "gamma-db-hz.s1p" << 75.0 << 1
                                                           << QList<double>{2.1916478, 1.8296894, 2.4641427};
    QTest::newRow("kHz, the rest by default") << "gamma-defaults-khz.s1p" << 50.0 << 1 << at50;
    QTest::newRow("all by default, in GHz") << "gamma-all-defaults.s1p" << 50.0 << 1 << at50;
    QTest::newRow("S11 of a two-port file") << "gamma-two-port.s2p" << 50.0 << 2 << at50;
}

void TestTouchstone::readTouchstone()
{
    QFETCH(QString, file);
    QFETCH(double, z0);
    QFETCH(int, ports);
    QFETCH(QList<double>, swr);
    const auto read = rf::readTouchstone(QStringLiteral(TOLVERA_TEST_DATA "/") + file);
    if (const auto *error = std::get_if<rf::TouchstoneError>(&read))
        QFAIL(qPrintable(words::touchstoneError(*error, file)));
    const auto &touchstone = std::get<rf::TouchstoneFile>(read);
    const auto &sweep = touchstone.reflection;
    QCOMPARE(sweep.z0, z0);
    QCOMPARE(touchstone.ports, ports);
    QCOMPARE(sweep.points.size(), 3u);
    const double mhz[] = {144, 145, 146};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(sweep.points[i].mhz, mhz[i]);
        QVERIFY2(std::abs(sweep.swr(i) - swr[i]) < 1e-6, qPrintable(QString::number(sweep.swr(i))));
    }
    // The phase is kept: 0.1 at 10° against the file's reference.
    QVERIFY(std::abs(sweep.gamma(1) - std::polar(0.1, 10 * M_PI / 180)) < 1e-9);
}

void TestTouchstone::readOnePorts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("z0");        // the file's reference
    QTest::addColumn<QList<double>>("swr"); // against 50 ohms, a point each
    QTest::addColumn<double>("r");         // the impedance of the last point
    QTest::addColumn<double>("x");
    const double inf = std::numeric_limits<double>::infinity();
    // Version 1 writes Z and Y normalised to R: z 1.5, 1 and 0.5 + j0.5 of
    // 50 ohms are 75, 50 and 25 + j25 ohms, an SWR of 1.5, 1 and, with |G|
    // = |-25 + j25| / |75 + j25| = 0.44721, 2.618.
    QTest::newRow("Z, RI, normalised to 50") << QByteArray("# MHz Z RI R 50\n144 1.5 0\n145 1 0\n146 0.5 0.5\n")
                                            << "z.s1p" << 50.0 << QList<double>{1.5, 1, 2.6180340} << 25.0 << 25.0;
    // z 1 of 75 ohms is 75 ohms: SWR 1.5 on a 50-ohm line.
    QTest::newRow("Z normalised to 75") << QByteArray("# MHz Z RI R 75\n145 1 0\n") << "z.s1p" << 75.0
                                        << QList<double>{1.5} << 75.0 << 0.0;
    // y 0.5 of 1/50 S is 100 ohms: SWR 2. An admittance of 0 is an open circuit.
    QTest::newRow("Y, MA, normalised") << QByteArray("# MHz Y MA R 50\n145 0 0\n146 0.5 0\n") << "y.s1p" << 50.0
                                       << QList<double>{inf, 2} << 100.0 << 0.0;
    // S against 75 ohms: 0 is 75 ohms (SWR 1.5), -0.2 is 75 · 0.8 / 1.2 =
    // 50 ohms (SWR 1), 0.2 is 112.5 ohms (SWR 2.25); 1 stays an open circuit.
    QTest::newRow("S at 75 ohms") << QByteArray("# MHz S RI R 75\n144 0 0\n145 -0.2 0\n146 1 0\n147 0.2 0\n") << "s.s1p"
                                  << 75.0 << QList<double>{1.5, 1, inf, 2.25} << 112.5 << 0.0;
    // Touchstone 2.0: its own reference, information passed over, Z in ohms.
    QTest::newRow("version 2.0, one port, 75 ohms")
        << QByteArray("! NanoVNA\n[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
                      "[Reference] 75\n[Begin Information]\n[Anything] 3\n[End Information]\n[Network Data]\n"
                      "145 -0.2 0\n146 0.2 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1, 2.25} << 112.5 << 0.0;
    QTest::newRow("version 2.0, Z in ohms")
        << QByteArray("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Network Data]\n145 100 0\n146 25 -25\n[End]\n")
        << "v2.ts" << 50.0 << QList<double>{2, 2.6180340} << 25.0 << -25.0;
    // Version 2.0 writes Y in siemens: 0.01 S is 100 ohms, an SWR of 2.
    QTest::newRow("version 2.0, Y in siemens")
        << QByteArray("[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 1\n[Network Data]\n145 0.01 0\n[End]\n")
        << "v2.ts" << 50.0 << QList<double>{2} << 100.0 << 0.0;
    QTest::newRow("version 2 without its .0, as some programs write it")
        << QByteArray("[Version] 2\n# MHz Y RI R 50\n[Number of Ports] 1\n[Network Data]\n145 0.01 0\n[End]\n")
        << "v2.ts" << 50.0 << QList<double>{2} << 100.0 << 0.0;
    QTest::newRow("the unit left to its default, GHz") << QByteArray("# S RI R 50\n0.145 0.2 0\n") << "s.s1p" << 50.0
                                                       << QList<double>{1.5} << 75.0 << 0.0;
    QTest::newRow("version 2.0, two ports in a lower matrix")
        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                      "[Matrix Format] Lower\n[Network Data]\n145 0.2 0 0.9 0 0.1 0\n[End]\n")
        << "v2.ts" << 50.0 << QList<double>{1.5} << 75.0 << 0.0;
    QTest::newRow("version 2.0, S11 of two ports, reference over two lines")
        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                      "[Reference]\n75\n75\n[Network Data]\n145 0 0 1 0 1 0 0 0\n[End]\nanything after the end\n")
        << "v2.ts" << 75.0 << QList<double>{1.5} << 75.0 << 0.0;
    // Version 2.0 against its [Reference], not the option line's R: Z in
    // ohms, 75 and 150, an SWR of 1.5 and 3; Y in siemens, 0.02 and 0.01,
    // 50 and 100 ohms.
    QTest::newRow("version 2.0, Z in ohms against a reference of 75")
        << QByteArray("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Reference] 75\n[Network Data]\n"
                      "145 75 0\n146 150 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1.5, 3} << 150.0 << 0.0;
    QTest::newRow("version 2.0, Y in siemens against a reference of 75")
        << QByteArray("[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 1\n[Reference] 75\n[Network Data]\n"
                      "145 0.02 0\n146 0.01 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1, 2} << 100.0 << 0.0;
    QTest::newRow("version 2.0, Y in siemens, the reference on its own line")
        << QByteArray("[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 1\n[Reference]\n75\n[Network Data]\n"
                      "145 0.02 0\n146 0.01 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1, 2} << 100.0 << 0.0;
    // Port 1's reference is the first, on the keyword's line or the next;
    // port 2's may follow on the next line, and the data after it are data.
    QTest::newRow("version 2.0, the reference continued on its next line")
        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Reference] 75\n50\n[Network Data]\n"
                      "145 0 0 1 0 1 0 0 0\n146 0.2 0 1 0 1 0 0 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1.5, 2.25} << 112.5 << 0.0;
    QTest::newRow("version 2.0, two references on the keyword's line")
        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Reference] 75 50\n[Network Data]\n"
                      "145 0 0 1 0 1 0 0 0\n146 0.2 0 1 0 1 0 0 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1.5, 2.25} << 112.5 << 0.0;
    QTest::newRow("version 2.0, two references over the next lines")
        << QByteArray("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 2\n[Reference]\n75\n50\n[Network Data]\n"
                      "145 75 0 1 0 1 0 50 0\n146 150 0 1 0 1 0 50 0\n[End]\n")
        << "v2.ts" << 75.0 << QList<double>{1.5, 3} << 150.0 << 0.0;
    // Windows programs end their lines with CR LF.
    QTest::newRow("CR LF line ends") << QByteArray("! saved on Windows\r\n# MHz S RI R 75\r\n144 0 0\r\n145 -0.2 0\r\n"
                                                   "146 1 0\r\n147 0.2 0\r\n")
                                     << "s.s1p" << 75.0 << QList<double>{1.5, 1, inf, 2.25} << 112.5 << 0.0;
    QTest::newRow("version 2.0, CR LF line ends")
        << QByteArray("[Version] 2.0\r\n# MHz Z RI R 50\r\n[Number of Ports] 1\r\n[Reference] 75\r\n"
                      "[Network Data]\r\n145 75 0\r\n146 150 0\r\n[End]\r\n")
        << "v2.ts" << 75.0 << QList<double>{1.5, 3} << 150.0 << 0.0;
    // What analysers and their programs write in version 1.
    QTest::newRow("the unit run together with the hash") << QByteArray("#MHz S RI R 50\n145 0.2 0\n") << "s.s1p" << 50.0
                                                          << QList<double>{1.5} << 75.0 << 0.0;
    QTest::newRow("two ports in dB and kHz") << QByteArray("# kHz S DB R 50\n145000 -13.979400086720375 0 -0.1 0 -0.1 0 -30 0\n")
                                             << "a.s2p" << 50.0 << QList<double>{1.5} << 75.0 << 0.0;
    QTest::newRow("Z normalised to 75 in dB") << QByteArray("# MHz Z DB R 75\n145 0 0\n146 6.020599913279624 0\n")
                                              << "z.s1p" << 75.0 << QList<double>{1.5, 3} << 150.0 << 0.0;
}

// Every analyser's file comes to the same: the reflection against its
// reference, the SWR against 50 ohms, the impedance in ohms.
void TestTouchstone::readOnePorts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(double, z0);
    QFETCH(QList<double>, swr);
    QFETCH(double, r);
    QFETCH(double, x);
    QTemporaryDir dir;
    const auto read = rf::readTouchstone(written(dir, name, text));
    if (const auto *error = std::get_if<rf::TouchstoneError>(&read))
        QFAIL(qPrintable(words::touchstoneError(*error, name)));
    const auto &port = std::get<rf::TouchstoneFile>(read).reflection;
    QCOMPARE(port.z0, z0);
    QCOMPARE(port.points.size(), std::size_t(swr.size()));
    for (std::size_t i = 0; i < port.points.size(); ++i)
        QVERIFY2(std::isinf(swr[qsizetype(i)]) ? std::isinf(port.swr(i)) : std::abs(port.swr(i) - swr[qsizetype(i)]) < 1e-6,
                 qPrintable(QStringLiteral("point %1: %2").arg(i).arg(port.swr(i))));
    const auto z = port.z(port.points.size() - 1);
    QVERIFY2(std::abs(z - std::complex(r, x)) < 1e-6, qPrintable(QStringLiteral("%1 %2").arg(z.real()).arg(z.imag())));
}

void TestTouchstone::badTouchstone_data()
{
    using K = rf::TouchstoneError::Kind;
    QTest::addColumn<QByteArray>("text"); // "<1 GB>", "<1 MB line>": made so
    QTest::addColumn<QString>("name");
    QTest::addColumn<K>("kind");
    QTest::addColumn<int>("line");
    const QByteArray head = "! sweep\n# MHz S RI R 50\n";
    QTest::newRow("empty") << QByteArray() << "a.s1p" << K::NoOptionLine << 0;
    QTest::newRow("binary garbage") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10) << "a.s1p" << K::NotText << 1;
    QTest::newRow("a control character (DEL) amid the numbers") << head + "145 0.1\x7f 0\n" << "a.s1p" << K::NotText << 3;
    QTest::newRow("no option line") << QByteArray("145 0.1 0\n") << "a.s1p" << K::NoOptionLine << 1;
    QTest::newRow("only an option line") << head << "a.s1p" << K::NoData << 0;
    QTest::newRow("two units") << QByteArray("# MHz GHz S RI R 50\n145 0.1 0\n") << "a.s1p" << K::BadOptionLine << 1;
    QTest::newRow("a second option line that differs") << head + "145 0.1 0\n# GHz S RI R 50\n" << "a.s1p" << K::BadOptionLine << 4;
    QTest::newRow("R without a value") << QByteArray("# MHz S RI R\n145 0.1 0\n") << "a.s1p" << K::BadOptionLine << 1;
    QTest::newRow("R of 0") << QByteArray("# MHz S RI R 0\n145 0.1 0\n") << "a.s1p" << K::BadOptionLine << 1;
    QTest::newRow("R negative") << QByteArray("# MHz S RI R -50\n145 0.1 0\n") << "a.s1p" << K::BadOptionLine << 1;
    QTest::newRow("a unit Touchstone does not have") << QByteArray("# THz S RI R 50\n1 0.1 0\n") << "a.s1p" << K::UnknownUnit << 1;
    QTest::newRow("H parameters") << QByteArray("# MHz H RI R 50\n145 1 0\n") << "a.s1p" << K::NotS << 1;
    QTest::newRow("a value that is no number") << head + "145 0.1 O.2\n" << "a.s1p" << K::NotANumber << 3;
    QTest::newRow("NaN") << head + "145 nan 0\n" << "a.s1p" << K::NotANumber << 3;
    QTest::newRow("infinite") << head + "145 inf 0\n" << "a.s1p" << K::NotANumber << 3;
    QTest::newRow("an odd number of values") << head + "145 0.1 0 0.2\n" << "a.s1p" << K::WrongCount << 3;
    QTest::newRow("half a pair") << head + "145 0.1\n" << "a.s1p" << K::WrongCount << 3;
    // Read to its end and refused, nothing written past the four pairs a line can hold.
    QTest::newRow("a two-port line of five pairs")
        << head + "145 0.1 0 0.2 0 0.3 0 0.4 0 0.5 0\n" << "a.s2p" << K::WrongCount << 3;
    QTest::newRow("frequencies going back") << head + "146 0.1 0\n145 0.1 0\n" << "a.s1p" << K::NotRising << 4;
    QTest::newRow("a frequency repeated") << head + "145 0.1 0\n145 0.1 0\n" << "a.s1p" << K::NotRising << 4;
    QTest::newRow("an s3p") << head + "145 0.1 0\n" << "a.s3p" << K::TooManyPorts << 0;
    QTest::newRow("a line of 1 MB") << QByteArray("<1 MB line>") << "a.s1p" << K::LineTooLong << 3;
    QTest::newRow("a file of 1 GB") << QByteArray("<1 GB>") << "a.s1p" << K::TooLarge << 0;
    const QByteArray v2 = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n";
    QTest::newRow("version 3.0") << QByteArray("[Version] 3.0\n# MHz S RI R 50\n") << "a.ts" << K::BadVersion << 1;
    QTest::newRow("a keyword in a version 1 file") << head + "[Number of Ports] 1\n145 0.1 0\n" << "a.s1p" << K::BadKeyword << 3;
    QTest::newRow("version 2.0 of four ports") << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 4\n")
                                                << "a.ts" << K::TooManyPorts << 3;
    QTest::newRow("version 2.0 of three ports") << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 3\n")
                                                 << "a.ts" << K::TooManyPorts << 3;
    QTest::newRow("version 2.0 without its number of ports")
        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Network Data]\n145 0.1 0\n") << "a.ts" << K::BadKeyword << 3;
    QTest::newRow("version 2.0, data before its keyword") << v2 + "145 0.1 0\n" << "a.ts" << K::BadKeyword << 4;
    QTest::newRow("version 2.0, mixed modes") << v2 + "[Mixed-Mode Order] D2,1 C2,1\n" << "a.ts" << K::BadKeyword << 4;
    QTest::newRow("version 2.0, fewer frequencies than it says")
        << v2 + "[Number of Frequencies] 3\n[Network Data]\n145 0.1 0\n146 0.1 0\n[End]\n" << "a.ts"
        << K::WrongFrequencyCount << 0;
    const QByteArray twoPorts = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n";
    QTest::newRow("version 2.0, an upper matrix of four pairs")
        << twoPorts + "[Matrix Format] Upper\n[Network Data]\n145 0.1 0 0.2 0 0.3 0 0.4 0\n" << "a.ts" << K::WrongCount << 6;
    QTest::newRow("version 2.0, a full matrix of three pairs")
        << twoPorts + "[Matrix Format] Full\n[Network Data]\n145 0.1 0 0.2 0 0.3 0\n" << "a.ts" << K::WrongCount << 6;
    QTest::newRow("version 2.0, a matrix of no format") << twoPorts + "[Matrix Format] Diagonal\n" << "a.ts" << K::BadKeyword << 4;
    QTest::newRow("version 2.0, a reference of 0") << v2 + "[Reference] 0\n" << "a.ts" << K::BadKeyword << 4;
    QTest::newRow("version 2.0, a reference on its next line that is no number")
        << v2 + "[Reference]\nfifty\n[Network Data]\n145 0.1 0\n" << "a.ts" << K::BadKeyword << 5;
    QTest::newRow("version 2.0, a reference before the number of ports")
        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Reference] 75\n[Number of Ports] 1\n") << "a.ts" << K::BadKeyword << 3;
    QTest::newRow("version 2.0, a two-port data order for one port")
        << v2 + "[Two-Port Data Order] 12_21\n" << "a.ts" << K::BadKeyword << 4;
}

// One clear message naming the file and the line, for everything an
// analyser, a slip of the hand or a wrong file may give.
void TestTouchstone::badTouchstone()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(rf::TouchstoneError::Kind, kind);
    QFETCH(int, line);
    QTemporaryDir dir;
    QString path;
    if (text == "<1 GB>") { // sparse: no disk is filled
        path = written(dir, name, "# MHz S RI R 50\n");
        QFile file(path);
        QVERIFY(file.resize(qint64(1) << 30));
    } else if (text == "<1 MB line>") {
        path = written(dir, name, "# MHz S RI R 50\n145 0.1 0\n146 " + QByteArray(1 << 20, '1') + "\n");
    } else {
        path = written(dir, name, text);
    }
    const auto read = rf::readTouchstone(path);
    QVERIFY(std::holds_alternative<rf::TouchstoneError>(read));
    const auto &error = std::get<rf::TouchstoneError>(read);
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.line, line);
    const auto said = words::touchstoneError(error, path);
    QVERIFY2(said.startsWith(name + (line ? QStringLiteral(" 第 %1 行：").arg(line) : QStringLiteral("："))), qPrintable(said));
    if (kind == rf::TouchstoneError::Kind::TooLarge) // its size as a file manager gives it
        QVERIFY2(said.contains(QStringLiteral("1024 MB")), qPrintable(said));
}

void TestTouchstone::s11OfTwoPorts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");
    QTest::addColumn<double>("re"); // S11 at 145 MHz
    QTest::addColumn<double>("im");
    // S11 0.1 + j0.2 first; S21, S12 and S22 all differ from it and from
    // each other, so that the wrong pair shows.
    const QByteArray v2 = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n";
    QTest::newRow("version 1, .s2p") << QByteArray("# MHz S RI R 50\n145 0.1 0.2 0.5 0 0.6 0 0.3 -0.1\n") << "a.s2p" << 1
                                     << 0.1 << 0.2;
    QTest::newRow("version 1, MA, two ports by the count of values")
        << QByteArray("# MHz S MA R 50\n145 0.5 90 0.9 0 0.8 0 0.3 0\n") << "sweep.txt" << 1 << 0.0 << 0.5;
    QTest::newRow("version 2.0, full, 12_21") << v2 + "[Two-Port Data Order] 12_21\n[Matrix Format] Full\n[Network Data]\n"
                                                      "145 0.1 0.2 0.5 0 0.6 0 0.3 -0.1\n[End]\n"
                                              << "a.ts" << 2 << 0.1 << 0.2;
    QTest::newRow("version 2.0, full, 21_12") << v2 + "[Two-Port Data Order] 21_12\n[Matrix Format] Full\n[Network Data]\n"
                                                      "145 0.1 0.2 0.5 0 0.6 0 0.3 -0.1\n[End]\n"
                                              << "a.ts" << 2 << 0.1 << 0.2;
    QTest::newRow("version 2.0, full by default") << v2 + "[Two-Port Data Order] 12_21\n[Network Data]\n"
                                                          "145 0.1 0.2 0.5 0 0.6 0 0.3 -0.1\n[End]\n"
                                                  << "a.ts" << 2 << 0.1 << 0.2;
    QTest::newRow("version 2.0, lower: 11, 21, 22") << v2 + "[Two-Port Data Order] 21_12\n[Matrix Format] Lower\n[Network Data]\n"
                                                            "145 0.1 0.2 0.5 0 0.3 -0.1\n[End]\n"
                                                    << "a.ts" << 2 << 0.1 << 0.2;
    QTest::newRow("version 2.0, upper: 11, 12, 22") << v2 + "[Two-Port Data Order] 12_21\n[Matrix Format] Upper\n[Network Data]\n"
                                                            "145 0.1 0.2 0.6 0 0.3 -0.1\n[End]\n"
                                                    << "a.ts" << 2 << 0.1 << 0.2;
    QTest::newRow("version 2.0, upper, in DB")
        << QByteArray("[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                      "[Matrix Format] upper\n[Network Data]\n145 -6.020599913279624 90 -1 0 -20 0\n[End]\n")
        << "a.ts" << 2 << 0.0 << 0.5;
}

// Of two ports, S11 is read, whatever the matrix's format and the order of
// S21 and S12.
void TestTouchstone::s11OfTwoPorts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(int, version);
    QFETCH(double, re);
    QFETCH(double, im);
    QTemporaryDir dir;
    const auto read = rf::readTouchstone(written(dir, name, text));
    if (const auto *error = std::get_if<rf::TouchstoneError>(&read))
        QFAIL(qPrintable(words::touchstoneError(*error, name)));
    const auto &file = std::get<rf::TouchstoneFile>(read);
    QCOMPARE(file.ports, 2);
    QCOMPARE(file.version, version);
    QCOMPARE(file.reflection.points.size(), 1u);
    QCOMPARE(file.reflection.points[0].mhz, 145.0);
    const auto s11 = file.reflection.gamma(0);
    QVERIFY2(std::abs(s11 - std::complex(re, im)) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(s11.real()).arg(s11.imag())));
}

// A device of no size that hands out a little at a time, as a pipe does:
// `head`, then `rest` again and again up to `length` bytes in all.
class Stream : public QIODevice
{
public:
    Stream(QByteArray head, QByteArray rest, qint64 length) : head(std::move(head)), rest(std::move(rest)), length(length)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 most) override
    {
        qint64 n = 0;
        for (; n < std::min<qint64>(most, 4096) && given < length; ++n, ++given)
            data[n] = given < head.size() ? head[given] : rest[(given - head.size()) % rest.size()];
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray head, rest;
    qint64 length, given = 0;
};

// A pipe is read to its end, however little it gives at once, and one
// that never ends is refused at the largest size rather than filling memory.
void TestTouchstone::touchstoneFromAStream()
{
    QByteArray sweep = "# MHz S RI R 50\n";
    for (int i = 0; i < 10001; ++i)
        sweep += QByteArray::number(140 + i * 0.001, 'f', 3) + " 0.2 0\n";
    Stream pipe(sweep, "", sweep.size());
    const auto read = rf::readTouchstone(pipe, QStringLiteral("a.s1p"));
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(read));
    QCOMPARE(std::get<rf::TouchstoneFile>(read).reflection.points.size(), 10001u);
    QCOMPARE(std::get<rf::TouchstoneFile>(read).reflection.points.back().mhz, 150.0);

    Stream endless("# MHz S RI R 50\n", "! and more\n", std::numeric_limits<qint64>::max());
    const auto refused = rf::readTouchstone(endless, QStringLiteral("a.s1p"));
    QVERIFY(std::holds_alternative<rf::TouchstoneError>(refused));
    QCOMPARE(std::get<rf::TouchstoneError>(refused).kind, rf::TouchstoneError::Kind::TooLarge);
}

// A sweep as the program saves it: each comment one "!" line however it
// was typed, the points to the hertz, and read back as they were.
void TestTouchstone::writtenAndReadAgain()
{
    rf::OnePort port;
    port.z0 = 75;
    for (const auto &[mhz, g] : {std::pair{144.0, std::complex(0.2, -0.1)}, {145.000001, std::complex(-0.03125, 0.5)}})
        port.points.push_back({mhz, g});
    const auto text = rf::touchstoneOf(port, {QStringLiteral("Tolvera 1.00, 第 2 次"), QStringLiteral("A cut 5 mm\r\nB cut 2 mm")});
    QCOMPARE(text, QByteArray("! Tolvera 1.00, 第 2 次\n! A cut 5 mm  B cut 2 mm\n# Hz S RI R 75\n"
                              "144000000 0.2 -0.1\n145000001 -0.03125 0.5\n"));
    QTemporaryDir dir;
    const auto read = rf::readTouchstone(written(dir, QStringLiteral("saved.s1p"), text));
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(read));
    const auto &again = std::get<rf::TouchstoneFile>(read).reflection;
    QCOMPARE(again.z0, 75.0);
    QCOMPARE(again.points.size(), port.points.size());
    for (std::size_t i = 0; i < port.size(); ++i) {
        QCOMPARE(again.mhz(i), port.mhz(i));
        QCOMPARE(again.gamma(i), port.gamma(i));
    }
}

namespace {

// What a part of impedance z in series between two ports of reference z0
// passes: S21 = 2 z0 / (2 z0 + z) (its chain matrix is A = D = 1, B = z, C = 0).
std::complex<double> s21Of(std::complex<double> z, double z0 = 50) { return 2 * z0 / (2 * z0 + z); }

// A two-port line of S11 = 0 and S21 = S12 = s21, S22 = 0, in RI.
QByteArray throughLine(double mhz, std::complex<double> s21)
{
    const auto re = QByteArray::number(s21.real(), 'g', 17), im = QByteArray::number(s21.imag(), 'g', 17);
    return QByteArray::number(mhz) + " 0 0 " + re + ' ' + im + ' ' + re + ' ' + im + " 0 0\n";
}

} // namespace

void TestTouchstone::s21OfTwoPorts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::complex<double>>("s21"); // at 145 MHz
    QTest::addColumn<double>("z0Port2");
    // As s11OfTwoPorts has them: S21 0.5 and S12 0.6, so that the wrong one shows.
    const QByteArray v2 = "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n";
    const QByteArray line = "145 0.1 0.2 0.5 0 0.6 0 0.3 -0.1\n";
    QTest::newRow("version 1: 11, 21, 12, 22") << "# MHz S RI R 50\n" + line << "a.s2p" << std::complex(0.5, 0.0) << 50.0;
    QTest::newRow("version 1, MA, two ports by the count of values")
        << QByteArray("# MHz S MA R 50\n145 0.5 90 0.9 30 0.8 0 0.3 0\n") << "sweep.txt" << std::polar(0.9, M_PI / 6) << 50.0;
    QTest::newRow("version 2.0, 12_21: S12 comes first")
        << v2 + "[Two-Port Data Order] 12_21\n[Network Data]\n" + line + "[End]\n" << "a.ts" << std::complex(0.6, 0.0) << 50.0;
    QTest::newRow("version 2.0, 21_12") << v2 + "[Two-Port Data Order] 21_12\n[Network Data]\n" + line + "[End]\n" << "a.ts"
                                        << std::complex(0.5, 0.0) << 50.0;
    QTest::newRow("version 2.0, lower: 11, 21, 22")
        << v2 + "[Two-Port Data Order] 21_12\n[Matrix Format] Lower\n[Network Data]\n145 0.1 0.2 0.5 0 0.3 -0.1\n[End]\n"
        << "a.ts" << std::complex(0.5, 0.0) << 50.0;
    QTest::newRow("version 2.0, upper: 11, 12, 22, S21 the same as S12")
        << v2 + "[Two-Port Data Order] 12_21\n[Matrix Format] Upper\n[Network Data]\n145 0.1 0.2 0.6 0 0.3 -0.1\n[End]\n"
        << "a.ts" << std::complex(0.6, 0.0) << 50.0;
    QTest::newRow("version 2.0, upper, in DB")
        << QByteArray("[Version] 2.0\n# MHz S DB R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                      "[Matrix Format] upper\n[Network Data]\n145 -6.020599913279624 90 -1 -90 -20 0\n[End]\n")
        << "a.ts" << std::complex(0.0, -std::pow(10.0, -1 / 20.0)) << 50.0;
    // Y and Z are the whole matrix's: a 100-ohm part in series has y = 0.5
    // [[1, -1], [-1, 1]] against 50 ohms, and passes S21 = 100 / 200; one
    // of 100 ohms across the line has z = 2 [[1, 1], [1, 1]] and passes
    // 2 · 100 / 250; version 2.0 in siemens and ohms.
    QTest::newRow("Y of a part in series, normalised") << QByteArray("# MHz Y RI R 50\n145 0.5 0 -0.5 0 -0.5 0 0.5 0\n")
                                                        << "y.s2p" << std::complex(0.5, 0.0) << 50.0;
    QTest::newRow("Z of a part across, version 2.0 in ohms")
        << QByteArray("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Network Data]\n"
                      "145 100 0 100 0 100 0 100 0\n[End]\n")
        << "z.ts" << std::complex(0.8, 0.0) << 50.0;
    QTest::newRow("Y of 150 ohms in series against 75, version 2.0 in siemens")
        << QByteArray("[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Reference] 75 75\n"
                      "[Network Data]\n145 0.0066666666666666671 0 -0.0066666666666666671 0 -0.0066666666666666671 0 "
                      "0.0066666666666666671 0\n[End]\n")
        << "y.ts" << std::complex(0.5, 0.0) << 75.0;
    // Port 2's reference, where version 2.0 gives one apart.
    QTest::newRow("version 2.0, port 2's reference on the keyword's line")
        << v2 + "[Two-Port Data Order] 21_12\n[Reference] 50 75\n[Network Data]\n" + line + "[End]\n" << "a.ts"
        << std::complex(0.5, 0.0) << 75.0;
    QTest::newRow("version 2.0, port 2's reference on a line of its own")
        << v2 + "[Two-Port Data Order] 21_12\n[Reference]\n50\n75\n[Network Data]\n" + line + "[End]\n" << "a.ts"
        << std::complex(0.5, 0.0) << 75.0;
    QTest::newRow("version 2.0, port 2's after port 1's on the next line")
        << v2 + "[Two-Port Data Order] 21_12\n[Reference] 50\n75\n[Network Data]\n" + line + "[End]\n" << "a.ts"
        << std::complex(0.5, 0.0) << 75.0;
}

// Of two ports, S21 is read from where each format and data order puts
// it, and Y and Z turned into it from the whole matrix.
void TestTouchstone::s21OfTwoPorts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(std::complex<double>, s21);
    QFETCH(double, z0Port2);
    QTemporaryDir dir;
    const auto read = rf::readTouchstone(written(dir, name, text));
    if (const auto *error = std::get_if<rf::TouchstoneError>(&read))
        QFAIL(qPrintable(words::touchstoneError(*error, name)));
    const auto &file = std::get<rf::TouchstoneFile>(read);
    QCOMPARE(file.ports, 2);
    QCOMPARE(file.transmission.size(), 1u);
    QCOMPARE(file.transmission[0].mhz, 145.0);
    const auto got = file.transmission[0].value;
    QVERIFY2(std::abs(got - s21) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(got.real()).arg(got.imag())));
    QCOMPARE(file.z0Port2, z0Port2);

    // A one-port file has no S21.
    const auto one = rf::readTouchstone(written(dir, QStringLiteral("a.s1p"), "# MHz S RI R 50\n145 0.1 0.2\n"));
    QVERIFY(std::get<rf::TouchstoneFile>(one).transmission.empty());
}

void TestTouchstone::seriesImpedance_data()
{
    QTest::addColumn<std::complex<double>>("z");
    QTest::addColumn<double>("z0");
    QTest::newRow("a ferrite choke below its resonance, 800 + j1200") << std::complex(800.0, 1200.0) << 50.0;
    QTest::newRow("coiled coax above its resonance, 50 - j300") << std::complex(50.0, -300.0) << 50.0;
    QTest::newRow("at its resonance, 4 kilohms") << std::complex(4000.0, 0.0) << 50.0;
    QTest::newRow("a few ohms") << std::complex(3.0, 2.0) << 50.0;
    QTest::newRow("against 75 ohms") << std::complex(800.0, 1200.0) << 75.0;
}

// The impedance of a part in series through a fixture, back from the S21
// it passes.
void TestTouchstone::seriesImpedance()
{
    QFETCH(std::complex<double>, z);
    QFETCH(double, z0);
    const auto back = rf::seriesImpedance(s21Of(z, z0), z0);
    QVERIFY2(std::abs(back - z) < 1e-9 * std::abs(z), qPrintable(QStringLiteral("%1 %2").arg(back.real()).arg(back.imag())));
}

void TestTouchstone::seriesThroughBetweenPoints_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("share"); // of the way from the 140 MHz point to the 150 MHz one
    QTest::newRow("at the first point") << 140.0 << 0.0;
    QTest::newRow("a quarter of the way") << 142.5 << 0.25;
    QTest::newRow("halfway") << 145.0 << 0.5;
    QTest::newRow("at the last point") << 150.0 << 1.0;
}

// A choke read from its file: between two points S21 goes in a straight
// line in its real and imaginary parts, and the impedance is what that
// S21 gives (not the impedances' own mean: 200 and 2000 ohms apart, the
// two differ by hundreds of ohms).
void TestTouchstone::seriesThroughBetweenPoints()
{
    QFETCH(double, mhz);
    QFETCH(double, share);
    const std::complex<double> low(200, 300), high(2000, -500);
    QTemporaryDir dir;
    const auto path = written(dir, QStringLiteral("choke.s2p"),
                              "! a choke in series between the ports\n# MHz S RI R 50\n" + throughLine(140, s21Of(low))
                                  + throughLine(150, s21Of(high)));
    const auto read = rf::readSeriesThrough(path);
    if (const auto *error = std::get_if<rf::SeriesThroughError>(&read))
        QFAIL(qPrintable(words::seriesThroughError(*error, path)));
    const auto &through = std::get<rf::SeriesThrough>(read);
    QCOMPARE(through.z0, 50.0);
    QVERIFY(through.covers(mhz));
    const auto s21 = (1 - share) * s21Of(low) + share * s21Of(high);
    const auto z = 2.0 * 50.0 * (1.0 - s21) / s21;
    const auto got = through.impedanceAt(mhz);
    QVERIFY2(std::abs(got - z) < 1e-6, qPrintable(QStringLiteral("%1 %2, not %3 %4").arg(got.real()).arg(got.imag()).arg(z.real()).arg(z.imag())));
    QVERIFY(!through.covers(139.9));
    QVERIFY(!through.covers(150.1));
}

void TestTouchstone::notASeriesThrough_data()
{
    using K = rf::SeriesThroughError::Kind;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<K>("kind");
    QTest::addColumn<QString>("said"); // its message, in Chinese
    const auto good = throughLine(145, s21Of({800, 1200}));
    QTest::newRow("a one-port file: no S21") << QByteArray("# MHz S RI R 50\n145 0.9 0.1\n") << "choke.s1p" << K::OnePort
                                             << "choke.s1p：没有 S21：扼流圈须串联在两个端口之间测量（.s2p）";
    QTest::newRow("version 2.0 of one port") << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n"
                                                           "[Network Data]\n145 0.9 0.1\n[End]\n")
                                             << "choke.ts" << K::OnePort << "choke.ts：没有 S21";
    QTest::newRow("ports of two references")
        << "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Reference] 50 75\n"
           "[Network Data]\n" + good + "[End]\n"
        << "choke.ts" << K::ReferencesDiffer << "choke.ts：两个端口的参考阻抗不同";
    QTest::newRow("nothing through at one point: an open fixture")
        << "# MHz S RI R 50\n" + good + "146 1 0 0 0 0 0 1 0\n" << "choke.s2p" << K::ZeroS21
        << "choke.s2p：146 MHz 处 S21 为 0";
    QTest::newRow("no Touchstone file") << "# MHz S RI R 50\n" + good + "146 0 0 O.2 0 0 0 0 0\n" << "choke.s2p"
                                        << K::Touchstone << "choke.s2p 第 3 行：“O.2”不是有效的数";
}

// A file that is no choke measured in series through a fixture: one
// message naming the file and what is wrong, and no choke.
void TestTouchstone::notASeriesThrough()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(rf::SeriesThroughError::Kind, kind);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const auto path = written(dir, name, text);
    const auto read = rf::readSeriesThrough(path);
    QVERIFY(std::holds_alternative<rf::SeriesThroughError>(read));
    const auto &error = std::get<rf::SeriesThroughError>(read);
    QCOMPARE(error.kind, kind);
    const auto message = words::seriesThroughError(error, path);
    QVERIFY2(message.startsWith(said), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestTouchstone)
#include "test_touchstone.moc"
