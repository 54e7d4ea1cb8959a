// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

#include "analyser/analyser.h"
#include "analyser/models.h"
#include "rf/touchstone.h"
#include "usbports.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <thread>

using analyser::Analyser;
using analyser::Fault;
using Kind = analyser::Fault::Kind;

Q_DECLARE_METATYPE(analyser::Fault::Kind)

namespace {

// 145 MHz ± 5 %, as the window asks.
constexpr double fromMhz = 0.95 * 145;
constexpr double toMhz = 1.05 * 145;

// A series RLC of 40 ohms resonating at 145 MHz.
std::complex<double> rlc(double hz)
{
    const double l = 100e-9, c = 1 / (std::pow(2 * std::numbers::pi * 145e6, 2) * l);
    const double w = 2 * std::numbers::pi * hz;
    const std::complex<double> z(40, w * l - 1 / (w * c));
    return (z - 50.0) / (z + 50.0);
}

QByteArray line(double f, std::complex<double> g)
{
    return QByteArray::number(f, 'f', 0) + ' ' + QByteArray::number(g.real(), 'f', 12) + ' '
        + QByteArray::number(g.imag(), 'f', 12) + '\n';
}

// The RLC a point every MHz from 100 to 200 MHz.
QByteArray rlcLoad()
{
    QByteArray s = "# MHz S RI R 50\n";
    for (int mhz = 100; mhz <= 200; ++mhz)
        s += line(mhz, rlc(mhz * 1e6));
    return s;
}

// The same from 5 kHz to 7 GHz, beyond every analyser's range, 800 points
// evenly on a log scale.
QByteArray broadLoad()
{
    QByteArray s = "# Hz S RI R 50\n";
    for (int k = 0; k < 800; ++k) {
        const double hz = std::round(5e3 * std::pow(7e9 / 5e3, k / 799.0));
        s += line(hz, rlc(hz));
    }
    return s;
}

// "scans 3 points 303 mode 2" as a map.
QMap<QString, int> parseStats(const QByteArray &text)
{
    QMap<QString, int> out;
    const auto words = text.simplified().split(' ');
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        out[QString::fromLatin1(words[i])] = words[i + 1].toInt();
    return out;
}

// The system's Python where there is one: a version manager's shim on the
// path can take half a second to start, and every test starts several.
QString python()
{
    static const QString found = QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable()
        ? QStringLiteral("/usr/bin/python3")
        : QStandardPaths::findExecutable(QStringLiteral("python3"));
    return found;
}

// The simulated analyser on a pty, for as long as it lives.
class Simulator
{
public:
    Simulator(const QString &load, const QStringList &args)
        : stats_(load + QStringLiteral(".stats") + QString::number(++made_))
    {
        QFile::remove(stats_);
        const auto simulator = qEnvironmentVariable("TOLVERA_SIMULATOR");
        process_.start(python(), QStringList{simulator, "--load", load, "--stats", stats_} + args);
        while (process_.waitForReadyRead(5000) && !process_.canReadLine()) {
        }
        port = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~Simulator() { stop(); }

    // Its count of scans (text) or FIFO reads (V2).
    int stop() { return ended().value(QStringLiteral("scans"), -1); }

    // What it counted, once it has ended: scans, points, and mode (V2) or
    // paused (text).
    QMap<QString, int> ended()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel(); // it ends at EOF
            if (!process_.waitForFinished(3000))
                process_.kill();
            process_.waitForFinished(1000);
        }
        QFile file(stats_);
        return file.open(QIODevice::ReadOnly) ? parseStats(file.readAll()) : QMap<QString, int>{};
    }

    // A line on its stdin, as a user at the bench would change what is
    // connected; its one-line answer.
    QString ask(const QString &command)
    {
        process_.write(command.toLatin1() + '\n');
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && clock.elapsed() < 5000)
            process_.waitForReadyRead(100);
        return QString::fromLatin1(process_.readLine()).trimmed();
    }

    // Waits up to `ms` for its counter `key` to read `value`: what the client
    // sent last may still be on its way.
    int waitFor(const QString &key, int value, int ms = 2000)
    {
        QElapsedTimer clock;
        clock.start();
        int now = -1;
        while ((now = parseStats(ask(QStringLiteral("stats")).toLatin1()).value(key, -1)) != value
               && clock.elapsed() < ms)
            QThread::msleep(20);
        return now;
    }

    QString port;

private:
    QProcess process_;
    QString stats_;
    static inline int made_ = 0; // several may run at once
};

// The fault of a sweep that should have given points, for the failure message.
QByteArray why(const std::variant<rf::OnePort, Fault> &swept)
{
    const auto *fault = std::get_if<Fault>(&swept);
    return fault ? "fault " + QByteArray::number(int(fault->kind)) + ": " + fault->detail.toUtf8() : QByteArray();
}

} // namespace

class TestAnalyser : public QObject
{
    Q_OBJECT

private slots:
    void modelsByName_data();
    void modelsByName();
    void initTestCase();

    void sweepMatchesFile_data();
    void sweepMatchesFile();
    void faults_data();
    void faults();
    void badRequest_data();
    void badRequest();
    void cannotOpen_data();
    void cannotOpen();
    void busy();
    void cancel_data();
    void cancel();
    void edges_data();
    void edges();
    void calibrationSlip_data();
    void calibrationSlip();
    void screenGivenBack_data();
    void screenGivenBack();
    void staleRecords_data();
    void staleRecords();
    void errorBox_data();
    void errorBox();
    void autoPicks_data();
    void autoPicks();

    void parseScan_data();
    void parseScan();
    void parseRecords_data();
    void parseRecords();
    void magnitudes_data();
    void magnitudes();

private:
    // Every point at the frequency asked and with the load's S11 there, to
    // the shell's 9 decimals and the V2's int32 waves.
    void expectLoad(const rf::OnePort &swept, int points);
    // The same for any load and band; slipAt: the point at |S11| 1.003.
    void expectSweep(const rf::OnePort &swept, const rf::OnePort &load, double from, double to, int points,
                     int slipAt = -1);
    std::unique_ptr<Analyser> connected(const Simulator &sim);

