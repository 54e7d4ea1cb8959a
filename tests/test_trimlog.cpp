// SPDX-FileCopyrightText: 2026 Tolvera developers
// SPDX-License-Identifier: MIT

// Trimming by measurement: the cut advised, the builder's own trim figure
// from the sweeps kept, and the trim log saved and opened.

#include "antenna_helpers.h"

#include "antenna/advice.h"
#include "antenna/jpole.h"
#include "antenna/prediction.h"
#include "antenna/trimlog.h"
#include "calc/calculation.h"
#include "rf/measurement.h"
#include "rf/touchstone.h"
#include "state/document.h"
#include "words/words.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>

namespace {

// Millimetres off A and B (negative: added), as the builder cuts a J.
antenna::Cut cutOf(double a, double b) { return {{{'A', a}, {'B', b}}}; }

// A J's trim figure: MHz for 10 mm off A, B cut by bOverA of A's cut.
antenna::TrimFigure trimOf(double mhzPer10mm, double bOverA) { return {'A', mhzPer10mm, {{'A', 1}, {'B', bOverA}}}; }

// What a trim figure says of B: millimetres off it for one off A.
double bOverAOf(const antenna::TrimFigure &trim)
{
    for (const auto &[letter, share] : trim.share) {
        if (letter == 'B')
            return share;
    }
    return 0;
}

} // namespace

class TestTrimLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(words::speakChinese()); }
    void cutAdvice_data();
    void cutAdvice();
    void measuredTrim_data();
    void measuredTrim();
    void trimLogSavedAndOpened();
    void trimLogKeepsEverything_data();
    void trimLogKeepsEverything();
    void trimLogKeepsItsOrder();
    void trimLogSavedOverAnother();
    void measuredFigures_data();
    void measuredFigures();
    void keptSweepLine_data();
    void keptSweepLine();
    void measuredTrimLine();
    void cutAndTap_data();
    void cutAndTap();
    void cutAndTapSaid_data();
    void cutAndTapSaid();
    void measuredTap_data();
    void measuredTap();
    void tapMovesAreNoCut();
    void tapThatWouldLeaveTheAntenna_data();
    void tapThatWouldLeaveTheAntenna();
};

void TestTrimLog::cutAdvice_data()
{
    QTest::addColumn<double>("measured");
    QTest::addColumn<double>("bOverA");
    QTest::addColumn<QString>("advice");
    // The trim figure: 1 MHz higher for 10 mm off A.
    QTest::newRow("resonating 1.2 MHz low: cut") << 143.8 << 1.0 << "A、B 各剪短约 12 毫米";
    QTest::newRow("in proportion") << 143.8 << 0.332 << "A 剪短约 12 毫米，B 剪短约 4 毫米";
    QTest::newRow("resonating high: add") << 147.0 << 0.332 << "A 加长约 20 毫米，B 加长约 7 毫米";
    QTest::newRow("on the target") << 145.02 << 0.332 << "谐振已在目标频率上，无需修剪";
    QTest::newRow("resonating high, as much off both: add") << 146.2 << 1.0 << "A、B 各加长约 12 毫米";
    QTest::newRow("under half a millimetre: nothing") << 145.04 << 1.0 << "谐振已在目标频率上，无需修剪";
    QTest::newRow("under a millimetre low: still a cut") << 144.92 << 1.0 << "A、B 各剪短约 1 毫米";
    QTest::newRow("under a millimetre high: still an addition") << 145.08 << 1.0 << "A、B 各加长约 1 毫米";
}

void TestTrimLog::cutAdvice()
{
    QFETCH(double, measured);
    QFETCH(double, bOverA);
    QFETCH(QString, advice);
    QCOMPARE(words::cutAdvice(antenna::cutFor(measured, 145, trimOf(1.0, bOverA))), advice);
}

namespace {

// A sweep that resonates at `mhz`: a series circuit of 70 ohms there.
rf::Measurement resonatingAt(double mhz, const QString &label = QStringLiteral("live"))
{
    rf::OnePort port;
    for (int i = 0; i <= 100; ++i) {
        const double f = 140 + i * 0.1;
        const std::complex<double> z(70, 400 * (f / mhz - mhz / f));
        port.points.push_back({f, (z - 50.0) / (z + 50.0)});
    }
    return rf::measurement(label, {rf::Origin::Kind::Device, QStringLiteral("/dev/ttyACM0"), QStringLiteral("NanoVNA-H 4"),
                                   QStringLiteral("1.2.52")},
                           port);
}

// Three points a MHz apart, the middle one at `mhz`: an SWR of 3, 1.5 and
// 3, whose lowest lies exactly on it; SWR 2 at a third of a MHz either side.
rf::OnePort dipAt(double mhz, double z0 = 50)
{
    rf::OnePort port;
    port.z0 = z0;
    for (const double g : {0.5, 0.2, 0.5})
        port.points.push_back({mhz - 1 + double(port.points.size()), rf::renormalised(g, 50, z0)});
    return port;
}

antenna::KeptSweep kept(const QDateTime &time, double cutA, double cutB, const QString &note, double mhz)
{
    return {time, cutOf(cutA, cutB), note, rf::measurement(QStringLiteral("live"), {}, dipAt(mhz))};
}

} // namespace