    QTemporaryDir dir_;
    QString load_;
    rf::OnePort expected_;
    QString broad_; // the same load from 5 kHz to 7 GHz
    rf::OnePort broadband_;
};

void TestAnalyser::initTestCase()
{
    QVERIFY(dir_.isValid());
    load_ = dir_.filePath(QStringLiteral("rlc145.s1p"));
    QFile file(load_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rlcLoad());
    file.close();
    const auto read = rf::readTouchstone(load_);
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(read));
    expected_ = std::get<rf::TouchstoneFile>(read).reflection;

    broad_ = dir_.filePath(QStringLiteral("broad.s1p"));
    QFile broad(broad_);
    QVERIFY(broad.open(QIODevice::WriteOnly));
    broad.write(broadLoad());
    broad.close();
    const auto wide = rf::readTouchstone(broad_);
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(wide));
    broadband_ = std::get<rf::TouchstoneFile>(wide).reflection;
}

#ifdef Q_OS_WIN
#define NEED_SIMULATOR() QSKIP("the simulated analyser needs a pty")
#else
#define NEED_SIMULATOR()                                                                                              \
    if (qEnvironmentVariableIsEmpty("TOLVERA_SIMULATOR") || python().isEmpty())                                       \
    QSKIP("the simulated analyser needs python3 and TOLVERA_SIMULATOR")
#endif

void TestAnalyser::expectLoad(const rf::OnePort &swept, int points)
{
    expectSweep(swept, expected_, fromMhz, toMhz, points);
}

void TestAnalyser::expectSweep(const rf::OnePort &swept, const rf::OnePort &load, double from, double to,
                               int points, int slipAt)
{
    QCOMPARE(int(swept.points.size()), points);
    QCOMPARE(swept.z0, 50.0);
    // Whole hertz a step, the nearest to the span's share.
    const qint64 start = std::llround(from * 1e6);
    const qint64 span = std::llround(to * 1e6) - start;
    const qint64 step = (span + (points - 1) / 2) / (points - 1);
    for (int i = 0; i < points; ++i) {
        const auto &p = swept.points[std::size_t(i)];
        QCOMPARE(p.mhz, double(start + step * i) / 1e6);
        auto want = load.gammaAt(p.mhz);
        if (i == slipAt) // a calibration slip: the same phase, just beyond total reflection
            want = std::polar(1.003, std::arg(want));
        const auto off = std::abs(swept.gamma(std::size_t(i)) - want);
        QVERIFY2(off < 2e-6, qPrintable(QStringLiteral("point %1 at %2 MHz off by %3").arg(i).arg(p.mhz).arg(off)));
    }
    const qint64 last = start + step * (points - 1);
    QVERIFY2(std::abs(last - std::llround(to * 1e6)) <= points / 2,
             qPrintable(QStringLiteral("last point %1 Hz, asked %2 MHz").arg(last).arg(to)));
}

std::unique_ptr<Analyser> TestAnalyser::connected(const Simulator &sim)
{
    auto made = Analyser::connect(sim.port);
    if (auto *fault = std::get_if<Fault>(&made)) {
        qWarning("connect %s: fault %d %s", qPrintable(sim.port), int(fault->kind), qPrintable(fault->detail));
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<Analyser>>(made));
}

void TestAnalyser::sweepMatchesFile_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("perScan");
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<int>("scans"); // as the device counts them
    const QStringList text{"--protocol", "text", "--model"}, v2{"--protocol", "v2", "--model"};
    QTest::newRow("H4, 101 points") << text + QStringList{"h4"} << 101 << "NanoVNA-H 4" << "1.2.52" << 401 << true << 1;
    QTest::newRow("H, 101 points") << text + QStringList{"h"} << 101 << "NanoVNA-H" << "1.2.43" << 101 << true << 1;
    QTest::newRow("original, 101 points")
        << text + QStringList{"original"} << 101 << "NanoVNA" << "0.4.5-23-g587ad32ab" << 101 << true << 1;
    QTest::newRow("V2, 101 points") << v2 + QStringList{"v2"} << 101 << "NanoVNA-V2" << "1.5" << 255 << false << 1;
    QTest::newRow("LiteVNA, 101 points") << v2 + QStringList{"lite"} << 101 << "LiteVNA" << "1.2" << 255 << false << 1;
    QTest::newRow("H whose info names no version")
        << text + QStringList{"h", "--fault", "info-without-version"} << 101 << "NanoVNA-H" << "1.2.43" << 101 << true << 1;
    QTest::newRow("H, 801 points joined from 8 scans")
        << text + QStringList{"h"} << 801 << "NanoVNA-H" << "1.2.43" << 101 << true << 8;
    QTest::newRow("H4, 1001 points joined from 3 scans")
        << text + QStringList{"h4"} << 1001 << "NanoVNA-H 4" << "1.2.52" << 401 << true << 3;
    // Its 128-record queue fills in 64 ms at this pace.
    QTest::newRow("V2, 2001 points joined from 8 sweeps")
        << v2 + QStringList{"v2", "--point-ms", "0.5"} << 2001 << "NanoVNA-V2" << "1.5" << 255 << false << 8;
    // Points no multiple of a scan: every scan starts where the last ended.
    QTest::newRow("H, 250 points joined from scans of 84, 83 and 83")
        << text + QStringList{"h"} << 250 << "NanoVNA-H" << "1.2.43" << 101 << true << 3;
    QTest::newRow("H4, 402 points joined from 2 scans of 201")
        << text + QStringList{"h4"} << 402 << "NanoVNA-H 4" << "1.2.52" << 401 << true << 2;
    QTest::newRow("V2, 300 points joined from 2 reads of 150")
        << v2 + QStringList{"v2", "--point-ms", "0.5"} << 300 << "NanoVNA-V2" << "1.5" << 255 << false << 2;
    // 5.6 s for one read of 160 records, each sent as it is measured: longer
    // than a read is allowed without counting its records.
    QTest::newRow("V2, 160 points in one read at a real V2's 35 ms a point")
        << v2 + QStringList{"v2", "--point-ms", "35"} << 160 << "NanoVNA-V2" << "1.5" << 255 << false << 1;
}

void TestAnalyser::sweepMatchesFile()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    QFETCH(int, points);
    Simulator sim(load_, args);
    auto vna = connected(sim);
    QVERIFY(vna);
    QTEST(vna->device().model, "model");
    QTEST(vna->device().version, "version");
    QTEST(vna->device().pointsPerScan, "perScan");
    QTEST(vna->device().calibrated, "calibrated");
    QCOMPARE(vna->device().port, sim.port);
    const auto swept = vna->sweep(fromMhz, toMhz, points);
    QVERIFY2(std::holds_alternative<rf::OnePort>(swept), why(swept).constData());
    expectLoad(std::get<rf::OnePort>(swept), points);
    vna.reset();
    QTEST(sim.stop(), "scans");
}

void TestAnalyser::faults_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("survives");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("detail"); // in the fault's detail
    QTest::addColumn<int>("withinMs");   // connect and sweep together
    const QStringList text{"--protocol", "text", "--model", "h", "--fault"}, v2{"--protocol", "v2", "--fault"};
    const auto fault = [](const char *name, QStringList args, Kind kind, const char *detail = "", int within = 6000) {
        QTest::newRow(name) << args << 101 << false << kind << QString::fromLatin1(detail) << within;
    };
    // A shell that never prompts is a device not answering, not some other device.
    fault("a shell that never prompts", text + QStringList{"no-prompt"}, Kind::NoAnswer);
    fault("a silent port", text + QStringList{"silent"}, Kind::NoAnswer);
    fault("a modem", text + QStringList{"not-analyser"}, Kind::NotAnalyser, "ERROR");
    fault("a shell that hangs after naming itself", text + QStringList{"hang"}, Kind::NoAnswer);
    fault("a value that is no number", text + QStringList{"garbled"}, Kind::Garbled, "0.0.1359530", 10000);
    fault("a value of absurd size", text + QStringList{"huge"}, Kind::Garbled, "2147483647.147483647", 10000);
    fault("a scan one point short", text + QStringList{"short"}, Kind::WrongCount, "100", 10000);
    fault("the shell unplugged mid-sweep", text + QStringList{"unplug"}, Kind::Unplugged, "", 10000);
    fault("a V2 that hangs after its probe", v2 + QStringList{"hang"}, Kind::NoAnswer);
    fault("a V2 in its bootloader", v2 + QStringList{"bootloader"}, Kind::Bootloader);
    fault("a V2 unplugged mid-sweep", v2 + QStringList{"unplug"}, Kind::Unplugged, "", 10000);
    fault("a V2 record of absurd size", v2 + QStringList{"huge"}, Kind::Garbled);
    fault("a V2 that never measures its last point", v2 + QStringList{"short"}, Kind::WrongCount, "100");
    // Silent halfway, the port still open: said once the quiet allowed
    // between lines or records is over, not when the whole scan's time is.
    fault("a shell silent halfway through its scan", text + QStringList{"stall"}, Kind::NoAnswer, "", 6500);
    fault("a V2 silent halfway through its read", v2 + QStringList{"stall"}, Kind::NoAnswer, "", 5500);

    const auto survives = [](const char *name, QStringList args, int points = 101, int within = 10000) {
        QTest::newRow(name) << args << points << true << Kind::Cancelled << QString() << within;
    };
    survives("comma decimals", text + QStringList{"comma"});
    survives("ModemManager's AT noise", text + QStringList{"at-noise"});
    // 2 ms a few bytes: prompts and records straddle reads
    survives("answers split across writes", text + QStringList{"split"}, 31);
    survives("a V2's answers split across writes", v2 + QStringList{"split"}, 31);
    survives("every prompt 1.5 s late", text + QStringList{"late-prompt"});
    survives("a slow scan", text + QStringList{"slow"}, 11);
    survives("a slow V2", v2 + QStringList{"slow"}, 11);
    // Longer than the quiet allowed between lines, and nothing wrong.
    survives("a scan silent for 3 s while it measures 101 points",
             QStringList{"--protocol", "text", "--model", "h", "--point-ms", "30"});
}

void TestAnalyser::faults()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    QFETCH(int, points);
    QFETCH(bool, survives);
    QFETCH(int, withinMs);
    Simulator sim(load_, args);
    QVERIFY(!sim.port.isEmpty());
    QElapsedTimer clock;
    clock.start();
    std::variant<rf::OnePort, Fault> swept = Fault{Kind::NoAnswer, {}, {}};
    auto made = Analyser::connect(sim.port);
    if (auto *vna = std::get_if<std::unique_ptr<Analyser>>(&made))
        swept = (*vna)->sweep(fromMhz, toMhz, points);
    else
        swept = std::get<Fault>(made);
    const auto took = clock.elapsed();
    if (survives) {
        QVERIFY2(std::holds_alternative<rf::OnePort>(swept), why(swept).constData());
        expectLoad(std::get<rf::OnePort>(swept), points);
    } else {
        QVERIFY(std::holds_alternative<Fault>(swept));
        const auto &fault = std::get<Fault>(swept);
        QTEST(fault.kind, "kind");
        QCOMPARE(fault.port, sim.port);
        QFETCH(QString, detail);
        QVERIFY2(fault.detail.contains(detail), qPrintable(fault.detail));
    }
    QVERIFY2(took < withinMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
}

void TestAnalyser::badRequest_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("points");
    QTest::newRow("start above stop") << "text" << 146.0 << 144.0 << 101;
    QTest::newRow("one point") << "text" << 144.0 << 146.0 << 1;
    QTest::newRow("not a number") << "text" << std::nan("") << 146.0 << 101;
    QTest::newRow("points closer than a hertz") << "text" << 145.0 << 145.00005 << 101;
    QTest::newRow("below any analyser") << "text" << 0.001 << 1.0 << 11;
    QTest::newRow("above a V2's 4.4 GHz") << "v2" << 4000.0 << 5000.0 << 101;
}