Q_DECLARE_METATYPE(antenna::KeptSweep)
Q_DECLARE_METATYPE(std::complex<double>)

void TestTrimLog::measuredTrim_data()
{
    QTest::addColumn<QList<double>>("resonances");
    QTest::addColumn<QList<double>>("cutsA"); // since the sweep before
    QTest::addColumn<QList<double>>("cutsB");
    QTest::addColumn<double>("per10mm"); // 0: none can be said
    QTest::addColumn<double>("bOverA");
    QTest::newRow("one sweep: nothing to go by") << QList<double>{144} << QList<double>{0} << QList<double>{0} << 0.0 << 0.0;
    QTest::newRow("10 mm off A moved it 0.93 MHz") << QList<double>{143, 143.93} << QList<double>{0, 10}
                                                   << QList<double>{0, 3.3} << 0.93 << 0.33;
    QTest::newRow("three cuts on a line") << QList<double>{143, 143.5, 144.5} << QList<double>{0, 5, 10}
                                          << QList<double>{0, 0, 0} << 1.0 << 0.0;
    QTest::newRow("after a first cut before logging") << QList<double>{143, 144} << QList<double>{20, 10}
                                                      << QList<double>{7, 2} << 1.0 << 0.2;
    QTest::newRow("swept again without a cut") << QList<double>{143, 143.01} << QList<double>{0, 0}
                                               << QList<double>{0, 0} << 0.0 << 0.0;
    QTest::newRow("lengthened") << QList<double>{145, 144} << QList<double>{0, -10} << QList<double>{0, -3}
                                << 1.0 << 0.3;
}

// From two cuts or more, the builder's own trim figure: what their tube,
// their bend and their coax make of 10 mm off A.
void TestTrimLog::measuredTrim()
{
    QFETCH(QList<double>, resonances);
    QFETCH(QList<double>, cutsA);
    QFETCH(QList<double>, cutsB);
    QFETCH(double, per10mm);
    QFETCH(double, bOverA);
    antenna::TrimLog log;
    for (qsizetype i = 0; i < resonances.size(); ++i)
        log.kept.push_back({QDateTime(), cutOf(cutsA[i], cutsB[i]), {}, resonatingAt(resonances[i])});
    for (std::size_t i = 0; i < log.kept.size(); ++i) {
        QVERIFY(std::abs(log.resonances()[i] - resonances[qsizetype(i)]) < 0.01);
        // R + jX where the SWR is lowest, between the points: the circuit's 70 ohms.
        const auto z = log.kept[i].measurement.zAtBest;
        QVERIFY2(std::abs(z - 70.0) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(z.real()).arg(z.imag())));
    }
    const auto trim = log.measuredTrim();
    QCOMPARE(trim.has_value(), per10mm != 0);
    if (trim) {
        QVERIFY2(std::abs(trim->mhzPer10mm - per10mm) < 0.02, qPrintable(QString::number(trim->mhzPer10mm)));
        QVERIFY(std::abs(bOverAOf(*trim) - bOverA) < 1e-9);
    }
}

// A log saved as .s1p files and an index, the notes in Chinese, opens again
// as it was; any program reads its sweeps; an index that points outside its
// folder, or none, is refused.
void TestTrimLog::trimLogSavedAndOpened()
{
    antenna::TrimLog log;
    const QDateTime when(QDate(2026, 12, 11), QTime(10, 30, 15, 250), Qt::UTC);
    log.kept.push_back({when, cutOf(0, 0), QStringLiteral("按公式切好，第一次扫频"), resonatingAt(143.2, QStringLiteral("第 1 次"))});
    log.kept.push_back({when.addSecs(600), cutOf(12, 4), QStringLiteral("A 剪短 12 毫米\nB 剪短 4 毫米"), resonatingAt(144.4)});
    QTemporaryDir dir;
    const auto folder = dir.filePath(QStringLiteral("修剪记录"));
    QCOMPARE(antenna::saveTrimLog(log, folder).has_value(), false);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{"cut-01.s1p", "cut-02.s1p", QString::fromLatin1(antenna::trimLogIndex)}));
    const auto alone = rf::readTouchstone(QDir(folder).filePath(QStringLiteral("cut-02.s1p")));
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(alone));

    const auto opened = antenna::openTrimLog(folder);
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &again = std::get<antenna::TrimLog>(opened);
    QCOMPARE(again.kept.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto &a = log.kept[i], &b = again.kept[i];
        QCOMPARE(b.time, a.time);
        QCOMPARE(b.cut['A'], a.cut['A']);
        QCOMPARE(b.cut['B'], a.cut['B']);
        QCOMPARE(b.note, a.note);
        QCOMPARE(b.measurement.label, a.measurement.label);
        QCOMPARE(b.measurement.origin.model, QStringLiteral("NanoVNA-H 4"));
        QCOMPARE(b.measurement.origin.where, QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(b.measurement.data.points.size(), a.measurement.data.points.size());
        for (std::size_t k = 0; k < a.measurement.data.points.size(); ++k)
            QVERIFY(std::abs(b.measurement.data.gamma(k) - a.measurement.data.gamma(k)) < 1e-10);
    }
    QVERIFY(std::abs(again.measuredTrim()->mhzPer10mm - log.measuredTrim()->mhzPer10mm) < 1e-6);

    QFile index(QDir(folder).filePath(QString::fromLatin1(antenna::trimLogIndex)));
    QVERIFY(index.open(QIODevice::ReadOnly));
    const auto text = index.readAll().replace("cut-02.s1p", "../cut-02.s1p");
    index.close();
    QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    index.write(text);
    index.close();
    const auto outside = antenna::openTrimLog(folder);
    QVERIFY(std::holds_alternative<antenna::TrimLogError>(outside));
    QCOMPARE(std::get<antenna::TrimLogError>(outside).kind, antenna::TrimLogError::Kind::BadIndex);
    // Nor anywhere else it names.
    const auto elsewhere = dir.filePath(QStringLiteral("elsewhere.s1p"));
    QVERIFY(QFile::copy(QDir(folder).filePath(QStringLiteral("cut-01.s1p")), elsewhere));
    QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
    index.write(QByteArray(text).replace("../cut-02.s1p", elsewhere.toUtf8()));
    index.close();
    QCOMPARE(std::get<antenna::TrimLogError>(antenna::openTrimLog(folder)).kind, antenna::TrimLogError::Kind::BadIndex);
    const auto none = antenna::openTrimLog(dir.filePath(QStringLiteral("nowhere")));
    QCOMPARE(std::get<antenna::TrimLogError>(none).kind, antenna::TrimLogError::Kind::NoIndex);
}