void TestAnalyser::badRequest()
{
    NEED_SIMULATOR();
    QFETCH(QString, protocol);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, points);
    Simulator sim(load_, {"--protocol", protocol});
    auto vna = connected(sim);
    QVERIFY(vna);
    const auto swept = vna->sweep(from, to, points);
    QVERIFY(std::holds_alternative<Fault>(swept));
    QCOMPARE(std::get<Fault>(swept).kind, Kind::BadRequest);
    vna.reset();
    QCOMPARE(sim.stop(), 0); // nothing was asked of it
}

void TestAnalyser::cannotOpen_data()
{
    QTest::addColumn<QString>("port");
#ifdef Q_OS_WIN
    QTest::newRow("no such port") << "COM250";
#else
    QTest::newRow("no such port") << "/dev/tolvera-no-such-port";
    QTest::newRow("a file that is no serial port") << "/dev/null";
#endif
}

void TestAnalyser::cannotOpen()
{
    QFETCH(QString, port);
    QElapsedTimer clock;
    clock.start();
    const auto made = Analyser::connect(port);
    QVERIFY(std::holds_alternative<Fault>(made));
    QCOMPARE(std::get<Fault>(made).kind, Kind::CannotOpen);
    QCOMPARE(std::get<Fault>(made).port, port);
    QVERIFY(clock.elapsed() < 1000);
}

void TestAnalyser::busy()
{
    NEED_SIMULATOR();
    Simulator sim(load_, {"--protocol", "text"});
    auto first = connected(sim);
    QVERIFY(first);
    const auto second = Analyser::connect(sim.port);
    QVERIFY(std::holds_alternative<Fault>(second));
    QCOMPARE(std::get<Fault>(second).kind, Kind::Busy);
    // Refused without a byte sent or taken: the first sweeps as before.
    const auto swept = first->sweep(fromMhz, toMhz, 101);
    QVERIFY(std::holds_alternative<rf::OnePort>(swept));
    expectLoad(std::get<rf::OnePort>(swept), 101);
}

void TestAnalyser::cancel_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("connecting"); // the caller's flag, while connect() runs
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("afterMs"); // -1: before the sweep starts
    QTest::newRow("a shell's sweep") << QStringList{"--protocol", "text", "--fault", "slow"} << false << 151 << 300;
    QTest::newRow("a V2's sweep") << QStringList{"--protocol", "v2", "--fault", "slow"} << false << 151 << 300;
    QTest::newRow("connecting to a silent port") << QStringList{"--protocol", "text", "--fault", "silent"} << true
                                                 << 0 << 300;
    // The prompts 1.5 s late: at 2 s it has answered the probe and not yet `info`.
    QTest::newRow("naming a shell whose prompts come late")
        << QStringList{"--protocol", "text", "--fault", "late-prompt"} << true << 0 << 2000;
    QTest::newRow("a shell's scan while it prints its lines, 2 bytes at a time")
        << QStringList{"--protocol", "text", "--model", "h", "--fault", "split"} << false << 21 << 250;
    // Two scans of 51, each silent for 0.5 s.
    QTest::newRow("a shell's joined sweep in its second scan")
        << QStringList{"--protocol", "text", "--model", "h", "--point-ms", "10"} << false << 102 << 800;
    // Two reads of 150 at 4 ms a point.
    QTest::newRow("a V2's joined sweep in its second read")
        << QStringList{"--protocol", "v2", "--point-ms", "4"} << false << 300 << 900;
    QTest::newRow("a shell's sweep cancelled before it starts") << QStringList{"--protocol", "text"} << false << 101
                                                                << -1;
}

void TestAnalyser::cancel()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    QFETCH(bool, connecting);
    QFETCH(int, points);
    QFETCH(int, afterMs);
    Simulator sim(load_, args);
    std::atomic_bool stop = false;
    std::unique_ptr<Analyser> vna = connecting ? nullptr : connected(sim);
    QVERIFY(connecting || vna);
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> cancelledAt = -1;
    if (afterMs < 0) { // no call under way: the next one is cancelled
        cancelledAt = 0;
        vna->cancel();
    }
    std::thread canceller([&] {
        if (afterMs < 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        cancelledAt = clock.elapsed();
        vna ? vna->cancel() : void(stop = true);
    });
    // 3 s at 20 ms a point: what is left of it outlasts the wait for an echo
    std::variant<rf::OnePort, Fault> swept = Fault{Kind::NoAnswer, {}, {}};
    if (connecting) {
        if (auto made = Analyser::connect(sim.port, &stop); std::holds_alternative<Fault>(made))
            swept = std::get<Fault>(made);
    } else {
        swept = vna->sweep(fromMhz, toMhz, points);
    }
    const auto returnedAt = clock.elapsed();
    canceller.join();
    QVERIFY(std::holds_alternative<Fault>(swept));
    QCOMPARE(std::get<Fault>(swept).kind, Kind::Cancelled);
    QVERIFY2(returnedAt - cancelledAt < 200, qPrintable(QStringLiteral("%1 ms").arg(returnedAt - cancelledAt)));
    if (vna) { // the rest of the cancelled scan must not end up in the next, nor hold it up long
        clock.restart();
        const auto again = vna->sweep(fromMhz, toMhz, 11);
        QVERIFY2(clock.elapsed() < 6000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY2(std::holds_alternative<rf::OnePort>(again), why(again).constData());
        expectLoad(std::get<rf::OnePort>(again), 11);
    }
}

void TestAnalyser::parseScan_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("kind"); // -1: the values
    const QByteArray a = "144000000 0.100000000 -0.200000000 \r\n", b = "146000000 0.300000000 0.400000000 \r\n";
    const auto values = [](const char *name, QByteArray reply) { QTest::newRow(name) << reply << 2 << -1; };
    const auto fault = [](const char *name, QByteArray reply, Kind kind, int points = 2) {
        QTest::newRow(name) << reply << points << int(kind);
    };
    values("CR LF", a + b);
    values("LF alone", QByteArray(a + b).replace("\r", ""));
    values("echo and prompt", "scan 144000000 146000000 2 3\r\n" + a + b + "ch> ");
    values("comma decimals", "144000000 0,100000000 -0,200000000 \r\n146000000 0,300000000 0,400000000 \r\n");
    values("AT noise between the lines", "AT?\r\n" + a + "ch> AT+CGMI\r\nAT+CGMI?\r\n" + b);
    values("blank lines", "\r\n" + a + "\r\n" + b + "\r\n");
    fault("a value that is no number", a + "146000000 0.0.1359530 0.4 \r\n", Kind::Garbled);
    fault("a value of magnitude 11", a + "146000000 11.000000000 0.000000000 \r\n", Kind::Garbled);
    fault("a value of absurd size", a + "146000000 0.3 2147483647.147483647 \r\n", Kind::Garbled);
    fault("not a number", a + "146000000 nan 0.4 \r\n", Kind::Garbled);
    fault("a field missing", a + "146000000 0.3 \r\n", Kind::Garbled);
    fault("a line too few", a + "ch> ", Kind::WrongCount);
    fault("a line too many", a + b + b, Kind::WrongCount);
    fault("the last line cut short", a + "146000000 0.3", Kind::WrongCount);
    fault("nothing", "ch> ", Kind::WrongCount);
}

void TestAnalyser::parseScan()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, points);
    QFETCH(int, kind);
    const auto parsed = analyser::shell::parseScan(reply, points);
    if (kind >= 0) {
        QVERIFY(std::holds_alternative<Kind>(parsed));
        QCOMPARE(int(std::get<Kind>(parsed)), kind);
        return;
    }
    QVERIFY(!std::holds_alternative<Kind>(parsed));
    const auto &v = std::get<0>(parsed);
    QCOMPARE(int(v.size()), 2);
    QCOMPARE(v[0].first, 144000000);
    QCOMPARE(v[0].second, std::complex(0.1, -0.2));
    QCOMPARE(v[1].first, 146000000);
    QCOMPARE(v[1].second, std::complex(0.3, 0.4));
}

namespace {

// A V2 record: the forward and reflected waves and the point's index.
QByteArray record(std::complex<int> fwd, std::complex<int> rev, quint16 index)
{
    QByteArray r(32, '\0');
    const qint32 fields[] = {fwd.real(), fwd.imag(), rev.real(), rev.imag(), 7, 7};
    for (int i = 0; i < 6; ++i)
        qToLittleEndian(fields[i], r.data() + 4 * i);
    qToLittleEndian(index, r.data() + 24);
    return r;
}

} // namespace

void TestAnalyser::edges_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("kind");       // -1: the load's values at every point
    QTest::addColumn<QString>("detail"); // in the fault: what the device said
    QTest::addColumn<bool>("asked");     // whether the device was asked at all
    const QStringList h{"--protocol", "text", "--model", "h"}, h4{"--protocol", "text", "--model", "h4"},
        v2{"--protocol", "v2", "--model", "v2"}, lite{"--protocol", "v2", "--model", "lite"};
    const auto data = [](const char *name, const QStringList &args, double from, double to, int points) {
        QTest::newRow(name) << args << from << to << points << -1 << QString() << true;
    };
    const auto refused = [](const char *name, const QStringList &args, double from, double to,
                            const char *said = nullptr) {
        QTest::newRow(name) << args << from << to << 51 << int(Kind::BadRequest) << QString::fromLatin1(said)
                            << (said != nullptr);
    };
    // Whole hertz a step, the nearest; the last point within points / 2 Hz of the end asked.
    data("H, 1 Hz a step, the finest", h, 145, 145.0001, 101);
    data("V2, 1 Hz a step, the finest", v2, 145, 145.0001, 101);
    data("H, 144-146 MHz in 4 points: the step rounded up", h, 144, 146, 4);
    data("H, 144-146 MHz in 7 points: the step rounded down", h, 144, 146, 7);
    data("V2, 144-146 MHz in 4 points: the step rounded up", v2, 144, 146, 4);
    data("H at 1.2 GHz", h, 1150, 1250, 101);
    data("H at its lowest, 10 kHz", h, 0.01, 0.1, 11);
    data("H4 at 2.4 GHz: hertz beyond 31 bits", h4, 2300, 2500, 101);
    data("V2 at HF, 7 MHz", v2, 6.9, 7.3, 101);
    data("V2 at its lowest, 50 kHz", v2, 0.05, 1, 51);
    data("V2 at 4.3 GHz", v2, 4200, 4400, 51);
    data("LiteVNA at 6 GHz", lite, 5900, 6300, 51);
    data("V2 over 1-30 MHz in 300 points, two reads", v2, 1, 30, 300);
    refused("H above its 1.5 GHz: in its own words", h, 1450, 1600, "frequency range is invalid");
    refused("H4 above its 2.7 GHz: in its own words", h4, 2600, 2800, "frequency range is invalid");
    // Its shell counts in 32 bits: 4.3 GHz would come out as 5 MHz.
    refused("a text shell beyond 32 bits of hertz, never asked", h4, 4300, 4500);
    refused("H below 10 kHz, never asked", h, 0.005, 0.1);
    // The V2 takes any frequency and measures noise beyond its range.
    refused("V2 below 50 kHz, never asked", v2, 0.04, 1);
    refused("V2 above 4.4 GHz, never asked", v2, 4300, 4500);
    refused("LiteVNA above 6.3 GHz, never asked", lite, 6200, 6400);
}

void TestAnalyser::edges()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, points);
    QFETCH(int, kind);
    QFETCH(QString, detail);
    Simulator sim(broad_, args);
    auto vna = connected(sim);
    QVERIFY(vna);
    const auto swept = vna->sweep(from, to, points);
    if (kind < 0) {
        QVERIFY2(std::holds_alternative<rf::OnePort>(swept), why(swept).constData());
        expectSweep(std::get<rf::OnePort>(swept), broadband_, from, to, points);
    } else {
        QVERIFY(std::holds_alternative<Fault>(swept));
        const auto &fault = std::get<Fault>(swept);
        QCOMPARE(int(fault.kind), kind);
        QCOMPARE(fault.port, sim.port);
        QVERIFY2(fault.detail.contains(detail), qPrintable(fault.detail));
    }
    vna.reset();
    const int scans = sim.stop();
    QFETCH(bool, asked);
    QVERIFY2(asked ? scans > 0 : scans == 0, qPrintable(QStringLiteral("%1 scans").arg(scans)));
}