void TestTrimLog::trimLogKeepsEverything_data()
{
    QTest::addColumn<antenna::KeptSweep>("sweep");
    using rf::Origin;
    const rf::Origin device{Origin::Kind::Device, QStringLiteral("/dev/ttyACM0"), QStringLiteral("NanoVNA-H 4"),
                                 QStringLiteral("1.2.52")};
    auto sweep = [](const QDateTime &time, double cutA, double cutB, const QString &note, const QString &label,
                    const Origin &origin, double z0) {
        return antenna::KeptSweep{time, cutOf(cutA, cutB), note, rf::measurement(label, origin, dipAt(144.4, z0))};
    };
    const QDate day(2026, 12, 11);
    QTest::newRow("Beijing time to the millisecond, cut, a note of two lines")
        << sweep(QDateTime(day, QTime(18, 30, 15, 250), QTimeZone(8 * 3600)), 12.5, 4.2,
                 QStringLiteral("A 剪短 12.5 毫米\nB 剪短 4.2 毫米"), QStringLiteral("第 2 次"), device, 50);
    QTest::newRow("lengthened, in UTC")
        << sweep(QDateTime(day, QTime(10, 30, 0, 1), QTimeZone::utc()), -10, -3.3, QStringLiteral("加长了"),
                 QStringLiteral("live"), device, 50);
    QTest::newRow("local time, as the window keeps it, west of Greenwich")
        << sweep(QDateTime(day, QTime(23, 59, 59, 999), QTimeZone(-5 * 3600)), 0.5, 0, QString(), QStringLiteral("live"), device, 50);
    QTest::newRow("a 75-ohm sweep from a file")
        << sweep(QDateTime(day, QTime(9, 0), QTimeZone(8 * 3600)), 3, 1, QStringLiteral("旧的扫频"), QStringLiteral("天线.s1p"),
                 Origin{Origin::Kind::File, QStringLiteral("/home/bg7xyz/天线.s1p"), {}, {}}, 75);
    QTest::newRow("a V2 on COM3, no firmware version, a note of CR LF, quotes and a backslash")
        << sweep(QDateTime(day, QTime(9, 0), QTimeZone(8 * 3600)), 0, 2,
                 QStringLiteral("第一行\r\n第二行 \"引号\" C:\\天线"), QStringLiteral("V2"),
                 Origin{Origin::Kind::Device, QStringLiteral("COM3"), QStringLiteral("NanoVNA V2"), {}}, 50);
}