void TestAnalyser::calibrationSlip_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("H") << QStringList{"--protocol", "text", "--model", "h"};
    QTest::newRow("V2") << QStringList{"--protocol", "v2"};
}

void TestAnalyser::calibrationSlip()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    Simulator sim(load_, args + QStringList{"--fault", "over-one"});
    auto vna = connected(sim);
    QVERIFY(vna);
    const auto swept = vna->sweep(fromMhz, toMhz, 101);
    QVERIFY2(std::holds_alternative<rf::OnePort>(swept), why(swept).constData());
    // Point 25 of 101 at |S11| 1.003: a measurement, its SWR off the scale.
    const auto &port = std::get<rf::OnePort>(swept);
    expectSweep(port, expected_, fromMhz, toMhz, 101, 25);
    QVERIFY(std::isinf(port.swr(25)));
}

void TestAnalyser::magnitudes_data()
{
    QTest::addColumn<double>("magnitude");
    QTest::addColumn<bool>("data");
    QTest::newRow("a calibration slip, |S11| 1.003") << 1.003 << true;
    QTest::newRow("9.5, a poor one") << 9.5 << true;
    QTest::newRow("exactly 10") << 10.0 << true;
    QTest::newRow("10.001, beyond any measurement") << 10.001 << false;
    QTest::newRow("11") << 11.0 << false;
}

void TestAnalyser::magnitudes()
{
    QFETCH(double, magnitude);
    QFETCH(bool, data);
    // The shell's line and a V2's record of a point at this |S11|.
    const QByteArray reply = "144000000 0.100000000 -0.200000000 \r\n146000000 " + QByteArray::number(magnitude, 'f', 9)
        + " 0.000000000 \r\n";
    const auto scanned = analyser::shell::parseScan(reply, 2);
    const std::complex<int> fwd(600000, 800000);
    const auto rev = std::complex<double>(fwd.real(), fwd.imag()) * magnitude;
    const QByteArray records = record(fwd, {-200000, 100000}, 0)
        + record(fwd, {int(std::lround(rev.real())), int(std::lround(rev.imag()))}, 1);
    const auto parsed = analyser::binary::parseRecords(records, 2);
    if (!data) {
        QVERIFY(std::holds_alternative<Kind>(scanned));
        QCOMPARE(std::get<Kind>(scanned), Kind::Garbled);
        QVERIFY(std::holds_alternative<Kind>(parsed));
        QCOMPARE(std::get<Kind>(parsed), Kind::Garbled);
        return;
    }
    QVERIFY(!std::holds_alternative<Kind>(scanned));
    QCOMPARE(std::abs(std::get<0>(scanned)[1].second), magnitude);
    QVERIFY(!std::holds_alternative<Kind>(parsed));
    QVERIFY(std::abs(std::abs(std::get<0>(parsed)[1]) - magnitude) < 1e-12);
}

void TestAnalyser::screenGivenBack_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("points");   // 0: connected, never swept
    QTest::addColumn<int>("cancelMs"); // -1: not cancelled
    QTest::addColumn<bool>("sweeps");
    const QStringList h{"--protocol", "text", "--model", "h"}, v2{"--protocol", "v2"};
    QTest::newRow("a shell only connected") << h << 0 << -1 << false;
    QTest::newRow("a shell after a sweep") << h << 101 << -1 << true;
    QTest::newRow("a shell after a joined sweep") << h << 202 << -1 << true;
    QTest::newRow("a shell after a garbled value") << h + QStringList{"--fault", "garbled"} << 101 << -1 << false;
    QTest::newRow("a shell after a scan one point short") << h + QStringList{"--fault", "short"} << 101 << -1 << false;
    QTest::newRow("a shell let go in the middle of a scan") << h + QStringList{"--point-ms", "10"} << 51 << 250
                                                            << false;
    QTest::newRow("a V2 only connected") << v2 << 0 << -1 << false;
    QTest::newRow("a V2 after a sweep") << v2 << 101 << -1 << true;
    QTest::newRow("a V2 after a joined sweep") << v2 + QStringList{"--point-ms", "0.5"} << 300 << -1 << true;
    QTest::newRow("a V2 after a garbled record") << v2 + QStringList{"--fault", "huge"} << 101 << -1 << false;
    QTest::newRow("a V2 after a point it never measures") << v2 + QStringList{"--fault", "short"} << 101 << -1
                                                           << false;
    QTest::newRow("a V2 let go in the middle of a read") << v2 + QStringList{"--point-ms", "10"} << 51 << 250 << false;
}

void TestAnalyser::screenGivenBack()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    QFETCH(int, points);
    QFETCH(int, cancelMs);
    // The shell's screen is frozen from a scan until `resume`; the V2's
    // while it is in USB mode, until its mode register is set to 2.
    const bool shell = args.contains(QStringLiteral("text"));
    const QString key = shell ? QStringLiteral("paused") : QStringLiteral("mode");
    const int back = shell ? 0 : 2;
    Simulator sim(load_, args);
    auto vna = connected(sim);
    QVERIFY(vna);
    if (points == 0) {
        QCOMPARE(sim.waitFor(key, back, 0), back);
    } else {
        std::thread canceller([&] {
            if (cancelMs >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(cancelMs));
                vna->cancel();
            }
        });
        const auto swept = vna->sweep(fromMhz, toMhz, points);
        canceller.join();
        QFETCH(bool, sweeps);
        QVERIFY2(std::holds_alternative<rf::OnePort>(swept) == sweeps, why(swept).constData());
        // Still connected, between sweeps the device sweeps on its own screen.
        if (cancelMs < 0)
            QCOMPARE(sim.waitFor(key, back), back);
    }
    vna.reset();
    QCOMPARE(sim.waitFor(key, back, 4000), back); // what is left of a cancelled scan comes first
    QCOMPARE(sim.ended().value(key), back);
}

void TestAnalyser::staleRecords_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("sweeps");
    // At 1 ms a point its 128-record FIFO fills in 0.13 s with the sweep on
    // its own screen (50 kHz to 900 MHz), until a client clears it.
    QTest::newRow("a V2's first sweep") << QStringList{"--protocol", "v2"} << 1;
    QTest::newRow("a V2's third sweep, its screen back between them") << QStringList{"--protocol", "v2"} << 3;
}

void TestAnalyser::staleRecords()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, args);
    QFETCH(int, sweeps);
    Simulator sim(load_, args);
    auto vna = connected(sim);
    QVERIFY(vna);
    for (int i = 0; i < sweeps; ++i) {
        QThread::msleep(200); // a user between sweeps
        const auto swept = vna->sweep(fromMhz, toMhz, 101);
        QVERIFY2(std::holds_alternative<rf::OnePort>(swept), why(swept).constData());
        expectLoad(std::get<rf::OnePort>(swept), 101);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestAnalyser::errorBox_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("V2 at 145 MHz") << "v2" << fromMhz << toMhz;
    QTest::newRow("V2 at 7 MHz") << "v2" << 6.9 << 7.3;
    QTest::newRow("LiteVNA at 5.8 GHz") << "lite" << 5700.0 << 5900.0;
}

void TestAnalyser::errorBox()
{
    NEED_SIMULATOR();
    QFETCH(QString, model);
    QFETCH(double, from);
    QFETCH(double, to);
    constexpr int points = 21;
    // A V2's raw ratios through its bridge, short, open and load connected in
    // turn as a user would: the three give back the terms they went through,
    // and the antenna corrected by them is the load again.
    Simulator sim(broad_, {"--protocol", "v2", "--model", model, "--error-box", "on", "--connect", "short"});
    auto vna = connected(sim);
    QVERIFY(vna);
    QVERIFY(!vna->device().calibrated);
    std::map<QString, rf::OnePort> measured;
    for (const QString standard : {"short", "open", "load", "antenna"}) {
        if (standard != QLatin1String("short"))
            QCOMPARE(sim.ask("connect " + standard), "connected " + standard);
        const auto swept = vna->sweep(from, to, points);
        QVERIFY2(std::holds_alternative<rf::OnePort>(swept), why(swept).constData());
        measured[standard] = std::get<rf::OnePort>(swept);
        QCOMPARE(int(measured[standard].points.size()), points);
    }
    QStringList hz;
    for (const auto &p : measured["load"].points)
        hz << QString::number(std::llround(p.mhz * 1e6));
    QProcess terms;
    terms.start(python(), QStringList{qEnvironmentVariable("TOLVERA_SIMULATOR"), "--print-error-box"} + hz);
    QVERIFY(terms.waitForFinished(10000));
    const auto lines = terms.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(int(lines.size()), points);
    for (int i = 0; i < points; ++i) {
        const auto at = [&](const char *standard) { return measured[standard].gamma(std::size_t(i)); };
        const auto e00 = at("load"), a = at("short") - e00, b = at("open") - e00;
        const auto e11 = (a + b) / (b - a), tracking = b * (1.0 - e11);
        const auto f = lines[i].split(' ');
        QCOMPARE(f.size(), 7);
        const auto term = [&](int k) { return std::complex(f[2 * k + 1].toDouble(), f[2 * k + 2].toDouble()); };
        const double mhz = measured["load"].points[std::size_t(i)].mhz;
        const bool same = std::abs(e00 - term(0)) < 2e-5 && std::abs(e11 - term(1)) < 2e-5
            && std::abs(tracking - term(2)) < 2e-5;
        QVERIFY2(same, qPrintable(QStringLiteral("the terms at %1 MHz").arg(mhz)));
        const auto m = at("antenna") - e00;
        const auto corrected = m / (tracking + e11 * m);
        QVERIFY2(std::abs(corrected - broadband_.gammaAt(mhz)) < 1e-4,
                 qPrintable(QStringLiteral("the antenna at %1 MHz").arg(mhz)));
    }
}

void TestAnalyser::autoPicks_data()
{
    // Each port: its name, its USB ids ("" for none) and what answers there.
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("picked"); // empty: none, and the fault below
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("faultAt");
    const QString h = QStringLiteral("--protocol text --model h"), v2 = QStringLiteral("--protocol v2"),
                  modem = QStringLiteral("--protocol text --fault not-analyser"),
                  bootloader = QStringLiteral("--protocol v2 --fault bootloader");
    const QString nanovna = QStringLiteral("0483:5740"), v2ids = QStringLiteral("04b4:0008");
    const auto port = [](const QString &name, const QString &ids, const QString &args) {
        return name + u'|' + ids + u'|' + args;
    };
    QTest::newRow("of two analysers, ttyACM2 before ttyACM10")
        << QStringList{port("ttyACM10", nanovna, h), port("ttyACM2", v2ids, v2)} << "ttyACM2" << 0 << "";
    QTest::newRow("a V2 past a port with a NanoVNA's ids that is none")
        << QStringList{port("ttyACM0", nanovna, modem), port("ttyACM1", v2ids, v2)} << "ttyACM1" << 0 << "";
    QTest::newRow("no USB ids anywhere: every port tried")
        << QStringList{port("ttyS0", "", modem), port("ttyUSB0", "", h)} << "ttyUSB0" << 0 << "";
    QTest::newRow("a port without ids left alone while another has them")
        << QStringList{port("ttyS0", "", h), port("ttyACM0", nanovna, modem)} << "" << int(Kind::NotAnalyser)
        << "ttyACM0";
    QTest::newRow("none answers: a bootloader said before a modem")
        << QStringList{port("ttyACM0", v2ids, bootloader), port("ttyACM1", nanovna, modem)} << ""
        << int(Kind::Bootloader) << "ttyACM0";
    QTest::newRow("none answers: a bootloader said after a modem")
        << QStringList{port("ttyACM0", nanovna, modem), port("ttyACM1", v2ids, bootloader)} << ""
        << int(Kind::Bootloader) << "ttyACM1";
}