// Everything a kept sweep holds comes back when its log is opened: the
// time to the millisecond in its own zone, the cuts, the note, the label,
// where it came from, and the sweep with its reference. A file's sweep
// comes back as the log's own copy of it.
void TestTrimLog::trimLogKeepsEverything()
{
    QFETCH(antenna::KeptSweep, sweep);
    antenna::TrimLog log;
    log.kept.push_back(kept(QDateTime(QDate(2026, 12, 11), QTime(8, 0), QTimeZone(8 * 3600)), 0, 0, {}, 143.2));
    log.kept.push_back(sweep);
    QTemporaryDir dir;
    const auto folder = dir.filePath(QStringLiteral("log"));
    QCOMPARE(antenna::saveTrimLog(log, folder).has_value(), false);
    const auto opened = antenna::openTrimLog(folder);
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &again = std::get<antenna::TrimLog>(opened);
    QCOMPARE(again.kept.size(), 2u);
    const auto &b = again.kept[1];
    QCOMPARE(b.time, sweep.time);
    QCOMPARE(b.time.time().msec(), sweep.time.time().msec());
    QCOMPARE(b.time.offsetFromUtc(), sweep.time.offsetFromUtc());
    QCOMPARE(b.cut['A'], sweep.cut['A']);
    QCOMPARE(b.cut['B'], sweep.cut['B']);
    QCOMPARE(b.note, sweep.note);
    const auto &m = sweep.measurement;
    QCOMPARE(b.measurement.label, m.label);
    QCOMPARE(b.measurement.origin.kind, m.origin.kind);
    if (m.origin.kind == rf::Origin::Kind::Device) {
        QCOMPARE(b.measurement.origin.where, m.origin.where);
        QCOMPARE(b.measurement.origin.model, m.origin.model);
        QCOMPARE(b.measurement.origin.version, m.origin.version);
    } else {
        QCOMPARE(b.measurement.origin.where, QDir(folder).filePath(QStringLiteral("cut-02.s1p")));
        QVERIFY(QFile::exists(b.measurement.origin.where));
    }
    QCOMPARE(b.measurement.data.z0, m.data.z0);
    QCOMPARE(b.measurement.data.points.size(), m.data.points.size());
    for (std::size_t k = 0; k < m.data.points.size(); ++k) {
        QVERIFY(std::abs(b.measurement.data.points[k].mhz - m.data.points[k].mhz) < 1e-9);
        QVERIFY(std::abs(b.measurement.data.gamma(k) - m.data.gamma(k)) < 1e-10);
    }
    // and so what it says: the impedance at the lowest SWR in ohms, not
    // against another reference.
    QVERIFY(std::abs(b.measurement.summary.best.mhz - 144.4) < 1e-9);
    QVERIFY2(std::abs(b.measurement.zAtBest - 75.0) < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(b.measurement.zAtBest.real()).arg(b.measurement.zAtBest.imag())));
}

// A dozen sweeps, cut-01 to cut-12, come back in the order they were kept.
void TestTrimLog::trimLogKeepsItsOrder()
{
    antenna::TrimLog log;
    const QDateTime start(QDate(2026, 12, 11), QTime(8, 0), QTimeZone(8 * 3600));
    for (int i = 0; i < 12; ++i) {
        log.kept.push_back(kept(start.addSecs(60 * i), i, i / 3.0, QStringLiteral("第 %1 次").arg(i + 1), 140 + i * 0.5));
        log.kept.back().measurement.label = QStringLiteral("第 %1 次").arg(i + 1);
    }
    QTemporaryDir dir;
    QCOMPARE(antenna::saveTrimLog(log, dir.path()).has_value(), false);
    const auto opened = antenna::openTrimLog(dir.path());
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &again = std::get<antenna::TrimLog>(opened);
    QCOMPARE(again.kept.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        QCOMPARE(again.kept[i].measurement.label, log.kept[i].measurement.label);
        QCOMPARE(again.kept[i].time, log.kept[i].time);
        QCOMPARE(again.kept[i].cut['A'], double(i));
        QVERIFY(std::abs(again.resonances()[i] - (140 + double(i) * 0.5)) < 1e-9);
    }
    const auto tenth = rf::readTouchstone(QDir(dir.path()).filePath(QStringLiteral("cut-10.s1p")));
    QVERIFY(std::holds_alternative<rf::TouchstoneFile>(tenth));
    QCOMPARE(std::get<rf::TouchstoneFile>(tenth).reflection.points[1].mhz, 144.5);
}

// A log saved where another was is the new log when opened, however many
// sweeps the old one had; a file of the builder's own there stays as it was.
void TestTrimLog::trimLogSavedOverAnother()
{
    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 12, 11), QTime(8, 0), QTimeZone(8 * 3600));
    antenna::TrimLog old;
    for (int i = 0; i < 3; ++i)
        old.kept.push_back(kept(start.addSecs(60 * i), 5, 2, QStringLiteral("旧"), 141 + i));
    QCOMPARE(antenna::saveTrimLog(old, dir.path()).has_value(), false);
    const auto mine = written(dir, QStringLiteral("天线笔记.txt"), "J 天线\n");
    antenna::TrimLog fresh;
    fresh.kept.push_back(kept(start.addDays(1), 0, 0, QStringLiteral("新"), 143));
    fresh.kept.push_back(kept(start.addDays(1).addSecs(600), 10, 3, QStringLiteral("新"), 144));
    QCOMPARE(antenna::saveTrimLog(fresh, dir.path()).has_value(), false);
    const auto opened = antenna::openTrimLog(dir.path());
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &again = std::get<antenna::TrimLog>(opened);
    QCOMPARE(again.kept.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        QCOMPARE(again.kept[i].time, fresh.kept[i].time);
        QCOMPARE(again.kept[i].cut['A'], fresh.kept[i].cut['A']);
        QCOMPARE(again.kept[i].note, QStringLiteral("新"));
        QVERIFY(std::abs(again.resonances()[i] - fresh.resonances()[i]) < 1e-9);
    }
    QFile notes(mine);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("J 天线\n"));
}