void TestAnalyser::autoPicks()
{
    NEED_SIMULATOR();
    QFETCH(QStringList, ports);
    UsbSerialPorts usb;
    QVERIFY(usb.isValid());
    std::vector<std::unique_ptr<Simulator>> sims;
    for (const auto &entry : ports) {
        const auto fields = entry.split(u'|');
        const auto args = fields[2].split(u' ') + QStringList{"--link", usb.device(fields[0])};
        sims.push_back(std::make_unique<Simulator>(load_, args));
        QVERIFY(!sims.back()->port.isEmpty());
        QVERIFY(usb.add(fields[0], fields[1]));
    }
    const auto run = usb.runSelf(QStringLiteral("--connect-auto"));
    if (run.refused)
        QSKIP(qPrintable("no user namespace with its own /sys here (" + run.complaint
                         + "): auto's choice among ports untested"));
    QVERIFY2(run.ended, qPrintable(run.complaint));
    const auto &said = run.said;
    const auto words = said.split(u' ');
    QVERIFY2(words.size() >= 3, qPrintable(said));
    const auto name = [&](const QString &port) { return QFileInfo(port).fileName(); };
    QFETCH(QString, picked);
    if (!picked.isEmpty()) {
        QCOMPARE(words[0], "device");
        QCOMPARE(name(words[1]), picked);
        return;
    }
    QCOMPARE(words[0], "fault");
    QTEST(words[1].toInt(), "kind");
    QTEST(name(words[2]), "faultAt");
}

void TestAnalyser::parseRecords_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<int>("kind"); // -1: the values
    // A forward wave off the real axis: S11 = rev / fwd, not rev alone or fwd / rev.
    const std::complex<int> fwd(600000, 800000);
    const auto at = [&](int i) { return record(fwd, {-200000 * i, 100000 * (i + 1)}, quint16(i)); };
    QTest::newRow("in order") << at(0) + at(1) + at(2) << -1;
    QTest::newRow("out of order") << at(2) + at(0) + at(1) << -1;
    QTest::newRow("a point twice, the later kept") << at(1) + record(fwd, {1, 1}, 1) + at(0) + at(2) + at(1) << -1;
    QTest::newRow("an index beyond the points") << at(0) + at(1) + at(2) + at(3) << int(Kind::Garbled);
    QTest::newRow("a zero forward wave") << at(0) + record({0, 0}, {5, 5}, 1) + at(2) << int(Kind::Garbled);
    QTest::newRow("a point missing") << at(0) + at(2) + at(2) << int(Kind::WrongCount);
    QTest::newRow("a record cut short") << at(0) + at(1) + at(2).left(31) << int(Kind::WrongCount);
}

void TestAnalyser::parseRecords()
{
    QFETCH(QByteArray, records);
    QFETCH(int, kind);
    const auto parsed = analyser::binary::parseRecords(records, 3);
    if (kind >= 0) {
        QVERIFY(std::holds_alternative<Kind>(parsed));
        QCOMPARE(int(std::get<Kind>(parsed)), kind);
        return;
    }
    QVERIFY(!std::holds_alternative<Kind>(parsed));
    const auto &v = std::get<0>(parsed);
    QCOMPARE(int(v.size()), 3);
    const std::complex<double> fwd(600000, 800000);
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::abs(v[std::size_t(i)] - std::complex<double>(-200000 * i, 100000 * (i + 1)) / fwd) < 1e-12);
}

namespace {

// autoPicks' child, in a namespace whose /sys lists the simulated analysers:
// "device PORT MODEL" or "fault KIND PORT".
int connectAuto()
{
    auto made = Analyser::connect(QStringLiteral("auto"));
    if (const auto *fault = std::get_if<Fault>(&made)) {
        std::printf("fault %d %s\n", int(fault->kind), qPrintable(fault->port));
        return 0;
    }
    const auto &device = std::get<std::unique_ptr<Analyser>>(made)->device();
    std::printf("device %s %s\n", qPrintable(device.port), qPrintable(device.model));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--connect-auto") == 0)
        return connectAuto();
    TestAnalyser test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

// Which model an analyser is taken for: by the name its shell gives, the
// H4 by either spelling and a tinySA (the same shell) none; a binary one
// by its board revision. What each model sweeps and sends follows.
void TestAnalyser::modelsByName_data()
{
    QTest::addColumn<QString>("says"); // a shell's name, or "rev N"
    QTest::addColumn<QString>("model"); // empty: none
    QTest::addColumn<int>("pointsPerScan");
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<qint64>("highestHz");
    QTest::newRow("NanoVNA-H 4") << "NanoVNA-H 4" << "NanoVNA-H 4" << 401 << true << 0xFFFF'FFFFLL;
    QTest::newRow("NanoVNA-H4, written together") << "NanoVNA-H4" << "NanoVNA-H4" << 401 << true << 0xFFFF'FFFFLL;
    QTest::newRow("NanoVNA-H") << "NanoVNA-H" << "NanoVNA" << 101 << true << 0xFFFF'FFFFLL;
    QTest::newRow("the first NanoVNA, in small letters") << "nanovna" << "NanoVNA" << 101 << true << 0xFFFF'FFFFLL;
    QTest::newRow("a tinySA is no analyser") << "tinySA4" << "" << 0 << false << 0LL;
    QTest::newRow("a V2, revision 2") << "rev 2" << "NanoVNA-V2" << 255 << false << 4'400'000'000LL;
    QTest::newRow("a V2, revision 3") << "rev 3" << "NanoVNA-V2" << 255 << false << 4'400'000'000LL;
    QTest::newRow("a LiteVNA, revision 4") << "rev 4" << "LiteVNA" << 255 << false << 6'300'000'000LL;
    QTest::newRow("a later board") << "rev 9" << "LiteVNA" << 255 << false << 6'300'000'000LL;
}

void TestAnalyser::modelsByName()
{
    QFETCH(QString, says);
    QFETCH(QString, model);
    QFETCH(int, pointsPerScan);
    QFETCH(bool, calibrated);
    QFETCH(qint64, highestHz);
    const analyser::Model *m = says.startsWith(u"rev ") ? &analyser::binaryModel(says.mid(4).toInt())
                                                         : analyser::textShellModel(says);
    QCOMPARE(m ? QString(m->name) : QString(), model);
    if (!m)
        return;
    QCOMPARE(m->pointsPerScan, pointsPerScan);
    QCOMPARE(m->calibrated, calibrated);
    QCOMPARE(m->highestHz, highestHz);
    QVERIFY(m->startingPoints <= m->pointsPerScan);
}

#include "test_analyser.moc"