void TestTrimLog::measuredFigures_data()
{
    QTest::addColumn<rf::Measurement>("m");
    QTest::addColumn<double>("per10mm"); // 0: no trim figure yet
    QTest::addColumn<QStringList>("said"); // lowest, band, impedance, cut
    const auto file = [](const rf::OnePort &port) { return rf::measuredFile(QStringLiteral("/home/a/j.s1p"), port); };
    QTest::newRow("a dip at 143.8 MHz, a figure to go by")
        << file(dipAt(143.8)) << 1.0
        << QStringList{"实测 j.s1p：最低驻波比 1.50，在 143.800 MHz", "实测驻波比 ≤ 2：143.467 – 144.133 MHz",
                       "实测最低驻波比处阻抗 75.0 + j0.0 欧", "剪切建议（目标 145 MHz）：A 剪短约 12 毫米，B 剪短约 4 毫米"};
    QTest::newRow("resonating high, waiting for the prediction")
        << file(dipAt(146.2)) << 0.0
        << QStringList{"实测 j.s1p：最低驻波比 1.50，在 146.200 MHz", "实测驻波比 ≤ 2：145.867 – 146.533 MHz",
                       "实测最低驻波比处阻抗 75.0 + j0.0 欧", "剪切建议：等性能预测完成后给出"};
    // The lowest at the sweep's first point, 1.5; 2.5 and 3 after it: no
    // resonance measured, so no cut advised, on the target or not.
    rf::OnePort edge;
    for (const double g : {0.2, 3.0 / 7, 0.5})
        edge.points.push_back({145 + double(edge.points.size()), g});
    QTest::newRow("the lowest at the sweep's edge")
        << file(edge) << 0.5
        << QStringList{"实测 j.s1p：最低驻波比 1.50，在 145.000 MHz（扫频边缘：请扩大扫频范围）", "实测驻波比 ≤ 2：145.000 – 145.500 MHz",
                       "实测最低驻波比处阻抗 75.0 + j0.0 欧", "剪切建议（目标 145 MHz）：谐振在扫频范围之外，请先扩大扫频范围再剪"};
    rf::OnePort high;
    for (const double g : {0.6, 0.5, std::sqrt(0.3)})
        high.points.push_back({145 + double(high.points.size()), std::complex(0.0, g)});
    // |G| 0.6, 0.5 and 0.548, all inductive: an SWR of 4, 3 and 3.422, the
    // parabola's lowest 2.971 at 146.203 MHz, where G is j0.510.
    QTest::newRow("nowhere at or below 2, inductive")
        << file(high) << 1.0
        << QStringList{"实测 j.s1p：最低驻波比 2.97，在 146.203 MHz", "实测驻波比 ≤ 2：没有",
                       "实测最低驻波比处阻抗 29.4 + j40.5 欧", "剪切建议（目标 145 MHz）：A 加长约 12 毫米，B 加长约 4 毫米"};
}

// What a measured sweep says, as the window and the command line show it.
void TestTrimLog::measuredFigures()
{
    QFETCH(rf::Measurement, m);
    QFETCH(double, per10mm);
    QFETCH(QStringList, said);
    // The program's advice for the sweep, by the model's trim figure once
    // the prediction is in: B cut at 0.332 of A, as the corrected J has it.
    state::Document document;
    calc::Calculated results;
    results.frequency = QStringLiteral("145");
    results.mhz = 145;
    document.setResults(results);
    if (per10mm) {
        antenna::Prediction model;
        model.mhz = 145;
        model.corrected = antenna::JPole{1000, 332, 40, 46.25, 15}.antenna();
        model.mhzPer10mm = per10mm;
        document.setPrediction(model);
    }
    const auto f = words::measuredFigures(m, document.advice(m), 145);
    QCOMPARE(f.lowest, said[0]);
    QCOMPARE(f.band, said[1]);
    QCOMPARE(f.impedance, said[2]);
    QCOMPARE(f.cut, said[3]);
}

void TestTrimLog::keptSweepLine_data()
{
    QTest::addColumn<antenna::KeptSweep>("before");
    QTest::addColumn<antenna::KeptSweep>("sweep");
    QTest::addColumn<QString>("said"); // of the second
    const QDateTime at(QDate(2026, 12, 11), QTime(10, 30)); // local time, as the window keeps it
    const auto first = kept(at, 0, 0, {}, 143.2);
    const auto later = at.addSecs(600);
    QTest::newRow("cut, risen by MHz") << first << kept(later, 12, 4, {}, 144.4)
                                       << "第 2 次（10:40），A 剪短 12.0 毫米，B 剪短 4.0 毫米：谐振 144.400 MHz（+1.200 MHz）";
    QTest::newRow("risen by 0.15 MHz: still in MHz") << first << kept(later, 1.5, 0.5, {}, 143.35)
                                                     << "第 2 次（10:40），A 剪短 1.5 毫米，B 剪短 0.5 毫米：谐振 143.350 MHz（+0.150 MHz）";
    QTest::newRow("risen by 99 kHz: in kHz") << first << kept(later, 1, 0.3, {}, 143.299)
                                             << "第 2 次（10:40），A 剪短 1.0 毫米，B 剪短 0.3 毫米：谐振 143.299 MHz（+99 kHz）";
    QTest::newRow("lengthened, fallen") << first << kept(later, -10, -3.3, {}, 142.2)
                                        << "第 2 次（10:40），A 加长 10.0 毫米，B 加长 3.3 毫米：谐振 142.200 MHz（-1.000 MHz）";
    QTest::newRow("lengthened a little, fallen by 70 kHz")
        << first << kept(later, -0.4, -0.2, {}, 143.13) << "第 2 次（10:40），A 加长 0.4 毫米，B 加长 0.2 毫米：谐振 143.130 MHz（-70 kHz）";
    QTest::newRow("nothing cut, a note of two lines")
        << first << kept(later, 0.04, 0, QStringLiteral("换了电缆\n 再测一次"), 143.25)
        << "第 2 次（10:40），未剪：谐振 143.250 MHz（+50 kHz）；换了电缆 再测一次";
    QTest::newRow("the first") << antenna::KeptSweep{} << kept(at, 20, 7, QStringLiteral("按公式切好"), 143.2)
                               << "第 1 次（10:30）：谐振 143.200 MHz；按公式切好";
}

// A kept sweep in the trim log's list: when, what was cut (or let out)
// since the sweep before, where it resonates, how far that moved, the note.
void TestTrimLog::keptSweepLine()
{
    QFETCH(antenna::KeptSweep, before);
    QFETCH(antenna::KeptSweep, sweep);
    QFETCH(QString, said);
    antenna::TrimLog log;
    if (before.time.isValid())
        log.kept.push_back(before);
    log.kept.push_back(sweep);
    QCOMPARE(words::keptSweepLine(log, log.kept.size() - 1), said);
}

// The builder's own trim figure beside the model's, each in kHz below a
// tenth of a MHz (the HF bands), in MHz from there.
void TestTrimLog::measuredTrimLine()
{
    antenna::Prediction model;
    model.mhzPer10mm = 1.006;
    QCOMPARE(words::measuredTrimLine(trimOf(0.93, 0.33), &model), QStringLiteral("实测：A 每剪短 10 毫米，谐振升高 0.930 MHz；模型：1.006 MHz"));
    QCOMPARE(words::measuredTrimLine(trimOf(0.93, 0.33), nullptr), QStringLiteral("实测：A 每剪短 10 毫米，谐振升高 0.930 MHz"));
    model.mhzPer10mm = 0.0125;
    QCOMPARE(words::measuredTrimLine(trimOf(0.0999, 0.33), &model), QStringLiteral("实测：A 每剪短 10 毫米，谐振升高 99.9 kHz；模型：12.5 kHz"));
    QCOMPARE(words::measuredTrimLine(trimOf(0.1, 0.33), nullptr), QStringLiteral("实测：A 每剪短 10 毫米，谐振升高 0.100 MHz"));
}

namespace {

// An antenna whose feed impedance is exactly of the form the advice
// assumes: a cut slides the curve up in frequency by `mhzPerMm` for each
// millimetre off A, and each millimetre the tap moves up adds `perMmUp`.
struct Circuit
{
    double resonance = 145, ohms = 50;
    std::complex<double> perMmUp{2.5, -1.5};
    double mhzPerMm = 0.1;
    double slope = 30; // ohms of reactance for each MHz

    std::complex<double> z(double f, double cutA, double up) const
    {
        return {ohms + up * perMmUp.real(), slope * (f - mhzPerMm * cutA - resonance) + up * perMmUp.imag()};
    }
    rf::OnePort sweep() const
    {
        std::vector<rf::PortPoint> points;
        for (int i = 0; i <= 80; ++i)
            points.push_back({141 + i * 0.1, z(141 + i * 0.1, 0, 0)});
        return rf::OnePort::ofImpedances(points);
    }
    antenna::Sensitivity sensitivity() const
    {
        antenna::Sensitivity s{trimOf(mhzPerMm * 10, 0.332), {'C', {}}};
        for (int i = 0; i <= 20; ++i)
            s.tap.ohmsPerMm.push_back({138 + i * 0.75, perMmUp});
        return s;
    }
};

} // namespace

void TestTrimLog::cutAndTap_data()
{
    QTest::addColumn<double>("resonance");
    QTest::addColumn<double>("ohms");
    QTest::addColumn<std::complex<double>>("perMmUp");
    QTest::addColumn<bool>("tapped"); // false: the tap stays, the cut alone is advised
    QTest::newRow("low and too high an impedance: cut, tap down")
        << 144.0 << 70.0 << std::complex<double>(2.5, -1.5) << true;
    QTest::newRow("high and too low: add, tap up") << 146.5 << 35.0 << std::complex<double>(2.5, -1.5) << true;
    QTest::newRow("on frequency, mismatched: the tap's reactance undone by a cut")
        << 145.0 << 80.0 << std::complex<double>(2.5, 1.0) << true;
    QTest::newRow("a tap that moves the resistance only") << 143.5 << 30.0 << std::complex<double>(4, 0) << true;
    QTest::newRow("SWR 1.3: still worth a move") << 145.0 << 65.0 << std::complex<double>(2.5, -1.5) << true;
    QTest::newRow("on frequency and matched: the tap stays") << 145.0 << 50.0 << std::complex<double>(2.5, -1.5) << false;
    QTest::newRow("nearly matched, off frequency: the tap stays")
        << 144.0 << 55.0 << std::complex<double>(2.5, -1.5) << false;
}

// The cut and the tap move advised, made on the antenna, bring its
// impedance at f to 50 ohms; a match of 1.2 or better keeps its tap.
void TestTrimLog::cutAndTap()
{
    QFETCH(double, resonance);
    QFETCH(double, ohms);
    QFETCH(std::complex<double>, perMmUp);
    QFETCH(bool, tapped);
    Circuit j{resonance, ohms, perMmUp};
    const auto cut = antenna::cutAndTapFor(j.sweep(), 145, j.sensitivity());
    QCOMPARE(cut.has_value(), tapped);
    if (!tapped)
        return;
    QCOMPARE(cut->tap, 'C');
    QCOMPARE(cut->mm.back().first, 'C');
    QVERIFY(std::abs((*cut)['B'] - 0.332 * (*cut)['A']) < 1e-9);
    const auto z = j.z(145, (*cut)['A'], -(*cut)['C']);
    QVERIFY2(std::abs(z - 50.0) < 1, qPrintable(QStringLiteral("%1%2j").arg(z.real()).arg(z.imag())));
}

void TestTrimLog::cutAndTapSaid_data()
{
    QTest::addColumn<double>("cutA");
    QTest::addColumn<double>("cutC"); // off the tap's height: down
    QTest::addColumn<QString>("said");
    QTest::newRow("cut and tap down") << 6.2 << 4.4 << "A 剪短约 6 毫米，B 剪短约 2 毫米；馈电点下移约 4 毫米";
    QTest::newRow("added and tap up") << -9.0 << -3.0 << "A 加长约 9 毫米，B 加长约 3 毫米；馈电点上移约 3 毫米";
    QTest::newRow("B rounding to nothing is not said") << 1.2 << 2.0 << "A 剪短约 1 毫米；馈电点下移约 2 毫米";
    QTest::newRow("only the tap") << 0.3 << -5.0 << "谐振已在目标频率上，无需修剪；馈电点上移约 5 毫米";
    QTest::newRow("the tap within half a millimetre") << 6.0 << 0.4 << "A 剪短约 6 毫米，B 剪短约 2 毫米";
}

void TestTrimLog::cutAndTapSaid()
{
    QFETCH(double, cutA);
    QFETCH(double, cutC);
    QFETCH(QString, said);
    const antenna::Cut cut{{{'A', cutA}, {'B', cutA * 0.332}, {'C', cutC}}, 'C'};
    QCOMPARE(words::cutAdvice(cut), said);
}

void TestTrimLog::measuredTap_data()
{
    QTest::addColumn<QList<double>>("cutsA"); // since the sweep before
    QTest::addColumn<QList<double>>("cutsC");
    QTest::addColumn<double>("up"); // the move the figure comes from; 0: none
    QTest::newRow("the tap up 4 mm after a cut") << QList<double>{0, 5, 0} << QList<double>{0, 0, -4} << 4.0;
    QTest::newRow("down 3 mm") << QList<double>{0, 0} << QList<double>{0, 3} << -3.0;
    QTest::newRow("the latest of two moves") << QList<double>{0, 0, 0} << QList<double>{0, -2, 3} << -3.0;
    QTest::newRow("moved with a cut: no figure") << QList<double>{0, 5} << QList<double>{0, -4} << 0.0;
    QTest::newRow("the first sweep's move is no step") << QList<double>{0, 5} << QList<double>{-4, 0} << 0.0;
}

// How the impedance moved for each millimetre the builder moved the tap,
// between the two sweeps either side of it.
void TestTrimLog::measuredTap()
{
    QFETCH(QList<double>, cutsA);
    QFETCH(QList<double>, cutsC);
    QFETCH(double, up);
    Circuit j{144, 60};
    antenna::TrimLog log;
    double cutA = 0, tapUp = 0;
    for (qsizetype i = 0; i < cutsA.size(); ++i) {
        if (i > 0) {
            cutA += cutsA[i];
            tapUp -= cutsC[i];
        }
        std::vector<rf::PortPoint> points;
        for (int k = 0; k <= 40; ++k)
            points.push_back({143 + k * 0.05, j.z(143 + k * 0.05, cutA, tapUp)});
        auto sweep = rf::measurement(QStringLiteral("s"), {}, rf::OnePort::ofImpedances(points));
        log.kept.push_back({QDateTime::currentDateTime(), {{{'A', cutsA[i]}, {'C', cutsC[i]}}, 'C'}, {}, std::move(sweep)});
    }
    const auto tap = log.measuredTap();
    QCOMPARE(tap.has_value(), up != 0);
    if (!tap)
        return;
    QCOMPARE(tap->letter, 'C');
    QVERIFY(tap->ohmsPerMm.size() > 20);
    // Over all both sweeps cover, their edges too.
    for (const double f : {143.0, 143.2, 144.0, 144.9, 145.0}) {
        const auto at = tap->at(f);
        QVERIFY(at);
        QVERIFY2(std::abs(*at - j.perMmUp) < 0.01, qPrintable(QStringLiteral("%1%2j at %3").arg(at->real()).arg(at->imag()).arg(f)));
    }
    QVERIFY(!tap->at(150));
    // A type without a tap has none.
    log.antenna = QStringLiteral("no such type");
    QVERIFY(!log.measuredTap());
}

// The tap's moves in the log are no cut: the builder's trim figure is
// from A and B alone, and the saved log gives its moves back as the tap's.
void TestTrimLog::tapMovesAreNoCut()
{
    antenna::TrimLog log;
    const QDateTime t(QDate(2026, 12, 13), QTime(10, 0), QTimeZone::utc());
    const double resonances[] = {144, 145, 145.5};
    const antenna::Cut cuts[] = {{{{'A', 0}, {'B', 0}, {'C', 0}}, 'C'},
                                 {{{'A', 10}, {'B', 3.3}, {'C', -4}}, 'C'},
                                 {{{'A', 5}, {'B', 1.6}, {'C', 2}}, 'C'}};
    for (int i = 0; i < 3; ++i)
        log.kept.push_back({t.addSecs(60 * i), cuts[i], {}, rf::measurement(QStringLiteral("s"), {}, dipAt(resonances[i]))});
    const auto trim = log.measuredTrim();
    QVERIFY(trim);
    QCOMPARE(trim->share.size(), 2u);
    QCOMPARE(trim->share.back().first, 'B');
    QVERIFY(std::abs(trim->mhzPer10mm - 1) < 1e-9);
    QVERIFY2(words::keptSweepLine(log, 1).contains(QStringLiteral("馈电点上移 4.0 毫米")), qPrintable(words::keptSweepLine(log, 1)));
    QVERIFY2(words::keptSweepLine(log, 2).contains(QStringLiteral("馈电点下移 2.0 毫米")), qPrintable(words::keptSweepLine(log, 2)));
    QTemporaryDir dir;
    QVERIFY(!antenna::saveTrimLog(log, dir.path()));
    const auto opened = antenna::openTrimLog(dir.path());
    QVERIFY(std::holds_alternative<antenna::TrimLog>(opened));
    const auto &back = std::get<antenna::TrimLog>(opened).kept;
    QCOMPARE(back[1].cut, cuts[1]);
    QCOMPARE(back[2].cut, cuts[2]);
}

void TestTrimLog::tapThatWouldLeaveTheAntenna_data()
{
    QTest::addColumn<double>("c"); // the tap as built, mm above the bend
    QTest::addColumn<double>("cutSoFar"); // off C in the log, before the sweep
    QTest::addColumn<bool>("advised");
    QTest::newRow("room to move down") << 48.0 << 0.0 << true;
    QTest::newRow("below the bend") << 4.0 << 0.0 << false;
    QTest::newRow("below the bend after the moves kept") << 48.0 << 45.0 << false;
}

// Where the tap would have to go below the bend, no advice: the
// measurement or the lengths as built are not what the model can reach.
void TestTrimLog::tapThatWouldLeaveTheAntenna()
{
    QFETCH(double, c);
    QFETCH(double, cutSoFar);
    QFETCH(bool, advised);
    state::Document document;
    calc::Calculated results;
    results.frequency = QStringLiteral("145");
    results.mhz = 145;
    document.setResults(results);
    Circuit j{144, 80}; // over 50 ohms: down some 12 mm
    antenna::Prediction model;
    model.mhz = 145;
    model.asCut = antenna::JPole{1500, 500, c, 46, 15}.antenna();
    model.corrected = model.asCut;
    model.sensitivity = j.sensitivity();
    document.setPrediction(model);
    antenna::TrimLog log;
    auto sweep = rf::measurement(QStringLiteral("s"), {}, j.sweep());
    log.kept.push_back({QDateTime::currentDateTime(), {{{'C', cutSoFar}}, 'C'}, {}, std::move(sweep)});
    document.setTrimLog(log);
    const auto advice = document.advice(rf::measurement(QStringLiteral("s"), {}, j.sweep()));
    if (advised) {
        QVERIFY(std::holds_alternative<antenna::Cut>(advice));
        QVERIFY(std::get<antenna::Cut>(advice)['C'] > 10);
    } else {
        QVERIFY(std::holds_alternative<antenna::NoAdvice>(advice));
        QCOMPARE(std::get<antenna::NoAdvice>(advice), antenna::NoAdvice::TapOutside);
        QVERIFY(words::measuredFigures(rf::measurement(QStringLiteral("s"), {}, j.sweep()), advice, 145)
                    .cut.contains(QStringLiteral("馈电点须移出天线")));
    }
}

QTEST_GUILESS_MAIN(TestTrimLog)
#include "test_trimlog.moc"
